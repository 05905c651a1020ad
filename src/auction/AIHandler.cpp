/*
 * Runs a computer bidder's turn, from the limit drawn at start to the published bid and the
 * handover. TakeTurn does the immediate part: it resets the turn state, fixes a provisional raise
 * and starts the routine. The routine waits out the player's final turn, works the raise out
 * again, publishes it and ends the turn after a pause. Both halves share currentBidAmount, which
 * is also the amount the floating label shows.
 */
#include "src/auction/AIHandler.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AIBidManager.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/Money.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

namespace {

// Without a director the highest bid counts as 0, so the next bid is a single raise.
float CurrentBid() {
    GameManager* director = GameManager::Instance();
    return director ? director->CurrentBid : 0.0f;
}

/// The highest bid plus one computer raise, on cents.
float NextBid() { return Money::Cents(CurrentBid() + ItemsPriceCalculationHandler::AIBidIncrementalAmount()); }

}  // namespace

void AIHandler::Start() {
    auctionManager = engine::FindObjectOfType<AuctionManager>();
    if (aiBidAmountCanvas)
        if (engine::Camera* main = engine::Camera::main()) aiBidAmountCanvas->worldCamera = main->transform();
    SetAIBidderMaxBid();
    // The event is static, so one raise reaches the label of each subscribed bidder, not just the
    // one that is out.
    onOutOfBid.Add(this, &AIHandler::SetBidOutPanelActiveState);
}

// The event outlives this component, so the subscription has to end with it.
void AIHandler::OnDestroy() { onOutOfBid.Remove(this, &AIHandler::SetBidOutPanelActiveState); }

void AIHandler::SetAIBidderMaxBid() {
    AIBidManager* manager = AIBidManager::Instance();
    if (!manager) {
        engine::Log::Warning("No AIBidManager: " + name() + " keeps a limit of 0");
        return;
    }
    maxBidAmount = manager->DetermineAIMaxBidAmount(ItemsPriceCalculationHandler::ItemGroupMinBiddigRange(),
                                                    ItemsPriceCalculationHandler::ItemGroupMaxBiddingRange());
}

// With a highest bid of 900 and a raise of 50, a limit of 950 is already too low, while 951 still
// allows the bid.
bool AIHandler::CanBid() { return CurrentBid() + ItemsPriceCalculationHandler::AIBidIncrementalAmount() < maxBidAmount; }

void AIHandler::TakeTurn() {
    TurnManager* turns = TurnManager::Instance();
    if (auctionManager) auctionManager->SetBidBtnTxt();
    if (turns) {
        turns->SetPlayerBiddingPanelStatus();
        turns->HasPlayerPlaceBid = false;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->StopTimerSound();
    TurnManager::onNextTurn.Raise();
    if (UIManager* ui = UIManager::Instance()) {
        if (ui->instructionBarCVG) ui->instructionBarCVG->SetAlpha(0.0f);
        ui->eventPanelisActive = true;
    }
    const float target = NextBid();
    // A second call at the same highest bid finds the amount already at the target and starts no
    // second routine.
    if (currentBidAmount < target) {
        currentBidAmount = target;
        SetAndPlayVoiceOverSoud();
        StartRoutine(PlaceAIBidWithDelay(currentBidAmount));
    }
    if (PrefManager::IsTutorialCompleted() == 0) TutorialManager::onTutorialNextStep.Raise(8, false);
}

engine::Routine AIHandler::PlaceAIBidWithDelay(float /*amountToBid*/) {
    auto finalTurnRuns = [] {
        TurnManager* turns = TurnManager::Instance();
        return turns && turns->PlayerIsHavingFinalTurn();
    };
    while (finalTurnRuns()) co_await engine::NextFrame();
    GameManager* director = GameManager::Instance();
    if (director) {
        if (director->auctionHolderCharacterClone)
            director->SetBidderAnimState(true, director->auctionHolderCharacterClone->GetComponentInChildren<engine::Animator>());
        director->SetBidderAnimState(false, GetComponentInChildren<engine::Animator>());
    }
    SetAIBidAmountTxtRot();
    const float target = NextBid();
    // If 150 was planned over a bid of 100 and the player has since bid 150, a raise of 50 makes
    // this 200. The amount is never lowered.
    if (currentBidAmount < target) currentBidAmount = target;
    if (TurnManager* turns = TurnManager::Instance()) turns->SetPlayerBiddingPanelStatus();
    // With no auction a null group goes in; PlaceAIBid logs it and returns, and the turn still
    // runs to its end.
    if (AIBidManager* manager = AIBidManager::Instance())
        manager->PlaceAIBid(auctionManager ? auctionManager->auctionGroup.Get() : nullptr, currentBidAmount);
    if (auctionManager) auctionManager->SetBidBtnTxt();
    ShowBidLabel(1.0f, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAIBiddingSound();
    co_await engine::WaitSeconds(3.5f);
    auto alertOpen = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->IsAlertPanelActive;
    };
    while (alertOpen()) co_await engine::NextFrame();
    if (TurnManager* turns = TurnManager::Instance()) turns->EndBidderTurn();
    ShowBidLabel(0.0f, false);
}

void AIHandler::SetAndPlayVoiceOverSoud() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (isMaleBidder) sound->PlayMaleAIBiddingVoiceOverSound();
    else sound->PlayFemaleAIBiddingVoiceOverSound();
}

void AIHandler::SetAIBidAmountTxtRot() {
    engine::CameraRig* rig = engine::CameraRig::Find();
    engine::Camera* camera = rig ? rig->OutputCamera() : nullptr;
    // Without a camera or a container the label keeps its last rotation.
    if (!camera || !aiBidAmountImgContainer) return;
    if (aiBidAmountCanvas) aiBidAmountCanvas->worldCamera = camera->transform();
    engine::Transform* image = aiBidAmountImgContainer->transform();
    const engine::Vector3 toLabel = image->position() - camera->transform()->position();
    // Inverting the bidder's world rotation cancels the way the figure faces, leaving the
    // direction from camera to label. The product applies right to left, so the 5 degree turn is
    // about the label's own up axis.
    image->SetLocalRotation(glm::inverse(transform()->rotation()) * engine::Math::LookRotation(toLabel) *
                            engine::Math::AngleAxis(5.0f, engine::Math::Up));
}

void AIHandler::SetBidOutPanelActiveState(float alpha) { ShowBidLabel(alpha, true); }

void AIHandler::ShowBidLabel(float alpha, bool outOfBid) {
    if (UIManager* ui = UIManager::Instance())
        ui->SetBidAmountTxtView(aiBidAmountCanvasGroup.Get(), alpha, aiBidAmountTxt.Get(), aiBidAmountTitleTxt.Get(),
                                currentBidAmount, outOfBid);
}

}  // namespace bidtown
