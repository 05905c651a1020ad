/*
 * Validates a finished town by collecting sentences about what is wrong instead of stopping at the
 * first fault. Town runs the helper checks, which read the director and the town record, walk the
 * loaded objects, and report through Require into one list. Enforce turns that list into an
 * outcome: it logs the lines, stores them in a list shared with Refusal, and empties the scene
 * under construction. Town therefore has to run once all objects and references are in place, and
 * Enforce while that scene is still the creation target.
 */
#include "src/world/SceneCheck.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/NavigationMarker.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/core/GameLayers.h"
#include "src/core/GameTags.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/player/AnimateGlow.h"
#include "src/player/ItemCollision.h"
#include "src/player/PlayerItemInteraction.h"
#include "src/ui/UIManager.h"
#include "src/world/TownRecord.h"

namespace bidtown {

using namespace engine;

namespace {

// The list is created on first use and lives until the program ends. Enforce writes it and Refusal
// hands it out.
std::vector<std::string>& LastRefusal() {
    static std::vector<std::string> problems;
    return problems;
}

/// Every object of the loaded scenes, inactive ones too (views wait inactive until used).
template <class F> void VisitAll(F&& visit) {
    // Both callbacks return true to keep the walk going, through children and on to the next root.
    // The visitor's own result is ignored, so it cannot end the walk early.
    detail::VisitLoadedRoots([&](GameObject* root) {
        root->Visit([&](GameObject* go) {
            visit(go);
            return true;
        });
        return true;
    });
}

/// The first `T` in the loaded scenes, or null.
template <class T> T* FindInScene() {
    T* found = nullptr;
    VisitAll([&](GameObject* go) {
        // The walk goes on after a match, so this test is what keeps the first one from being
        // replaced by later ones.
        if (!found) found = go->GetComponent<T>();
    });
    return found;
}

template <class T> bool InScene() { return FindInScene<T>() != nullptr; }

// Null gives false, which lets callers pass unset references straight in. Only the collider
// GetComponent returns is tested, so on an object with several that one has to be the trigger.
bool IsTrigger(const GameObject* go) {
    const Collider* c = go ? go->GetComponent<Collider>() : nullptr;
    return c && c->isTrigger;
}

// False for null as well, so a condition placed after && may use the object without its own null
// test.
bool Tagged(const GameObject* go, const char* tag) { return go && go->CompareTag(tag); }

// The number of lot places is the measure for everything else in the area. Messages count areas
// from 1 but units from 0, so the first unit of all is "auction area 1 unit 0".
void CheckArea(SceneCheck& check, int area, const GameManager& director, const TownRecord& record) {
    const std::string name = "auction area " + std::to_string(area + 1);
    // The three lists are indexed by area below, so an area lacking in one of them is reported
    // once and left.
    if (area >= static_cast<int>(record.auctionAreaSpawnPoints.size()) || area >= static_cast<int>(director.auctionStartPoints.size()) ||
        area >= static_cast<int>(director.opponentsSpawnPoints.size())) {
        check.Require(false, name + " has no lot places, start points or opponent places recorded");
        return;
    }
    const auto& lots = record.auctionAreaSpawnPoints[area].itemGroupSpawnPoints;
    const auto& starts = director.auctionStartPoints[area];
    const auto& holders = director.opponentsSpawnPoints[area].opponentSpawnPoints;
    const std::size_t units = lots.size();
    check.Require(units > 0, name + " has no storage units");
    // Too many is as wrong as too few. With 4 lot places and 3 doors in the first area the line
    // reads "auction area 1 has 3 doors for 4 units".
    const auto count = [&](std::size_t n, const char* what) {
        check.Require(n == units, name + " has " + std::to_string(n) + " " + what + " for " + std::to_string(units) + " units");
    };
    count(starts.auctionHouseDoors.size(), "doors");
    count(starts.auctionStartPoints.size(), "start points");
    count(holders.size(), "opponent holders");
    // The record's own start points are only counted; the entries tested one by one below are the
    // director's.
    count(record.auctionAreaSpawnPoints[area].auctionStartPoint.size(), "start points in its lot record");
    for (std::size_t i = 0; i < units; ++i) {
        const std::string unit = name + " unit " + std::to_string(i);
        check.Require(static_cast<bool>(lots[i]), unit + " has no lot place");
        // Require does not stop the check, so the lists may still be shorter than the number of
        // units here. The count was reported above; this only inspects the entries that exist.
        if (i < starts.auctionHouseDoors.size()) {
            const Transform* door = starts.auctionHouseDoors[i].Get();
            check.Require(door != nullptr, unit + " has no door");
            // One open height serves all doors of the area and is compared with each door's local
            // height. It must be more than 1 above it: for a door closed at 0, a target of 1.0
            // fails and 1.1 passes.
            if (door)
                check.Require(starts.doorTargetYPos > door->localPosition().y + 1.0f,
                              unit + "'s door would not open: its open height is not above its closed height");
        }
        if (i < starts.auctionStartPoints.size())
            check.Require(static_cast<bool>(starts.auctionStartPoints[i]), unit + " has no start point");
        // A holder needs two children because each auction puts up two opponents.
        if (i < holders.size()) {
            const Transform* holder = holders[i].Get();
            check.Require(holder != nullptr, unit + " has no opponent holder");
            if (holder)
                check.Require(holder->childCount() >= 2, unit + "'s opponent holder has " + std::to_string(holder->childCount()) +
                                                             " places, needs 2");
        }
    }
    // The early return does not cover this list, so it has its own range test. An entry that is
    // out of range becomes null, which IsTrigger turns into an ordinary problem line.
    const GameObject* entrance = area < static_cast<int>(record.auctionAreaEntranceTriggers.size())
                                     ? record.auctionAreaEntranceTriggers[area].Get()
                                     : nullptr;
    check.Require(IsTrigger(entrance), name + " has no entrance trigger volume");
}

// A manager counts as present anywhere in the loaded scenes, even on an inactive object.
void CheckManagers(SceneCheck& check) {
    check.Require(InScene<AuctionDataManager>(), "no AuctionDataManager (the save file)");
    check.Require(InScene<EconomyManager>(), "no EconomyManager (cash)");
    check.Require(InScene<PlayerLevelManager>(), "no PlayerLevelManager (experience)");
    check.Require(InScene<UIManager>(), "no UIManager (the interface hub)");
    SoundManager* sound = FindInScene<SoundManager>();
    check.Require(sound != nullptr, "no SoundManager");
    // Without the manager there are no slots to look at, and its absence has just been reported.
    if (!sound) return;
    for (int slot = 0; slot < SoundManager::SlotCount; ++slot) {
        // Clips and sources are parallel lists indexed by slot number. The size tests come first
        // so that a short list counts as a missing slot and is not read past its end.
        const bool has = slot < static_cast<int>(sound->audioClips.size()) && sound->audioClips[slot] &&
                         slot < static_cast<int>(sound->audioSorces.size()) && sound->audioSorces[slot];
        check.Require(has, "sound slot " + std::to_string(slot) + " has no source or clip");
    }
}

// Checks the references and settings the director holds, without depending on the town record.
// Missing objects are tested before their components within the same condition.
void CheckDirector(SceneCheck& check, const GameManager& d) {
    check.Require(d.hudIndicators.size() == 5, "the director has " + std::to_string(d.hudIndicators.size()) +
                                                   " navigation markers, needs 5 (three areas, two destinations)");
    // Runs over the markers actually there, so a wrong count and an empty entry are reported
    // separately.
    for (std::size_t i = 0; i < d.hudIndicators.size(); ++i)
        check.Require(static_cast<bool>(d.hudIndicators[i]), "navigation marker " + std::to_string(i) + " is missing");
    check.Require(IsTrigger(d.pawnShopEntranceCol.Get()), "no pawn shop entrance trigger");
    check.Require(d.pawnShopVitualCamGO && d.pawnShopVitualCamGO->GetComponent<VirtualCamera>(), "no pawn shop camera view");
    check.Require(static_cast<bool>(d.vehicleMinmapHUD), "no minimap marker on the truck");
    check.Require(d.waitTimeForVehicleUse >= 1.0f, "the wait before the vehicle can be used is below 1 second");
    check.Require(Tagged(d.playerVehicle.Get(), GameTags::kVehicle), "no player vehicle tagged \"Vehicle\"");
    check.Require(static_cast<bool>(d.vehicleController), "no vehicle controller");
    check.Require(static_cast<bool>(d.itemsInTruckHolder), "no holder for the items loaded on the truck");
    // It is not enough for both to have an inventory: they must point to the same object, so that
    // what the auction stores is what the director sells.
    check.Require(d.inventoryManager && d.auctionManager && d.auctionManager->inventoryManager.Get() == d.inventoryManager.Get(),
                  "no vehicle inventory shared by the director and the auction (selling needs it)");
    check.Require(static_cast<bool>(d.fpsCam), "no player camera");
    check.Require(d.vehicleCam && d.vehicleCam->GetComponent<VirtualCamera>(), "no vehicle camera view");
    // Compared only when there is a controller, since a missing one already has its own line
    // above.
    if (d.vehicleController) check.Require(d.vehicleController->vehicleCamera.Get() == d.vehicleCam.Get(), "the truck shows another camera than the vehicle camera");
    // Each auction draws two different opponents, so with fewer the draw could never end.
    const auto live = std::count_if(d.opponentBidderTemplates.begin(), d.opponentBidderTemplates.end(),
                                    [](const auto& t) { return static_cast<bool>(t); });
    // Empty entries are left out of the count, so a list of five with one template set gives 1 and
    // fails.
    check.Require(live >= 2, "the director has " + std::to_string(live) + " opponent templates, needs at least 2");
    check.Require(static_cast<bool>(d.confettiTemplate), "no confetti template");
    check.Require(static_cast<bool>(d.confettiSpawnPoint), "no confetti spawn point");
    const GameObject* model = d.playerCharacterModelTemplate.Get();
    check.Require(model && model->transform()->childCount() >= 2,
                  "the player's character model template needs the bidding camera's mount as its second child");
    // One direct child must be a trigger and carry the tag at once; two children with one property
    // each do not count. A missing template leaves this false and gives the same problem line.
    bool startTrigger = false;
    if (const GameObject* zone = d.zoneParticleTemplate.Get())
        for (int i = 0; i < zone->transform()->childCount(); ++i) {
            const GameObject* child = zone->transform()->GetChild(i)->gameObject();
            startTrigger = startTrigger || (IsTrigger(child) && Tagged(child, GameTags::kAuctionStartPoint));
        }
    check.Require(startTrigger, "the start-point effect template has no child trigger tagged \"AuctionStartPoint\"");
}

// Covers what the town record points to: the walking player, the views, the truck's parts and the
// dealer. The tags are tested along with the components because the game's code recognises these
// objects by them.
void CheckPlayerAndTruck(SceneCheck& check, const TownRecord& r) {
    const GameObject* player = r.player.Get();
    check.Require(Tagged(player, GameTags::kPlayer) && player->GetComponent<CharacterController>(),
                  "no walking player: a character controller tagged \"Player\"");
    // The camera holder comes first and the body second, so the order of the children matters and
    // not just their number. The count is tested before child 1 is fetched.
    if (player)
        check.Require(player->transform()->childCount() >= 2 &&
                          player->transform()->GetChild(1)->GetComponent<MeshRenderer>() != nullptr,
                      "the walking player's second child is not its body");
    check.Require(static_cast<bool>(r.playerCamPos), "no camera holder on the player");
    check.Require(r.walkingView && r.walkingView->GetComponent<VirtualCamera>(), "no walking camera view");
    check.Require(static_cast<bool>(r.vehicleEnterExit), "no vehicle enter/exit on the player");
    check.Require(r.cameraRig && r.cameraRig->OutputCamera(), "no camera rig on the output camera");
    check.Require(Tagged(r.vehicleDoor.Get(), GameTags::kVehicleDoor) && r.vehicleDoor->GetComponent<Collider>(),
                  "no driver's door collider tagged \"VehicleDoor\"");
    check.Require(IsTrigger(r.vehicleBedTrigger.Get()) && Tagged(r.vehicleBedTrigger.Get(), GameTags::kVehicleUpperBase),
                  "no trigger volume over the truck's bed tagged \"VehicleUpperBase\"");
    // The loop below says nothing about an empty list, so that case needs its own line.
    check.Require(!r.vehicleBedFloors.empty(), "no bed floor collider");
    for (const auto& floor : r.vehicleBedFloors)
        check.Require(Tagged(floor.Get(), GameTags::kVehicleLowerBase) && floor->GetComponent<Collider>(),
                      "a bed floor is not a collider tagged \"VehicleLowerBase\"");
    check.Require(static_cast<bool>(r.vehicleParkingPlace), "no parking place for the truck");
    check.Require(IsTrigger(r.tutorialVehicleZone.Get()) && Tagged(r.tutorialVehicleZone.Get(), GameTags::kTutorialVehicleZone),
                  "no tutorial zone by the truck tagged \"tutorialVehicleInterac\"");
    // The layer matters as well as the tag: CheckLayers separately makes sure that the player
    // camera draws it.
    const GameObject* dealer = r.pawnShopKeeper.Get();
    check.Require(Tagged(dealer, GameTags::kPawnShopKeeper) && dealer->GetComponent<Collider>() &&
                      dealer->layer() == GameLayers::kDealer,
                  "no dealer collider tagged \"PawnShopKeeper\" on layer " + std::to_string(GameLayers::kDealer));
}

// Ties together which camera draws which layer and on which layer the items are made; a mismatch
// would show an item twice, or not at all.
void CheckLayers(SceneCheck& check, const GameManager& d, const TownRecord& r) {
    const Camera* held = r.pickedItemViewCam.Get();
    // Clearing only depth keeps the picture already drawn, and the strictly greater depth makes
    // this camera draw after the player's. With equal depths the check fails.
    check.Require(held && held->DrawsLayer(GameLayers::kHeldItem) && held->clearFlags == CameraClear::DepthOnly &&
                      d.fpsCam && held->depth > d.fpsCam->depth,
                  "no held-item camera drawing layer 4 over the scene");
    // Cameras are compared by address, and inactive ones count too. If the held-item camera is
    // missing, every camera that draws its layer is reported here.
    VisitAll([&](GameObject* go) {
        for (const Camera* camera : go->GetComponents<Camera>())
            check.Require(camera == held || !camera->DrawsLayer(GameLayers::kHeldItem),
                          "camera \"" + go->name() + "\" draws layer 4, which only the held-item camera may draw");
    });
    // A missing player camera is already reported by CheckDirector.
    if (d.fpsCam) {
        check.Require(d.fpsCam->DrawsLayer(GameLayers::kLooseItem), "the player camera does not draw loose items (layer 9)");
        check.Require(d.fpsCam->DrawsLayer(GameLayers::kDealer), "the player camera does not draw the dealer's layer");
    }
    // The lots' items must come in on the loose-item layer the pick-up ray looks at.
    const GameObject* group = Resources::IsRegistered("ItemGroupPrefabs/ItemsGroup1") ? Resources::Load("ItemGroupPrefabs/ItemsGroup1")
                                                                                      : nullptr;
    // Only ItemsGroup1 is sampled for the groups in general. A name that is not registered leaves
    // the pointer null without a load being tried, so the item groups must be registered before
    // the check runs.
    check.Require(group != nullptr, "no item groups to fill the units with");
    if (group)
        for (int i = 0; i < group->transform()->childCount(); ++i) {
            const GameObject* item = group->transform()->GetChild(i)->gameObject();
            check.Require(item->layer() == GameLayers::kLooseItem, "item \"" + item->name() + "\" is not on layer 9");
            // The items are the group's direct children, and each needs both components: one for
            // being carried, the other for the glow.
            check.Require(item->GetComponent<ItemCollision>() && item->GetComponent<AnimateGlow>(),
                          "item \"" + item->name() + "\" cannot be carried or glow");
        }
}

void CheckHands(SceneCheck& check, const GameManager& d, const TownRecord& r) {
    // Eight conditions share one message, so when it appears, look at the component itself and at
    // each of its seven references.
    const auto* hands = r.player ? r.player->GetComponent<PlayerItemInteraction>() : nullptr;
    check.Require(hands && hands->playerFpCam && hands->playerCamPos && hands->pickedItemViewCam && hands->pickUpBtn &&
                      hands->dropBtn && hands->interactionHand && hands->cameraLook,
                  "the player cannot carry items (cameras, buttons or look missing)");
    // CheckDirector tests these two references as well, so one missing object can produce two
    // lines; the number of problems is not the number of causes.
    check.Require(d.inventoryManager && d.itemsInTruckHolder, "no inventory or item holder for the truck's bed");
}

}  // namespace

// Only records and never stops the caller, so code after a failed requirement needs its own guard
// before using the object. The message is put together before the call even when ok is true, so
// building it must not touch a null pointer either.
void SceneCheck::Require(bool ok, const std::string& problem) {
    if (!ok) problems.push_back(problem);
}

SceneCheck SceneCheck::Town(const GameManager& director, const TownRecord& record) {
    // Both constants are known at compile time, so a difference between them stops the build and
    // not the running scene.
    static_assert(ItemGroupLibrary::kItemLayer == GameLayers::kLooseItem, "items are made on the loose-item layer");
    SceneCheck check;
    // The three areas match the three area markers in the director's set of five. The order of the
    // calls only decides the order of the problem lines.
    for (int area = 0; area < 3; ++area) CheckArea(check, area, director, record);
    CheckManagers(check);
    CheckDirector(check, director);
    CheckPlayerAndTruck(check, record);
    CheckLayers(check, director, record);
    CheckHands(check, director, record);
    return check;
}


bool SceneCheck::Enforce(const SceneCheck& check, const std::string& sceneName) {
    std::vector<std::string>& refusal = LastRefusal();
    // Cleared before the result is looked at, so a pass also forgets the refusal of an earlier
    // scene.
    refusal.clear();
    if (check.Passed()) return true;
    Log::Error("Scene '" + sceneName + "' refuses to start: " + std::to_string(check.problems.size()) + " problems");
    for (const std::string& problem : check.problems) {
        // The scene name goes in front and the stored line itself is logged, so the log and
        // Refusal show the same text.
        refusal.push_back(sceneName + ": " + problem);
        Log::Error(refusal.back());
    }
    // This empties whichever scene is the creation target, so call Enforce before the builder's
    // creation scope ends; without a target nothing is removed and only false comes back. After a
    // refusal the builder must not go on using objects it made.
    if (Scene* scene = Scene::CreationTarget()) scene->DestroyAll();
    return false;
}

// This is a reference to the live list, which the next Enforce changes; copy it to keep the lines
// longer.
const std::vector<std::string>& SceneCheck::Refusal() { return LastRefusal(); }

}  // namespace bidtown
