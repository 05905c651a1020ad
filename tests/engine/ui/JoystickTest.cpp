#include "UiFixture.h"

#include "engine/ui/InputState.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/VirtualJoystick.h"

using namespace engine;
using testing_support::UiTest;

namespace {
/// The game's kind of joystick: drags can be switched off, and pushes are recorded.
class HookedJoystick : public VirtualJoystick {
public:
    bool blocked = false;
    std::vector<Vector2> pushes;

protected:
    bool AcceptsDrag(const PointerEventData&) override { return !blocked; }
    void OnOutput(const Vector2& pushed) override { pushes.push_back(pushed); }
};

const Vector2 kStick{300.0f, 300.0f};  // centre of the stick on screen
}  // namespace

class JoystickTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        player = GameObject::Create("Player")->AddComponent<InputState>();
        // Stick: 200x200 at the lower left; look zone: the right half of the screen.
        auto* container = Element("Joystick", kStick - Vector2(960, 540), {200, 200});
        container->AddComponent<Image>();
        auto* knob = Element("Knob", {0, 0}, {80, 80}, container);
        knob->AddComponent<Image>()->SetRaycastTarget(false);
        stick = container->AddComponent<HookedJoystick>();
        stick->containerRect = Rect(container);
        stick->handleRect = Rect(knob);
        stick->joystickOutputEvent.AddListener(player, &InputState::MoveInput);

        auto* zoneObject = Element("TouchZoneLook", {480, 0}, {960, 1080});
        zoneObject->AddComponent<Image>()->SetColor({1, 1, 1, 0});
        zone = zoneObject->AddComponent<TouchZone>();
        zone->touchZoneOutputEvent.AddListener([this](Vector2 d) { looks.push_back(d); });
    }

    InputState* player = nullptr;
    HookedJoystick* stick = nullptr;
    TouchZone* zone = nullptr;
    std::vector<Vector2> looks;
};

TEST_F(JoystickTest, PushIsScaledToTheContainerAndClampedToOne) {
    struct Row {
        const char* name;
        Vector2 offset;  // from the stick's centre, in pixels (canvas units at 1920x1080)
        Vector2 expected;
    };
    const float d = std::sqrt(0.5f);
    const Row rows[] = {
        {"small push right", {20, 0}, {0.25f, 0.0f}},
        {"exactly full forward", {0, 80}, {0.0f, 1.0f}},
        {"past the edge diagonally", {90, 90}, {d, d}},
        {"back and left", {-40, -20}, {-0.5f, -0.25f}},
    };
    for (const Row& row : rows) {
        ui().QueuePress(0, kStick + row.offset);
        Frames(1);
        EXPECT_NEAR(player->move.x, row.expected.x, 1e-5f) << row.name;
        EXPECT_NEAR(player->move.y, row.expected.y, 1e-5f) << row.name;
        EXPECT_NEAR(stick->handleRect->anchoredPosition().x, row.expected.x * 50.0f, 1e-3f) << row.name;
        EXPECT_NEAR(stick->handleRect->anchoredPosition().y, row.expected.y * 50.0f, 1e-3f) << row.name;
        ui().QueueRelease(0, kStick + row.offset);
        Frames(1);
        EXPECT_EQ(player->move, Vector2(0.0f)) << row.name << ": release stops the player";
        EXPECT_EQ(stick->handleRect->anchoredPosition(), Vector2(0.0f)) << row.name;
    }

    // The scale is the container's, so a smaller screen gives the same push.
    ui().SetScreenSize({1280, 720});
    ui().QueuePress(0, kStick * (2.0f / 3.0f) + Vector2(20, 0) * (2.0f / 3.0f));
    Frames(1);
    EXPECT_NEAR(player->move.x, 0.25f, 1e-4f);
    ui().QueueRelease(0, {0, 0});
    Frames(1);
}

TEST_F(JoystickTest, TwoFingersWalkAndLookAtOnce) {
    ui().QueuePress(1, kStick + Vector2(0, 40));   // left thumb on the stick
    ui().QueuePress(2, {1500, 500});              // right thumb on the look zone
    ui().QueueDrag(2, {1510, 497});
    ui().QueueDrag(1, kStick + Vector2(40, 0));
    ui().QueueDrag(2, {1530, 497});
    Frames(1);
    EXPECT_NEAR(player->move.x, 0.5f, 1e-5f);
    EXPECT_NEAR(player->move.y, 0.0f, 1e-5f);
    EXPECT_EQ(looks, (std::vector<Vector2>{{10, -3}, {20, 0}}));
    EXPECT_TRUE(zone->isDragging());

    // A third finger landing on the stick does not take it over.
    ui().QueuePress(3, kStick + Vector2(-60, 0));
    Frames(1);
    EXPECT_NEAR(player->move.x, 0.5f, 1e-5f);

    // Lifting the look finger leaves the walk alone, and the other way round.
    ui().QueueRelease(2, {1530, 497});
    Frames(1);
    EXPECT_EQ(looks.back(), Vector2(0.0f));
    EXPECT_FALSE(zone->isDragging());
    EXPECT_NEAR(player->move.x, 0.5f, 1e-5f);
    ui().QueueDrag(1, kStick + Vector2(0, -40));
    ui().QueueRelease(1, kStick);
    Frames(1);
    EXPECT_EQ(player->move, Vector2(0.0f));
}

TEST_F(JoystickTest, HookCanRefuseDragsAndSeesEachPush) {
    stick->blocked = true;
    ui().QueuePress(0, kStick + Vector2(0, 80));
    Frames(1);
    EXPECT_EQ(player->move, Vector2(0.0f)) << "a refused drag outputs nothing";
    EXPECT_EQ(stick->handleRect->anchoredPosition(), Vector2(0.0f)) << "...and leaves the knob";
    EXPECT_TRUE(stick->pushes.empty());

    stick->blocked = false;
    ui().QueueDrag(0, kStick + Vector2(16, 0));
    Frames(1);
    ASSERT_EQ(stick->pushes.size(), 1u);
    EXPECT_NEAR(stick->pushes[0].x, 0.2f, 1e-5f);

    // Switching to the driving controls mid-push stops the walk.
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(player->move, Vector2(0.0f));
}
