/*
 * Stages the opening of an auction for the director, a GameManager that owns the state used here.
 * PrepareBidders places the start effect and registers the player and then two random opponents
 * with the TurnManager. The camera zoom reveals the opponents, and the countdown ends by invoking
 * the director's StartAuctionWithDelay, which is timed to the start sound. The methods keep no
 * state of their own, and the tween callbacks hold Ref handles that they test first, because the
 * director or the camera may be gone when a tween ends.
 */
#include "src/game/AuctionStartSequence.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AIHandler.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace bidtown {

namespace {

// Local positions of the bid camera's mount. Going from the first to the second pulls it back by
// about 2.2 along z and raises it by about 0.48.
const Vector3 kZoomIn{0.0f, 1.036f, 0.9819984f};
const Vector3 kZoomOut{0.0f, 1.52f, -1.220001f};

// Null stands for an area or unit outside the lists as well as for an empty entry, so callers need
// a single test. The unit is checked against its own area's list, as areas may differ in length.
Transform* StartPoint(GameManager& director, int area, int unit) {
    if (area < 0 || area >= static_cast<int>(director.auctionStartPoints.size())) return nullptr;
    const auto& points = director.auctionStartPoints[area].auctionStartPoints;
    if (unit < 0 || unit >= static_cast<int>(points.size())) return nullptr;
    return points[unit].Get();
}

Transform* OpponentsHolder(GameManager& director, int area, int unit) {
    if (area < 0 || area >= static_cast<int>(director.opponentsSpawnPoints.size())) return nullptr;
    const auto& holders = director.opponentsSpawnPoints[area].opponentSpawnPoints;
    if (unit < 0 || unit >= static_cast<int>(holders.size())) return nullptr;
    return holders[unit].Get();
}

}  // namespace

// The player is registered before the opponents, so in a list that starts empty the player is
// entry 0, which SetPlayerBiddingTurnNumber relies on.
void AuctionStartSequence::PrepareBidders(GameManager& director) {
    SpawnAuctionStartPointParticle(director);
    GetPlayerBidder(director);
    SpawnOpponentBidders(director);
}

void AuctionStartSequence::SpawnAuctionStartPointParticle(GameManager& director) {
    // The area comes from the stored preferences and the unit from the director, so both must be
    // set before this runs.
    Transform* point =
        StartPoint(director, PrefManager::SelectedAuctionAreaNumberPref(), director.currentAuctionUnitNumber);
    if (!point || !director.zoneParticleTemplate) {
        Log::Error("No start point or start-point effect for unit " + std::to_string(director.currentAuctionUnitNumber));
        return;
    }
    Instantiate(director.zoneParticleTemplate.Get(), point, false);
}

void AuctionStartSequence::GetPlayerBidder(GameManager& director) {
    TurnManager* turns = TurnManager::Instance();
    if (!turns || !director.playerBidder) return;
    // The player's bidder outlives the auctions: a bid left from the last one would count as
    // leading this one (its bid button stays off until the bids pass it) and could tie a win.
    director.playerBidder->currentBidAmount = 0.0f;
    turns->bidders.emplace_back(director.playerBidder.Get());
}

// Returns an index not yet in usedRandomIndices and marks it used, or -1 when none is left. With 2
// templates the first two draws leave 2 - 1 = 1 and then 0 free, so a third draw returns -1
// instead of looping.
int AuctionStartSequence::DrawTemplateIndex(GameManager& director) {
    const int count = static_cast<int>(director.opponentBidderTemplates.size());
    // Two different templates are drawn, so with fewer than two the second draw could never end.
    if (count - static_cast<int>(director.usedRandomIndices.size()) <= 0) {
        Log::Error("Opponent bidder prefabs array is not initialized or empty.");
        return -1;
    }
    int index;
    // Draws again until the index is new: with 3 already used, another 3 is thrown away.
    do index = Random::Range(0, count);
    while (director.usedRandomIndices.contains(index));
    director.usedRandomIndices.insert(index);
    return index;
}

void AuctionStartSequence::SpawnOpponentBidders(GameManager& director) {
    Transform* holder =
        OpponentsHolder(director, PrefManager::SelectedAuctionAreaNumberPref(), director.currentAuctionUnitNumber);
    // The holder's first two children are the places where the opponents stand, so both must exist
    // before anything is spawned.
    if (!holder || holder->childCount() < 2) {
        Log::Error("Not enough spawn points available.");
        return;
    }
    if (director.opponentBidderTemplates.size() < 2) {
        Log::Error("Opponent bidder prefabs array is not initialized or empty.");
        return;
    }
    director.ResetRandomIndices();
    TurnManager* turns = TurnManager::Instance();
    for (int place = 0; place < 2; ++place) {
        const int index = DrawTemplateIndex(director);
        GameObject* source = index < 0 ? nullptr : director.opponentBidderTemplates[index].Get();
        if (!source) {
            Log::Error("Opponent bidder prefabs array is not initialized or empty.");
            return;
        }
        GameObject* opponent = Instantiate(source, holder->GetChild(place), false);
        auto* handler = opponent->GetComponent<AIHandler>();
        if (!handler) {
            Log::Error("Opponent template " + source->name() + " has no AIHandler");
            Destroy(opponent);
            // Only this place stays empty; the loop still fills the other one. A missing template
            // above ends the spawning altogether.
            continue;
        }
        director.aiHandlers.emplace_back(handler);
        // Invisible until the zoom reaches the unit.
        opponent->SetActive(false);
        // The opponent joins the turn order while still hidden; being inactive does not keep it
        // off the list.
        if (turns) turns->bidders.emplace_back(handler);
    }
}

