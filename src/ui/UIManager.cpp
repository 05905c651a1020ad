/*
 * Gives the managers and scene controls one object to call, and passes nearly every call on to one
 * of six helpers that work on the hub's public elements through a reference to it. The hub itself
 * only does the wiring: it subscribes to the two static vehicle events, takes the navigation
 * canvas and hooks up two area panel buttons. Helpers may call back into the hub, as the selling
 * view does for the extra buttons and the hand.
 */
#include "src/ui/UIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/PanelGroup.h"
#include "src/game/GameManager.h"
#include "src/ui/AuctionAreaPanelView.h"
#include "src/ui/AuctionResultPanelView.h"
#include "src/ui/BiddingScreenView.h"
#include "src/ui/HudControlModes.h"
#include "src/ui/ItemInventoryDisplayPanelUI.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/ui/PanelBackButton.h"
#include "src/ui/SellingPanelsView.h"

namespace bidtown {

// The elements are still empty here, since the builder sets them later, so a helper's constructor
// can keep the reference but has nothing to read. Nor may it call a forwarding method, whose
// helper pointer may still be null.
UIManager::UIManager()
    : controls_(std::make_unique<HudControlModes>(*this)),
      backButton_(std::make_unique<PanelBackButton>(*this)),
      areaPanelView_(std::make_unique<AuctionAreaPanelView>(*this)),
      biddingScreenView_(std::make_unique<BiddingScreenView>(*this)),
      resultPanelView_(std::make_unique<AuctionResultPanelView>(*this)),
      sellingPanelsView_(std::make_unique<SellingPanelsView>(*this)) {}

// Defined here because the header only forward-declares the helpers, and unique_ptr needs their
// full types to delete them. As the last declared members they are destroyed before the elements
// they refer to.
UIManager::~UIManager() = default;

// Looks the component up on each call; null when the object is unset or carries no button.
engine::Button* UIManager::InteractBtn() const { return interactBtnGO ? interactBtnGO->GetComponent<engine::Button>() : nullptr; }

// The event is static and outlives the hub, so this subscription is paired with a removal in
// OnDestroy.
void UIManager::Awake() { OnPlayerEnteredVehicle.Add(this, &UIManager::SwitchAndSetUIControlsActiveState); }

void UIManager::Start() {
    // Until this has run, navHudCanvasGO is unset unless something else filled it; with no
    // navigation HUD in the scene it keeps the value it had.
    if (engine::NavigationHUD* nav = engine::NavigationHUD::Instance()) navHudCanvasGO = nav->canvasObject();
    OnPlayerVehicleInteraction.Add(this, &UIManager::SetInteractActiveState);
    // A bare test scene may have no area panel.
    if (auctionSelectionPanelBackBtn)
        auctionSelectionPanelBackBtn->onClick.AddListener(this, [this] { BackBtn(auctionSelectionPanel.Get(), nullptr); });
    // The locks are computed before the cards are drawn, because the cards show the lock flags.
    // Without a director only the drawing call is made.
    if (GameManager* director = GameManager::Instance()) director->SetAuctionAreaLockStatus();
    SetAuctionAreaPanelView();
    // Earlier listeners are cleared so that a press does nothing but open the area panel; the back
    // button above keeps whatever it had.
    if (auctionsBtn) {
        auctionsBtn->onClick.RemoveAllListeners();
        auctionsBtn->onClick.AddListener(this, &UIManager::SetAuctionSelectionPanelActiveStatus);
    }
}

// Both events are static, so an entry left behind would still point at this hub after its end.
// Each subscription to a static event in Awake or Start needs its removal here.
void UIManager::OnDestroy() {
    OnPlayerEnteredVehicle.Remove(this, &UIManager::SwitchAndSetUIControlsActiveState);
    OnPlayerVehicleInteraction.Remove(this, &UIManager::SetInteractActiveState);
}

// Also the handler of OnPlayerEnteredVehicle: the hub subscribes, not the helper, so the helper
// needs no cleanup of its own.
void UIManager::SwitchAndSetUIControlsActiveState(bool isInVehicle) { controls_->SwitchAndSetUIControlsActiveState(isInVehicle); }
// Also the handler of OnPlayerVehicleInteraction, which is raised every frame, so the work behind
// it should stay light.
void UIManager::SetInteractActiveState(bool isInteracting) { controls_->SetInteractActiveState(isInteracting); }
void UIManager::SetInteractionHandActiveState(bool isActive) { controls_->SetInteractionHandActiveState(isActive); }
// The selling view comes through here too, instead of switching the buttons itself, so the rule
// for showing them stays in one place.
void UIManager::SetExtraButtonsShown(bool shown) { controls_->SetExtraButtonsShown(shown); }
void UIManager::SetInstructionBarCvGStatus(int activeStatus) { controls_->SetInstructionBarCvGStatus(activeStatus); }
void UIManager::DeactivateOherActiveUI() { controls_->DeactivateOherActiveUI(); }

// A null `panelToOpen` means that nothing opens afterwards, which is how Start wires the area
// panel's back button.
void UIManager::BackBtn(engine::GameObject* panelToClose, engine::GameObject* panelToOpen) {
    backButton_->BackBtn(panelToClose, panelToOpen);
}

// Area selection panel

void UIManager::SetAuctionSelectionPanelActiveStatus() { areaPanelView_->SetAuctionSelectionPanelActiveStatus(); }

void UIManager::SetAuctionAreaPanelView() { areaPanelView_->SetAuctionAreaPanelView(); }

void UIManager::SetUnlockedNotSelectedAuctionAreaView(const std::vector<engine::Ref<AuctionAreaSelectionPanelUI>>& panels,
                                                      int index, bool isSelected, bool isUnlockd) {
    areaPanelView_->SetUnlockedNotSelectedAuctionAreaView(panels, index, isSelected, isUnlockd);
}

// Needs no view instance: the text is returned to the caller and depends on no element held by the
// helper.
std::string UIManager::SetAuctionWonCounterTxt(int entryFee) { return AuctionAreaPanelView::SetAuctionWonCounterTxt(entryFee); }

void UIManager::SetLevelRequirePanel(int requireLevelNum) { areaPanelView_->SetLevelRequirePanel(requireLevelNum); }

void UIManager::CloseLevelRequirePanel() { areaPanelView_->CloseLevelRequirePanel(); }

// Bidding screen

void UIManager::SetBiddingScreenUIActiveState(bool activeState) { biddingScreenView_->SetBiddingScreenUIActiveState(activeState); }

void UIManager::ShowPlayerBiddingPanel(bool activeState) { biddingScreenView_->ShowPlayerBiddingPanel(activeState); }

void UIManager::UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement) {
    biddingScreenView_->UpdatePlayerBidingAmountTxt(currentBidAmount, bidIncrement);
}

