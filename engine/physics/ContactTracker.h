#pragma once

#include <vector>

#include "engine/core/Math.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;

/// Which trigger and contact pairs touch after each step, and the enter, exit and
/// contact-start callbacks that follow from the change. Pairs are collected during the step
/// and acted on after it, in a fixed order (by the colliders' serial numbers).
class ContactTracker {
public:
    /// Reads the manifolds of the step just taken and delivers the callbacks.
    void Update(btCollisionDispatcher& dispatcher);
    /// Forgets the pairs of a collider that leaves the world; its trigger pairs owe an exit.
    void Drop(Collider* c);
    /// Delivers the exits owed by colliders that left the world (before their memory goes).
    void FlushPendingExits();

private:
    struct PairKey {
        // For trigger pairs `a` is the trigger. Colliders leave the lists when they leave the
        // world, and their memory lasts until the frame ends, so exits still reach the survivor
        // of a destroyed pair.
        Collider* a = nullptr;
        Collider* b = nullptr;
        unsigned long sa = 0, sb = 0;
        bool operator<(const PairKey& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
        bool operator==(const PairKey& o) const { return sa == o.sa && sb == o.sb; }
    };
    /// A touching contact pair of this step and the manifold that first showed it.
    struct Touch {
        PairKey key;
        const btPersistentManifold* manifold = nullptr;
        int order = 0;  // the manifold's place in the dispatcher, to keep the first of a pair
        bool swapped = false;  // the manifold's body 0 holds `b`
    };

    struct NewContact {
        PairKey key;
        Vector3 point, normalTowardsA, relVelAminusB;
    };

    void Gather(btCollisionDispatcher& dispatcher, std::vector<PairKey>& triggers);
    static NewContact Describe(const Touch& t);
    /// Whether the collider's side of a pair rests (a sleeping body, or a static collider), so
    /// that Bullet leaves the pair untested while the other side rests too.
    static bool Resting(const Collider* c);

    std::vector<PairKey> triggerPairs_;  // sorted
    std::vector<PairKey> contactPairs_;  // sorted
    std::vector<PairKey> pendingExits_;
    // Reused each step.
    std::vector<Touch> touches_;
    std::vector<PairKey> triggers_, merged_;
};

}  // namespace engine
