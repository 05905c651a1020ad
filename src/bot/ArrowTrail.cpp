/*
 * Follows a row of arrows using a single index, next_, that only moves forward. Target advances
 * it, while WantedSpeed and Drive merely read it, so Target has to be called first for each new
 * truck position.
 */
#include "src/bot/ArrowTrail.h"

#include <cmath>

namespace bidtown {

using engine::Vector2;

namespace {

Vector2 Ground(const TruckFrame& arrow) { return {arrow.position.x, arrow.position.z}; }

// Heading 0 points along +z and 90 along +x, hence sine first.
Vector2 Pointing(const TruckFrame& arrow) {
    const float yaw = glm::radians(arrow.heading);
    return {std::sin(yaw), std::cos(yaw)};
}

}  // namespace

ArrowTrail::ArrowTrail(std::vector<TruckFrame> arrows, TownPlan town) : arrows_(std::move(arrows)), town_(std::move(town)) {}

bool ArrowTrail::Reached(const TruckFrame& arrow, Vector2 truck) {
    const Vector2 from = truck - Ground(arrow);
    const Vector2 way = Pointing(arrow);
    const float along = glm::dot(from, way);
    // The cross product with a unit vector gives the sideways distance from the arrow's line.
    const float aside = std::fabs(way.x * from.y - way.y * from.x);
    return glm::length(from) < kPassed || (along > 0.0f && along < kBeyond && aside < kBeside);
}

Vector2 ArrowTrail::Target(const GroundPose& truck) {
    // Up to the furthest arrow reached: a corner cut or a long look may pass some unseen.
    for (std::size_t i = next_; i < arrows_.size(); ++i)
        if (Reached(arrows_[i], truck.position)) next_ = i + 1;
    if (next_ < arrows_.size()) return Ground(arrows_[next_]);
    // Keeps back() below from being called on an empty list.
    if (arrows_.empty()) return truck.position;
    return Ground(arrows_.back()) + Pointing(arrows_.back()) * kRunOn;
}

float ArrowTrail::WantedSpeed(const GroundPose& truck) const {
    if (next_ + 1 >= arrows_.size()) return kCornerSpeed;
    for (std::size_t i = next_; i < arrows_.size(); ++i) {
        // Stops at the first arrow out of range, so a later one is ignored even if the road loops
        // back near the truck.
        if (glm::length(Ground(arrows_[i]) - truck.position) > kCornerAhead) break;
        if (std::fabs(Steering::Wrap(arrows_[i].heading - truck.heading)) > kCornerAngle) return kCornerSpeed;
    }
    return kCruise;
}

Pedals ArrowTrail::Drive(const GroundPose& truck, float speed, Vector2 target) {
    const float error = Steering::BearingError(truck, target);
    // Two separate thresholds keep the truck from flickering between forward and reverse: at an
    // error between them, backing_ stays as it was.
    if (std::fabs(error) > Steering::kBehind) backing_ = true;
    else if (std::fabs(error) < kBackedRound) backing_ = false;
    if (!backing_) return Steering::Drive(truck, speed, target, WantedSpeed(truck));
    // Backing, the wheel works the other way round: turned left, the nose swings right.
    const bool room = town_.OnStreet(truck.position, -town_.pavement - kSwingRoom);
    return {.brake = speed < Steering::kTurnSpeed, .steer = room ? (error > 0.0f ? -1 : 1) : 0};
}

}  // namespace bidtown
