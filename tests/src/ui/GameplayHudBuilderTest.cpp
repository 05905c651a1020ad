/*
 * Checks the gameplay HUD in two settings: built straight onto a bare UIManager, and as part of
 * the loaded Town scene. The first fixture calls the builder itself and reads the hub's references
 * back, while the second registers the game, loads the town and reaches the hub through
 * UIManager::Instance(). Both let one frame pass before a test body runs. Input goes through
 * PointerDriver, which takes object names, so the names the builder gives its objects matter as
 * much as the references. The town test then ties the hub's buttons to the truck that reads them.
 */
#include "src/ui/GameplayHudBuilder.h"

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/VehicleController.h"
#include "engine/ui/NavigationHUD.h"
#include "src/game/GameManager.h"
#include "src/world/RegisterGame.h"
#include "src/world/SceneCheck.h"
#include "engine/physics/VehicleButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/ui/UIManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using bidtown::GameplayHudBuilder;
using bidtown::UIManager;
using testing_support::EngineTest;

// GoogleTest makes a new fixture object for each test, so hub and the HUD under it are built
// afresh and a panel opened in one test cannot leak into the next.
class GameplayHudTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hub = GameObject::Create("UIManager")->AddComponent<UIManager>();
        GameplayHudBuilder::Build(*hub);
        // The tests read the HUD after its first frame, so anything that components change when
        // they start is part of the state being checked.
        Frames(1);
    }
    UIManager* hub = nullptr;
};

// Brings object references and component references down to a plain GameObject pointer, so one
// table can hold both kinds. The branch must be `if constexpr`: for T = GameObject the other
// branch is then not instantiated, and GameObject needs no gameObject() of its own. An unset
// component reference gives nullptr instead of being dereferenced.
template <class T>
GameObject* ObjectOf(const Ref<T>& ref) {
    if constexpr (std::is_same_v<T, GameObject>)
        return ref.Get();
    else
        return ref ? ref->gameObject() : nullptr;
}

TEST_F(GameplayHudTest, EveryHudFieldIsSetNamedAfterItAndStartsAsThePlayerOnFootNeedsIt) {
    // shownAtStart is compared with activeInHierarchy(), so an object under a hidden parent counts
    // as hidden whatever its own flag says. gasBtn is listed as false here, yet the pedal test can
    // press it after switching on vehicleControlsGO.
    struct Row {
        const char* field;
        GameObject* object;
        bool shownAtStart;
    };
    const UIManager& h = *hub;
    // Driving controls, panels and the markers shown on demand start hidden.
    const Row rows[] = {
        {"fpControlCV", ObjectOf(h.fpControlCV), true},
        {"touchZoneLookCV", ObjectOf(h.touchZoneLookCV), true},
        {"touchzoneMoveCV", ObjectOf(h.touchzoneMoveCV), true},
        {"interactionHand", ObjectOf(h.interactionHand), false},
        {"centerPointDot", ObjectOf(h.centerPointDot), true},
        {"interactBtnGO", ObjectOf(h.interactBtnGO), false},
        {"currentItemNameTxt", ObjectOf(h.currentItemNameTxt), true},
        {"vehicleControlsGO", ObjectOf(h.vehicleControlsGO), false},
        {"gasBtn", ObjectOf(h.gasBtn), false},
        {"breakBtn", ObjectOf(h.breakBtn), false},
        {"righTurnBtn", ObjectOf(h.righTurnBtn), false},
        {"leftTurnBtn", ObjectOf(h.leftTurnBtn), false},
        {"commonGameplayUIGO", ObjectOf(h.commonGameplayUIGO), true},
        {"auctionsBtn", ObjectOf(h.auctionsBtn), true},
        {"wareHouseBtn", ObjectOf(h.wareHouseBtn), true},
        {"locksmithBtn", ObjectOf(h.locksmithBtn), true},
        {"inventoryDiplayBtn", ObjectOf(h.inventoryDiplayBtn), true},
        {"pauseBtn", ObjectOf(h.pauseBtn), true},
        {"cashAmountTxt", ObjectOf(h.cashAmountTxt), true},
        {"playerLevelNumberTxt", ObjectOf(h.playerLevelNumberTxt), true},
        {"xpAmountTxt", ObjectOf(h.xpAmountTxt), true},
        {"xpBarFiller", ObjectOf(h.xpBarFiller), true},
        {"currentDateTxt", ObjectOf(h.currentDateTxt), true},
        {"currentTimeTxt", ObjectOf(h.currentTimeTxt), true},
        {"alertIcon", ObjectOf(h.alertIcon), false},
        {"instructionBarPanel", ObjectOf(h.instructionBarPanel), true},
        {"instructionBarTxt", ObjectOf(h.instructionBarTxt), true},
        {"instructionBarCVG", ObjectOf(h.instructionBarCVG), true},
        {"instructionDestIconImg", ObjectOf(h.instructionDestIconImg), false},
        {"cashDisplayTweenGO", ObjectOf(h.cashDisplayTweenGO), true},
        {"cashDisplayTxtTween", ObjectOf(h.cashDisplayTxtTween), true},
        {"cashDisplayTweenCVG", ObjectOf(h.cashDisplayTweenCVG), true},
        {"xpDisplayTweenGO", ObjectOf(h.xpDisplayTweenGO), false},
        {"xpDisplayTweenTxt", ObjectOf(h.xpDisplayTweenTxt), false},
        {"pausePanelGO", ObjectOf(h.pausePanelGO), false},
        {"homeBtn", ObjectOf(h.homeBtn), false},
        {"resumeBtn", ObjectOf(h.resumeBtn), false},
        {"moreGamesBtn", ObjectOf(h.moreGamesBtn), false},
        {"overlayGO", ObjectOf(h.overlayGO), false},
    };
    for (const Row& row : rows) {
        // An assertion, because the two checks below dereference the object. Those are
        // expectations, so a wrong name or visibility in one row still lets the later rows report.
        ASSERT_NE(row.object, nullptr) << row.field << " is not set by the builder";
        EXPECT_EQ(row.object->name(), row.field) << "scripts and key bindings find " << row.field << " by its name";
        EXPECT_EQ(row.object->activeInHierarchy(), row.shownAtStart) << row.field;
    }
    EXPECT_TRUE(h.navHudCanvasGO) << "the navigation HUD's canvas";
    EXPECT_EQ(h.destIconSprites.size(), 2u) << "the instructions pick icon 0 or 1";
    // Shown but out of sight until their routines run.
    EXPECT_EQ(h.cashDisplayTweenCVG->alpha(), 0.0f);
    EXPECT_EQ(h.instructionBarPanel->anchoredPosition().y, 177.0f) << "the instruction bar waits above the screen";
}

