/*
 * Assembles the playable town in one pass and connects its parts. The managers come first, because
 * the steps after them fill in fields on the GameManager and reach the UIManager through its
 * Instance. Each later step calls a builder, then copies the handles it returns to the director,
 * to the TownRecord, or to both, and registers named Places for scripts. The player and the output
 * camera follow the world and the truck, the tutorial is added on top of them all, and a final
 * check looks over the director and the record.
 */
#include "src/world/TownScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Places.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PictureRequests.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/platform/Log.h"
#include "src/audio/SoundLibrary.h"
#include "src/auction/AIBidManager.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/OpponentLibrary.h"
#include "src/auction/OpponentModelBuilder.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/core/GameTags.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/ui/AuctionPanelsBuilder.h"
#include "src/ui/CarryButtonsBuilder.h"
#include "src/ui/GameplayHudBuilder.h"
#include "src/ui/SellingPanelsBuilder.h"
#include "src/ui/UIManager.h"
#include "src/world/AuctionAreaBuilder.h"
#include "src/world/AuctionEffectsBuilder.h"
#include "src/world/PawnShopBuilder.h"
#include "src/world/PlayerControlsWiring.h"
#include "src/world/PlayerRigBuilder.h"
#include "src/world/SceneCheck.h"
#include "src/world/SceneLoaderBuilder.h"
#include "src/world/TownDecorationBuilder.h"
#include "src/world/TownGroundBuilder.h"
#include "src/world/TownPlan.h"
#include "src/world/TownRecord.h"
#include "src/world/TruckBuilder.h"
#include "src/world/TutorialSceneBuilder.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

/// Where the truck waits and the player starts, in the parking lot at the south end.
const Vector3 kParkingPlace{21.0f, 0.0f, -3.0f};
// Stands 1 m inside the parking lot's west edge, which TownPlan::Standard puts at x 9.5. If that
// lot moves, this and the parking place must move with it.
const Vector3 kPlayerStart{10.5f, 0.0f, -14.0f};
constexpr float kPlayerYaw = -4.0f;

// Describes one area, numbered from 0 to 2. Each gate stands 2 m inside the south edge of its lot
// in TownPlan::Standard (z 148 against 146 for the first), in the middle of the lot's width, so
// the two tables must change together. The unit count is looked up before the switch, so the
// default case is for area 2 and not a fallback for numbers out of range.
AuctionAreaPlan AreaPlan(int area) {
    AuctionAreaPlan plan;
    plan.areaNumber = area;
    plan.unitCount = TownScene::kUnitCounts[area];
    switch (area) {
        case 0:
            plan.gate = {60.0f, 0.0f, 148.0f};
            plan.style = {2.4f, WorldKit::Rgb(236, 150, 62), WorldKit::Rgb(250, 214, 120), WorldKit::Rgb(190, 90, 30)};
            break;
        case 1:
            plan.gate = {-60.0f, 0.0f, 308.0f};
            plan.style = {2.6f, WorldKit::Rgb(86, 150, 206), WorldKit::Rgb(200, 222, 240), WorldKit::Rgb(30, 84, 150)};
            break;
        default:
            plan.gate = {95.0f, 0.0f, 478.0f};
            plan.style = {2.8f, WorldKit::Rgb(110, 176, 110), WorldKit::Rgb(214, 236, 200), WorldKit::Rgb(40, 110, 56)};
            break;
    }
    return plan;
}

// Registers the builder under the path only the first time, so building the town again reuses the
// registration. A path must therefore stay tied to one builder: a different one passed later for
// the same path is ignored.
GameObject* Template(const char* path, GameObject* (*build)()) {
    if (!Resources::IsRegistered(path)) Resources::Register(path, build);
    return Resources::Load(path);
}

/// The player's avatar on the result panel: a picture of the player's own model, turned to the
/// picture camera. Drawn once; the copy stays among the templates to be drawn.
std::string PlayerAvatar(GameObject* characterTemplate) {
    static const std::string sprite = "PlayerAvatar";
    static Ref<GameObject> portrait;
    // With no template the name is still returned but no picture is requested, and a later call
    // that has a template can still make it.
    if (!portrait && characterTemplate) {
        // While this scope lasts, new objects go to the template scene, so the portrait copy does
        // not stand in the town.
        Scene::CreationScope templates(SceneManager::TemplateScene());
        portrait = Instantiate(characterTemplate, nullptr, false);
        portrait->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        PictureRequests::Add(sprite, portrait.Get());
    }
    return sprite;
}

