#pragma once

#include <string>

namespace bidtown {

/// One game on the more-games panel.
struct GameInfo {
    /// The game's name, as the panel's caption under its picture.
    std::string gamesName;
    /// Sprite name of the game's picture.
    std::string gamesSprites;
    /// The page opened on a press; http or https only.
    std::string gamesLinks;
};

}  // namespace bidtown
