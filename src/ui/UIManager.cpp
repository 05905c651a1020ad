#include "src/ui/UIManager.h"

#include "engine/ui/PanelGroup.h"
#include "src/ui/AuctionAreaPanelView.h"
#include "src/ui/AuctionResultPanelView.h"
#include "src/ui/BiddingScreenView.h"

namespace bidtown {

UIManager::UIManager()
    : areaPanelView_(std::make_unique<AuctionAreaPanelView>(*this)),
      biddingScreenView_(std::make_unique<BiddingScreenView>(*this)),
      resultPanelView_(std::make_unique<AuctionResultPanelView>(*this)) {}

UIManager::~UIManager() = default;

// Area selection panel

void UIManager::SetAuctionSelectionPanelActiveStatus() { areaPanelView_->SetAuctionSelectionPanelActiveStatus(); }

void UIManager::SetAuctionAreaPanelView() { areaPanelView_->SetAuctionAreaPanelView(); }

void UIManager::SetUnlockedNotSelectedAuctionAreaView(const std::vector<engine::Ref<AuctionAreaSelectionPanelUI>>& panels,
                                                      int index, bool isSelected, bool isUnlockd) {
    areaPanelView_->SetUnlockedNotSelectedAuctionAreaView(panels, index, isSelected, isUnlockd);
}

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

}  // namespace bidtown
