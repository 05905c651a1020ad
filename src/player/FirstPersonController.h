#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class CharacterController;
class GameObject;
class InputState;
}  // namespace engine

namespace bidtown {

/// Walks the player's capsule from the input state's movement (the on-screen joystick),
/// with gravity, jumping and footsteps. Looking is CameraLook's: this never turns anything.
/// Every frame: jump and gravity, then the ground check, then the move.
class FirstPersonController : public engine::Component {
public:
    /// Walking speed, metres per second; 4.
    float MoveSpeed = 4.0f;
    /// Speed while the input state's sprint flag is set, metres per second; 6.
    float SprintSpeed = 6.0f;
    /// How fast the speed follows the stick, per second; 10.
    float SpeedChangeRate = 10.0f;
    /// Metres; 1.2.
    float JumpHeight = 1.2f;
    /// Metres per second squared; -15.
    float Gravity = -15.0f;
    /// Seconds on the ground before another jump; 0.1.
    float JumpTimeout = 0.1f;
    /// Seconds in the air before the fall state; 0.15.
    float FallTimeout = 0.15f;
    /// Result of the ground check.
    bool Grounded = true;
    /// Height of the ground-check sphere's centre below the feet, metres; -0.14 puts it above.
    float GroundedOffset = -0.14f;
    /// Metres; 0.5.
    float GroundedRadius = 0.5f;
    /// What counts as ground; set by the scene (it must leave out the player's own layer).
    int GroundLayers = engine::Physics::kAllLayers;

    /// Current horizontal speed, metres per second.
    float _speed = 0.0f;
    /// Current vertical speed, metres per second.
    float _verticalVelocity = 0.0f;
    /// Gravity is added while the vertical speed is below this; being positive, it never caps
    /// a fall.
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimeoutDelta = 0.0f;
    /// A footstep and the pause after it are running.
    bool isFootStepPlaying = false;

    /// One frame's new horizontal speed: `target` once within 0.1 of it, else a step of the
    /// way there rounded to thousandths (halves to even).
    static float SettleSpeed(float currentSpeed, float targetSpeed, float inputMagnitude, float deltaTime,
                             float speedChangeRate);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void JumpAndGravity();
    void GroundedCheck();
    void Move();
    void PlayFootSteps();
    engine::Routine FootStep();

    engine::Ref<engine::GameObject> _mainCamera;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::InputState> _input;
};

}  // namespace bidtown
