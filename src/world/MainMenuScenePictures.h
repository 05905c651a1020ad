#pragma once

#include <string>

namespace bidtown {

/// The pictures of the more-games panel, drawn by the game from small models (a kart, a
/// train, a castle, a temple, a gamepad, a stack of blocks). The more-games file names them.
class MainMenuScenePictures {
public:
    /// Asks the renderer for every picture, once per template scene.
    static void Request();
    /// Whether the game draws a picture of that sprite name.
    static bool Has(const std::string& sprite);
};

}  // namespace bidtown
