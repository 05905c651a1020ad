/*
 * Gives every test its own numbered directory below one temporary root, and repoints the engine's
 * data folder as tests begin and end. InitRun has to come first, because the other calls build on
 * the root it stores. Between tests the override rests on the root's "shared" path.
 */
#include "support/TestDataFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlayerPrefs.h"

namespace testing_support {
namespace {
std::string runRoot;
std::string testDir;
int counter = 0;
}  // namespace

void TestDataFolder::InitRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bidtown-tests-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data())) runRoot = pattern;
    engine::DataFolder::SetOverride(runRoot + "/shared");
    engine::PlayerPrefs::Reload();
    // No browser windows from a test run.
    engine::Links::SetLaunchEnabled(false);
}

void TestDataFolder::EndRun() {
    std::error_code ec;
    if (!runRoot.empty()) std::filesystem::remove_all(runRoot, ec);
}

std::string TestDataFolder::Begin() {
    testDir = runRoot + "/test-" + std::to_string(++counter);
    std::filesystem::create_directories(testDir);
    engine::DataFolder::SetOverride(testDir);
    engine::PlayerPrefs::Reload();
    return testDir;
}

void TestDataFolder::End() {
    engine::PlayerPrefs::Reload();
    engine::DataFolder::SetOverride(runRoot + "/shared");
    std::error_code ec;
    // With ec passed, a failed removal doesn't throw.
    std::filesystem::remove_all(testDir, ec);
}

}  // namespace testing_support
