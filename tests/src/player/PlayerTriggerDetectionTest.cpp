/*
 * Builds a small scene by hand and passes colliders straight to OnTriggerEnter, so the test
 * depends on tags and parent links, with no need to move a player into a trigger.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "src/player/PlayerTriggerDetection.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;

namespace {

class PlayerTriggerDetectionTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PlayerTriggerDetectionTest, AStartPointOpensTheOpponentsPanelOnceAndTheTutorialZoneAllowsTheButton) {
    auto* ui = GameObject::Create("UI")->AddComponent<UIManager>();
    ui->opponentsPanelScreen = GameObject::Create("opponentsPanelScreen", ui->transform());
    ui->opponentsPanelScreen->SetActive(false);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->shouldActiveVehicleInteractBtn = false;
    auto* detection = GameObject::Create("Player")->AddComponent<PlayerTriggerDetection>();

    // Three levels let the checks tell which object is destroyed: the trigger's direct parent must
    // go, while the unit above it must stay.
    GameObject* unit = GameObject::Create("Unit");
    GameObject* effect = GameObject::Create("StartPointEffect", unit->transform());
    GameObject* point = GameObject::Create("StartTrigger", effect->transform());
    point->SetTag("AuctionStartPoint");
    auto* pointCollider = point->AddComponent<BoxCollider>();
    GameObject* zone = GameObject::Create("Zone");
    zone->SetTag("tutorialVehicleInterac");
    auto* zoneCollider = zone->AddComponent<BoxCollider>();
    Frames(1);

    // The zone comes first, while the panel is still closed, so the second check proves that its
    // tag does not open the panel.
    detection->OnTriggerEnter(zoneCollider);
    EXPECT_TRUE(tutorial->shouldActiveVehicleInteractBtn);
    EXPECT_FALSE(ui->opponentsPanelScreen->activeSelf());

    // Taken before the call, because the Ref tests false once its object is destroyed, which a raw
    // pointer could not show.
    const Ref<GameObject> effectRef(effect);
    detection->OnTriggerEnter(pointCollider);
    EXPECT_TRUE(ui->opponentsPanelScreen->activeSelf());
    EXPECT_FALSE(effectRef) << "the start point's parent goes, so the start point fires once";
    EXPECT_TRUE(Ref<GameObject>(unit)) << "the unit itself stays";
}
