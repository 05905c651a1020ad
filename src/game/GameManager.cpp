#include "src/game/GameManager.h"

#include <utility>

#include "src/auction/AuctionManager.h"
#include "src/game/AuctionAreas.h"
#include "src/game/AuctionStartSequence.h"
#include "src/game/DirectorViews.h"
#include "src/game/FeedbackFlyUps.h"
#include "src/game/GameClock.h"
#include "src/game/InstructionBar.h"
#include "src/game/PauseController.h"

namespace bidtown {

GameManager::GameManager()
    : clock_(std::make_unique<GameClock>(*this)),
      pause_(std::make_unique<PauseController>()),
      flyUps_(std::make_unique<FeedbackFlyUps>(*this)),
      instructionBar_(std::make_unique<InstructionBar>(*this)),
      views_(std::make_unique<DirectorViews>(*this)) {}

GameManager::~GameManager() = default;

void GameManager::Update() { SetCurrentDateAndTime(); }

void GameManager::PauseGame() { pause_->PauseGame(); }
void GameManager::ResumeGame() { pause_->ResumeGame(); }
void GameManager::Home() { pause_->Home(); }

void GameManager::SetCurrentDateAndTime() { clock_->Show(engine::DateTime::Now()); }

void GameManager::ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) {
    flyUps_->ShowCashUpdateAnim(isCashAdded, cashAmount, onCashTransaction);
}

void GameManager::MoveCashWithUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) {
    flyUps_->MoveCashWithUpdateAnim(isCashAdded, cashAmount, onCashTransaction);
}

void GameManager::ShowXPUpdateAnim(int /*xpAmount*/, std::function<void()> onXpUpdated) {
    // The label shows a won auction's 10 whatever the amount.
    flyUps_->ShowXPUpdateAnim(std::move(onXpUpdated));
}

void GameManager::SetInstructionBarText(const std::string& textToShow) { instructionBar_->SetText(textToShow); }
void GameManager::StartInstructionBarRoutine() { instructionBar_->Start(); }

void GameManager::SpawnConfettiEffect() { flyUps_->SpawnConfettiEffect(); }
void GameManager::DestroyConfettiEffectDelay(float delayTime) { flyUps_->DestroyConfettiEffectDelay(delayTime); }

void GameManager::SetPawnShopCamActiveSet(bool activeState) { views_->SetPawnShopCamActiveSet(activeState); }
void GameManager::SetVehcicleMinimapHUDStatus(bool isInVehicle) { views_->SetVehcicleMinimapHUDStatus(isInVehicle); }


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
