#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/DateTime.h"
#include "engine/time/Routine.h"
#include "src/game/AuctionStartPoints.h"
#include "src/game/OpponentsSpawnPoints.h"

namespace engine {
class Camera;
class NavigationMarker;
}  // namespace engine

namespace bidtown {

class AIHandler;
class DirectorViews;
class FeedbackFlyUps;
class GameClock;
class InstructionBar;
class InventoryManager;
class PauseController;

/// The game director of the gameplay scene: the face other code calls. The clock, pause,
/// fly-ups, instruction bar and views live in classes of their own that it owns; the areas and
/// the auction start arrive with theirs. Scene data is set by the town's builder.
class GameManager : public engine::Singleton<GameManager> {
public:
    GameManager();
    ~GameManager() override;

    // Areas and units
    /// Per area (index 0 to 2): the door height, and each unit's start point and door.
    std::vector<AuctionStartPoints> auctionStartPoints;
    /// Per area: each unit's holder of the two opponent places.
    std::vector<OpponentsSpawnPoints> opponentsSpawnPoints;
    /// Entries 0 to 2 mark the three areas; 3 the pawn shop, 4 the truck's parking place.
    std::vector<engine::Ref<engine::NavigationMarker>> hudIndicators;
    /// The pawn shop's entrance trigger.
    engine::Ref<engine::GameObject> pawnShopEntranceCol;

    // Auction start
    /// Template of the start-point effect; its child is the trigger the player walks into.
    engine::Ref<engine::GameObject> zoneParticleTemplate;
    /// Template of the player's character model shown while bidding; its second child is the
    /// bidding camera's mount.
    engine::Ref<engine::GameObject> playerCharacterModelTemplate;

    // Clock, pause and feedback
    engine::Ref<engine::GameObject> confettiTemplate;
    engine::Ref<engine::Transform> confettiSpawnPoint;
    /// The camera view of the selling scene at the pawn shop (inactive until then).
    engine::Ref<engine::GameObject> pawnShopVitualCamGO;
    /// The truck's minimap marker.
    engine::Ref<engine::NavigationMarker> vehicleMinmapHUD;
    /// The walking/driving control switch does nothing while this is below 1.
    float waitTimeForVehicleUse = 1.0f;
    float WaitTimeForVehicleUse() const { return waitTimeForVehicleUse; }
    void SetWaitTimeForVehicleUse(float value) { waitTimeForVehicleUse = value; }
    /// Local time of the current frame, and its texts on the HUD ("03-Mar-26", "02:05 PM").
    engine::DateTime currentDateTime;
    std::string currentDate;
    std::string currentTime;
    const std::string& CurrentDate() const { return currentDate; }
    const std::string& CurrentTime() const { return currentTime; }
    /// The cash fly-up is running; callers that respect it move money without a second one.
    bool ShouldNotShowCashTweenAnim = false;
    /// An XP fly-up is owed for a won auction; consumed when the result panel closes.
    bool ShouldShowXpTweenAnim = false;
    /// The instruction bar's current text.
    std::string instructionTxtStr;
    /// The bar has fully slid in during the current cycle.
    bool instructionBarPanelActive = false;
    /// The running instruction bar routine.
    engine::RoutineHandle instructionPanelViewState;
    /// Slide progress per second of game time; 0.5 (2 s in or out).
    float lerpSpeedFactor = 0.5f;
    /// Seconds of game time the bar stays in; 3.
    float panelVisibleStayTime = 3.0f;
    /// Seconds of game time the bar stays out before its next cycle; 5.
    float panelReappearWaitTime = 5.0f;
    /// The current confetti, empty while none.
    engine::Ref<engine::GameObject> confettiClone;
    engine::GameObject* ConfettiClone() const { return confettiClone.Get(); }

