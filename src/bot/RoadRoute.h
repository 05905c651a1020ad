#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "src/world/TownPlan.h"

namespace bidtown {

/// The way along the town's streets from where the truck stands to a place off a street (an
/// auction area's gate), as a driver who knows the town plans it: onto the nearest street
/// (at a junction when cars park along it), along it to Main Street, along Main Street to the destination's street, along that to the
/// place, and through it. Points are on the ground (x, z), metres.
class RoadRoute {
public:
    /// Takes the streets of `plan`; the first street is the one every other crosses.
    explicit RoadRoute(TownPlan plan = TownPlan::Standard());

    /// The waypoints from `from` to the street in front of `place` (the point of the nearest
    /// street nearest to it). Points closer than a metre to the one before are dropped.
    std::vector<engine::Vector2> To(engine::Vector2 from, engine::Vector2 place) const;

private:
    /// The point on the nearest street's centre line to `p`, and that street's index.
    engine::Vector2 OntoStreet(engine::Vector2 p, int& street) const;
    /// Where another street crosses street `street` nearest to `p`.
    engine::Vector2 NearestJunction(int street, engine::Vector2 p) const;

    TownPlan plan_;
};

}  // namespace bidtown
