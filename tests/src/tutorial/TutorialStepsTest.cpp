/*
 * Runs the real town and takes the tutorial through its steps, checking the instruction text, the
 * pointing overlay and the objects each step shows or hides. Control goes through a static
 * next-step event, which either jumps to an index or moves on by one; the outcome is read from the
 * tutorial, the UI manager and the director. These are fetched anew after a load, since some tests
 * tear the town down and build it again midway. Step effects are mostly read at once, while
 * delayed ones need simulated seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/core/GameTags.h"
#include "src/game/InventoryManager.h"
#include "src/tutorial/TutorialPawnShopTrigger.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialFader.h"
#include "src/player/AnimateGlow.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The real town on a fresh store, so the tutorial runs from its first step.
class TutorialStepsTest : public testing_support::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        LoadTown();
        // Two frames pass before the tests begin, so they find step 0 already entered, with its
        // text and overlay in place.
        Frames(2);
        tutorial = TutorialManager::Instance();
        ui = UIManager::Instance();
        director = GameManager::Instance();
        ASSERT_NE(tutorial, nullptr);
    }

    // The index counts the tutorial's texts, which do not keep pace with the step numbers: step 1
    // shows text 2 and step 11 shows text 13.
    const std::string& Text(int index) const { return tutorial->instructionManager->tutorialInstructionTxtStrs[index]; }
    /// The control the overlay shown now was put on; empty while none is shown.
    std::string Overlay() {
        // This frame changes state, so whatever must be seen as the step left it has to be checked
        // before calling Overlay.
        Frames(1);
        GameObject* overlay = tutorial->SpawnedTutorialFaderClone();
        if (!overlay) return "";
        // The overlay's own record of its control comes first, because it still holds after the
        // overlay has moved to the canvas, when the parent's name would no longer tell. The parent
        // serves only for an overlay without a fader or with an empty name.
        const auto* fader = overlay->GetComponent<TutorialFader>();
        if (fader && !fader->ControlName().empty()) return fader->ControlName();
        return overlay->transform()->parent()->gameObject()->name();
    }
    // An empty reference counts as hidden, so the helper can be used on fields that may not be
    // filled.
    static bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
    static float Alpha(const Ref<PanelGroup>& group) { return group->alpha(); }
    // The flag decides how the number is read: false enters exactly that step, while true, as Next
    // sends it, moves one on from whatever step is current.
    void Go(int step) { TutorialManager::onTutorialNextStep.Raise(step, false); }
    void Next() { TutorialManager::onTutorialNextStep.Raise(0, true); }

public:
    // Public because the step table's lambdas reach these through a reference to this base class.
    // Inside a test, which is a derived class, protected members would be open only through the
    // derived type.
    TutorialManager* tutorial = nullptr;
    UIManager* ui = nullptr;
    GameManager* director = nullptr;
};

TEST_F(TutorialStepsTest, TheFirstStepsPointAtTheAuctionsButtonTheFirstAreaAndTheBackButton) {
    EXPECT_EQ(tutorial->tutorialStepIndex, 0);
    EXPECT_TRUE(log.Contains("step : 0", true));
    EXPECT_EQ(director->instructionTxtStr, Text(0));
    EXPECT_EQ(Overlay(), "auctionsBtn");
    // The overlay leaves its control for the canvas after a short delay, and only then does its
    // place in the drawing order mean anything.
    Seconds(0.2f);
    // Drawing order on the HUD's canvas: the overlay, then the instruction bar over it, then the
    // pause panel over both.
    const auto index = [](Transform* t) {
        while (t->parent() && t->parent()->parent()) t = t->parent();
        // The loop has climbed to the ancestor directly under the root, so the indices compare
        // siblings on the canvas. A higher index is drawn later and therefore on top.
        return t->GetSiblingIndex();
    };
    EXPECT_LT(index(tutorial->SpawnedTutorialFaderClone()->transform()), index(ui->instructionBarPanel.Get()));
    EXPECT_LT(index(ui->instructionBarPanel.Get()), index(ui->pausePanelGO->transform()));
    EXPECT_TRUE(Shown(tutorial->wayToAuctionAreaColls));
    EXPECT_TRUE(Shown(tutorial->tutorialBoundaryCol));
    EXPECT_FALSE(Shown(ui->wareHouseBtn->gameObject()) || Shown(ui->locksmithBtn->gameObject()));
    EXPECT_FALSE(ui->fpControlCV->blocksRaycasts()) << "no walk or look may count before their steps";

    // Twice: the second press finds the button shut and the overlay where the first put it.
    for (int press = 0; press < 2; ++press) {
        // The click event is invoked directly and not by a tap, so the handler runs on the second
        // pass too, although the button is shut by then.
        ui->auctionsBtn->onClick.Invoke();
        EXPECT_EQ(Overlay(), "areaCard1") << "press " << press;
        EXPECT_EQ(director->instructionTxtStr, Text(1));
        EXPECT_FALSE(ui->auctionsBtn->interactable());
    }
    // Opening the area panel changes the text and the overlay within step 0; the index moves only
    // with the next-step event.
    EXPECT_EQ(tutorial->tutorialStepIndex, 0);
    // The cards stand in a layout group: the overlay leaves for the canvas root where the
    // card is drawn, not where it stood before the panel was laid out.
    Seconds(0.2f);
    const UIRect card = RectTransform::Of(director->auctionAreaSelectionPanelUIs[0]->gameObject())->ScreenRect();
    const UIRect overlay = RectTransform::Of(tutorial->SpawnedTutorialFaderClone())->ScreenRect();
    // Confirms that the overlay has left the card, so the position checks compare two separately
    // placed rectangles and not a child with its own parent.
    EXPECT_NE(tutorial->SpawnedTutorialFaderClone()->transform()->parent(), director->auctionAreaSelectionPanelUIs[0]->transform());
    EXPECT_NEAR(overlay.x, card.x, 0.5f);
    EXPECT_NEAR(overlay.y, card.y, 0.5f);

    Next();
    EXPECT_EQ(Overlay(), "auctionSelectionPanelBackBtn");
    EXPECT_EQ(director->instructionTxtStr, Text(2));
    EXPECT_TRUE(ui->auctionSelectionPanelBackBtn->interactable());
    // Were the extra handler still bound, this click would send the overlay back to areaCard1.
    ui->auctionsBtn->onClick.Invoke();
    EXPECT_EQ(Overlay(), "auctionSelectionPanelBackBtn") << "step 1 took the auctions button's extra handler off";
}

TEST_F(TutorialStepsTest, EachStepShowsItsTextAndObjects) {
    // An empty overlay name means that none may be shown, and a null check means that the text and
    // the overlay are enough for that step.
    struct Row {
        int step;
        int text;
        std::string overlay;
        std::function<void(TutorialStepsTest&)> check;
    };
    const std::vector<Row> rows = {
        {2, 3, "", [](TutorialStepsTest& t) {
             EXPECT_TRUE(Shown(t.tutorial->TutorialJoystickGO));
             EXPECT_FALSE(Shown(t.ui->commonGameplayUIGO) || Shown(t.ui->navHudCanvasGO));
             EXPECT_EQ(Alpha(t.ui->instructionBarCVG), 0.0f);
             EXPECT_FALSE(t.ui->touchZoneLookCV->blocksRaycasts());
         }},
        {3, 4, "", [](TutorialStepsTest& t) {
             EXPECT_FALSE(Shown(t.tutorial->TutorialJoystickGO));
             EXPECT_TRUE(Shown(t.tutorial->moveCamTutorialGO));
             EXPECT_EQ(Alpha(t.ui->fpControlCV), 1.0f);
             EXPECT_TRUE(t.ui->touchZoneLookCV->blocksRaycasts());
         }},
        {4, 5, "interactBtnGO", [](TutorialStepsTest& t) {
             EXPECT_FALSE(Shown(t.tutorial->moveCamTutorialGO));
             EXPECT_TRUE(Shown(t.tutorial->tutorialVehicleInteractGO) && Shown(t.tutorial->vehicleArrowPathContainer));
             EXPECT_TRUE(Shown(t.ui->commonGameplayUIGO) && Shown(t.ui->navHudCanvasGO));
             EXPECT_EQ(Alpha(t.ui->instructionBarCVG), 1.0f);
             EXPECT_TRUE(t.tutorial->disableLookAndMOve && t.tutorial->shouldActiveVehicleInteractBtn);
         }},
        {5, 6, "", [](TutorialStepsTest& t) {
             EXPECT_FALSE(Shown(t.tutorial->tutorialVehicleInteractGO) || Shown(t.tutorial->vehicleArrowPathContainer));
             EXPECT_TRUE(Shown(t.tutorial->auctionArrowPathContainer));
             // The interact button comes and goes with the steps: it is hidden at 5 and 7 and
             // shown at 6 and 12, so each of these rows also proves that the step before it was
             // undone.
             EXPECT_FALSE(Shown(t.ui->interactBtnGO));
         }},
        {6, 7, "interactBtnGO", [](TutorialStepsTest& t) {
             EXPECT_FALSE(Shown(t.tutorial->auctionArrowPathContainer));
             EXPECT_TRUE(Shown(t.ui->interactBtnGO));
             // A collider that is not a trigger blocks bodies instead of only reporting them. Step
             // 11 turns it back into a trigger, which opens the way out.
             EXPECT_FALSE(t.tutorial->auctionArea1EnterColl->isTrigger) << "the area's entrance holds the player in";
         }},
        {7, 8, "", [](TutorialStepsTest& t) {
             EXPECT_FALSE(Shown(t.tutorial->vehicleStopMarks[0]) || Shown(t.ui->interactBtnGO));
         }},
        {8, 9, "", nullptr},
        {9, 10, "", nullptr},
        {10, 11, "", nullptr},
        {11, 13, "", [](TutorialStepsTest& t) {
             EXPECT_TRUE(t.tutorial->auctionArea1EnterColl->isTrigger);
             // The route changes over in this one step: what led to the auction area is hidden,
             // and what leads to the pawn shop is shown together with the second stop mark.
             EXPECT_FALSE(Shown(t.tutorial->wayToAuctionAreaColls));
             EXPECT_TRUE(Shown(t.tutorial->wayToPawnShopAreaColl) && Shown(t.tutorial->pawnShopArrowPathContainer));
             EXPECT_TRUE(Shown(t.director->pawnShopEntranceCol) && Shown(t.tutorial->vehicleStopMarks[1]));
         }},
        {12, 15, "", [](TutorialStepsTest& t) {
             EXPECT_TRUE(Shown(t.ui->interactBtnGO));
             // A failed ASSERT returns from this lambda only. That keeps the next line from using
             // an empty reference, while the loop goes on with the row's remaining checks.
             ASSERT_TRUE(t.tutorial->pawnShopSellerAnimateGlow) << "the dealer's outline";
             EXPECT_TRUE(t.tutorial->pawnShopSellerAnimateGlow->enabled());
         }},
        {13, 15, "", [](TutorialStepsTest& t) {
             EXPECT_TRUE(t.tutorial->pawnShopIntearctTutOnce);
             // The selling panel's close button is held while the tutorial sells.
             ASSERT_TRUE(t.ui->itemSellingPanelCloseBtn);
             EXPECT_FALSE(t.ui->itemSellingPanelCloseBtn->interactable());
             EXPECT_FALSE(Shown(t.ui->interactionHand->gameObject()));
         }},
        {14, 15, "", nullptr},
        {15, 15, "", [](TutorialStepsTest& t) {
             EXPECT_TRUE(Shown(t.tutorial->tutorialCompletedScreen));
             EXPECT_EQ(Alpha(t.ui->instructionBarCVG), 0.0f);
         }},
    };
    Next();  // step 1, tested above
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        // Steps are entered in order, each from the state the last one left, because many rows
        // check that something shown earlier is gone.
        Next();
        // This one ends the whole test on failure, since every later row would be compared with
        // the wrong step.
        ASSERT_EQ(tutorial->tutorialStepIndex, row.step);
        EXPECT_TRUE(log.Contains("step : " + std::to_string(row.step), true));
        EXPECT_EQ(director->instructionTxtStr, Text(row.text));
        // These two buttons stay hidden through the whole table; they return when the closing
        // screen's continue button is pressed.
        EXPECT_FALSE(Shown(ui->wareHouseBtn->gameObject()) || Shown(ui->locksmithBtn->gameObject()));
        // Before a frame passes: the vehicle button's reach test takes it back every frame.
        if (row.check) row.check(*this);
        EXPECT_EQ(Overlay(), row.overlay);
    }
}

TEST_F(TutorialStepsTest, LoadingGoesBackFromTenToNineAndSellingRepeatsFourteen) {
    Go(10);
    EXPECT_EQ(director->instructionTxtStr, Text(11));
    // Going to a lower index is allowed and shows that step's text again. Five rounds of 9 and 10
    // stand for five loaded items, each ending back at 10, from where a single advance gives 11.
    for (int item = 0; item < 5; ++item) {
        Go(9);
        EXPECT_EQ(director->instructionTxtStr, Text(10)) << "item " << item + 1 << " loaded";
        Go(10);
        EXPECT_EQ(director->instructionTxtStr, Text(11));
    }
    Next();
    EXPECT_EQ(tutorial->tutorialStepIndex, 11) << "the sixth item moves on once";
    EXPECT_EQ(director->instructionTxtStr, Text(13));

    Go(13);
    // Raising the index that is already current is accepted and does not move the tutorial on, so
    // after five raises one advance still leads from 14 to 15.
    for (int sale = 0; sale < 5; ++sale) Go(14);
    EXPECT_EQ(tutorial->tutorialStepIndex, 14);
    EXPECT_EQ(director->instructionTxtStr, Text(15));
    Next();
    EXPECT_TRUE(Shown(tutorial->tutorialCompletedScreen)) << "the sixth sale shows the closing screen";
}

TEST_F(TutorialStepsTest, AnIndexOutsideTheTableRunsNothingButIsKept) {
    const std::string before = director->instructionTxtStr;
    // The steps run from 0 to 15, so 16 is the first index past them. It is stored and logged, but
    // the instruction text stays as it was.
    Go(16);
    EXPECT_EQ(tutorial->tutorialStepIndex, 16);
    EXPECT_TRUE(log.Contains("step : 16", true));
    EXPECT_EQ(director->instructionTxtStr, before);
}

TEST_F(TutorialStepsTest, TheBidButtonOverlayHoldsTheTimerUntilTheFirstBid) {
    tutorial->SetTutorialOverlayPlaceBidBtn();
    EXPECT_TRUE(tutorial->hasPlayerNotBidInTutorial);
    ASSERT_TRUE(tutorial->SpawnedTutorialFaderClone());
    // No frame has run since the call, so the overlay is still a child of the bid button; a moment
    // later its parent would be the canvas.
    EXPECT_EQ(tutorial->SpawnedTutorialFaderClone()->transform()->parent(), ui->playerBidBtn->transform());
    const auto* fader = tutorial->SpawnedTutorialFaderClone()->GetComponent<TutorialFader>();
    EXPECT_EQ(fader->instructionTxt->text(), director->instructionTxtStr) << "the bidding screen covers the bar";
    // A second call replaces the overlay rather than stacking another.
    GameObject* first = tutorial->SpawnedTutorialFaderClone();
    tutorial->SetTutorialOverlayPlaceBidBtn();
    Frames(1);
    // The old overlay may be gone by now, so first is compared as an address and never read
    // through.
    EXPECT_NE(tutorial->SpawnedTutorialFaderClone(), first);
}

/// The closing screen's continue button, with and without another cash fly-up running.
TEST_F(TutorialStepsTest, TheContinueButtonPaysTheRewardOnceEvenWhileAnotherCashFlyUpRuns) {
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "a fly-up is running" : "no fly-up running");
        // The completed flag and the paid reward stay in the store, so each pass needs a new store
        // and a new town. The fixture's own methods are called by hand for that, which also
        // refreshes its three pointers.
        TearDown();
        SetUp();
        Go(15);
        // The balance is read after step 15 and before the press, so the difference measured below
        // is the reward alone.
        const int cash = PrefManager::TotalCash();
        director->ShouldNotShowCashTweenAnim = busy;
        tutorial->OnTutorialCompletedContinueBtn();
        // The payment may come with an animation, so three seconds pass before the balance is
        // read.
        Seconds(3.0f);
        EXPECT_EQ(PrefManager::TotalCash(), cash + TutorialManager::kCompletionReward);
        EXPECT_EQ(PrefManager::IsTutorialCompleted(), 1);
        EXPECT_FALSE(Shown(tutorial->tutorialCompletedScreen));
        EXPECT_TRUE(Shown(ui->wareHouseBtn->gameObject()) && Shown(ui->locksmithBtn->gameObject()));
        EXPECT_TRUE(ui->auctionsBtn->interactable());
        EXPECT_FALSE(Shown(tutorial->tutorialBoundaryCol) || Shown(tutorial->wayToPawnShopAreaColl));
        // With the tutorial over, the instruction comes from the general list, beginning at entry
        // 0.
        EXPECT_EQ(director->instructionTxtStr, InstructionManager::Instance()->generalInstructionTxtStrs[0]);

        tutorial->OnTutorialCompletedContinueBtn();
        Seconds(3.0f);
        EXPECT_EQ(PrefManager::TotalCash(), cash + TutorialManager::kCompletionReward) << "a second press pays nothing";
    }
}

TEST_F(TutorialStepsTest, ACompletedTutorialDoesNothingAtStepZero) {
    TearDown();
    // The base set-up is called here because this class's own would load the town at once, before
    // the completed flag is stored.
    TownFixture::SetUp();
    PrefManager::SetIsTutorialCompleted(1);
    LoadTown();
    Frames(2);
    // Only this pointer is fetched again. The fixture's ui and director still belong to the town
    // torn down above, so the checks below go through Instance() instead.
    tutorial = TutorialManager::Instance();
    EXPECT_EQ(tutorial->tutorialStepIndex, 0);
    EXPECT_EQ(tutorial->SpawnedTutorialFaderClone(), nullptr);
    EXPECT_FALSE(Shown(tutorial->wayToAuctionAreaColls) || Shown(tutorial->tutorialBoundaryCol));
    EXPECT_FALSE(Shown(tutorial->vehicleStopMarks[0]));
    EXPECT_TRUE(Shown(UIManager::Instance()->wareHouseBtn->gameObject()));
    EXPECT_EQ(GameManager::Instance()->instructionTxtStr, InstructionManager::Instance()->generalInstructionTxtStrs[0]);
    // In a running tutorial step 4 puts an overlay on the interact button; once the tutorial is
    // completed, a jump to it changes neither overlay nor text.
    Go(4);
    EXPECT_EQ(tutorial->SpawnedTutorialFaderClone(), nullptr);
    EXPECT_EQ(GameManager::Instance()->instructionTxtStr, InstructionManager::Instance()->generalInstructionTxtStrs[0]);
}

// The selling step points at the first row's sell button whether the dealer's panel filled its
// rows or the step came first; the closing screen's button then closes the panel as its own
// close button does, giving the walking controls back.
TEST_F(TutorialStepsTest, TheSellStepPointsAtTheFirstSellButtonAndTheEndClosesThePanel) {
    for (bool panelOpened : {true, false}) {
        SCOPED_TRACE(panelOpened ? "the dealer opened the panel" : "the step came first");
        TearDown();
        SetUp();
        AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup1");
        ItemsPriceCalculationHandler::CalculateItemSellingPrice(lot);
        // The inventory needs goods, or the selling panel would have no row whose button the
        // overlay could be put on.
        for (const auto& item : lot->AuctionItems()) director->inventoryManager->AddItems(item.Get());
        Go(12);
        if (panelOpened) ui->SetItemSellingActiveState(true);
        Go(13);
        ASSERT_FALSE(ui->itemSellingPanelUIs.empty());
        ASSERT_TRUE(tutorial->SpawnedTutorialFaderClone()) << "no overlay on the sell button";
        // Read before a frame passes, while the overlay is still a child of the sell button.
        EXPECT_EQ(tutorial->SpawnedTutorialFaderClone()->transform()->parent(),
                  ui->itemSellingPanelUIs[0]->itemSellBtn->transform());

        // In the second pass this opens the panel, in the first it repeats the call on a panel
        // already opened. Either way the panel is up before the closing screen's button is
        // pressed.
        ui->SetItemSellingActiveState(true);
        Go(15);
        tutorial->OnTutorialCompletedContinueBtn();
        Frames(1);
        EXPECT_FALSE(Shown(ui->itemSellingPanel));
        EXPECT_TRUE(Shown(ui->navHudCanvasGO));
        EXPECT_TRUE(ui->fpControlCV->interactable() && ui->fpControlCV->blocksRaycasts()) << "the player cannot walk on";
        EXPECT_FALSE(ui->eventPanelisActive);
    }
}

// The volume in front of the pawn shop stops the truck once in the tutorial and stays on, so
// straight after the tutorial it tells the driver to get out at the shop.
TEST_F(TutorialStepsTest, ThePawnShopVolumeOutlivesTheTutorialsStop) {
    auto* shop = director->pawnShopEntranceCol->GetComponentInChildren<TutorialPawnShopTrigger>(true);
    ASSERT_NE(shop, nullptr);
    // A bare object with the vehicle tag and a box collider is enough for a truck here. The
    // trigger method is called directly, so nothing has to be driven into the volume.
    GameObject* truck = GameObject::Create("TestTruck");
    truck->SetTag(GameTags::kVehicle);
    Collider* body = truck->AddComponent<BoxCollider>();
    Go(11);
    shop->OnTriggerEnter(body);
    // The wait leaves room for the step to arrive with a delay; after the second entry it shows
    // that no further step was on its way.
    Seconds(0.3f);
    EXPECT_EQ(tutorial->tutorialStepIndex, 12);
    shop->OnTriggerEnter(body);
    Seconds(0.3f);
    EXPECT_EQ(tutorial->tutorialStepIndex, 12) << "the tutorial's stop is made once";

    Go(15);
    tutorial->OnTutorialCompletedContinueBtn();
    Frames(1);
    EXPECT_TRUE(shop->gameObject()->activeInHierarchy()) << "the volume went off with the tutorial";
    // After the tutorial the same volume answers with a general instruction and no tutorial step.
    // For that the player is put inside the vehicle and the general guide is moved to entry 5
    // before the volume is entered again.
    director->IsInsideVehicle = true;
    InstructionManager::onGeneralInstructionNextStep.Raise(5, false);
    shop->OnTriggerEnter(body);
    EXPECT_EQ(director->instructionTxtStr,
              InstructionManager::Instance()->generalInstructionTxtStrs[TutorialPawnShopTrigger::kAtPawnShopInstruction]);
}

}  // namespace
