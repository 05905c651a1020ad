/*
 * Loads the real font files and checks how text is measured, wrapped and decoded. Load must
 * succeed before Layout or Advance is asked for sizes, so those tests stop at once if it fails.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(GlyphAtlasTest, AMissingFontIsNamedInTheError) {
    GlyphAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.Load(error, "/nonexistent/fonts"));
    EXPECT_NE(error.find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST(GlyphAtlasTest, WrapsAtSpacesAndBreaksWordsLongerThanTheBox) {
    GlyphAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(error)) << error;
    auto lines = [&](const std::string& text, float width) {
        TextLayoutOptions o;
        o.fontSize = 20.0f;
        o.width = width;
        std::vector<GlyphQuad> quads;
        const Vector2 size = atlas.Layout({StyledRun{text}}, o, quads);
        // The line count is worked out from the laid-out height: a height of three line heights
        // rounds to 3.
        return static_cast<int>(std::lround(size.y / atlas.LineHeight(20.0f)));
    };
    const float word = atlas.Advance("Storage", 20.0f, false);
    EXPECT_EQ(lines("Storage unit auction", 0.0f), 1) << "no width never wraps";
    // The box fits "Storage" with a fifth to spare, too little for a second word beside it, so
    // each word takes a line.
    EXPECT_EQ(lines("Storage unit auction", word * 1.2f), 3);
    EXPECT_EQ(lines("Storage\nunit", 1000.0f), 2);
    EXPECT_EQ(lines("Supercalifragilistic", word), 3) << "a word wider than the box is split";
    // Bold is wider than regular: the bold face is really used.
    EXPECT_GT(atlas.Advance("Bid Town", 20.0f, true), atlas.Advance("Bid Town", 20.0f, false));
}

TEST(GlyphAtlasTest, BrokenUtf8ReadsAsReplacementCharacters) {
    struct Row {
        std::string bytes;
        std::u32string decoded;
    };
    // In the fourth row E2 wants a continuation byte but meets 28, so it alone is replaced; 28 is
    // then read as "(", and the stray A1 is replaced too.
    const Row rows[] = {
        {"$150", U"$150"},
        {"caf\xC3\xA9 \xE2\x82\xAC", U"caf\u00E9 \u20AC"},
        {"a\xC3", U"a\uFFFD"},           // cut short at the end
        {"\xE2\x28\xA1x", U"\uFFFD(\uFFFDx"},  // a bad continuation byte
        {"\xFF", U"\uFFFD"},
    };
    for (const Row& r : rows) EXPECT_EQ(DecodeUtf8(r.bytes), r.decoded) << r.bytes;
}

}  // namespace
