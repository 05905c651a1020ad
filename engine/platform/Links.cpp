/*
 * Checks a link, records it and hands it to an external program. Open refuses what IsOpenable
 * rejects, then notes the link in process-wide state, and only then starts the opener, unless
 * launching is switched off.
 */
#include "engine/platform/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

struct State {
    std::string opener = "xdg-open";
    bool launch = true;
    std::vector<std::string> opened;
};

State& S() {
    static State state;
    return state;
}

// `prefix` must be given in lower case, since only `text` is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

/// Starts `program url` detached: an intermediate child spawns the opener and exits at once,
/// so the opener is never our child and never lingers as a zombie, and we wait only for the
/// intermediate.
bool Launch(const std::string& program, const std::string& url) {
    // Built before the fork, so the child has nothing to allocate. The list must end in a null
    // pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t middle = fork();
    if (middle < 0) return false;
    if (middle == 0) {
        pid_t opener;
        int rc = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, argv.data(), environ);
        // _exit skips the exit handlers and stream buffers copied from the parent, which exit
        // would run and flush a second time.
        _exit(rc == 0 ? 0 : 127);
    }
    int status = 0;
    // A signal can interrupt the wait; it is then repeated, so the child is still reaped.
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {}
    // Success means the opener was started, not that it showed the page.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool Links::IsOpenable(std::string_view url) {
    std::size_t hostStart;
    if (StartsWithNoCase(url, "https://")) hostStart = 8;
    else if (StartsWithNoCase(url, "http://")) hostStart = 7;
    else return false;
    if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Links::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open the link '" + std::string(url) + "': only http and https links are opened");
        return false;
    }
    std::string link(url);
    // Recorded before the launch, so a link whose opener fails to start is listed too.
    S().opened.push_back(link);
    if (!S().launch) return true;
    if (!Launch(S().opener, link)) {
        Log::Warning("Couldn't start '" + S().opener + "' for the link '" + link + "'");
        return false;
    }
    return true;
}

void Links::SetOpener(std::string program) { S().opener = std::move(program); }
void Links::SetLaunchEnabled(bool enabled) { S().launch = enabled; }
const std::vector<std::string>& Links::opened() { return S().opened; }
void Links::ClearOpened() { S().opened.clear(); }

}  // namespace engine
