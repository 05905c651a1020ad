/*
 * Checks the steps that steer towards a target: aim, walkto and driveto. The fixture wires a stick
 * and a look zone to a small walker, so a script moves it only through the same touch controls a
 * player would use, and the tests then measure where the view points or where the body stands. A
 * truck with four buttons is added for the driving test. The remaining tests cover picking the nth
 * shown control of a name and parsing the steering steps, the latter without a scene.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "support/EngineTest.h"
#include "support/HudElement.h"
#include "support/ScriptRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/core/SceneManager.h"
#include "engine/host/DesktopControls.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/VirtualJoystick.h"
#include "src/world/BuildList.h"

using namespace engine;
using testing_support::HudElement;

namespace {

/// A first-person walker as small as it gets: the look zone turns its body (yaw) and its eye
/// (pitch), the stick walks it in the way it faces.
class Walker : public Component {
public:
    // The stick's last output; it stays in force until the stick reports another, so it must
    // return to zero for the walker to stop.
    Vector2 push{0.0f};
    /// Degrees turned per pixel dragged; negative for an inverted look.
    float degreesPerPixel = 0.15f;
    // Zero gives a walker that never gets anywhere, which the failure test uses.
    float metresPerSecond = 4.0f;
    // Must be set before the first Look, which uses it without a null test.
    Transform* eye = nullptr;
    // Kept as a running value so that the limit applies to the sum of all drags and not to a
    // single one.
    float pitch = 0.0f;

    // Yaw goes to the body and pitch to the eye alone, so looking up or down does not tilt the
    // walking direction. At 0.15 degrees per pixel a drag of (100, 100) turns the body by 15
    // degrees and changes the pitch by -15.
    void Look(Vector2 d) {
        transform()->Rotate({0.0f, d.x * degreesPerPixel, 0.0f});
        pitch = std::clamp(pitch - d.y * degreesPerPixel, -80.0f, 80.0f);
        eye->SetLocalEulerAngles({pitch, 0.0f, 0.0f});
    }
    // The stick's y walks forwards and its x sideways, both turned by the body's rotation. Scaling
    // by the frame time keeps the speed independent of the frame rate.
    void Update() override {
        const Vector3 way = transform()->rotation() * Vector3(push.x, 0.0f, push.y);
        transform()->SetPosition(transform()->position() + way * (metresPerSecond * Time::deltaTime()));
    }
};

/// The render test scene with a stick, a look zone, a walker and its eye camera, and a truck
/// with the four driving buttons; places and a crate to go to.
class ScriptSteeringTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bidtown::BuildList::Register();
        SceneManager::LoadScene("RenderTest");
        // The scene's own camera gives up its tag, so that the walker's eye, tagged below, is the
        // one found as the main camera.
        GameObject::FindWithTag("MainCamera")->SetTag("Untagged");
        Transform* hud = GameObject::Find("HUD")->transform();
        GameObject* container = HudElement("Joystick", hud, {-660, -240}, {200, 200});
        auto* stick = container->AddComponent<VirtualJoystick>();
        stick->containerRect = static_cast<RectTransform*>(container->transform());
        GameObject* zoneObject = HudElement("TouchZoneLook", hud, {480, -100}, {900, 700});
        zoneObject->GetComponent<Image>()->SetColor({1, 1, 1, 0});
        auto* zone = zoneObject->AddComponent<TouchZone>();

        GameObject* body = GameObject::Create("Walker");
        body->SetTag("Player");
        walker = body->AddComponent<Walker>();
        // A child of the body, so it follows the body's yaw and position.
        GameObject* eye = GameObject::Create("Eye", body->transform());
        eye->SetTag("MainCamera");
        eye->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
        eye->AddComponent<Camera>();
        walker->eye = eye->transform();
        // The walker is looked up through the fixture at each call, so the member has to be set
        // before a finger touches the controls.
        stick->joystickOutputEvent.AddListener([this](Vector2 p) { walker->push = p; });
        zone->touchZoneOutputEvent.AddListener([this](Vector2 d) { walker->Look(d); });

        GameObject* crate = GameObject::Create("Parcel");
        // The box is 1 m high and its centre lies at 0.5, so it stands on height 0.
        crate->transform()->SetPosition({-6.0f, 0.5f, 9.0f});
        crate->AddComponent<BoxCollider>()->size = Vector3(1.0f);
        Places::Add("Corner", {8.0f, 0.0f, 8.0f});
        // The walker starts at the origin facing along positive z, so this place needs a turn of
        // more than 90 degrees and a look upwards.
        Places::Add("Behind", {-3.0f, 4.0f, -10.0f});
        Places::Add("Far", {30.0f, 0.0f, -20.0f});
    }

    /// How far the screen-centre ray passes from `point`, degrees.
    static float DegreesOff(const Vector3& point) {
        const Ray ray = Camera::main()->ScreenPointToRay(Vector3(Screen::width() / 2.0f, Screen::height() / 2.0f, 0.0f));
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them.
        const float cosine = glm::dot(glm::normalize(point - ray.origin), glm::normalize(ray.direction));
        // Rounding can push the cosine slightly past 1, for which acos gives no number; the clamp
        // prevents that. The factor turns radians into degrees.
        return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 57.29578f;
    }
    // Leaves height out, so a target above or below the walker's feet counts by its distance on
    // the ground.
    static float FlatDistance(const Vector3& a, const Vector3& b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

    Walker* walker = nullptr;
};

// The steps are not told how far a pixel turns the view. The rows go from 0.6 degrees per pixel
// down to -0.04, where the sign is reversed too, so a step can succeed only by watching the result
// of its own drags.
TEST_F(ScriptSteeringTest, AimAndWalkReachTheirTargetWhateverTheLookFeelsLike) {
    struct Row {
        const char* name;
        float degreesPerPixel;
        const char* script;
        /// Where the view points or the walker stands at the end, and how near (degrees of the
        /// centre ray for an aim, metres for a walk).
        Vector3 target;
        bool aims;
        float within;
    };
    // The walk by Corner to Far is about 11.3 + 35.6 = 47 m, or 12 s at 4 m/s, within the 20 s
    // allowed. The aim at the parcel gets a wider limit because meeting the box is enough: half a
    // metre off its centre is already 2.6 degrees at 10.9 m.
    const Row rows[] = {
        {"aim behind and up", 0.15f, "aim Behind 3", {-3.0f, 4.0f, -10.0f}, true, 2.0f},
        {"aim with an inverted, slow look", -0.04f, "aim Behind 5", {-3.0f, 4.0f, -10.0f}, true, 2.0f},
        {"aim at an object meets it", 0.3f, "aim Parcel 3", {-6.0f, 0.5f, 9.0f}, true, 4.0f},
        {"walk by two places", 0.15f, "walkto Corner Far 1.5 20\nexpect near Far 1.5", {30.0f, 0.0f, -20.0f}, false, 1.5f},
        {"walk to an object", 0.6f, "walkto Parcel 2 20", {-6.0f, 0.0f, 9.0f}, false, 2.0f},
    };
    for (const Row& row : rows) {
        // The framework has set up the fixture once before the test body, so each row first takes
        // that state down and then builds a new one.
        TearDown();
        SetUp();
        // Comes after SetUp, which creates a new walker with the default turning rate.
        walker->degreesPerPixel = row.degreesPerPixel;
        auto run = testing_support::RunScript(row.script);
        EXPECT_EQ(testing_support::ProblemOf(*run), "") << row.name;
        // Shows that the target was reached with the controls and not by a warp.
        EXPECT_EQ(run->Summary()["warped"], false) << row.name;
        const float off = row.aims ? DegreesOff(row.target) : FlatDistance(walker->transform()->position(), row.target);
        EXPECT_LE(off, row.within) << row.name;
        EXPECT_EQ(walker->push, Vector2(0.0f)) << row.name << ": the stick was let go";
    }
}

// Far is at (30, 0, -20), and the root of 900 + 400 is 36.06, so a walker that cannot leave the
// origin is reported as 36.1 m away.
TEST_F(ScriptSteeringTest, AStepThatCannotGetThereFailsWithWhatItSaw) {
    struct Row {
        const char* name;
        // Gets the walker as an argument because each row has a new one.
        std::function<void(Walker&)> setUp;
        const char* script;
        const char* seen;
    };
    const Row rows[] = {
        {"the look does nothing", [](Walker& w) { w.degreesPerPixel = 0.0f; }, "aim Behind 1",
         "off Behind"},
        {"the walker is stuck", [](Walker& w) { w.metresPerSecond = 0.0f; }, "walkto Far 1 1",
         "the player is 36.1 m from Far"},
        {"no vehicle to drive", [](Walker&) {}, "driveto Far", "the player is not in a vehicle"},
    };
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        row.setUp(*walker);
        auto run = testing_support::RunScript(row.script);
        ASSERT_TRUE(run->failure()) << row.name;
        EXPECT_NE(run->failure()->seen.find(row.seen), std::string::npos) << row.name << " saw: " << run->failure()->seen;
    }
}

TEST_F(ScriptSteeringTest, ADriveWorksTheButtonsToEachPlaceAndStopsThere) {
    GameObject* ground = GameObject::Create("Ground");
    // The box is 1 m high with its centre at -0.5, which puts the surface at height 0.
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->size = {400.0f, 1.0f, 400.0f};
    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    truck->AddComponent<BoxCollider>()->size = {1.9f, 0.8f, 4.6f};
    truck->AddComponent<Rigidbody>()->mass = 1200.0f;
    auto* vehicle = truck->AddComponent<VehicleController>();
    Transform* hud = GameObject::Find("HUD")->transform();
    const struct {
        const char* name;
        // Points at the vehicle's own reference, which the loop below fills; the vehicle must
        // therefore outlive the table.
        Ref<VehicleButton>* slot;
        Vector2 at;
    } buttons[] = {{"GasBtn", &vehicle->gasButton, {800, -400}},
                   {"BrakeBtn", &vehicle->brakeButton, {600, -400}},
                   {"LeftBtn", &vehicle->leftButton, {-800, -400}},
                   {"RightBtn", &vehicle->rightButton, {-600, -400}}};
    int presses = 0;
    for (const auto& b : buttons) {
        GameObject* go = HudElement(b.name, hud, b.at, {160, 160});
        auto* held = go->AddComponent<VehicleButton>();
        auto* button = go->AddComponent<Button>();
        // The touch button only reports presses and releases; these two listeners turn them into
        // the held state that the vehicle's references point to.
        button->onPress.AddListener([held, &presses] {
            held->SetHeld(true);
            ++presses;
        });
        button->onRelease.AddListener([held] { held->SetHeld(false); });
        *b.slot = held;
    }
    DesktopControls::Reset();
    // The truck is 1.9 m wide, so this puts the walker about 1.65 m from its left side.
    walker->transform()->SetPosition({-2.6f, 0.0f, 0.0f});
    walker->gameObject()->AddComponent<CharacterController>()->center = {0.0f, 1.0f, 0.0f};
    auto* seat = walker->gameObject()->AddComponent<VehicleEnterExit>();
    seat->eye = walker->eye;
    walker->eye->SetRotation(Math::LookRotation(truck->transform()->position() - walker->eye->position()));
    Places::Add("Bend", {0.0f, 0.0f, 30.0f});
    Places::Add("Lot", {25.0f, 0.0f, 45.0f});
    // Gives the truck, which was placed above the ground, half a second to settle before the
    // player gets in.
    testing_support::RunScript("wait 0.5");
    ASSERT_TRUE(seat->EnterVehicle());

    // The last place counts as reached within 4 m; after one more second the looser limit of 6 m
    // shows that the truck did not roll far from it.
    auto run = testing_support::RunScript("driveto Bend Lot 4 60\nwait 1\nexpect near Lot 6");
    EXPECT_EQ(testing_support::ProblemOf(*run), "");
    EXPECT_EQ(run->Summary()["warped"], false);
    EXPECT_LT(vehicle->speed, 2.0f) << "it stopped at the lot";
    EXPECT_GT(presses, 3) << "gas, steering and brake buttons were pressed";
    // A button still held here would go on driving, braking or steering after the step has ended.
    for (const auto& b : buttons) EXPECT_FALSE((*b.slot)->IsHeld()) << b.name << " was let go";
}

// Three rows hold a button of the same name. With Row100 switched off, the shown ones are Row101
// as #1 and Row102 as #2, so the tap must raise the count at index 2, and #3 counts as hidden.
TEST_F(ScriptSteeringTest, TheNthShownMatchOfANameIsMeantWhereRowsAreMadeAtRunTime) {
    Transform* hud = GameObject::Find("HUD")->transform();
    int pressed[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        GameObject* row = HudElement("Row" + std::to_string(100 + i), hud, {-200.0f + 200.0f * i, 300.0f}, {150, 80});
        GameObject* sell = HudElement("sellBtn", row->transform(), {0, 0}, {120, 60});
        // The index is captured by value, as each row needs its own; the counters are shared by
        // reference.
        sell->AddComponent<Button>()->onClick.AddListener([&pressed, i] { ++pressed[i]; });
    }
    GameObject::Find("Row100")->SetActive(false);
    auto run = testing_support::RunScript("tap sellBtn#2\nexpect visible sellBtn#1 and hidden sellBtn#3\n");
    EXPECT_EQ(testing_support::ProblemOf(*run), "");
    EXPECT_EQ(pressed[0] + pressed[1], 0);
    EXPECT_EQ(pressed[2], 1) << "the second of the rows shown";

    // A name no template or scene has is still refused before the run; too few shown fails the step.
    Script script;
    ScriptError error;
    ASSERT_TRUE(ScriptParser::Parse("tap rowBtn#1\n", script, error));
    EXPECT_FALSE(ScriptRunner(script).Check(error));
    // The name itself exists, so the check lets it through and the step fails only when it counts
    // the buttons shown.
    auto few = testing_support::RunScript("tap sellBtn#3\n");
    ASSERT_TRUE(few->failure());
    EXPECT_EQ(few->failure()->seen, "no control 'sellBtn#3': 2 'sellBtn' shown");
}

// Needs no fixture, since parsing does not look at a scene. For the walk and drive steps the first
// number after the places is the distance and the second the timeout; aim takes a timeout only.
TEST(ScriptSteeringParseTest, ClosedLoopStepsReadTheirPlacesDistanceAndTimeout) {
    struct Row {
        const char* text;
        const char* problem;  // empty when it parses
        std::size_t places;
        float metres;
        float seconds;
    };
    // "driveto Gate Shop 6" has one number, so 6 is the distance and the timeout keeps its
    // default. A quoted name with a space in it is one place.
    const Row rows[] = {
        {"aim Dealer", "", 1, 0.0f, ScriptParser::kDefaultAimTimeout},
        {"aim \"Main Camera\" 2", "", 1, 0.0f, 2.0f},
        {"walkto Truck", "", 1, ScriptParser::kDefaultWalkMetres, ScriptParser::kDefaultWalkTimeout},
        {"walkto A B C 2.5 40", "", 3, 2.5f, 40.0f},
        {"driveto Gate Shop 6", "", 2, 6.0f, ScriptParser::kDefaultDriveTimeout},
        {"walkto", "missing a place or object to go to", 0, 0, 0},
        {"walkto A 0", "the distance must be more than 0 metres", 0, 0, 0},
        {"aim A B", "the timeout 'B' is not a plain number", 0, 0, 0},
        {"driveto A 4 10 3", "unexpected '3' at the end", 0, 0, 0},
        {"finger 1 walkto A", "'finger' goes only before a pointer step", 0, 0, 0},
    };
    for (const Row& row : rows) {
        Script script;
        ScriptError error;
        const bool parsed = ScriptParser::Parse(row.text, script, error);
        // Rows that expect a problem end inside this branch, so the zeros in their last three
        // columns are never compared.
        if (*row.problem) {
            EXPECT_FALSE(parsed) << row.text;
            EXPECT_NE(error.message.find(row.problem), std::string::npos) << row.text << ": " << error.message;
            continue;
        }
        ASSERT_TRUE(parsed) << row.text << ": " << error.message;
        const ScriptStep& step = script.steps.at(0);
        EXPECT_EQ(step.route.size(), row.places) << row.text;
        EXPECT_FLOAT_EQ(step.metres, row.metres) << row.text;
        EXPECT_FLOAT_EQ(step.seconds, row.seconds) << row.text;
    }
}

}  // namespace
