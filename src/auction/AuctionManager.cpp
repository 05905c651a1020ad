#include "src/auction/AuctionManager.h"

#include "engine/ui/Button.h"
#include "src/auction/BidSettlement.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidding.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void AuctionManager::SetPlayerBid(bool isIncreasingBid) { PlayerBidding::SetPlayerBid(*this, isIncreasingBid); }

void AuctionManager::SetPlayerBiddingUIOnAuctionStart() { PlayerBidding::ResetProposal(*this); }

void AuctionManager::PlacePlayerBid() { PlayerBidding::PlacePlayerBid(*this); }

void AuctionManager::DestroyTutorialFaderBidButtom() { PlayerBidding::DestroyTutorialFaderBidButtom(); }

void AuctionManager::PlaceBidCommand(AuctionGroup* group, float amount) {
    PlaceBidOnGroupCommand command(group, amount);
    command.Execute();
}

void AuctionManager::SetBidWinner(const std::vector<engine::Ref<Bidder>>& bidders) {
    BidSettlement::SetBidWinner(bidders, bidderPositionIncrement);
}

void AuctionManager::Start() {
    if (UIManager* ui = UIManager::Instance()) {
        auto bind = [this](engine::Button* button, auto handler) {
            if (!button) return;
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(this, handler);
        };
        bind(ui->playerBidIncreaseBtn.Get(), &AuctionManager::OnRaiseButton);
        bind(ui->playerBidDecreaseBtn.Get(), &AuctionManager::OnLowerButton);
        bind(ui->playerBidBtn.Get(), &AuctionManager::PlacePlayerBid);
    }
    onPlayerBiddingBtnActive.Add(this, &AuctionManager::SetPlayerBid);
}

void AuctionManager::OnDestroy() { onPlayerBiddingBtnActive.Remove(this, &AuctionManager::SetPlayerBid); }

}  // namespace bidtown
