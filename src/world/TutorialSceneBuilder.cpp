#include "src/world/TutorialSceneBuilder.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "src/game/GameManager.h"
#include "src/game/InstructionBar.h"
#include "src/game/PrefManager.h"
#include "src/player/AnimateGlow.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/InstructionTextsFile.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialPawnShopTrigger.h"
#include "src/ui/UIManager.h"
#include "src/world/TownRecord.h"
#include "src/world/TutorialHudBuilder.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

const Color kArrowColor = WorldKit::Rgb(255, 198, 24);
const Color kBarrierRed = WorldKit::Rgb(214, 52, 44);
const Color kBarrierWhite = WorldKit::Rgb(244, 244, 240);
const Color kMarkWhite = WorldKit::Rgb(250, 250, 250);

/// Where the truck is stopped in front of the pawn shop, on Main Street's west lane.
const Vector3 kPawnShopStop{-3.0f, 0.0f, 60.0f};
/// The first area's stop mark, just inside its gate.
const Vector3 kAreaStop{60.0f, 0.0f, 158.0f};

float YawOf(Vector2 from, Vector2 to) { return glm::degrees(std::atan2(to.x - from.x, to.y - from.y)); }

/// A chevron flat on the ground pointing along `yaw`, its tip at `at`; `scale` 1 is road size.
void Chevron(Transform* parent, Vector3 at, float yaw, float scale, Vector3 tilt = Vector3(0.0f)) {
    GameObject* holder = WorldKit::Node("Chevron", parent, at, Vector3(tilt.x, yaw, tilt.z));
    const float half = 0.55f * scale;
    const Vector3 arm(0.34f * scale, 0.05f, 1.6f * scale);
    WorldKit::Box("ArmLeft", holder->transform(), {-half, 0.0f, -half}, arm, kArrowColor, {0.0f, 45.0f, 0.0f});
    WorldKit::Box("ArmRight", holder->transform(), {half, 0.0f, -half}, arm, kArrowColor, {0.0f, -45.0f, 0.0f});
}

/// Chevrons every `spacing` metres along the ground path through `points` (x, z).
GameObject* ArrowPath(const std::string& name, Transform* parent, const std::vector<Vector2>& points, float spacing,
                      float scale) {
    GameObject* path = WorldKit::Node(name, parent);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 from = points[i], to = points[i + 1];
        const float length = glm::length(to - from);
        const float yaw = YawOf(from, to);
        for (float d = spacing * 0.5f; d < length; d += spacing) {
            const Vector2 p = from + (to - from) * (d / length);
            Chevron(path->transform(), {p.x, 0.04f, p.y}, yaw, scale);
        }
    }
    path->SetActive(false);
    return path;
}

/// A striped road block `width` metres across, turned by `yaw` (0 spans along x): solid to the truck.
void Barrier(Transform* parent, Vector3 centre, float width, float yaw) {
    GameObject* barrier = WorldKit::Node("Barrier", parent, centre, {0.0f, yaw, 0.0f});
    auto* wall = barrier->AddComponent<BoxCollider>();
    wall->size = {width, 2.4f, 0.8f};
    wall->center = {0.0f, 1.2f, 0.0f};
    const int stripes = std::max(2, static_cast<int>(width / 1.2f));
    const float stripe = width / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = -width * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        WorldKit::Box("Stripe", barrier->transform(), {x, 1.0f, 0.0f}, {stripe, 0.45f, 0.12f},
                      i % 2 == 0 ? kBarrierRed : kBarrierWhite);
    }
    for (float side : {-1.0f, 1.0f})
        WorldKit::Box("Leg", barrier->transform(), {side * (width * 0.5f - 0.3f), 0.45f, 0.0f}, {0.14f, 0.9f, 0.6f},
                      kBarrierWhite);
}

GameObject* Barriers(const std::string& name, Transform* parent, bool towardsPawnShop) {
    GameObject* group = WorldKit::Node(name, parent);
    Transform* t = group->transform();
    Barrier(t, {0.0f, 0.0f, 152.0f}, 19.0f, 0.0f);    // Main Street, past the first area's street
    Barrier(t, {-11.0f, 0.0f, 140.0f}, 17.0f, 90.0f);  // that street, west of Main Street
    Barrier(t, {84.0f, 0.0f, 140.0f}, 17.0f, 90.0f);   // and east, past the area
    if (towardsPawnShop) Barrier(t, {0.0f, 0.0f, 48.0f}, 19.0f, 0.0f);  // Main Street, past the shop
    group->SetActive(false);
    return group;
}

