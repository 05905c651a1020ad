#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AIBidManager.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionHooks.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"
#include "support/ProgressTest.h"
#include "LotFixture.h"

namespace testing_support {

/// Stands in for the screens and the director: records what the bidding asks of them. Like
/// the bidding screen, enabling the bid controls applies one lower step to the proposal.
class RecordingAuctionHooks : public bidtown::AuctionHooks {
public:
    std::vector<std::pair<float, float>> timerViews;  // (seconds left, seconds shown)
    std::vector<bool> biddingPanelStates;
    std::vector<std::pair<float, bool>> outLabels;  // (alpha, "I am out")
    int resultPanels = 0;
    int cashAnimations = 0;
    int tutorialOverlays = 0;
    /// When false, a fly-up keeps its money move in pendingCash until the test runs it.
    bool runCashAtOnce = true;
    std::function<void()> pendingCash;

    void ShowPlayerBiddingPanel(bool active) override {
        if (active) bidtown::AuctionManager::onPlayerBiddingBtnActive.Raise(false);
        biddingPanelStates.push_back(active);
    }
    void UpdatePlayerBidingAmountTxt(float, int) override {}
    void UpdateTimerView(float left, float shown) override { timerViews.emplace_back(left, shown); }
    void SetBidAmountTxtView(engine::PanelGroup* group, float alpha, engine::TextLabel*, engine::TextLabel*, float,
                             bool cannotBid) override {
        if (group) group->SetAlpha(alpha);
        if (cannotBid) outLabels.emplace_back(alpha, cannotBid);
    }
    void SetAuctionFinsihPanelView() override { ++resultPanels; }
    void RemoveOpponentsPanelRows() override {}
    void ResetSelectedAreaStatus() override {}
    void SetAuctionAreaaIndicatorsActiveStatus(bool, bool, int) override {}
    void SpawnConfettiEffect() override {}
    void DestroyConfettiEffectDelay(float) override {}
    void ShowCashUpdateAnim(bool, int, std::function<void()> onCashTransaction) override {
        ++cashAnimations;
        if (runCashAtOnce) onCashTransaction();
        else pendingCash = std::move(onCashTransaction);
    }
    void SetBidderAnimState(bool, engine::Animator*) override {}
    void EnableItemHighlight(bidtown::AuctionItem*) override {}
    /// Like the tutorial: shows a pointer over the bid button and holds the timer.
    void SetTutorialOverlayPlaceBidBtn() override {
        ++tutorialOverlays;
        if (auto* tutorial = bidtown::TutorialManager::Instance()) {
            tutorial->hasPlayerNotBidInTutorial = true;
            tutorial->spawnedTutorialFaderClone = engine::GameObject::Create("BidFader");
        }
    }
};

/// A minimal auction scene without the town: the director, the hub's highest-bid label, the
/// sounds, cash, the save file, the turn cycle with two computer bidders around the player,
/// and a lot valued at `marketValue` with its opening bid published. Past the tutorial.
class BiddingTest : public ProgressTest {
protected:
    bidtown::GameManager* director = nullptr;
    bidtown::UIManager* hub = nullptr;
    RecordingAuctionHooks* hooks = nullptr;
    bidtown::TurnManager* turns = nullptr;
    bidtown::AuctionManager* auction = nullptr;
    bidtown::AIHandler* first = nullptr;
    bidtown::AIHandler* second = nullptr;
    bidtown::PlayerBidder* player = nullptr;
    bidtown::SoundManager* sounds = nullptr;

    /// Builds the scene and runs one frame so that everything has started.
    void MakeAuction(std::initializer_list<std::int32_t> basePrices, int cash) {
        bidtown::PrefManager::SetIsTutorialCompleted(1);
        bidtown::PrefManager::SetTotalCash(cash);
        director = engine::GameObject::Create("Director")->AddComponent<bidtown::GameManager>();
        hub = MakeHub();
        hub->highestBidTxt = Label(hub->transform(), "highestBidTxt");
        hooks = engine::GameObject::Create("Hooks")->AddComponent<RecordingAuctionHooks>();
        sounds = MakeSounds();
        engine::GameObject::Create("Economy")->AddComponent<bidtown::EconomyManager>();
        engine::GameObject::Create("Save")->AddComponent<bidtown::AuctionDataManager>();
        auction = engine::GameObject::Create("Auction")->AddComponent<bidtown::AuctionManager>();
        auction->playerMinBidIncrementAmount = 50;
        auction->playerMaxBidIncrementAmount = 500;
        engine::GameObject::Create("AIBids")->AddComponent<bidtown::AIBidManager>()->auctionManager = auction;
        turns = engine::GameObject::Create("Turns")->AddComponent<bidtown::TurnManager>();
        turns->auctionManager = auction;

        auction->auctionGroup = MakeLot(basePrices);
        bidtown::ItemsPriceCalculationHandler::CalculateBiddingRange(auction->auctionGroup.Get());
        bidtown::ItemsPriceCalculationHandler::CalculateItemSellingPrice(auction->auctionGroup.Get());
        bidtown::ItemsPriceCalculationHandler::CalculateItemsProfit(auction->auctionGroup.Get());
        auction->bidAmount = bidtown::ItemsPriceCalculationHandler::BiddingStartingPrice();
        auction->PlaceBidCommand(auction->auctionGroup.Get(), auction->bidAmount);

        first = MakeComputer("Opponent1");
        auto* playerGo = engine::GameObject::Create("Player");
        player = playerGo->AddComponent<bidtown::PlayerBidder>();
        player->isPlayer = true;
        second = MakeComputer("Opponent2");
        turns->bidders = {first, player, second};
        director->aiHandlers = {first, second};
        Frames(1);
    }

    /// Sets a computer bidder's limit relative to the next raise: above it (true) or at it.
    void SetAble(bidtown::AIHandler* bidder, bool canBid) const {
        const float next = director->CurrentBid + Raise();
        bidder->maxBidAmount = canBid ? next + 1.0f : next;
    }

    static float Raise() { return bidtown::ItemsPriceCalculationHandler::AIBidIncrementalAmount(); }
    static float Highest() { return bidtown::PlaceBidOnGroupCommand::PublishedBid(); }
    int TimerTicks() const { return audio().CountPlays(sounds->audioClips[bidtown::SoundManager::TimerSlot]->name); }

private:
    static engine::TextLabel* Label(engine::Transform* parent, const char* name) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::TextLabel>();
    }

    bidtown::AIHandler* MakeComputer(const char* name) {
        auto* go = engine::GameObject::Create(name);
        auto* bidder = go->AddComponent<bidtown::AIHandler>();
        auto* label = engine::GameObject::Create("Label", go->transform());
        bidder->aiBidAmountCanvasGroup = label->AddComponent<engine::PanelGroup>();
        return bidder;
    }
};

}  // namespace testing_support
