/*
 * Runs a simulated truck on flat ground through driving, parking, carrying loads, the chase
 * camera, and getting in and out. VehicleTest builds the scene and lets the truck settle; a test
 * then typically names a driver, holds buttons and lets simulated time pass before reading the
 * vehicle's state. EnterExitTest adds a door, an eye and cameras on top of that scene, and there
 * EnterVehicle sets the driver instead of Drive. The truck starts unrotated, so +z is forward and
 * +x is to its right.
 */
#include <gmock/gmock.h>

#include "engine/host/HeadlessRunner.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleChaseCamera.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"

using namespace engine;

namespace testing_support {
namespace {

/// Counts the vehicle's hook calls, the way the game's control override plugs in.
class StepHook : public Component {
public:
    int calls = 0;
    Rigidbody* seen = nullptr;
    void OnStep(Rigidbody* rb) { ++calls, seen = rb; }
};

// Scene shared by the tests: a 1200 kg truck over the origin facing +z, four buttons and a player
// standing to its left. The raw pointers are handles to scene objects; the fixture deletes none of
// them.
class VehicleTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
        truck = GameObject::Create("Truck");
        truck->SetTag("Vehicle");
        truck->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* shell = truck->AddComponent<BoxCollider>();
        shell->size = {1.9f, 0.8f, 4.6f};
        shell->center = {0.0f, 0.3f, 0.0f};
        body = truck->AddComponent<Rigidbody>();
        body->mass = 1200.0f;
        vehicle = truck->AddComponent<VehicleController>();
        for (auto* b : {&gas, &brake, &left, &right}) *b = GameObject::Create("Button")->AddComponent<VehicleButton>();
        vehicle->gasButton = gas;
        vehicle->brakeButton = brake;
        vehicle->leftButton = left;
        vehicle->rightButton = right;
        player = GameObject::Create("Player");
        player->transform()->SetPosition({-2.6f, 0.0f, 0.0f});
        player->AddComponent<CharacterController>()->center = {0.0f, 1.0f, 0.0f};
        Seconds(1.0f);  // settle on the springs
    }
    // The buttons count only with a driver set; without one, held gas leaves throttleInput at 0.
    void Drive() { vehicle->driver = player; }

    GameObject* truck = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* vehicle = nullptr;
    VehicleButton *gas = nullptr, *brake = nullptr, *left = nullptr, *right = nullptr;
    GameObject* player = nullptr;
};

TEST_F(VehicleTest, AcceleratesWhileGasIsHeldAndCallsItsHookEachStep) {
    EXPECT_TRUE(vehicle->isGrounded);
    EXPECT_NEAR(vehicle->speed, 0.0f, 0.5f);
    auto* hook = truck->AddComponent<StepHook>();
    vehicle->onPhysicsStep.Add(hook, &StepHook::OnStep);
    Drive();
    gas->SetHeld(true);
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(vehicle->throttleInput, 1.0f);
    EXPECT_GT(vehicle->speed, 25.0f);
    EXPECT_GT(truck->transform()->position().z, 10.0f) << "drives forward";
    EXPECT_NEAR(truck->transform()->position().x, 0.0f, 0.5f);
    // One call for each 0.02 s physics step: 3 s / 0.02 s = 150.
    EXPECT_EQ(hook->calls, 150);
    EXPECT_EQ(hook->seen, body);

    gas->SetHeld(false);
    // The one button has two effects: while the truck rolls forward it brakes, and once stopped it
    // gives reverse throttle. brakeInput is therefore read after two frames, long before the 4 s
    // that end in reverse.
    brake->SetHeld(true);
    Frames(1);
    Frames(1);
    EXPECT_FLOAT_EQ(vehicle->brakeInput, 1.0f);
    Seconds(4.0f);
    EXPECT_LT(vehicle->ForwardSpeed(), 0.0f) << "once stopped, the brake reverses";
    EXPECT_FLOAT_EQ(vehicle->throttleInput, -1.0f);
}

TEST_F(VehicleTest, SteersTowardsTheHeldSide) {
    Drive();
    gas->SetHeld(true);
    right->SetHeld(true);
    Seconds(3.0f);
    EXPECT_GT(truck->transform()->position().x, 2.0f);
    EXPECT_GT(truck->transform()->forward().x, 0.3f);
    EXPECT_FLOAT_EQ(vehicle->steerInput, 1.0f);
}

