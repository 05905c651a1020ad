/*
 * Calls the entrance's exit handler with chosen colliders and checks which step events it raises.
 * The fixture records both static events as pairs of step and increase flag, so a test can compare
 * whole lists. After the tutorial an exit raises an instruction picked from the chosen area and
 * the inventory; during the tutorial's drive step it raises a tutorial step instead, and for a
 * vehicle also a timed stop. The director carries the flags and the inventory reference that steer
 * the choice.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PrefManager.h"
#include "src/player/AuctionAreaEntranceTrigger.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;

namespace {

// Adds nothing to AuctionItem: the tests need an entry that makes the inventory non-empty, not a
// particular item.
class TestItem : public AuctionItem {};

/// The entrance component told directly that a collider left its volume.
class AuctionAreaEntranceTriggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director = GameObject::Create("Director")->AddComponent<GameManager>();
        entrance = GameObject::Create("Entrance")->AddComponent<AuctionAreaEntranceTrigger>();
        GameObject* car = GameObject::Create("Car");
        car->transform()->SetPosition({0.0f, 5.0f, 0.0f});
        body = car->AddComponent<Rigidbody>();
        // Without gravity the velocity changes only through what a test or the entrance does. A
        // falling car would never read zero after the stop.
        body->useGravity = false;
        vehicle = car->AddComponent<VehicleController>();
        GameObject* chassis = GameObject::Create("Chassis", car->transform());
        // The tag and the collider sit on a child while the body and the controller sit on the
        // car, so the handler has to get from the collider it is handed to the components above
        // it.
        chassis->SetTag("Vehicle");
        vehicleCollider = chassis->AddComponent<BoxCollider>();
        GameObject* walker = GameObject::Create("Player");
        walker->SetTag("Player");
        walker->transform()->SetPosition({10.0f, 5.0f, 0.0f});
        playerCollider = walker->AddComponent<BoxCollider>();
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({-10.0f, 5.0f, 0.0f});
        otherCollider = crate->AddComponent<BoxCollider>();
        InstructionManager::onGeneralInstructionNextStep.Add(director, [this](int s, bool inc) { instructions.push_back({s, inc}); });
        TutorialManager::onTutorialNextStep.Add(director, [this](int s, bool inc) { tutorialSteps.push_back({s, inc}); });
        // One frame passes before a test calls the handler, so that the new components have been
        // through an update.
        Frames(1);
    }

    GameManager* director = nullptr;
    AuctionAreaEntranceTrigger* entrance = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* vehicle = nullptr;
    Collider *vehicleCollider = nullptr, *playerCollider = nullptr, *otherCollider = nullptr;
    std::vector<std::pair<int, bool>> instructions, tutorialSteps;
};

}  // namespace

TEST_F(AuctionAreaEntranceTriggerTest, OnlyTheVehicleOrThePlayerCount) {
    PrefManager::SetIsTutorialCompleted(1);
    // The untagged crate goes first, while the flag is still false; after the player's exit it
    // could no longer show that the crate was ignored.
    entrance->OnTriggerExit(otherCollider);
    EXPECT_FALSE(director->reachedAuctionArea);
    EXPECT_TRUE(instructions.empty());
    entrance->OnTriggerExit(playerCollider);
    EXPECT_TRUE(director->reachedAuctionArea);
}

TEST_F(AuctionAreaEntranceTriggerTest, AfterTheTutorialTheInstructionFollowsTheChoiceAndTheBed) {
    PrefManager::SetIsTutorialCompleted(1);
    auto* inventory = GameObject::Create("Inventory")->AddComponent<InventoryManager>();
    auto* item = GameObject::Create("Item")->AddComponent<TestItem>();
    struct Row { const char* name; bool selected; bool withInventory; int items; std::vector<std::pair<int, bool>> raised; };
    // The first row also has an item on the bed, which shows that a chosen area wins over the
    // load. The last two rows show that a missing inventory counts as an empty one.
    const Row rows[] = {
        {"an area chosen", true, true, 1, {{8, false}}},
        {"nothing chosen, items on the bed", false, true, 1, {{7, false}}},
        {"nothing chosen, an empty bed", false, true, 0, {{0, false}}},
        {"nothing chosen, no inventory at all", false, false, 0, {{0, false}}},
    };
    for (const Row& r : rows) {
        director->isAuctionSelelcted = r.selected;
        director->inventoryManager = r.withInventory ? inventory : nullptr;
        // Fills the list with the same item r.items times, so 0 leaves it empty. The Row's
        // reference decides separately whether the director sees this inventory.
        inventory->inventory.assign(r.items, Ref<AuctionItem>(item));
        instructions.clear();
        entrance->OnTriggerExit(vehicleCollider);
        EXPECT_EQ(instructions, r.raised) << r.name;
    }
    EXPECT_TRUE(tutorialSteps.empty());
}

TEST_F(AuctionAreaEntranceTriggerTest, TheTutorialsDriveStepStopsTheVehicleButNotAWalker) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Only its flags are used here: its own steps stay out of the counts.
    tutorial->SetEnabled(false);
    tutorial->tutorialStepIndex = 4;
    entrance->OnTriggerExit(vehicleCollider);
    EXPECT_TRUE(tutorialSteps.empty()) << "only the drive step advances";
    EXPECT_FALSE(vehicle->autoStopped);

    // From here the step matches, so both exits below advance the tutorial: the walker's is entry
    // 0 of the list and the vehicle's is entry 1.
    tutorial->tutorialStepIndex = AuctionAreaEntranceTrigger::kDriveToAreaStep;
    entrance->OnTriggerExit(playerCollider);
    ASSERT_EQ(tutorialSteps.size(), 1u);
    EXPECT_FALSE(vehicle->autoStopped) << "a walker stops no vehicle";

    // A speed to lose: with a body at rest the later check for zero would pass without any stop.
    body->velocity = {0.0f, 0.0f, 8.0f};
    entrance->OnTriggerExit(vehicleCollider);
    ASSERT_EQ(tutorialSteps.size(), 2u);
    EXPECT_EQ(tutorialSteps[1], std::make_pair(0, true));
    EXPECT_TRUE(vehicle->autoStopped);
    EXPECT_EQ(entrance->vehicleRigdBody.Get(), body);
    // The two waits bracket the delay: still moving at 0.45 s, stopped at 0.55 s.
    Seconds(0.45f);
    EXPECT_NE(body->velocity, Vector3(0.0f));
    Seconds(0.1f);
    EXPECT_EQ(body->velocity, Vector3(0.0f)) << "half a second after leaving, the velocity is zeroed";
    EXPECT_TRUE(instructions.empty());
}
