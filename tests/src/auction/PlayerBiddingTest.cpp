#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BiddingFixture.h"
#include "src/auction/BidSettlement.h"

namespace {

using bidtown::PrefManager;
using testing_support::BiddingTest;

class PlayerBiddingTest : public BiddingTest {
protected:
    void PublishHighest(float amount) { auction->PlaceBidCommand(auction->auctionGroup.Get(), amount); }
    std::vector<float> Press(bool raise, int times) {
        std::vector<float> proposals;
        for (int i = 0; i < times; ++i) {
            auction->SetPlayerBid(raise);
            proposals.push_back(auction->bidAmount);
        }
        return proposals;
    }
};

// Highest bid 1000, step 50, window 50 to 500: the proposal runs 1050 to 1500, the increment
// 50 to 500, each clamped on its own.
TEST_F(PlayerBiddingTest, RaiseAndLowerStayWithinTheWindowAboveTheHighestBid) {
    MakeAuction({1000}, 5000);
    PublishHighest(1000.0f);
    auction->SetPlayerBiddingUIOnAuctionStart();
    EXPECT_FLOAT_EQ(auction->bidAmount, 1050.0f);
    EXPECT_EQ(auction->bidIncrement, 50);
    EXPECT_EQ(Press(true, 10),
              (std::vector<float>{1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500, 1500}));
    EXPECT_EQ(auction->bidIncrement, 500);
    EXPECT_EQ(Press(false, 10),
              (std::vector<float>{1450, 1400, 1350, 1300, 1250, 1200, 1150, 1100, 1050, 1050}));
    EXPECT_EQ(auction->bidIncrement, 50);
}

// The cash is checked against the proposal, but the bid placed is the highest plus the step.
TEST_F(PlayerBiddingTest, ABidPublishesHighestPlusStepIfTheCashCoversTheProposal) {
    const struct {
        const char* name;
        int cash;
        bool accepted;
    } rows[] = {{"cash equal to the proposal", 1500, true}, {"a dollar short", 1499, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        MakeAuction({1000}, row.cash);
        int bids = 0;
        bidtown::PlayerBidder::onPlayerBid.Add(turns, [&] { ++bids; });
        PublishHighest(1000.0f);
        auction->SetPlayerBiddingUIOnAuctionStart();
        Press(true, 9);
        auction->PlacePlayerBid();
        EXPECT_FLOAT_EQ(Highest(), row.accepted ? 1050.0f : 1000.0f);
        EXPECT_FLOAT_EQ(director->CurrentBid, row.accepted ? 1050.0f : 1000.0f);
        EXPECT_FLOAT_EQ(player->currentBidAmount, row.accepted ? 1050.0f : 0.0f);
        EXPECT_EQ(bids, row.accepted ? 1 : 0);
        EXPECT_EQ(director->IsAlertPanelActive, !row.accepted);
        EXPECT_EQ(log.Contains("Not Enough Cash so cannot bid"), !row.accepted);
        if (!row.accepted) {
            EXPECT_FLOAT_EQ(auction->bidAmount, 1500.0f) << "a refused bid keeps the proposal";
        }
        EXPECT_EQ(PrefManager::TotalCash(), row.cash) << "bidding itself never charges";
    }
}

// Enabling the bid controls applies one lower step: the bidding screen raises the event.
TEST_F(PlayerBiddingTest, EveryStatusCheckFindingThePlayerBehindLowersTheProposalOnce) {
    MakeAuction({1000}, 5000);
    PublishHighest(1000.0f);
    auction->SetPlayerBiddingUIOnAuctionStart();
    Press(true, 9);
    turns->SetPlayerBiddingPanelStatus();
    turns->SetPlayerBiddingPanelStatus();
    EXPECT_FLOAT_EQ(auction->bidAmount, 1400.0f);
    player->currentBidAmount = 1000.0f;
    turns->SetPlayerBiddingPanelStatus();
    EXPECT_FLOAT_EQ(auction->bidAmount, 1400.0f) << "a player holding the highest bid gets no step";
    EXPECT_FALSE(BidControlsOn());
}

// During a computer turn a bid restarts the countdown; during the final turn it does not, and
// the controls stay off for the rest of the turn.
TEST_F(PlayerBiddingTest, ABidRestartsAComputerTurnsCountdownButNotTheFinalTurns) {
    MakeAuction({1000}, 5000);
    first->maxBidAmount = second->maxBidAmount = 10000.0f;
    turns->StartPlayerTurn();
    Seconds(2);
    ASSERT_FLOAT_EQ(turns->TimerValue(), 8.0f) << "each second takes its 1 off as it begins";
    auction->PlacePlayerBid();
    EXPECT_FLOAT_EQ(turns->TimerValue(), 11.0f);
    EXPECT_FALSE(BidControlsOn()) << "the player leads after its bid";

    TearDown();
    SetUp();
    MakeAuction({1000}, 5000);
    SetAble(first, false);
    SetAble(second, false);
    turns->StartPlayerTurn();
    ASSERT_TRUE(turns->PlayerIsHavingFinalTurn());
    Seconds(5);
    const float left = turns->TimerValue();
    auction->PlacePlayerBid();
    EXPECT_FLOAT_EQ(turns->TimerValue(), left);
    EXPECT_TRUE(turns->HasPlayerPlaceBid);
    EXPECT_FALSE(BidControlsOn());
    EXPECT_FLOAT_EQ(Highest(), 650.0f);
}

// Everyone whose bid equals the highest wins with rank 0; the others share one rank.
TEST_F(PlayerBiddingTest, SettlingRanksTiesAsWinnersAndTheRestAlike) {
    MakeAuction({1000}, 0);
    const struct {
        const char* name;
        float highest;
        std::vector<float> bids;
        int positionIncrement;
        std::vector<int> positions;
    } rows[] = {
        {"player alone", 730, {680, 730, 0}, 0, {1, 0, 1}},
        {"tie of player and computer", 730, {730, 730, 0}, 0, {0, 0, 1}},
        {"fractional bid read back", 762.5f, {762.5f, 700, 0}, 1, {0, 2, 2}},
        {"loser rank capped at count - 1", 800, {800, 0, 0}, 3, {0, 2, 2}},
        {"nobody at the highest", 900, {800, 850, 0}, 0, {1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PublishHighest(row.highest);
        auction->bidderPositionIncrement = row.positionIncrement;
        for (std::size_t i = 0; i < 3; ++i) turns->bidders[i]->currentBidAmount = row.bids[i];
        auction->SetBidWinner(turns->bidders);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(turns->bidders[i]->PositionInAuction(), row.positions[i]) << "bidder " << i;
            EXPECT_EQ(turns->bidders[i]->HasWonBid(), row.positions[i] == 0) << "bidder " << i;
        }
    }
}

// A whole auction between two computer bidders and a player who bids whenever behind, up to
// a budget: it ends, the winner holds the highest bid, and the winner's lot is paid for.
TEST_F(PlayerBiddingTest, AWholeAuctionRunsToItsResult) {
    const struct {
        const char* name;
        float playerStopsAt;
        bool playerWins;
    } rows[] = {{"player outbids both", 950, true}, {"player gives up", 700, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        MakeAuction({1000}, 5000);
        first->maxBidAmount = 900.0f;
        second->maxBidAmount = 1000.0f;
        turns->playerNotLastTurn = true;
        turns->StartPlayerTurn();
        int frames = 0;
        while (!ResultShown() && frames < 60 * 300) {
            Frames(1);
            ++frames;
            if (BidControlsOn() && !turns->AuctionIsCompleted && Highest() < row.playerStopsAt) auction->PlacePlayerBid();
        }
        ASSERT_TRUE(ResultShown()) << "the auction never reached its result";
        EXPECT_EQ(player->HasWonBid(), row.playerWins);
        const int price = static_cast<int>(Highest());
        EXPECT_EQ(PrefManager::TotalCash(), row.playerWins ? 5000 - price : 5000);
        EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), row.playerWins ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(auction->auctionGroup), row.playerWins);
        Seconds(1);
        auto* save = bidtown::AuctionDataManager::Instance();
        EXPECT_EQ(save->GetAuctionUnitsWonByArea(0)->size(), row.playerWins ? 1u : 0u);
        EXPECT_EQ(save->GetAuctionUnitsLostByArea(0)->size(), row.playerWins ? 0u : 1u)
            << "a lost unit is recorded apart, so it is never rebuilt";
        EXPECT_TRUE(turns->bidders.empty()) << "the bidders are cleared after the result panel";
        EXPECT_FALSE(turns->PlayerIsHavingFinalTurn());
    }
}

// Lots whose raises are not whole dollars (a fifth of 40% of the value): every amount the
// bidding screen shows stays on cents through a whole auction, and the highest bid's label
// reads back as the bid the director holds.
TEST_F(PlayerBiddingTest, AmountsShownDuringAnAuctionStayOnCents) {
    const std::regex cents(R"(\$?\d+(\.\d\d?)?!?)");
    for (const std::initializer_list<std::int32_t>& lot : {std::initializer_list<std::int32_t>{1185, 433},
                                                           std::initializer_list<std::int32_t>{2468, 77, 391}}) {
        TearDown();
        SetUp();
        MakeAuction(lot, 100000);
        first->maxBidAmount = 1e5f;
        second->maxBidAmount = 1e5f;
        turns->playerNotLastTurn = true;
        turns->StartPlayerTurn();
        std::set<std::string> shown;
        for (int frame = 0; frame < 60 * 120 && !ResultShown(); ++frame) {
            Frames(1);
            if (BidControlsOn() && !turns->AuctionIsCompleted && Highest() < 6000.0f) auction->PlacePlayerBid();
            shown.insert(hub->highestBidTxt->text());
            shown.insert(hub->currentBidTxt->text());
            EXPECT_EQ(Highest(), director->CurrentBid) << "the label no longer reads back as the bid";
            if (Highest() >= 6000.0f) break;
        }
        for (const std::string& text : shown)
            EXPECT_TRUE(std::regex_match(text, cents)) << "\"" << text << "\" is not an amount in cents";
    }
}

}  // namespace
