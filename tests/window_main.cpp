// Entry of the window test program: starts one Xvfb for all its tests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"
#include "support/XvfbDisplay.h"

namespace testing_support {
namespace {

// Zero means there is no child to stop. StopXvfb sets it back, so the exit handler does nothing
// after an earlier stop.
pid_t xvfbPid = 0;
bool started = false;
bool available = false;
std::string reason;

void StopXvfb() {
    if (xvfbPid > 0) {
        kill(xvfbPid, SIGTERM);
        waitpid(xvfbPid, nullptr, 0);
        xvfbPid = 0;
    }
}

bool FindOnPath(const char* name, std::string& found) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // `<=` lets an empty last entry have its turn. With "/bin", end is 4 and start becomes 5, past
    // the size, which ends the loop.
    while (start <= p.size()) {
        std::size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string candidate = p.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            found = candidate;
            return true;
        }
        start = end + 1;
    }
    return false;
}

void Start() {
    // Set before any step can fail, so a failed start is not tried again by later calls.
    started = true;
    // Software GL, the same picture on every machine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    std::string xvfb;
    if (!FindOnPath("Xvfb", xvfb)) {
        reason = "Xvfb is not installed (apt-get install xvfb)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        reason = "cannot make a pipe for Xvfb";
        return;
    }
    // Made before the fork: the child inherits this descriptor under the same number, and Xvfb
    // writes its chosen display there.
    const std::string fd = std::to_string(fds[1]);
    xvfbPid = fork();
    if (xvfbPid == 0) {
        // The server goes with this program, however it ends (a crash or a sanitizer abort
        // too), and keeps off its output.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    // While the parent held its own write end, the read below would never see end of file if the
    // child died early.
    close(fds[1]);
    if (xvfbPid < 0) {
        close(fds[0]);
        xvfbPid = 0;
        reason = std::string("cannot start Xvfb: ") + std::strerror(errno);
        return;
    }
    std::atexit(StopXvfb);
    // Reading blocks until Xvfb reports a newline or its end closes, so it also waits for the
    // server to come up. "99" and a newline give DISPLAY ":99"; end of file with no digits counts
    // as failure.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        reason = "Xvfb started but gave no display number";
        StopXvfb();
        return;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    available = true;
}

}  // namespace

bool XvfbDisplay::Available() {
    if (!started) Start();
    return available;
}

const std::string& XvfbDisplay::Reason() {
    // Forces the first start, so the reason is settled even when asked for before Available(). It
    // stays empty on success.
    Available();
    return reason;
}

}  // namespace testing_support

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetStderrEnabled(false);
    if (!testing_support::XvfbDisplay::Available())
        std::printf("window tests skipped: %s\n", testing_support::XvfbDisplay::Reason().c_str());
    // Runs with or without a display, so the exit code always comes from the tests.
    return RUN_ALL_TESTS();
}
