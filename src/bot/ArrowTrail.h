#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "src/bot/LoadPlan.h"
#include "src/bot/Steering.h"
#include "src/world/TownPlan.h"

namespace bidtown {

/// Arrows painted on the road, as a driver follows them: which one is next, where to head and
/// how fast, and when to back out and round first (the arrows start behind a truck that stands
/// in an area's lane). Plain geometry, so it can be checked without a scene.
class ArrowTrail {
public:
    /// Each arrow's tip (its ground point is x, z) and the way it points, in the order they lead.
    explicit ArrowTrail(std::vector<TruckFrame> arrows, TownPlan town = TownPlan::Standard());

    bool empty() const { return arrows_.empty(); }
    std::size_t size() const { return arrows_.size(); }
    /// Arrows passed so far.
    std::size_t passed() const { return next_; }
    bool backing() const { return backing_; }

    /// Passes the arrows up to the furthest one the truck has reached or gone beyond the way it
    /// points; the point to head for next (past the last arrow, on along the way it points).
    engine::Vector2 Target(const GroundPose& truck);
    /// The speed wanted now, m/s: cruising, slower where the arrows ahead turn and past the last.
    float WantedSpeed(const GroundPose& truck) const;
    /// The pedals toward `target` at `speed` (m/s): Steering's, except for an arrow behind, which
    /// is backed to, straight until the whole truck is on the roadway (out of a gate), then round
    /// with the wheel turned, until the arrow is within kBackedRound of ahead.
    Pedals Drive(const GroundPose& truck, float speed, engine::Vector2 target);

    /// An arrow counts as passed within this, or once the truck is beyond it the way it points,
    /// by less than kBeyond and less than kBeside to its side, metres.
    static constexpr float kPassed = 6.0f;
    static constexpr float kBeyond = 15.0f;
    static constexpr float kBeside = 5.0f;
    /// How far on past the last arrow the truck heads, metres.
    static constexpr float kRunOn = 20.0f;
    /// Speeds, m/s: along the arrows, and where they turn (within kCornerAhead of the turn) or end.
    static constexpr float kCruise = 12.0f;
    static constexpr float kCornerSpeed = 5.0f;
    static constexpr float kCornerAhead = 22.0f;
    /// Arrows turning more than this from the truck's heading make a corner, degrees.
    static constexpr float kCornerAngle = 30.0f;
    /// Backing round ends once the next arrow is within this of ahead, degrees.
    static constexpr float kBackedRound = 45.0f;
    /// Half the truck's length with some room, metres: backed this far onto the roadway, it can
    /// swing round without its nose in the gate.
    static constexpr float kSwingRoom = 3.0f;

private:
    static bool Reached(const TruckFrame& arrow, engine::Vector2 truck);

    std::vector<TruckFrame> arrows_;
    TownPlan town_;
    std::size_t next_ = 0;
    bool backing_ = false;
};

}  // namespace bidtown
