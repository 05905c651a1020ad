/*
 * Switches the HUD between walking and driving, and turns single elements on or off for
 * interaction and auctions. The elements belong to the hub, and the Show helpers skip a reference
 * that is not set. The vehicle switch also changes the cameras, the player the minimap follows and
 * the vehicle sound, and it shares its handling of the walking controls with the auction path.
 */
#include "src/ui/HudControlModes.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/PanelGroup.h"
#include "src/audio/SoundManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, not just the component. A Ref<GameObject> takes the plain
// overload above, because a non-template match wins.
template <class C>
void Show(const Ref<C>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void HudControlModes::SwitchAndSetUIControlsActiveState(bool isInVehicle) {
    GameManager* director = GameManager::Instance();
    // Leaves before anything is touched, so a refused switch cannot leave the HUD half in one
    // mode.
    if (!director || director->waitTimeForVehicleUse < 1.0f) return;
    Show(director->fpsCamView, !isInVehicle);
    Show(director->vehicleCam, isInVehicle);
    if (NavigationHUD* nav = NavigationHUD::Instance()) {
        nav->SetPlayerCamera(isInVehicle ? director->vehicleCam->transform() : director->fpsCam->transform());
        nav->SetPlayerTransform(isInVehicle ? director->playerVehicle->transform() : director->playerFPSTransform.Get());
    }
    SetWalkingControlsShown(!isInVehicle);
    Show(hub_.interactionHand, !isInVehicle);
    Show(hub_.vehicleControlsGO, isInVehicle);
    SetExtraButtonsShown(!isInVehicle);
    director->SetVehcicleMinimapHUDStatus(isInVehicle);
    if (SoundManager* sound = SoundManager::Instance()) sound->MuteVehicleSound(isInVehicle);
}

void HudControlModes::SetInteractActiveState(bool isInteracting) {
    const GameManager* director = GameManager::Instance();
    // With no director, isInteracting alone decides; with cannotEnterVehicle set, the result is
    // false. The hub's flag takes the same value, so it stays in step with the button.
    const bool offered = isInteracting && !(director && director->cannotEnterVehicle);
    Show(hub_.interactBtnGO, offered);
    hub_.vehicleEnterExitBtnActiveState = offered;
}

void HudControlModes::SetInteractionHandActiveState(bool isActive) {
    Show(hub_.centerPointDot, !isActive);
    Show(hub_.interactionHand, isActive);
}

void HudControlModes::SetExtraButtonsShown(bool shown) {
    // The tutorial keeps these two away until its end; showing them on the way (out of the
    // truck, out of a panel) would flash them until its next step hides them again.
    const bool allowed = PrefManager::IsTutorialCompleted() != 0;
    Show(hub_.wareHouseBtn, shown && allowed);
    Show(hub_.locksmithBtn, shown && allowed);
}

void HudControlModes::SetInstructionBarCvGStatus(int activeStatus) {
    hub_.instructionBarCVG->SetAlpha(static_cast<float>(activeStatus));
}

void HudControlModes::DeactivateOherActiveUI() {
    SetWalkingControlsShown(false);
    // No method of this class shows the auctions button again, unlike the walking controls, which
    // return with SwitchAndSetUIControlsActiveState(false).
    Show(hub_.auctionsBtn, false);
    Show(hub_.wareHouseBtn, false);
    Show(hub_.locksmithBtn, false);
    Show(hub_.navHudCanvasGO, true);
}

void HudControlModes::SetWalkingControlsShown(bool shown) {
    PanelGroup* controls = hub_.fpControlCV.Get();
    // Like Show, a hub without the element (a bare test scene) has nothing to change.
    if (!controls) return;
    // Alpha alone would leave an invisible stick that still catches touches, so interaction and
    // raycast blocking change with it. The object itself stays active.
    controls->SetAlpha(shown ? 1.0f : 0.0f);
    controls->SetInteractable(shown);
    controls->SetBlocksRaycasts(shown);
}

}  // namespace bidtown
