/*
 * Checks the driving override by itself: a body with a vehicle controller gets its speed, throttle
 * and velocity by hand, one step of the override runs, and the tests read the body's velocity or
 * yaw afterwards. The buttons sit on a UIManager, where the override finds them. Apart from the
 * one frame in SetUp, no frames run, so a change in velocity or heading comes from the step under
 * test. The expected values scale with Time::deltaTime() instead of assuming a frame length.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/time/Time.h"
#include "src/player/VehicleControlOverride.h"
#include "src/ui/UIManager.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The override on a body with a vehicle controller, its buttons taken from the hub. Each
/// case sets the controller's state by hand and calls one step of the override directly.
class VehicleControlOverrideTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIManager* ui = GameObject::Create("UI")->AddComponent<UIManager>();
        auto button = [&](const char* name) { return GameObject::Create(name, ui->transform())->AddComponent<VehicleButton>(); };
        ui->gasBtn = gas = button("gas");
        ui->breakBtn = brake = button("brake");
        ui->righTurnBtn = right = button("right");
        ui->leftTurnBtn = left = button("left");
        GameObject* truck = GameObject::Create("Truck");
        body = truck->AddComponent<Rigidbody>();
        body->useGravity = false;
        vehicle = truck->AddComponent<VehicleController>();
        handling = truck->AddComponent<VehicleControlOverride>();
        Frames(1);
        // Set after the frame has run, so the tests start from this value whatever the frame wrote
        // there.
        vehicle->isGrounded = true;
    }
    void Step(float speed, float throttle, Vector3 velocity) {
        vehicle->speed = speed;
        vehicle->throttleInput = throttle;
        body->velocity = velocity;
        handling->OverrideVehicleControls(body);
    }
    // Euler angles come back in 0 to 360, so a small left turn reads as about 359.9; folding gives
    // -0.1, which the signed expectations can compare.
    float Yaw() const {
        float y = body->transform()->eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    VehicleButton *gas = nullptr, *brake = nullptr, *right = nullptr, *left = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* vehicle = nullptr;
    VehicleControlOverride* handling = nullptr;
};

}  // namespace

TEST_F(VehicleControlOverrideTest, TheGasPullsFifteenBelowEightyRampsAboveAndCutsAboveOneHundred) {
    gas->SetHeld(true);
    const float dt = Time::deltaTime();
    struct Row { const char* name; float speed; float pull; };
    const Row rows[] = {
        {"below 80 the full pull", 50.0f, 15.0f},
        {"at 100 the ramp's start still pulls", 100.0f, 1.0f},
        {"above 100 nothing", 100.5f, 0.0f},
    };
    // The rows share one override whose ramp keeps its progress, so the row at 100 must be the
    // first step at 80 or more; otherwise the pull there would be past the ramp's start of 1.
    for (const Row& r : rows) {
        Step(r.speed, 1.0f, Vector3(0.0f));
        EXPECT_NEAR(body->velocity.z, r.pull * dt, 1e-5f) << r.name;
    }
    // The ramp runs once, over two seconds at 80 or more, then holds at 10 for good.
    for (int i = 0; i < 130; ++i) Step(90.0f, 1.0f, Vector3(0.0f));
    EXPECT_NEAR(body->velocity.z, 10.0f * dt, 1e-5f);
    // Dropping below 80 and coming back must leave the ramp finished: a restart would give a pull
    // near 1 instead of 10.
    Step(50.0f, 1.0f, Vector3(0.0f));
    Step(90.0f, 1.0f, Vector3(0.0f));
    EXPECT_NEAR(body->velocity.z, 10.0f * dt, 1e-5f) << "the ramp started over";
}

TEST_F(VehicleControlOverrideTest, TheBrakeTakesFiftyTimesTheBrakeInput) {
    brake->SetHeld(true);
    vehicle->brakeInput = 1.0f;
    Step(60.0f, 0.0f, {0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(body->velocity.z, 10.0f - 50.0f * Time::deltaTime(), 1e-4f);
}

TEST_F(VehicleControlOverrideTest, SteeringTurnsTheOtherWayWhenRollingBackwards) {
    struct Row { const char* name; VehicleButton* button; float throttle; float velocityZ; float turn; };
    const Row rows[] = {
        {"right, rolling forwards", right, 0.0f, 5.0f, 1.0f},
        {"left, rolling forwards", left, 0.0f, 5.0f, -1.0f},
        {"right, rolling backwards", right, 0.0f, -5.0f, -1.0f},
        {"left, rolling backwards", left, 0.0f, -5.0f, 1.0f},
        {"right, reverse gear from standstill", right, -1.0f, 0.0f, -1.0f},
    };
    for (const Row& r : rows) {
        // The body is shared by the rows, so the heading goes back to zero and Yaw() reads one
        // step's turn.
        body->SetRotation(Math::Identity);
        r.button->SetHeld(true);
        Step(18.0f, r.throttle, {0.0f, 0.0f, r.velocityZ});
        r.button->SetHeld(false);
        // One step turns by a tenth of dt x 50 deg/s x (18/100 + 1).
        const float expected = r.turn * 0.1f * Time::deltaTime() * 50.0f * 1.18f;
        EXPECT_NEAR(Yaw(), expected, 1e-3f) << r.name;
        // The standstill row has no direction to keep, so it is left out.
        if (r.velocityZ != 0.0f)
            EXPECT_EQ(body->velocity.z > 0.0f, r.velocityZ > 0.0f) << r.name << ": the velocity should keep its sense";
    }
}

TEST_F(VehicleControlOverrideTest, InTheAirNothingHappens) {
    vehicle->isGrounded = false;
    gas->SetHeld(true);
    right->SetHeld(true);
    Step(50.0f, 1.0f, {0.0f, 0.0f, 5.0f});
    EXPECT_EQ(body->velocity, Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_NEAR(Yaw(), 0.0f, 1e-5f);
}
