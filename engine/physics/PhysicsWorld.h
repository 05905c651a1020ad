#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {

class Collider;
class Rigidbody;
class FixedJoint;
class CharacterController;
class VehicleController;
class GameObject;

/// The Bullet world of one scene. Components register while enabled; Sync brings Bullet in
/// line with the scene, Step advances it and delivers the callbacks.
class PhysicsWorld : public SceneExtension {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world of the object's scene; null outside live scenes.
    static PhysicsWorld* For(const GameObject* object);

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
    void Step(float dt);
    /// Delivers exits owed by colliders that left the world (before their memory goes).
    void FlushPendingExits();

    btDiscreteDynamicsWorld* bt() const { return world_.get(); }
    /// The collider a Bullet object and compound child stand for.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static Rigidbody* BodyOf(const btCollisionObject* object);

    void MarkDirty() { dirty_ = true; }
    void MarkBodyDirty(Rigidbody* b);

private:
    struct PairKey {
        // For trigger pairs `a` is the trigger. The raw pointers stay usable until the frame
        // ends, so exits still reach the survivor of a destroyed pair.
        Ref<Collider> a, b;
        Collider* pa = nullptr;
        Collider* pb = nullptr;
        unsigned long sa = 0, sb = 0;
        bool operator<(const PairKey& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
        bool operator==(const PairKey& o) const { return sa == o.sa && sb == o.sb; }
    };
    struct NewContact {
        PairKey key;
        Vector3 point, normalTowardsA, relVelAminusB;
    };

    void RebuildBody(Rigidbody* b);
    void PlaceStandalone(Collider* c);
    void AddStandalone(Collider* c);
    void RemoveStandalone(Collider* c);
    void ApplyBodySettings(Rigidbody* b);
    void RemoveBodyFromWorld(Rigidbody* b);
    void DetachJointsOf(Rigidbody* b);
    void WriteBack();
    void GatherAndDeliver();
    void DropPairsOf(Collider* c);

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
    bool dirty_ = false;

    std::vector<PairKey> triggerPairs_;  // sorted
    std::vector<PairKey> contactPairs_;  // sorted
    std::vector<PairKey> pendingExits_;
    bool stepping_ = false;
};

}  // namespace engine
