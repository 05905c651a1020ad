/*
 * Keeps the preferences in one process-wide store that is read from disk on first use and written
 * back later. The public calls reach it through Loaded(), which reads the file when needed, while
 * a change only marks the store and leaves the writing to a system that runs at the end of the
 * frame. Two flags drive this: one says that memory and file differ, the other that something
 * changed in this frame. A file that can't be used is moved or copied aside before anything is
 * written over it, and if that fails the store stays in memory only.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cstring>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrefsFile.h"

namespace engine {
namespace {

using Value = PrefsFile::Value;

struct Store {
    bool loaded = false;
    // The DataFolder generation these values were loaded under; Loaded() compares it to notice a
    // change.
    unsigned generation = 0;
    std::string path;
    PrefsFile::Values values;
    bool dirty = false;           // memory differs from the file
    bool changedThisFrame = false;
    bool readOnly = false;        // the file could not be moved aside; never overwrite it
};

// Gives the store as it is, without loading. The save system uses it so that merely checking the
// flags never reads the file.
Store& S() {
    static Store store;
    return store;
}

/// Saves once at the end of a frame in which something changed, and at engine shutdown.
struct PrefsSaveSystem : EngineSystem {
    void FrameEnd() override {
        if (!S().changedThisFrame) return;
        // Cleared before saving, so a failed save is not repeated every frame. `dirty` stays set,
        // and the next change or the shutdown tries again.
        S().changedThisFrame = false;
        PlayerPrefs::Save();
    }
    ~PrefsSaveSystem() override {
        if (S().dirty) PlayerPrefs::Save();
    }
};

// Moving the file frees its path, so later saves can write there. If it can't be moved, `readOnly`
// makes Save refuse, which keeps the old file intact.
void Quarantine(Store& s, const std::string& reason) {
    std::string bad = File::MoveAside(s.path);
    if (!bad.empty()) {
        Log::Error("Preferences file '" + s.path + "' is unusable (" + reason + "); moved to '" + bad +
                   "', starting with empty preferences");
    } else {
        s.readOnly = true;
        Log::Error("Preferences file '" + s.path + "' is unusable (" + reason + ") and can't be moved aside (" +
                   File::lastError() + "); preferences are kept in memory only");
    }
}

/// The next save drops what could not be read, so the whole file is first kept as it was.
void KeepCopy(Store& s, const std::string& text) {
    // This is a copy, not a move: the original stays in place until a save replaces it.
    std::string bad = File::FreeBadName(s.path);
    if (File::WriteAllText(bad, text)) {
        Log::Warning("Preferences file '" + s.path + "': its unreadable entries are dropped; the file as it was is kept as '" +
                     bad + "'");
    } else {
        s.readOnly = true;
        Log::Error("Preferences file '" + s.path + "' could not be copied aside; preferences are kept in memory only");
    }
}

void Changed(Store& s) {
    s.dirty = true;
    s.changedThisFrame = true;
    Engine::System<PrefsSaveSystem>();
}

// Every public access except Reload comes through here. A different folder generation discards the
// whole store, unsaved changes included, and reads from the new path.
Store& Loaded() {
    Store& s = S();
    if (s.loaded && s.generation == DataFolder::generation()) return s;
    s = Store{};
    // Set before anything can fail, so a missing or unusable file leaves an empty store that
    // counts as loaded and is not tried again on each call.
    s.loaded = true;
    s.generation = DataFolder::generation();
    s.path = DataFolder::ConfigFile("prefs.json");
    if (!File::Exists(s.path)) return s;
    std::string text;
    if (!File::ReadAllText(s.path, text)) {
        Quarantine(s, File::lastError());
        return s;
    }
    std::string error;
    auto contents = PrefsFile::Read(text, &error);
    if (!contents) {
        Quarantine(s, error);
        return s;
    }
    s.values = std::move(contents->values);
    for (const std::string& key : contents->dropped)
        Log::Warning("Preferences file '" + s.path + "': skipped the unreadable entry '" + key + "'");
    if (!contents->dropped.empty()) {
        KeepCopy(s, text);
        // Rewritten without the dropped entries, so the copy is made once, not at every start.
        if (!s.readOnly) Changed(s);
    }
    return s;
}

// Gives null both for a missing key and for a value of another type, so the getters fall back to
// their default in either case. The pointer leads into the store and must not be kept across a
// change.
template <class T>
const T* Find(const Store& s, std::string_view key) {
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class T>
void Set(std::string_view key, T value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end()) {
        // Storing an equal value of the same type causes no write. Another type always replaces
        // the entry, so int 3 over float 3 counts as a change.
        if (const T* old = std::get_if<T>(&it->second); old && *old == value) return;
        it->second = std::move(value);
    } else {
        s.values.emplace(std::string(key), std::move(value));
    }
    Changed(s);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Find<int>(Loaded(), key);
    return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Find<float>(Loaded(), key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = Find<std::string>(Loaded(), key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set<int>(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set<std::string>(key, std::string(value)); }

// Does not go through Set, because == would treat NaN as changed on every call and would skip
// storing -0 over 0.
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store& s = Loaded();
    // Compare bits, so NaN and -0 are stored as given.
    if (const float* old = Find<float>(s, key); old && std::memcmp(old, &value, sizeof value) == 0) return;
    s.values[std::string(key)] = value;
    Changed(s);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    const Store& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    Changed(s);
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    Changed(s);
}

bool PlayerPrefs::Save() {
    Store& s = Loaded();
    // Tested before `readOnly`, so a store with nothing to write reports success even when it
    // can't be saved.
    if (!s.dirty) return true;
    if (s.readOnly) return false;
    std::string text = PrefsFile::Write(s.values);
    // The next start refuses a file past what it reads and moves it aside: keep the old one.
    if (text.size() > File::kMaxReadBytes) {
        Log::Error("Preferences file '" + s.path + "' not saved: its " + std::to_string(text.size()) +
                   " bytes are past the " + std::to_string(File::kMaxReadBytes) + " a start reads");
        return false;
    }
    DataFolder::ConfigPath();  // make the folder if it went away
    // On failure `dirty` stays set, which lets a later Save try again.
    if (!File::WriteAllText(s.path, text)) return false;
    s.dirty = false;
    return true;
}

std::string PlayerPrefs::FilePath() { return Loaded().path; }

// The fresh store is neither loaded nor dirty, so no pending save can write the dropped values.
void PlayerPrefs::Reload() { S() = Store{}; }

}  // namespace engine
