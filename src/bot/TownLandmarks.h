#pragma once

#include "engine/core/Math.h"

namespace bidtown {

/// An auction area's gate as a player knows it: where it is and which way is in.
struct AreaGate {
    /// (x, z), metres.
    engine::Vector2 position{0.0f};
    /// Unit direction from the street through the gate into the area.
    engine::Vector2 inward{0.0f, 1.0f};
};

/// What the bot knows of the town as someone who lives there does: where the auction areas'
/// gates are (the streets come from the town plan, see RoadRoute).
class TownLandmarks {
public:
    /// Areas 0 to 2.
    static AreaGate Gate(int area);
    /// Whether `p` is inside the area: past its gate line and no further from the gate than
    /// the area reaches.
    static bool InsideArea(int area, engine::Vector2 p);

    /// Where to walk next on the way from `from` to `to`: through the gate of an area that one
    /// is in and the other is not (a point on this side of it, then one on the other), else
    /// straight to `to`. Areas are fenced but for their gates.
    static engine::Vector2 NextOnFoot(engine::Vector2 from, engine::Vector2 to);

    static constexpr int kAreas = 3;
    /// The points either side of a gate are this far from it, metres.
    static constexpr float kGateSide = 2.0f;
    /// The farthest corner of an area from its gate, metres, with some room.
    static constexpr float kAreaReach = 60.0f;
};

}  // namespace bidtown
