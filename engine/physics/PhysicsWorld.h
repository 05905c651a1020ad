#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {

class Collider;
class Rigidbody;
class FixedJoint;
class CharacterController;
class VehicleController;
class GameObject;
class Transform;

/// The Bullet world of one scene. Components register while enabled; Sync brings Bullet in
/// line with the scene, Step advances it and delivers the callbacks.
class PhysicsWorld : public SceneExtension {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world of the object's scene; null outside live scenes.
    static PhysicsWorld* For(const GameObject* object);

    /// Registration, by the components themselves while enabled. Removing takes the Bullet
    /// side out at once; adding builds it at the next sync.
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* b);
    void Remove(Rigidbody* b);
    void Add(FixedJoint* j);
    void Remove(FixedJoint* j);
    void Add(VehicleController* v);
    void Remove(VehicleController* v);

    /// Builds what was added or changed since the last call (cheap when nothing was).
    void SyncStructure();
    /// Structure plus the placement of static colliders, kinematic bodies and teleports.
    void SyncPlacement();
    /// One fixed step: sync, simulate, write bodies back, break joints, deliver callbacks,
    /// then the vehicles' own steps. Seconds.
    void Step(float dt);
    /// Delivers exits owed by colliders that left the world (before their memory goes).
    void FlushPendingExits() { contacts_.FlushPendingExits(); }

    /// The Bullet world, for engine/physics only.
    btDiscreteDynamicsWorld* bt() const { return world_.get(); }
    /// The collider a Bullet object and compound child stand for.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);

    /// Asks the next sync to look at every collider's owner again.
    void MarkDirty() { dirty_ = true; }
    /// Asks the next sync to rebuild this body's compound shape.
    void MarkBodyDirty(Rigidbody* b);
    /// Sets the body's continuous detection from its mode, except while a fixed joint holds
    /// it to another body: then it moves with that body, and sweeping it against its
    /// neighbours (which move alike) would only hold it back.
    void ApplyCcd(Rigidbody* b);

private:
    void RebuildBody(Rigidbody* b);
    /// A collider with a Bullet object of its own, kept densely so the per-step check of the
    /// town's statics reads little memory.
    struct Standalone {
        Collider* collider;
        const Transform* transform;
        /// The move generation up to which its placement is known to hold (0: check again).
        std::uint64_t placedThrough = 0;
    };
    /// Moves the Bullet object of a standalone collider whose transform chain moved since it
    /// was last placed; `generation` is the move generation this sync ends.
    void PlaceStandalone(Standalone& s, std::uint64_t generation);
    /// Wakes every body whose bounds meet the box from `lo` to `hi` (Bullet axes).
    void WakeBodiesIn(const btVector3& lo, const btVector3& hi);
    /// Has a trigger tested against resting bodies in the coming step (it was made or moved).
    void WakeTrigger(Collider* c);
    /// Lets the triggers that neither arrived nor moved since the last step skip resting bodies.
    void RestTriggers();
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);
    void ApplyBodySettings(Rigidbody* b);
    void RemoveBodyFromWorld(Rigidbody* b);
    void DetachJointsOf(Rigidbody* b);
    void WriteBack();
    /// Rebuilds the broadphase's trees balanced once a large batch of statics has settled.
    void OptimizeSettledStatics();

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<FixedJoint*> joints_;
    std::vector<VehicleController*> vehicles_;
    std::vector<Collider*> pendingColliders_;
    std::vector<Standalone> standalones_;
    /// Triggers awake for the coming step, and the count of steps taken.
    std::vector<Collider*> wokenTriggers_;
    std::uint64_t steps_ = 0;
    bool dirty_ = false;
    /// Static objects added since the broadphase last rebuilt its trees, and the steps since
    /// the latest of them.
    int staticsSinceOptimize_ = 0;
    int stepsSinceStaticAdd_ = 0;

    ContactTracker contacts_;
};

}  // namespace engine
