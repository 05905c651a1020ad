#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class RectTransform;
class TextLabel;
class VehicleButton;
}  // namespace engine

namespace bidtown {

class AuctionAreaPanelView;
class AuctionAreaSelectionPanelUI;
class AuctionResultPanelView;
class BiddingScreenView;
class HudControlModes;
class ItemInventoryDisplayPanelUI;
class ItemSellingPanelUI;
class PanelBackButton;
class SellingPanelsView;

/// The interface hub of the gameplay scene: it holds every element of the HUD and of the event
/// panels, which the managers read and write directly. Every element is set by the scene's
/// builder; sprites are sprite names. "GO" fields are objects shown and hidden whole, templates
/// are object trees outside the scene that rows are copied from.
class UIManager : public engine::Singleton<UIManager> {
public:
    UIManager();
    ~UIManager() override;

    // Walking controls
    engine::Ref<engine::PanelGroup> fpControlCV;
    engine::Ref<engine::PanelGroup> touchZoneLookCV;
    engine::Ref<engine::PanelGroup> touchzoneMoveCV;
    engine::Ref<engine::Button> interactionHand;
    engine::Ref<engine::GameObject> centerPointDot;
    engine::Ref<engine::GameObject> interactBtnGO;
    engine::Ref<engine::TextLabel> currentItemNameTxt;

    // Driving controls
    engine::Ref<engine::GameObject> vehicleControlsGO;
    /// The vehicle's on-screen buttons, read by the game's driving override.
    engine::Ref<engine::VehicleButton> gasBtn;
    engine::Ref<engine::VehicleButton> breakBtn;
    engine::Ref<engine::VehicleButton> righTurnBtn;
    engine::Ref<engine::VehicleButton> leftTurnBtn;

    // Common HUD
    engine::Ref<engine::GameObject> commonGameplayUIGO;
    /// The navigation HUD's canvas; found at start rather than set by the builder.
    engine::Ref<engine::GameObject> navHudCanvasGO;
    engine::Ref<engine::Button> auctionsBtn;
    engine::Ref<engine::Button> wareHouseBtn;
    engine::Ref<engine::Button> locksmithBtn;
    engine::Ref<engine::Button> inventoryDiplayBtn;
    engine::Ref<engine::Button> pauseBtn;
    engine::Ref<engine::TextLabel> cashAmountTxt;
    engine::Ref<engine::TextLabel> playerLevelNumberTxt;
    engine::Ref<engine::TextLabel> xpAmountTxt;
    engine::Ref<engine::Image> xpBarFiller;
    engine::Ref<engine::TextLabel> currentDateTxt;
    engine::Ref<engine::TextLabel> currentTimeTxt;
    engine::Ref<engine::GameObject> alertIcon;

    // Instruction bar
    engine::Ref<engine::RectTransform> instructionBarPanel;
    engine::Ref<engine::TextLabel> instructionBarTxt;
    engine::Ref<engine::PanelGroup> instructionBarCVG;
    engine::Ref<engine::Image> instructionDestIconImg;
    std::vector<std::string> destIconSprites;

    // Feedback fly-ups
    engine::Ref<engine::GameObject> cashDisplayTweenGO;
    engine::Ref<engine::TextLabel> cashDisplayTxtTween;
    engine::Ref<engine::PanelGroup> cashDisplayTweenCVG;
    /// The cash fly-up's pill: green for money in, red for money out.
    engine::Ref<engine::Image> cashDisplayTweenPillImg;
    engine::Ref<engine::GameObject> xpDisplayTweenGO;
    engine::Ref<engine::TextLabel> xpDisplayTweenTxt;

    // Pause panel
    engine::Ref<engine::GameObject> pausePanelGO;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> moreGamesBtn;
    /// Shown while the main menu loads.
    engine::Ref<engine::GameObject> overlayGO;

    // Area selection
    engine::Ref<engine::GameObject> auctionSelectionPanel;
    engine::Ref<engine::Button> auctionSelectionPanelBackBtn;
    engine::Ref<engine::TextLabel> auctionSelectionPanelCashAmountTxt;
    engine::Ref<engine::GameObject> levelRequirePanelGO;
    engine::Ref<engine::TextLabel> levelRequirePanelBodyTxt;

