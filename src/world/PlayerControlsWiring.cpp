/*
 * Turns the bare player and truck made by the builders into playable ones by adding components,
 * filling in their references and layer masks, and connecting HUD events to them. WirePlayer has
 * to run before WireItemCarrying, which looks up the CameraLook added there, and the rig's output
 * camera must exist by then too. HUD controls are looked up once, at wiring time. The wiring
 * methods add components without checking for earlier ones, so they are meant to run once per
 * object.
 */
#include "src/world/PlayerControlsWiring.h"

#include "engine/core/GameObject.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/render/Camera.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputState.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/VirtualJoystick.h"
#include "src/core/GameLayers.h"
#include "src/game/PrefManager.h"
#include "src/player/AuctionAreaEntranceTrigger.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/player/CameraLook.h"
#include "src/player/FirstPersonController.h"
#include "src/player/ItemHighlighter.h"
#include "src/player/PawnShopEntrance.h"
#include "src/player/PlayerItemInteraction.h"
#include "src/player/PlayerTriggerDetection.h"
#include "src/player/VehicleControlOverride.h"
#include "src/player/VehicleEnterExitHooks.h"
#include "src/ui/CarryButtonsBuilder.h"
#include "src/ui/UIManager.h"
#include "src/world/PlayerRigBuilder.h"
#include "src/world/TruckBuilder.h"

namespace bidtown {

using namespace engine;

namespace {

// Covers the children present at the time of the call; parts added later keep their own layer. The
// root must not be null.
void SetLayerOfTree(GameObject* root, int layer) {
    root->SetLayer(layer);
    Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerOfTree(t->GetChild(i)->gameObject(), layer);
}

// Gives null both for a group that is not set and for one without such a component, so callers
// need a single test.
template <class T>
T* InChildren(const Ref<PanelGroup>& group) {
    return group ? group->GetComponentInChildren<T>(true) : nullptr;
}

// The controls are optional one by one: a missing stick, zone or button skips its own binding and
// leaves the rest. Without a UIManager nothing is bound, and nothing here tries again later.
void BindHud(InputState* input, CameraLook* look, VehicleEnterExitHooks* hooks) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (auto* stick = InChildren<VirtualJoystick>(ui->touchzoneMoveCV))
        stick->joystickOutputEvent.AddListener(input, &InputState::MoveInput);
    if (auto* zone = InChildren<TouchZone>(ui->touchZoneLookCV)) {
        // Press, drag and release are all passed on, so the look can tell where one drag ends and
        // the next begins.
        zone->onPress.AddListener(look, &CameraLook::OnLookPress);
        zone->touchZoneOutputEvent.AddListener(look, &CameraLook::OnLookDrag);
        zone->onRelease.AddListener(look, &CameraLook::OnLookRelease);
    }
    if (auto* interact = ui->interactBtnGO ? ui->interactBtnGO->GetComponent<Button>() : nullptr)
        interact->onClick.AddListener(hooks, &VehicleEnterExitHooks::Interact);
}

}  // namespace

void PlayerControlsWiring::EnsureLookSensitivity() {
    // Asks whether the key exists rather than what it holds, so a value the player has stored is
    // kept, even a zero.
    if (!PlayerPrefs::HasKey(PrefManager::sensitivityValueStr)) PrefManager::SetLookSensitivityValue(kDefaultLookSensitivity);
}

