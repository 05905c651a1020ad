#pragma once

namespace bidtown {

/// The object tags the game's triggers, rays and look-ups test.
struct GameTags {
    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kVehicle = "Vehicle";
    /// The driver's door: the vehicle reach ray looks for it.
    static constexpr const char* kVehicleDoor = "VehicleDoor";
    /// The trigger volume over the vehicle's bed.
    static constexpr const char* kVehicleUpperBase = "VehicleUpperBase";
    /// The bed's floor.
    static constexpr const char* kVehicleLowerBase = "VehicleLowerBase";
    /// The trigger of a unit's start point that the player walks into.
    static constexpr const char* kAuctionStartPoint = "AuctionStartPoint";
    /// The tutorial's zone by the vehicle's parking place.
    static constexpr const char* kTutorialVehicleZone = "tutorialVehicleInterac";
    static constexpr const char* kPawnShopKeeper = "PawnShopKeeper";
    static constexpr const char* kMainCamera = "MainCamera";
};

}  // namespace bidtown
