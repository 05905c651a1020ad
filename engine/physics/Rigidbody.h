#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RuntimeSlot.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyRuntime;
}

enum class RigidbodyInterpolation { None, Interpolate };
enum class CollisionDetectionMode { Discrete, Continuous };
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// A simulated body made of the solid colliders on its object and the descendants that have
/// no body of their own. A dynamic body moves in world space whatever its parent does and
/// writes its placement back into its transform after every step; a kinematic body follows
/// its transform (also when a parent carries it) and pushes dynamic bodies out of its way.
///
/// The fields are plain data: changes reach the simulation at the next physics step.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Kilograms. Zero or less on a body that is not kinematic is refused with an error line
    /// and the body is held kinematic until given a mass.
    float mass = 1.0f;
    /// Follows its transform instead of being simulated.
    bool isKinematic = false;
    /// Falls under Physics::gravity().
    bool useGravity = true;
    /// World velocity, metres per second; read back after every step.
    Vector3 velocity{0.0f};
    /// World angular velocity, radians per second about each axis; read back after every step.
    Vector3 angularVelocity{0.0f};
    /// Linear damping per second, 0 to 1.
    float drag = 0.0f;
    /// Angular damping per second, 0 to 1.
    float angularDrag = 0.05f;
    /// Kept for the renderer's smoothing between steps; the simulation itself ignores it.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    /// Continuous detection sweeps fast bodies so they do not pass through thin walls.
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    /// World placement (the transform's).
    Vector3 position() const;
    Quaternion rotation() const;
    /// Teleports the body at once.
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& r);
    /// Moves a kinematic body there by the next step, sweeping what lies between; on a
    /// dynamic body the same as a teleport.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& r);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Wakes a sleeping body.
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class FixedJoint;
    friend class VehicleController;
    detail::RuntimeSlot<detail::BodyRuntime> runtime_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
