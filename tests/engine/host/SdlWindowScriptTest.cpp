/*
 * Runs the whole program as a child process with a script that taps a button, waits, takes a
 * screenshot and checks the log. It passes if the program exits with 0 and the picture exists.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/platform/File.h"
#include "support/XvfbDisplay.h"

using namespace engine;

namespace {

TEST(SdlWindowScriptTest, AScriptPlaysInTheWindowAndTakesItsScreenshot) {
    if (!testing_support::XvfbDisplay::Available()) GTEST_SKIP() << testing_support::XvfbDisplay::Reason();
    const std::string dir = testing::TempDir() + "bidtown_window_script/";
    std::system(("mkdir -p " + dir).c_str());
    const std::string script = dir + "run.script", shot = dir + "shot.png", err = dir + "stderr.txt";
    // A picture left by an earlier run would otherwise satisfy the last check.
    File::Delete(shot);
    ASSERT_TRUE(File::WriteAllText(script, "tap BidButton\nwait 0.3\nscreenshot " + shot + "\nexpect log contains \"Bid pressed\"\n"));
    // The dummy audio driver needs no sound card, and stderr goes to a file so that a failure can
    // quote it.
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + BIDTOWN_BINARY + " --scene RenderTest --size 320x180 --data-dir " +
                            dir + "data --script " + script + " >/dev/null 2>" + err;
    const int status = std::system(cmd.c_str());
    std::string errors;
    File::ReadAllText(err, errors);
    // WEXITSTATUS has a meaning only after a normal exit, so this has to stop the test first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
    EXPECT_TRUE(File::Exists(shot)) << errors;
}

}  // namespace
