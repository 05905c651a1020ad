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
    /// Whether `p` is on the inside of the area's gate line.
    static bool InsideArea(int area, engine::Vector2 p);

    static constexpr int kAreas = 3;
};

}  // namespace bidtown
