/*
 * Assembles the pawn shop from plain boxes under one root node and returns the objects the game
 * needs to reach later. Build places and turns the root, then adds the shell, the lit interior and
 * the dealer, and last the entrance trigger, the selling camera view and the marker places.
 * Measures are in the shop's own space, with z = 0 at the front face and z = kDepth at the back,
 * so the shop can stand anywhere and face any way. The selling view is aimed at the dealer's spot,
 * so moving the counter or the dealer means aiming it again.
 */
#include "src/world/PawnShopBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "src/core/GameLayers.h"
#include "src/core/GameTags.h"
#include "src/player/AnimateGlow.h"
#include "src/player/ItemHighlighter.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

constexpr float kHeight = 4.6f;
constexpr float kWall = 0.25f;
constexpr float kDoorWidth = 2.6f;
constexpr float kDoorHeight = 3.0f;

const Color kBrick = WorldKit::Rgb(168, 82, 62);
const Color kTrim = WorldKit::Rgb(236, 226, 200);
const Color kFloor = WorldKit::Rgb(150, 118, 86);
const Color kCounter = WorldKit::Rgb(96, 62, 40);
const Color kGlass = WorldKit::Rgb(120, 170, 200);
const Color kAwning = WorldKit::Rgb(40, 120, 84);

// Walls are set in by half their thickness, so their outer faces lie exactly on the shop's width
// and depth: the left wall is centred at -7 + 0.125 = -6.875. The floor's top is at 0.1, the
// height the dealer stands at.
void BuildShell(Transform* shop) {
    const float half = PawnShopBuilder::kWidth * 0.5f;
    const float depth = PawnShopBuilder::kDepth;
    WorldKit::Block("Floor", shop, {0.0f, 0.05f, depth * 0.5f}, {PawnShopBuilder::kWidth, 0.1f, depth}, kFloor);
    WorldKit::Block("WallLeft", shop, {-half + kWall * 0.5f, kHeight * 0.5f, depth * 0.5f}, {kWall, kHeight, depth}, kBrick);
    WorldKit::Block("WallRight", shop, {half - kWall * 0.5f, kHeight * 0.5f, depth * 0.5f}, {kWall, kHeight, depth}, kBrick);
    WorldKit::Block("WallBack", shop, {0.0f, kHeight * 0.5f, depth - kWall * 0.5f}, {PawnShopBuilder::kWidth, kHeight, kWall},
                    kBrick);
    // Centred 0.1 above the walls and 0.2 thick, so it rests on them, with eaves 0.2 wide on all
    // four sides.
    WorldKit::Block("Roof", shop, {0.0f, kHeight + 0.1f, depth * 0.5f}, {PawnShopBuilder::kWidth + 0.4f, 0.2f, depth + 0.4f},
                    WorldKit::Rgb(70, 64, 62));
    // The front: the wall either side of the door, shop windows in it, the door's lintel.
    const float side = (PawnShopBuilder::kWidth - kDoorWidth) * 0.5f;
    for (float s : {-1.0f, 1.0f}) {
        // The middle of the wall piece beside the door. With a 14 wide shop and a 2.6 door, side
        // is 5.7 and x is 1.3 + 2.85 = 4.15, so the piece runs from 1.3 to 7.
        const float x = s * (kDoorWidth * 0.5f + side * 0.5f);
        WorldKit::Block(s < 0 ? "FrontLeft" : "FrontRight", shop, {x, kHeight * 0.5f, kWall * 0.5f}, {side, kHeight, kWall}, kBrick);
        // The wall behind has no opening, so the pane is laid on its street face and stands out by
        // 0.045. Its width leaves 0.7 of brick on either side.
        WorldKit::Box("Window", shop, {x, 1.7f, -0.02f}, {side - 1.4f, 1.8f, 0.05f}, kGlass);
        WorldKit::Box("WindowSill", shop, {x, 0.75f, -0.08f}, {side - 1.2f, 0.12f, 0.18f}, kTrim);
    }
    // Fills the gap over the door up to the roof: 1.6 high, centred at 3.8.
    WorldKit::Block("Lintel", shop, {0.0f, kDoorHeight + (kHeight - kDoorHeight) * 0.5f, kWall * 0.5f},
                    {kDoorWidth, kHeight - kDoorHeight, kWall}, kBrick);
    // The negative pitch lifts the edge at the wall and lowers the street edge to about 3.2, still
    // above the 3.0 door opening.
    WorldKit::Box("Awning", shop, {0.0f, 3.35f, -0.8f}, {PawnShopBuilder::kWidth - 1.0f, 0.12f, 1.6f}, kAwning, {-12.0f, 0.0f, 0.0f});
    WorldKit::Box("Cornice", shop, {0.0f, kHeight - 0.1f, -0.1f}, {PawnShopBuilder::kWidth + 0.3f, 0.25f, 0.3f}, kTrim);
    WorldKit::Sign("Sign", shop, {0.0f, 4.05f, -0.2f}, 7.0f, 1.0f, "PAWN SHOP", WorldKit::Rgb(250, 204, 60),
                   WorldKit::Rgb(40, 30, 20));
}

