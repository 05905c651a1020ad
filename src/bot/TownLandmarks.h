#pragma once

#include <cstddef>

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
    /// Whether `p` is inside the area's fence (the town plan's lot of it).
    static bool InsideArea(int area, engine::Vector2 p);

    /// Where to walk next on the way from `from` to `to`: from behind a row of units (between
    /// their backs and the fence) along that gap to in front of the row first, unless `to` is in
    /// the same gap; through the gate of an area that one is in and the other is not (a point on
    /// this side of it, then one on the other); else straight to `to`. Areas are fenced but for
    /// their gates.
    static engine::Vector2 NextOnFoot(engine::Vector2 from, engine::Vector2 to);

    /// A point `depth` metres into the unit whose door `front` (a point before it) is at, in
    /// `area`: across the lane from the door, on the side of the lane the door is on.
    static engine::Vector2 IntoUnit(int area, engine::Vector2 front, float depth);

    static constexpr int kAreas = 3;
    /// The units stand in a row either side of the lane from the gate, their backs this far out
    /// from the lane's middle, the first this far in from the gate, metres.
    static constexpr float kRowBack = 11.8f;
    static constexpr float kRowStart = 8.0f;
    /// The points either side of a gate are this far from it, metres.
    static constexpr float kGateSide = 2.0f;
    /// The areas' lots in the town plan come after the truck's and the pawn shop's; each
    /// area's fence stands this far in from its lot's edge, metres.
    static constexpr std::size_t kFirstAreaLot = 2;
    static constexpr float kFenceIn = 2.0f;
};

}  // namespace bidtown
