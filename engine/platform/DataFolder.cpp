/*
 * Works out the data and config folders anew on each call: Resolve picks the place, Ensure creates
 * it, and the file variants append a name. SetOverride changes the answer for both folders at once
 * and raises the generation number.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct State {
    std::string overrideDir;
    unsigned generation = 1;
    std::set<std::string> reported;
};

State& S() {
    static State state;
    return state;
}

std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // With HOME unset or empty, the user's entry in the password database gives the folder.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

/// $VAR/bidtown when VAR holds an absolute path (relative ones are ignored, as the XDG rules
/// say), else ~/fallback/bidtown.
std::string Resolve(const char* variable, const char* fallback) {
    if (!S().overrideDir.empty()) return S().overrideDir;
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return std::string(value) + "/bidtown";
    return Home() + "/" + fallback + "/bidtown";
}

std::string Ensure(std::string dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The insert succeeds only the first time for a folder, so a failure that repeats on every
    // call is logged once.
    if (ec && S().reported.insert(dir).second)
        Log::Error("Can't create the folder '" + dir + "': " + ec.message() + "; nothing will be saved there");
    return dir;
}

}  // namespace

std::string DataFolder::Path() { return Ensure(Resolve("XDG_DATA_HOME", ".local/share")); }
std::string DataFolder::ConfigPath() { return Ensure(Resolve("XDG_CONFIG_HOME", ".config")); }
std::string DataFolder::File(std::string_view name) { return Path() + "/" + std::string(name); }
std::string DataFolder::ConfigFile(std::string_view name) { return ConfigPath() + "/" + std::string(name); }

// Trailing slashes are dropped, so /tmp/x// becomes /tmp/x, while a lone / stays.
void DataFolder::SetOverride(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    S().overrideDir = std::move(dir);
    // A folder that fails again after the change is reported anew.
    S().reported.clear();
    ++S().generation;
}

const std::string& DataFolder::Override() { return S().overrideDir; }
unsigned DataFolder::generation() { return S().generation; }

}  // namespace engine
