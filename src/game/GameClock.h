#pragma once

#include "engine/platform/DateTime.h"

namespace bidtown {

class GameManager;

/// The HUD's clock: the local date and time as "03-Mar-26" and "02:05 PM", kept on the
/// director and written into the hub's date and time labels.
class GameClock {
public:
    explicit GameClock(GameManager& director) : director_(director) {}

    /// Takes `now` as the current frame's time and shows it.
    void Show(const engine::DateTime& now);

private:
    GameManager& director_;
};

}  // namespace bidtown
