#pragma once

#include <optional>
#include <string>

#include "src/bot/Steering.h"

namespace bidtown {

class BotSteps;

/// The bot's fingers on the driving buttons: one on the gas or the brake, one on the steering,
/// each kept down across looks until the wanted pedal changes. When the gas has long moved
/// nothing (a wall, a parked car) it backs away for a moment the other way, the wheel turned
/// the other way too.
class TruckPedals {
public:
    /// Lets go of nothing: the next drive starts with no finger down.
    void Reset();
    /// Presses `pedals`, or backs away while the truck is blocked; `speed` in m/s, `now` in
    /// game seconds.
    void Drive(const Pedals& pedals, float speed, double now, BotSteps& steps);
    /// Presses `pedals` as they are (none: every finger up).
    void Press(const Pedals& pedals, BotSteps& steps);

    /// Gas held this long without moving means the truck is blocked, game seconds; it then
    /// backs away for kBackOff.
    static constexpr double kBlocked = 1.5;
    static constexpr double kBackOff = 1.2;
    /// Slower than this the truck is not moving, m/s.
    static constexpr float kNotMoving = 0.3f;

private:
    void Keep(int finger, std::string& held, const std::string& wanted, BotSteps& steps);

    static constexpr int kFootFinger = 2;
    static constexpr int kSteerFinger = 3;

    /// The pedal each finger holds now, empty for none.
    std::string footPedal_, steerPedal_;
    /// Since when the gas has been held without the truck moving, game seconds.
    std::optional<double> blockedSince_;
    /// Backing away from what blocks it until then, game seconds, with these pedals.
    double backUntil_ = 0.0;
    Pedals backOff_;
};

}  // namespace bidtown
