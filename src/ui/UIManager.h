#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class RectTransform;
class TextLabel;
class VehicleButton;
}  // namespace engine

namespace bidtown {

/// The interface hub of the gameplay scene: it holds every element of the HUD and of the event
/// panels, which the managers read and write directly. Every element is set by the scene's
/// builder; sprites are sprite names. "GO" fields are objects shown and hidden whole, templates
/// are object trees outside the scene that rows are copied from.
class UIManager : public engine::Singleton<UIManager> {
public:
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

    /// Whether the vehicle interact button is offered now.
    bool vehicleEnterExitBtnActiveState = false;
    /// A modal panel or a computer bidder's turn has the screen; keeps the instruction bar away.
    bool eventPanelisActive = false;

    // Drawn by the area panel's and the HUD's views; until they are in the scene these do nothing.
    /// Draws area card `index`'s overlays after an area was chosen.
    void SetUnlockedNotSelectedAuctionAreaView(int /*index*/, bool /*isSelected*/, bool /*isUnlockd*/) {}
    /// Hides the walking controls and the HUD buttons for the auction.
    void DeactivateOherActiveUI() {}

    /// Raised on getting in (true) and out (false) of the vehicle.
    static inline engine::Event<bool> OnPlayerEnteredVehicle;
    /// Raised every frame by the vehicle reach test: true while the vehicle can be entered or left.
    static inline engine::Event<bool> OnPlayerVehicleInteraction;
};

}  // namespace bidtown
