/*
 * Moves the capsule from the input state, once per frame. JumpAndGravity runs before the ground
 * check, so it works with the `Grounded` result of the frame before, and Move then applies the
 * vertical speed it has just set. Move also starts the footsteps, and `isFootStepPlaying` keeps
 * them from overlapping.
 */
#include "src/player/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "engine/ui/InputState.h"
#include "src/audio/SoundManager.h"

namespace bidtown {

using namespace engine;

namespace {

// Seconds of pause after a footstep clip before the next may start.
constexpr float kFootStepGap = 0.35f;

}  // namespace

float FirstPersonController::SettleSpeed(float currentSpeed, float targetSpeed, float inputMagnitude, float deltaTime,
                                         float speedChangeRate) {
    constexpr float kOffset = 0.1f;
    // Ends the approach, which by steps of a fraction would only creep towards the target.
    if (currentSpeed >= targetSpeed - kOffset && currentSpeed <= targetSpeed + kOffset) return targetSpeed;
    // From 0 towards 4 at rate 10, a 0.02 s frame gives a step of 0.2 and a speed of 0.8 at full
    // input. The clamp keeps a frame longer than 0.1 s from overshooting.
    const float step = std::clamp(deltaTime * speedChangeRate, 0.0f, 1.0f);
    return NumberText::Round(currentSpeed + (targetSpeed * inputMagnitude - currentSpeed) * step, 3);
}

void FirstPersonController::Awake() {
    if (!_mainCamera) _mainCamera = GameObject::FindWithTag("MainCamera");
}

void FirstPersonController::Start() {
    _controller = GetComponent<CharacterController>();
    _input = GetComponent<InputState>();
    // The timers start full, so the first jump also has to wait out `JumpTimeout` on the ground.
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
}

void FirstPersonController::Update() {
    JumpAndGravity();
    GroundedCheck();
    Move();
}

void FirstPersonController::OnDisable() {
    // Disabling stops the footstep routine before it clears the flag; without this, the player
    // would walk silently from then on.
    isFootStepPlaying = false;
}

void FirstPersonController::JumpAndGravity() {
    const float dt = Time::deltaTime();
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        // Keeps the capsule pressed to the ground.
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;
        // The launch speed whose rise ends at `JumpHeight`: 1.2 m under -15 gives the root of 36,
        // 6 m/s. `Gravity` must stay negative, or the root has no real value.
        if (_input && _input->jump && _jumpTimeoutDelta <= 0.0f) _verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0.0f) _fallTimeoutDelta -= dt;
        // A jump pressed in the air is dropped, not saved for the landing.
        if (_input) _input->jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void FirstPersonController::GroundedCheck() {
    const Vector3 at = transform()->position();
    // Subtracting the offset of -0.14 raises the centre by 0.14 m, so a sphere of radius 0.5
    // reaches 0.36 m below the object's position.
    Grounded = Physics::CheckSphere({at.x, at.y - GroundedOffset, at.z}, GroundedRadius, GroundLayers, true);
}

void FirstPersonController::Move() {
    CharacterController* controller = _controller.Get();
    if (!controller) return;
    const Vector2 move = _input ? _input->move : Vector2(0.0f);
    const bool moving = glm::dot(move, move) >= 1e-10f;
    float targetSpeed = _input && _input->sprint ? SprintSpeed : MoveSpeed;
    if (!moving) targetSpeed = 0.0f;

    const Vector3 v = controller->velocity;
    // Height is left out, so falling does not count as walking speed.
    const float currentSpeed = std::sqrt(v.x * v.x + v.z * v.z);
    const float inputMagnitude = _input && _input->analogMovement ? glm::length(move) : 1.0f;
    const float dt = Time::deltaTime();
    _speed = SettleSpeed(currentSpeed, targetSpeed, inputMagnitude, dt, SpeedChangeRate);

    // Stays zero without input: sideways movement ends at once, even while `_speed` is still
    // easing down.
    Vector3 direction(0.0f);
    if (moving) {
        const Transform* t = transform();
        direction = t->right() * move.x + t->forward() * move.y;
        const float length = glm::length(direction);
        // Unit length keeps diagonals from being faster. How far the stick is pushed counts only
        // through `inputMagnitude`, and only with `analogMovement` set.
        direction = length > 1e-5f ? direction / length : Vector3(0.0f);
    }
    controller->Move(direction * (_speed * dt) + Vector3(0.0f, _verticalVelocity, 0.0f) * dt);
    if (_speed > 0.0f) PlayFootSteps();
}

void FirstPersonController::PlayFootSteps() {
    if (isFootStepPlaying) return;
    // Set before the routine starts, because Move calls this in every frame with speed; FootStep
    // clears it.
    isFootStepPlaying = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFootStepSound();
    StartRoutine(FootStep());
}

Routine FirstPersonController::FootStep() {
    SoundManager* sound = SoundManager::Instance();
    // A 0.4 s clip makes 0.75 s from step to step; without a sound manager only the gap is waited.
    co_await WaitSeconds(sound ? sound->GetAuidioClipLength(SoundManager::FootStepSlot) : 0.0f);
    co_await WaitSeconds(kFootStepGap);
    isFootStepPlaying = false;
}

}  // namespace bidtown