    // Shared flags, read and written by the player's triggers, the vehicle and the guidance
    /// An area's fee is paid and its auction not yet over (the stored flag's twin).
    bool isAuctionSelelcted = false;
    /// The player passed an area's entrance; cleared again by the tutorial and the pawn shop.
    bool reachedAuctionArea = false;
    /// The player reached the pawn shop during the tutorial.
    bool hasReachedPawnShop = false;
    /// The tutorial waits for the vehicle button: looking and the joystick are frozen.
    bool vehicleInteractBtnInTutorial = false;
    /// Where the player is: in the vehicle or on foot (the player starts on foot).
    bool IsInsideVehicle = false;
    bool IsOutsideVehicle = true;
    /// An item is held: the vehicle cannot be entered and the interact button stays away.
    bool cannotEnterVehicle = false;

    // Shared references
    /// The items on the truck's bed.
    engine::Ref<InventoryManager> inventoryManager;
    engine::Ref<engine::GameObject> playerVehicle;
    /// Loaded items are moved under this transform of the truck.
    engine::Ref<engine::Transform> itemsInTruckHolder;
    /// The camera the player sees through on foot and in the truck (it takes the views of the
    /// camera rig).
    engine::Ref<engine::Camera> fpsCam;
    /// The walking camera's view, live on foot.
    engine::Ref<engine::GameObject> fpsCamView;
    /// The truck's chase view, live while driving.
    engine::Ref<engine::GameObject> vehicleCam;
    /// The walking player's transform (the player's bidder stands on it).
    engine::Ref<engine::Transform> playerFPSTransform;
    engine::Transform* PlayerFPSTransform() const { return playerFPSTransform.Get(); }
    /// The player vehicle's controller, set by the scene's builder.
    engine::Ref<engine::VehicleController> vehicleController;

    // Auction state read and written by the turn cycle and the bidders
    /// The current highest bid, in dollars; written only by the bid command.
    float CurrentBid = 0.0f;
    /// True while the start countdown runs; the turn timer holds meanwhile.
    bool IsNotAuctionStarted = false;
    /// The not-enough-money alert is open; the turn timer and the computer bidders hold.
    bool IsAlertPanelActive = false;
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

    /// Pause: time stops, the pause panel shows and the instruction bar holds.
    void PauseGame();
    /// Back to play from the pause panel.
    void ResumeGame();
    /// Leaves for the main menu behind the loading overlay.
    void Home();
    /// Writes the local date and time into the HUD's clock; every frame.
    void SetCurrentDateAndTime();
    /// Shows `cashAmount` flying to the cash display ("+" when added) and calls
    /// `onCashTransaction` at once; clears ShouldNotShowCashTweenAnim when it lands.
    void ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction);
    /// For callers that respect the busy flag: the money always moves through
    /// `onCashTransaction`; the fly-up plays only when none is running (it sets the flag).
    void MoveCashWithUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction);
    /// Shows "XP +10" flying to the XP bar, then calls `onXpUpdated`.
    void ShowXPUpdateAnim(int xpAmount, std::function<void()> onXpUpdated);
    /// Stores the instruction bar's text and shows it at once.
    void SetInstructionBarText(const std::string& textToShow);
    /// Starts the instruction bar's endless in-and-out cycle.
    void StartInstructionBarRoutine();
    /// Copies the confetti onto its spawn point (a won auction).
    void SpawnConfettiEffect();
    /// Destroys the current confetti, if any, after `delayTime` seconds of game time.
    void DestroyConfettiEffectDelay(float delayTime);
    /// Switches to the pawn shop's camera view, or back.
    void SetPawnShopCamActiveSet(bool activeState);
    /// Hides the truck's minimap marker while the player drives it.
    void SetVehcicleMinimapHUDStatus(bool isInVehicle);

    /// Binds the pause panel's buttons and starts the sound; starts the instruction bar after
    /// the tutorial.
    void Start() override;
    /// Runs the clock.
    void Update() override;

private:
    std::unique_ptr<GameClock> clock_;
    std::unique_ptr<PauseController> pause_;
    std::unique_ptr<FeedbackFlyUps> flyUps_;
    std::unique_ptr<InstructionBar> instructionBar_;
    std::unique_ptr<DirectorViews> views_;
};

}  // namespace bidtown
