/*
 * Turns wanted pedals into press and release steps for two fingers, adding steps only on a change.
 * Drive watches for a blocked truck and swaps in opposite pedals for a while; Press and Keep do
 * the rest.
 */
#include "src/bot/TruckPedals.h"

#include "src/bot/BotSteps.h"

namespace bidtown {

void TruckPedals::Reset() {
    // Adds no release steps, so the fingers must already be up.
    footPedal_.clear();
    steerPedal_.clear();
    blockedSince_.reset();
    backUntil_ = 0.0;
}

void TruckPedals::Drive(const Pedals& pedals, float speed, double now, BotSteps& steps) {
    if (now < backUntil_) {
        Press(backOff_, steps);
        return;
    }
    // A low-speed brake counts as pushing because it reverses the truck. `speed` must be a
    // magnitude, since a negative one would read as not moving.
    const bool pushing = pedals.gas || (pedals.brake && speed < Steering::kTurnSpeed);
    if (!pushing || speed > kNotMoving) blockedSince_.reset();
    else if (!blockedSince_) blockedSince_ = now;
    if (blockedSince_ && now - *blockedSince_ > kBlocked) {
        blockedSince_.reset();
        backUntil_ = now + kBackOff;
        backOff_ = {.gas = !pedals.gas, .brake = pedals.gas, .steer = -pedals.steer};
        Press(backOff_, steps);
        return;
    }
    Press(pedals, steps);
}

void TruckPedals::Press(const Pedals& pedals, BotSteps& steps) {
    Keep(kFootFinger, footPedal_, pedals.gas ? "gasBtn" : pedals.brake ? "breakBtn" : "", steps);
    Keep(kSteerFinger, steerPedal_, pedals.steer > 0 ? "righTurnBtn" : pedals.steer < 0 ? "leftTurnBtn" : "", steps);
}

void TruckPedals::Keep(int finger, std::string& held, const std::string& wanted, BotSteps& steps) {
    if (held == wanted) return;
    const std::string f = "finger " + std::to_string(finger);
    // Release comes before press, as one finger serves both foot pedals.
    if (!held.empty()) steps.Add(f + " release");
    if (!wanted.empty()) steps.Add(f + " press " + wanted);
    held = wanted;
}

}  // namespace bidtown
