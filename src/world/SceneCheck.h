#pragma once

#include <string>
#include <vector>

namespace bidtown {

class GameManager;
class TownRecord;

/// Whether a scene holds everything the game's code reads from it: every reference of its
/// scene data set, as many doors, start points and opponent holders as lot places in each
/// area, two places in each holder, and the tags and layers the code tests. A scene that fails
/// refuses to start: its builder removes what it made and the failure is kept for the program
/// to report and exit on.
class SceneCheck {
public:
    /// One line per thing missing or wrong, naming it; empty when the scene is complete.
    std::vector<std::string> problems;

    bool Passed() const { return problems.empty(); }
    /// Notes `problem` unless `ok`.
    void Require(bool ok, const std::string& problem);

    /// Checks the town just built around `director` and `record`.
    static SceneCheck Town(const GameManager& director, const TownRecord& record);

    /// For a scene being built: on a pass, forgets any earlier refusal and returns true; on a
    /// failure, logs each problem as an error, destroys the scene's objects so nothing of it
    /// starts, keeps the problems for Refusal() and returns false.
    static bool Enforce(const SceneCheck& check, const std::string& sceneName);
    /// The problems of the last scene that refused to start ("<scene>: <problem>"); empty when
    /// the last checked scene passed.
    static const std::vector<std::string>& Refusal();
};

}  // namespace bidtown
