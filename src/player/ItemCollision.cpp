#include "src/player/ItemCollision.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PrefManager.h"
#include "src/player/AnimateGlow.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using namespace engine;

namespace {

/// The tutorial's first lot is six items; the sixth on the bed moves it on.
constexpr std::size_t kTutorialLotSize = 6;
/// Least upward part of a contact's normal for an item to lie on the one it touches (60 degrees).
constexpr float kOnTopNormal = 0.5f;

bool IsBed(const Collider* other) { return other && other->gameObject()->CompareTag(GameTags::kVehicleUpperBase); }

bool PlayerHoldsAnItem() {
    const GameManager* director = GameManager::Instance();
    return director && director->cannotEnterVehicle;
}

InventoryManager* Inventory() {
    GameManager* director = GameManager::Instance();
    return director ? director->inventoryManager.Get() : nullptr;
}

}  // namespace

ItemCollision::ItemCollision(const ItemCollision& other)
    : Component(other),
      rb(other.rb),
      truckOffset(other.truckOffset),
      itemPickedUpRotation(other.itemPickedUpRotation),
      itemPickedUpPosition(other.itemPickedUpPosition),
      overrideItmePos(other.overrideItmePos) {}

void ItemCollision::Start() { auctionItem = GetComponent<AuctionItem>(); }

void ItemCollision::OnTriggerEnter(Collider* other) {
    if (!IsBed(other)) return;
    if (!collidedRb)
        if (Transform* root = other->transform()->root()) collidedRb = root->gameObject()->GetComponent<Rigidbody>();
    // Loaded already, on top of the load, and now down in the volume too: the volume takes over.
    if (restsOnLoad_) {
        restsOnLoad_ = false;
        return;
    }
    if (!PlayerHoldsAnItem()) LoadIntoVehicle();
    itemIsStillInVehicle = true;
}

void ItemCollision::OnTriggerExit(Collider* other) {
    if (IsBed(other)) LeaveVehicle();
}

void ItemCollision::OnPickedUp() {
    CancelInvoke(&ItemCollision::SetItemRBJoint);
    if (auto* joint = GetComponent<FixedJoint>()) Destroy(joint);
    // Taken off the top of the load: it never was in the volume, so no exit will uncount it.
    if (restsOnLoad_) {
        restsOnLoad_ = false;
        LeaveVehicle();
    }
}

bool ItemCollision::IsLoaded() const { return itemIsStillInVehicle && GetComponent<FixedJoint>(); }

void ItemCollision::RestOnLoad(const ItemCollision& load) {
    if (itemIsStillInVehicle || PlayerHoldsAnItem() || (rb && rb->isKinematic) || !load.IsLoaded()) return;
    collidedRb = load.collidedRb;
    restsOnLoad_ = true;
    itemIsStillInVehicle = true;
    LoadIntoVehicle();
}

void ItemCollision::LeaveVehicle() {
    if (auto* joint = GetComponent<FixedJoint>()) Destroy(joint);
    CancelInvoke(&ItemCollision::SetItemRBJoint);
    itemIsStillInVehicle = false;
    Invoke(&ItemCollision::ReActiveGlow, kGlowDelay);
    if (InventoryManager* inventory = Inventory()) inventory->RemoveItems(auctionItem.Get());
}

void ItemCollision::LoadIntoVehicle() {
    Log::Info("add fixing joint");
    Invoke(&ItemCollision::SetItemRBJoint, kJointDelay);
    GameManager* director = GameManager::Instance();
    if (director && director->itemsInTruckHolder) AuctionGroup::TakeOut(*transform(), director->itemsInTruckHolder.Get());
    if (InventoryManager* inventory = Inventory()) inventory->AddItems(auctionItem.Get());
    ReportLoad();
}

void ItemCollision::ReportLoad() {
    if (PrefManager::IsTutorialCompleted() == 1) {
        InstructionManager::onGeneralInstructionNextStep.Raise(5, false);
        return;
    }
    InventoryManager* inventory = Inventory();
    const auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!items || !tutorial || tutorial->tutorial11StepInitailized) return;
    if (items->size() == kTutorialLotSize) {
        tutorial->tutorial11StepInitailized = true;
        tutorial->allPicked = true;
        TutorialManager::onTutorialNextStep.Raise(0, true);
    } else {
        TutorialManager::onTutorialNextStep.Raise(9, false);
    }
}

void ItemCollision::SetItemRBJoint() {
    // Taken up again within the delay: a joint now would hang the vehicle on the hand.
    if (rb && rb->isKinematic) return;
    auto* joint = gameObject()->AddComponent<FixedJoint>();
    if (rb) {
        rb->interpolation = RigidbodyInterpolation::Interpolate;
        rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
    }
    joint->connectedBody = collidedRb;
    joint->breakForce = std::numeric_limits<float>::infinity();
    joint->breakTorque = std::numeric_limits<float>::infinity();
}

void ItemCollision::ReActiveGlow() {
    if (PlayerHoldsAnItem() || itemIsStillInVehicle) return;
    if (!animateGlow) animateGlow = GetComponent<AnimateGlow>();
    if (animateGlow) animateGlow->SetEnabled(true);
}

void ItemCollision::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || !collision.collider->gameObject()->CompareTag("pickableItem") || !rb) return;
    rb->velocity = Vector3(kTouchVelocity);
    rb->angularVelocity = Vector3(0.0f);
    // An item that comes down on top of the load stays over the bed's thin volume: it is loaded
    // all the same, or it would ride loose on the others and slide off on the way.
    // Only from above: one on the ground beside the truck that a loaded item overhangs or
    // leans on stays out.
    const bool fromAbove = !collision.contacts.empty() && collision.contacts.front().normal.y > kOnTopNormal;
    if (const Rigidbody* other = collision.rigidbody; other && fromAbove)
        if (const auto* load = other->GetComponent<ItemCollision>()) RestOnLoad(*load);
}

}  // namespace bidtown
