/*
 * Finds the content folder and remembers it. Path answers with the override if one is set, then
 * with the remembered folder, and only then searches beside the program. One mutex guards both
 * strings, so Path and SetOverride can be called from different threads.
 */
#include "engine/platform/ContentFolder.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/platform/Log.h"

#ifndef BIDTOWN_INSTALLED_CONTENT
#define BIDTOWN_INSTALLED_CONTENT "../share/bidtown/content"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex mutex;
    std::string overrideDir;
    std::string found;  // the searched folder, once searched
};

State& S() {
    static State state;
    return state;
}

std::vector<fs::path> Candidates(const std::string& programDir) {
    fs::path dir(programDir);
    // Order is priority. With the default define, a program in /opt/game/bin gets
    // /opt/game/bin/content, then /opt/game/share/bidtown/content.
    return {dir / "content", (dir / BIDTOWN_INSTALLED_CONTENT).lexically_normal()};
}

}  // namespace

std::string ContentFolder::Find(const std::string& programDir) {
    std::error_code ec;
    for (const fs::path& candidate : Candidates(programDir))
        if (fs::is_directory(candidate, ec)) return candidate.string();
    return {};
}

std::string ContentFolder::ProgramDir() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // When the link to the running program cannot be read, the current folder stands in.
    return ec ? std::string(".") : program.parent_path().string();
}

std::string ContentFolder::Path() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.overrideDir.empty()) return s.overrideDir;
    if (!s.found.empty()) return s.found;
    std::string programDir = ProgramDir();
    s.found = Find(programDir);
    if (s.found.empty()) {
        std::vector<fs::path> places = Candidates(programDir);
        // Storing the fallback makes found non-empty, so later calls neither search nor log again.
        s.found = places.front().string();
        Log::Error("No content folder found at " + places[0].string() + " or " + places[1].string() +
                   "; give one with --content-dir");
    }
    return s.found;
}

void ContentFolder::SetOverride(std::string dir) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().overrideDir = std::move(dir);
}

}  // namespace engine