void PlayerControlsWiring::WirePlayer(const PlayerRigResult& rig) {
    GameObject* player = rig.player;
    // Only the capsule's own object: the body inside it has no collider to leave out.
    player->SetLayer(GameLayers::kPlayer);
    auto* input = player->AddComponent<InputState>();
    auto* mover = player->AddComponent<FirstPersonController>();
    // Everything counts as ground except the player's own layer; otherwise the ground check could
    // find the capsule it starts from and report standing while in the air.
    mover->GroundLayers = ~static_cast<int>(GameLayers::Bit(GameLayers::kPlayer));
    auto* look = player->AddComponent<CameraLook>();
    look->player = player->transform();
    // The camera holder, not the WalkingView under it, so whatever hangs from the holder turns
    // along.
    look->vCam = rig.cameraHolder->transform();
    player->AddComponent<PlayerTriggerDetection>();

    VehicleEnterExit* enterExit = rig.vehicleEnterExit;
    // Matches the layer WireTruck gives the truck; the two have to change together.
    enterExit->vehicleLayers = static_cast<int>(GameLayers::Bit(GameLayers::kVehicle));
    enterExit->walkingControls = {mover, look};
    auto* hooks = player->AddComponent<VehicleEnterExitHooks>();
    hooks->vehicleEnterExit = enterExit;
    // Last, because the listeners need the components created above.
    BindHud(input, look, hooks);
}

void PlayerControlsWiring::WireTruck(const TruckResult& truck) {
    // The whole tree, unlike the player, so the vehicle layer is found whichever part of the truck
    // is hit. The truck's parts must be in place before this call.
    SetLayerOfTree(truck.truck, GameLayers::kVehicle);
    // The engine pushes up to where the override stops pulling, so the truck cruises at 100.
    truck.controller->topSpeed = VehicleControlOverride::kGasCutSpeed;
    auto* handling = truck.truck->AddComponent<VehicleControlOverride>();
    // Hooked to the controller's physics step, so the handling is corrected in step with the
    // simulation and not with the frame rate.
    truck.controller->onPhysicsStep.Add(handling, &VehicleControlOverride::OverrideVehicleControls);
}

void PlayerControlsWiring::WireItemCarrying(const PlayerRigResult& rig, const CarryButtons& buttons) {
    auto* hands = rig.player->AddComponent<PlayerItemInteraction>();
    hands->playerFpCam = rig.outputCamera;
    hands->playerCamPos = rig.cameraHolder;
    hands->pickedItemViewCam = rig.heldItemCamera;
    // Switches off the camera's whole object. The rig must already have been through
    // BuildOutputCamera, or this pointer is null.
    rig.heldItemCamera->gameObject()->SetActive(false);
    // Found only if WirePlayer has run on this rig.
    hands->cameraLook = rig.player->GetComponent<CameraLook>();
    hands->pickUpBtn = buttons.pickUpBtn;
    hands->dropBtn = buttons.dropBtn;
    if (UIManager* ui = UIManager::Instance()) hands->interactionHand = ui->interactionHand;
    const int items = static_cast<int>(GameLayers::Bit(GameLayers::kLooseItem));
    const int dealer = static_cast<int>(GameLayers::Bit(GameLayers::kDealer));
    hands->pickItemLayer = items;
    hands->shopKeeperLayer = dealer;
    // Loose items and the dealer together, so aiming at either can bring up the interaction
    // button, while the two masks above keep them apart for the action itself.
    hands->interactionBtnLayer = items | dealer;
    hands->notDropPointLayer = static_cast<int>(GameLayers::Bit(GameLayers::kNoDropSurface));
}

void PlayerControlsWiring::WireItemTemplates() {
    // Templates are built on first use and kept, so one decorator serves every town.
    static bool added = false;
    // The library outlives a town, so without this test a second town would register the decorator
    // again and items would be decorated twice.
    if (added) return;
    ItemGroupLibrary::AddItemDecorator(&ItemHighlighter::DecorateItem);
    added = true;
}

// Call once per trigger: a second call would add a second component reacting to the same entry.
void PlayerControlsWiring::WireAuctionAreaEntrance(GameObject* trigger) { trigger->AddComponent<AuctionAreaEntranceTrigger>(); }

void PlayerControlsWiring::WirePawnShopEntrance(GameObject* trigger) { trigger->AddComponent<PawnShopEntrance>(); }

}  // namespace bidtown
