#include "support/EngineTest.h"

#include <filesystem>

#include "engine/platform/ContentFolder.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

// Beside the program first (the build tree), then the share folder of an installed prefix.
TEST_F(EngineTest, ContentIsFoundBesideTheProgramOrInTheInstalledShareFolder) {
    const fs::path prefix = fs::path(dataDir) / "prefix";
    fs::create_directories(prefix / "bin");
    EXPECT_EQ(ContentFolder::Find((prefix / "bin").string()), "");
    fs::create_directories(prefix / "share/bidtown/content");
    EXPECT_EQ(ContentFolder::Find((prefix / "bin").string()), (prefix / "share/bidtown/content").string());
    fs::create_directories(prefix / "bin/content");
    EXPECT_EQ(ContentFolder::Find((prefix / "bin").string()), (prefix / "bin/content").string());

    // This test program runs from the build tree, which links the content beside it.
    EXPECT_TRUE(fs::exists(fs::path(ContentFolder::Path()) / "item_groups/ItemsGroup1.json")) << ContentFolder::Path();
    ContentFolder::SetOverride(dataDir);
    EXPECT_EQ(ContentFolder::Path(), dataDir);
    ContentFolder::SetOverride("");
    EXPECT_NE(ContentFolder::Path(), dataDir);
}
