/*
 * Casts rays from the screen centre each physics step, offers the matching buttons, and carries an
 * item from pick-up to drop. FixedUpdate runs DetectItem before DetectDealer; the first fills
 * heldItem, heldItemRb and item, and both choose the press handler through BindButtons. A press
 * then lands in PickupItem or PawShopDealerInteraction, and PickupItem puts DropItem on the drop
 * button. isPlayerHandOccupied splits the life of heldItem: while false it is merely the target,
 * which detection may replace or clear; while true only DropItem lets it go.
 */
#include "src/player/PlayerItemInteraction.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/TurnManager.h"
#include "src/core/GameLayers.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PrefManager.h"
#include "src/player/AnimateGlow.h"
#include "src/player/CameraLook.h"
#include "src/player/ItemCollision.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

constexpr const char* kItemTag = "pickableItem";
/// From this tutorial step on, items stay where they are; from the next-but-one the hand too.
constexpr int kTutorialNoPickupStep = 11;
constexpr int kTutorialNoHandStep = 13;

template <class C>
void Show(const Ref<C>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

// Overwrites the layer of every child with no memory of the earlier ones, so an item whose parts
// sat on different layers has all of them on kLooseItem after a drop.
void SetLayerOfTree(Transform* t, int layer) {
    t->gameObject()->SetLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) SetLayerOfTree(t->GetChild(i), layer);
}

/// A carried item passes through things instead of shoving them: a kinematic body swung
/// round with the view would knock the truck over.
void SetSolid(GameObject* item, bool solid) {
    for (Collider* c : item->GetComponentsInChildren<Collider>(true)) {
        // Applies to each collider found, whatever it was before: after a drop even one that
        // started as a trigger is solid.
        c->isTrigger = !solid;
        c->Refresh();
    }
}

bool TutorialCompleted() { return PrefManager::IsTutorialCompleted() == 1; }

int TutorialStep() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    // Without a tutorial object the step is -1, which is below both thresholds, so neither
    // tutorial block applies.
    return tutorial ? tutorial->tutorialStepIndex : -1;
}

void SetHand(bool active) {
    if (UIManager* ui = UIManager::Instance()) ui->SetInteractionHandActiveState(active);
}

void ShowItemName(bool shown) {
    if (UIManager* ui = UIManager::Instance()) Show(ui->currentItemNameTxt, shown);
}

void HapticPulse() {
    if (PrefManager::IsHapticDisabled() == 1) Haptics::LightImpact();
}

}  // namespace

void PlayerItemInteraction::Start() {
    UIManager::OnPlayerEnteredVehicle.Add(this, &PlayerItemInteraction::SetPickAndDropBtnsActiveState);
    // PickupItem overwrites itemHoldDistance for each item, so the scene's value is kept here;
    // with 3 set, a close item makes it 2.24 and the next ordinary one brings back 3.
    itemHoldDistanceSerializedValue = itemHoldDistance;
}

void PlayerItemInteraction::OnDestroy() {
    UnbindButtons(Handler::Pickup);
    UnbindButtons(Handler::Dealer);
    UIManager::OnPlayerEnteredVehicle.Remove(this, &PlayerItemInteraction::SetPickAndDropBtnsActiveState);
}