TEST_F(VehicleTest, WithoutADriverItHoldsItsBrakes) {
    gas->SetHeld(true);
    Seconds(2.0f);
    EXPECT_NEAR(vehicle->speed, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(vehicle->throttleInput, 0.0f);
}

TEST_F(VehicleTest, AnEmptyVehicleComesToRestAndADriverWakesIt) {
    Seconds(3.0f);
    EXPECT_TRUE(body->IsSleeping()) << "parked, it stops rocking on its springs";
    const Vector3 parked = truck->transform()->position();
    Seconds(1.0f);
    // Compared exactly, with no tolerance: a sleeping body is not moved by the simulation, so even
    // a tiny drift means it was not at rest.
    EXPECT_EQ(truck->transform()->position(), parked);
    Drive();
    gas->SetHeld(true);
    Seconds(1.0f);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_GT(vehicle->speed, 5.0f);
}

TEST_F(VehicleTest, AParkedVehicleAsleepStillFeelsTheGroundGoAndComeBack) {
    Seconds(3.0f);
    // The truck must be asleep first, as the point is that isGrounded keeps being refreshed for a
    // sleeping body.
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_TRUE(vehicle->isGrounded);
    Collider* ground = GameObject::Find("Ground")->GetComponent<Collider>();
    ground->SetEnabled(false);
    Seconds(0.1f);
    EXPECT_FALSE(vehicle->isGrounded) << "the wheel rays meet nothing once the ground is gone";
    ground->SetEnabled(true);
    Seconds(0.1f);
    EXPECT_TRUE(vehicle->isGrounded);
}

TEST_F(VehicleTest, AutomaticStopTakesControlAndBrakes) {
    Drive();
    gas->SetHeld(true);
    Seconds(3.0f);
    ASSERT_GT(vehicle->speed, 25.0f);
    VehicleEnterExit* exits = player->AddComponent<VehicleEnterExit>();
    exits->StopVehicleAutomatically(vehicle);
    Seconds(4.0f);
    EXPECT_LT(vehicle->speed, 1.0f);
    EXPECT_FLOAT_EQ(vehicle->throttleInput, 0.0f) << "the held gas no longer counts";
}

TEST_F(VehicleTest, CarriesAJointedItemAsItDrivesOff) {
    Rigidbody* item = Body("Item", {0.0f, 2.2f, -1.5f}, 0.4f);
    item->mass = 10.0f;
    // The item gets time to come to rest first; the offset recorded after this is the one the
    // joint has to hold.
    Seconds(0.5f);
    auto* joint = item->gameObject()->AddComponent<FixedJoint>();
    joint->connectedBody = body;
    // Measured in the truck's own space, so driving and turning cancel out and only slip between
    // the two remains.
    const Vector3 offset = truck->transform()->InverseTransformPoint(item->transform()->position());
    Drive();
    gas->SetHeld(true);
    Seconds(3.0f);
    EXPECT_GT(truck->transform()->position().z, 10.0f);
    Vector3 now = truck->transform()->InverseTransformPoint(item->transform()->position());
    EXPECT_NEAR(glm::length(now - offset), 0.0f, 0.1f);
}

TEST_F(VehicleTest, LightItemsJointedOnOneSideNeitherLagNorPullItOffCourse) {
    // Small things on the left of the deck, moved under the vehicle and swept as loaded items
    // are: 2 kg each against the vehicle's 1200.
    std::vector<Rigidbody*> items;
    // Six items in a row along z from -1.8 to 1.7, all at x = -0.6, so the 12 kg load is entirely
    // on one side and any pull would show as a turn.
    for (int i = 0; i < 6; ++i) {
        Rigidbody* item = Body("Item", {-0.6f, 1.96f, -1.8f + 0.7f * static_cast<float>(i)}, 0.5f);
        item->mass = 2.0f;
        items.push_back(item);
    }
    Seconds(0.5f);
    std::vector<Vector3> offsets;
    for (Rigidbody* item : items) {
        item->transform()->SetParent(truck->transform());
        item->collisionDetectionMode = CollisionDetectionMode::Continuous;
        auto* joint = item->gameObject()->AddComponent<FixedJoint>();
        joint->connectedBody = body;
        offsets.push_back(truck->transform()->InverseTransformPoint(item->transform()->position()));
    }
    const float heading = truck->transform()->eulerAngles().y;
    Drive();
    gas->SetHeld(true);
    float worst = 0.0f;
    // Stepped frame by frame to catch the largest lag at any moment; comparing only at the end
    // would miss an item that trailed and caught up.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Vector3 now = truck->transform()->InverseTransformPoint(items[i]->transform()->position());
            worst = std::max(worst, glm::length(now - offsets[i]));
        }
    }
    EXPECT_GT(vehicle->speed, 60.0f);
    EXPECT_LT(worst, 0.01f) << "a jointed item lagged behind";
    float turned = std::abs(truck->transform()->eulerAngles().y - heading);
    // Angles wrap at 360: from 0.1° to 359.8° the plain difference is 359.7, and 360 - 359.7 gives
    // the real turn of 0.3°.
    turned = std::min(turned, 360.0f - turned);
    EXPECT_LT(turned, 0.5f) << "the load pulled the vehicle off its course";
}

