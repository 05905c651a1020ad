/*
 * Checks that keys and a gamepad stick work the on-screen controls as a finger would. A key
 * presses the button it is bound to through the UI, so a hidden or covered button does not react,
 * while movement keys and the stick push a VirtualJoystick whose event feeds InputState. Tests
 * build the controls, run a frame, send input and run at least one more frame before they read the
 * result.
 */
#include "engine/host/DesktopControls.h"

#include "engine/ui/InputState.h"
#include "engine/ui/VirtualJoystick.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace engine;

class DesktopControlsTest : public testing_support::UiTest {
protected:
    // The state of DesktopControls is shared by the whole process, so it is cleared before and
    // after each test; a key left down would carry over into the next one.
    void SetUp() override {
        UiTest::SetUp();
        DesktopControls::Reset();
    }
    void TearDown() override {
        // Comes before the base teardown, so the controls are cleared while the UI objects still
        // exist.
        DesktopControls::Reset();
        UiTest::TearDown();
    }
};

TEST_F(DesktopControlsTest, KeysPressTheOnScreenButtonsTheyAreBoundTo) {
    // The object names matter, since they tie a button to its key. The centres are 600 apart and
    // the buttons 120 wide, so a press on one can't touch the other.
    Button* interact = ButtonAt("InteractBtn", {300.0f, 0.0f}, {120.0f, 120.0f});
    Button* gas = ButtonAt("GasBtn", {-300.0f, 0.0f}, {120.0f, 120.0f});
    int clicks = 0;
    interact->onClick.AddListener([&] { ++clicks; });
    Frames(1);

    // No KeyUp follows: for a tap key the key-down alone makes both press and release.
    DesktopControls::KeyDown(DesktopKey::Interact);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(interact->isPressed()) << "a tap key lifts its finger in the same frame";

    // A hold key keeps the driving button down until the key comes up.
    DesktopControls::KeyDown(DesktopKey::Up);
    // Several frames, to show that the press outlasts the one in which a tap would have ended.
    Frames(3);
    EXPECT_TRUE(gas->isPressed());
    DesktopControls::KeyUp(DesktopKey::Up);
    Frames(1);
    EXPECT_FALSE(gas->isPressed());
}

TEST_F(DesktopControlsTest, KeysDoNothingWhereTheirButtonIsHiddenCoveredOrMissing) {
    Button* interact = ButtonAt("InteractBtn", {0.0f, 0.0f}, {120.0f, 120.0f});
    int clicks = 0;
    interact->onClick.AddListener([&] { ++clicks; });
    interact->gameObject()->SetActive(false);
    Frames(1);
    DesktopControls::KeyDown(DesktopKey::Interact);
    // The release of a key whose press found no button must be harmless as well.
    DesktopControls::KeyUp(DesktopKey::Interact);
    DesktopControls::KeyDown(DesktopKey::Pause);  // no pause button at all
    Frames(1);
    EXPECT_EQ(clicks, 0);

    // A modal panel over the button takes the virtual finger, as it would a thumb's.
    interact->gameObject()->SetActive(true);
    // Shares the button's centre and is 600 wide against 120, so it covers the button completely.
    ImageAt("Modal", {0.0f, 0.0f}, {600.0f, 600.0f});
    Frames(1);
    DesktopControls::KeyDown(DesktopKey::Interact);
    Frames(1);
    EXPECT_EQ(clicks, 0);
    // A button that is absent or blocked is an ordinary case and must not be logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(DesktopControlsTest, WasdPushesTheOnScreenJoystick) {
    GameObject* container = Element("Joystick", {-600.0f, -300.0f}, {300.0f, 300.0f});
    container->AddComponent<Image>();
    GameObject* knob = Element("Knob", {0.0f, 0.0f}, {100.0f, 100.0f}, container);
    auto* stick = container->AddComponent<VirtualJoystick>();
    stick->containerRect = Ref<RectTransform>(Rect(container));
    stick->handleRect = Ref<RectTransform>(Rect(knob));
    auto* input = GameObject::Create("Player")->AddComponent<InputState>();
    // MoveInput is the only link between the joystick and input->move, which the checks read.
    stick->joystickOutputEvent.AddListener(input, &InputState::MoveInput);
    Frames(1);

    DesktopControls::KeyDown(DesktopKey::W);
    DesktopControls::KeyDown(DesktopKey::D);
    // Update turns the held keys into a push on the stick. W and D together give (1, 1), which is
    // cut to length 1, so each axis reads 0.7071.
    DesktopControls::Update();
    Frames(1);
    EXPECT_NEAR(input->move.x, 0.7071f, 0.02f);
    EXPECT_NEAR(input->move.y, 0.7071f, 0.02f);

    // The keys are let go first, so that the result comes from the gamepad stick alone.
    DesktopControls::KeyUp(DesktopKey::W);
    DesktopControls::KeyUp(DesktopKey::D);
    DesktopControls::SetStick({0.0f, -0.5f});  // a half-pushed gamepad stick
    DesktopControls::Update();
    Frames(1);
    EXPECT_NEAR(input->move.y, -0.5f, 0.03f);

    DesktopControls::SetStick({0.0f, 0.0f});
    DesktopControls::Update();
    Frames(1);
    EXPECT_NEAR(glm::length(input->move), 0.0f, 1e-4f) << "letting go re-centres the stick";
}

}  // namespace