void PlayerItemInteraction::FixedUpdate() {
    if (!playerFpCam) return;
    const Ray ray = playerFpCam->ScreenPointToRay(Vector3(Screen::width() / 2, Screen::height() / 2, 0.0f));
    const GameManager* director = GameManager::Instance();
    const UIManager* ui = UIManager::Instance();

    // This and the next two early exits leave the target, the press handler and the drop button as
    // the last full step set them.
    if (director && director->IsNotAuctionStarted) {
        SetHand(false);
        Show(pickUpBtn, false);
        return;
    }
    const bool completed = TutorialCompleted();
    const bool vehicleOffered = ui && Shown(ui->interactBtnGO);
    if (vehicleOffered || (!completed && TutorialStep() >= kTutorialNoHandStep)) {
        SetHand(false);
        Show(pickUpBtn, false);
        ShowItemName(false);
        return;
    }
    if (completed && ui && ui->vehicleEnterExitBtnActiveState) {
        SetHand(false);
        Show(pickUpBtn, false);
        return;
    }

    // The hand icon: something to take or talk to, while the hands are free and no panel is up.
    const bool offer = Physics::Raycast(ray.origin, ray.direction, itemPickupRange, interactionBtnLayer).has_value() &&
                       !isPlayerHandOccupied && !(ui && Shown(ui->itemSellingPanel));
    // The offer has its own layer mask and does not depend on what DetectItem finds, so an item's
    // layer must be in both interactionBtnLayer and pickItemLayer for the buttons to show and a
    // press to take it.
    SetHand(offer);
    Show(pickUpBtn, offer);

    bool stop = false;
    DetectItem(ray.origin, ray.direction, stop);
    if (stop) return;
    DetectDealer(ray.origin, ray.direction);

    // PickupItem shows the drop button at once; from the next full step on this ray takes over and
    // hides it while the view centre rests on a no-drop layer within reach.
    const bool noDrop = Physics::Raycast(ray.origin, ray.direction, itemPickupRange, notDropPointLayer).has_value();
    if (isPlayerHandOccupied) Show(dropBtn, !noDrop);
}

void PlayerItemInteraction::DetectItem(const Vector3& origin, const Vector3& direction, bool& stop) {
    const auto hit = Physics::Raycast(origin, direction, itemPickupRange, pickItemLayer);
    if (hit) {
        if (!TutorialCompleted() && TutorialStep() >= kTutorialNoPickupStep) {
            SetHand(false);
            Show(pickUpBtn, false);
            stop = true;
            return;
        }
        GameObject* aimed = hit->collider->gameObject();
        if (!aimed->CompareTag(kItemTag) || isPlayerHandOccupied) return;
        // Aim moved straight from one item to the next: the new one is what a press takes.
        if (heldItem && heldItem.Get() != aimed) {
            heldItem = nullptr;
            heldItemRb = nullptr;
            item = nullptr;
        }
        if (!heldItem) heldItem = aimed;
        if (!heldItemRb) heldItemRb = hit->collider->attachedRigidbody();
        if (!isListenerAdded) {
            BindButtons(Handler::Pickup);
            isListenerAdded = true;
            isListenerRemoved = false;
        }
        // Looked up once per target, because the field stays set while the aim does; an object
        // without AuctionItem is looked up again each step and leaves the name label untouched.
        if (!item) {
            item = aimed->GetComponent<AuctionItem>();
            UIManager* ui = UIManager::Instance();
            if (item && ui && ui->currentItemNameTxt) {
                Show(ui->currentItemNameTxt, true);
                ui->currentItemNameTxt->SetText(item->ItemName());
            }
        }
        return;
    }
    // A carried item need not be under the ray, so a miss while holding must not reach the
    // clearing below; DropItem would find no heldItem and the item could not be put down.
    if (isPlayerHandOccupied) return;
    ShowItemName(false);
    if (!isListenerRemoved) {
        UnbindButtons(Handler::Pickup);
        isListenerAdded = false;
        isListenerRemoved = true;
    }
    heldItem = nullptr;
    heldItemRb = nullptr;
    item = nullptr;
}

void PlayerItemInteraction::DetectDealer(const Vector3& origin, const Vector3& direction) {
    const auto hit = Physics::Raycast(origin, direction, shopKeeperRange, shopKeeperLayer);
    if (hit) {
        // If DetectItem has just put the pick-up handler on in this step, isListenerAdded is set
        // and the dealer leaves the buttons alone. An untagged hit on the dealer layers changes
        // nothing either.
        if (hit->collider->gameObject()->CompareTag(GameTags::kPawnShopKeeper) && !isListenerAdded) {
            BindButtons(Handler::Dealer);
            isListenerAdded = true;
            isListenerRemoved = false;
        }
        return;
    }
    if (!isListenerRemoved) {
        UnbindButtons(Handler::Dealer);
        isListenerAdded = false;
        isListenerRemoved = true;
    }
}

void PlayerItemInteraction::BindButtons(Handler handler) {
    if (bound_ == handler) return;
    // Both detectors flip the listener flags within one step, so bound_ is the record of what is
    // on the buttons. When the aim goes from dealer to item, the dealer handler can still be
    // there; taking it off first keeps one press from doing both things.
    UnbindButtons(bound_);
    auto add = [&](const Ref<Button>& button) {
        if (!button) return;
        if (handler == Handler::Pickup) button->onClick.AddListener(this, &PlayerItemInteraction::PickupItem);
        else button->onClick.AddListener(this, &PlayerItemInteraction::PawShopDealerInteraction);
    };
    add(pickUpBtn);
    add(interactionHand);
    bound_ = handler;
}

