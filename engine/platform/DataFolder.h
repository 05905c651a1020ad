#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the game keeps its files: the data folder ($XDG_DATA_HOME/bidtown, else
/// ~/.local/share/bidtown) for saves and the log, and the config folder ($XDG_CONFIG_HOME/bidtown,
/// else ~/.config/bidtown) for preferences. An override (--data-dir) puts both in one folder.
class DataFolder {
public:
    /// The data folder, created (with its parents) on first use. A folder that cannot be
    /// created is logged as an error once; the path is still returned and writes there fail.
    static std::string Path();
    /// The config folder, created like Path().
    static std::string ConfigPath();
    /// `name` inside the data folder.
    static std::string File(std::string_view name);
    /// `name` inside the config folder.
    static std::string ConfigFile(std::string_view name);

    /// Both folders become `dir` (--data-dir); an empty `dir` goes back to the user's folders.
    static void SetOverride(std::string dir);
    static const std::string& Override();
    /// Rises whenever the folders change, so stores know to read their files again.
    static unsigned generation();
};

}  // namespace engine
