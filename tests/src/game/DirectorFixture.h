/*
 * Builds a small town for tests of the game director, with its managers, hub, player, areas,
 * markers, cards and templates wired together in code. RegisterGroups and Store prepare the item
 * groups and the stored values; MakeTown then creates the objects, links them and runs a frame.
 * Restart takes the scene down and builds it again on the same stored data, so a test can see what
 * survives. Small accessors read doors, lot places, markers and cash back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AIBidManager.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/UIManager.h"
#include "support/ProgressTest.h"
#include "../auction/LotFixture.h"

namespace testing_support {

/// A town without the town: the director with three areas of `kUnits` units (doors, start
/// points, opponent holders, lot places), five markers and three area cards, the lifecycle,
/// the turn cycle, cash, experience and the save file, and two opponent templates. Item
/// groups 1 to 10 are small lots of two items; ids are group * 100 + 1 and + 2.
class DirectorTest : public ProgressTest {
protected:
    static constexpr int kUnits = 3;
    static constexpr float kDoorOpenY = 4.0f;
    // The index is the area's; MakeTown puts each fee on the card of the same index.
    static constexpr int kFees[3] = {100, 250, 500};

    // These pointers refer to scene objects and own nothing. They are null until MakeTown and are
    // set anew by Restart, so a copy taken before a restart must not be used after it.
    bidtown::GameManager* director = nullptr;
    bidtown::AuctionManager* auction = nullptr;
    bidtown::TurnManager* turns = nullptr;
    bidtown::UIManager* hub = nullptr;
    bidtown::PlayerBidder* player = nullptr;

    /// Registers the item groups the lots are built from (group `missing` is left out).
    static void RegisterGroups(int missing = 0) {
        // Groups count from 1, so the default of 0 leaves none out.
        for (int n = 1; n <= 10; ++n) {
            const std::string path = "ItemGroupPrefabs/ItemsGroup" + std::to_string(n);
            if (n == missing) {
                // A broken or missing file leaves no template behind.
                engine::Resources::Register(path, [] { return static_cast<engine::GameObject*>(nullptr); });
                continue;
            }
            // n is captured by value because the function outlives the loop that registers it. For
            // n = 3 it makes a Crate with 300 and id 301 and a Lamp with 150 and id 302.
            engine::Resources::Register(path, [n] {
                auto* root = engine::GameObject::Create("ItemsGroup" + std::to_string(n));
                root->AddComponent<bidtown::AuctionGroup>();
                AddTemplateItem(root->transform(), "Crate", 100 * n, n * 100 + 1);
                AddTemplateItem(root->transform(), "Lamp", 50 * n, n * 100 + 2);
                return root;
            });
        }
    }

    /// Builds the scene on the current store and save file and runs one frame (every Start).
    void MakeTown() {
        auto* managers = engine::GameObject::Create("Managers");
        // Assigning instead of appending drops the roots of an earlier town, which Restart has
        // already destroyed.
        roots_ = {managers};
        engine::Transform* t = managers->transform();
        hub = MakeHub();
        roots_.push_back(hub->gameObject());
        // The hub's fields are filled by hand from here on. The alert panel, the timer text and
        // the bidding screen are switched off, so a test that finds one active knows it was shown
        // later.
        auto child = [&](const char* name) { return engine::GameObject::Create(name, hub->transform()); };
        hub->highestBidTxt = child("highestBidTxt")->AddComponent<engine::TextLabel>();
        hub->auctionStartTimerTxt = child("auctionStartTimerTxt")->AddComponent<engine::TextLabel>();
        hub->auctionStartTimerTxt->transform()->SetLocalPosition({-900.0f, 0.0f, 0.0f});
        hub->auctionStartTimerTxt->SetText("3");
        hub->auctionStartTimerTxt->gameObject()->SetActive(false);
        hub->alertPanelNotEnoughMoneyGO = child("alertPanelNotEnoughMoneyGO");
        hub->alertPanelNotEnoughMoneyGO->SetActive(false);
        hub->alertIcon = child("alertIcon");
        hub->biddingScreenUI = child("biddingScreenUI");
        hub->biddingScreenUI->SetActive(false);
        roots_.push_back(MakeSounds()->gameObject());
        // The manager reads the save file when it is added, so a file that a test prepares has to
        // be in place before MakeTown.
        auto* save = engine::GameObject::Create("Save", t)->AddComponent<bidtown::AuctionDataManager>();
        engine::GameObject::Create("Economy", t)->AddComponent<bidtown::EconomyManager>();
        engine::GameObject::Create("Levels", t)->AddComponent<bidtown::PlayerLevelManager>();
        auction = engine::GameObject::Create("Auction", t)->AddComponent<bidtown::AuctionManager>();
        auction->auctionDataManager = save;
        auction->playerMinBidIncrementAmount = 50;
        auction->playerMaxBidIncrementAmount = 500;
        engine::GameObject::Create("AIBids", t)->AddComponent<bidtown::AIBidManager>()->auctionManager = auction;
        turns = engine::GameObject::Create("Turns", t)->AddComponent<bidtown::TurnManager>();
        turns->auctionManager = auction;
        auto* playerGo = engine::GameObject::Create("Player");
        roots_.push_back(playerGo);
        engine::GameObject::Create("Eyes", playerGo->transform());
        engine::GameObject::Create("Body", playerGo->transform());
        player = playerGo->AddComponent<bidtown::PlayerBidder>();
        player->isPlayer = true;
        // Director and auction must both exist before the areas are made, because MakeArea appends
        // to lists of both.
        director = engine::GameObject::Create("Director", t)->AddComponent<bidtown::GameManager>();
        director->auctionManager = auction;
        director->auctionDataManager = save;
        for (int area = 0; area < 3; ++area) MakeArea(area);
        for (int i = 0; i < 5; ++i)
            director->hudIndicators.emplace_back(
                engine::GameObject::Create("Marker" + std::to_string(i), t)->AddComponent<engine::NavigationMarker>());
        for (int area = 0; area < 3; ++area) {
            auto* card = engine::GameObject::Create("Card" + std::to_string(area), t)
                             ->AddComponent<bidtown::AuctionAreaSelectionPanelUI>();
            card->auctionAreaEntryFee = kFees[area];
            card->auctionAreaSelectionBtn =
                engine::GameObject::Create("Select", card->transform())->AddComponent<engine::Button>();
            director->auctionAreaSelectionPanelUIs.emplace_back(card);
        }
        director->opponentBidderTemplates = {MakeOpponentTemplate("Opponent1"), MakeOpponentTemplate("Opponent2")};
        director->zoneParticleTemplate = MakeTemplate("StartPointEffect");
        director->playerCharacterModelTemplate = MakeTemplate("PlayerModel", 2);
        // Start runs in this frame, so it comes last: by now the references and lists set above
        // are complete, and an earlier frame would start components that are only half wired.
        Frames(1);
    }

    /// Destroys the scene (the store and save file stay) and builds it again.
    void Restart() {
        // The roots are the managers, the hub, the sounds, the player and the three areas, seven
        // in all. The templates are not among them, since they belong to the template scene.
        for (engine::GameObject* root : roots_) engine::Destroy(root);
        // A frame runs after the destruction and before the rebuild, so the new objects are not
        // made in the middle of the old town's removal.
        Frames(1);
        MakeTown();
    }

    // Indexes are not checked: after MakeTown, area and unit both run from 0 to 2, here and in
    // LotPlace, and MarkerShown takes 0 to 4.
    engine::Transform* Door(int area, int unit) const {
        return director->auctionStartPoints[area].auctionHouseDoors[unit].Get();
    }
    engine::Transform* LotPlace(int area, int unit) const {
        return auction->auctionAreaSpawnPoints[area].itemGroupSpawnPoints[unit].Get();
    }
    bool MarkerShown(int i) const { return director->hudIndicators[i]->isVisible(); }
    // Reads the stored value and not a component, so it needs no town and also works across a
    // restart.
    int Cash() const { return bidtown::PrefManager::TotalCash(); }

    /// Starts the town past the tutorial with this cash and experience.
    void Store(int cash, int xp) {
        // Only stored values are written, so this can run before there is a town. Call it ahead of
        // MakeTown or Restart when the components should find these values as they start.
        bidtown::PrefManager::SetIsTutorialCompleted(1);
        bidtown::PrefManager::SetTotalCash(cash);
        bidtown::PrefManager::SetPlayerCurrentXP(xp);
    }

private:
    // A new top-level object in MakeTown or MakeArea has to be added here, or Restart would leave
    // it standing beside the rebuilt town.
    std::vector<engine::GameObject*> roots_;

    // An area's index is its place in the lists, so the areas have to be made in the order 0, 1,
    // 2. One loop fills the doors, start points, holders and lot places, so the same index means
    // the same unit in each of these lists.
    void MakeArea(int area) {
        auto* root = engine::GameObject::Create("Area" + std::to_string(area));
        roots_.push_back(root);
        bidtown::AuctionStartPoints points;
        points.doorTargetYPos = kDoorOpenY;
        bidtown::OpponentsSpawnPoints opponents;
        bidtown::ItemGroupSpawnPoints lots;
        for (int unit = 0; unit < kUnits; ++unit) {
            auto* u = engine::GameObject::Create("Unit" + std::to_string(unit), root->transform());
            points.auctionHouseDoors.emplace_back(engine::GameObject::Create("Door", u->transform())->transform());
            // One start object goes into two lists, the director's and the auction's, so both
            // refer to the same place.
            auto* start = engine::GameObject::Create("Start", u->transform())->transform();
            points.auctionStartPoints.emplace_back(start);
            auto* holder = engine::GameObject::Create("Holder", u->transform());
            engine::GameObject::Create("Place1", holder->transform());
            engine::GameObject::Create("Place2", holder->transform());
            opponents.opponentSpawnPoints.emplace_back(holder->transform());
            lots.itemGroupSpawnPoints.emplace_back(engine::GameObject::Create("Lot", u->transform())->transform());
            lots.auctionStartPoint.emplace_back(start);
        }
        // push_back copies the structs, so these calls must follow the loop; units added to the
        // local ones afterwards would not reach the director or the auction.
        director->auctionStartPoints.push_back(points);
        director->opponentsSpawnPoints.push_back(opponents);
        auction->auctionAreaSpawnPoints.push_back(lots);
    }

    static engine::GameObject* MakeTemplate(const char* name, int children = 0) {
        // While this scope object lives, new objects go into the template scene instead of the
        // running one. It needs its name: an unnamed temporary would end on this same line, before
        // the root is created.
        engine::Scene::CreationScope templates(engine::SceneManager::TemplateScene());
        auto* root = engine::GameObject::Create(name);
        for (int i = 0; i < children; ++i) engine::GameObject::Create("Child" + std::to_string(i), root->transform());
        return root;
    }

    static engine::GameObject* MakeOpponentTemplate(const char* name) {
        engine::GameObject* root = MakeTemplate(name);
        // The scope inside MakeTemplate ended when that call returned, so a second one is opened
        // before the component is added.
        engine::Scene::CreationScope templates(engine::SceneManager::TemplateScene());
        root->AddComponent<bidtown::AIHandler>();
        return root;
    }
};

}  // namespace testing_support