// Moves the player to second place: player, A, B becomes A, player, B. It is a swap, so a second
// call would undo it, and with fewer than two bidders nothing changes.
void AuctionStartSequence::SetPlayerBiddingTurnNumber() {
    TurnManager* turns = TurnManager::Instance();
    if (!turns || turns->bidders.size() < 2) return;
    std::swap(turns->bidders[0], turns->bidders[1]);
}

void AuctionStartSequence::SpawnPlayerCharacterModel(GameManager& director, Transform* targetTrasform) {
    if (!director.playerCharacterModelTemplate || !targetTrasform) return;
    GameObject* model = Instantiate(director.playerCharacterModelTemplate.Get(), targetTrasform, false);
    director.playerModelClone = model;
    // The model's second child serves as the camera mount. Without one the handle is null and
    // ZoomPlayerBidCamAtStart does nothing.
    director.playerBidCamTransform = model->transform()->childCount() > 1 ? model->transform()->GetChild(1) : nullptr;
}

// Switches only the renderer of the second child, so the object itself and whatever else it
// carries stay active.
void AuctionStartSequence::SetPlayerFirstPersonActiveState(Transform* player, bool activeState) {
    if (!player || player->childCount() < 2) return;
    if (auto* body = player->GetChild(1)->gameObject()->GetComponent<MeshRenderer>()) body->SetEnabled(activeState);
}

void AuctionStartSequence::SetBidderAnimState(bool isAuctionHolder, Animator* bidderAnimator) {
    if (!bidderAnimator) return;
    bidderAnimator->SetTrigger(isAuctionHolder ? kHandPointing : kHandRaise);
}

// Runs one countdown step and calls itself from the tween's callback until the value reaches 0.
// Starting at 3, the slides end with 2, 1 and 0: the first two set the new number and slide again,
// the third starts the auction.
void AuctionStartSequence::AuctionStartTimer(GameManager& director) {
    director.IsNotAuctionStarted = true;
    UIManager* ui = UIManager::Instance();
    TextLabel* label = ui ? ui->auctionStartTimerTxt.Get() : nullptr;
    if (!label) {
        // Without the label the countdown still takes its three steps' time.
        director.auctionStartCountdownValue = 0;
    } else {
        label->gameObject()->SetActive(true);
    }
    Ref<GameManager> face(&director);
    Tweener slide = label ? Tween::MoveLocalX(label->transform(), 0.0f, kSlideSeconds).Ease(Ease::OutQuad).RealTime()
                          : Tween::Value(0.0f, 1.0f, kSlideSeconds * kCountdownSteps, [](float) {}).RealTime();
    // Weak: the tween holds this callback, so a strong handle here would keep both alive forever.
    std::weak_ptr<TweenCore> core = slide.Core();
    slide.OnComplete([face, core] {
        if (!face) return;
        GameManager& d = *face;
        d.auctionStartCountdownValue = std::max(0, d.auctionStartCountdownValue - 1);
        // Puts the label back where its slide began; otherwise the next slide would start at x 0,
        // where this one ended, and show no movement.
        if (auto playing = core.lock()) Tweener(playing).Rewind();
        UIManager* hub = UIManager::Instance();
        TextLabel* text = hub ? hub->auctionStartTimerTxt.Get() : nullptr;
        if (text) text->gameObject()->SetActive(false);
        if (d.auctionStartCountdownValue > 0) {
            if (text) text->SetText(std::to_string(d.auctionStartCountdownValue));
            AuctionStartTimer(d);
            return;
        }
        d.IsNotAuctionStarted = false;
        // Restored for the next auction, which counts down from this value.
        d.auctionStartCountdownValue = kCountdownSteps;
        SoundManager* sound = SoundManager::Instance();
        const float startLength = sound ? sound->GetAuidioClipLength(SoundManager::AuctionStartSlot) : 0.0f;
        if (sound) sound->PlayAuctionStartSound();
        // Bidding waits for the start sound to finish; without a SoundManager the delay is 0.
        d.Invoke(&GameManager::StartAuctionWithDelay, startLength);
    });
}

// Moves in, shows the opponents while the camera is close, then waits kZoomPause and pulls back.
// The reveal depends on the first tween completing.
void AuctionStartSequence::ZoomPlayerBidCamAtStart(GameManager& director) {
    Transform* cam = director.playerBidCamTransform.Get();
    if (!cam) return;
    Ref<GameManager> face(&director);
    Ref<Transform> mount(cam);
    Tween::MoveLocal(cam, kZoomIn, kZoomSeconds).Ease(Ease::InOutQuad).RealTime().OnComplete([face, mount] {
        if (!face) return;
        // Entries are tested one by one, since an opponent may have been destroyed during the
        // zoom.
        for (const auto& handler : face->aiHandlers)
            if (handler) handler->gameObject()->SetActive(true);
        if (mount) Tween::MoveLocal(mount.Get(), kZoomOut, kZoomSeconds).Delay(kZoomPause).Ease(Ease::OutFlash).RealTime();
    });
}

void AuctionStartSequence::StartAuctionWithDelay(GameManager&) {
    if (UIManager* ui = UIManager::Instance(); ui && ui->biddingScreenUI) ui->biddingScreenUI->SetActive(true);
    TurnManager* turns = TurnManager::Instance();
    if (!turns) return;
    turns->playerNotLastTurn = true;
    turns->StartPlayerTurn();
    // Set after StartPlayerTurn, so the index is 0 whatever that call left in it.
    turns->currentBidderIndex = 0;
}

}  // namespace bidtown
