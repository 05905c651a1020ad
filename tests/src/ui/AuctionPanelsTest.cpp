/*
 * Checks the auction screens: the area cards, the bidding timer and buttons, the cash and level
 * alerts and the result list. The first fixture builds only the hub, the director and the panels,
 * so its tests set state by hand, call a hub method and read texts, sprites and active flags back.
 * A derived fixture adds a turn manager with three bidders, whose order and rank feed the result
 * rows. The last fixture loads the whole town and repeats the tap on a card there, among the other
 * HUD elements.
 */
#include "src/ui/AuctionPanelsBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/auction/OpponentsData.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/AuctionFinishPanelUI.h"
#include "src/ui/AuctionResultPanelView.h"
#include "src/ui/BiddingScreenView.h"
#include "src/ui/UIManager.h"
#include "src/world/RegisterGame.h"
#include "src/world/SceneCheck.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace bidtown;
using testing_support::EngineTest;

// False for null and also when some parent is inactive, so an element that is switched on still
// counts as not shown inside a closed panel.
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
template <class T>
bool Shown(const Ref<T>& ref) {
    // A reference to a GameObject is used directly, one to a component through the object it sits
    // on. The constexpr test compiles only the branch that fits T.
    if constexpr (std::is_same_v<T, GameObject>)
        return Shown(ref.Get());
    else
        return ref && Shown(ref->gameObject());
}

/// The element's own flag, whatever its panel shows.
template <class T>
bool On(const Ref<T>& ref) {
    // activeSelf tells a card's parts apart while the area panel round them is closed, where
    // activeInHierarchy would be false for all of them.
    if constexpr (std::is_same_v<T, GameObject>)
        return ref && ref->activeSelf();
    else
        return ref && ref->gameObject()->activeSelf();
}

/// The town's hub, director and auction panels, without the rest of the town.
class AuctionPanelsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub = GameObject::Create("UIManager")->AddComponent<UIManager>();
        director = GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The navigation HUD is not built here, but hub methods switch it on and off, so an empty
        // object takes its place.
        hub->navHudCanvasGO = GameObject::Create("NavHudCanvas");
        // The builder takes both by reference and fills their fields, so the hub and the director
        // have to exist first.
        AuctionPanelsBuilder::Build(*hub, *director);
        Frames(1);
    }
    AuctionAreaSelectionPanelUI& Card(int area) { return *director->auctionAreaSelectionPanelUIs[area]; }

    AIHandler* Opponent(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<OpponentsData>()->bidderName = name;
        // The sprite name is the bidder's name with a suffix, so Rosa gets RosaAvatar, and the
        // result rows can be checked for the right picture.
        object->GetComponent<OpponentsData>()->bidderAvatarSprite = name + "Avatar";
        return object->AddComponent<AIHandler>();
    }

    UIManager* hub = nullptr;
    GameManager* director = nullptr;
};

TEST_F(AuctionPanelsTest, EveryPanelStartsHiddenAndTheDirectorHoldsTheThreeCards) {
    for (const GameObject* panel : {hub->auctionSelectionPanel.Get(), hub->levelRequirePanelGO.Get(), hub->opponentsPanelScreen.Get(),
                                    hub->auctionStartTimerTxt->gameObject(), hub->biddingScreenUI.Get(),
                                    hub->alertPanelNotEnoughMoneyGO.Get(), hub->auctionFinsihPanelUI.Get(),
                                    hub->playerLevelupPanelGO.Get()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeInHierarchy()) << panel->name() << " shows before anything opens it";
    }
    // The size is asserted because Card indexes the list without a range check.
    ASSERT_EQ(director->auctionAreaSelectionPanelUIs.size(), 3u);
    for (int area = 0; area < 3; ++area)
        EXPECT_EQ(Card(area).AuctionAreaEntryFee(), AuctionPanelsBuilder::kEntryFees[area]) << "area " << area;
    EXPECT_EQ(hub->highestBidTxt->gameObject()->name(), "highestBidTxt") << "scripts find elements by their field's name";
    EXPECT_TRUE(hub->opponentsPanelTemplate && hub->auctionFinishPanelTemplate) << "the rows' templates";
}

