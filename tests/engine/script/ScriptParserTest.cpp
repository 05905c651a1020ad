/*
 * Feeds script text to the parser and checks the steps and condition trees it builds, or the line
 * and reason of its error. Tests of good text go through Parsed, while tests of bad text call
 * Parse themselves and read the ScriptError. Beyond single cases, random lines and very deep or
 * long conditions check that any input ends in a result or an error naming its line.
 */
#include <gtest/gtest.h>

#include "engine/script/ScriptParser.h"

using namespace engine;

namespace {

Script Parsed(const std::string& text) {
    Script script;
    ScriptError error;
    // A refused text is reported here but does not stop the caller, so callers that index steps
    // should check the count first.
    EXPECT_TRUE(ScriptParser::Parse(text, script, error)) << error.Describe();
    return script;
}

TEST(ScriptParserTest, ReadsStepsFingersConditionsAndComments) {
    const Script s = Parsed(
        "# walk and look at once\n"
        "\n"
        "finger 1 stick 0 -1 2.5   # back off\n"
        "look 120 -40\n"
        "tap \"Main Camera\"\n"
        "release\n"
        "key E 0.5\n"
        "until state cash >= 500 and not (hidden shopPanel or scene == Town) 12\n"
        "expect text area/title contains \"# not a comment\"\n"
        "until near PawnShop 5\n");
    ASSERT_EQ(s.steps.size(), 8u);
    const ScriptStep& stick = s.steps[0];
    EXPECT_EQ(stick.line, 3);
    // The text kept with a step loses its trailing comment and the spaces before it.
    EXPECT_EQ(stick.text, "finger 1 stick 0 -1 2.5");
    EXPECT_EQ(stick.finger, 1);
    EXPECT_EQ(stick.vector, Vector2(0.0f, -1.0f));
    EXPECT_FLOAT_EQ(stick.seconds, 2.5f);
    // A look has no duration in the script, and the flag tells that apart from a duration written
    // as 0.
    EXPECT_FALSE(s.steps[1].hasSeconds);
    EXPECT_EQ(s.steps[2].target, "Main Camera");
    // A release may stand without a control, and its target is then empty instead of an error.
    EXPECT_TRUE(s.steps[3].target.empty());
    EXPECT_EQ(s.steps[4].key, DesktopKey::Interact);

    // and binds tighter than or; the trailing number is the timeout.
    const ScriptStep& until = s.steps[5];
    EXPECT_FLOAT_EQ(until.seconds, 12.0f);
    using C = ScriptCondition::Kind;
    // The tree is And(cash >= 500, Not(Or(hidden shopPanel, scene == Town))). The kinds are
    // asserted before the operands below them are read, since a leaf has none to index.
    ASSERT_EQ(until.condition.kind, C::And);
    const ScriptCondition& cash = until.condition.operands[0];
    EXPECT_EQ(cash.kind, C::State);
    EXPECT_EQ(cash.op, CompareOp::GreaterEqual);
    EXPECT_EQ(cash.value, 500.0);
    const ScriptCondition& negated = until.condition.operands[1];
    ASSERT_EQ(negated.kind, C::Not);
    EXPECT_EQ(negated.operands[0].kind, C::Or);
    EXPECT_EQ(negated.operands[0].operands[1].value, "Town");

    // A # within quotes belongs to the text; outside them it would start a comment and cut the
    // line short.
    EXPECT_EQ(s.steps[6].condition.value, "# not a comment");
    EXPECT_EQ(s.steps[6].condition.name, "area/title");
    // An until without a timeout takes the default and says so.
    EXPECT_FLOAT_EQ(s.steps[7].seconds, ScriptParser::kDefaultUntilTimeout);
    // The seconds hold the default of 10, yet the flag stays false because the script did not
    // write them. Only this until lacks a timeout, hence the single note.
    EXPECT_FALSE(s.steps[7].hasSeconds);
    ASSERT_EQ(s.notes.size(), 1u);
    EXPECT_NE(s.notes[0].find("script line 10: until without a timeout waits at most 10 s"), std::string::npos);
}

TEST(ScriptParserTest, RefusesMalformedLinesNamingTheLineAndTheReason) {
    struct Row {
        const char* line;
        const char* reason;
    };
    // Each row pairs one bad line with part of the message it must give. The reasons are matched
    // as substrings, so the wording around them can change freely, but the quoted words cannot.
    const Row rows[] = {
        {"tapp BidButton", "unknown step 'tapp'"},
        {"tap", "missing a control"},
        {"wait 1e3", "'1e3' is not a plain number"},
        {"wait 0x10", "'0x10' is not a plain number"},
        {"wait -1", "cannot be negative"},
        {"wait", "missing the seconds to wait"},
        {"hold GasBtn", "missing the seconds to hold"},
        {"stick 0 2 1", "a stick push is -1 to 1 each way"},
        {"frames 2.5", "not a whole number"},
        {"finger 12 tap A", "not a whole number from 0 to 9"},
        {"finger 1 wait 2", "'finger' goes only before a pointer step"},
        {"key Q", "unknown key 'Q'"},
        {"expect cash >= 5", "unknown condition 'cash'"},
        {"expect state cash = 5", "'=' is no operator"},
        {"expect text Label == BID", "must be in quotes"},
        {"expect text Label < \"a\"", "expected ==, != or contains"},
        {"expect visible A and", "missing a condition"},
        {"expect (visible A", "missing ')'"},
        {"expect log contains \"open", "no closing quote"},
        {"tap A B", "unexpected 'B' at the end"},
        {"until visible A 5 6", "unexpected '6' at the end"},
        {"screenshot", "missing a file"},
        {"expect state cash == 5 +", "missing a number or state value to add up"},
        {"expect state cash == 5 - fee", "'fee' is not a plain number"},
        {"expect state items contains state name", "contains takes a value, not a sum"},
    };
    for (const Row& row : rows) {
        Script script;
        ScriptError error;
        // Good lines before and after: the error names the bad one.
        const std::string text = std::string("frames 1\n# note\n") + row.line + "\nframes 1\n";
        // Asserted, because a line that parses leaves no error for the checks below to read.
        ASSERT_FALSE(ScriptParser::Parse(text, script, error)) << row.line;
        EXPECT_EQ(error.line, 3) << row.line;
        EXPECT_NE(error.message.find(row.reason), std::string::npos) << row.line << " gave: " << error.message;
        EXPECT_NE(error.Describe().find(std::string("script line 3: ")), std::string::npos);
        EXPECT_NE(error.Describe().find(row.line), std::string::npos) << "the line is quoted: " << error.Describe();
    }
}

TEST(ScriptParserTest, AStateValueComparesWithASumOfNumbersAndStateValues) {
    const Script s = Parsed(
        "expect state cash == 4900 - state auction.lastPrice + 756\n"
        "until state cash >= state price 5\n"
        "expect state cash == 5 and state xp == 2 - 1\n");
    // Each term keeps its own sign: 4900, then the state value marked as subtracted, then 756
    // added.
    const ScriptCondition& cash = s.steps[0].condition;
    ASSERT_EQ(cash.sum.size(), 3u);
    EXPECT_EQ(cash.sum[0].number, 4900.0);
    EXPECT_EQ(cash.sum[1].state, "auction.lastPrice");
    EXPECT_TRUE(cash.sum[1].subtract);
    EXPECT_EQ(cash.sum[2].number, 756.0);
    EXPECT_FALSE(cash.sum[2].subtract);
    // A lone state value is a sum of one; the number after it is the timeout.
    ASSERT_EQ(s.steps[1].condition.sum.size(), 1u);
    // No + or - stands between `state price` and 5, so the sum ends there and 5 is left to be the
    // timeout.
    EXPECT_EQ(s.steps[1].condition.sum[0].state, "price");
    EXPECT_FLOAT_EQ(s.steps[1].seconds, 5.0f);
    // A plain number stays a value; the sum ends at the next condition.
    const ScriptCondition& both = s.steps[2].condition;
    // A lone number goes into `value` and leaves the sum empty, so code that compares must look at
    // the sum first to know which of the two to use.
    EXPECT_TRUE(both.operands[0].sum.empty());
    EXPECT_EQ(both.operands[0].value, 5.0);
    EXPECT_EQ(both.operands[1].sum.size(), 2u);
}

TEST(ScriptParserTest, AMissingFileIsAnErrorOfTheFile) {
    Script script;
    ScriptError error;
    EXPECT_FALSE(ScriptParser::ParseFile("/nonexistent/run.script", script, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.Describe().find("cannot read the script /nonexistent/run.script"), std::string::npos);
}

}  // namespace

namespace {

TEST(ScriptParserTest, ScrambledLinesParseOrFailWithALine) {
    // Pieces of real steps in random order, with stray quotes and operators, from a fixed seed.
    const char* pieces[] = {"tap", "finger", "until", "expect", "state", "text", "not", "and", "or", "(", ")",
                            "==", "<=", "!", "=", "\"", "\"a b\"", "\\\"", "#", "1", "-0.5", "1e9", "x/y", "",
                            "contains", "near", "scene", "log", "key", "W", "stick", "look", "9", "10", "\t"};
    std::uint32_t state = 12345;
    // Unsigned arithmetic wraps at 32 bits, which is well defined, and the constant start repeats
    // the same sequence on each run, so a failing line can be found again.
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        std::string line;
        // Between 0 and 6 pieces, so empty lines occur as well.
        const int words = static_cast<int>(next() % 7);
        // A number divisible by four leaves out the space, which glues neighbours into one word,
        // such as `tap` and `key` into `tapkey`.
        for (int w = 0; w < words; ++w) line += std::string(pieces[next() % std::size(pieces)]) + (next() % 4 ? " " : "");
        Script script;
        ScriptError error;
        if (!ScriptParser::Parse("frames 1\n" + line, script, error)) {
            EXPECT_EQ(error.line, 2) << line;
            EXPECT_FALSE(error.message.empty()) << line;
        }
    }
}

}  // namespace

