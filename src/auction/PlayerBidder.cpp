/*
 * Answers the turn cycle for the player and plays out the effects of an accepted bid. CanBid
 * stores the published bid in currentHighestBid, and TakeTurn compares that stored value with the
 * player's own last bid, so its tutorial step depends on an earlier CanBid.
 * SetWhenPlayerBidSetting is reached through the static onPlayerBid event and needs the label
 * model that TakeTurn looks up.
 */
#include "src/auction/PlayerBidder.h"

#include "engine/render/Animator.h"
#include "engine/ui/PanelGroup.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidderCharacter.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void PlayerBidder::Start() { onPlayerBid.Add(this, &PlayerBidder::SetWhenPlayerBidSetting); }

// The event is static and outlives this component, so the subscription has to be taken back here.
void PlayerBidder::OnDestroy() { onPlayerBid.Remove(this, &PlayerBidder::SetWhenPlayerBidSetting); }

bool PlayerBidder::CanBid() {
    currentHighestBid = PlaceBidOnGroupCommand::PublishedBid();
    return PrefManager::TotalCash() >= WholeDollars(currentHighestBid);
}

void PlayerBidder::TakeTurn() {
    if (!playerBidderCharacter) playerBidderCharacter = engine::FindObjectOfType<PlayerBidderCharacter>();
    TurnManager* turns = TurnManager::Instance();
    if (turns && turns->auctionManager) turns->auctionManager->SetBidBtnTxt();
    if (turns) {
        turns->HasPlayerPlaceBid = false;
        turns->SetPlayerBiddingPanelStatus();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->StopTimerSound();
    if (UIManager* ui = UIManager::Instance()) {
        if (ui->instructionBarCVG) ui->instructionBarCVG->SetAlpha(1.0f);
        ui->eventPanelisActive = false;
    }
    InstructionManager::onGeneralInstructionNextStep.Raise(4, false);
    // TurnManager answers this by refilling its countdown, so a bid in the middle of a turn gives
    // the full time again.
    TurnManager::onNextTurn.Raise();
    if (PrefManager::IsTutorialCompleted() == 0 && currentBidAmount < currentHighestBid)
        TutorialManager::onTutorialNextStep.Raise(8, false);
}

void PlayerBidder::SetWhenPlayerBidSetting() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMaleAIBiddingVoiceOverSound();
    GameManager* director = GameManager::Instance();
    if (director) {
        if (director->playerModelClone)
            director->SetBidderAnimState(false, director->playerModelClone->GetComponentInChildren<engine::Animator>());
        if (director->auctionHolderCharacterClone)
            director->SetBidderAnimState(true, director->auctionHolderCharacterClone->GetComponentInChildren<engine::Animator>());
    }
    // Without a label model the voice and the animations still play; just the floating amount is
    // left out.
    if (!playerBidderCharacter) return;
    playerBidderCharacter->SetPlayerBidAmountTxtView(currentBidAmount);
    StartRoutine(playerBidderCharacter->SetPlayerBidAmountPanelStatus());
}

}  // namespace bidtown