TEST_F(AuctionPanelsTest, TheTimerShowsWholeSecondsFillsByTheTurnAndTakesItsStageColour) {
    // The fill is the time left divided by this turn length, so the turn manager has to exist
    // before the view is updated.
    GameObject::Create("TurnManager")->AddComponent<TurnManager>()->initialTimerValue = 11.0f;
    struct Row {
        float seconds;
        Color color;
    };
    const Color green = BiddingScreenView::kTimerGreen, orange = BiddingScreenView::kTimerOrange,
                red = BiddingScreenView::kTimerRed;
    // Orange covers the rows from 6 down to 4 and red those from 3 down, while 3.5 lies between
    // the two and is expected green, like 6.5 above them. A time of -1 is still red.
    const Row rows[] = {{11, green}, {7, green}, {6.5f, green}, {6, orange}, {4, orange},
                        {3.5f, green}, {3, red}, {0, red}, {-1, red}};
    for (const Row& row : rows) {
        hub->UpdateTimerView(row.seconds, row.seconds);
        const Color c = hub->timerFiller->color();
        // Only red, green and blue are compared, so the filler's alpha is free to differ.
        EXPECT_TRUE(c.x == row.color.x && c.y == row.color.y && c.z == row.color.z)
            << row.seconds << " s left shows the wrong stage";
        // For example, 4 s left gives 4 / 11, about 0.364, and -1 s is clamped to 0.
        EXPECT_FLOAT_EQ(hub->timerFiller->fillAmount(), std::clamp(row.seconds / 11.0f, 0.0f, 1.0f)) << row.seconds << " s left";
    }
    hub->UpdateTimerView(9.7f, 9.7f);
    EXPECT_EQ(hub->timerValueTxt->text(), "9s") << "the fraction is dropped, not rounded";
}

TEST_F(AuctionPanelsTest, EachCardShowsItsLockAndSelectionState) {
    // Stored before the view is refreshed, because the card's counter text, checked at the end, is
    // made from it.
    PrefManager::SetAuctionArea1WonUnitNumbers(3);
    struct Row {
        const char* state;
        bool unlocked, selected;
        const char* status;
        bool lock, overlay, selectedOverlay, pressable;
        const char* footer;
    };
    // Choosing an unlocked card keeps its fee and its footer; it shuts the select button and
    // brings up the selected overlay. Of the three states only the middle one can be pressed.
    const Row rows[] = {
        {"locked", false, false, "Locked", true, true, false, false, "PanelSmall"},
        {"unlocked", true, false, "100", false, false, false, true, "Panel"},
        {"unlocked and chosen", true, true, "100", false, false, true, false, "Panel"},
    };
    for (const Row& row : rows) {
        AuctionAreaSelectionPanelUI& card = Card(0);
        card.isUnlocked = row.unlocked;
        card.isSelected = row.selected;
        hub->SetAuctionAreaPanelView();
        SCOPED_TRACE(row.state);
        EXPECT_EQ(card.auctionAreaStatusTxt->text(), row.status);
        // One channel is enough to tell the colours apart: 1 for white against 182 / 255, about
        // 0.714, for grey.
        EXPECT_EQ(card.auctionAreaStatusTxt->color().x, row.unlocked ? 1.0f : 182.0f / 255.0f) << "white fee, grey Locked";
        EXPECT_EQ(On(card.lockImgGO), row.lock);
        EXPECT_EQ(On(card.requireLvlTxtGO), row.lock);
        EXPECT_EQ(On(card.currencyIconGO), !row.lock);
        EXPECT_EQ(On(card.feeTitleTxt), !row.lock);
        EXPECT_EQ(On(card.auctionAreaLockedOverlayBtn), row.overlay);
        EXPECT_EQ(On(card.auctionAreaSelectedOverlayBtn), row.selectedOverlay);
        EXPECT_EQ(card.auctionAreaSelectionBtn->interactable(), row.pressable);
        EXPECT_EQ(card.auctionAreaLockStatusInfoPanel->sprite(), row.footer);
    }
    EXPECT_EQ(Card(0).auctionUnitsAmountTxt->text(), "Auction Unit: 3 / 15");
}