NavigationMarker* Marker(GameObject* place, Color color) {
    auto* marker = place->AddComponent<NavigationMarker>();
    marker->icon = "Marker";
    marker->color = color;
    return marker;
}

/// The sun, and a haze light enough to see down a street to the hills.
void BuildSky() {
    // Fog belongs to the scene that is being created, so this must run while the town is the
    // creation target.
    Scene::CreationTarget()->Extension<RenderSettings>().fogDensity = 0.0042f;
    GameObject* sun = WorldKit::Node("Sun", nullptr, {0.0f, 80.0f, 0.0f}, {52.0f, -35.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->color = WorldKit::Rgb(255, 246, 226);
    light->intensity = 1.05f;
}

/// The player's proposal window above the highest bid, in dollars.
constexpr int kPlayerMinBidIncrement = 50;
// With a highest bid of 1000, the two increments let the player propose from 1050 to 1500.
constexpr int kPlayerMaxBidIncrement = 500;

/// The managers that run in the town, under one object.
GameManager* PlaceManagers() {
    // Creates the managers and links them by hand: the auction and the director receive the same
    // save and inventory objects, so both work on one state. The hub has to exist before the HUD
    // is built on it, and the panels come last because the auction panels need the director as
    // well. The returned director is what the rest of the build fills in.
    GameObject* managers = GameObject::Create("Managers");
    Transform* t = managers->transform();
    auto* save = GameObject::Create("AuctionDataManager", t)->AddComponent<AuctionDataManager>();
    GameObject::Create("EconomyManager", t)->AddComponent<EconomyManager>();
    GameObject::Create("PlayerLevelManager", t)->AddComponent<PlayerLevelManager>();
    SoundLibrary::AddSoundManager(GameObject::Create("SoundManager", t));
    // Home goes to the menu through it; a town started directly needs its own.
    SceneLoaderBuilder::Build();
    auto* hub = GameObject::Create("UIManager", t)->AddComponent<UIManager>();
    GameplayHudBuilder::Build(*hub);
    auto* auction = GameObject::Create("AuctionManager", t)->AddComponent<AuctionManager>();
    auction->auctionDataManager = save;
    auto* inventory = GameObject::Create("InventoryManager", t)->AddComponent<InventoryManager>();
    auction->inventoryManager = inventory;
    auction->playerMinBidIncrementAmount = kPlayerMinBidIncrement;
    auction->playerMaxBidIncrementAmount = kPlayerMaxBidIncrement;
    // The bid and turn managers each point back at the one auction, so it has to be created before
    // them.
    GameObject::Create("AIBidManager", t)->AddComponent<AIBidManager>()->auctionManager = auction;
    GameObject::Create("TurnManager", t)->AddComponent<TurnManager>()->auctionManager = auction;
    TutorialSceneBuilder::PlaceManagers(t);
    auto* director = GameObject::Create("GameManager", t)->AddComponent<GameManager>();
    director->auctionManager = auction;
    director->auctionDataManager = save;
    director->inventoryManager = inventory;
    AuctionPanelsBuilder::Build(*hub, *director);
    SellingPanelsBuilder::Build(*hub);
    return director;
}

/// Each opponent template carries a computer bidder wired to its floating label.
void EnsureBidder(GameObject& opponent, const OpponentDefinition& definition) {
    // The templates can outlive one build of the town, so one that already has a bidder is left as
    // it is and does not get a second.
    if (opponent.GetComponent<AIHandler>()) return;
    auto* bidder = opponent.AddComponent<AIHandler>();
    bidder->isMaleBidder = definition.isMaleBidder;
    Transform* canvas = opponent.transform()->Find(OpponentModelBuilder::kLabelCanvas);
    // Without the label the opponent is still a bidder; its label fields just stay unset.
    if (!canvas) return;
    bidder->aiBidAmountCanvas = canvas->gameObject()->GetComponent<Canvas>();
    bidder->aiBidAmountCanvasGroup = canvas->gameObject()->GetComponent<PanelGroup>();
    // The title and the amount are looked up under the image, not under the canvas, so the nesting
    // in OpponentModelBuilder has to stay canvas, image, then texts.
    if (Transform* image = canvas->Find(OpponentModelBuilder::kLabelImage)) {
        bidder->aiBidAmountImgContainer = image->gameObject()->GetComponent<Image>();
        if (Transform* title = image->Find(OpponentModelBuilder::kLabelTitle))
            bidder->aiBidAmountTitleTxt = title->gameObject()->GetComponent<TextLabel>();
        if (Transform* amount = image->Find(OpponentModelBuilder::kLabelAmount))
            bidder->aiBidAmountTxt = amount->gameObject()->GetComponent<TextLabel>();
    }
}

// Gives the director the opponents to choose from, each set up with a bidder from the definition
// at the same index. The two lists must therefore keep the same order.
void PlaceOpponentTemplates(GameManager& director) {
    const std::vector<GameObject*> templates = OpponentLibrary::Templates();
    const auto& definitions = OpponentLibrary::Opponents();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // An empty slot is skipped without shifting the pairing: with templates A, none, C, the
        // third still takes definition 2, although it becomes the second entry in the director's
        // list.
        if (!templates[i]) continue;
        if (i < definitions.size()) EnsureBidder(*templates[i], definitions[i]);
        director.opponentBidderTemplates.emplace_back(templates[i]);
    }
}

// Builds the three areas and adds one entry per area to each list, so the area number is the index
// in all of them. Anything that adds to these lists earlier, or skips an area, would shift the
// others out of line. It needs the auction manager already linked to the director.
void BuildAreas(Transform* world, GameManager& director, TownRecord& record) {
    const Color markerColors[3] = {WorldKit::Rgb(255, 160, 50), WorldKit::Rgb(90, 170, 255), WorldKit::Rgb(110, 220, 110)};
    for (int area = 0; area < 3; ++area) {
        AuctionAreaResult built = AuctionAreaBuilder::Build(world, AreaPlan(area));
        record.auctionAreaSpawnPoints.push_back(built.spawnPoints);
        // The record and the auction manager each receive the spawn points, so a change to what an
        // area offers has to reach both lists.
        director.auctionManager->auctionAreaSpawnPoints.push_back(built.spawnPoints);
        record.auctionAreaEntranceTriggers.emplace_back(built.entranceTrigger);
        PlayerControlsWiring::WireAuctionAreaEntrance(built.entranceTrigger);
        director.auctionStartPoints.push_back(built.startPoints);
        director.opponentsSpawnPoints.push_back(built.opponents);
        // The areas take indicators 0 to 2 here; BuildPawnShop then adds the shop's front as 3 and
        // its yard as 4. Calling the two in the other order would renumber them.
        director.hudIndicators.emplace_back(Marker(built.markerPlace, markerColors[area]));
        // Place names count from 1 while the lists count from 0: area 0 gives "Area1Gate", and its
        // first unit "Area1Unit1Start".
        const std::string name = "Area" + std::to_string(area + 1);
        Places::Add(name + "Gate", built.entranceTrigger->transform());
        // The lane's middle a truck's length past the gate, where a drive in has passed it.
        Places::Add(name + "Lane", built.entranceTrigger->transform()->TransformPoint({0.0f, 0.0f, 10.0f}));
        for (std::size_t unit = 0; unit < built.startPoints.auctionStartPoints.size(); ++unit)
            Places::Add(name + "Unit" + std::to_string(unit + 1) + "Start", built.startPoints.auctionStartPoints[unit].Get());
    }
}

void BuildPawnShop(Transform* world, GameManager& director, TownRecord& record) {
    // The shop stands at x -11, 2 m inside the street-side edge of its lot in TownPlan::Standard,
    // and halfway along it at z 60.
    PawnShopResult shop = PawnShopBuilder::Build(world, {-11.0f, 0.0f, 60.0f}, -90.0f);
    director.pawnShopEntranceCol = shop.entranceTrigger;
    PlayerControlsWiring::WirePawnShopEntrance(shop.entranceTrigger);
    director.pawnShopVitualCamGO = shop.cameraView;
    director.hudIndicators.emplace_back(Marker(shop.frontMarkerPlace, WorldKit::Rgb(250, 204, 60)));
    director.hudIndicators.emplace_back(Marker(shop.yardMarkerPlace, WorldKit::Rgb(250, 204, 60)));
    record.pawnShopKeeper = shop.dealer;
    Places::Add("PawnShop", shop.entranceTrigger->transform());
    Places::Add("Dealer", shop.dealer->transform());
}

/// Six spots over the bed (two columns of three, cab to tailgate) for a script's drops, places
/// behind and in front of the truck to come to them from, and one off each side to walk round
/// it by.
void AddBedPlaces(Transform* truck) {
    // Rows are 0.65 m apart and numbered across before back: BedSpot3 and BedSpot4 form the middle
    // row at z -1.2, at x -0.42 and 0.42.
    const Vector3 spots[6] = {{-0.42f, 0.8f, -0.55f}, {0.42f, 0.8f, -0.55f}, {-0.42f, 0.8f, -1.2f},
                              {0.42f, 0.8f, -1.2f},   {-0.42f, 0.8f, -1.85f}, {0.42f, 0.8f, -1.85f}};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // The nodes are children of the truck, so they travel and turn with it.
        Places::Add("BedSpot" + n, WorldKit::Node("BedSpot" + n, truck, spots[i])->transform());
    }
    Places::Add("BehindTruck", WorldKit::Node("BehindTruck", truck, {0.0f, 0.0f, -5.0f})->transform());
    Places::Add("InFrontOfTruck", WorldKit::Node("InFrontOfTruck", truck, {0.0f, 0.0f, 6.0f})->transform());
    Places::Add("TruckLeftSide", WorldKit::Node("TruckLeftSide", truck, {-3.0f, 0.0f, -1.0f})->transform());
    Places::Add("TruckRightSide", WorldKit::Node("TruckRightSide", truck, {3.0f, 0.0f, -1.0f})->transform());
}

