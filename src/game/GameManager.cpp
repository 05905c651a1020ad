#include "src/game/GameManager.h"

#include "engine/physics/VehicleController.h"
#include "src/audio/SoundManager.h"

namespace bidtown {

void GameManager::SetAuctionAreaLockStatus() {}

void GameManager::ShowXPUpdateAnim(int, std::function<void()>) {}

void GameManager::Start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGameplayBGSound();
}

}  // namespace bidtown