TEST_F(AuctionPanelsTest, TheWonUnitTextFollowsTheFee) {
    PrefManager::SetAuctionArea1WonUnitNumbers(1);
    PrefManager::SetAuctionArea2WonUnitNumbers(2);
    PrefManager::SetAuctionArea3WonUnitNumbers(5);
    // The fee picks the area, and with it both the stored count and the total of 15, 4 or 6. A fee
    // outside these three, such as 300, gives a bare 0 / 0 without the caption.
    EXPECT_EQ(hub->SetAuctionWonCounterTxt(100), "Auction Unit: 1 / 15");
    EXPECT_EQ(hub->SetAuctionWonCounterTxt(250), "Auction Unit: 2 / 4");
    EXPECT_EQ(hub->SetAuctionWonCounterTxt(500), "Auction Unit: 5 / 6");
    EXPECT_EQ(hub->SetAuctionWonCounterTxt(300), "0 / 0");
}

TEST_F(AuctionPanelsTest, AfterAChoiceTheOtherCardsWaitAndAResetUncoversThem) {
    PrefManager::SetPlayerCurrentXP(80);  // opening the panel unlocks areas 1 and 2
    // Opening the panel also makes Shown usable for the cards, since it needs every parent to be
    // active.
    hub->SetAuctionSelectionPanelActiveStatus();
    for (int area = 0; area < 3; ++area)
        hub->SetUnlockedNotSelectedAuctionAreaView(director->auctionAreaSelectionPanelUIs, area, area == 1, Card(area).isUnlocked);
    // Area 1 in this zero-based loop is the chosen card and gets the selected overlay. Card 0 is
    // unlocked but not chosen, so it gets the overlay that asks to finish the other one first.
    EXPECT_TRUE(Shown(Card(1).auctionAreaSelectedOverlayBtn));
    EXPECT_FALSE(Shown(Card(1).auctionAreaCompletePreviousOverlayBtn));
    EXPECT_TRUE(Shown(Card(0).auctionAreaCompletePreviousOverlayBtn));
    EXPECT_FALSE(Shown(Card(2).completePreviousTxtGO)) << "a locked card is left alone";
    // The director's reset after the auction hides the caption object: the overlay inside it
    // must go with it, or the card could never be chosen again.
    Card(0).completePreviousTxtGO->SetActive(false);
    EXPECT_FALSE(Shown(Card(0).auctionAreaCompletePreviousOverlayBtn));
}

TEST_F(AuctionPanelsTest, ATapOnAnOpenCardsSelectButtonReachesItAndALockedCardAsksForItsLevel) {
    int chosen = 0;
    hub->SetAuctionSelectionPanelActiveStatus();  // rebinds the cards' buttons to the director
    // Added only after the rebinding, which could otherwise drop it. It stands beside the
    // director's own handler, so the tap runs both.
    Card(0).auctionAreaSelectionBtn->onClick.AddListener([&] { ++chosen; });
    EXPECT_TRUE(Shown(hub->auctionSelectionPanel));
    EXPECT_FALSE(Shown(hub->navHudCanvasGO));
    // A tap goes through the pointer and fails when something covers the button, which invoking
    // onClick directly would not notice.
    EXPECT_TRUE(PointerDriver::Tap("areaCard1/Face/auctionAreaLockStatusInfoPanel/auctionAreaSelectionBtn"));
    EXPECT_EQ(chosen, 1);
    // The director refused the fee (no cash here) with its alert; put it away.
    if (hub->alertPanelNotEnoughMoneyGO) hub->alertPanelNotEnoughMoneyGO->SetActive(false);

    // The player was given no XP in this test, so the second card stays locked and its overlay
    // button takes the tap.
    EXPECT_TRUE(PointerDriver::Tap("areaCard2/Face/auctionAreaLockedOverlayBtn"));
    EXPECT_TRUE(Shown(hub->levelRequirePanelGO));
    EXPECT_EQ(hub->levelRequirePanelBodyTxt->text(), "Require Level <color=#DEAF13><b>3</b></color> to unlock");
    EXPECT_TRUE(hub->eventPanelisActive);
    EXPECT_TRUE(PointerDriver::Tap("levelRequirePanelGOOkBtn"));
    EXPECT_FALSE(Shown(hub->levelRequirePanelGO));
    EXPECT_FALSE(hub->eventPanelisActive);
}