// Tap() returns whether the touch landed on the named object, and the counters show whether its
// listeners ran. Both are checked, so a tap that misses but still fires the click, or lands
// without firing it, fails the test.
TEST_F(GameplayHudTest, ATapOnPauseReachesItUntilThePausePanelCoversIt) {
    int pauses = 0, resumes = 0;
    hub->pauseBtn->onClick.AddListener([&] { ++pauses; });
    hub->resumeBtn->onClick.AddListener([&] { ++resumes; });
    EXPECT_TRUE(PointerDriver::Tap("pauseBtn"));
    EXPECT_EQ(pauses, 1);

    hub->pausePanelGO->SetActive(true);
    EXPECT_FALSE(PointerDriver::Tap("pauseBtn")) << "the panel's dim takes the touch";
    EXPECT_TRUE(PointerDriver::Tap("resumeBtn"));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

TEST_F(GameplayHudTest, APedalIsHeldWhileAFingerIsOnItWhileTheOtherThumbSteers) {
    // Sets up the HUD of a player at the wheel by hand: driving controls on, on-foot canvas off.
    hub->vehicleControlsGO->SetActive(true);
    hub->fpControlCV->gameObject()->SetActive(false);
    // The second argument is the finger. Finger 1 stays on the gas and finger 2 on the steering,
    // and Release() takes the finger and not the button, so lifting finger 1 must leave
    // leftTurnBtn held.
    ASSERT_TRUE(PointerDriver::Press("gasBtn", 1));
    ASSERT_TRUE(PointerDriver::Press("leftTurnBtn", 2)) << "one thumb steers while the other drives";
    EXPECT_TRUE(hub->gasBtn->IsHeld());
    EXPECT_TRUE(hub->leftTurnBtn->IsHeld());
    EXPECT_FALSE(hub->breakBtn->IsHeld());
    PointerDriver::Release(1);
    EXPECT_FALSE(hub->gasBtn->IsHeld());
    EXPECT_TRUE(hub->leftTurnBtn->IsHeld());
    PointerDriver::Release(2);
    EXPECT_FALSE(hub->leftTurnBtn->IsHeld());
}

// Loads the real town in place of a hand-made hub. The game is registered before the scene is
// looked up by name and loaded, so keep that order.
class TownHudTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bidtown::RegisterGame();
        SceneManager::LoadScene(SceneManager::BuildIndexOf("Town"));
        Frames(1);
    }
};

TEST_F(TownHudTest, InTheTownThePauseTapLandsAndTheHudsGasPedalDrivesTheTruck) {
    UIManager* hub = UIManager::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->pauseBtn) << "the town builds its HUD";
    int pauses = 0;
    // This listener is added beside those the scene has already attached. The count shows that the
    // click fired, and the open panel checked below shows that the game's own handler ran too.
    hub->pauseBtn->onClick.AddListener([&] { ++pauses; });
    EXPECT_TRUE(PointerDriver::Tap("pauseBtn")) << "nothing of the town's covers the pause button";
    EXPECT_EQ(pauses, 1);
    // The director's pause opens the panel over everything; resume gives the HUD back.
    EXPECT_TRUE(hub->pausePanelGO->activeSelf());
    // The pause panel has to be closed before the pedal part: while it is open it takes the
    // touches meant for the buttons beneath it.
    ASSERT_TRUE(PointerDriver::Tap("resumeBtn"));

    VehicleController* truck = bidtown::GameManager::Instance()->VehicleController();
    ASSERT_NE(truck, nullptr);
    // Compares identity, not names: the truck must hold the very button objects that the HUD
    // shows. A second set of buttons with the same names would pass a lookup by name and still
    // leave the truck without input.
    EXPECT_EQ(truck->gasButton.Get(), hub->gasBtn.Get());
    EXPECT_EQ(truck->brakeButton.Get(), hub->breakBtn.Get());
    EXPECT_EQ(truck->leftButton.Get(), hub->leftTurnBtn.Get());
    EXPECT_EQ(truck->rightButton.Get(), hub->righTurnBtn.Get());
    // Nobody enters the truck in this test, so the driving controls are switched on directly to
    // make the pedal reachable.
    hub->vehicleControlsGO->SetActive(true);
    ASSERT_TRUE(PointerDriver::Press("gasBtn"));
    EXPECT_TRUE(truck->gasButton->IsHeld());
    PointerDriver::Release();
    EXPECT_FALSE(truck->gasButton->IsHeld());

    EXPECT_TRUE(NavigationHUD::Instance()->playerTransform) << "the minimap has a player to centre on";
}

}  // namespace
