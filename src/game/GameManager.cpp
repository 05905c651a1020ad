#include "src/game/GameManager.h"

#include "engine/physics/VehicleController.h"
#include "src/audio/SoundManager.h"

namespace bidtown {

void GameManager::Start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameplayBGSound();
}

}  // namespace bidtown
