#pragma once

namespace bidtown {

/// The object layers the game's rays and cameras select. Everything else is on layer 0.
struct GameLayers {
    /// The held item: drawn only by the held-item camera, over the scene.
    static constexpr int kHeldItem = 4;
    /// Items lying loose in a unit, on the bed or on the ground: what the pick-up ray hits.
    static constexpr int kLooseItem = 9;
    /// The pawn shop's dealer: what the dealer ray hits.
    static constexpr int kDealer = 10;
    /// The walking player's capsule: left out of its own ground check.
    static constexpr int kPlayer = 8;
    /// The player's vehicle, every collider of it: what the vehicle reach ray hits.
    static constexpr int kVehicle = 11;
    /// Surfaces an item may not be dropped at (the pawn shop's counter): looking at one hides
    /// the drop button.
    static constexpr int kNoDropSurface = 12;
    /// The character model standing in for the player at an auction: the player's own camera
    /// leaves it out, as the bidding view looks on from just behind its head.
    static constexpr int kOwnBody = 13;

    /// The bit of one layer in a layer mask.
    static constexpr unsigned Bit(int layer) { return 1u << layer; }
};

}  // namespace bidtown