    // Auction start and bidding screen
    engine::Ref<engine::Button> auctionStartBtn;
    engine::Ref<engine::TextLabel> auctionStartTimerTxt;
    engine::Ref<engine::GameObject> biddingScreenUI;
    /// The current highest bid as text; the auction reads it back as a number.
    engine::Ref<engine::TextLabel> highestBidTxt;
    engine::Ref<engine::GameObject> playerBiddingPanel;
    engine::Ref<engine::Button> playerBidIncreaseBtn;
    engine::Ref<engine::Button> playerBidDecreaseBtn;
    engine::Ref<engine::Button> playerBidBtn;
    engine::Ref<engine::TextLabel> bidIncrementTxt;
    engine::Ref<engine::TextLabel> currentBidTxt;
    engine::Ref<engine::GameObject> timerBarPanel;
    engine::Ref<engine::Image> timerFiller;
    engine::Ref<engine::TextLabel> timerValueTxt;
    engine::Ref<engine::GameObject> opponentsPanelScreen;
    engine::Ref<engine::Transform> oppenentsPanelContent;
    engine::Ref<engine::GameObject> opponentsPanelTemplate;
    engine::Ref<engine::GameObject> alertPanelNotEnoughMoneyGO;

    // Result and level-up
    engine::Ref<engine::GameObject> auctionFinsihPanelUI;
    engine::Ref<engine::Transform> auctionFinishPanelContent;
    engine::Ref<engine::GameObject> auctionFinishPanelTemplate;
    engine::Ref<engine::Image> auctionFinishPanelHeaderImg;
    /// Index 0: won, index 1: lost.
    std::vector<std::string> auctionFinishPanelTitleSprites;
    std::string auctionFinishBidderHighlighterPlayer;
    std::string auctionFinishBidderHighlighterNPC;
    engine::Ref<engine::GameObject> playerLevelupPanelGO;
    engine::Ref<engine::TextLabel> levelUpPanelLvlNumTxt;

    // Selling and inventory
    engine::Ref<engine::GameObject> itemSellingPanel;
    engine::Ref<engine::Transform> itemSellingPanelContent;
    engine::Ref<engine::GameObject> itemSellingPanelInfoTemplate;
    engine::Ref<engine::Button> itemSellingPanelCloseBtn;
    engine::Ref<engine::GameObject> inventoryDisplayPanelGO;
    engine::Ref<engine::Transform> inventoryDisplayPanelContent;
    engine::Ref<engine::GameObject> itemInventoryDisplayUITemplate;
    /// Each panel's note that the truck is empty, shown while the panel has no rows.
    engine::Ref<engine::GameObject> itemSellingPanelEmptyGO;
    engine::Ref<engine::GameObject> inventoryDisplayPanelEmptyGO;

    // Rows made at run time, owned by the hub
    /// The opponents list's rows; the turn cycle destroys them with the bidders.
    std::vector<engine::Ref<engine::GameObject>> opponentsPanelUIGOs;
    /// The result panel's rows, destroyed when it closes.
    std::vector<engine::Ref<engine::GameObject>> auctionFinishPanelUIGOs;
    /// The selling panel's rows, one per item on the vehicle; a sale takes its row away.
    std::vector<engine::Ref<ItemSellingPanelUI>> itemSellingPanelUIs;
    /// The inventory display's rows, one per item on the vehicle when it last opened.
    std::vector<engine::Ref<ItemInventoryDisplayPanelUI>> itemInventoryDisplayPanelUIs;

    /// Whether the vehicle interact button is offered now.
    bool vehicleEnterExitBtnActiveState = false;
    /// A modal panel or a computer bidder's turn has the screen; keeps the instruction bar away.
    bool eventPanelisActive = false;

    /// The interact button's component, on interactBtnGO.
    engine::Button* InteractBtn() const;

    /// Walking controls and camera on foot, driving controls and the chase view in the
    /// vehicle; ignored while the director's waitTimeForVehicleUse is below 1.
    void SwitchAndSetUIControlsActiveState(bool isInVehicle);
    /// Shows the vehicle interact button when `isInteracting` and no item is held.
    void SetInteractActiveState(bool isInteracting);
    /// The hand instead of the crosshair dot, or the reverse.
    void SetInteractionHandActiveState(bool isActive);
    /// The warehouse and locksmith buttons, which stay hidden while the tutorial runs.
    void SetExtraButtonsShown(bool shown);
    /// The instruction bar's alpha, 0 or 1 (for scene controls).
    void SetInstructionBarCvGStatus(int activeStatus);
    /// Puts the walking controls and the menu buttons away for an auction.
    void DeactivateOherActiveUI();
    /// Closes `panelToClose`, shows the navigation HUD, moves the guidance on after the area
    /// selection panel, and opens `panelToOpen` when given.
    void BackBtn(engine::GameObject* panelToClose, engine::GameObject* panelToOpen);

