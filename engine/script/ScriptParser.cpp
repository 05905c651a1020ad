/*
 * Turns the text of a play script into a list of steps, one line at a time, stopping at the first
 * line it cannot read. Each line loses its comment, is cut into tokens, and is then read left to
 * right through one cursor that all the reading functions share. Conditions are read by functions
 * that call one another, from `or` down to single tests, and become a tree. Trouble anywhere in a
 * line is thrown as text and caught in the line loop, which adds the line number. Timeouts taken
 * by default are reported as notes beside the steps.
 */
#include "engine/script/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/NumberText.h"

namespace engine {
namespace {

struct Token {
    std::string text;
    // Keeps `"and"` or `"5"` in quotes apart from the bare word or number, so quoting a name stops
    // it from being read as a keyword, a number or an operator.
    bool quoted = false;
};

/// A line's trouble, thrown to the line's parse and turned into a ScriptError there.
struct Malformed {
    std::string message;
};

// Words end at any of these characters, so the first character of an unquoted token is enough to
// tell an operator from a word.
bool IsOperatorChar(char c) { return c == '=' || c == '!' || c == '<' || c == '>' || c == '(' || c == ')'; }
// Carriage return counts as space, so a script saved with Windows line ends reads the same as one
// without.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// The line without its comment: a `#` at the start or after a space, outside quotes.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        // The space before `#` matters: `tap itemSellBtn#1` keeps its `#1`, while `tap itemSellBtn
        // #1` loses it as a comment.
        if (!quoted && line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Spaces, quotes and operator characters end a word, but `+` and `-` do not. `4900 - 756` gives
// three tokens, while `4900-756` stays one word that is no number.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Each branch moves `i` forward by at least one character, which is what ends the loop.
    while (i < line.size()) {
        const char c = line[i];
        if (IsSpace(c)) {
            ++i;
        } else if (c == '"') {
            Token t{"", true};
            ++i;
            // Leaving the inner loop does not tell whether a quote or the end of the line stopped
            // it, so the flag records it.
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // Only `\"` and `\\` are escapes; before any other character the backslash stays
                // in the text, so `"a\n"` holds a backslash and an n.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                } else {
                    t.text += d;
                }
            }
            if (!closed) throw Malformed{"a string has no closing quote"};
            tokens.push_back(std::move(t));
        } else if (IsOperatorChar(c)) {
            std::string op(1, c);
            // Two-character operators are joined here, so `a>=5` gives `a`, `>=`, `5`. Parentheses
            // are left out of the joining, and a lone `=` or `!` is refused just below.
            if (i + 1 < line.size() && line[i + 1] == '=' && c != '(' && c != ')') op += '=';
            if (op == "=" || op == "!") throw Malformed{"'" + op + "' is no operator (compare with ==, !=, <, <=, >, >=)"};
            tokens.push_back({op, false});
            i += op.size();
        } else {
            std::size_t end = i;
            while (end < line.size() && !IsSpace(line[end]) && line[end] != '"' && !IsOperatorChar(line[end])) ++end;
            tokens.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return tokens;
}

/// A plain decimal as the game writes numbers ("2", "-0.5", "162.5"): no exponent, sign only
/// a leading minus.
std::optional<float> PlainNumber(const Token& t) {
    if (t.quoted || t.text.empty()) return std::nullopt;
    const std::string& s = t.text;
    std::size_t i = s[0] == '-' ? 1 : 0;
    // `dot` at 0 means none seen yet. That index can stand for "none" because a dot must come
    // after the first digit position, so it is never accepted at 0.
    std::size_t digits = 0, dot = 0;
    for (std::size_t k = i; k < s.size(); ++k) {
        if (s[k] >= '0' && s[k] <= '9') {
            ++digits;
        } else if (s[k] == '.' && dot == 0 && k > i && k + 1 < s.size()) {
            // A dot needs something on both sides and may come once: `0.5` passes, while `.5`,
            // `5.` and `1.2.3` do not.
            dot = k;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a lone `-`, which reaches this point without a digit; the sums rely on it being a
    // word and not a number.
    if (digits == 0) return std::nullopt;
    float value = 0.0f;
    // Digits alone do not make a usable value: a long enough run of them is beyond a float, and
    // the finite check turns an infinite result away.
    if (!NumberText::TryParse(s, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Walks the tokens of one line.
class Cursor {
public:
    // The cursor owns the tokens and does not change them after this, so a pointer from `Peek`
    // stays good while the cursor lives.
    explicit Cursor(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool AtEnd() const { return next_ >= tokens_.size(); }
    const Token* Peek() const { return AtEnd() ? nullptr : &tokens_[next_]; }
    // A quoted token does not match, so keywords are recognised only when written bare.
    bool PeekWord(std::string_view word) const { return Peek() && !Peek()->quoted && Peek()->text == word; }
    // `what` ends up in the message when the line stops short, so callers pass a phrase that reads
    // well after "missing".
    Token Take(const char* what) {
        if (AtEnd()) throw Malformed{std::string("missing ") + what};
        return tokens_[next_++];
    }
    /// A control, place or file name: a word or a quoted string, not an operator.
    std::string Name(const char* what) {
        Token t = Take(what);
        if (!t.quoted && (t.text.empty() || IsOperatorChar(t.text[0])))
            throw Malformed{std::string("expected ") + what + ", got '" + t.text + "'"};
        // Only a quoted `""` can get here empty, since the tokenizer makes no empty words. Callers
        // may therefore use an empty name to mean "none given".
        if (t.text.empty()) throw Malformed{std::string(what) + " is empty"};
        return t.text;
    }
    float Number(const char* what) {
        Token t = Take(what);
        auto v = PlainNumber(t);
        if (!v) throw Malformed{std::string(what) + " '" + t.text + "' is not a plain number (such as 2 or 0.5)"};
        return *v;
    }
    float Seconds(const char* what) {
        float s = Number(what);
        if (s < 0.0f) throw Malformed{std::string(what) + " cannot be negative"};
        return s;
    }
    int Count(const char* what, int low, int high) {
        Token t = Take(what);
        int n = 0;
        const char* end = t.text.data() + t.text.size();
        auto [p, ec] = std::from_chars(t.text.data(), end, n);
        // `from_chars` stops at the first character it cannot use, so `p != end` is what refuses
        // `3x` or `2.5`. A number too big for an int sets `ec`. Both `low` and `high` are allowed
        // values.
        if (t.quoted || ec != std::errc() || p != end || n < low || n > high)
            throw Malformed{std::string(what) + " '" + t.text + "' is not a whole number from " + std::to_string(low) +
                            " to " + std::to_string(high)};
        return n;
    }
    /// Counts a level of a condition (an atom, inside its parentheses and `not`s): each costs
    /// stack to read, check and evaluate, so a line cannot nest without end.
    void Enter() {
        // `not (visible A)` reaches depth 3: one for `not`, one for the parenthesis and one for
        // `visible`.
        if (++depth_ > ScriptParser::kMaxConditionDepth)
            throw Malformed{"the condition nests deeper than " + std::to_string(ScriptParser::kMaxConditionDepth) +
                            " levels of parentheses and not"};
    }
    // Not called when a condition throws, which does no harm because the cursor is dropped along
    // with the line.
    void Leave() { --depth_; }
    /// Counts an `and` or `or` (each nests the condition one level further) or a sum's `+` or `-`.
    void Join() {
        // The count is of joins, one fewer than the terms, hence `>=`: with a limit of N, the Nth
        // join would bring in term N + 1. It is not reset inside parentheses, so it covers the
        // whole line.
        if (++joins_ >= ScriptParser::kMaxConditionTerms)
            throw Malformed{"the condition joins more than " + std::to_string(ScriptParser::kMaxConditionTerms) +
                            " terms with and, or, + and -"};
    }
    /// The next token read as a number, when it is one (an optional trailing duration).
    bool NextIsNumber() const { return Peek() && PlainNumber(*Peek()).has_value(); }
    /// The token after the next is the word `a` or `b`.
    bool PeekAfter(std::string_view a, std::string_view b) const {
        if (next_ + 1 >= tokens_.size()) return false;
        const Token& t = tokens_[next_ + 1];
        return !t.quoted && (t.text == a || t.text == b);
    }
    // Catches leftovers that would otherwise be ignored, such as the second word of an unquoted
    // name: `tap Buy Button` fails at `Button`.
    void ExpectEnd() {
        if (!AtEnd()) throw Malformed{"unexpected '" + Peek()->text + "' at the end"};
    }

private:
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    int depth_ = 0;
    int joins_ = 0;
};

// The two flags say which operators the caller's kind of test can use. `text` allows `contains`
// but no ordering, `state` allows both, and `scene` takes only `==` and `!=`. The error lists just
// the allowed ones.
CompareOp Comparison(Cursor& in, bool allowOrder, bool allowContains) {
    Token t = in.Take("a comparison");
    if (!t.quoted) {
        if (t.text == "==") return CompareOp::Equal;
        if (t.text == "!=") return CompareOp::NotEqual;
        if (allowContains && t.text == "contains") return CompareOp::Contains;
        if (allowOrder) {
            if (t.text == "<") return CompareOp::Less;
            if (t.text == "<=") return CompareOp::LessEqual;
            if (t.text == ">") return CompareOp::Greater;
            if (t.text == ">=") return CompareOp::GreaterEqual;
        }
    }
    std::string allowed = allowOrder ? "==, !=, <, <=, >, >=" : "==, !=";
    if (allowContains) allowed += " or contains";
    throw Malformed{"expected " + allowed + ", got '" + t.text + "'"};
}

std::string QuotedText(Cursor& in, const char* what) {
    Token t = in.Take(what);
    if (!t.quoted) throw Malformed{std::string(what) + " must be in quotes, got '" + t.text + "'"};
    return t.text;
}

/// The right side of a state comparison: a number, true/false, a quoted string or a word.
nlohmann::json StateLiteral(Cursor& in) {
    Token t = in.Take("a value to compare with");
    // Tested before the rest so that `"true"` and `"5"` remain text, while bare `true` and `5`
    // become a boolean and a number.
    if (t.quoted) return t.text;
    if (t.text == "true") return true;
    if (t.text == "false") return false;
    // The number has been through a float before it is widened, so it carries float precision:
    // `0.1` is held as about 0.100000001.
    if (auto v = PlainNumber(t)) return static_cast<double>(*v);
    if (IsOperatorChar(t.text[0])) throw Malformed{"expected a value to compare with, got '" + t.text + "'"};
    return t.text;
}

/// A number or `state NAME`, one term of a sum.
ScriptSumTerm SumTerm(Cursor& in, bool subtract) {
    if (in.PeekWord("state")) {
        in.Take("state");
        // A term with a name is a state value and one with an empty name is a plain number; `Name`
        // refuses empty names, so the two cannot be confused.
        return {in.Name("a state value name"), 0.0, subtract};
    }
    return {"", in.Number("a number or state value to add up"), subtract};
}

/// The right side of a state comparison; a number or state value followed by `+` or `-` adds
/// up (`4900 - state auction.lastPrice + 756`), kept in `c.sum`.
void StateRightSide(Cursor& in, ScriptCondition& c) {
    // A single `state NAME` also goes through the sum, as one term, so it is looked up and not
    // taken for the word `state`. A number alone stays a literal, which leaves a second number
    // free to be the timeout: in `until state x == 5 10` the 10 is the seconds.
    const bool adds = in.PeekWord("state") || (in.NextIsNumber() && in.PeekAfter("+", "-"));
    if (!adds) {
        c.value = StateLiteral(in);
        return;
    }
    if (c.op == CompareOp::Contains) throw Malformed{"contains takes a value, not a sum"};
    // `4900 - state auction.lastPrice + 756` gives three terms: 4900 added, `auction.lastPrice`
    // subtracted, 756 added. `c.value` is left at its default.
    c.sum.push_back(SumTerm(in, false));
    while (in.PeekWord("+") || in.PeekWord("-")) {
        const bool subtract = in.Take("+ or -").text == "-";
        in.Join();
        c.sum.push_back(SumTerm(in, subtract));
    }
}

// Declared early because the grammar loops back: a parenthesis inside an atom holds a whole `or`
// condition.
ScriptCondition Or(Cursor& in);

ScriptCondition Atom(Cursor& in);

// Reads one test, the first word choosing its form. Call it through `Atom`, which counts the
// depth; calling it directly would let conditions nest past the limit.
ScriptCondition AtomInside(Cursor& in) {
    using K = ScriptCondition::Kind;
    ScriptCondition c;
    Token t = in.Take("a condition");
    if (t.quoted) throw Malformed{"expected a condition, got \"" + t.text + "\""};
    if (t.text == "(") {
        // Returns the inner condition itself with no node for the parentheses; the shape of the
        // tree already keeps the grouping.
        c = Or(in);
        Token close = in.Take("')'");
        if (close.quoted || close.text != ")") throw Malformed{"expected ')', got '" + close.text + "'"};
        return c;
    }
    if (t.text == "not") {
        c.kind = K::Not;
        // Takes one atom, not a whole condition, so `not visible A and visible B` means `(not
        // visible A) and visible B`.
        c.operands.push_back(Atom(in));
    } else if (t.text == "visible" || t.text == "hidden") {
        c.kind = t.text == "visible" ? K::Visible : K::Hidden;
        c.name = in.Name("a control");
    } else if (t.text == "text") {
        c.kind = K::Text;
        c.name = in.Name("a control");
        c.op = Comparison(in, false, true);
        c.value = QuotedText(in, "the text");
    } else if (t.text == "state") {
        c.kind = K::State;
        c.name = in.Name("a state value name");
        c.op = Comparison(in, true, true);
        StateRightSide(in, c);
    } else if (t.text == "log") {
        c.kind = K::LogContains;
        Token word = in.Take("'contains'");
        if (word.quoted || word.text != "contains") throw Malformed{"expected 'log contains \"...\"'"};
        c.op = CompareOp::Contains;
        c.value = QuotedText(in, "the log text");
    } else if (t.text == "near") {
        c.kind = K::Near;
        c.name = in.Name("a place");
        c.metres = in.Number("the distance in metres");
        if (c.metres < 0.0f) throw Malformed{"the distance cannot be negative"};
    } else if (t.text == "scene") {
        c.kind = K::Scene;
        c.op = Comparison(in, false, false);
        c.value = in.Name("a scene name");
    } else {
        throw Malformed{"unknown condition '" + t.text + "' (visible, hidden, text, state, log, near, scene, not)"};
    }
    return c;
}

// Every level of nesting passes through here, both `not` and parentheses, so this one pair of
// calls bounds the recursion.
ScriptCondition Atom(Cursor& in) {
    in.Enter();
    ScriptCondition c = AtomInside(in);
    in.Leave();
    return c;
}

// Makes a node with exactly two operands, left one first. A chain `A and B and C` becomes `(A and
// B) and C`, one level deeper for each join, which is why joins are limited too.
ScriptCondition Combine(ScriptCondition::Kind kind, ScriptCondition left, ScriptCondition right) {
    ScriptCondition c;
    c.kind = kind;
    c.operands.push_back(std::move(left));
    c.operands.push_back(std::move(right));
    return c;
}

// Sits below `Or`, so `and` binds tighter: `A or B and C` is read as `A or (B and C)`.
ScriptCondition And(Cursor& in) {
    ScriptCondition c = Atom(in);
    while (in.PeekWord("and")) {
        in.Take("and");
        in.Join();
        c = Combine(ScriptCondition::Kind::And, std::move(c), Atom(in));
    }
    return c;
}

// Entry point for a whole condition. It stops at the first token that is not `or`, leaving a `)`
// or a trailing timeout for the caller.
ScriptCondition Or(Cursor& in) {
    ScriptCondition c = And(in);
    while (in.PeekWord("or")) {
        in.Take("or");
        in.Join();
        c = Combine(ScriptCondition::Kind::Or, std::move(c), And(in));
    }
    return c;
}

struct KeyName {
    const char* name;
    DesktopKey key;
};
// Several names may give the same key, as `E` and `Interact` do. The names are repeated by hand in
// the error text of `KeyOf`, so a new entry needs adding there as well.
constexpr KeyName kKeys[] = {
    {"W", DesktopKey::W},        {"A", DesktopKey::A},         {"S", DesktopKey::S},
    {"D", DesktopKey::D},        {"Up", DesktopKey::Up},       {"Down", DesktopKey::Down},
    {"Left", DesktopKey::Left},  {"Right", DesktopKey::Right}, {"E", DesktopKey::Interact},
    {"Interact", DesktopKey::Interact}, {"Escape", DesktopKey::Pause}, {"Pause", DesktopKey::Pause},
};

// The match is exact, including case: `w` is not `W`.
DesktopKey KeyOf(const std::string& name) {
    for (const KeyName& k : kKeys)
        if (name == k.name) return k.key;
    throw Malformed{"unknown key '" + name + "' (W, A, S, D, Up, Down, Left, Right, E or Interact, Escape or Pause)"};
}

// Decides which steps may follow a `finger N` prefix; a new step that uses a pointer must be
// listed here or the prefix is refused.
bool IsPointerStep(ScriptStep::Kind k) {
    using K = ScriptStep::Kind;
    return k == K::Tap || k == K::Press || k == K::Release || k == K::Hold || k == K::Stick || k == K::Look;
}

/// An optional trailing timeout; a default taken is noted.
void Timeout(Cursor& in, ScriptStep& step, Script& script, float fallback) {
    if (!in.AtEnd()) {
        step.seconds = in.Seconds("the timeout");
        step.hasSeconds = true;
        return;
    }
    // `hasSeconds` is not set here, so a default can still be told from a time the script gave.
    step.seconds = fallback;
    script.notes.push_back("script line " + std::to_string(step.line) + ": " + step.text.substr(0, step.text.find(' ')) +
                           " without a timeout gives up after " + NumberText::Format(fallback) + " s");
}

/// `walkto|driveto PLACE [PLACE...] [METRES] [SECONDS]`: the places in order, then how close.
void Route(Cursor& in, ScriptStep& step, Script& script) {
    const bool walk = step.kind == ScriptStep::Kind::WalkTo;
    do {
        // The first token is taken as a place even if it looks like a number; after that, a bare
        // number ends the list. `walkto Gate "7" 2 30` goes to `Gate`, then `7`, to within 2
        // metres, with 30 seconds to do it.
        step.route.push_back(in.Name("a place or object to go to"));
    } while (!in.AtEnd() && !in.NextIsNumber());
    step.metres = walk ? ScriptParser::kDefaultWalkMetres : ScriptParser::kDefaultDriveMetres;
    if (!in.AtEnd()) {
        // The first number is the distance, so a timeout can only be given after a distance:
        // `walkto Gate 30` means 30 metres with the default timeout.
        step.metres = in.Number("the distance in metres");
        if (step.metres <= 0.0f) throw Malformed{"the distance must be more than 0 metres"};
    }
    Timeout(in, step, script, walk ? ScriptParser::kDefaultWalkTimeout : ScriptParser::kDefaultDriveTimeout);
}

// Reads the step word and then its arguments in a fixed order, filling `step` as it goes. `Parse`
// has already taken any `finger N` prefix, so `step.finger` must be set before the call.
void Body(Cursor& in, ScriptStep& step, Script& script) {
    using K = ScriptStep::Kind;
    const std::string word = in.Take("a step").text;
    struct Name {
        const char* word;
        K kind;
    };
    static constexpr Name kSteps[] = {{"tap", K::Tap},        {"press", K::Press},   {"release", K::Release},
                                      {"hold", K::Hold},      {"stick", K::Stick},   {"look", K::Look},
                                      {"key", K::Key},        {"wait", K::Wait},     {"frames", K::Frames},
                                      {"until", K::Until},    {"expect", K::Expect}, {"dump", K::Dump},
                                      {"screenshot", K::Screenshot}, {"warp", K::Warp},
                                      {"aim", K::Aim},        {"walkto", K::WalkTo}, {"driveto", K::DriveTo}};
    const Name* found = nullptr;
    for (const Name& n : kSteps)
        if (word == n.word) found = &n;
    if (!found)
        throw Malformed{"unknown step '" + word +
                        "' (tap, press, release, hold, stick, look, key, wait, frames, until, expect, dump, "
                        "screenshot, warp, aim, walkto, driveto, finger)"};
    step.kind = found->kind;
    if (step.finger && !IsPointerStep(step.kind)) throw Malformed{"'finger' goes only before a pointer step, not '" + word + "'"};
    switch (step.kind) {
        case K::Tap:
        case K::Press:
            step.target = in.Name("a control");
            break;
        case K::Release:
            if (!in.AtEnd()) step.target = in.Name("a control");
            break;
        case K::Hold:
            step.target = in.Name("a control");
            step.seconds = in.Seconds("the seconds to hold");
            step.hasSeconds = true;
            break;
        case K::Stick:
            step.vector.x = in.Number("the stick's X");
            step.vector.y = in.Number("the stick's Y");
            // Each axis is checked on its own, so a full diagonal push of 1 and 1 is accepted.
            if (std::abs(step.vector.x) > 1.0f || std::abs(step.vector.y) > 1.0f)
                throw Malformed{"a stick push is -1 to 1 each way"};
            step.seconds = in.Seconds("the seconds to push");
            step.hasSeconds = true;
            break;
        case K::Look:
            step.vector.x = in.Number("the look's DX in pixels");
            step.vector.y = in.Number("the look's DY in pixels");
            if (!in.AtEnd()) {
                step.seconds = in.Seconds("the seconds of the look");
                step.hasSeconds = true;
            }
            break;
        case K::Key:
            step.key = KeyOf(in.Name("a key"));
            if (!in.AtEnd()) {
                step.seconds = in.Seconds("the seconds to hold the key");
                step.hasSeconds = true;
            }
            break;
        case K::Wait:
            step.seconds = in.Seconds("the seconds to wait");
            step.hasSeconds = true;
            break;
        case K::Frames:
            // The upper bound fits a 32-bit int, and 0 is allowed.
            step.frames = in.Count("the number of frames", 0, 1000000000);
            break;
        case K::Until:
            step.condition = Or(in);
            // The condition takes the numbers that belong to it first: in `until near Gate 3 20`
            // the 3 is the distance and the 20 the timeout.
            if (in.NextIsNumber()) {
                step.seconds = in.Seconds("the timeout");
                step.hasSeconds = true;
            } else {
                step.seconds = ScriptParser::kDefaultUntilTimeout;
                script.notes.push_back("script line " + std::to_string(step.line) + ": until without a timeout waits at most " +
                                       NumberText::Format(ScriptParser::kDefaultUntilTimeout) + " s");
            }
            break;
        case K::Expect:
            step.condition = Or(in);
            break;
        case K::Dump:
            if (!in.AtEnd()) step.target = in.Name("a file");
            break;
        case K::Screenshot:
            step.target = in.Name("a file");
            break;
        case K::Warp:
            step.target = in.Name("a place");
            break;
        case K::Aim:
            step.route.push_back(in.Name("a place or object to aim at"));
            Timeout(in, step, script, ScriptParser::kDefaultAimTimeout);
            break;
        case K::WalkTo:
        case K::DriveTo: Route(in, step, script); break;
    }
    // Runs after every kind of step, so a case above need not check for extra words itself.
    in.ExpectEnd();
}

}  // namespace

std::string ScriptError::Describe() const {
    return line > 0 ? "script line " + std::to_string(line) + ": " + message : message;
}

// On failure `script` still holds the steps and notes read before the bad line, so callers must go
// by the result. `error` is written only on failure.
bool ScriptParser::Parse(std::string_view text, Script& script, ScriptError& error) {
    script = Script{};
    int lineNumber = 0;
    std::size_t start = 0;
    // `<=` lets a last line without a newline, or an empty text, go through the same path; `start
    // = end + 1` then passes the size and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Counted before blank and comment lines are skipped, so the numbers match those an editor
        // shows.
        ++lineNumber;
        const std::string_view line = Trim(StripComment(text.substr(start, end - start)));
        start = end + 1;
        if (line.empty()) continue;
        ScriptStep step;
        step.line = lineNumber;
        step.text = std::string(line);
        try {
            // Tokenizing is inside the `try` because it can throw too, for instance on an unclosed
            // quote.
            Cursor in(Tokenize(line));
            if (in.PeekWord("finger")) {
                in.Take("finger");
                step.finger = in.Count("the finger", 0, kFingers - 1);
            }
            Body(in, step, script);
        } catch (const Malformed& m) {
            error = {lineNumber, m.message + ": " + step.text};
            return false;
        }
        // Reached only when the whole line was read, so a half-filled step does not enter the
        // list.
        script.steps.push_back(std::move(step));
    }
    return true;
}

bool ScriptParser::ParseFile(const std::string& path, Script& script, ScriptError& error) {
    std::string text;
    // When reading fails, `script` is left as the caller passed it, since only `Parse` clears it.
    if (!File::ReadAllText(path, text)) {
        error = {0, "cannot read the script " + path + ": " + File::lastError()};
        return false;
    }
    return Parse(text, script, error);
}

}  // namespace engine
