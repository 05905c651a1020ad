/*
 * Drives two on-screen sticks with simulated presses and checks what reaches the player's input
 * and when the tutorial is told to go on. A press travels through the pointer queue to a stick,
 * whose output event writes the player's move; the first accepted push also sets a flag on the
 * tutorial and raises the next-step event after a delay. Both sticks share that flag, so the order
 * of pushes within a test matters.
 */
#include <gtest/gtest.h>

#include "../../engine/ui/UiFixture.h"
#include "engine/ui/InputState.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialJoyStickController.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/WalkingJoystick.h"

using namespace bidtown;
using namespace engine;

namespace {

const Vector2 kTutorialStick{300.0f, 300.0f};  // centres on screen
const Vector2 kWalkingStick{900.0f, 300.0f};

/// Both sticks of the town on one canvas (200x200 each, so 80 pixels from the centre is a full
/// push), one player, and a tutorial that only holds flags and counts its next-step raises.
class TutorialJoysticksTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        player = GameObject::Create("Player")->AddComponent<InputState>();
        tutorialStick = Stick<TutorialJoyStickController>("TutorialJoystick", kTutorialStick);
        // With this multiplier an accepted push of the tutorial stick comes out as a move of (0,
        // 1.5), however short the push was.
        tutorialStick->magnitudeMultiplier = 1.5f;
        walkingStick = Stick<WalkingJoystick>("MoveJoystick", kWalkingStick);
        director = GameObject::Create("GameManager")->AddComponent<GameManager>();
        tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->SetEnabled(false);  // its flags only
        TutorialManager::onTutorialNextStep.Add(tutorial, [this](int, bool) { ++nextSteps; });
        Frames(1);
    }
    template <class T>
    T* Stick(const char* name, Vector2 centre) {
        // The centre is turned from screen pixels into an offset from the middle of a 1920 by 1080
        // screen: for the tutorial stick 300 - 960 = -660 and 300 - 540 = -240.
        GameObject* container = Element(name, centre - Vector2(960, 540), {200, 200});
        container->AddComponent<Image>();
        GameObject* knob = Element("Knob", {0, 0}, {80, 80}, container);
        // The knob takes no raycasts, so a press on top of it lands on the container, which
        // carries the stick.
        knob->AddComponent<Image>()->SetRaycastTarget(false);
        auto* stick = container->AddComponent<T>();
        stick->containerRect = Rect(container);
        stick->handleRect = Rect(knob);
        stick->joystickOutputEvent.AddListener(player, &InputState::MoveInput);
        return stick;
    }
    // Presses and releases are only queued; the frame that follows delivers them, so results can
    // be read as soon as the helper returns.
    void Push(Vector2 at, Vector2 offset) {
        ui().QueuePress(0, at + offset);
        Frames(1);
    }
    void Lift(Vector2 at) {
        ui().QueueRelease(0, at);
        Frames(1);
    }
    Vector2 Knob(VirtualJoystick* stick) const { return stick->handleRect->anchoredPosition(); }

    InputState* player = nullptr;
    TutorialJoyStickController* tutorialStick = nullptr;
    WalkingJoystick* walkingStick = nullptr;
    GameManager* director = nullptr;
    TutorialManager* tutorial = nullptr;
    int nextSteps = 0;
};

