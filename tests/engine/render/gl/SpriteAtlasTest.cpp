#include "engine/render/gl/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/gl/GlyphAtlas.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using namespace engine;

/// Opaque pixels of a picture's cell: an icon whose painting went wrong (a shape cut
/// entirely away, drawn outside its cell) covers next to nothing.
int Covered(const SpriteAtlas& atlas, const SpriteEntry& e) {
    const int x0 = static_cast<int>(e.uvMin.x * SpriteAtlas::kSize), y0 = static_cast<int>(e.uvMin.y * SpriteAtlas::kSize);
    int n = 0;
    for (int y = 0; y < SpriteAtlas::kCell; ++y)
        for (int x = 0; x < SpriteAtlas::kCell; ++x) n += atlas.pixels()[((y0 + y) * SpriteAtlas::kSize + x0 + x) * 4 + 3] > 200;
    return n;
}

TEST(SpriteAtlasTest, HudIconsArePaintedAndKnownToTheInterface) {
    GlyphAtlas fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(error)) << error;
    SpriteLibrary::Clear();
    SpriteAtlas atlas;
    atlas.Build(fonts);
    for (const char* name : {"Gavel", "Warehouse", "Key", "Box", "Grid", "Car", "Alert", "Hand", "Cash"}) {
        const SpriteEntry* e = atlas.Find(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_EQ(e->kind, SpriteEntry::Kind::Picture) << name;
        // A tenth of the cell at least, and never the whole of it (a filled square).
        const int covered = Covered(atlas, *e);
        EXPECT_GT(covered, SpriteAtlas::kCell * SpriteAtlas::kCell / 10) << name;
        EXPECT_LT(covered, SpriteAtlas::kCell * SpriteAtlas::kCell * 9 / 10) << name;
        EXPECT_TRUE(SpriteLibrary::SizeOf(name).has_value()) << name;
    }
}

}  // namespace
