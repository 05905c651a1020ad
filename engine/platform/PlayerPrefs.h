#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value preference store: int, float and string values in
/// <config folder>/prefs.json. Changes are saved at the end of the frame they were made in
/// (at most once a frame) and at exit, through the atomic write. A key read with another
/// type than it was stored with reads as the default. A file that cannot be trusted (not JSON, a
/// repeated key, not a plain file, past 16 MB) is moved aside and the store starts empty; when
/// only some entries are unreadable, the whole file is first copied aside, then they are dropped.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes unsaved changes now; true when the file holds every value. A failure is logged
    /// and the values stay in memory (the game goes on); so is text past File::kMaxReadBytes,
    /// which the next start could not read.
    static bool Save();
    /// The file the store lives in.
    static std::string FilePath();
    /// Drops the values in memory without saving; the next use reads the file again.
    static void Reload();
};

}  // namespace engine
