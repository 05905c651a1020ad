#include "src/bot/DrivePhase.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/BotView.h"
#include "src/bot/TownLandmarks.h"

namespace bidtown {

using engine::Vector2;

namespace {

/// A waypoint counts as passed within this, metres (a corner is turned a little early).
constexpr float kPassed = 6.0f;
/// Slow down this far before a corner, metres.
constexpr float kCornerBrakeDistance = 22.0f;
/// Below this the truck stands (m/s), and the driver may get out.
constexpr float kStandstill = 0.4f;
/// The truck steers for a point this far on along the way, metres, or as far as it goes in
/// kLookAheadTime when that is further (nearer at speed, the wheel would weave).
constexpr float kLookAhead = 10.0f;
constexpr float kLookAheadTime = 2.5f;
/// Corners sharper than this are taken slowly, degrees.
constexpr float kCornerAngle = 30.0f;
/// A marker this close to where the player remembers the gate is the area's, metres.
constexpr float kMarkerNearGate = 30.0f;

float TurnAt(Vector2 before, Vector2 at, Vector2 after) {
    const Vector2 a = at - before, b = after - at;
    if (glm::length(a) < 1e-3f || glm::length(b) < 1e-3f) return 0.0f;
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

}  // namespace

void DrivePhase::Begin(BotContext&) {
    route_.clear();
    next_ = 0;
    planned_ = false;
    stopped_ = false;
    pressedExit_ = false;
    lastPosition_.reset();
    pedals_.Reset();
    seen_ = "not in the truck yet";
}

PhaseStatus DrivePhase::Act(BotContext& bot, BotSteps& steps) {
    if (toShop_ ? !bot.lastWon : bot.walksThere) return PhaseStatus::Done;
    const bool driving = BotView::Shown("gasBtn");
    if (stopped_ && !driving) return PhaseStatus::Done;
    const std::optional<GroundPose> truck = BotView::Truck();
    const std::optional<Vector2> goal = Goal(bot);
    if (!truck || !goal) {
        seen_ = toShop_ ? "no truck or pawn shop in view" : "no truck in view, or no area chosen";
        return PhaseStatus::GaveUp;
    }
    const double now = engine::Time::time();
    const float dt = static_cast<float>(now - lastTime_);
    const Vector2 moved = lastPosition_ && dt > 1e-4f ? (truck->position - *lastPosition_) / dt : Vector2(0.0f);
    const float speed = glm::length(moved);
    const float h = glm::radians(truck->heading);
    const bool backing = glm::dot(moved, Vector2(std::sin(h), std::cos(h))) < 0.0f;
    lastPosition_ = truck->position;
    lastTime_ = now;
    if (!planned_) {
        route_ = roads_.To(truck->position, *goal);
        start_ = truck->position;
        planned_ = true;
    }
    while (next_ < route_.size() && glm::length(route_[next_] - truck->position) < kPassed) ++next_;
    seen_ = "the truck at (" + Num(truck->position.x) + ", " + Num(truck->position.y) + ") heading " + Num(truck->heading) +
            " at " + Num(speed) + " m/s, waypoint " + std::to_string(next_) + " of " + std::to_string(route_.size()) +
            (toShop_ ? ", heading for the pawn shop"
                     : markerSeen_ ? ", heading for the area's marker" : ", no marker seen at the area's gate");
    if (next_ < route_.size()) {
        const Vector2 from = next_ == 0 ? start_ : route_[next_ - 1];
        const Vector2 aim = Steering::OnTheLine(from, route_[next_], truck->position, std::max(kLookAhead, speed * kLookAheadTime));
        pedals_.Drive(Steering::Drive(*truck, speed, aim, WantedSpeed(truck->position)), speed, now, steps);
        return PhaseStatus::Going;
    }
    // At the end of the way: stop, then get out once the interact button offers it. The brake
    // backs the truck once it stands, so a truck rolling back is stopped with the gas.
    if (speed > kStandstill) {
        pedals_.Press({.gas = backing, .brake = !backing}, steps);
        return PhaseStatus::Going;
    }
    stopped_ = true;
    // Feet and hands off the pedals before getting out, or they would stay held.
    pedals_.Press({}, steps);
    if (driving && !pressedExit_ && BotView::Pressable("interactBtnGO")) {
        steps.Add("tap interactBtnGO");
        pressedExit_ = true;
    }
    return PhaseStatus::Going;
}

std::optional<Vector2> DrivePhase::Goal(const BotContext& bot) {
    if (toShop_) {
        const std::optional<TruckFrame> door = BotView::Landmark("PawnShop");
        if (!door) return std::nullopt;
        return Vector2(door->position.x, door->position.z);
    }
    if (bot.area < 0 || bot.area > 2) return std::nullopt;
    return Destination(bot.area);
}

Vector2 DrivePhase::Destination(int area) {
    const Vector2 gate = TownLandmarks::Gate(area).position;
    markerSeen_ = false;
    Vector2 goal = gate;
    for (const Vector2& marker : BotView::Markers()) {
        if (glm::length(marker - gate) < kMarkerNearGate && (!markerSeen_ || glm::length(marker - gate) < glm::length(goal - gate))) {
            goal = marker;
            markerSeen_ = true;
        }
    }
    return goal;
}

float DrivePhase::WantedSpeed(Vector2 at) const {
    if (next_ + 1 >= route_.size()) return kCornerSpeed;
    const Vector2 before = next_ == 0 ? at : route_[next_ - 1];
    const bool corner = TurnAt(before, route_[next_], route_[next_ + 1]) > kCornerAngle;
    return corner && glm::length(route_[next_] - at) < kCornerBrakeDistance ? kCornerSpeed : kCruise;
}

}  // namespace bidtown