// Builds the truck at its parking place and shares its handles out: driving and cameras to the
// director, the door, bed and parking zone to the record. PlaceManagers must have run, since the
// pedal buttons are read from the hub without a check.
void BuildTruck(Transform* world, GameManager& director, TownRecord& record) {
    TruckResult truck = TruckBuilder::Build(kParkingPlace, 0.0f);
    PlayerControlsWiring::WireTruck(truck);
    director.playerVehicle = truck.truck;
    director.vehicleController = truck.controller;
    director.itemsInTruckHolder = truck.itemsHolder;
    director.vehicleCam = truck.chaseView;
    director.vehicleMinmapHUD = truck.truck->GetComponent<NavigationMarker>();
    // The HUD's pedals drive it.
    UIManager* ui = UIManager::Instance();
    truck.controller->gasButton = ui->gasBtn;
    truck.controller->brakeButton = ui->breakBtn;
    truck.controller->leftButton = ui->leftTurnBtn;
    truck.controller->rightButton = ui->righTurnBtn;
    record.vehicleDoor = truck.driverDoor;
    Places::Add("Truck", truck.truck->transform());
    Places::Add("TruckDoor", truck.driverDoor->transform());
    AddBedPlaces(truck.truck->transform());
    record.vehicleBedTrigger = truck.bedTrigger;
    for (GameObject* floor : truck.bedFloors) record.vehicleBedFloors.emplace_back(floor);
    // The parking place hangs under the town and not under the truck, so it and the tutorial zone
    // stay put when the truck drives off.
    GameObject* parking = WorldKit::Node("TruckParkingPlace", world, kParkingPlace);
    record.vehicleParkingPlace = parking->transform();
    Places::Add("TruckParking", parking->transform());
    // Around the parking bay, wide enough to take in a player walking up to the driver's door.
    record.tutorialVehicleZone = WorldKit::Trigger("TutorialVehicleZone", parking->transform(), {-1.0f, 1.5f, 0.0f},
                                                   {8.0f, 3.0f, 9.0f}, GameTags::kTutorialVehicleZone);
}