TEST_F(VehicleTest, ChaseCameraSettlesBehindTheVehicle) {
    auto* rig = GameObject::Create("VehicleCamera");
    auto* chase = rig->AddComponent<VehicleChaseCamera>();
    chase->target = truck->transform();
    Drive();
    gas->SetHeld(true);
    Vector3 last = rig->transform()->position();
    float biggestJump = 0.0f;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        // Half a metre per frame is allowed as ordinary travel and only the excess is kept, so
        // with the 0.2 limit below a frame may move the camera by just under 0.7.
        biggestJump = std::max(biggestJump, glm::length(rig->transform()->position() - last) - 0.5f);
        last = rig->transform()->position();
    }
    Vector3 behind = truck->transform()->InverseTransformPoint(rig->transform()->position());
    EXPECT_LT(behind.z, -4.0f);
    EXPECT_GT(behind.y, 1.0f);
    EXPECT_LT(biggestJump, 0.2f) << "it eases, never jumps";
    EXPECT_GT(rig->transform()->forward().z, 0.8f) << "looks along the road";
}

// Adds what getting in and out needs to the settled truck. Both hooks append to one list, so a
// test can check their order as well as their number.
class EnterExitTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        door = Box("Door", {-1.0f, 0.4f, 0.8f}, {0.1f, 0.8f, 1.0f}, truck->transform());
        door->SetTag("VehicleDoor");
        eye = GameObject::Create("Eye", player->transform());
        eye->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
        exits = player->AddComponent<VehicleEnterExit>();
        exits->eye = eye->transform();
        walkingCam = GameObject::Create("WalkingCamera", eye->transform());
        exits->walkingCamera = walkingCam;
        vehicle->vehicleCamera = GameObject::Create("VehicleCamera");
        vehicle->vehicleCamera->SetActive(false);
        exits->onGotIn.Add([this](VehicleController* v) { hooks.push_back("in"); });
        exits->onGotOut.Add([this](VehicleController* v) { hooks.push_back("out"); });
        Seconds(0.5f);
    }
    void LookAt(Vector3 point) {
        // Sets the aim once, in world space. The eye is a child of the player, so after moving the
        // player it must be aimed again.
        eye->transform()->SetRotation(Math::LookRotation(point - eye->transform()->position()));
    }
    GameObject* door = nullptr;
    GameObject* eye = nullptr;
    GameObject* walkingCam = nullptr;
    VehicleEnterExit* exits = nullptr;
    std::vector<std::string> hooks;
};

