#pragma once

#include <string>

namespace engine {

/// Where the game's content (item groups, sounds, ...) is read from: the folder given with
/// --content-dir, else "content" beside the program (the build tree links it there), else the
/// installed share folder ("<prefix>/share/bidtown/content" for a program in "<prefix>/bin"). So
/// a built, installed or moved game finds its content without a path compiled into it.
class ContentFolder {
public:
    /// The content folder. When no usual place holds one, the first place looked at is returned
    /// (so readers report it missing there) and an error naming every place is logged once.
    static std::string Path();
    /// Reads content from `dir` from now on (--content-dir); empty goes back to searching.
    static void SetOverride(std::string dir);
    /// The first usual place that is a folder, for a program in `programDir`; empty if none is.
    static std::string Find(const std::string& programDir);
    /// The folder of the running program.
    static std::string ProgramDir();
};

}  // namespace engine
