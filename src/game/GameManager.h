#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/physics/VehicleController.h"

namespace bidtown {

class AIHandler;

/// The game director of the gameplay scene. Its duties arrive with the areas, the auction
/// start and the clock; for now it holds what the sound rules reach: the player's vehicle.
class GameManager : public engine::Singleton<GameManager> {
public:
    /// The player vehicle's controller, set by the scene's builder.
    engine::Ref<engine::VehicleController> vehicleController;

    // Auction state read and written by the turn cycle and the bidders
    /// The current highest bid, in dollars; written only by the bid command.
    float CurrentBid = 0.0f;
    /// True while the start countdown runs; the turn timer holds meanwhile.
    bool IsNotAuctionStarted = false;
    /// The not-enough-money alert is open; the turn timer and the computer bidders hold.
    bool IsAlertPanelActive = false;
    /// The cash fly-up is running.
    bool ShouldNotShowCashTweenAnim = false;
    /// An XP fly-up is owed to the player (set by a won auction).
    bool ShouldShowXpTweenAnim = false;
    /// The current auction's computer bidders, in creation order.
    std::vector<engine::Ref<AIHandler>> aiHandlers;
    /// The player's character model at the auction.
    engine::Ref<engine::GameObject> playerModelClone;
    /// The auctioneer, when the scene has one.
    engine::Ref<engine::GameObject> auctionHolderCharacterClone;
    /// Area (0 to 2) chosen since the scene started.
    int selectedAuctionAreaNumber = 0;
    /// Unit of the current auction within its area.
    int currentAuctionUnitNumber = 0;
    /// Item group number (from 1) of the current lot.
    int itemGroupNumGlobal = 0;

    /// The vehicle controller, or null while there is none.
    engine::VehicleController* VehicleController() const { return vehicleController.Get(); }
};

}  // namespace bidtown