TEST_F(AuctionPanelsTest, EnablingTheBidButtonsFirstTellsTheProposalAndDisablingTellsNothing) {
    std::vector<bool> interactableWhenTold;
    // The listener notes the button's state at the moment of the event. A check after the call
    // could not show the order, because the buttons are enabled by then.
    auto listener = [&](bool) { interactableWhenTold.push_back(hub->playerBidBtn->interactable()); };
    AuctionManager::onPlayerBiddingBtnActive.Add(hub, listener);
    // Disabling first also gives a known start: the false recorded by the later event then means
    // that enabling had not happened yet.
    hub->ShowPlayerBiddingPanel(false);
    EXPECT_TRUE(interactableWhenTold.empty()) << "disabling raises nothing";
    EXPECT_FALSE(hub->playerBidIncreaseBtn->interactable() || hub->playerBidDecreaseBtn->interactable() ||
                 hub->playerBidBtn->interactable());
    hub->ShowPlayerBiddingPanel(true);
    ASSERT_EQ(interactableWhenTold.size(), 1u);
    EXPECT_FALSE(interactableWhenTold[0]) << "the event comes before the buttons are enabled";
    EXPECT_TRUE(hub->playerBidIncreaseBtn->interactable() && hub->playerBidDecreaseBtn->interactable() &&
                hub->playerBidBtn->interactable());
}

TEST_F(AuctionPanelsTest, ClosingTheCashAlertOverTheAreaPanelKeepsTheNavigationHudHidden) {
    for (bool areaPanelOpen : {true, false}) {
        // Each pass sets up by hand the state of an open alert, since closing it in the first pass
        // has cleared the flags. With the area panel still open behind the alert the navigation
        // HUD must stay off; without it, closing the alert switches the HUD back on.
        hub->auctionSelectionPanel->SetActive(areaPanelOpen);
        hub->navHudCanvasGO->SetActive(false);
        hub->alertPanelNotEnoughMoneyGO->SetActive(true);
        director->IsAlertPanelActive = true;
        hub->eventPanelisActive = true;
        hub->CloseNotEnoughBidMoneyPanel();
        EXPECT_FALSE(Shown(hub->alertPanelNotEnoughMoneyGO));
        EXPECT_EQ(hub->navHudCanvasGO->activeSelf(), !areaPanelOpen) << "area panel open: " << areaPanelOpen;
        EXPECT_FALSE(director->IsAlertPanelActive) << "the turn timer must not stay held";
        EXPECT_FALSE(hub->eventPanelisActive);
    }
}

// Adds the bidders from whom the result list is made. Their turn order is Rosa, the player, Earl,
// with the player in the middle, so a list that merely copied the turn order would be wrong both
// when the player wins and when Earl does.
class AuctionResultTest : public AuctionPanelsTest {
protected:
    void SetUp() override {
        AuctionPanelsTest::SetUp();
        turns = GameObject::Create("TurnManager")->AddComponent<TurnManager>();
        first = Opponent("Rosa");
        player = GameObject::Create("Player")->AddComponent<PlayerBidder>();
        player->isPlayer = true;
        player->playerCharacterSprite = "PlayerAvatar";
        second = Opponent("Earl");
        turns->bidders = {Ref<Bidder>(first), Ref<Bidder>(player), Ref<Bidder>(second)};
        Frames(1);
    }
    void Rank(Bidder* winner) {
        for (const Ref<Bidder>& b : turns->bidders) {
            // Positions count from 0 and the rows show them plus one, so 0 reads 1 and 2 reads 3.
            // Both losers get 2, which leaves their order to something other than the rank.
            b->hasWonBid = b.Get() == winner;
            b->positionInAuction = b.Get() == winner ? 0 : 2;
        }
    }
    // Usable only between filling the result panel and closing it, because closing destroys the
    // rows and empties the list.
    AuctionFinishPanelUI& Row(int i) {
        return *hub->auctionFinishPanelUIGOs[i]->GetComponent<AuctionFinishPanelUI>();
    }
    TurnManager* turns = nullptr;
    AIHandler* first = nullptr;
    PlayerBidder* player = nullptr;
    AIHandler* second = nullptr;
};