/// Invisible walls round the south of the town, where the tutorial plays.
GameObject* Boundary(Transform* parent) {
    GameObject* boundary = WorldKit::Node("TutorialBoundary", parent);
    constexpr float x0 = -42.0f, x1 = 92.0f, z0 = -62.0f, z1 = 206.0f, h = 6.0f;
    auto wall = [&](Vector3 centre, Vector3 size) {
        GameObject* w = WorldKit::Node("BoundaryWall", boundary->transform(), centre);
        w->AddComponent<BoxCollider>()->size = size;
    };
    wall({x0, h * 0.5f, (z0 + z1) * 0.5f}, {1.0f, h, z1 - z0});
    wall({x1, h * 0.5f, (z0 + z1) * 0.5f}, {1.0f, h, z1 - z0});
    wall({(x0 + x1) * 0.5f, h * 0.5f, z0}, {x1 - x0, h, 1.0f});
    wall({(x0 + x1) * 0.5f, h * 0.5f, z1}, {x1 - x0, h, 1.0f});
    boundary->SetActive(false);
    return boundary;
}

/// A parking box painted on the ground with STOP across its far end, facing the arriving truck.
GameObject* StopMark(const std::string& name, Transform* parent, Vector3 at, float yaw) {
    GameObject* mark = WorldKit::Node(name, parent, at, {0.0f, yaw, 0.0f});
    Transform* t = mark->transform();
    constexpr float w = 3.8f, l = 6.4f, line = 0.25f;
    WorldKit::Box("Left", t, {-w * 0.5f, 0.03f, 0.0f}, {line, 0.03f, l}, kMarkWhite);
    WorldKit::Box("Right", t, {w * 0.5f, 0.03f, 0.0f}, {line, 0.03f, l}, kMarkWhite);
    WorldKit::Box("Far", t, {0.0f, 0.03f, l * 0.5f}, {w + line, 0.03f, line}, kMarkWhite);
    WorldKit::Sign("StopWord", t, {0.0f, 0.05f, l * 0.5f - 0.9f}, 3.2f, 1.1f, "STOP", kArrowColor, WorldKit::Rgb(30, 30, 30),
                   {90.0f, 180.0f, 0.0f});
    return mark;
}

/// A big chevron pointing down over the truck's door, with a sign, both turned to face a
/// player coming along `yaw`.
GameObject* VehicleHint(Transform* parent, Vector3 door, float yaw) {
    GameObject* hint = WorldKit::Node("tutorialVehicleInteractGO", parent, door + Vector3(-0.6f, 0.0f, 0.0f));
    Chevron(hint->transform(), {0.0f, 2.5f, 0.0f}, yaw, 1.0f, {90.0f, 0.0f, 0.0f});
    WorldKit::Sign("TruckSign", hint->transform(), {0.0f, 3.5f, 0.0f}, 3.4f, 0.8f, "YOUR TRUCK", kArrowColor,
                   WorldKit::Rgb(30, 30, 30), {0.0f, yaw, 0.0f});
    hint->SetActive(false);
    return hint;
}

/// The volume on the street in front of the pawn shop, under the shop's entrance trigger so
/// that it shows and hides with it.
void PawnShopTrigger(GameManager& director) {
    GameObject* entrance = director.pawnShopEntranceCol.Get();
    if (!entrance) return;
    GameObject* volume = WorldKit::Trigger("TutorialPawnShopTrigger", nullptr, kPawnShopStop + Vector3(0.0f, 1.5f, 0.0f),
                                           {7.0f, 3.0f, 5.0f}, "Untagged");
    volume->transform()->SetParent(entrance->transform(), true);
    volume->AddComponent<TutorialPawnShopTrigger>();
    // The entrance opens when the tutorial is done, or in its step towards the shop.
    if (PrefManager::IsTutorialCompleted() == 0) entrance->SetActive(false);
}

