#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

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
        return RunFile(ScriptPath(folder, name), extra);
    }

    /// Plays several scripts of FOLDER one after the other as one run, so that a shared
    /// stretch (a drive) is written once; a failure names the piece its line falls in. `then`
    /// is lines of the test's own played last (checks of figures an earlier run left).
    int RunPieces(const std::string& folder, const std::vector<std::string>& names, const std::string& extra = "",
                  const std::string& then = "") {
        std::string joined;
        std::string starts;
        int lines = 0;
        auto add = [&](const std::string& name, std::string text) {
            if (!text.empty() && text.back() != '\n') text += '\n';
            starts += " " + name + " from line " + std::to_string(lines + 1) + ";";
            lines += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
            joined += text;
        };
        for (const std::string& name : names) {
            std::string text;
            if (!engine::File::ReadAllText(ScriptPath(folder, name), text)) return -1;
            add(name, std::move(text));
        }
        if (!then.empty()) add("the test's lines", then);
        const std::string path = dir + "joined.script";
        if (!engine::File::WriteAllText(path, joined)) return -1;
        const int code = RunFile(path, extra);
        if (code != 0) errors = "pieces:" + starts + "\n" + errors;
        return code;
    }

    /// The cash total the game last logged in the data folder's log (every change of it is
    /// logged as "cash after ..."), or -1 without one: what a run that paid and sold ended on.
    int LastLoggedCash() const {
        std::string text;
        if (!engine::File::ReadAllText(dataDir() + "bidtown.log", text)) return -1;
        static const std::regex line(R"(cash after (deduction|addition): (-?\d+))");
        int cash = -1;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
            cash = std::stoi((*it)[2]);
        return cash;
    }

    /// The seed of the next runs.
    int seed = 3;
    std::string dir;
    std::string errors;

private:
    static std::string ScriptPath(const std::string& folder, const std::string& name) {
        return std::string(BIDTOWN_SOURCE_DIR) + "/tests/scripts/" + folder + "/" + name + ".script";
    }

    int RunFile(const std::string& script, const std::string& extra) {
        const std::string err = dir + "stderr.txt";
        const std::string cmd = std::string(BIDTOWN_BINARY) + " --headless --seed " + std::to_string(seed) + " --data-dir " +
                                dataDir() + " " + extra + " --script " + script + " >/dev/null 2>" + err;
        const int status = std::system(cmd.c_str());
        engine::File::ReadAllText(err, errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace testing_support
