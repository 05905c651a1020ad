#pragma once

namespace bidtown {

/// The game's scenes in build order (the main menu, then the town), and the test scenes by name.
class BuildList {
public:
    /// Puts the game's scenes into the engine's build list (replacing what was there).
    static void Register();
};

}  // namespace bidtown