void PlaceSceneObjects(Transform* world, TutorialManager& tutorial, GameManager& director, TownRecord& record) {
    Transform* t = WorldKit::Node("Tutorial", world)->transform();
    tutorial.wayToAuctionAreaColls = Barriers("wayToAuctionAreaColls", t, false);
    tutorial.wayToPawnShopAreaColl = Barriers("wayToPawnShopAreaColl", t, true);
    tutorial.tutorialBoundaryCol = Boundary(t);
    tutorial.vehicleStopMarks[0] = StopMark("VehicleStopMarkArea", t, kAreaStop, 0.0f);
    tutorial.vehicleStopMarks[0]->SetActive(PrefManager::IsTutorialCompleted() == 0);
    tutorial.vehicleStopMarks[1] = StopMark("VehicleStopMarkPawnShop", t, kPawnShopStop, 180.0f);
    tutorial.vehicleStopMarks[1]->SetActive(false);
    const Vector3 door = record.vehicleDoor ? record.vehicleDoor->transform()->position() : Vector3(19.8f, 0.0f, -3.0f);
    const Vector2 spawn(10.5f, -14.0f), atDoor(door.x - 1.4f, door.z);
    tutorial.vehicleArrowPathContainer = ArrowPath("vehicleArrowPathContainer", t, {spawn, atDoor}, 2.2f, 0.45f);
    tutorial.auctionArrowPathContainer = ArrowPath("auctionArrowPathContainer", t,
                                                   {{16.0f, -3.0f}, {3.0f, -3.0f}, {3.0f, 136.0f}, {60.0f, 136.0f}, {60.0f, 152.0f}},
                                                   7.0f, 1.0f);
    tutorial.pawnShopArrowPathContainer = ArrowPath("pawnShopArrowPathContainer", t,
                                                    {{60.0f, 150.0f}, {60.0f, 143.0f}, {-3.0f, 143.0f}, {-3.0f, 64.0f}},
                                                    7.0f, 1.0f);
    tutorial.tutorialVehicleInteractGO = VehicleHint(t, Vector3(door.x, 0.0f, door.z), YawOf(spawn, atDoor));
    // Where the walking arrows end, facing the door: for scripts and bug reports.
    Places::Add("TruckDoorApproach", Vector3(atDoor.x, 0.0f, atDoor.y), {0.0f, 90.0f, 0.0f});
    if (!record.auctionAreaEntranceTriggers.empty() && record.auctionAreaEntranceTriggers[0])
        tutorial.auctionArea1EnterColl = record.auctionAreaEntranceTriggers[0]->GetComponent<Collider>();
    PawnShopTrigger(director);
}

}  // namespace

void TutorialSceneBuilder::PlaceManagers(Transform* managers) {
    GameObject::Create("InstructionManager", managers)->AddComponent<InstructionManager>();
    GameObject::Create("TutorialManager", managers)->AddComponent<TutorialManager>();
}

void TutorialSceneBuilder::Build(Transform* world, GameManager& director, TownRecord& record, UIManager& hub) {
    Transform* managers = director.transform()->parent();
    Transform* instructionsAt = managers ? managers->Find("InstructionManager") : nullptr;
    Transform* tutorialAt = managers ? managers->Find("TutorialManager") : nullptr;
    auto* instructions = instructionsAt ? instructionsAt->gameObject()->GetComponent<InstructionManager>() : nullptr;
    auto* tutorial = tutorialAt ? tutorialAt->gameObject()->GetComponent<TutorialManager>() : nullptr;
    if (!instructions || !tutorial) {
        Log::Error("The town has no tutorial and instruction managers beside its director");
        return;
    }
    const InstructionTexts texts = InstructionTextsFile::Read(InstructionTextsFile::DefaultPath());
    instructions->generalInstructionTxtStrs = texts.general;
    instructions->tutorialInstructionTxtStrs = texts.tutorial;
    if (texts.destinationPictures.size() >= InstructionTextsFile::kPictureCount) hub.destIconSprites = texts.destinationPictures;
    tutorial->instructionManager = instructions;
    if (hub.auctionsBtn) tutorial->auctionBtnTransform = hub.auctionsBtn->transform();
    PlaceSceneObjects(world, *tutorial, director, record);
    // The dealer's outline, off until the tutorial sends the player to him.
    if (record.pawnShopKeeper) tutorial->pawnShopSellerAnimateGlow = record.pawnShopKeeper->GetComponent<AnimateGlow>();
    TutorialHudBuilder::Build(*tutorial, texts, record.player.Get());
    // The tutorial's bar stands in view; the routine that slides it in and out starts with
    // the general instructions.
    if (PrefManager::IsTutorialCompleted() == 0 && hub.instructionBarPanel)
        hub.instructionBarPanel->SetAnchoredPosition({hub.instructionBarPanel->anchoredPosition().x, InstructionBar::kInHeight});
}

}  // namespace bidtown
