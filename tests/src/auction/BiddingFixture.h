#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AIBidManager.h"
#include "src/auction/AIHandler.h"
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
#include "src/ui/AuctionPanelsBuilder.h"
#include "src/ui/GameplayHudBuilder.h"
#include "src/ui/UIManager.h"
#include "support/ProgressTest.h"
#include "LotFixture.h"

namespace testing_support {

/// A minimal auction scene without the town: the director, the hub with the town's HUD and
/// auction panels, the sounds, cash, the save file, the turn cycle with two computer bidders
/// around the player, and a lot of the given base prices, valued, with its opening bid
/// published. Past the tutorial.
class BiddingTest : public ProgressTest {
protected:
    bidtown::GameManager* director = nullptr;
    bidtown::UIManager* hub = nullptr;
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
        hub = engine::GameObject::Create("UIManager")->AddComponent<bidtown::UIManager>();
        bidtown::GameplayHudBuilder::Build(*hub);
        bidtown::AuctionPanelsBuilder::Build(*hub, *director);
        hub->cashDisplayTxtTween->SetText("");
        director->confettiTemplate = engine::GameObject::Create("Confetti");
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
    /// The player's bid button takes a press.
    bool BidControlsOn() const { return hub->playerBidBtn->interactable(); }
    /// The result panel is up.
    bool ResultShown() const { return hub->auctionFinsihPanelUI->activeSelf(); }
    /// The cash fly-up's label: empty until a fly-up starts, then the amount it moves.
    const std::string& CashFlyUpText() const { return hub->cashDisplayTxtTween->text(); }

private:
    bidtown::AIHandler* MakeComputer(const char* name) {
        auto* go = engine::GameObject::Create(name);
        auto* bidder = go->AddComponent<bidtown::AIHandler>();
        auto* label = engine::GameObject::Create("Label", go->transform());
        bidder->aiBidAmountCanvasGroup = label->AddComponent<engine::PanelGroup>();
        return bidder;
    }
};

}  // namespace testing_support