namespace {

/// `count` copies of `piece`, then `tail`.
std::string Repeat(const std::string& piece, int count, const std::string& tail = "") {
    std::string s;
    // A count of 0 gives the tail alone.
    for (int i = 0; i < count; ++i) s += piece;
    return s + tail;
}

// A line that nests without end once overflowed the stack while it was read; a condition deep
// enough for any real script still reads.
TEST(ScriptParserTest, ConditionsNestOnlySoDeep) {
    // The limits come from the parser, but the expected messages spell out 32 and 64, so changing
    // either constant means changing those texts too.
    const int depth = ScriptParser::kMaxConditionDepth;
    const int terms = ScriptParser::kMaxConditionTerms;
    struct Row {
        std::string line;
        const char* reason;  // null: it reads
    };
    // The innermost condition counts as a level itself: 31 brackets around `visible A` make 32 and
    // still read, while 32 brackets are refused. Likewise 63 joined pieces plus the last make 64
    // terms, and one more is too many. The terms of a sum have the same limit.
    const Row rows[] = {
        {"until " + Repeat("(", 100000), "nests deeper than 32 levels"},
        {"until " + Repeat("not ", 100000), "nests deeper than 32 levels"},
        {"until " + Repeat("visible A and ", 100000, "visible A"), "joins more than 64 terms"},
        {"until " + Repeat("(", depth - 1, "visible A") + Repeat(")", depth - 1), nullptr},
        {"until " + Repeat("(", depth, "visible A") + Repeat(")", depth), "nests deeper"},
        {"until " + Repeat("not ", depth - 1, "visible A"), nullptr},
        {"until " + Repeat("visible A or ", terms - 1, "visible A"), nullptr},
        {"until " + Repeat("visible A or ", terms, "visible A"), "joins more than 64 terms"},
        {"until state a == " + Repeat("1 + ", 100000, "1"), "joins more than 64 terms"},
    };
    for (const Row& row : rows) {
        Script script;
        ScriptError error;
        const bool read = ScriptParser::Parse("frames 1\n" + row.line + "\n", script, error);
        // The longest rows run to more than a million characters, so failure messages show only
        // the first 40.
        const std::string shown = row.line.substr(0, 40);
        if (!row.reason) {
            EXPECT_TRUE(read) << shown << " gave: " << error.message;
            continue;
        }
        ASSERT_FALSE(read) << shown;
        EXPECT_EQ(error.line, 2) << shown;
        EXPECT_NE(error.message.find(row.reason), std::string::npos) << shown << " gave: " << error.message;
    }
}

}  // namespace
