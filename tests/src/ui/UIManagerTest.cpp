/*
 * Checks how the hub switches panels, controls and navigation between walking, driving and the
 * auction. The first test covers the back button's guidance rule as a plain table, with no town
 * loaded. The others load the town, call the hub or raise its static events, and read the result
 * from the hub, the game manager and the navigation HUD. Guidance steps are recorded by listeners
 * into a journal, so a test can also prove that none were sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/PanelGroup.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/PanelBackButton.h"
#include "src/ui/UIManager.h"
#include "src/world/SceneCheck.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

// The rule takes four flags and returns its decision as a value, so it can be tested without a
// scene.
TEST(PanelBackButtonGuidance, TheAreaPanelsBackButtonMovesTheGuidanceByWhereThePlayerIs) {
    using E = PanelBackButton::Guidance::Event;
    struct Row {
        bool tutorialDone, onFoot, chosen, reached;
        E event;
        int step;
        bool increase;
        std::string log;
        bool logFirst;
    };
    // An unfinished tutorial decides alone: step 0 with an increase, whatever the other flags say.
    // After it, a player in the vehicle gets step 2 with an area chosen and 0 without, and having
    // reached the area changes nothing. On foot, no chosen area gives 0, chosen and reached gives
    // 3, and chosen but not yet reached gives 1.
    const Row rows[] = {
        {false, true, true, true, E::Tutorial, 0, true, "", false},
        {false, false, false, false, E::Tutorial, 0, true, "", false},
        {true, false, true, false, E::GeneralInstructions, 2, false, "GI-2_Bck-0", false},
        {true, false, true, true, E::GeneralInstructions, 2, false, "GI-2_Bck-0", false},
        {true, false, false, true, E::GeneralInstructions, 0, false, "GI-2_Bck-1", false},
        {true, true, false, true, E::GeneralInstructions, 0, false, "", false},
        {true, true, true, true, E::GeneralInstructions, 3, false, " BackBtn--IsAuctionSelected: True", true},
        {true, true, true, false, E::GeneralInstructions, 1, false, " BackBtn--no dest: ", false},
    };
    for (const Row& r : rows) {
        const auto g = PanelBackButton::GuidanceFor(r.tutorialDone, r.onFoot, r.chosen, r.reached);
        // All rows run through the same expectations, so the flags are spelled out to show which
        // row failed.
        const std::string where = "tutorial done " + std::to_string(r.tutorialDone) + ", on foot " + std::to_string(r.onFoot) +
                                  ", chosen " + std::to_string(r.chosen) + ", reached " + std::to_string(r.reached);
        EXPECT_EQ(g.event, r.event) << where;
        EXPECT_EQ(g.step, r.step) << where;
        EXPECT_EQ(g.increaseStep, r.increase) << where;
        EXPECT_EQ(g.logLine, r.log) << where;
        // Whether the log comes before the step matters only when there is a line to log.
        if (!r.log.empty()) {
            EXPECT_EQ(g.logBeforeStep, r.logFirst) << where;
        }
    }
}

/// The real town's hub and director.
class UIManagerTest : public testing_support::TownFixture {
protected:
    // Hides the fixture's method of the same name, runs one frame, then reads the two singletons.
    // A test has to call this before it touches hub or director, which are null until then.
    void LoadTown() {
        TownFixture::LoadTown();
        Frames(1);
        hub = UIManager::Instance();
        director = GameManager::Instance();
    }
    /// Every step the general instructions and the tutorial are asked for, and the log lines,
    /// in order.
    void Listen() {
        // Both listeners are tied to one object made for the purpose. Calling this after LoadTown
        // keeps steps sent during loading out of the journal.
        GameObject* owner = GameObject::Create("GuidanceListener");
        InstructionManager::onGeneralInstructionNextStep.Add(
            owner, [this](int step, bool increase) { journal.push_back("GI " + std::to_string(step) + " " + std::to_string(increase)); });
        TutorialManager::onTutorialNextStep.Add(
            owner, [this](int step, bool increase) { journal.push_back("T " + std::to_string(step) + " " + std::to_string(increase)); });
    }
    // Log lines that mention the back button are appended after the recorded steps, so the result
    // does not show whether a line was written before or after a step. The prefix "log" tells them
    // apart from the steps.
    std::vector<std::string> Journal() const {
        std::vector<std::string> all = journal;
        for (const auto& line : log.Lines())
            if (line.message.find("BackBtn") != std::string::npos || line.message.find("GI-2") != std::string::npos)
                all.push_back("log" + line.message);
        return all;
    }

    UIManager* hub = nullptr;
    GameManager* director = nullptr;
    std::vector<std::string> journal;
};

TEST_F(UIManagerTest, BackClosesThePanelOpensTheNextAndMovesGuidanceOnlyForTheAreaPanel) {
    // Set before the town loads, so that everything started by the load already sees a finished
    // tutorial.
    PrefManager::SetIsTutorialCompleted(1);
    LoadTown();
    Listen();
    // These are bare objects that differ only in their names, so the name is what marks a panel as
    // the area panel.
    GameObject* areaPanel = GameObject::Create("auctionSelectionPanel");
    GameObject* other = GameObject::Create("inventoryDisplayPanelGO");
    GameObject* next = GameObject::Create("NextPanel");
    next->SetActive(false);
    // Switched off first, so that finding it on afterwards is the work of BackBtn.
    hub->navHudCanvasGO->SetActive(false);
    hub->BackBtn(other, next);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(hub->navHudCanvasGO->activeSelf());
    EXPECT_TRUE(Journal().empty()) << "another panel moves no guidance";

    director->isAuctionSelelcted = true;
    director->reachedAuctionArea = false;
    // With an area chosen but not reached, a player on foot gets step 1 without an increase,
    // recorded as "GI 1 0". A null next panel means that nothing is opened in its place.
    hub->BackBtn(areaPanel, nullptr);
    EXPECT_FALSE(areaPanel->activeSelf());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"GI 1 0", "log BackBtn--no dest: "}));
}

TEST_F(UIManagerTest, DuringTheTutorialTheAreaPanelsBackButtonAdvancesTheTutorialByOne) {
    LoadTown();
    Listen();
    // Once the tutorial is finished, a player in the vehicle would get general instructions. Here
    // the tutorial must still win, giving step 0 with an increase, "T 0 1".
    director->IsOutsideVehicle = false;
    hub->BackBtn(GameObject::Create("auctionSelectionPanel"), nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"T 0 1"}));
}

TEST_F(UIManagerTest, AGetInEventIsIgnoredWhileTheVehicleWaitIsBelowOne) {
    LoadTown();
    NavigationHUD* nav = NavigationHUD::Instance();
    director->waitTimeForVehicleUse = 0.5f;
    // As the walking controls stood (the tutorial of a fresh store fades them at its start).
    const float walkingAlpha = hub->fpControlCV->alpha();
    // With the wait at 0.5 this event has to leave everything as it was, so the checks cover the
    // controls, the cameras, the navigation targets and the truck's marker. A partial switch would
    // leave these disagreeing about where the player is.
    UIManager::OnPlayerEnteredVehicle.Raise(true);
    EXPECT_EQ(hub->fpControlCV->alpha(), walkingAlpha);
    EXPECT_TRUE(hub->fpControlCV->interactable());
    EXPECT_FALSE(hub->vehicleControlsGO->activeSelf());
    EXPECT_TRUE(director->fpsCamView->activeSelf());
    EXPECT_EQ(nav->playerCamera.Get(), director->fpsCam->transform());
    EXPECT_EQ(nav->playerTransform.Get(), director->playerFPSTransform.Get());
    EXPECT_FALSE(director->vehicleMinmapHUD->hideInMinimap());
    EXPECT_TRUE(director->vehicleMinmapHUD->isVisible());

    // Exactly 1 is the edge of the rule and must already be accepted; a comparison that also
    // refused 1 would fail here.
    director->waitTimeForVehicleUse = 1.0f;
    UIManager::OnPlayerEnteredVehicle.Raise(true);
    EXPECT_EQ(hub->fpControlCV->alpha(), 0.0f);
    EXPECT_FALSE(hub->fpControlCV->blocksRaycasts());
    EXPECT_TRUE(hub->vehicleControlsGO->activeSelf());
    EXPECT_FALSE(hub->wareHouseBtn->gameObject()->activeSelf());
    EXPECT_TRUE(director->vehicleCam->activeSelf());
    EXPECT_FALSE(director->fpsCamView->activeSelf());
    // The navigation's camera and its player transform have to move to the vehicle together, or
    // directions would be worked out from one place and a view from another.
    EXPECT_EQ(nav->playerCamera.Get(), director->vehicleCam->transform());
    EXPECT_EQ(nav->playerTransform.Get(), director->playerVehicle->transform());
    EXPECT_TRUE(director->vehicleMinmapHUD->hideInMinimap());
    EXPECT_FALSE(director->vehicleMinmapHUD->isVisible()) << "the compass would show the truck from its own seat";

    // Getting out has to undo the switch: the walking controls return, the truck's marker is
    // visible again and navigation follows the walking player.
    UIManager::OnPlayerEnteredVehicle.Raise(false);
    EXPECT_EQ(hub->fpControlCV->alpha(), 1.0f);
    EXPECT_TRUE(director->vehicleMinmapHUD->isVisible());
    EXPECT_FALSE(hub->vehicleControlsGO->activeSelf());
    EXPECT_EQ(nav->playerTransform.Get(), director->playerFPSTransform.Get());
}

TEST_F(UIManagerTest, TheInteractButtonStaysAwayWhileAnItemIsHeld) {
    LoadTown();
    director->cannotEnterVehicle = true;
    // The hub must refuse both the button and its own flag. Were the flag set alone, the hub would
    // record an interaction that the player cannot see.
    UIManager::OnPlayerVehicleInteraction.Raise(true);
    EXPECT_FALSE(hub->interactBtnGO->activeSelf());
    EXPECT_FALSE(hub->vehicleEnterExitBtnActiveState);
    director->cannotEnterVehicle = false;
    // The same event works once the item is put down, which shows that the earlier refusal left no
    // lasting block.
    UIManager::OnPlayerVehicleInteraction.Raise(true);
    EXPECT_TRUE(hub->interactBtnGO->activeSelf());
    EXPECT_TRUE(hub->vehicleEnterExitBtnActiveState);
}

TEST_F(UIManagerTest, TheAuctionPutsTheWalkingControlsAndMenuButtonsAwayAndKeepsTheMinimap) {
    LoadTown();
    // Starting with the navigation HUD off shows that the call turns it on, and does not merely
    // leave it alone.
    hub->navHudCanvasGO->SetActive(false);
    hub->DeactivateOherActiveUI();
    EXPECT_EQ(hub->fpControlCV->alpha(), 0.0f);
    EXPECT_FALSE(hub->fpControlCV->interactable());
    EXPECT_FALSE(hub->fpControlCV->blocksRaycasts());
    for (Button* button : {hub->auctionsBtn.Get(), hub->wareHouseBtn.Get(), hub->locksmithBtn.Get()})
        EXPECT_FALSE(button->gameObject()->activeSelf()) << button->name();
    // The inventory button is the exception: it must stay while the three menu buttons above go
    // away.
    EXPECT_TRUE(hub->inventoryDiplayBtn->gameObject()->activeSelf());
    EXPECT_TRUE(hub->navHudCanvasGO->activeSelf());
}

}  // namespace
