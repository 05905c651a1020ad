#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace bidtown {

class AnimateGlow;
class AuctionItem;

/// Makes the vehicle's bed a container and the vehicle's inventory: an item that comes into
/// the bed's volume while nobody holds an item is moved under the vehicle's item holder,
/// counted and, 0.09 s later, jointed to the vehicle; one that leaves it is freed, uncounted
/// and glows again. It also carries the item's pose while carried.
class ItemCollision : public engine::Component {
public:
    ItemCollision() = default;
    ItemCollision(const ItemCollision& other);

    /// Seconds from entering the bed to the joint: the item settles on the floor first.
    static constexpr float kJointDelay = 0.09f;
    /// Seconds from leaving the bed to the glow coming back.
    static constexpr float kGlowDelay = 0.3f;
    /// What two items that meet are slowed to, metres per second on each axis.
    static constexpr float kTouchVelocity = 0.1f;

    /// The item's own body (set in the template).
    engine::Ref<engine::Rigidbody> rb;
    /// The vehicle's body, found on the first entry into the bed.
    engine::Ref<engine::Rigidbody> collidedRb;
    /// The item's data, taken from the same object before its first frame.
    engine::Ref<AuctionItem> auctionItem;
    /// Kept with the template; nothing reads it.
    engine::Vector3 truckOffset{0.0f};
    /// Local Euler degrees while carried.
    engine::Vector3 itemPickedUpRotation{0.0f};
    /// Local position while carried; only its height is used.
    engine::Vector3 itemPickedUpPosition{0.0f};
    /// The item's glow, looked up on first need.
    engine::Ref<AnimateGlow> animateGlow;
    /// From entering the bed's volume until leaving it.
    bool itemIsStillInVehicle = false;
    /// Held at the fixed distance 2.24 m instead of the scene's hold distance (small things).
    bool overrideItmePos = false;

    engine::Vector3 TruckOffset() const { return truckOffset; }
    engine::Vector3 ItemPickedUpRotation() const { return itemPickedUpRotation; }
    engine::Vector3 ItemPickedUpPosition() const { return itemPickedUpPosition; }
    bool OverrideItmePos() const { return overrideItmePos; }

    /// Fixes the item to the vehicle with an unbreakable joint (0.09 s after entry).
    void SetItemRBJoint();
    /// Gives the item its glow back unless it is held or back in the bed (0.3 s after exit).
    void ReActiveGlow();
    /// The player took the item: its joint goes at once, or a kinematic item in the hand would
    /// drag the vehicle along until it has left the bed.
    void OnPickedUp();

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// In the bed and fixed to the vehicle (on its floor or on top of other loaded items).
    bool IsLoaded() const;

private:
    /// Parents, counts and (later) joints the item; guidance for the tutorial and the bar.
    void LoadIntoVehicle();
    void ReportLoad();
    /// Loads the item when it has come to lie on `load`, a loaded item, while nobody holds one.
    void RestOnLoad(const ItemCollision& load);
    /// Frees, uncounts and (later) lights the item that left the bed.
    void LeaveVehicle();

    /// Loaded by lying on other loaded items, above the bed's volume rather than in it.
    bool restsOnLoad_ = false;
};

}  // namespace bidtown