void PlayerItemInteraction::UnbindButtons(Handler handler) {
    if (handler == Handler::None || bound_ != handler) return;
    auto remove = [&](const Ref<Button>& button) {
        if (!button) return;
        if (handler == Handler::Pickup) button->onClick.RemoveListener(this, &PlayerItemInteraction::PickupItem);
        else button->onClick.RemoveListener(this, &PlayerItemInteraction::PawShopDealerInteraction);
    };
    remove(pickUpBtn);
    remove(interactionHand);
    bound_ = Handler::None;
}

void PlayerItemInteraction::PickupItem() {
    // The pick-up handler can stay on the buttons after the aim has left, so a press without a
    // target has to end here.
    if (isPlayerHandOccupied || !heldItem) return;
    isPlayerHandOccupied = true;
    if (GameManager* director = GameManager::Instance()) director->cannotEnterVehicle = true;
    if (cameraLook) cameraLook->SetPickedDownwardRotationLimit(kCarryLookDownLimit);
    HapticPulse();
    Show(pickUpBtn, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayItemPickSound();
    SetHand(false);

    if (heldItemRb) {
        // Kinematic keeps physics from moving the body against the placement done here and in
        // MoveItemVerticalWithCam; DropItem lifts it again.
        heldItemRb->isKinematic = true;
        heldItemRb->interpolation = RigidbodyInterpolation::None;
        heldItemRb->collisionDetectionMode = CollisionDetectionMode::Discrete;
    }
    SetSolid(heldItem.Get(), false);
    Transform* t = heldItem->transform();
    // Reparenting comes before the local position and angles below, which are meant relative to
    // the camera holder.
    if (playerCamPos) AuctionGroup::TakeOut(*t, playerCamPos->transform());
    auto* pose = heldItem->GetComponent<ItemCollision>();
    itemHoldDistance = pose && pose->OverrideItmePos() ? kCloseHoldDistance : itemHoldDistanceSerializedValue;
    t->SetLocalPosition(Vector3(0.0f, pose ? pose->ItemPickedUpPosition().y : 0.0f, itemHoldDistance));
    if (!animateGlow) animateGlow = heldItem->GetComponent<AnimateGlow>();
    if (animateGlow && animateGlow->enabled()) animateGlow->SetEnabled(false);
    t->SetLocalEulerAngles(pose ? pose->ItemPickedUpRotation() : Vector3(0.0f));
    if (pose) pose->OnPickedUp();

    if (dropBtn) {
        // Removing first keeps a single DropItem listener on the button; with two, the second
        // would run on an empty heldItem and log the error.
        dropBtn->onClick.RemoveListener(this, &PlayerItemInteraction::DropItem);
        dropBtn->onClick.AddListener(this, &PlayerItemInteraction::DropItem);
    }
    Show(dropBtn, true);
    SetPickedItemCamViewActiveState(true);
    ReportPickup();
}

// While the tutorial runs, a pick-up raises step 10 and sets pickedForTut. DropItem clears that
// flag, so the next pick-up raises step 10 again until allPicked is set; from then on, as after
// the tutorial, general instruction 6 is raised.
void PlayerItemInteraction::ReportPickup() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (TutorialCompleted() || (tutorial && (tutorial->pickedForTut || tutorial->allPicked))) {
        InstructionManager::onGeneralInstructionNextStep.Raise(6, false);
        return;
    }
    if (tutorial) tutorial->pickedForTut = true;
    TutorialManager::onTutorialNextStep.Raise(10, false);
}

void PlayerItemInteraction::SetPickedItemCamViewActiveState(bool isItemPicked) {
    if (heldItem) SetLayerOfTree(heldItem->transform(), isItemPicked ? GameLayers::kHeldItem : GameLayers::kLooseItem);
    Show(pickedItemViewCam, isItemPicked);
}

