#include <string>
#include <vector>

#include "BiddingFixture.h"

namespace {

using bidtown::AIHandler;
using bidtown::PrefManager;
using testing_support::BiddingTest;

class TurnManagerTest : public BiddingTest {
protected:
    int outOfBidRaises = 0;
    void CountOutOfBid() {
        AIHandler::onOutOfBid.Add(turns, [this](float alpha) {
            if (alpha == 1.0f) ++outOfBidRaises;
        });
    }
};

// The drop-out check decides between another round, the player's final turn and the end.
TEST_F(TurnManagerTest, DropOutCheckGivesARoundAFinalTurnOrTheEnd) {
    struct Row {
        const char* name;
        bool firstCan, secondCan;
        int cashAboveHighest;  // the player's cash minus the highest bid, in whole dollars
        bool finalTurnStillDue;
        bool ends;
        bool finalTurn;
        int outRaises;
    };
    const Row rows[] = {
        {"first can bid", true, false, 0, true, false, false, 0},
        {"only the second can bid: the first's drop-out is shown", false, true, 0, true, false, false, 1},
        {"none can, the player can afford the highest bid", false, false, 0, true, false, true, 2},
        {"none can, the player is a dollar short", false, false, -1, true, true, false, 2},
        {"none can, the final turn was had", false, false, 100, false, true, false, 2},
    };
    MakeAuction({1000}, 0);
    CountOutOfBid();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        outOfBidRaises = 0;
        turns->playerIsHavingFinalTurn = false;
        turns->playerNotLastTurn = row.finalTurnStillDue;
        SetAble(first, row.firstCan);
        SetAble(second, row.secondCan);
        PrefManager::SetTotalCash(static_cast<int>(Highest()) + row.cashAboveHighest);
        EXPECT_EQ(turns->AllBiddersMaxedOut(), row.ends);
        EXPECT_EQ(turns->PlayerIsHavingFinalTurn(), row.finalTurn);
        EXPECT_EQ(outOfBidRaises, row.outRaises) << "each computer bidder found out raises onOutOfBid once";
        if (row.finalTurn) {
            EXPECT_FALSE(turns->PlayerNotLastTurn()) << "the final turn is given once";
            EXPECT_EQ(turns->CurrentBidderIndex(), 1);
        }
        if (row.firstCan || row.secondCan) {
            EXPECT_TRUE(turns->PlayerNotLastTurn());
        }
    }
}

// A limit exactly at the next raise refuses; the raise is 8 % of the market value.
TEST_F(TurnManagerTest, AComputerBidsOnlyWhileTheRaiseStaysStrictlyUnderItsLimit) {
    MakeAuction({1000}, 0);
    ASSERT_FLOAT_EQ(Highest(), 600.0f);
    ASSERT_FLOAT_EQ(Raise(), 80.0f);
    const struct {
        float limit;
        bool canBid;
    } rows[] = {{679.0f, false}, {680.0f, false}, {680.5f, true}};
    for (const auto& row : rows) {
        first->maxBidAmount = row.limit;
        EXPECT_EQ(first->CanBid(), row.canBid) << "limit " << row.limit << " against 600 + 80";
    }
}

// A computer turn: the raise is published at once and the turn passes on 3.5 s later.
TEST_F(TurnManagerTest, AComputerRaiseEndsItsTurnAfterThreeAndAHalfSeconds) {
    MakeAuction({1000}, 0);
    first->maxBidAmount = second->maxBidAmount = 10000.0f;
    turns->StartPlayerTurn();
    EXPECT_FLOAT_EQ(Highest(), 680.0f);
    EXPECT_FLOAT_EQ(first->currentBidAmount, 680.0f);
    EXPECT_TRUE(log.Contains("currentBidder: Opponent1 and currentBidder can bid: True"));
    Frames(209);
    EXPECT_EQ(turns->CurrentBidderIndex(), 0) << "the turn ended before its 3.5 s";
    Frames(1);
    EXPECT_EQ(turns->CurrentBidderIndex(), 2) << "the player's place is skipped straight to the second bidder";
    EXPECT_FLOAT_EQ(Highest(), 760.0f);
    EXPECT_TRUE(log.Contains("Skipping Turn!"));
}

// The player's final turn: 11 s, shown 10, 10, 9 ... 1, the tick on 3, 2 and 1, then the end.
TEST_F(TurnManagerTest, TheFinalTurnCountsElevenSecondsThenTheAuctionEnds) {
    MakeAuction({1000}, 5000);
    SetAble(first, false);
    SetAble(second, false);
    turns->StartPlayerTurn();
    ASSERT_TRUE(turns->PlayerIsHavingFinalTurn());
    EXPECT_TRUE(log.Contains("2--ForcePlayerFinalTurn() called: Forcing player's final turn."));
    const int ticksBefore = TimerTicks();
    // Read at the end of each second, just before the next one takes its 1 off.
    std::vector<std::string> shown;
    for (int second = 1; second <= 11; ++second) {
        if (second > 1) Frames(1);
        Frames(59);
        EXPECT_FLOAT_EQ(hub->timerFiller->fillAmount(), (12.0f - static_cast<float>(second)) / 11.0f)
            << "a second passed early at " << second;
        shown.push_back(hub->timerValueTxt->text());
    }
    EXPECT_FALSE(turns->AuctionIsCompleted) << "the turn ended before 11 s";
    Frames(1);
    EXPECT_TRUE(turns->AuctionIsCompleted);
    EXPECT_EQ(shown, (std::vector<std::string>{"10s", "10s", "9s", "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s"}));
    EXPECT_EQ(TimerTicks() - ticksBefore, 3);
}