TEST_F(EnterExitTest, ReachRayTargetsTheVehicleThenReportsWhatItHits) {
    std::vector<std::string> seen;
    exits->onReachTest.Add([&](GameObject* hit, VehicleController* v) {
        seen.push_back(std::string(hit ? hit->name() : "miss") + (v ? "+target" : ""));
    });
    LookAt(door->transform()->position());
    // Two frames but one report: the first hit sets the target without raising onReachTest, the
    // second frame raises it.
    Frames(2);
    ASSERT_EQ(exits->targetedVehicle(), vehicle);
    EXPECT_THAT(seen, testing::ElementsAre("Door+target")) << "the first hit only targets";
    LookAt(eye->transform()->position() + Vector3(-1.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(seen.back(), "miss+target");
    // Sideways, the eye goes from 1.6 m to 5 m from the door, well beyond the reach.
    player->transform()->SetPosition({-6.0f, 0.0f, 0.0f});
    LookAt(door->transform()->position());
    Frames(1);
    EXPECT_EQ(seen.back(), "miss+target") << "2.2 m is the reach";
}

TEST_F(EnterExitTest, SeatsThePlayerAndRefusesToLetOutAtSpeed) {
    LookAt(door->transform()->position());
    // EnterVehicle works on the targeted vehicle, so the reach ray needs a frame to find the door
    // first.
    Frames(1);
    ASSERT_TRUE(exits->EnterVehicle());
    EXPECT_EQ(exits->currentVehicle(), vehicle);
    EXPECT_FALSE(player->GetComponent<CharacterController>()->enabled());
    EXPECT_FALSE(walkingCam->activeSelf());
    EXPECT_TRUE(vehicle->vehicleCamera->activeSelf());
    EXPECT_EQ(vehicle->driver.Get(), player);

    gas->SetHeld(true);
    Seconds(2.0f);
    EXPECT_NEAR(glm::length(player->transform()->position() - truck->transform()->position()), 0.0f, 1e-3f)
        << "the player rides along";
    // A refused exit must change nothing: the player is still seated and the "out" hook has not
    // run.
    EXPECT_FALSE(exits->ExitVehicle());
    EXPECT_EQ(exits->currentVehicle(), vehicle);
    EXPECT_THAT(hooks, testing::ElementsAre("in"));

    gas->SetHeld(false);
    exits->StopVehicleAutomatically(vehicle);
    Seconds(4.0f);
    ASSERT_TRUE(exits->ExitVehicle());
    EXPECT_THAT(hooks, testing::ElementsAre("in", "out"));
    EXPECT_TRUE(player->GetComponent<CharacterController>()->enabled());
    EXPECT_TRUE(walkingCam->activeSelf());
    EXPECT_FALSE(vehicle->driver);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    Vector3 side = truck->transform()->InverseTransformPoint(player->transform()->position());
    EXPECT_LT(side.x, -1.0f) << "out beside the driver's door";
    EXPECT_FALSE(exits->ExitVehicle()) << "already out";
}

TEST_F(EnterExitTest, NothingToEnterWithoutATarget) {
    LookAt(eye->transform()->position() + Vector3(-1.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_FALSE(exits->EnterVehicle());
    EXPECT_TRUE(hooks.empty());
}

TEST_F(VehicleTest, TenMinutesIntoWallsAndKerbsLeaveNoNaN) {
    for (int i = 0; i < 4; ++i) {
        // The signs and axes give walls at x = 30, z = 30, x = -30 and z = -30, closing a square
        // around the truck.
        float s = i < 2 ? 1.0f : -1.0f;
        Box("Wall", i % 2 ? Vector3(0, 1, s * 30) : Vector3(s * 30, 1, 0), i % 2 ? Vector3(60, 2, 1) : Vector3(1, 2, 60));
    }
    for (int i = 0; i < 10; ++i) Box("Kerb", {-20.0f + i * 4.0f, 0.07f, 10.0f}, {0.3f, 0.15f, 12.0f});
    HeadlessRunner::SetFrameTime(0.02f);
    Drive();
    gas->SetHeld(true);
    for (int second = 0; second < 600; ++second) {
        // The periods 7, 11 and 13 share no factor, so the button pattern would first repeat after
        // 1001 s, beyond the 600 s run. Second 0 holds gas, brake and both sides at once.
        right->SetHeld(second % 7 < 3);
        left->SetHeld(second % 11 < 2);
        brake->SetHeld(second % 13 == 0);
        Seconds(1.0f);
        // Checked each second because a NaN spreads and stays; the message then gives the second
        // in which it first showed.
        ASSERT_TRUE(Math::IsFinite(truck->transform()->position())) << "at second " << second;
        ASSERT_TRUE(Math::IsFinite(truck->transform()->rotation()));
        ASSERT_TRUE(Math::IsFinite(body->velocity));
    }
    EXPECT_LT(std::abs(truck->transform()->position().x), 31.0f) << "the walls held";
}

}  // namespace
}  // namespace testing_support