void UIManager::UpdateTimerView(float timerValue, float timeValueForDiplay) {
    biddingScreenView_->UpdateTimerView(timerValue, timeValueForDiplay);
}

void UIManager::SetOpponentsPanelView() { biddingScreenView_->SetOpponentsPanelView(); }

void UIManager::SetBidAmountTxtView(engine::PanelGroup* bidAmountContainerCanvasGroup, float txtAlpha,
                                    engine::TextLabel* bidAmountTxt, engine::TextLabel* bidAmoutTitie, float amountToShow,
                                    bool cannotBid) {
    biddingScreenView_->SetBidAmountTxtView(bidAmountContainerCanvasGroup, txtAlpha, bidAmountTxt, bidAmoutTitie, amountToShow,
                                            cannotBid);
}

// Calling this only creates the routine; the caller has to run it. The raw pointer is wrapped in a
// Ref because the routine goes on after this call has returned.
engine::Routine UIManager::SetBidAmountDeactiveIfCannotBid(engine::PanelGroup* bidAmountContainerCanvasGroup) {
    return BiddingScreenView::SetBidAmountDeactiveIfCannotBid(engine::Ref<engine::PanelGroup>(bidAmountContainerCanvasGroup));
}

void UIManager::CloseNotEnoughBidMoneyPanel() { biddingScreenView_->CloseNotEnoughBidMoneyPanel(); }

void UIManager::CloseOpponentsPanelScreen() { biddingScreenView_->CloseOpponentsPanelScreen(); }

// Result and level-up panels

void UIManager::SetAuctionFinsihPanelView() { resultPanelView_->SetAuctionFinsihPanelView(); }

void UIManager::CloseAuctionFinishPanel() { resultPanelView_->CloseAuctionFinishPanel(); }

void UIManager::ShowLevelUpPanel() { resultPanelView_->ShowLevelUpPanel(); }

void UIManager::CloselevelUpPanel() { resultPanelView_->CloselevelUpPanel(); }

// Selling panel and inventory display

void UIManager::SetItemSellingActiveState(bool activeState) { sellingPanelsView_->SetItemSellingActiveState(activeState); }

// Makes rows without showing the panel. Opening the panel calls the view's own method directly,
// not this one.
void UIManager::SetItemPanelView() { sellingPanelsView_->SetItemPanelView(); }

void UIManager::SetDisplayInventoryPanelActiveState(bool activeState) {
    sellingPanelsView_->SetDisplayInventoryPanelActiveState(activeState);
}

void UIManager::SetInventoryDisplayPanelView() { sellingPanelsView_->SetInventoryDisplayPanelView(); }

// With false, rows also go when there is no inventory list at all, since no item then counts as on
// the vehicle.
void UIManager::RemoveItemFromInventoryDisplay(bool inventoryEmpty) {
    sellingPanelsView_->RemoveItemFromInventoryDisplay(inventoryEmpty);
}

}  // namespace bidtown
