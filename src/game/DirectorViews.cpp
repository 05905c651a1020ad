#include "src/game/DirectorViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/NavigationMarker.h"
#include "src/game/GameManager.h"

namespace bidtown {

void DirectorViews::SetPawnShopCamActiveSet(bool activeState) { director_.pawnShopVitualCamGO->SetActive(activeState); }

void DirectorViews::SetVehcicleMinimapHUDStatus(bool isInVehicle) {
    director_.vehicleMinmapHUD->SetHideInMinimap(isInVehicle);
}

}  // namespace bidtown
