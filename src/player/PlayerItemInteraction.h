#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Camera;
class Rigidbody;
}  // namespace engine

namespace bidtown {

class AnimateGlow;
class AuctionItem;
class CameraLook;

/// The walking player's hands: every physics step, rays from the middle of the screen decide
/// which of the pick-up button, the hand icon and the drop button are offered and what a
/// press does (take the item aimed at, or talk to the pawn shop dealer). A taken item floats
/// in front of the camera, drawn over the scene by the held-item camera, until it is dropped.
class PlayerItemInteraction : public engine::Component {
public:
    /// The first-person camera; the rays start at its screen centre.
    engine::Ref<engine::Camera> playerFpCam;
    /// The camera holder: a held item becomes its child and is placed relative to it.
    engine::Ref<engine::GameObject> playerCamPos;
    /// Reach of the item, hand-icon and no-drop rays, metres; 8.
    float itemPickupRange = 8.0f;
    /// Distance at which the held item floats in front of the camera, metres; 3.
    float itemHoldDistance = 3.0f;
    /// Layers the item ray hits; layer 0 only until the scene sets it.
    int pickItemLayer = 1;
    /// Layers the dealer ray hits; layer 0 only until the scene sets it.
    int shopKeeperLayer = 1;
    /// Layers the hand-icon ray hits; layer 0 only until the scene sets it.
    int interactionBtnLayer = 1;
    /// Layers where an item may not be dropped; layer 0 only until the scene sets it.
    int notDropPointLayer = 1;
    /// Reach of the dealer ray, metres; 4.
    float shopKeeperRange = 4.0f;
    engine::Ref<engine::Button> pickUpBtn;
    engine::Ref<engine::Button> dropBtn;
    /// The hand icon in the middle of the screen.
    engine::Ref<engine::Button> interactionHand;
    /// Follow rate of the held item, per second; 10.
    float itemVerticalMovementSmoothness = 10.0f;
    /// Draws the held item's layer over the scene; shown while an item is held.
    engine::Ref<engine::Camera> pickedItemViewCam;
    /// The item aimed at, then the item held.
    engine::Ref<engine::GameObject> heldItem;
    engine::Ref<engine::Rigidbody> heldItemRb;
    /// True exactly between PickupItem and DropItem.
    bool isPlayerHandOccupied = false;
    /// The data of the item aimed at or held.
    engine::Ref<AuctionItem> item;
    /// A press handler (pick-up or dealer) is on the two buttons.
    bool isListenerAdded = false;
    /// The press handler was taken off again.
    bool isListenerRemoved = false;
    /// The touch look, whose look-down limit carrying sets.
    engine::Ref<CameraLook> cameraLook;
    /// The glow of the held item.
    engine::Ref<AnimateGlow> animateGlow;
    /// The hold distance as the scene set it, remembered before the first frame.
    float itemHoldDistanceSerializedValue = 0.0f;

    /// Hold distance of small things (their overrideItmePos), metres.
    static constexpr float kCloseHoldDistance = 2.24f;
    /// Look-down limit while carrying, degrees.
    static constexpr float kCarryLookDownLimit = 32.0f;

    /// Takes the item aimed at; ignored while one is held.
    void PickupItem();
    /// Lets the held item go in front of the camera; logs "heldItem is null" without one.
    void DropItem();
    /// Opens the selling panel and the pawn shop view, and moves the guidance on.
    void PawShopDealerInteraction();
    /// Moves the held item (and its model parts) to the held-item layer and shows that
    /// camera, or undoes both.
    void SetPickedItemCamViewActiveState(bool isItemPicked);
    /// Listener of getting in (true: hides the pick-up and drop buttons) and out (nothing).
    void SetPickAndDropBtnsActiveState(bool isInteractingWithVehicle);
    /// Eases the held item towards its place in front of the camera, keeping its height.
    void MoveItemVerticalWithCam();

    void Start() override;
    /// The detection step.
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Handler { None, Pickup, Dealer };
    /// Puts `handler` on both buttons unless it is there already, taking any other off.
    void BindButtons(Handler handler);
    /// Takes `handler` off both buttons if it is the one on them.
    void UnbindButtons(Handler handler);
    void DetectItem(const engine::Vector3& origin, const engine::Vector3& direction, bool& stop);
    void DetectDealer(const engine::Vector3& origin, const engine::Vector3& direction);
    void ReportPickup();

    Handler bound_ = Handler::None;
};

}  // namespace bidtown