/// A panel that gives off a little light of its own: the sun does not reach inside.
void LitPanel(Transform* shop, const char* name, Vector3 at, Vector3 size, Color color, float glow) {
    GameObject* panel = WorldKit::Box(name, shop, at, size, color);
    // The emission colour keeps the panel's own hue and carries the strength in its fourth
    // component.
    panel->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", Color(Vector3(color), glow));
}

// The linings stand a hair off the walls. The left wall's inner face is at -6.75 and its panel
// runs from -6.745 to -6.715, so the two surfaces do not share a plane and flicker. A change to
// kWall moves the panels along.
void BuildInterior(Transform* shop) {
    const float half = PawnShopBuilder::kWidth * 0.5f;
    const float depth = PawnShopBuilder::kDepth;
    const Color cream = WorldKit::Rgb(242, 230, 204);
    LitPanel(shop, "WallPanelLeft", {-half + kWall + 0.02f, kHeight * 0.5f, depth * 0.5f}, {0.03f, kHeight - 0.2f, depth - 0.6f},
             cream, 0.22f);
    LitPanel(shop, "WallPanelRight", {half - kWall - 0.02f, kHeight * 0.5f, depth * 0.5f}, {0.03f, kHeight - 0.2f, depth - 0.6f},
             cream, 0.22f);
    LitPanel(shop, "WallPanelBack", {0.0f, kHeight * 0.5f, depth - kWall - 0.02f}, {PawnShopBuilder::kWidth - 0.6f, kHeight - 0.2f, 0.03f},
             cream, 0.22f);
    LitPanel(shop, "Ceiling", {0.0f, kHeight - 0.02f, depth * 0.5f}, {PawnShopBuilder::kWidth - 0.6f, 0.03f, depth - 0.6f},
             WorldKit::Rgb(250, 248, 240), 0.3f);
    // The lamps' tops meet the underside of the ceiling panel at 4.565, and their stronger glow,
    // 0.9 against 0.3, makes them stand out from it.
    for (float x : {-3.5f, 0.0f, 3.5f})
        LitPanel(shop, "CeilingLamp", {x, kHeight - 0.06f, 6.0f}, {1.6f, 0.05f, 0.5f}, WorldKit::Rgb(255, 250, 230), 0.9f);
    // Nothing is left on the counter: aiming at it hides the drop button.
    WorldKit::Block("Counter", shop, {0.0f, 0.55f, 7.0f}, {7.0f, 1.1f, 0.8f}, kCounter)->SetLayer(GameLayers::kNoDropSurface);
    WorldKit::Box("CounterTop", shop, {0.0f, 1.13f, 7.0f}, {7.2f, 0.06f, 0.95f}, kTrim);
    // Shelves of goods along the back wall, for something to look at while selling.
    const Color goods[] = {WorldKit::Rgb(220, 180, 60), WorldKit::Rgb(70, 130, 200), WorldKit::Rgb(200, 80, 80),
                           WorldKit::Rgb(90, 170, 110)};
    for (int row = 0; row < 3; ++row) {
        // Shelves at 0.8, 1.7 and 2.6. Goods 0.44 high are centred 0.25 above the shelf's middle,
        // so they rest on its top, 0.03 up.
        const float y = 0.8f + row * 0.9f;
        WorldKit::Box("Shelf", shop, {0.0f, y, 11.4f}, {10.0f, 0.06f, 0.6f}, kCounter);
        // Adding the row to the index shifts the colours by one per shelf, so neighbours differ
        // both along a shelf and from one shelf to the next.
        for (int i = 0; i < 6; ++i)
            WorldKit::Box("Goods", shop, {-4.2f + i * 1.7f, y + 0.25f, 11.4f}, {0.7f, 0.44f, 0.4f}, goods[(i + row) % 4]);
    }
}