void PlayerItemInteraction::DropItem() {
    if (!heldItem) {
        Log::Error("heldItem is null");
        return;
    }
    if (cameraLook) cameraLook->SetPickedDownwardRotationLimit(0.0f);
    animateGlow = nullptr;
    HapticPulse();
    Show(dropBtn, false);
    SetSolid(heldItem.Get(), true);
    if (heldItemRb) heldItemRb->isKinematic = false;
    // Has to run before heldItem is cleared, since it moves that object's tree back to the loose
    // layer; with heldItem empty it would only hide the camera.
    SetPickedItemCamViewActiveState(false);

    Transform* t = heldItem->transform();
    t->SetParent(nullptr);
    if (playerCamPos) {
        const Transform* holder = playerCamPos->transform();
        // The full forward vector counts here, height included: a holder at height 1.6 looking
        // level puts the item 3 m ahead at 1.6, and looking down puts it lower.
        t->SetPosition(holder->position() + holder->forward() * itemHoldDistance);
    }
    heldItem = nullptr;
    heldItemRb = nullptr;
    if (dropBtn) dropBtn->onClick.RemoveListener(this, &PlayerItemInteraction::DropItem);

    isPlayerHandOccupied = false;
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->pickedForTut = false;
    if (GameManager* director = GameManager::Instance()) director->cannotEnterVehicle = false;
    SetHand(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayItemPlaceSound();
}

void PlayerItemInteraction::LateUpdate() {
    if (isPlayerHandOccupied && heldItem) MoveItemVerticalWithCam();
}

// Follows the holder only horizontally. The ground part of forward shortens as the view tilts, so
// at 32 degrees down and a distance of 3 the item is drawn in to about 2.5 m.
void PlayerItemInteraction::MoveItemVerticalWithCam() {
    if (!heldItem || !playerCamPos) return;
    const Transform* holder = playerCamPos->transform();
    Transform* t = heldItem->transform();
    const Vector3 current = t->position();
    const Vector3 forward = holder->forward();
    const Vector3 target(holder->position().x + forward.x * itemHoldDistance, current.y,
                         holder->position().z + forward.z * itemHoldDistance);
    // At 0.02 s and smoothness 10 the rate is 0.2, so a gap of 1 m shrinks to 0.8. The upper clamp
    // matters on long frames: 0.5 s would give 5 and throw the item past its target.
    const float rate = std::clamp(Time::deltaTime() * itemVerticalMovementSmoothness, 0.0f, 1.0f);
    t->SetPosition(current + (target - current) * rate);
}

void PlayerItemInteraction::SetPickAndDropBtnsActiveState(bool isInteractingWithVehicle) {
    if (!isInteractingWithVehicle) return;
    Show(pickUpBtn, false);
    Show(dropBtn, false);
}

void PlayerItemInteraction::PawShopDealerInteraction() {
    SetHand(false);
    if (UIManager* ui = UIManager::Instance()) ui->SetItemSellingActiveState(true);
    GameManager* director = GameManager::Instance();
    if (director) director->SetPawnShopCamActiveSet(true);

    TutorialManager* tutorial = TutorialManager::Instance();
    // The first talk during the tutorial raises only the tutorial step; the flag makes later talks
    // fall through to the general instructions.
    if (!TutorialCompleted() && tutorial && !tutorial->pawnShopIntearctTutOnce) {
        tutorial->pawnShopIntearctTutOnce = true;
        TutorialManager::onTutorialNextStep.Raise(0, true);
        return;
    }
    InventoryManager* inventory = director ? director->inventoryManager.Get() : nullptr;
    const auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    const TurnManager* turns = TurnManager::Instance();
    if (items && turns && turns->AuctionIsCompleted && !items->empty())
        InstructionManager::onGeneralInstructionNextStep.Raise(9, false);
    // Instruction 9 above does not end the method, so one of these can follow it in the same
    // press. With an auction selected the outside flag is tested before the inside one, and with
    // neither set nothing is raised.
    if (!director) return;
    if (!director->isAuctionSelelcted) InstructionManager::onGeneralInstructionNextStep.Raise(0, false);
    else if (director->IsOutsideVehicle) InstructionManager::onGeneralInstructionNextStep.Raise(1, true);
    else if (director->IsInsideVehicle) InstructionManager::onGeneralInstructionNextStep.Raise(2, true);
}

}  // namespace bidtown
