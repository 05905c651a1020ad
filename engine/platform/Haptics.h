#pragma once

#include <functional>

namespace engine {

/// Short vibration pulses. The window plugs in the device (SDL haptic or gamepad rumble);
/// without one a pulse is only counted.
class Haptics {
public:
    /// One light-impact pulse.
    static void LightImpact();
    /// Pulses since start (or the last Reset).
    static int pulseCount();
    /// The device's pulse; none (the default) only counts.
    static void SetDevice(std::function<void()> lightImpact);
    /// Count back to 0; the device stays.
    static void ResetCount();
};

}  // namespace engine