GameObject* BuildDealer(Transform* shop) {
    GameObject* dealer = WorldKit::Node("PawnShopDealer", shop, {0.0f, 0.1f, 8.2f}, {0.0f, 180.0f, 0.0f});
    dealer->SetTag(GameTags::kPawnShopKeeper);
    dealer->SetLayer(GameLayers::kDealer);
    auto* body = dealer->AddComponent<CapsuleCollider>();
    // Centred at half its height, so the capsule stands on the dealer's origin, which is at floor
    // level. Change height and centre together.
    body->height = 1.8f;
    body->radius = 0.4f;
    body->center = {0.0f, 0.9f, 0.0f};
    // A layer is set on one object and does not pass to its children, so the parts are given the
    // dealer layer one by one.
    const auto part = [&](PrimitiveType type, const char* name, Vector3 at, Vector3 size, Color color) {
        WorldKit::Primitive(type, name, dealer->transform(), at, size, color)->SetLayer(GameLayers::kDealer);
    };
    // Keep the body first: the glow below is drawn round the first part.
    part(PrimitiveType::Capsule, "Body", {0.0f, 0.95f, 0.0f}, {0.7f, 0.55f, 0.5f}, WorldKit::Rgb(60, 90, 150));
    part(PrimitiveType::Sphere, "Head", {0.0f, 1.68f, 0.0f}, Vector3(0.36f), WorldKit::Rgb(226, 180, 140));
    part(PrimitiveType::Box, "Cap", {0.0f, 1.86f, -0.05f}, {0.36f, 0.1f, 0.46f}, WorldKit::Rgb(200, 50, 40));
    part(PrimitiveType::Box, "Apron", {0.0f, 0.95f, -0.24f}, {0.5f, 0.8f, 0.04f}, WorldKit::Rgb(240, 230, 210));
    // The tutorial points the dealer out with the items' glow, round his body (the first part).
    auto* glow = dealer->AddComponent<AnimateGlow>();
    glow->glowMaterial = ItemHighlighter::GlowMaterial();
    // Starts switched off, so the dealer does not glow until something enables the component.
    glow->SetEnabled(false);
    return dealer;
}

}  // namespace

PawnShopResult PawnShopBuilder::Build(Transform* parent, Vector3 position, float yaw) {
    GameObject* shop = WorldKit::Node("PawnShop", parent, position, {0.0f, yaw, 0.0f});
    Transform* t = shop->transform();
    BuildShell(t);
    BuildInterior(t);

    PawnShopResult result;
    result.dealer = BuildDealer(t);
    // Covers the street side of the doorway, from z = -3 to 0, and is 0.7 wider than the door on
    // either side. What happens on entering comes from the component WirePawnShopEntrance adds to
    // a trigger.
    result.entranceTrigger = WorldKit::Trigger("PawnShopEntrance", t, {0.0f, 1.5f, -1.5f}, {4.0f, 3.0f, 3.0f}, "Untagged");
    // Across the counter, turned so the dealer stands in the left third of the screen: the
    // selling panel takes the right.
    result.cameraView = WorldKit::Node("PawnShopCameraView", t, {0.8f, 1.75f, 4.6f});
    // LookAt works on a world point, hence the conversion: the raw local numbers would aim right
    // only for an unturned shop at the world's origin. The target lies 1.76 to the right of the
    // dealer, which pushes him to the left of the picture.
    result.cameraView->transform()->LookAt(t->TransformPoint({1.76f, 1.45f, 8.2f}));
    auto* view = result.cameraView->AddComponent<VirtualCamera>();
    // Above the 15 of the bidding view in PlayerRigBuilder.
    view->priority = 20;
    view->fieldOfView = 55.0f;
    result.cameraView->SetActive(false);
    result.frontMarkerPlace = WorldKit::Node("FrontMarkerPlace", t, {0.0f, 0.0f, -2.0f});
    // Measured from the back wall, so it stays 6 behind the shop if kDepth changes.
    result.yardMarkerPlace = WorldKit::Node("YardMarkerPlace", t, {0.0f, 0.0f, kDepth + 6.0f});
    return result;
}

}  // namespace bidtown