TEST_F(AuctionResultTest, AWonAuctionListsThePlayerFirstInGreenAndBold) {
    Rank(player);
    hub->SetAuctionFinsihPanelView();
    ASSERT_EQ(hub->auctionFinishPanelUIGOs.size(), 3u);
    // The amount is asked from the price handler and not written out, so the check covers the
    // sign, the colour and the formatting round it, whatever the sum is.
    const std::string profit = NumberText::Format(ItemsPriceCalculationHandler::ItemsTotalProfit());
    EXPECT_EQ(Row(0).bidderName->text(), "<b>You</b>");
    EXPECT_EQ(Row(0).bidderProfitInfoTxt->text(), "<color=#59E42E>+" + profit + "</color>");
    EXPECT_EQ(Row(0).bidderPositionTxt->text(), "<color=#59E42E>1</color>");
    EXPECT_EQ(Row(0).bidderAvatarImg->sprite(), "PlayerAvatar");
    EXPECT_EQ(Row(0).auctionFinishPanelHighlighterImg->sprite(), hub->auctionFinishBidderHighlighterPlayer);
    EXPECT_TRUE(Shown(Row(0).winnerShinerImg));
    // The losers share a rank and keep the turn order.
    EXPECT_EQ(Row(1).bidderName->text(), "Rosa");
    EXPECT_EQ(Row(1).bidderAvatarImg->sprite(), "RosaAvatar");
    EXPECT_EQ(Row(1).auctionFinishPanelHighlighterImg->sprite(), hub->auctionFinishBidderHighlighterNPC);
    EXPECT_EQ(Row(2).bidderName->text(), "Earl");
    EXPECT_EQ(Row(2).bidderPositionTxt->text(), "3");
    EXPECT_EQ(Row(2).bidderProfitInfoTxt->text(), "0");
    EXPECT_FALSE(Shown(Row(2).winnerShinerImg));
    // The header picture follows the player's outcome: entry 0 for a won auction, entry 1 for a
    // lost one.
    EXPECT_EQ(hub->auctionFinishPanelHeaderImg->sprite(), hub->auctionFinishPanelTitleSprites[0]);
    EXPECT_TRUE(hub->eventPanelisActive);
}

TEST_F(AuctionResultTest, ALostAuctionRanksTheWinnerFirstAndClosingTwiceDestroysOnce) {
    Rank(second);
    director->ShouldShowXpTweenAnim = false;
    hub->SetAuctionFinsihPanelView();
    // Bold marks the winner's row and not the player's, so Earl is bold here and You is plain.
    // Rosa stands before the player because she bids earlier in the turn order.
    EXPECT_EQ(Row(0).bidderName->text(), "<b>Earl</b>");
    EXPECT_EQ(Row(1).bidderName->text(), "Rosa");
    EXPECT_EQ(Row(2).bidderName->text(), "You");
    EXPECT_EQ(Row(2).bidderPositionTxt->text(), "3");
    EXPECT_EQ(Row(2).bidderProfitInfoTxt->text(), "0");
    EXPECT_EQ(hub->auctionFinishPanelHeaderImg->sprite(), hub->auctionFinishPanelTitleSprites[1]);

    // The references are copied before closing, because the hub empties its own list. A copied
    // reference turns false once its object is destroyed, which is what the loop below checks.
    std::vector<Ref<GameObject>> rows = hub->auctionFinishPanelUIGOs;
    hub->CloseAuctionFinishPanel();
    EXPECT_FALSE(Shown(hub->auctionFinsihPanelUI));
    EXPECT_TRUE(hub->auctionFinishPanelUIGOs.empty());
    for (const Ref<GameObject>& row : rows) EXPECT_FALSE(row) << "rows are destroyed on close";
    EXPECT_FALSE(hub->eventPanelisActive);
    EXPECT_EQ(hub->instructionBarCVG.Get(), nullptr) << "the HUD is not built here; closing must not need it";
    // The second close finds an empty list and must get through without touching the rows already
    // destroyed.
    hub->CloseAuctionFinishPanel();
    EXPECT_TRUE(hub->auctionFinishPanelUIGOs.empty());
}

