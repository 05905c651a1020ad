#pragma once

#include <cstdint>

// Bullet-side state of the physics components; included only by engine/physics sources.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}

namespace engine::detail {

/// What a Bullet collision object stands for (its user index).
enum class OwnerKind : int { None = 0, Collider = 1, Body = 2 };

/// Collision filter groups: who may meet whom in the broadphase.
namespace group {
inline constexpr int Dynamic = 1;
inline constexpr int Static = 2;
inline constexpr int Kinematic = 4;
inline constexpr int Trigger = 16;
inline constexpr int Character = 32;
inline constexpr int All = -1;
inline constexpr int DynamicMask = All;
inline constexpr int StaticMask = Dynamic | Character;
inline constexpr int KinematicMask = Dynamic | Trigger;
inline constexpr int TriggerMask = Dynamic | Kinematic | Character;
inline constexpr int CharacterMask = Dynamic | Trigger;
}  // namespace group

struct ColliderRuntime {
    std::unique_ptr<btCollisionShape> shape;
    // Mesh data must outlive the shape that points into it.
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    /// Standalone object for static colliders, triggers and character controllers; null for
    /// a collider that is a child of a body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    /// The body whose compound holds this collider (when `object` is null).
    Rigidbody* body = nullptr;
    /// Offset of the shape from the transform's origin, including the centre.
    btTransform lastPose;
    bool placed = false;
    /// The step before which a trigger was last made or moved: that step tests it.
    std::uint64_t wokenAt = 0;
};

struct BodyRuntime {
    /// Null when the body's shape is its one collider's own, or empty.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> emptyShape;
    std::unique_ptr<btRigidBody> body;
    /// Compound child index to collider.
    std::vector<Collider*> colliders;
    bool inWorld = false;
    bool needsRebuild = true;
    bool misconfiguredReported = false;
    /// Vehicles never sleep: their wheels must keep feeling the ground.
    bool neverSleep = false;
    // What the simulation was last given, to notice changes of the public fields.
    float appliedMass = -1.0f;
    bool appliedKinematic = false;
    bool appliedGravity = true;
    bool appliedCcd = false;
    float appliedDrag = -1.0f, appliedAngularDrag = -1.0f;
    Vector3 readVelocity{0.0f}, readAngular{0.0f};
    Vector3 preStepVelocity{0.0f};
    unsigned writtenVersion = 0;
    const Transform* writtenTransform = nullptr;
    bool effectiveKinematic() const { return appliedKinematic; }
    // Pending forces (game axes) until the next step.
    Vector3 force{0.0f}, torque{0.0f};
    bool hasMoveTarget = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct JointRuntime {
    std::unique_ptr<btFixedConstraint> constraint;
    btJointFeedback feedback;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
};

struct VehicleRuntime {
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    btRaycastVehicle::btVehicleTuning tuning;
    btRigidBody* chassis = nullptr;
    float steering = 0.0f;  // current wheel angle, degrees, + is right
};

template <class T> void DeleteRuntime(T* p) { delete p; }

}  // namespace engine::detail
