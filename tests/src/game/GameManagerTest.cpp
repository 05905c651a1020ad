/*
 * Drives whole auctions through the game director: choosing an area, paying its fee, starting,
 * ending, and restarting the game at awkward moments. Two files carry the state across a restart,
 * the preference store with cash, XP and the "selected" flag, and the auction save file with each
 * area's pending, won and lost units. Many tests put these two out of step on purpose and check
 * that the next start charges or rebuilds nothing twice. Store sets the opening cash and XP,
 * MakeTown builds the scene, and Restart starts it again on what was kept. The director, auction
 * and turns pointers of the fixture are then used as before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/game/AuctionAreas.h"
#include "src/game/AuctionDataFormat.h"
#include "src/game/InventoryManager.h"
#include "src/game/SellItemCommand.h"
#include "DirectorFixture.h"

using namespace bidtown;
using engine::LogLevel;
using testing_support::DirectorTest;

namespace {

/// Settles the current auction as the turn cycle does: the unit recorded as ended, then the
/// winner settled, with the player's bid `playerBid` against the highest bid `highest`.
void EndAuction(GameManager& director, AuctionManager& auction, TurnManager& turns,
                float playerBid, float highest) {
    // Written while the preference still names the chosen area and before the reset below, so the
    // unit is recorded under the area that was played.
    AuctionDataManager::Instance()->SaveAuctionData(PrefManager::SelectedAuctionAreaNumberPref(),
                                                     director.currentAuctionUnitNumber, director.itemGroupNumGlobal, true);
    director.ResetSelectedAreaStatus();
    auction.PlaceBidCommand(auction.auctionGroup.Get(), highest);
    // The player sits at index 1 of the bidders. Tests pass the same value for both bids, which
    // makes the player the holder of the highest bid and so the winner.
    turns.bidders[1]->currentBidAmount = playerBid;
    auction.SetBidWinner(turns.bidders);
}

}  // namespace

TEST_F(DirectorTest, AreasUnlockAtTheirExperience) {
    struct Row {
        int xp;
        bool unlocked[3];
    };
    bool built = false;
    // The rows sit on the edges: 79 XP is one short of the second area, 80 opens it, and 380 opens
    // the third. The town is built once, and later rows restart it so that it takes up the new XP.
    for (const Row& row : {Row{79, {true, false, false}}, Row{80, {true, true, false}}, Row{380, {true, true, true}}}) {
        Store(1000, row.xp);
        if (built) Restart();
        else MakeTown();
        built = true;
        director->SetAuctionAreaLockStatus();
        for (int area = 0; area < 3; ++area)
            EXPECT_EQ(director->auctionAreaSelectionPanelUIs[area]->isUnlocked, row.unlocked[area])
                << row.xp << " XP, area " << area;
    }
}

TEST_F(DirectorTest, ChoosingAnAreaPaysItsFeeAndPreparesAUnit) {
    RegisterGroups();
    // 250 is exactly the fee of area 1, and 100 XP is past the 80 that unlocks it.
    Store(250, 100);
    MakeTown();
    director->SetAuctionAreaLockStatus();
    director->auctionAreaSelectionPanelUIs[1]->auctionAreaSelectionBtn->onClick.Invoke();

    EXPECT_EQ(Cash(), 0) << "cash equal to the fee is enough";
    EXPECT_EQ(PrefManager::SelectedAuctionAreaNumberPref(), 1);
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 1);
    const int unit = director->currentAuctionUnitNumber;
    ASSERT_TRUE(auction->auctionGroup);
    EXPECT_EQ(auction->auctionGroup->transform()->parent(), LotPlace(1, unit));
    ASSERT_EQ(turns->bidders.size(), 3u);
    EXPECT_EQ(turns->bidders[1].Get(), player) << "the player is bidder 1";
    ASSERT_EQ(director->aiHandlers.size(), 2u);
    EXPECT_NE(director->aiHandlers[0]->gameObject()->name(), director->aiHandlers[1]->gameObject()->name());
    EXPECT_FALSE(director->aiHandlers[0]->gameObject()->activeSelf()) << "opponents wait for the zoom";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MarkerShown(i), i == 1) << "marker " << i;
    for (const auto& card : director->auctionAreaSelectionPanelUIs)
        EXPECT_FALSE(card->auctionAreaSelectionBtn->interactable());
    // This pending entry is what a restart uses to find the same unit and item group again, so it
    // must match the director's current numbers.
    auto pending = AuctionDataManager::Instance()->GetAuctionUnitsNotCompletedByArea(1);
    ASSERT_EQ(pending->size(), 1u);
    EXPECT_EQ(pending->at(0).auctionUnitNumberNotCompleted, unit);
    EXPECT_EQ(pending->at(0).itemGroupNumberNotCompleted, director->itemGroupNumGlobal);
}

TEST_F(DirectorTest, ShortCashForAFeeChangesNothing) {
    RegisterGroups();
    // One short of the fee of 100. The refusal has to come before any state is touched, so cash,
    // flag, lot and bidders are each checked for being unchanged.
    Store(99, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    EXPECT_TRUE(hub->alertPanelNotEnoughMoneyGO->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Not Have Enough Money To Select Auction"));
    EXPECT_EQ(Cash(), 99);
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
    EXPECT_FALSE(auction->auctionGroup);
    EXPECT_TRUE(turns->bidders.empty());
}

TEST_F(DirectorTest, ARestartBetweenPayingAndStartingResumesTheSameUnitFree) {
    RegisterGroups();
    Store(1000, 30);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    const int unit = director->currentAuctionUnitNumber;
    const int group = director->itemGroupNumGlobal;
    ASSERT_EQ(Cash(), 900);

    // The stored flag says the area is paid for and the save file holds the pending unit, so the
    // start rebuilds that lot rather than choosing another. The 900 is 1000 less a single fee of
    // 100.
    Restart();
    EXPECT_EQ(Cash(), 900) << "the fee is not charged again";
    EXPECT_EQ(director->currentAuctionUnitNumber, unit);
    EXPECT_EQ(director->itemGroupNumGlobal, group);
    ASSERT_TRUE(auction->auctionGroup);
    EXPECT_EQ(auction->auctionGroup->transform()->parent(), LotPlace(0, unit));
    EXPECT_EQ(turns->bidders.size(), 3u);
    for (const auto& card : director->auctionAreaSelectionPanelUIs)
        EXPECT_FALSE(card->auctionAreaSelectionBtn->interactable());
}

TEST_F(DirectorTest, TheStartButtonLiftsTheDoorThenCountsThreeTwoOne) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    const int unit = director->currentAuctionUnitNumber;
    engine::Time::SetTimeScale(0.0f);  // the door and the countdown run on real time
    auction->OnAuctionStartBtn();
    // A slide ends and the next begins within one frame, so slides are told apart by their text.
    std::vector<std::string> slides;
    // Samples the label once a frame for 300 frames and keeps a text only when it differs from the
    // last one kept, so a slide lasting many frames is counted once.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Frames(1);
        const engine::TextLabel* label = hub->auctionStartTimerTxt.Get();
        if (label->gameObject()->activeSelf() && (slides.empty() || slides.back() != label->text()))
            slides.push_back(label->text());
    }
    EXPECT_FLOAT_EQ(Door(0, unit)->localPosition().y, kDoorOpenY);
    EXPECT_EQ(slides, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FLOAT_EQ(hub->auctionStartTimerTxt->transform()->localPosition().x, -900.0f) << "each slide is rewound";
    EXPECT_FALSE(director->IsNotAuctionStarted);
    // The counter is back at its starting value, so the next auction counts from 3 again.
    EXPECT_EQ(director->auctionStartCountdownValue, 3);
    EXPECT_FALSE(hub->biddingScreenUI->activeSelf()) << "the first turn waits on game time";

    // With game time running again, the wait before the first turn can pass and the bidding screen
    // opens.
    engine::Time::SetTimeScale(1.0f);
    Seconds(3.0f);
    EXPECT_TRUE(hub->biddingScreenUI->activeSelf());
}

TEST_F(DirectorTest, MarkersAfterAnAuctionPointToTheNextPlace) {
    Store(1000, 0);
    MakeTown();
    struct Row {
        int area;
        bool shown[5];
    };
    for (const Row& row : {Row{0, {false, false, false, true, false}}, Row{1, {false, false, false, false, true}},
                           Row{2, {false, false, false, false, true}}}) {
        // The two calls follow each other without a reset, so the second must also switch off
        // whatever the first left on. Area 0 then leads to marker 3, and areas 1 and 2 both lead
        // to marker 4.
        director->SetAuctionAreaaIndicatorsActiveStatus(false, false, row.area);
        director->SetAuctionAreaaIndicatorsActiveStatus(false, true, row.area);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(MarkerShown(i), row.shown[i]) << "area " << row.area << ", marker " << i;
    }
    director->SetAuctionAreaaIndicatorsActiveStatus(true, false, 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(MarkerShown(i));
}

TEST_F(DirectorTest, NewPlayersMeetTheItemGroupsInOrderAndWrapAfterTen) {
    Store(1000, 50);
    MakeTown();
    struct Row {
        int stored, expected, storedAfter;
    };
    // The group handed out is the stored number plus one: 4 gives 5, and 10 goes past the last
    // group and wraps to 1. Asking does not advance the stored number; that happens when an
    // auction ends. A negative number is first replaced by 1 in the store, so -3 gives 2.
    for (const Row& row : {Row{4, 5, 4}, Row{0, 1, 0}, Row{9, 10, 9}, Row{10, 1, 10}, Row{-3, 2, 1}}) {
        PrefManager::SetUsedItemGroupNumber(row.stored);
        EXPECT_EQ(director->GetItemGroupNumber(), row.expected) << "stored " << row.stored;
        EXPECT_EQ(director->itemGroupNumGlobal, row.expected);
        EXPECT_EQ(PrefManager::UsedItemGroupNumber(), row.storedAfter);
    }
}

TEST_F(DirectorTest, ExperiencedPlayersGetAnyExistingItemGroup) {
    Store(1000, 80);
    MakeTown();
    // At 80 XP the pick is no longer in order, so many draws are checked against the valid range
    // instead of one expected value.
    for (int i = 0; i < 200; ++i) {
        const int n = director->GetItemGroupNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, AuctionAreas::kItemGroupCount);
    }
}

TEST_F(DirectorTest, ALostUnitIsNeverRebuiltAndLeavesTheFreeUnits) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    const int unit = director->currentAuctionUnitNumber;
    turns->EndAuction();  // nobody has bid: the player has lost
    director->ResetSelectedAreaStatus();  // what the screens' hooks do at the end
    // Gives the destroyed lot time to leave the scene before the handle is tested.
    Frames(2);
    ASSERT_FALSE(auction->auctionGroup) << "a lost lot is destroyed";

    auto* save = AuctionDataManager::Instance();
    EXPECT_TRUE(save->GetAuctionUnitsWonByArea(0)->empty());
    EXPECT_TRUE(save->GetAuctionUnitsNotCompletedByArea(0)->empty());
    // The unit must move from the pending list to the lost one. Left pending it could be resumed
    // for free, and listed as won it would be rebuilt.
    ASSERT_EQ(save->GetAuctionUnitsLostByArea(0)->size(), 1u);
    // With a count of 0 the check after the restart could pass merely because the area had no wins
    // to rebuild.
    PrefManager::SetAuctionArea1WonUnitNumbers(1);  // as if an earlier win counted the area

    Restart();
    EXPECT_EQ(LotPlace(0, unit)->childCount(), 0) << "the lost lot came back for free";
    const auto& free = auction->GetAvailableAuctionUnitNumbers(0);
    EXPECT_EQ(std::count(free.begin(), free.end(), unit), 0);
    EXPECT_EQ(free.size(), static_cast<std::size_t>(kUnits - 1));
}

TEST_F(DirectorTest, AKillBetweenAnEndsSaveFileAndStoreWritesSetsUpNoFreeAuction) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    const int unit = director->currentAuctionUnitNumber;
    Frames(1);  // the store saves the choice at the end of the frame
    std::string storeBeforeTheEnd;
    // Copied after the fee was saved and before the auction ends, so putting it back later
    // recreates a store that never heard of the end.
    ASSERT_TRUE(engine::File::ReadAllText(engine::PlayerPrefs::FilePath(), storeBeforeTheEnd));
    turns->EndAuction();  // nobody has bid: the player has lost

    // The save file as the end left it, before any later frame: the unit settled in one write.
    std::string saved;
    // Read from disk, with no frame run since the end, because a kill could come at this very
    // point.
    ASSERT_TRUE(engine::File::ReadAllText(AuctionDataManager::FilePath(), saved));
    auto onDisk = AuctionDataFormat::Read(saved);
    ASSERT_TRUE(onDisk);
    const AuctionData& area = onDisk->auctionDataList.at(0);
    EXPECT_TRUE(area.auctionUnitsNotCompleted->empty());
    EXPECT_TRUE(area.auctionUnitsWon->empty()) << "a lost unit on disk as won would be rebuilt for nothing";
    ASSERT_EQ(area.auctionUnitsLost->size(), 1u);

    // Killed after that write and before the store's: it still says the area is paid for.
    ASSERT_TRUE(engine::File::WriteAllText(engine::PlayerPrefs::FilePath(), storeBeforeTheEnd));
    // The store is also held in memory, so the file put back has no effect until it is read again.
    engine::PlayerPrefs::Reload();
    ASSERT_EQ(PrefManager::IsAuctionSelected(), 1);
    Restart();
    // The store claims a paid area, but the save file has no pending unit and lists this one as
    // lost. The start must believe the save file and clear the flag.
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
    EXPECT_FALSE(auction->auctionGroup) << "an ended auction was set up again for nothing";
    EXPECT_TRUE(turns->bidders.empty());
    EXPECT_EQ(Cash(), 900) << "the fee paid for the auction that ran";
    for (const auto& card : director->auctionAreaSelectionPanelUIs)
        EXPECT_TRUE(card->auctionAreaSelectionBtn->interactable());
    director->SelectAuctionArea(0, 100);
    EXPECT_EQ(Cash(), 800) << "the next auction is paid for";
    EXPECT_NE(director->currentAuctionUnitNumber, unit) << "the lost unit stays out of the free ones";
}

// Killed after an end's save file write and before its store write: the next start gives the
// store what the end took (the price paid as a logged deduction, the XP, the won count, the item
// group) with "selected" cleared in the same write, so a second start takes nothing more. A file
// from before the end was kept settles as it did: the unit ended, nothing taken.
TEST_F(DirectorTest, AKillBetweenAnEndsTwoWritesIsMadeGoodOnceAtTheNextStart) {
    struct Case {
        const char* name;
        bool won;
        bool fileWithoutTheEnd;
    };
    for (const Case& c : {Case{"won", true, false}, Case{"lost", false, false}, Case{"won, older file", true, true}}) {
        SCOPED_TRACE(c.name);
        // Each case needs an untouched store and save file, so the fixture is taken down and set
        // up again by hand. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        RegisterGroups();
        Store(1000, 0);
        MakeTown();
        director->SelectAuctionArea(0, 100);
        const int unit = director->currentAuctionUnitNumber;
        const int group = director->itemGroupNumGlobal;
        Frames(1);  // the store saves the choice at the end of the frame
        std::string storeBeforeTheEnd;
        ASSERT_TRUE(engine::File::ReadAllText(engine::PlayerPrefs::FilePath(), storeBeforeTheEnd));
        if (c.won) {
            auction->PlaceBidCommand(auction->auctionGroup.Get(), 300.0f);
            turns->bidders[1]->currentBidAmount = 300.0f;
        }
        turns->EndAuction();
        ASSERT_EQ(player->HasWonBid(), c.won);
        // A win costs 300 on top of the fee, so 1000 - 100 - 300 leaves 600. A loss leaves the 900
        // that remained after the fee.
        const int paid = c.won ? 300 : 0;
        EXPECT_EQ(Cash(), 900 - paid);
        EXPECT_EQ(PrefManager::PlayerCurrentXP(), c.won ? 10 : 0);

        if (c.fileWithoutTheEnd) {
            std::string saved;
            ASSERT_TRUE(engine::File::ReadAllText(AuctionDataManager::FilePath(), saved));
            auto onDisk = AuctionDataFormat::Read(saved);
            ASSERT_TRUE(onDisk && onDisk->lastAuctionEnd);
            // Removes only the record of the last end and keeps the unit lists. Without that
            // record the start can tell that the unit is finished, but not what the store still
            // owes.
            onDisk->lastAuctionEnd.reset();
            ASSERT_TRUE(engine::File::WriteAllText(AuctionDataManager::FilePath(), AuctionDataFormat::Write(*onDisk)));
        }
        ASSERT_TRUE(engine::File::WriteAllText(engine::PlayerPrefs::FilePath(), storeBeforeTheEnd));
        engine::PlayerPrefs::Reload();
        ASSERT_EQ(PrefManager::IsAuctionSelected(), 1);
        ASSERT_EQ(Cash(), 900);

        const bool madeGood = !c.fileWithoutTheEnd;
        // Counts the log lines for the price paid, such as "cash after deduction: 600" for the
        // win. The log is cleared before the two starts and not between them, so a second
        // deduction would show as 2.
        auto deductions = [&] {
            int n = 0;
            for (const auto& line : log.Lines()) n += line.message == "cash after deduction: " + std::to_string(900 - paid);
            return n;
        };
        log.Clear();
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            Restart();
            // Discards values that exist only in memory, so the checks below prove that the
            // settlement reached the disk.
            engine::PlayerPrefs::Reload();  // what the store holds on disk
            EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
            EXPECT_FALSE(auction->auctionGroup) << "an ended auction was set up again";
            EXPECT_EQ(Cash(), madeGood ? 900 - paid : 900);
            EXPECT_EQ(deductions(), madeGood && c.won ? 1 : 0) << "the price is paid as the game pays, once";
            EXPECT_EQ(PrefManager::PlayerCurrentXP(), madeGood && c.won ? 10 : 0);
            // The level manager keeps its own XP, which must agree with the store after the
            // settlement and not hold the value from before it.
            EXPECT_EQ(PlayerLevelManager::Instance()->CurrentXp(), PrefManager::PlayerCurrentXP());
            EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), madeGood && c.won ? 1 : 0);
            // The item group counts as used after a loss as well as a win, while the older file
            // leaves the stored number at 0.
            EXPECT_EQ(PrefManager::UsedItemGroupNumber(), madeGood ? group : 0);
            EXPECT_EQ(LotPlace(0, unit)->childCount(), madeGood && c.won ? 1 : 0) << "the won lot stands in its unit";
        }
    }
}

// After an end the store took, the save file still holds that end until the next choice: a
// restart takes nothing from it, and the choice drops it.
TEST_F(DirectorTest, AnEndTheStoreTookIsNotTakenAgain) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    auction->PlaceBidCommand(auction->auctionGroup.Get(), 300.0f);
    turns->bidders[1]->currentBidAmount = 300.0f;
    turns->EndAuction();
    Seconds(5.0f);
    // The record is still there although the store has already taken the end, so its presence
    // alone must not trigger another payment. The cash stays at 1000 - 100 - 300 = 600 across the
    // restart.
    ASSERT_TRUE(AuctionDataManager::Instance()->lastAuctionEnd);
    Restart();
    EXPECT_EQ(Cash(), 600);
    EXPECT_EQ(PrefManager::PlayerCurrentXP(), 10);
    EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), 1);
    director->SelectAuctionArea(0, 100);
    // Were the record kept past a new choice, a restart during this second auction could mistake
    // the first end for its own and not resume the paid unit.
    EXPECT_FALSE(AuctionDataManager::Instance()->lastAuctionEnd);
    Restart();
    EXPECT_EQ(Cash(), 500);
    ASSERT_TRUE(auction->auctionGroup) << "the paid, unfinished auction resumes";
}

TEST_F(DirectorTest, AKillAfterTheStoreSaysPaidResumesTheUnitAndOneWithoutASaveFileIsSetUpAfresh) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    const int unit = director->currentAuctionUnitNumber;
    Restart();
    EXPECT_EQ(director->currentAuctionUnitNumber, unit);
    ASSERT_TRUE(auction->auctionGroup) << "a paid, unfinished auction resumes";

    // A store saying "paid" with no save file at all (lost or deleted): a unit is set up afresh.
    ASSERT_TRUE(engine::File::Delete(AuctionDataManager::FilePath()));
    Restart();
    EXPECT_TRUE(auction->auctionGroup);
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 1);
    EXPECT_EQ(Cash(), 900);
}

TEST_F(DirectorTest, ThePlayersBidFromTheLastAuctionDoesNotLeadTheNext) {
    RegisterGroups();
    Store(5000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    EndAuction(*director, *auction, *turns, 2000.0f, 2000.0f);  // won dear
    ASSERT_TRUE(player->HasWonBid());
    Seconds(5.0f);
    director->SelectAuctionArea(0, 100);
    // The bid is cleared when the next area is chosen, since the player object carries over from
    // one auction to the next.
    EXPECT_EQ(player->currentBidAmount, 0.0f) << "a bid of 2000 left over would lead a lot that opens lower";
    EXPECT_LT(player->currentBidAmount, PlaceBidOnGroupCommand::PublishedBid()) << "so its bid button is on";
}

TEST_F(DirectorTest, AWonUnitIsRebuiltWithItsDoorOpenAndWithoutSoldItems) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    const int unit = director->currentAuctionUnitNumber;
    const int group = director->itemGroupNumGlobal;
    EndAuction(*director, *auction, *turns, 500.0f, 500.0f);
    PrefManager::SetAuctionArea1WonUnitNumbers(1);
    // An item's ID is its group number times 100 plus its place in the group, so group 1 has 101
    // and 102. Marking the first as sold should leave one of the two after the rebuild.
    AuctionDataManager::Instance()->SaveAuctionItemData(group * 100 + 1, true);

    Restart();
    Seconds(1.0f);
    ASSERT_EQ(LotPlace(0, unit)->childCount(), 1);
    auto* lot = LotPlace(0, unit)->GetChild(0)->gameObject()->GetComponent<AuctionGroup>();
    ASSERT_NE(lot, nullptr);
    int left = 0;
    // An item removed from the lot can leave an empty handle in the list, so the handles are
    // tested instead of taking the list's size.
    for (const auto& item : lot->AuctionItems()) left += item ? 1 : 0;
    EXPECT_EQ(left, 1) << "the sold item stays sold";
    EXPECT_FLOAT_EQ(Door(0, unit)->localPosition().y, kDoorOpenY);
}

TEST_F(DirectorTest, OldSaveFilesWithoutLostUnitsStillRead) {
    // The text has neither the lost list nor the pending one. A missing list must read as an empty
    // list, not a null one, because callers go straight through the pointer. Writing and reading
    // again checks that the won unit survives the round trip.
    auto wrapper = AuctionDataFormat::Read(
        R"({"auctionDataList": [{"auctionAreaNumber": 1, "auctionUnitsWon": [{"auctionUnitNumberWon": 2, "itemGroupNumberWon": 3}]}]})");
    ASSERT_TRUE(wrapper);
    ASSERT_EQ(wrapper->auctionDataList.size(), 1u);
    EXPECT_TRUE(wrapper->auctionDataList[0].auctionUnitsLost->empty());
    auto again = AuctionDataFormat::Read(AuctionDataFormat::Write(*wrapper));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->auctionDataList[0].auctionUnitsWon->size(), 1u);
}

TEST_F(DirectorTest, ALotThatCannotBeBuiltUndoesTheChoiceAndReturnsTheFee) {
    RegisterGroups(5);
    Store(1000, 50);
    // With 50 XP the groups still come in order, so a stored 4 makes group 5 next, the very one
    // that cannot be built here.
    PrefManager::SetUsedItemGroupNumber(4);
    MakeTown();
    director->SelectAuctionArea(0, 100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup5"));
    // The failure shows only after the fee is taken, so everything the choice did has to be rolled
    // back: fee, flag, bidders, pending entry and the disabled cards.
    EXPECT_EQ(Cash(), 1000);
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
    EXPECT_FALSE(auction->auctionGroup);
    EXPECT_TRUE(turns->bidders.empty());
    EXPECT_TRUE(AuctionDataManager::Instance()->GetAuctionUnitsNotCompletedByArea(0)->empty());
    for (const auto& card : director->auctionAreaSelectionPanelUIs)
        EXPECT_TRUE(card->auctionAreaSelectionBtn->interactable());
}

TEST_F(DirectorTest, TheFeeIsChargedWhileAnotherCashFlyUpRuns) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    // Stands in for a fly-up already running. It may suppress the new animation, but the fee of
    // 100 must still be deducted.
    director->ShouldNotShowCashTweenAnim = true;
    director->SelectAuctionArea(0, 100);
    EXPECT_EQ(Cash(), 900);
}

TEST_F(DirectorTest, WithEveryUnitUsedAnEmptyUnitIsPreferred) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    auto* save = AuctionDataManager::Instance();
    // Unit n gets group n + 1 and is marked as ended, which leaves no free unit in the area. Unit
    // 1 therefore holds items 201 and 202.
    for (int unit = 0; unit < kUnits; ++unit) save->SaveAuctionData(0, unit, unit + 1, true);
    save->SaveAuctionItemData(2 * 100 + 1, true);  // unit 1 holds group 2: both items sold
    save->SaveAuctionItemData(2 * 100 + 2, true);
    PrefManager::SetAuctionArea1WonUnitNumbers(kUnits);
    Restart();
    EXPECT_TRUE(auction->GetAvailableAuctionUnitNumbers(0).empty());
    EXPECT_EQ(auction->GetAuctioUnitNumber(0), 1) << "unit 0 still holds its items";

    // Puts item 202 back, so unit 1 is no longer empty and the choice falls to unit 0. The manager
    // is fetched again because save was taken before the restart.
    AuctionDataManager::Instance()->SaveAuctionItemData(2 * 100 + 2, false);
    Restart();
    EXPECT_EQ(auction->GetAuctioUnitNumber(0), 0) << "with no empty unit, unit 0 as before";
}

TEST_F(DirectorTest, AnItemLeftFromAUnitAuctionedAgainSellsWithoutMarkingTheNewLotsTwinSold) {
    RegisterGroups();
    Store(1000, 0);
    MakeTown();
    auto* save = AuctionDataManager::Instance();
    // Every unit holds group 2, so items 201 and 202 exist once in each. The sale on the next line
    // therefore also names area 0 and unit 1, or it could not say whose crate is gone.
    for (int unit = 0; unit < kUnits; ++unit) save->SaveAuctionData(0, unit, 2, true);
    save->SaveAuctionItemData(2 * 100 + 1, true, 0, 1);  // unit 1's crate sold
    PrefManager::SetAuctionArea1WonUnitNumbers(kUnits);
    Restart();
    auto lampIn = [&](int unit) -> AuctionItem* {
        for (AuctionItem* item : LotPlace(0, unit)->gameObject()->GetComponentsInChildren<AuctionItem>())
            if (item->ItemID() == 2 * 100 + 2) return item;
        return nullptr;
    };
    // Unit 1's lamp is taken out and left lying, so unit 1 is the one auctioned again.
    AuctionItem* oldLamp = lampIn(1);
    ASSERT_NE(oldLamp, nullptr);
    // With its crate sold and its lamp outside, unit 1 holds nothing and is preferred for the next
    // auction. The lamp itself lives on and can still be sold.
    AuctionGroup::TakeOut(*oldLamp->transform(), nullptr);
    Frames(1);
    PrefManager::SetUsedItemGroupNumber(1);  // the next lot is group 2 again: a twin of the lamp
    director->SelectAuctionArea(0, 100);
    // From here the old lamp and the new lot's lamp share area 0, unit 1 and ID 202, so those
    // numbers alone cannot tell them apart when one is sold.
    ASSERT_EQ(director->currentAuctionUnitNumber, 1);
    ASSERT_EQ(director->itemGroupNumGlobal, 2);
    auction->PlaceBidCommand(auction->auctionGroup.Get(), 300.0f);
    turns->bidders[1]->currentBidAmount = 300.0f;
    turns->EndAuction();
    ASSERT_TRUE(player->HasWonBid());

    auto* truck = engine::GameObject::Create("Inventory")->AddComponent<InventoryManager>();
    truck->AddItems(oldLamp);  // it went onto the truck, and is sold now
    SellItemCommand(oldLamp, truck).Execute();
    ASSERT_TRUE(oldLamp->IsItemSold());
    Seconds(5.0f);
    Restart();
    // If the old lamp's sale had been recorded against the new lot, the rebuild would leave out a
    // lamp the player has won and still owns.
    EXPECT_NE(lampIn(1), nullptr) << "the new lot's lamp was never sold";
}
