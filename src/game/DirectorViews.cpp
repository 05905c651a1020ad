#include "src/game/DirectorViews.h"

#include "engine/core/GameObject.h"
#include "engine/ui/NavigationMarker.h"
#include "src/game/GameManager.h"

namespace bidtown {

void DirectorViews::SetPawnShopCamActiveSet(bool activeState) { director_.pawnShopVitualCamGO->SetActive(activeState); }

void DirectorViews::SetVehcicleMinimapHUDStatus(bool isInVehicle) {
    director_.vehicleMinmapHUD->SetHideInMinimap(isInVehicle);
    // From the driver's seat the compass would point at the truck itself, "0 m" away.
    director_.vehicleMinmapHUD->SetVisible(!isInVehicle);
}

}  // namespace bidtown
