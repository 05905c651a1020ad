#include "src/player/PlayerTriggerDetection.h"

#include "engine/physics/Collider.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

void PlayerTriggerDetection::OnTriggerEnter(Collider* other) {
    if (other->gameObject()->CompareTag(GameTags::kAuctionStartPoint)) OnAuctionStartPoint(other);
    if (other->gameObject()->CompareTag(GameTags::kTutorialVehicleZone))
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->shouldActiveVehicleInteractBtn = true;
}

void PlayerTriggerDetection::OnAuctionStartPoint(Collider* startPoint) {
    if (UIManager* ui = UIManager::Instance()) {
        if (ui->opponentsPanelScreen) ui->opponentsPanelScreen->SetActive(true);
        ui->SetOpponentsPanelView();
    }
    Transform* effect = startPoint->transform()->parent();
    if (GameManager* director = GameManager::Instance()) {
        director->SetPlayerFirstPersonActiveState(transform(), false);
        // The start point itself is the effect's parent: the character stands where it is.
        if (Transform* unitStart = effect ? effect->parent() : nullptr) director->SpawnPlayerCharacterModel(unitStart);
    }
    // Destroying the start point's parent makes this fire once per unit.
    if (effect) Destroy(effect->gameObject());
}

}  // namespace bidtown
