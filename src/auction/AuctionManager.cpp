/*
 * Gives the scene one component to call for an auction and passes the work on: proposals and the
 * player's bids to PlayerBidding, ranking to BidSettlement, lots, units and outcomes to
 * AuctionLifecycle. The manager holds the state that these static helpers work on, which is why it
 * hands itself to most of them. Start connects the buttons and the bidding event to its methods.
 */
#include "src/auction/AuctionManager.h"

#include "engine/ui/Button.h"
#include "src/auction/AuctionLifecycle.h"
#include "src/auction/BidSettlement.h"
#include "src/auction/Bidder.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidding.h"
#include "src/game/SellItemCommand.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void AuctionManager::SetPlayerBid(bool isIncreasingBid) { PlayerBidding::SetPlayerBid(*this, isIncreasingBid); }

void AuctionManager::SetPlayerBiddingUIOnAuctionStart() { PlayerBidding::ResetProposal(*this); }

void AuctionManager::PlacePlayerBid() { PlayerBidding::PlacePlayerBid(*this); }

void AuctionManager::DestroyTutorialFaderBidButtom() { PlayerBidding::DestroyTutorialFaderBidButtom(); }

// The command lives only for this call: it is executed at once and not kept.
void AuctionManager::PlaceBidCommand(AuctionGroup* group, float amount) {
    PlaceBidOnGroupCommand command(group, amount);
    command.Execute();
}

// The ranking has to come first, because RecordOutcome asks the player whether the bid was won.
// Dead references are left out of the copied list, so the second step receives only live bidders.
void AuctionManager::SetBidWinner(const std::vector<engine::Ref<Bidder>>& bidders) {
    BidSettlement::SetBidWinner(bidders, bidderPositionIncrement);
    std::vector<Bidder*> settled;
    for (const auto& bidder : bidders)
        if (bidder) settled.push_back(bidder.Get());
    AuctionLifecycle::RecordOutcome(*this, settled);
}

void AuctionManager::SaveLostUnit() { AuctionLifecycle::SaveLostUnit(*this); }

void AuctionManager::LetGoOfEarlierItems(int area, int unit) const { AuctionLifecycle::LetGoOfEarlierItems(*this, area, unit); }

void AuctionManager::ItemSellCommand(AuctionItem* item, InventoryManager* inventory) {
    SellItemCommand(item, inventory).Execute();
}

void AuctionManager::OnItemSellButtonClicked(AuctionItem* item, engine::GameObject* itemSellingPanelClone,
                                             ItemSellingPanelUI* itemSellingPanelUI) {
    AuctionLifecycle::OnItemSellButtonClicked(*this, item, itemSellingPanelClone, itemSellingPanelUI);
}

bool AuctionManager::SpawnAuctionItems() { return AuctionLifecycle::SpawnAuctionItems(*this); }

void AuctionManager::SpawnCompletedAuctionItems(int auctionArea) {
    AuctionLifecycle::SpawnCompletedAuctionItems(*this, auctionArea);
}

const std::vector<int>& AuctionManager::GetAvailableAuctionUnitNumbers(int auctionAreaNumber) {
    return AuctionLifecycle::GetAvailableAuctionUnitNumbers(*this, auctionAreaNumber);
}

int AuctionManager::GetAuctioUnitNumber(int auctionAreaNumber) {
    return AuctionLifecycle::GetAuctioUnitNumber(*this, auctionAreaNumber);
}

void AuctionManager::OnAuctionStartBtn() { AuctionLifecycle::OnAuctionStartBtn(*this); }

void AuctionManager::Start() {
    // A missing hub or button just leaves that control unbound; the event below is joined either
    // way.
    if (UIManager* ui = UIManager::Instance()) {
        auto bind = [this](engine::Button* button, auto handler) {
            if (!button) return;
            // Clearing the button first keeps one press from running an earlier listener as well
            // as this handler.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, handler);
        };
        bind(ui->playerBidIncreaseBtn.Get(), &AuctionManager::OnRaiseButton);
        bind(ui->playerBidDecreaseBtn.Get(), &AuctionManager::OnLowerButton);
        bind(ui->playerBidBtn.Get(), &AuctionManager::PlacePlayerBid);
        bind(ui->auctionStartBtn.Get(), &AuctionManager::OnAuctionStartBtn);
    }
    onPlayerBiddingBtnActive.Add(this, &AuctionManager::SetPlayerBid);
}

// The event is static and outlives the component, so without this it would keep an entry for a
// destroyed manager.
void AuctionManager::OnDestroy() { onPlayerBiddingBtnActive.Remove(this, &AuctionManager::SetPlayerBid); }

}  // namespace bidtown