    /// Listens for getting in and out of the vehicle.
    void Awake() override;
    /// Takes the navigation HUD's canvas, listens for the interact test, wires the area
    /// panel's back button.
    void Start() override;
    void OnDestroy() override;

    /// Raised on getting in (true) and out (false) of the vehicle.
    static inline engine::Event<bool> OnPlayerEnteredVehicle;
    /// Raised every frame by the vehicle reach test: true while the vehicle can be entered or left.
    static inline engine::Event<bool> OnPlayerVehicleInteraction;

    // Area selection panel
    /// Opens the panel: the director recomputes the locks, the cards are redrawn.
    void SetAuctionSelectionPanelActiveStatus();
    /// Draws the director's three cards from their lock and selection flags.
    void SetAuctionAreaPanelView();
    /// After a choice, covers card `index` with its selected or complete-previous overlay.
    void SetUnlockedNotSelectedAuctionAreaView(const std::vector<engine::Ref<AuctionAreaSelectionPanelUI>>& panels,
                                               int index, bool isSelected, bool isUnlockd);
    /// "Auction Unit: {won} / {units}" for the area with this fee; "0 / 0" for an unknown fee.
    std::string SetAuctionWonCounterTxt(int entryFee);
    /// Opens the popup naming the level that unlocks a locked card.
    void SetLevelRequirePanel(int requireLevelNum);
    void CloseLevelRequirePanel();

    // Bidding screen
    void SetBiddingScreenUIActiveState(bool activeState);
    /// Enables or disables the player's raise, lower and bid buttons.
    void ShowPlayerBiddingPanel(bool activeState);
    /// The player's pending bid and the raise step.
    void UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement);
    /// The turn timer: seconds left (fill and colour) and the seconds shown.
    void UpdateTimerView(float timerValue, float timeValueForDiplay);
    /// Fills the opponents list from the director's computer bidders.
    void SetOpponentsPanelView();
    /// A bidder's floating label: the amount, or "I am out" that fades 3.5 s later.
    void SetBidAmountTxtView(engine::PanelGroup* bidAmountContainerCanvasGroup, float txtAlpha,
                             engine::TextLabel* bidAmountTxt, engine::TextLabel* bidAmoutTitie, float amountToShow,
                             bool cannotBid);
    /// The fade of an "I am out" label, for the hub to run.
    engine::Routine SetBidAmountDeactiveIfCannotBid(engine::PanelGroup* bidAmountContainerCanvasGroup);
    /// The not-enough-money alert's close button.
    void CloseNotEnoughBidMoneyPanel();
    /// Hides the opponents list (the start button's press, once the list is up).
    void CloseOpponentsPanelScreen();

    // Result and level-up panels
    /// Builds and shows the ranked result rows.
    void SetAuctionFinsihPanelView();
    /// The result panel's close button.
    void CloseAuctionFinishPanel();
    /// Shows the level-up panel when a level was gained.
    void ShowLevelUpPanel();
    /// The level-up panel's close button.
    void CloselevelUpPanel();

    // Selling panel and inventory display
    /// Opens (true) or closes the selling panel: the walking HUD goes while it is open, and
    /// closing leaves the pawn shop's camera view and refreshes the cash labels.
    void SetItemSellingActiveState(bool activeState);
    /// Adds a selling row for every item on the vehicle that has none.
    void SetItemPanelView();
    /// Opens or closes the inventory display, matching its rows to the vehicle on opening.
    void SetDisplayInventoryPanelActiveState(bool activeState);
    /// Adds an inventory row for every item on the vehicle that has none.
    void SetInventoryDisplayPanelView();
    /// Drops every inventory row (true), or those of items no longer on the vehicle.
    void RemoveItemFromInventoryDisplay(bool inventoryEmpty);

private:
    std::unique_ptr<HudControlModes> controls_;
    std::unique_ptr<PanelBackButton> backButton_;
    std::unique_ptr<AuctionAreaPanelView> areaPanelView_;
    std::unique_ptr<BiddingScreenView> biddingScreenView_;
    std::unique_ptr<AuctionResultPanelView> resultPanelView_;
    std::unique_ptr<SellingPanelsView> sellingPanelsView_;
};

}  // namespace bidtown