// Builds the walking player and finishes the wiring that depends on it: the bidder, the effect and
// opponent templates, the output camera and the minimap. It reads the UIManager and NavigationHUD
// instances directly, so both must exist before it is called.
void BuildPlayer(GameManager& director, TownRecord& record) {
    PlayerRigResult rig = PlayerRigBuilder::BuildPlayer(kPlayerStart, kPlayerYaw);
    // Named places for scripts and bug reports ("near Truck 3", "warp Area1Gate").
    Places::Add("Spawn", kPlayerStart, {0.0f, kPlayerYaw, 0.0f});
    // Points on the roads' middles, for a script's drive to follow: Main Street beside the lot,
    // in front of the pawn shop and at each crossing, and each area's street before its gate.
    Places::Add("RoadLot", {1.0f, 0.0f, 4.0f});
    Places::Add("RoadShop", {0.0f, 0.0f, 60.0f});
    // These repeat coordinates kept elsewhere: x 0 is the middle of Main Street, z 140, 300 and
    // 470 are the cross streets of TownPlan::Standard, and the area points share the x of the
    // gates in AreaPlan, 8 m short of them.
    Places::Add("Road140", {0.0f, 0.0f, 140.0f});
    Places::Add("Road300", {0.0f, 0.0f, 300.0f});
    Places::Add("Road470", {0.0f, 0.0f, 470.0f});
    Places::Add("RoadArea1", {60.0f, 0.0f, 140.0f});
    Places::Add("RoadArea2", {-60.0f, 0.0f, 300.0f});
    Places::Add("RoadArea3", {95.0f, 0.0f, 470.0f});
    PlayerControlsWiring::WirePlayer(rig);
    record.player = rig.player;
    record.playerCamPos = rig.cameraHolder;
    record.walkingView = rig.walkingView;
    record.vehicleEnterExit = rig.vehicleEnterExit;
    // The walking player is the player's bidder; it stays for the whole scene.
    auto* bidder = rig.player->AddComponent<PlayerBidder>();
    bidder->isPlayer = true;
    // Stored before the avatar is made, because the next line takes its model from this field.
    director.playerCharacterModelTemplate = Template("Town/PlayerCharacterModel", &PlayerRigBuilder::BuildCharacterModelTemplate);
    bidder->playerCharacterSprite = PlayerAvatar(director.playerCharacterModelTemplate.Get());
    director.zoneParticleTemplate =
        Template("Town/AuctionStartPointEffect", &AuctionEffectsBuilder::BuildStartPointEffectTemplate);
    director.confettiTemplate = Template("Town/Confetti", &AuctionEffectsBuilder::BuildConfettiTemplate);
    PlaceOpponentTemplates(director);
    // Last of the roots: the rig takes the views after they have all moved.
    PlayerRigBuilder::BuildOutputCamera(rig);
    // The rig's outputCamera, heldItemCamera and rig fields are read only from here on, after
    // BuildOutputCamera has been given the rig. Keep those reads below that call.
    director.fpsCam = rig.outputCamera;
    PlayerControlsWiring::WireItemCarrying(rig, CarryButtonsBuilder::Build(*UIManager::Instance()));
    director.fpsCamView = rig.walkingView;
    director.playerFPSTransform = rig.player->transform();
    // The minimap starts around the player on foot.
    NavigationHUD* nav = NavigationHUD::Instance();
    // The minimap is given both the camera and the player's body, each from the same rig.
    nav->SetPlayerCamera(rig.outputCamera->transform());
    nav->SetPlayerTransform(rig.player->transform());
    director.confettiSpawnPoint = rig.confettiSpawnPoint->transform();
    record.pickedItemViewCam = rig.heldItemCamera;
    record.cameraRig = rig.rig;
}

}  // namespace

