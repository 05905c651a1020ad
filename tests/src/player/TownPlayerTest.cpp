#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/InputState.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/player/CameraLook.h"
#include "src/player/FirstPersonController.h"
#include "src/player/VehicleEnterExitHooks.h"
#include "src/ui/UIManager.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

class TownPlayerTest : public testing_support::TownFixture {
protected:
    GameObject* Player() const { return Record().player.Get(); }
};

}  // namespace

TEST_F(TownPlayerTest, AFreshStoreLooksWithSensitivityTenAndAStoredOneIsKept) {
    // The default can only be seen while the key is absent; a stored value would hide it.
    ASSERT_FALSE(PlayerPrefs::HasKey(PrefManager::sensitivityValueStr));
    LoadTown();
    UseStandInPedals();
    Frames(1);
    EXPECT_EQ(PrefManager::LookSensitivityValue(), 10.0f);
    EXPECT_EQ(Player()->GetComponent<CameraLook>()->rotationSpeed, 10.0f);

    // Restarts the fixture by hand within one test. The new value has to be stored before
    // LoadTown, so that the freshly loaded player picks it up.
    TearDown();
    SetUp();
    PrefManager::SetLookSensitivityValue(4.0f);
    LoadTown();
    UseStandInPedals();
    Frames(1);
    EXPECT_EQ(Player()->GetComponent<CameraLook>()->rotationSpeed, 4.0f);
}

TEST_F(TownPlayerTest, ThePlayerWalksOnTheGroundAndGetsIntoTheTruckAtItsDoor) {
    LoadTownPastTutorial();
    UseStandInPedals();
    bool offered = false;
    // Keeps the last value sent, so the later check needs the offer to still stand.
    UIManager::OnPlayerVehicleInteraction.Add(Player(), [&](bool v) { offered = v; });
    Frames(2);
    auto* mover = Player()->GetComponent<FirstPersonController>();
    ASSERT_TRUE(mover->Grounded) << "the ground check found nothing under the spawn";
    const Vector3 start = Player()->transform()->position();
    Player()->GetComponent<InputState>()->MoveInput({0.0f, 1.0f});
    Seconds(1.0f);
    // Releasing the stick and waiting three frames lets the mover stop, since its speed is
    // compared with exactly zero.
    Player()->GetComponent<InputState>()->MoveInput({0.0f, 0.0f});
    Frames(3);
    const Vector3 walked = Player()->transform()->position() - start;
    EXPECT_NEAR(walked.y, 0.0f, 0.05f);
    EXPECT_GT(glm::length(Vector3(walked.x, 0.0f, walked.z)), 3.0f);
    EXPECT_EQ(mover->_speed, 0.0f);

    // Beside the driver's door, facing it: the button is offered and the press seats the player.
    GameObject* door = Record().vehicleDoor.Get();
    const Vector3 doorAt = door->transform()->position();
    // Outward is the left of the door's parent. With right at (1, 0, 0) and the door at x = 5, the
    // player stands at x = 3.8 and looks along +x.
    const Vector3 outward = -door->transform()->parent()->right();
    Player()->transform()->SetPositionAndRotation({doorAt.x + outward.x * 1.2f, 0.0f, doorAt.z + outward.z * 1.2f},
                                                  Math::LookRotation(-outward));
    Frames(3);
    EXPECT_TRUE(offered) << "looking at the door from beside it should offer the vehicle button";
    Player()->GetComponent<VehicleEnterExitHooks>()->Interact();
    EXPECT_NE(Record().vehicleEnterExit->currentVehicle(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->IsInsideVehicle);
    EXPECT_FALSE(mover->enabled()) << "walking is off while driving";
}

TEST_F(TownPlayerTest, DrivingThroughTheFirstAreasGateRecordsTheArea) {
    LoadTownPastTutorial();
    UseStandInPedals();
    truck->driver = GameObject::Find("TestPedals");
    Transform* entrance = Record().auctionAreaEntranceTriggers[0]->transform();
    const Vector3 into = entrance->forward();
    const Vector3 at = entrance->position();
    // Starts 10 units before the gate on its own axis: a gate at z = 50 facing +z puts the truck
    // at z = 40.
    PlaceTruck({at.x - into.x * 10.0f, 0.0f, at.z - into.z * 10.0f}, into);
    Seconds(0.5f);
    gas->SetHeld(true);
    // Stops as soon as the area is recorded, or gives up after 240 frames.
    for (int i = 0; i < 240 && !GameManager::Instance()->reachedAuctionArea; ++i) Frames(1);
    EXPECT_TRUE(GameManager::Instance()->reachedAuctionArea) << "the truck drove through the gate unnoticed";
}
