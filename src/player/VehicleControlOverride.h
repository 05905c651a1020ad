#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
class VehicleButton;
class VehicleController;
}  // namespace engine

namespace bidtown {

/// The game's own handling on top of the vehicle's: extra pull up to speed 100, hard braking
/// and steering that also turns the body and its velocity, all from the on-screen gas, brake,
/// left and right buttons. The vehicle controller calls OverrideVehicleControls at the end of
/// each of its physics steps (the scene adds it to the controller's onPhysicsStep). Speeds are
/// the controller's, in km/h; velocities are metres per second.
class VehicleControlOverride : public engine::Component {
public:
    /// 1 while the speed is at most 100, 0 above: multiplies the extra pull.
    float verticalInput = 0.0f;
    /// Extra pull below speed 80, metres per second squared at full throttle; 15.
    float maxAcceleration = 15.0f;
    /// Extra braking, metres per second squared at full brake; 50.
    float brakePresser = 50.0f;
    /// End of the pull's ramp at speed 80 or more; 10.
    float LerpMaxVal = 10.0f;
    /// Where the ramp is now.
    float LerpMaxAccelerationVal = 0.0f;
    /// Start of the ramp; 1.
    float minLerpAccelerationVal = 1.0f;
    /// Seconds the ramp takes; 2.
    float duration = 2.0f;
    /// Seconds spent at speed 80 or more so far; never reset, so the ramp happens once.
    float elapsTime = 0.0f;
    /// Steering, degrees per second at standstill; 50.
    float turnSpeed = 50.0f;
    /// Share of the steering turn applied per step; 0.1.
    float turnSmoothness = 0.1f;

    /// Taken from the interface hub at start.
    engine::Ref<engine::VehicleButton> gas_Btn;
    engine::Ref<engine::VehicleButton> break_Btn;
    engine::Ref<engine::VehicleButton> right_Btn;
    engine::Ref<engine::VehicleButton> left_Btn;

    /// One physics step of the game's handling on the vehicle's body `rigid`.
    void OverrideVehicleControls(engine::Rigidbody* rigid);

    void Start() override;

    /// Above this speed the gas adds nothing.
    static constexpr float kGasCutSpeed = 100.0f;
    /// From this speed on the pull follows the ramp.
    static constexpr float kRampSpeed = 80.0f;

private:
    float Acceleration(float speed, float dt);
    void Steer(engine::Rigidbody* rigid, float direction, float dt);

    engine::Ref<engine::VehicleController> vehicleController;
};

}  // namespace bidtown
