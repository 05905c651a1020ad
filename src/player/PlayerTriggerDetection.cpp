#include "src/player/PlayerTriggerDetection.h"

#include "engine/physics/Collider.h"
#include "src/core/GameTags.h"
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
    UIManager* ui = UIManager::Instance();
    if (ui && ui->opponentsPanelScreen) ui->opponentsPanelScreen->SetActive(true);
    // Filling the panel, handing the view to the bidding character and placing its model at
    // the unit (the start point's grandparent) join here with the auction's start.
    // Destroying the start point's parent makes this fire once per unit.
    if (Transform* parent = startPoint->transform()->parent()) Destroy(parent->gameObject());
}

}  // namespace bidtown
