/*
 * Runs the game binary headless on a script and checks what a caller can see: the exit code,
 * stderr and the JSON summary. RunScript writes the script, starts the process and gathers all
 * three into an Outcome.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"

using namespace engine;

namespace {

struct Outcome {
    int code = -1;
    std::string errors;
    // Stays a JSON null when the run wrote no summary file.
    nlohmann::json summary;
};

/// Runs `bidtown --headless --script` on the render test scene with `text` as the script.
Outcome RunScript(const std::string& text, const std::string& scriptPath = "") {
    // A folder per test and process, as CTest runs the tests side by side (and checkouts may too).
    const std::string dir = testing::TempDir() + "bidtown_script_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                            std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dir);
    const std::string script = scriptPath.empty() ? dir + "run.script" : scriptPath;
    if (scriptPath.empty()) {
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // so do not compile in a function that returns one.
        EXPECT_TRUE(File::WriteAllText(script, text));
    }
    const std::string out = dir + "summary.json", err = dir + "stderr.txt";
    // A summary from an earlier run in the same folder must not pass for this run's.
    File::Delete(out);
    const std::string cmd = std::string(BIDTOWN_BINARY) + " --headless --scene RenderTest --seed 7 --data-dir " + dir +
                            "data --script " + script + " --script-out " + out + " >/dev/null 2>" + err;
    const int status = std::system(cmd.c_str());
    Outcome o;
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    File::ReadAllText(err, o.errors);
    std::string summary;
    if (File::ReadAllText(out, summary)) o.summary = nlohmann::json::parse(summary);
    return o;
}

TEST(ScriptCommandLineTest, ExitCodesSayWhetherTheScriptEndedFailedOrCouldNotRun) {
    struct Row {
        const char* name;
        const char* script;
        int code;
        const char* result;
        const char* stderrHas;
    };
    // Code 1 is a script that ran and failed a check; code 2 is one that could not run. A control
    // missing from the scene counts as the second kind, although its line is well formed.
    const Row rows[] = {
        {"ends", "tap BidButton\nexpect log contains \"Bid pressed\"\nwait 1\n", 0, "passed", ""},
        {"fails", "wait 0.1\nexpect hidden BidButton\nwait 5\n", 1, "failed",
         "script line 2: expect hidden BidButton\n  saw: 'HUD/InfoPanel/BidButton' is visible"},
        {"malformed", "tap BidButton\nwiat 2\n", 2, "malformed", "script line 2: unknown step 'wiat'"},
        {"unknown control", "tap BidButton\ntap SellButton\n", 2, "malformed",
         "script line 2: no control 'SellButton' in scene RenderTest: tap SellButton"},
    };
    for (const Row& row : rows) {
        const Outcome o = RunScript(row.script);
        EXPECT_EQ(o.code, row.code) << row.name << ": " << o.errors;
        // value() needs a JSON object and throws on a null summary. The exit code is checked
        // before it, so stderr is already reported by then.
        EXPECT_EQ(o.summary.value("result", ""), row.result) << row.name;
        EXPECT_NE(o.errors.find(row.stderrHas), std::string::npos) << row.name << ": " << o.errors;
    }
    const Outcome malformed = RunScript(rows[2].script);
    // Asserted, because the next line indexes the first entry.
    ASSERT_EQ(malformed.summary["failures"].size(), 1u);
    EXPECT_EQ(malformed.summary["failures"][0]["line"], 2);
    const Outcome ended = RunScript(rows[0].script);
    EXPECT_EQ(ended.summary["steps"], 3);
    // An exact count for a wait of one second, so script time advances by frames and not by the
    // speed of the machine.
    EXPECT_EQ(ended.summary["frames"], 60);
    EXPECT_EQ(ended.summary["warped"], false);
    EXPECT_TRUE(ended.summary["failures"].empty());
}

TEST(ScriptCommandLineTest, AMissingScriptFileIsRefused) {
    // With a path given, RunScript writes no file and ignores the text.
    const Outcome o = RunScript("", "/nonexistent/run.script");
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.errors.find("cannot read the script /nonexistent/run.script"), std::string::npos) << o.errors;
}

}  // namespace
