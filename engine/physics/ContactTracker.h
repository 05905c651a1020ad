#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class btCollisionDispatcher;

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

    static void Gather(btCollisionDispatcher& dispatcher, std::vector<PairKey>& triggers,
                       std::vector<NewContact>& contacts);

    std::vector<PairKey> triggerPairs_;  // sorted
    std::vector<PairKey> contactPairs_;  // sorted
    std::vector<PairKey> pendingExits_;
};

}  // namespace engine
