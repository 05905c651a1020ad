#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}

namespace bidtown {

class AnimateGlow;

class InstructionManager;

/// The guided tutorial of a new player: sixteen fixed steps through one whole cycle (choose an
/// area, walk, look, drive there, get out, win the auction, load six items, drive to the pawn
/// shop, sell them, confirm the closing screen). Each step hides what must not be used yet,
/// shows its text in the instruction bar and mostly points an overlay at the one control to
/// use. Steps never advance by themselves: the code that sees the player do the thing raises
/// onTutorialNextStep. Once the closing screen is confirmed the stored flag is 1 and every
/// step does nothing. Scene references are set by the town's builder.
class TutorialManager : public engine::Singleton<TutorialManager> {
public:
    // Scene references
    /// The overlay copied over a control (a TutorialFader tree).
    engine::Ref<engine::GameObject> tutorialFaderTemplate;
    /// Holds the tutorial's texts.
    engine::Ref<InstructionManager> instructionManager;
    /// The tutorial's own stick, shown while it teaches walking.
    engine::Ref<engine::GameObject> TutorialJoystickGO;
    /// The look hint.
    engine::Ref<engine::GameObject> moveCamTutorialGO;
    /// The closing screen with its continue button.
    engine::Ref<engine::GameObject> tutorialCompletedScreen;
    /// Barriers that keep the truck on the way to the first area, and on the way to the pawn shop.
    engine::Ref<engine::GameObject> wayToAuctionAreaColls;
    engine::Ref<engine::GameObject> wayToPawnShopAreaColl;
    /// The boundary of the tutorial's playing field.
    engine::Ref<engine::GameObject> tutorialBoundaryCol;
    /// [0] the stop mark at the first area, [1] the one at the pawn shop.
    std::array<engine::Ref<engine::GameObject>, 2> vehicleStopMarks;
    /// The arrows on the road: to the first area, to the pawn shop, and to the truck.
    engine::Ref<engine::GameObject> auctionArrowPathContainer;
    engine::Ref<engine::GameObject> pawnShopArrowPathContainer;
    engine::Ref<engine::GameObject> vehicleArrowPathContainer;
    /// The first area's entrance: solid while the player must stay in the area, a trigger otherwise.
    engine::Ref<engine::Collider> auctionArea1EnterColl;
    /// The hint over the truck.
    engine::Ref<engine::GameObject> tutorialVehicleInteractGO;
    /// The dealer's highlight, switched on while the player should talk to him.
    engine::Ref<AnimateGlow> pawnShopSellerAnimateGlow;
    /// Where the first overlay goes: the auctions button.
    engine::Ref<engine::Transform> auctionBtnTransform;

    // State
    /// The step shown now; -1 before the first.
    int tutorialStepIndex = -1;
    int TutorialStepIndex() const { return tutorialStepIndex; }
    /// Set once by the first push of either stick, and by the first look around.
    bool hasPlayerMoved = false;
    bool hasPlayerLooked = false;
    /// The tutorial has frozen walking and looking until the player is in the vehicle.
    bool disableLookAndMOve = false;
    /// Whether the vehicle interaction button may be offered; cleared on every entry and exit.
    bool shouldActiveVehicleInteractBtn = true;
    /// Set while the tutorial points at the bid button; the turn timer holds meanwhile.
    bool hasPlayerNotBidInTutorial = false;
    /// An item was picked up during the tutorial and not yet put down.
    bool pickedForTut = false;
    /// All the tutorial's items are on the vehicle.
    bool allPicked = false;
    /// The sixth item on the vehicle has moved the tutorial on; later loads leave it alone.
    bool tutorial11StepInitailized = false;
    /// The dealer conversation has advanced the tutorial.
    bool pawnShopIntearctTutOnce = false;
    /// Items sold during the tutorial, at most kTutorialItemsToSell.
    int totalItemSoldTutoral = 0;
    /// The tutorial's lot is sold off with this many sales.
    static constexpr int kTutorialItemsToSell = 6;
    /// The overlay shown now, if any.
    engine::Ref<engine::GameObject> spawnedTutorialFaderClone;
    engine::GameObject* SpawnedTutorialFaderClone() const { return spawnedTutorialFaderClone.Get(); }

    /// Steps by name, for the code that raises and tests them.
    static constexpr int kStepCount = 16;
    static constexpr int kClosingStep = 15;
    /// Cash given by the closing screen's continue button.
    static constexpr int kCompletionReward = 500;
    /// Seconds after an overlay appears that the instruction bar is brought over it.
    static constexpr float kInstructionOverOverlayDelay = 0.12f;

    /// The event's listener: the next step when `increaseStep`, else `customStep`.
    void SetTutorialNextStep(int customStep, bool increaseStep);
    /// Logs "step : N" and runs step N (0 to 15); any other number runs nothing.
    void TutorialSteps(int step);
    /// Called by the turn cycle once per tutorial auction while the player is behind: points
    /// at the bid button and holds the turn timer until the first bid.
    void SetTutorialOverlayPlaceBidBtn();
    /// The closing screen's continue button: stores the tutorial as done, pays the reward and
    /// hands over to the general instructions.
    void OnTutorialCompletedContinueBtn();
    /// Brings the instruction bar in front of its siblings, over an overlay (the pause panel
    /// and the loading cover stay in front of it).
    void SetInstructionPanelAsLast();

    // The sixteen steps, in order.
    void TutorialInitialSetup();
    void SetTutorialOverlayAuctionPanelBackBtn();
    void SetTutorialOverlayJoystick();
    void SetTutorialOverlayCamMove();
    void SetTutorialOveralyEnterVehicleBtn();
    void ReachDestinationTutorialInstruction();
    void SetTutorialOverlayVehicleExitBtn();
    void SetTutorialOverlayStartAuctionBtn();
    void SetTutorialPlaceBidBtnInstruction();
    void SetTutorialOverlayPickupItemsFromAuctionHouse();
    void SetTutorialInstructionPlaceItemsInVehicle();
    void SetTutorialOverlayGoToPawnShop();
    void SetTutorialOveralyInteractWithPawnShopDealer();
    void SetTutorialOverlaySellItems();
    void SetTutorialSellItemsInstruction();
    void SetTutorialCompletedStatus();
    /// Step 0's overlay on the auctions button, and its text.
    void SetTutorialOverlayAuctionPanelBtn();
    /// The auctions button's extra press handler during step 0: points at the first area.
    void SetTutorialOverlayAuctionSelectionBtn();

    /// Listens for both events.
    void Awake() override;
    /// Starts the first step.
    void Start() override;
    void OnDisable() override;

    /// Moves the tutorial: to the step after the current one when the flag is true, else to
    /// the given step.
    static inline engine::Event<int, bool> onTutorialNextStep;
    /// Brings the instruction bar over the tutorial's overlay.
    static inline engine::Event<> onSetInstructionSetAtLast;

private:
    static bool Completed();
    /// Copies the overlay under `control` and brings the instruction bar over it shortly after.
    void SpawnOverlay(engine::Transform* control);
    void DestroyOverlay();
    void HideExtraButtons();
    /// The walking controls faded out and taking no touches, or back.
    void FadeWalkingControls(bool faded);
    void ShowText(int index);
    /// The sell button of the selling panel's first row, filling the rows from the inventory
    /// when there are none; null for an empty inventory.
    engine::Transform* FirstItemSellButton() const;
};

}  // namespace bidtown