TEST_F(TutorialJoysticksTest, TheTutorialStickOnlyWalksStraightAheadAtFullSpeed) {
    EXPECT_EQ(Knob(tutorialStick), Vector2(0.0f, 1.0f)) << "the knob rests just above the centre";
    struct Row {
        const char* name;
        Vector2 offset;
        bool walks;
    };
    // The upward part alone decides: 4 pixels up is enough, while 0 or -10 is refused however far
    // the push goes sideways. An accepted push loses its sideways part and is raised to full, so
    // (0, 4) and (70, 6) end in the same move.
    const Row rows[] = {
        {"straight down", {0, -60}, false},
        {"exactly sideways", {70, 0}, false},
        {"down and right", {50, -10}, false},
        {"a little up", {0, 4}, true},
        {"mostly right, a little up", {70, 6}, true},
        {"up and left", {-60, 60}, true},
    };
    for (const Row& row : rows) {
        Push(kTutorialStick, row.offset);
        if (row.walks) {
            EXPECT_EQ(player->move, Vector2(0.0f, 1.5f)) << row.name;
            EXPECT_EQ(Knob(tutorialStick), Vector2(0.0f, 50.0f)) << row.name;
        } else {
            EXPECT_EQ(player->move, Vector2(0.0f)) << row.name << ": not a push";
            EXPECT_EQ(Knob(tutorialStick), Vector2(0.0f, 1.0f)) << row.name << ": the knob stays";
        }
        Lift(kTutorialStick + row.offset);
        EXPECT_EQ(player->move, Vector2(0.0f)) << row.name;
        EXPECT_EQ(Knob(tutorialStick), Vector2(0.0f, 1.0f)) << row.name;
    }
    tutorialStick->gameObject()->SetActive(false);
    EXPECT_EQ(Knob(tutorialStick), Vector2(0.0f)) << "hidden, it rests at the centre";
}

TEST_F(TutorialJoysticksTest, TheFirstPushOfEitherStickMovesTheTutorialOnOnceAfterASecondAndAHalf) {
    Push(kTutorialStick, {0, -60});
    Lift(kTutorialStick);
    // Two seconds is longer than the delay, so a raise left pending by the refused push would be
    // counted here.
    Seconds(2.0f);
    EXPECT_EQ(nextSteps, 0) << "a push downwards is no push";

    Push(kTutorialStick, {0, 40});
    EXPECT_TRUE(tutorial->hasPlayerMoved);
    // The flag is set by the press itself, but the raise waits: none after 1.4 s, one after 1.6 s,
    // with the stick still held.
    Seconds(1.4f);
    EXPECT_EQ(nextSteps, 0);
    Seconds(0.2f);
    EXPECT_EQ(nextSteps, 1);
    Lift(kTutorialStick);

    Push(kWalkingStick, {0, 60});
    Lift(kWalkingStick);
    Push(kTutorialStick, {0, 60});
    Lift(kTutorialStick);
    Seconds(2.0f);
    EXPECT_EQ(nextSteps, 1) << "the first push is shared by both sticks";
}

TEST_F(TutorialJoysticksTest, TheWalkingStickCountsOnlyARealPushAndFreezesForTheVehicleButton) {
    // The first push must stay unspent here, because the last part of this test still needs it to
    // raise the next step.
    Push(kWalkingStick, {10, 10});  // 0.125 on each axis
    Lift(kWalkingStick);
    Seconds(2.0f);
    EXPECT_EQ(nextSteps, 0) << "under 0.18 on both axes";
    EXPECT_FALSE(tutorial->hasPlayerMoved);

    director->vehicleInteractBtnInTutorial = true;
    Push(kWalkingStick, {0, 60});
    EXPECT_EQ(player->move, Vector2(0.0f)) << "the tutorial holds the player at the truck";
    Lift(kWalkingStick);
    Seconds(2.0f);
    EXPECT_EQ(nextSteps, 0);

    director->vehicleInteractBtnInTutorial = false;
    // 15 / 80 = 0.1875 just passes 0.18, and it points left, so the size of the axis counts and
    // not its sign. The delay runs on after the stick is let go.
    Push(kWalkingStick, {-15, 0});  // -0.1875 sideways
    EXPECT_NEAR(player->move.x, -0.1875f, 1e-5f);
    Lift(kWalkingStick);
    Seconds(1.6f);
    EXPECT_EQ(nextSteps, 1);
}

TEST_F(TutorialJoysticksTest, AfterTheTutorialNeitherStickReportsAPush) {
    // The flag is stored after the sticks were built and had a frame, so they must look it up when
    // pushed and not keep a value from their start.
    PrefManager::SetIsTutorialCompleted(1);
    Push(kWalkingStick, {0, 60});
    Lift(kWalkingStick);
    Push(kTutorialStick, {0, 60});
    EXPECT_EQ(player->move, Vector2(0.0f, 1.5f)) << "it still walks";
    Lift(kTutorialStick);
    Seconds(2.0f);
    EXPECT_EQ(nextSteps, 0);
    EXPECT_FALSE(tutorial->hasPlayerMoved);
}

}  // namespace
