/*
 * Plays auctions in the real town from choosing an area to the end, then reads cash, save data and
 * scene objects. The route is fixed: SelectAuctionArea takes the fee and picks the unit, the
 * player's model is placed at that unit's start point, and the start button opens the auction.
 * Later tests let it be lost or won, and reload the town to see what is restored from disk. Two
 * more measure screen rectangles, so that labels and buttons are not covered.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "engine/ui/NavigationMarker.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/player/PlayerTriggerDetection.h"
#include "src/ui/UIManager.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/world/SceneCheck.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

class TownAuctionStartTest : public testing_support::TownFixture {
protected:
    // The cash is set before the town loads, so its managers start with it; with the first area's
    // fee of 100 gone, the tests expect 900.
    void SetUp() override {
        TownFixture::SetUp();
        PrefManager::SetTotalCash(1000);
        LoadTownPastTutorial();
        Frames(1);
    }
    /// Chooses the first area, stands the player's model on the chosen unit's start point (its
    /// effect removed) and starts the auction; returns the unit.
    int StartAuctionInFirstArea() {
        GameManager& director = *GameManager::Instance();
        director.SelectAuctionArea(0, director.auctionAreaSelectionPanelUIs[0]->auctionAreaEntryFee);
        // Known only after the area is selected, since that call picks the unit. It serves
        // directly as an index into the start points, doors and spawn points.
        const int unit = director.currentAuctionUnitNumber;
        Transform* start = director.auctionStartPoints[0].auctionStartPoints[unit].Get();
        // The effect holds the trigger that opens the opponents list. With it gone, standing at
        // the start point cannot set that off, and the two calls below do the work in its place.
        Destroy(start->GetChild(0)->gameObject());
        director.SpawnPlayerCharacterModel(start);
        director.auctionManager->OnAuctionStartBtn();
        return unit;
    }
};

}  // namespace

TEST_F(TownAuctionStartTest, ChoosingAreaOneAndStartingPlacesTheLotOpponentsDoorAndZoom) {
    GameManager& director = *GameManager::Instance();
    // There have to be at least two templates, because an auction in this area seats two
    // opponents.
    ASSERT_GE(director.opponentBidderTemplates.size(), 2u);
    for (const auto& opponent : director.opponentBidderTemplates) {
        auto* bidder = opponent->GetComponent<AIHandler>();
        ASSERT_NE(bidder, nullptr) << opponent->name() << " is no bidder";
        EXPECT_TRUE(bidder->aiBidAmountTxt) << opponent->name() << "'s label is not wired";
    }
    ASSERT_TRUE(director.playerBidder);
    ASSERT_EQ(director.auctionAreaSelectionPanelUIs.size(), 3u);

    director.SelectAuctionArea(0, director.auctionAreaSelectionPanelUIs[0]->auctionAreaEntryFee);
    EXPECT_EQ(PrefManager::TotalCash(), 900);
    const int unit = director.currentAuctionUnitNumber;
    AuctionManager& auction = *director.auctionManager;
    // Stops here if there is no lot, since the next check goes through the pointer.
    ASSERT_TRUE(auction.auctionGroup) << "no lot built from the content's item groups";
    EXPECT_EQ(auction.auctionGroup->transform()->parent(),
              auction.auctionAreaSpawnPoints[0].itemGroupSpawnPoints[unit].Get());
    // The holder's children are the opponents' places: the first opponent hangs under child 0, the
    // second under child 1.
    Transform* holder = director.opponentsSpawnPoints[0].opponentSpawnPoints[unit].Get();
    ASSERT_EQ(director.aiHandlers.size(), 2u);
    for (int place = 0; place < 2; ++place)
        EXPECT_EQ(director.aiHandlers[place]->transform()->parent(), holder->GetChild(place));
    Transform* start = director.auctionStartPoints[0].auctionStartPoints[unit].Get();
    EXPECT_EQ(start->childCount(), 1) << "the start-point effect";
    // The player sits at index 1 of the bidders, so is second in the list.
    EXPECT_EQ(TurnManager::Instance()->bidders[1].Get(), director.playerBidder.Get());

    // The player's trigger at the start point opens the opponents list and swaps the walking
    // body for the bidding model, once.
    const Ref<GameObject> effect(start->GetChild(0)->gameObject());
    Collider* trigger = effect->GetComponentInChildren<Collider>();
    ASSERT_TRUE(trigger && trigger->gameObject()->CompareTag("AuctionStartPoint"));
    auto* detection = director.playerBidder->GetComponent<PlayerTriggerDetection>();
    ASSERT_NE(detection, nullptr);
    // Called directly in place of a physics contact, so the player need not be walked to the start
    // point.
    detection->OnTriggerEnter(trigger);
    EXPECT_TRUE(UIManager::Instance()->opponentsPanelScreen->activeSelf());
    EXPECT_EQ(UIManager::Instance()->opponentsPanelUIGOs.size(), 2u) << "a row for each opponent";
    ASSERT_TRUE(director.playerModelClone);
    ASSERT_TRUE(director.playerBidCamTransform);
    EXPECT_FALSE(effect) << "the start point's effect goes, so it fires once";
    auction.OnAuctionStartBtn();
    // The door reaches its target height within one second of the button, while the auction still
    // counts as not started. That flag falls at some point in the four seconds after.
    Seconds(1.0f);
    Transform* door = director.auctionStartPoints[0].auctionHouseDoors[unit].Get();
    EXPECT_FLOAT_EQ(door->localPosition().y, director.auctionStartPoints[0].doorTargetYPos);
    EXPECT_TRUE(director.IsNotAuctionStarted);
    Seconds(4.0f);
    EXPECT_FALSE(director.IsNotAuctionStarted);
    for (const auto& opponent : director.aiHandlers) EXPECT_TRUE(opponent->gameObject()->activeSelf());
}

// From the bidding view, once the zoom is back out, each rival's label stands clear of the
// highest bid's card, the timer under it and the minimap, so the amount it shows can be read.
TEST_F(TownAuctionStartTest, FromTheBiddingViewTheRivalsLabelsStandClearOfTheScreensReadOuts) {
    GameManager& director = *GameManager::Instance();
    StartAuctionInFirstArea();
    Seconds(8.0f);
    UIManager& ui = *UIManager::Instance();
    ASSERT_TRUE(ui.biddingScreenUI->activeInHierarchy());
    const Camera* camera = CameraRig::Find()->OutputCamera();
    // Two rectangles overlap if they do so on both axes. The comparisons are strict, so edges that
    // merely touch do not count.
    const auto overlaps = [](const UIRect& a, const UIRect& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    // The text's parent is measured, not the text itself, so the whole card has to stay clear.
    const UIRect card = RectTransform::Of(ui.highestBidTxt->transform()->parent()->gameObject())->ScreenRect();
    const UIRect timer = RectTransform::Of(ui.timerBarPanel.Get())->ScreenRect();
    const UIRect minimap = RectTransform::Of(ui.navHudCanvasGO->transform()->Find("Minimap")->gameObject())->ScreenRect();
    ASSERT_EQ(director.aiHandlers.size(), 2u);
    for (const auto& rival : director.aiHandlers) {
        // Called before the corners are read, so the label is measured as it stands after this
        // call.
        rival->SetAIBidAmountTxtRot();
        // The bounds begin inside out, so the first corner sets both. With corners at x 300 and
        // 420, low.x ends at 300, high.x at 420, and the label is 120 wide.
        Vector2 low(1e9f), high(-1e9f);
        for (const Vector3& corner : RectTransform::Of(rival->aiBidAmountImgContainer->gameObject())->WorldCorners()) {
            const Vector3 p = camera->WorldToScreenPoint(corner);
            // A point behind the camera still yields screen coordinates, but they say nothing
            // about where it is seen, so the rectangle would be meaningless.
            ASSERT_GT(p.z, 0.0f) << rival->name() << "'s label is behind the camera";
            low = glm::min(low, Vector2(p));
            high = glm::max(high, Vector2(p));
        }
        const UIRect label{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_FALSE(overlaps(label, card)) << rival->name() << "'s label is under the highest bid";
        EXPECT_FALSE(overlaps(label, timer)) << rival->name() << "'s label is under the timer";
        EXPECT_FALSE(overlaps(label, minimap)) << rival->name() << "'s label is under the minimap";
    }
}

// The rivals' list opens at the start point with the HUD's buttons still up along the bottom:
// its card leaves them uncovered.
TEST_F(TownAuctionStartTest, TheRivalsListLeavesTheHudButtonsUncovered) {
    UIManager& ui = *UIManager::Instance();
    ui.opponentsPanelScreen->SetActive(true);
    // A 16:9 screen, laid out now (the menu row is a layout group).
    UISystem::Get().SetScreenSize({1920.0f, 1080.0f});
    // The card is found as the start button's parent; moving the button to another parent in the
    // scene would make this measure something else.
    const UIRect card = RectTransform::Of(ui.auctionStartBtn->transform()->parent()->gameObject())->ScreenRect();
    for (const Button* button : {ui.auctionsBtn.Get(), ui.wareHouseBtn.Get(), ui.locksmithBtn.Get(), ui.inventoryDiplayBtn.Get()}) {
        const UIRect b = RectTransform::Of(button->gameObject())->ScreenRect();
        const bool overlaps = card.min().x < b.max().x && b.min().x < card.max().x && card.min().y < b.max().y && b.min().y < card.max().y;
        EXPECT_FALSE(overlaps) << button->gameObject()->name() << " is under the rivals' card";
    }
}

TEST_F(TownAuctionStartTest, AnAuctionThePlayerSitsOutIsLostAndLeavesOnlyThePawnShopMarked) {
    GameManager& director = *GameManager::Instance();
    const int unit = StartAuctionInFirstArea();
    TurnManager& turns = *TurnManager::Instance();
    // The player never bids, and the loop allows up to 600 seconds of play. It also ends when that
    // time runs out, which is why the flag is asserted afterwards.
    for (int second = 0; second < 600 && !turns.AuctionIsCompleted; ++second) Seconds(1.0f);
    ASSERT_TRUE(turns.AuctionIsCompleted) << "the auction never ended";
    // Gives what follows the auction's end time to play out before the store, the save and the
    // markers are read.
    Seconds(10.0f);

    EXPECT_EQ(PrefManager::TotalCash(), 900) << "only the fee was paid";
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
    EXPECT_FALSE(director.auctionManager->auctionGroup) << "the lost lot is gone";
    auto* save = AuctionDataManager::Instance();
    EXPECT_TRUE(save->GetAuctionUnitsWonByArea(0)->empty());
    // The size is asserted first because the next line reads the first entry.
    ASSERT_EQ(save->GetAuctionUnitsLostByArea(0)->size(), 1u);
    EXPECT_EQ(save->GetAuctionUnitsLostByArea(0)->at(0).auctionUnitNumberLost, unit);
    EXPECT_TRUE(save->GetAuctionUnitsNotCompletedByArea(0)->empty());
    // Of the five markers only index 3 may show.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(director.hudIndicators[i]->isVisible(), i == 3) << "marker " << i;
    EXPECT_TRUE(turns.bidders.empty());
}

TEST_F(TownAuctionStartTest, AnAuctionThePlayerWinsIsPaidForAndRebuiltWithItsDoorOpenAfterARestart) {
    // Raised after the town has loaded but before the fee is taken, so 99900 is left to outbid the
    // rivals with.
    PrefManager::SetTotalCash(100000);
    GameManager& director = *GameManager::Instance();
    const int unit = StartAuctionInFirstArea();
    PlayerBidder& player = *director.playerBidder;
    ASSERT_TRUE(OutbidTheRivalsToTheEnd()) << "the auction never ended";
    // Taken before the reload, which replaces the player along with the scene. The cast drops any
    // fraction, and the cash check below expects the same whole amount to have been paid.
    const int price = static_cast<int>(player.currentBidAmount);
    Seconds(10.0f);
    EXPECT_TRUE(player.HasWonBid());
    EXPECT_EQ(PrefManager::TotalCash(), 100000 - 100 - price);
    EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), 1);
    EXPECT_EQ(PrefManager::PlayerCurrentXP(), 10);
    ASSERT_EQ(AuctionDataManager::Instance()->GetAuctionUnitsWonByArea(0)->size(), 1u);

    // Loading the scene again stands in for a restart. The managers have to be fetched anew after
    // it; only the plain unit number carries over.
    SceneManager::LoadScene(SceneManager::BuildIndexOf("Town"));
    Frames(1);
    Seconds(1.0f);
    GameManager& again = *GameManager::Instance();
    Transform* place = again.auctionManager->auctionAreaSpawnPoints[0].itemGroupSpawnPoints[unit].Get();
    EXPECT_EQ(place->childCount(), 1) << "the won lot stands in its unit again";
    // Nobody presses the start button after the reload, so the door can be at its target height
    // only because the town's start put it there.
    EXPECT_FLOAT_EQ(again.auctionStartPoints[0].auctionHouseDoors[unit]->localPosition().y,
                    again.auctionStartPoints[0].doorTargetYPos);
    EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
}

// The town's start makes good a won auction whose end reached the save file but not the store
// (killed between the two writes): paid, counted and its lot standing, once.
TEST_F(TownAuctionStartTest, AWinTheStoreMissedIsPaidAtTheNextStartOnce) {
    PrefManager::SetTotalCash(100000);
    const int unit = StartAuctionInFirstArea();
    Frames(1);
    std::string storeBeforeTheEnd;
    // A copy of the store's file while the auction is running: the fee is paid and the auction
    // selected, but nothing of the win is in it yet.
    ASSERT_TRUE(File::ReadAllText(PlayerPrefs::FilePath(), storeBeforeTheEnd));
    PlayerBidder& player = *GameManager::Instance()->playerBidder;
    ASSERT_TRUE(OutbidTheRivalsToTheEnd()) << "the auction never ended";
    ASSERT_TRUE(player.HasWonBid());
    const int cash = 100000 - 100 - static_cast<int>(player.currentBidAmount);
    ASSERT_EQ(PrefManager::TotalCash(), cash);
    // The file is put back first and then reloaded. Without the reload the store in memory would
    // still hold the win, and the test would prove nothing.
    ASSERT_TRUE(File::WriteAllText(PlayerPrefs::FilePath(), storeBeforeTheEnd));
    PlayerPrefs::Reload();
    // Confirms the state to be repaired: the store believes the auction is still on, while the
    // save already has its end.
    ASSERT_EQ(PrefManager::IsAuctionSelected(), 1);

    // The first start has to make the payment and the second must leave it alone. At a price of
    // 650 the cash is 99250 after both; paying twice would leave 98600, with 20 XP and a count of
    // 2.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        SceneManager::LoadScene(SceneManager::BuildIndexOf("Town"));
        Frames(1);
        Seconds(1.0f);
        // Reads the values back from the file, so a repair made only in memory would not pass.
        PlayerPrefs::Reload();
        EXPECT_EQ(PrefManager::TotalCash(), cash);
        EXPECT_EQ(PrefManager::PlayerCurrentXP(), 10);
        EXPECT_EQ(PrefManager::AuctionArea1WonUnitNumbers(), 1);
        EXPECT_EQ(PrefManager::IsAuctionSelected(), 0);
        GameManager& again = *GameManager::Instance();
        EXPECT_FALSE(again.auctionManager->auctionGroup) << "the ended auction was set up again";
        // Exactly one child: none would mean the lot was not rebuilt, and two that it was built
        // twice.
        EXPECT_EQ(again.auctionManager->auctionAreaSpawnPoints[0].itemGroupSpawnPoints[unit]->childCount(), 1)
            << "the won lot stands in its unit";
    }
}
