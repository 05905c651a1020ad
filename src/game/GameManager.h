#pragma once

#include "engine/core/Singleton.h"

namespace bidtown {

/// The game director of the gameplay scene. Its duties arrive with the areas, the auction
/// start and the clock; for now it is what the sound rules look for to tell the gameplay scene
/// from the main menu.
class GameManager : public engine::Singleton<GameManager> {
public:
};

}  // namespace bidtown
