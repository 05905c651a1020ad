/*
 * Loads the real town scene headless and holds what it built against what the game code and
 * SceneCheck expect. The fixture registers the game on a fresh engine; a test then calls LoadTown,
 * after which Director and Record find the two objects whose fields point at the rest of the town.
 * One test damages those fields and expects the check to name the damage, and another spoils the
 * opponent content beforehand so that the load itself is refused. Tests that look at running
 * behaviour, such as music or driving, also step frames after the load.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/OpponentLibrary.h"
#include "src/core/GameLayers.h"
#include "src/core/GameTags.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/world/RegisterGame.h"
#include "src/world/SceneCheck.h"
#include "src/world/StorageUnitBuilder.h"
#include "src/world/TownRecord.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using testing::HasSubstr;
using testing_support::EngineTest;

namespace {

class TownSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration follows the base call, which resets the engine and opens an empty data
        // folder, so the game is registered on the engine the test will use.
        RegisterGame();
    }
    /// Loads the town by its build index, as the game does.
    static void LoadTown() { SceneManager::LoadScene(SceneManager::BuildIndexOf("Town")); }
    // Needs a town that loaded and passed: the result is dereferenced unchecked, and a refused
    // town leaves no root object to find. The same holds for Record.
    static GameManager& Director() { return *FindObjectOfType<GameManager>(); }
    static TownRecord& Record() { return *FindObjectOfType<TownRecord>(); }
    // Joins the problems one per line, so a substring match finds the expected one wherever it
    // stands in the list, even if the same damage causes others.
    static std::string Problems(const SceneCheck& check) {
        std::string all;
        for (const auto& p : check.problems) all += p + "\n";
        return all;
    }
    // Matches the whole text of a label: "Auction Area 1" is not satisfied by a longer text that
    // contains it.
    static bool HasLabel(const std::string& text) {
        for (TextLabel* label : FindObjectsOfType<TextLabel>())
            if (label->text() == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(TownSceneTest, TheTownIsBuildIndexOneAndPassesItsCheck) {
    EXPECT_EQ(SceneManager::BuildIndexOf("Town"), 1);
    EXPECT_EQ(SceneManager::BuildIndexOf("RenderTest"), -1) << "the render test scene stays outside the build list";
    EXPECT_TRUE(SceneManager::HasScene("RenderTest"));
    LoadTown();
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_TRUE(SceneCheck::Refusal().empty()) << testing::PrintToString(SceneCheck::Refusal());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Town built"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Runs the check a second time on the finished scene, by the same call that the damage cases
    // below use, so their failures can be put down to the damage.
    EXPECT_TRUE(SceneCheck::Town(Director(), Record()).Passed());
}

TEST_F(TownSceneTest, EachAreaRecordsOneDoorStartPointAndHolderPerUnit) {
    LoadTown();
    // Units per area, by zero-based index. Names shown to the player count from one, so area 0
    // with its 15 units is "Auction Area 1".
    const int units[3] = {15, 4, 6};
    for (int area = 0; area < 3; ++area) {
        SCOPED_TRACE("area " + std::to_string(area));
        const auto& lots = Record().auctionAreaSpawnPoints.at(area);
        const auto& starts = Director().auctionStartPoints.at(area);
        const auto& holders = Director().opponentsSpawnPoints.at(area).opponentSpawnPoints;
        // The lists run in parallel: entry i of each belongs to unit i. The sizes are asserted,
        // not just expected, because the loop below indexes all of them with the same i.
        ASSERT_EQ(lots.itemGroupSpawnPoints.size(), static_cast<std::size_t>(units[area]));
        ASSERT_EQ(starts.auctionHouseDoors.size(), lots.itemGroupSpawnPoints.size());
        ASSERT_EQ(starts.auctionStartPoints.size(), lots.itemGroupSpawnPoints.size());
        ASSERT_EQ(holders.size(), lots.itemGroupSpawnPoints.size());
        EXPECT_EQ(lots.auctionAreaName, "Auction Area " + std::to_string(area + 1));
        EXPECT_TRUE(HasLabel("Auction Area " + std::to_string(area + 1))) << "the sign at the gate";
        for (int i = 0; i < units[area]; ++i) {
            Transform* spawn = lots.itemGroupSpawnPoints[i].Get();
            Transform* start = starts.auctionStartPoints[i].Get();
            Transform* door = starts.auctionHouseDoors[i].Get();
            Transform* holder = holders[i].Get();
            ASSERT_TRUE(spawn && start && door && holder);
            // The start point is recorded twice, by the town record and by the director, and both
            // must refer to the same transform.
            EXPECT_EQ(lots.auctionStartPoint[i].Get(), start);
            // The door opens by lifting to the area's height, clear of the opening.
            EXPECT_GT(starts.doorTargetYPos - door->localPosition().y, door->localScale().y * 0.99f);
            // The player at the start point faces the door; the two opponents face the player.
            Vector3 toDoor = door->position() - start->position();
            // Height is dropped so that only the heading is compared. A dot product of unit
            // vectors above 0.99 allows roughly 8 degrees of error.
            toDoor.y = 0.0f;
            EXPECT_GT(glm::dot(start->forward(), glm::normalize(toDoor)), 0.99f);
            // Guards the GetChild calls below. Opponents are found by child order, so the first
            // two children of a holder must be their places.
            ASSERT_GE(holder->childCount(), 2);
            for (int place = 0; place < 2; ++place) {
                Transform* opponent = holder->GetChild(place);
                Vector3 toPlayer = start->position() - opponent->position();
                toPlayer.y = 0.0f;
                EXPECT_GT(glm::dot(opponent->forward(), glm::normalize(toPlayer)), 0.99f);
            }
        }
        EXPECT_TRUE(Record().auctionAreaEntranceTriggers.at(area)->GetComponent<Collider>()->isTrigger);
    }
}

TEST_F(TownSceneTest, AUnitsLotFloorIsCentredOnItsSpawnPointAndItsDoorLiftsClear) {
    const StorageUnitStyle style{2.6f, Color(1.0f), Color(1.0f), Color(1.0f)};
    // Built without a parent and turned a quarter, so an offset applied along the wrong axis would
    // separate the floor from the spawn point in the world-space comparison.
    const StorageUnitPlaces unit = StorageUnitBuilder::Build(nullptr, 1, {5.0f, 0.0f, 3.0f}, 90.0f, style);
    Transform* floor = unit.spawnPoint->parent()->Find("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_FLOAT_EQ(floor->localScale().x, 3.2f);
    EXPECT_FLOAT_EQ(floor->localScale().z, 3.2f);
    EXPECT_NEAR(floor->position().x, unit.spawnPoint->position().x, 1e-4f);
    EXPECT_NEAR(floor->position().z, unit.spawnPoint->position().z, 1e-4f);
    // Open, the door's bottom is above the opening; the header above hides the door.
    const float open = StorageUnitBuilder::OpenDoorHeight(style.doorHeight);
    // Open height is measured at the door's centre, so half the door is taken off to get its
    // bottom edge. For a 2.6 door the centre must be above 3.9, and the unit must then reach at
    // least 1.3 above that centre.
    EXPECT_GT(open - style.doorHeight * 0.5f, style.doorHeight);
    EXPECT_GE(StorageUnitBuilder::Height(style.doorHeight), open + style.doorHeight * 0.5f);
}

TEST_F(TownSceneTest, TagsLayersAndCamerasAreThoseTheGameTests) {
    LoadTown();
    GameManager& d = Director();
    TownRecord& r = Record();
    struct Case {
        const char* what;
        const GameObject* object;
        const char* tag;
    };
    // The trigger is taken by position: it has to stay the first child of the zone template.
    const GameObject* zoneTrigger = d.zoneParticleTemplate->transform()->GetChild(0)->gameObject();
    for (const Case& c : {Case{"player", r.player.Get(), GameTags::kPlayer},
                          Case{"driver's door", r.vehicleDoor.Get(), GameTags::kVehicleDoor},
                          Case{"bed volume", r.vehicleBedTrigger.Get(), GameTags::kVehicleUpperBase},
                          Case{"bed floor", r.vehicleBedFloors.at(0).Get(), GameTags::kVehicleLowerBase},
                          Case{"tutorial zone", r.tutorialVehicleZone.Get(), GameTags::kTutorialVehicleZone},
                          Case{"start-point trigger", zoneTrigger, GameTags::kAuctionStartPoint},
                          Case{"dealer", r.pawnShopKeeper.Get(), GameTags::kPawnShopKeeper}}) {
        // Stops before the null object would be dereferenced by the two checks below.
        ASSERT_NE(c.object, nullptr) << c.what;
        EXPECT_EQ(c.object->tag(), c.tag) << c.what;
        EXPECT_NE(c.object->GetComponent<Collider>(), nullptr) << c.what;
    }
    EXPECT_EQ(r.pawnShopKeeper->layer(), GameLayers::kDealer);
    // A trigger hears each of the truck's colliders: exactly one carries its tag.
    EXPECT_EQ(d.playerVehicle->tag(), GameTags::kVehicle);
    int tagged = 0;
    for (Collider* c : d.playerVehicle->GetComponentsInChildren<Collider>()) tagged += c->gameObject()->CompareTag(GameTags::kVehicle) ? 1 : 0;
    EXPECT_EQ(tagged, 1);
    // The same number that the town check demands; the damage case with one marker removed expects
    // "needs 5".
    EXPECT_EQ(d.hudIndicators.size(), 5u);
    EXPECT_EQ(d.VehicleController(), d.playerVehicle->GetComponent<VehicleController>());
    // Parented to the truck so that whatever is put in the holder moves with it.
    EXPECT_EQ(d.itemsInTruckHolder->parent(), d.playerVehicle->transform());

    // Only the held-item camera draws layer 4, over the scene; the player's camera draws the rest.
    const Camera* held = r.pickedItemViewCam.Get();
    EXPECT_EQ(held->cullingMask, GameLayers::Bit(GameLayers::kHeldItem));
    // Clearing depth alone keeps the picture already drawn, and the greater depth value puts this
    // camera after the player's. A colour clear here would wipe the scene from behind the held
    // item.
    EXPECT_EQ(held->clearFlags, CameraClear::DepthOnly);
    EXPECT_GT(held->depth, d.fpsCam->depth);
    EXPECT_FALSE(d.fpsCam->DrawsLayer(GameLayers::kHeldItem));
    EXPECT_TRUE(d.fpsCam->DrawsLayer(GameLayers::kLooseItem));
    EXPECT_EQ(Camera::main(), d.fpsCam.Get());
    // The character model's second child is the bidding camera's mount; the player's is its body.
    EXPECT_EQ(d.playerCharacterModelTemplate->transform()->GetChild(1)->gameObject()->name(), "BidCamMount");
    EXPECT_EQ(r.player->transform()->GetChild(1)->gameObject()->name(), "PlayerBody");
    // The bidding view sits just behind the model's head: the player's camera draws none of the
    // model, or the lot would be hidden behind its back.
    const auto parts = d.playerCharacterModelTemplate->GetComponentsInChildren<MeshRenderer>(true);
    // With an empty list the loop below would pass without having checked a single part.
    ASSERT_FALSE(parts.empty());
    for (const MeshRenderer* part : parts)
        EXPECT_FALSE(d.fpsCam->DrawsLayer(part->gameObject()->layer())) << part->gameObject()->name() << " blocks the view";
}

TEST_F(TownSceneTest, AFreshTownGivesTheStartingCashLevelOneAndPlaysItsMusic) {
    LoadTown();
    // Gives the components their first frames before the results are read. The data folder is
    // empty, so the figures are the defaults and not a saved game's.
    Frames(2);
    EXPECT_EQ(PrefManager::TotalCash(), 5000);
    // The stored total and the manager's running total must agree.
    EXPECT_EQ(EconomyManager::Instance()->TotalCashAmount(), 5000);
    EXPECT_EQ(PlayerLevelManager::Instance()->playerCurrentLevel, 1);
    EXPECT_EQ(Audio::silent()->CountPlays("gameplay_music"), 1);
    EXPECT_EQ(Audio::silent()->CountPlays("main_menu_music"), 0);
    EXPECT_EQ(Director().VehicleController()->engineSoundMode, EngineSoundMode::Off) << "the player starts on foot";
}

TEST_F(TownSceneTest, ABrokenTownNamesWhatIsMissing) {
    struct Case {
        const char* name;
        std::function<void(GameManager&, TownRecord&)> breakIt;
        const char* problem;
    };
    // Messages count areas from one but units from zero: dropping door [2] of area [1] is reported
    // as "area 2 unit 2".
    const Case cases[] = {
        {"a door dropped", [](GameManager& d, TownRecord&) { d.auctionStartPoints[1].auctionHouseDoors[2] = nullptr; },
         "auction area 2 unit 2 has no door"},
        {"a start point too few", [](GameManager& d, TownRecord&) { d.auctionStartPoints[2].auctionStartPoints.pop_back(); },
         "auction area 3 has 5 start points for 6 units"},
        {"a holder with one place",
         [](GameManager& d, TownRecord&) { engine::Destroy(d.opponentsSpawnPoints[0].opponentSpawnPoints[7]->GetChild(1)->gameObject()); },
         "auction area 1 unit 7's opponent holder has 1 places, needs 2"},
        {"an untagged door", [](GameManager&, TownRecord& r) { r.vehicleDoor->SetTag("Untagged"); }, "tagged \"VehicleDoor\""},
        {"a marker too few", [](GameManager& d, TownRecord&) { d.hudIndicators.pop_back(); }, "4 navigation markers, needs 5"},
        {"the main camera draws the held item", [](GameManager& d, TownRecord&) { d.fpsCam->cullingMask = 0xFFFFFFFFu; },
         "camera \"Main Camera\" draws layer 4"},
        {"the dealer on the wrong layer", [](GameManager&, TownRecord& r) { r.pawnShopKeeper->SetLayer(0); }, "\"PawnShopKeeper\" on layer 10"},
        {"no entrance trigger", [](GameManager&, TownRecord& r) { engine::Destroy(r.auctionAreaEntranceTriggers[0].Get()); },
         "auction area 1 has no entrance trigger volume"},
        {"no pawn shop entrance", [](GameManager& d, TownRecord&) { d.pawnShopEntranceCol = nullptr; }, "no pawn shop entrance trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloaded for each case, so damage from one case does not carry over into the next.
        LoadTown();
        c.breakIt(Director(), Record());
        // No frame runs between the damage and the check, so an object passed to Destroy must
        // already count as gone.
        const SceneCheck check = SceneCheck::Town(Director(), Record());
        EXPECT_FALSE(check.Passed());
        EXPECT_THAT(Problems(check), HasSubstr(c.problem));
    }
}

TEST_F(TownSceneTest, ATownThatFailsItsCheckRefusesToStartAndSaysWhy) {
    // Opponent content with no usable file leaves the director without templates.
    OpponentLibrary::RegisterAll(testing::TempDir() + "no_opponents_here");
    // Must come after the empty opponent library is registered, since the refusal is decided
    // during the load.
    LoadTown();
    ASSERT_EQ(SceneCheck::Refusal().size(), 1u);
    EXPECT_EQ(SceneCheck::Refusal()[0], "Town: the director has 0 opponent templates, needs at least 2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Town' refuses to start: 1 problems"));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0) << "nothing of it is left to start";
    // Frames are run so that anything left over from the refused town would have its chance to
    // start the music.
    Frames(2);
    EXPECT_EQ(Audio::silent()->CountPlays("gameplay_music"), 0);

    // Registering without a folder brings back the default opponents, so the second load can pass.
    OpponentLibrary::RegisterAll();
    LoadTown();
    EXPECT_TRUE(SceneCheck::Refusal().empty()) << "a town that passes clears the refusal";
}

TEST_F(TownSceneTest, TheTruckStandsOnItsSpringsAndDrivesOffWithAHeldGas) {
    LoadTown();
    // Lets the suspension settle first, so that the parked position is a resting one.
    Seconds(1.0f);
    VehicleController* truck = Director().VehicleController();
    ASSERT_TRUE(truck->isGrounded);
    const Vector3 parked = truck->transform()->position();
    EXPECT_NEAR(truck->speed, 0.0f, 0.5f) << "parked, it holds its brakes";

    auto* gas = GameObject::Create("GasBtn")->AddComponent<VehicleButton>();
    truck->gasButton = gas;
    truck->driver = Record().player;
    // The button stays held for the whole four seconds, about 240 frames at the fixture's 60 fps.
    gas->SetHeld(true);
    Seconds(4.0f);
    const Vector3 now = truck->transform()->position();
    // Only travel along +z counts, so a truck that turns aside or rolls backwards fails even if it
    // covers the distance.
    EXPECT_GT(now.z - parked.z, 20.0f) << "out of the bay towards Main Street's north";
    // An up vector with y above 0.95 allows a tilt of about 18 degrees.
    EXPECT_GT(truck->transform()->up().y, 0.95f) << "upright";
    EXPECT_TRUE(truck->isGrounded);
}