TEST_F(AuctionPanelsTest, AnOutLabelFadesAfterThreeAndAHalfSecondsAndAnAmountStays) {
    GameObject* label = GameObject::Create("Label");
    auto* group = UIBuilder::Panel(label, {.name = "Group"});
    auto* amount = UIBuilder::Text(group, {.name = "Amount"});
    auto* title = UIBuilder::Text(group, {.name = "Title"});
    // An amount of 150 with the last flag false gives the price text and no fade. The later call
    // with 0 and true gives the out text, hides the title and starts the fade.
    hub->SetBidAmountTxtView(group, 1.0f, amount, title, 150.0f, false);
    EXPECT_EQ(amount->text(), "$150!");
    // Four seconds is past the time at which an out label fades, so a fade started for an amount
    // would be seen.
    Seconds(4.0f);
    EXPECT_EQ(group->alpha(), 1.0f) << "a label with an amount stays";
    hub->SetBidAmountTxtView(group, 1.0f, amount, title, 0.0f, true);
    EXPECT_EQ(amount->text(), "I am out");
    EXPECT_FALSE(title->gameObject()->activeSelf());
    // The waits of 3.4 s and 0.2 s bracket the fade. The alpha is still 1 before it and already 0
    // after 3.6 s in total, so the label goes out quickly and not by a long blend.
    Seconds(3.4f);
    EXPECT_EQ(group->alpha(), 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(group->alpha(), 0.0f);
}

// Loads the real town scene, so that the panels are tested among the rest of the HUD. RegisterGame
// runs before the lookup that finds the scene by its name.
class TownPanelsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGame();
        SceneManager::LoadScene(SceneManager::BuildIndexOf("Town"));
        Frames(1);
    }
};

TEST_F(TownPanelsTest, TheTownBuildsThePanelsHiddenAndTheOpenedAreaPanelTakesTaps) {
    UIManager* hub = UIManager::Instance();
    GameManager* director = GameManager::Instance();
    ASSERT_TRUE(hub && director);
    ASSERT_TRUE(hub->auctionSelectionPanel && hub->biddingScreenUI && hub->auctionFinsihPanelUI) << "the town builds the panels";
    EXPECT_FALSE(Shown(hub->auctionSelectionPanel));
    EXPECT_FALSE(Shown(hub->biddingScreenUI));
    ASSERT_EQ(director->auctionAreaSelectionPanelUIs.size(), 3u) << "the director holds the town's cards";
    // The same tap is made again once the area panel is open. It succeeds here and must fail
    // there, which shows that the open panel makes the difference and not the button's name.
    EXPECT_TRUE(PointerDriver::Tap("pauseBtn")) << "the hidden panels cover nothing of the HUD";

    int chosen = 0;
    hub->SetAuctionSelectionPanelActiveStatus();  // unlocks area 1 and binds the cards to the director
    director->auctionAreaSelectionPanelUIs[0]->auctionAreaSelectionBtn->onClick.AddListener([&] { ++chosen; });
    EXPECT_TRUE(PointerDriver::Tap("areaCard1/Face/auctionAreaLockStatusInfoPanel/auctionAreaSelectionBtn"));
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(PointerDriver::Tap("pauseBtn")) << "the open panel covers the HUD";
}

}  // namespace