// The order of the calls carries the dependencies. The ground and the decoration share one plan,
// the director must exist before the areas, the shop and the truck are attached to it, and the
// tutorial takes the finished director, record and hub. A new step belongs after whatever it reads
// and before the check at the end.
void TownScene::Build() {
    // Before anything reads it: the look takes the sensitivity at its start.
    PlayerControlsWiring::EnsureLookSensitivity();
    PlayerControlsWiring::WireItemTemplates();
    const TownPlan plan = TownPlan::Standard();
    BuildSky();
    GameObject* world = GameObject::Create("Town");
    TownGroundBuilder::Build(world->transform(), plan);
    TownDecorationBuilder::Build(world->transform(), plan);
    GameManager* director = PlaceManagers();
    // The record gets its own root object, beside the town and not under it.
    auto* record = GameObject::Create("TownRecord")->AddComponent<TownRecord>();
    BuildAreas(world->transform(), *director, *record);
    BuildPawnShop(world->transform(), *director, *record);
    BuildTruck(world->transform(), *director, *record);
    BuildPlayer(*director, *record);
    TutorialSceneBuilder::Build(world->transform(), *director, *record, *UIManager::Instance());
    // The check runs last because each step above fills in part of what it is given. The message
    // is logged only when Enforce returns true, and Build itself returns nothing to its caller.
    if (SceneCheck::Enforce(SceneCheck::Town(*director, *record), "Town")) Log::Info("Town built");
}

}  // namespace bidtown
