/*
 * Tests what the hooks add to getting in and out of a vehicle: when the interact button is
 * offered, which instruction or tutorial step is raised, and which flags, sounds and log lines
 * follow. SetUp builds a small scene, helpers turn the eye to the door or away from it, and frames
 * run the targeting; Interact() then gets in or out. Listeners put the raised events into vectors,
 * which the tests clear before the part they judge. Records and flags last for the whole test, so
 * the order of setting flags, clearing records and acting matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/player/VehicleEnterExitHooks.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;

namespace {

/// A parked vehicle on a floor with its driver's door 2 m in front of the walking player's
/// eye, the hooks on the player, and a record of every event they raise.
class VehicleEnterExitHooksTest : public testing_support::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        sounds = MakeSounds();
        director = GameObject::Create("Director")->AddComponent<GameManager>();
        turns = GameObject::Create("Turns")->AddComponent<TurnManager>();
        GameObject* floor = GameObject::Create("Floor");
        // The box is 1 m high and centred at -0.5, so its top lies at y = 0, where the player
        // stands.
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->size = {60.0f, 1.0f, 60.0f};

        GameObject* car = GameObject::Create("Car");
        car->transform()->SetPosition({0.0f, 0.8f, 3.0f});
        car->SetTag("Vehicle");
        body = car->AddComponent<Rigidbody>();
        body->mass = 1200.0f;
        body->isKinematic = true;
        vehicle = car->AddComponent<VehicleController>();
        GameObject* chassis = GameObject::Create("Chassis", car->transform());
        chassis->AddComponent<BoxCollider>()->size = {4.0f, 0.6f, 2.0f};
        door = GameObject::Create("DriverDoor", car->transform());
        door->SetTag("VehicleDoor");
        // In the world the door is at (0, 0.8 + 0.8, 3 - 1) = (0, 1.6, 2): at the eye's height,
        // straight ahead. Moving the car, the door or the eye breaks the aim in LookAtDoor().
        door->transform()->SetLocalPosition({0.0f, 0.8f, -1.0f});
        door->AddComponent<BoxCollider>()->size = {1.0f, 1.0f, 0.1f};

        player = GameObject::Create("Player");
        eye = GameObject::Create("Eye", player->transform());
        eye->transform()->SetLocalPosition({0.0f, 1.6f, 0.0f});
        enterExit = player->AddComponent<VehicleEnterExit>();
        enterExit->eye = eye->transform();
        hooks = player->AddComponent<VehicleEnterExitHooks>();

        UIManager::OnPlayerVehicleInteraction.Add(director, [this](bool v) { interaction.push_back(v); });
        UIManager::OnPlayerEnteredVehicle.Add(director, [this](bool v) { entered.push_back(v); });
        InstructionManager::onGeneralInstructionNextStep.Add(director, [this](int s, bool inc) { instructions.push_back({s, inc}); });
        TutorialManager::onTutorialNextStep.Add(director, [this](int s, bool inc) { tutorialSteps.push_back({s, inc}); });
        TutorialManager::onSetInstructionSetAtLast.Add(director, [this] { ++barToFront; });
        LookAway();
        Frames(1);
        // The frame with the eye turned away can already report, so the record is emptied to hold
        // only events of the test itself.
        interaction.clear();
    }
    /// Looking straight at the door: the first frame targets, the next reports.
    void LookAtDoor() {
        // The player is put back at the origin as well, so a second ride starts from the same
        // place as the first.
        player->transform()->SetPositionAndRotation(Vector3(0.0f), Math::Identity);
        eye->transform()->SetRotation(Math::Identity);
        Frames(2);
    }
    void LookAway() {
        eye->transform()->SetRotation(Math::Euler(0.0f, 180.0f, 0.0f));
        Frames(1);
    }
    // Boards by the same path as the player: target the door, then Interact(). A failed ASSERT
    // ends this helper only, not the test that called it.
    void GetIn() {
        LookAtDoor();
        hooks->Interact();
        ASSERT_EQ(enterExit->currentVehicle(), vehicle);
    }
    // The count runs on through the test, so callers compare it with a value taken just before the
    // action.
    int Clicks() const { return audio().CountPlays(sounds->audioClips[SoundManager::BtnClickSlot]->name); }

    SoundManager* sounds = nullptr;
    GameManager* director = nullptr;
    TurnManager* turns = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* vehicle = nullptr;
    GameObject* door = nullptr;
    GameObject *player = nullptr, *eye = nullptr;
    VehicleEnterExit* enterExit = nullptr;
    VehicleEnterExitHooks* hooks = nullptr;
    std::vector<bool> interaction, entered;
    // Each pair is the step and whether to advance by one: (3, false) names step 3, (0, true)
    // moves on from the current step.
    std::vector<std::pair<int, bool>> instructions, tutorialSteps;
    int barToFront = 0;
};

}  // namespace

TEST_F(VehicleEnterExitHooksTest, TheButtonIsOfferedAtTheDoorOnlyAndHiddenLookingAway) {
    PrefManager::SetIsTutorialCompleted(1);
    LookAtDoor();
    ASSERT_FALSE(interaction.empty());
    EXPECT_TRUE(interaction.back());
    LookAway();
    EXPECT_FALSE(interaction.back());
    EXPECT_EQ(enterExit->targetedVehicle(), nullptr) << "a miss drops the target";

    // Aimed at the body under the door: targeted, but never offered.
    interaction.clear();
    // Pitched down by 15 degrees, the line of sight has dropped 2 x tan 15 = 0.54 m at z = 2 and
    // meets the chassis at y = 1.06. The chassis reaches up to 1.1, where the door begins, so the
    // line passes just under the door.
    eye->transform()->SetRotation(Math::Euler(15.0f, 0.0f, 0.0f));
    Frames(3);
    EXPECT_NE(enterExit->targetedVehicle(), nullptr);
    for (bool offered : interaction) EXPECT_FALSE(offered);
}

TEST_F(VehicleEnterExitHooksTest, TheTutorialHoldsTheButtonBackUntilItAllowsIt) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Only its flags are used here: its own steps stay out of the counts.
    tutorial->SetEnabled(false);
    tutorial->tutorialStepIndex = 4;
    tutorial->shouldActiveVehicleInteractBtn = false;
    LookAtDoor();
    EXPECT_TRUE(interaction.empty());
    EXPECT_GE(barToFront, 1) << "at step 4 the door brings the instruction bar to the front";

    tutorial->shouldActiveVehicleInteractBtn = true;
    tutorial->disableLookAndMOve = true;
    Frames(1);
    ASSERT_FALSE(interaction.empty());
    EXPECT_TRUE(interaction.back());
    EXPECT_TRUE(director->vehicleInteractBtnInTutorial);

    // Loading the bed (steps 9 and 10): looking away keeps the button.
    tutorial->tutorialStepIndex = 9;
    // With the record emptied, a hide event would show; outside these steps LookAway() does raise
    // one, as the test above checks.
    interaction.clear();
    LookAway();
    EXPECT_TRUE(interaction.empty());
}

TEST_F(VehicleEnterExitHooksTest, GettingInMovesTheGeneralInstructionsByWhereThePlayerIs) {
    PrefManager::SetIsTutorialCompleted(1);
    struct Row { bool reached, selected, auctionOver; int step; const char* logLine; };
    const Row rows[] = {
        {false, false, false, 0, "GI-0_UQ"},
        {false, true, false, 2, "GI-2_0_UQ"},
        {true, true, false, 3, nullptr},
        {true, false, false, 0, nullptr},
        {true, false, true, 7, nullptr},
    };
    // The rows run on one scene, so the flags, the instruction record and the click count are set
    // anew before each boarding. A chosen area gives step 2 on the way and 3 once reached; without
    // one the step is 0, or 7 when the auction at the reached area is over.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "reached " << r.reached << ", selected " << r.selected << ", over " << r.auctionOver);
        director->reachedAuctionArea = r.reached;
        director->isAuctionSelelcted = r.selected;
        turns->AuctionIsCompleted = r.auctionOver;
        instructions.clear();
        log.Clear();
        const int clicks = Clicks();
        GetIn();
        ASSERT_EQ(instructions.size(), 1u);
        EXPECT_EQ(instructions[0], std::make_pair(r.step, false));
        if (r.logLine) EXPECT_TRUE(log.Contains(r.logLine, true));
        EXPECT_TRUE(log.Contains("getting In", true));
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_TRUE(entered.back());
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(director->IsInsideVehicle);
        EXPECT_FALSE(director->IsOutsideVehicle);
        // Getting out again lets the next row board; any instruction this raises is cleared at the
        // top of the loop.
        hooks->Interact();
        ASSERT_EQ(enterExit->currentVehicle(), nullptr);
    }
}

TEST_F(VehicleEnterExitHooksTest, GettingOutAtSpeedDoesNothingAndSlowParksTheVehicle) {
    PrefManager::SetIsTutorialCompleted(1);
    GetIn();
    // Set after boarding, so that only the exit is judged by these flags and the records cleared
    // next hold nothing from getting in.
    director->reachedAuctionArea = true;
    director->isAuctionSelelcted = true;
    entered.clear();
    instructions.clear();
    log.Clear();
    const int clicks = Clicks();

    vehicle->speed = enterExit->maxExitSpeed + 10.0f;
    hooks->GettingOut();
    EXPECT_EQ(enterExit->currentVehicle(), vehicle);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(instructions.empty());
    EXPECT_TRUE(director->IsInsideVehicle);
    EXPECT_EQ(Clicks(), clicks);

    vehicle->speed = 0.0f;
    hooks->Interact();
    EXPECT_EQ(enterExit->currentVehicle(), nullptr);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_FALSE(entered[0]);
    EXPECT_TRUE(body->isKinematic) << "the parked vehicle is held still for loading";
    EXPECT_TRUE(director->IsOutsideVehicle);
    EXPECT_FALSE(director->IsInsideVehicle);
    EXPECT_TRUE(log.Contains(" GetOut--else IsAuctionSelected: True", true));
    ASSERT_EQ(instructions.size(), 1u);
    EXPECT_EQ(instructions[0], std::make_pair(3, false));
    EXPECT_TRUE(log.Contains("getting Out", true));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(VehicleEnterExitHooksTest, TheTutorialAdvancesOnBoardingAtStepFourAndLeavingAtTheAreaAtStepSix) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // Only its flags are used here: its own steps stay out of the counts.
    tutorial->SetEnabled(false);
    tutorial->tutorialStepIndex = 4;
    tutorial->disableLookAndMOve = true;
    GetIn();
    ASSERT_EQ(tutorialSteps.size(), 1u);
    EXPECT_EQ(tutorialSteps[0], std::make_pair(0, true));
    EXPECT_FALSE(tutorial->disableLookAndMOve);
    EXPECT_FALSE(director->vehicleInteractBtnInTutorial);
    EXPECT_FALSE(tutorial->shouldActiveVehicleInteractBtn) << "getting in clears the tutorial's permission";
    EXPECT_TRUE(instructions.empty()) << "the general instructions wait for the tutorial's end";

    tutorial->tutorialStepIndex = 6;
    // Step 6 with the area reached: leaving raises a second advance and uses up the flag, which is
    // false afterwards.
    director->reachedAuctionArea = true;
    hooks->Interact();
    ASSERT_EQ(tutorialSteps.size(), 2u);
    EXPECT_FALSE(director->reachedAuctionArea);
}

TEST_F(VehicleEnterExitHooksTest, GettingOutAfterThePawnShopShowsItsInstruction) {
    PrefManager::SetIsTutorialCompleted(1);
    auto* guide = GameObject::Create("Instructions")->AddComponent<InstructionManager>();
    // Ten entries are needed because the text checked below is the one at index 9, the last.
    for (int i = 0; i < 10; ++i) guide->generalInstructionTxtStrs.push_back("instruction " + std::to_string(i));
    GetIn();
    hooks->Interact();
    ASSERT_EQ(enterExit->currentVehicle(), nullptr);
    EXPECT_NE(director->instructionTxtStr, "instruction 9") << "not reached yet";

    // The first ride ended without this flag and the text stayed away, so the second ride shows
    // that the flag makes the difference.
    director->hasReachedPawnShop = true;
    GetIn();
    hooks->Interact();
    ASSERT_EQ(enterExit->currentVehicle(), nullptr);
    EXPECT_EQ(director->instructionTxtStr, "instruction 9");
}
