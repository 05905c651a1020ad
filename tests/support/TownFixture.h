#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"
#include "src/world/RegisterGame.h"
#include "src/world/SceneCheck.h"
#include "src/world/TownRecord.h"
#include "support/EngineTest.h"

namespace testing_support {

/// The real town, loaded by name as the game loads it, with its content and script state
/// values registered. Set the store before LoadTown.
class TownFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bidtown::RegisterGame();
    }
    static void LoadTown() { engine::SceneManager::LoadScene("Town"); }
    /// The town as a player who has finished the tutorial finds it.
    static void LoadTownPastTutorial() {
        bidtown::PrefManager::SetIsTutorialCompleted(1);
        LoadTown();
    }
    /// Gives the interface hub and the truck four stand-in driving buttons that both hold (as
    /// the HUD's are), for tests that press them directly.
    void UseStandInPedals() {
        truck = bidtown::GameManager::Instance()->vehicleController.Get();
        body = truck->body();
        bidtown::UIManager* ui = bidtown::UIManager::Instance();
        engine::GameObject* pedals = engine::GameObject::Create("TestPedals");
        auto pedal = [&](const char* name) {
            return engine::GameObject::Create(name, pedals->transform())->AddComponent<engine::VehicleButton>();
        };
        ui->gasBtn = truck->gasButton = gas = pedal("gas");
        ui->breakBtn = truck->brakeButton = brake = pedal("brake");
        ui->leftTurnBtn = truck->leftButton = left = pedal("left");
        ui->righTurnBtn = truck->rightButton = right = pedal("right");
    }
    /// Puts the truck at `at` (on the ground) facing `forward`, at rest.
    void PlaceTruck(engine::Vector3 at, engine::Vector3 forward) {
        body->SetPosition(at + engine::Vector3(0.0f, 0.8f, 0.0f));
        body->SetRotation(engine::Math::LookRotation(forward));
        body->velocity = body->angularVelocity = engine::Vector3(0.0f);
    }
    static bidtown::TownRecord& Record() { return *bidtown::TownRecord::Instance(); }
    /// Plays the started auction to its end (ten minutes of play at most), the player bidding
    /// whenever a rival leads while all three bid; true when it ended.
    static bool OutbidTheRivalsToTheEnd() {
        bidtown::GameManager& director = *bidtown::GameManager::Instance();
        bidtown::TurnManager& turns = *bidtown::TurnManager::Instance();
        bidtown::PlayerBidder& player = *director.playerBidder;
        for (int frame = 0; frame < 60 * 600 && !turns.AuctionIsCompleted; ++frame) {
            Frames(1);
            if (!director.IsNotAuctionStarted && turns.bidders.size() == 3 &&
                player.currentBidAmount < bidtown::PlaceBidOnGroupCommand::PublishedBid())
                director.auctionManager->PlacePlayerBid();
        }
        return turns.AuctionIsCompleted;
    }

    engine::VehicleController* truck = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::VehicleButton *gas = nullptr, *brake = nullptr, *left = nullptr, *right = nullptr;
};

}  // namespace testing_support
