#pragma once

namespace bidtown {

/// The gameplay town: three fenced auction areas of 15, 4 and 6 storage units, the pawn
/// shop, the player's truck at its parking lot, the walking player, the streets and houses
/// around them, and the managers of the game, with the scene data they read recorded on
/// GameManager and TownRecord. A town that lacks any of it refuses to start (SceneCheck).
class TownScene {
public:
    TownScene() = delete;

    /// Units per area, index 0 to 2.
    static constexpr int kUnitCounts[3] = {15, 4, 6};

    static void Build();
};

}  // namespace bidtown