// The countdown holds while the not-enough-money alert is open, and says so each frame.
TEST_F(TurnManagerTest, TheCountdownHoldsWhileTheAlertIsOpen) {
    MakeAuction({1000}, 5000);
    SetAble(first, false);
    SetAble(second, false);
    turns->StartPlayerTurn();
    Frames(30);
    director->IsAlertPanelActive = true;
    Frames(30);
    const float held = turns->TimerValue();
    Frames(300);
    EXPECT_EQ(turns->TimerValue(), held);
    EXPECT_TRUE(log.Contains("IsAlertPanelActive: True"));
    director->IsAlertPanelActive = false;
    Seconds(12);
    EXPECT_TRUE(turns->AuctionIsCompleted);
}

// In the tutorial, a player still behind when the final turn runs low is pointed at the bid
// button and the countdown waits for the bid, which removes the pointer and lets it run out.
TEST_F(TurnManagerTest, TheTutorialHoldsTheFinalTurnUntilThePlayerBids) {
    MakeAuction({1000}, 5000);
    PrefManager::SetIsTutorialCompleted(0);
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<bidtown::TutorialManager>();
    SetAble(first, false);
    SetAble(second, false);
    turns->StartPlayerTurn();
    Seconds(12);
    ASSERT_TRUE(tutorial->hasPlayerNotBidInTutorial) << "the pointer comes when the timer shows 3";
    EXPECT_TRUE(turns->bidBtnOverlaySet);
    Seconds(30);
    EXPECT_FALSE(turns->AuctionIsCompleted) << "the countdown holds for the tutorial's bid";
    auction->PlacePlayerBid();
    EXPECT_FALSE(tutorial->hasPlayerNotBidInTutorial);
    EXPECT_FALSE(tutorial->spawnedTutorialFaderClone);
    Seconds(6);
    EXPECT_TRUE(turns->AuctionIsCompleted);
    EXPECT_FALSE(tutorial->hasPlayerNotBidInTutorial) << "the pointer is decided once per scene";
    EXPECT_TRUE(player->HasWonBid());
}

// Without any computer raise and with the player short of the opening bid, the auction ends
// at once: no final turn, nothing charged, the lot gone.
TEST_F(TurnManagerTest, APlayerShortOfCashGetsNoFinalTurnAndLoses) {
    MakeAuction({1000}, 599);
    SetAble(first, false);
    SetAble(second, false);
    turns->StartPlayerTurn();
    EXPECT_TRUE(turns->AuctionIsCompleted);
    EXPECT_FALSE(turns->PlayerIsHavingFinalTurn());
    EXPECT_FALSE(log.Contains("1--Starting ForcePlayerFinalTurn"));
    Seconds(6);
    EXPECT_TRUE(ResultShown());
    EXPECT_FALSE(auction->auctionGroup) << "a lost lot is destroyed";
    EXPECT_EQ(PrefManager::TotalCash(), 599);
    EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), 0);
    EXPECT_TRUE(turns->bidders.empty());
    EXPECT_TRUE(director->aiHandlers.empty());
}

// A lot worth nothing: range, limits and raise are 0, so nobody raises; the player's final
// turn comes and everyone "wins" the lot at 0, which costs nothing and logs no cash error.
TEST_F(TurnManagerTest, AZeroValueLotGoesStraightToTheFinalTurnAndCostsNothing) {
    MakeAuction({0}, 100);
    EXPECT_EQ(first->MaxBidAmount(), 0.0f);
    EXPECT_FALSE(first->CanBid());
    turns->StartPlayerTurn();
    EXPECT_TRUE(turns->PlayerIsHavingFinalTurn());
    Seconds(11.5f);
    ASSERT_TRUE(turns->AuctionIsCompleted);
    EXPECT_TRUE(player->HasWonBid());
    EXPECT_EQ(PrefManager::TotalCash(), 100);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(CashFlyUpText(), "") << "no fly-up for nothing";
}

// Winning pays the player's own bid; a fly-up already running skips only the animation.
TEST_F(TurnManagerTest, AWonLotIsPaidForEvenWhileTheCashFlyUpRuns) {
    for (bool flyUpRunning : {false, true}) {
        SCOPED_TRACE(flyUpRunning ? "fly-up running" : "no fly-up");
        TearDown();
        SetUp();
        MakeAuction({1000}, 5000);
        director->ShouldNotShowCashTweenAnim = flyUpRunning;
        int xp = 0;
        bidtown::PlayerLevelManager::onAuctionEnded.Add(turns, [&](int points) { xp += points; });
        SetAble(first, false);
        SetAble(second, false);
        auction->PlacePlayerBid();  // 650 over the opening 600
        turns->StartPlayerTurn();
        Seconds(11.5f);
        ASSERT_TRUE(player->HasWonBid());
        EXPECT_EQ(PrefManager::TotalCash(), 5000 - 650);
        EXPECT_EQ(CashFlyUpText(), flyUpRunning ? "" : "-<b>650</b>") << "only the second fly-up is skipped";
        EXPECT_TRUE(director->ShouldNotShowCashTweenAnim);
        EXPECT_EQ(xp, 10);
        EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), 1);
        EXPECT_TRUE(director->ShouldShowXpTweenAnim);
    }
}

}  // namespace
