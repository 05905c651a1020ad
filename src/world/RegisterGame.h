#pragma once

namespace bidtown {

/// What every program of the game sets up before it loads a scene: the content's item groups
/// and opponents, the build list, and the game's script state values. Call it after the
/// content and data folders are chosen; calling it again replaces what it registered.
void RegisterGame();

}  // namespace bidtown
