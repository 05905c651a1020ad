#include "src/game/GameManager.h"

#include <utility>

#include "src/auction/AuctionManager.h"
#include "src/game/AuctionAreas.h"
#include "src/game/AuctionStartSequence.h"

namespace bidtown {

AuctionManager* GameManager::AuctionManagerRef() const { return auctionManager.Get(); }

void GameManager::Start() { AuctionAreas::Start(*this); }

void GameManager::SelectAuctionArea(int auctionAreaNumber, int auctionEntryFee) {
    AuctionAreas::SelectAuctionArea(*this, auctionAreaNumber, auctionEntryFee);
}

void GameManager::SetAuctionAreaLockStatus() { AuctionAreas::SetAuctionAreaLockStatus(*this); }

void GameManager::ResetSelectedAreaStatus() { AuctionAreas::ResetSelectedAreaStatus(*this); }

void GameManager::SetAuctionAreaaIndicatorsActiveStatus(bool atStart, bool isAuctionComplete, int auctionAreaNum) {
    AuctionAreas::SetAuctionAreaaIndicatorsActiveStatus(*this, atStart, isAuctionComplete, auctionAreaNum);
}

void GameManager::OpenAuctionHouseDoor(int selectedAuctionArea, int currentAuctionHouse,
                                       std::function<void()> onDoorOpened) {
    AuctionAreas::OpenAuctionHouseDoor(*this, selectedAuctionArea, currentAuctionHouse, std::move(onDoorOpened));
}

void GameManager::OpenAuctionDoorForCompletedAuction(int selectedAuctionArea, int currentAuctionHouse) {
    AuctionAreas::OpenAuctionDoorForCompletedAuction(*this, selectedAuctionArea, currentAuctionHouse);
}

void GameManager::ShowXPUpdateAnim(int, std::function<void()>) {}

int GameManager::GetItemGroupNumber() { return AuctionAreas::GetItemGroupNumber(*this); }

void GameManager::SpawnOpponentBidders() { AuctionStartSequence::SpawnOpponentBidders(*this); }

void GameManager::SpawnAuctionStartPointParticle() { AuctionStartSequence::SpawnAuctionStartPointParticle(*this); }

void GameManager::SpawnPlayerCharacterModel(engine::Transform* targetTrasform) {
    AuctionStartSequence::SpawnPlayerCharacterModel(*this, targetTrasform);
}

void GameManager::SetPlayerFirstPersonActiveState(engine::Transform* player, bool activeState) {
    AuctionStartSequence::SetPlayerFirstPersonActiveState(player, activeState);
}

void GameManager::SetBidderAnimState(bool isAuctionHolder, engine::Animator* bidderAnimator) {
    AuctionStartSequence::SetBidderAnimState(isAuctionHolder, bidderAnimator);
}

void GameManager::StartAuctionWithDelay() { AuctionStartSequence::StartAuctionWithDelay(*this); }

}  // namespace bidtown
