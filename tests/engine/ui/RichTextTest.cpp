/*
 * Checks how markup becomes styled runs and how a label lays those runs out. Parse is tested on
 * strings alone, while the label test runs the whole way from raw text through plain text to
 * placed lines. Tags that do not form a valid pair stay in the text as written.
 */
#include "UiFixture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;
using testing_support::UiTest;

namespace {
struct Expected {
    std::string text;
    bool bold;
    const char* color;  // null: the label's own colour
};

// The size is asserted first, so the loop cannot index past the expected runs. The colour value is
// compared only when one is expected, because a run without a colour uses the label's own.
void ExpectRuns(const std::string& markup, const std::vector<Expected>& expected) {
    std::vector<TextRun> runs = RichText::Parse(markup);
    ASSERT_EQ(runs.size(), expected.size()) << markup;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << markup << " run " << i;
        EXPECT_EQ(runs[i].bold, expected[i].bold) << markup << " run " << i;
        EXPECT_EQ(runs[i].hasColor, expected[i].color != nullptr) << markup << " run " << i;
        if (expected[i].color) {
            Color c;
            ASSERT_TRUE(RichText::ParseHexColor(expected[i].color, c));
            EXPECT_EQ(runs[i].color, c) << markup << " run " << i;
        }
    }
}
}  // namespace

TEST(RichText, ParsesTagsIntoStyledRuns) {
    ExpectRuns("+<b>150</b>", {{"+", false, nullptr}, {"150", true, nullptr}});
    ExpectRuns("<color=#EEA10D>XP</color> +10", {{"XP", false, "#EEA10D"}, {" +10", false, nullptr}});
    // The inner colour keeps the outer bold, and after it closes the bold continues without
    // colour.
    ExpectRuns("<b>a<color=#FF0000>b</color>c</b>", {{"a", true, nullptr}, {"b", true, "#FF0000"}, {"c", true, nullptr}});
    ExpectRuns("<color=#00FF0080>half</color>", {{"half", false, "#00FF0080"}});
    ExpectRuns("plain 5 < 6 > 4", {{"plain 5 < 6 > 4", false, nullptr}});
    ExpectRuns("", {});
}

TEST(RichText, MalformedMarkupIsShownAsText) {
    // Each broken tag stays visible; the well-formed parts around it still style.
    ExpectRuns("<b>open", {{"<b>open", false, nullptr}});
    ExpectRuns("close</b>", {{"close</b>", false, nullptr}});
    ExpectRuns("<i>x</i>", {{"<i>x</i>", false, nullptr}});
    ExpectRuns("<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", false, nullptr}});
    ExpectRuns("<color=red>x</color>", {{"<color=red>x</color>", false, nullptr}});
    // The bold closes inside the colour, so it has no partner at its own level and both its tags
    // remain text, while the colour pair still styles what it encloses.
    ExpectRuns("<b>x<color=#FF0000>y</b></color>", {{"<b>x", false, nullptr}, {"y</b>", false, "#FF0000"}});
    ExpectRuns("<b>ok</b> <b", {{"ok", true, nullptr}, {" <b", false, nullptr}});
}

TEST_F(UiTest, LabelKeepsRawTextAndLaysRunsOut) {
    auto* go = Element("Label", {0, 0}, {300, 100});
    auto* label = go->AddComponent<TextLabel>();
    label->SetFontSize(20);
    label->SetAlignment(TextAlignment::Center);
    label->SetText("-<b>162.5</b>");
    EXPECT_EQ(label->text(), "-<b>162.5</b>");  // the game parses this back
    EXPECT_EQ(label->PlainText(), "-162.5");

    // Fixed metric: 10 units per character at size 20, lines 24 high.
    auto lines = label->Layout();
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    // Six visible characters at 10 units make 60, so centred text starts at -30 and the bold piece
    // one character later at -20. The single 24 high line has its top at 12.
    EXPECT_FLOAT_EQ(lines[0].width, 60.0f);
    EXPECT_FLOAT_EQ(lines[0].pieces[0].x, -30.0f);
    EXPECT_FLOAT_EQ(lines[0].pieces[1].x, -20.0f);
    EXPECT_EQ(lines[0].pieces[1].text, "162.5");
    EXPECT_FLOAT_EQ(lines[0].top, 12.0f);

    label->SetAlignment(TextAlignment::TopLeft);
    label->SetWordWrap(true);
    label->SetText("one two three four five six seven\nend");
    lines = label->Layout();
    ASSERT_EQ(lines.size(), 3u);
    // The label's 300 units hold 30 characters. These take 28 with the trailing space, and adding
    // seven would make 33, so it wraps.
    EXPECT_EQ(lines[0].pieces[0].text, "one two three four five six ");
    EXPECT_EQ(lines[1].pieces[0].text, "seven");
    EXPECT_EQ(lines[2].pieces[0].text, "end");
    EXPECT_FLOAT_EQ(lines[0].pieces[0].x, -150.0f);
    // The 100 high label has its top at 50, and two lines of 24 lie above the third.
    EXPECT_FLOAT_EQ(lines[2].top, 50.0f - 48.0f);
    // The preferred size ignores wrapping: 33 characters in the longest written line, and two
    // lines split by the newline.
    EXPECT_EQ(label->PreferredSize(), Vector2(33 * 10.0f, 2 * 24.0f));
}
