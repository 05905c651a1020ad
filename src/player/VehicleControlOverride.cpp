/*
 * Adds to the body's velocity and rotation once per physics step while the vehicle is grounded.
 * OverrideVehicleControls gets the pull from Acceleration, applies gas and brake, and goes on to
 * Steer only with a turn button held. Start copies the four buttons from the UIManager; any that
 * is empty counts as released.
 */
#include "src/player/VehicleControlOverride.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/time/Time.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

bool Pressed(const Ref<VehicleButton>& button) { return button && button->IsHeld(); }

}  // namespace

void VehicleControlOverride::Start() {
    vehicleController = GetComponent<VehicleController>();
    if (const UIManager* ui = UIManager::Instance()) {
        gas_Btn = ui->gasBtn;
        break_Btn = ui->breakBtn;
        right_Btn = ui->righTurnBtn;
        left_Btn = ui->leftTurnBtn;
    }
}

float VehicleControlOverride::Acceleration(float speed, float dt) {
    if (speed < kRampSpeed) return maxAcceleration;
    // After 1 s of ramp time this gives 1 + 9 * 0.5 = 5.5, and from 2 s on it stays at 10. The
    // time runs on each grounded step at this speed, gas pressed or not.
    LerpMaxAccelerationVal =
        minLerpAccelerationVal + (LerpMaxVal - minLerpAccelerationVal) * std::clamp(elapsTime / duration, 0.0f, 1.0f);
    elapsTime += dt;
    return LerpMaxAccelerationVal;
}

void VehicleControlOverride::OverrideVehicleControls(Rigidbody* rigid) {
    const VehicleController* vehicle = vehicleController.Get();
    if (!isActiveAndEnabled() || !vehicle || !rigid || !vehicle->isGrounded) return;
    const float dt = Time::deltaTime();
    const float speed = vehicle->speed;
    const Vector3 forward = transform()->forward();
    verticalInput = speed > kGasCutSpeed ? 0.0f : 1.0f;
    const float acceleration = Acceleration(speed, dt);
    if (Pressed(gas_Btn)) rigid->velocity += forward * (acceleration * vehicle->throttleInput * dt * verticalInput);
    if (Pressed(break_Btn)) rigid->velocity -= forward * (brakePresser * vehicle->brakeInput * dt);

    float direction = 0.0f;
    if (Pressed(right_Btn)) direction = 1.0f;
    else if (Pressed(left_Btn)) direction = -1.0f;
    else return;
    Steer(rigid, direction, dt);
}

void VehicleControlOverride::Steer(Rigidbody* rigid, float direction, float dt) {
    const VehicleController* vehicle = vehicleController.Get();
    const Vector3 forward = transform()->forward();
    // Like a real car: rolling backwards, the same button turns the nose the other way.
    const bool reversing = vehicle->throttleInput < 0.0f || glm::dot(rigid->velocity, forward) < 0.0f;
    if (reversing) direction = -direction;

    // At speed 60 and a step of 0.02 s the yaw is 0.02 * 50 * 1.6 = 1.6 degrees, of which the
    // slerp below applies a tenth, 0.16.
    const float yaw = dt * direction * turnSpeed * (vehicle->speed / 100.0f + 1.0f);
    const Quaternion current = rigid->rotation();
    const Quaternion target = current * Math::AngleAxis(yaw, Math::Up);
    rigid->MoveRotation(glm::slerp(current, target, turnSmoothness));

    const float velocityLength = glm::length(rigid->velocity);
    if (velocityLength > 0.1f) {
        // Swings the motion round to the nose, aiming for the same speed. When reversing it aims
        // at the tail, or steering would pull a car rolling backwards into driving forwards.
        const Vector3 targetVelocity = (reversing ? -forward : forward) * velocityLength;
        rigid->velocity += (targetVelocity - rigid->velocity) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    }
}

}  // namespace bidtown
