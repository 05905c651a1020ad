#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/File.h"

namespace testing_support {

/// Plays tests/scripts/FOLDER/NAME.script through `bidtown --headless` in a fresh folder of its
/// own; a test fills dataDir() (the store, the save file) before the run.
class GameScriptTest : public testing::Test {
protected:
    void SetUp() override {
        dir = testing::TempDir() + "bidtown_script_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
              std::to_string(getpid()) + "/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dataDir());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string dataDir() const { return dir + "data/"; }

    /// The exit code; a failing run's stderr is kept in `errors` for the test's message.
    int Run(const std::string& folder, const std::string& name, const std::string& extra = "") {
        const std::string script = std::string(BIDTOWN_SOURCE_DIR) + "/tests/scripts/" + folder + "/" + name + ".script";
        const std::string err = dir + "stderr.txt";
        const std::string cmd = std::string(BIDTOWN_BINARY) + " --headless --seed 3 --data-dir " + dataDir() + " " + extra +
                                " --script " + script + " >/dev/null 2>" + err;
        const int status = std::system(cmd.c_str());
        engine::File::ReadAllText(err, errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dir;
    std::string errors;
};

}  // namespace testing_support
