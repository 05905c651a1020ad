/*
 * Builds a fixed scene in code, in two halves. The world half creates the camera, light,
 * primitives, particle effects and a label standing in the world; the interface half creates a
 * screen canvas with a panel, icons and navigation. The world half has to run first, because the
 * interface half looks the camera up by name and uses it at once. After the build only two small
 * components here change anything per frame: one recolours an outline material, the other turns
 * the glass box.
 */
#include "src/world/RenderTestScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/host/PictureRequests.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "src/world/WorldKit.h"

namespace bidtown {
namespace {

using namespace engine;

/// Pulses the alpha of its renderer's outline material, as the item highlight does.
class OutlinePulse : public Component {
public:
    // The sine's argument grows by one full turn per second, so level swings between 0 and 1 once
    // a second: at 0.25 s it is 1 and the colour's alpha 0.5, at 0.75 s both are 0.
    void Update() override {
        auto* r = GetComponent<MeshRenderer>();
        // The outline is expected at index 1, after the surface material. Until a renderer with
        // that slot filled is present the frame is skipped, so the component may be added before
        // the outline.
        if (!r || r->materials.size() < 2 || !r->materials[1]) return;
        const float level = 0.5f + 0.5f * std::sin(static_cast<float>(Time::time()) * 6.2831853f);
        r->materials[1]->SetColor("_Color", {0.0f, 1.0f, 0.0f, 0.5f * level});
        r->materials[1]->SetColor("_EmissionColor", {0.0f, 1.0f, 0.0f, level});
    }
};

/// Turns its object about Y, so a run shows the loop is alive.
class Spin : public Component {
public:
    float degreesPerSecond = 25.0f;
    // Scaling by the frame time keeps the speed the same at any frame rate; at 25 degrees per
    // second a full turn takes 14.4 seconds.
    void Update() override { transform()->Rotate({0.0f, degreesPerSecond * Time::deltaTime(), 0.0f}); }
};

void BuildWorld() {
    // BuildInterface finds this object by this exact name, so a rename has to be made in both
    // places.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 3.4f, -9.0f});
    // The aim is worked out from where the object stands, so the position must be set before this
    // call.
    cameraObject->transform()->LookAt({0.0f, 0.9f, 1.5f});
    cameraObject->AddComponent<Camera>();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles({48.0f, -35.0f, 0.0f});
    sun->AddComponent<Light>();

    WorldKit::Primitive(PrimitiveType::Plane, "Ground", nullptr, {0.0f, 0.0f, 8.0f}, {30.0f, 1.0f, 30.0f}, {0.47f, 0.62f, 0.36f, 1.0f});
    // The height given is that of the centre: 0.75 is half of the 1.5 side, which rests the box on
    // the ground at y 0. The sphere (0.7 for 1.4) and the unit's back wall (1.6 for 3.2) follow
    // the same rule.
    WorldKit::Primitive(PrimitiveType::Box, "RedBox", nullptr, {0.0f, 0.75f, 0.0f}, {1.5f, 1.5f, 1.5f}, {0.86f, 0.16f, 0.14f, 1.0f});
    WorldKit::Primitive(PrimitiveType::Sphere, "Sphere", nullptr, {-3.2f, 0.7f, 1.5f}, Vector3(1.4f), {0.20f, 0.45f, 0.85f, 1.0f});
    WorldKit::Primitive(PrimitiveType::Cylinder, "Barrel", nullptr, {3.0f, 0.8f, 1.0f}, {1.0f, 0.8f, 1.0f}, {0.95f, 0.75f, 0.20f, 1.0f});
    WorldKit::Primitive(PrimitiveType::Capsule, "Bidder", nullptr, {-5.6f, 1.0f, 4.5f}, Vector3(1.0f), {0.55f, 0.35f, 0.75f, 1.0f});
    // An alpha of 0.35 makes this the one primitive here with a see-through colour.
    auto* glass = WorldKit::Primitive(PrimitiveType::Box, "Glass", nullptr, {5.6f, 0.9f, 4.0f}, {1.2f, 1.8f, 1.2f}, {0.55f, 0.85f, 0.95f, 0.35f});
    glass->AddComponent<Spin>();

    // A storage unit: back wall, roof and a stack of crates inside, for longer shadows.
    WorldKit::Primitive(PrimitiveType::Box, "UnitWall", nullptr, {0.0f, 1.6f, 9.0f}, {9.0f, 3.2f, 0.3f}, {0.78f, 0.76f, 0.72f, 1.0f});
    // The roof is 0.2 thick around y 3.3, so its underside is at 3.2, exactly the top of the back
    // wall. It reaches from z 6.0 to 9.2 and so hangs forward over the crates.
    WorldKit::Primitive(PrimitiveType::Box, "UnitRoof", nullptr, {0.0f, 3.3f, 7.6f}, {9.4f, 0.2f, 3.2f}, {0.40f, 0.42f, 0.46f, 1.0f});
    // The crates are 1.1 apart, at x -2.0, -0.9 and 0.2. The middle one is lifted by one crate
    // height to y 1.5 and moved 0.1 towards the camera.
    for (int i = 0; i < 3; ++i)
        WorldKit::Primitive(PrimitiveType::Box, "Crate", nullptr, {-2.0f + i * 1.1f, 0.5f + (i == 1 ? 1.0f : 0.0f), 7.8f - (i == 1 ? 0.1f : 0.0f)},
                  Vector3(1.0f), {0.70f, 0.50f, 0.28f, 1.0f});

    // The glowing item: its renderer's second material is the outline.
    GameObject* item = WorldKit::Primitive(PrimitiveType::Box, "GlowingItem", nullptr, {1.9f, 0.45f, -1.8f}, {0.9f, 0.9f, 0.9f},
                                 {0.62f, 0.44f, 0.26f, 1.0f});
    auto glow = Material::Create(ShaderKind::GlowOutline, {0.0f, 1.0f, 0.0f, 0.5f});
    // These starting values equal the pulse at level 1 (alpha 0.5 for the colour, 1.0 for the
    // emission) and last until OutlinePulse first updates.
    glow->SetColor("_EmissionColor", {0.0f, 1.0f, 0.0f, 1.0f});
    glow->SetFloat("_OutlineWidth", 0.06f);
    // Appending puts the outline behind the surface material, at the index OutlinePulse writes to.
    // Placed first, it would leave the pulse recolouring the surface instead.
    item->GetComponent<MeshRenderer>()->materials.push_back(glow);
    item->AddComponent<OutlinePulse>();

    // The start point of an auction: soft motes rising from a ring on the ground.
    GameObject* start = GameObject::Create("StartPointEffect");
    start->transform()->SetLocalPosition({-2.0f, 0.05f, -2.2f});
    // A turn of -90 degrees about X points the object's forward axis upwards, which makes the cone
    // emit into the air rather than along the ground. The confetti is turned the same way.
    start->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* motes = start->AddComponent<ParticleSystem>();
    motes->shape = ParticleShape::Cone;
    motes->coneAngle = 8.0f;
    motes->radius = 0.6f;
    motes->startSpeed = {0.6f, 1.2f};
    motes->startSize = {0.10f, 0.22f};
    motes->startLifetime = {1.2f, 2.0f};
    // With lifetimes of 1.2 to 2.0 seconds, 40 motes a second settle at somewhere between 48 and
    // 80 alive at once, about 64 on average.
    motes->rateOverTime = 40.0f;
    motes->startColors = {{1.0f, 0.85f, 0.30f, 0.9f}, {1.0f, 0.95f, 0.60f, 0.8f}};

    GameObject* confetti = GameObject::Create("Confetti");
    confetti->transform()->SetLocalPosition({0.0f, 2.2f, 0.0f});
    confetti->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* bits = confetti->AddComponent<ParticleSystem>();
    bits->duration = 2.0f;
    // No steady stream: all the confetti comes from the single burst of 80 at time 0. The 2-second
    // duration equals the longest lifetime, so the last piece is gone when the cycle ends.
    bits->rateOverTime = 0.0f;
    bits->bursts = {{0.0f, 80}};
    bits->coneAngle = 35.0f;
    bits->radius = 0.1f;
    bits->startSpeed = {3.0f, 5.0f};
    bits->startSize = {0.08f, 0.14f};
    // The range is symmetric about zero so that pieces tumble in both directions.
    bits->startSpin = {-360.0f, 360.0f};
    bits->startLifetime = {1.6f, 2.0f};
    bits->gravityModifier = 0.5f;
    bits->drag = 0.4f;
    bits->startColors = {{0.95f, 0.26f, 0.30f, 1.0f}, {0.25f, 0.65f, 0.95f, 1.0f}, {1.0f, 0.82f, 0.20f, 1.0f},
                         {0.35f, 0.80f, 0.40f, 1.0f}};

    // A label over the red box, as over a bidder.
    Canvas* label = UIBuilder::WorldCanvas("BoxLabelCanvas", nullptr, {320.0f, 110.0f});
    // The red box ends at y 1.5, so the label's origin sits 0.8 above its top.
    label->transform()->SetLocalPosition({0.0f, 2.3f, 0.0f});
    // Designated initialisers must keep the order in which the settings struct declares its
    // fields; those left out, here the anchor, keep their defaults.
    UIBuilder::Image(label, {.name = "Backing", .size = Vector2(320.0f, 110.0f), .sprite = "PanelSmall",
                             .color = Color(0.08f, 0.10f, 0.14f, 0.78f)});
    UIBuilder::Text(label, {.name = "Name", .size = Vector2(300.0f, 100.0f),
                            .text = "<b>Bidder 1</b>\n<color=#7CE07C>$150</color>", .fontSize = 38.0f,
                            .alignment = TextAlignment::Center, .wordWrap = true});
}

// Most widgets are children of the info panel and are placed relative to it, so moving the panel
// moves them too. With the top-left anchor, y runs negative downwards.
void BuildInterface() {
    Canvas* hud = UIBuilder::ScreenCanvas("HUD");
    const Anchor topLeft = Anchor::TopLeft;

    PanelGroup* panel = UIBuilder::Panel(hud, {.name = "InfoPanel", .anchor = topLeft, .position = {40.0f, -120.0f},
                                               .size = Vector2(640.0f, 400.0f), .sprite = "Panel",
                                               .color = Color(0.10f, 0.12f, 0.17f, 0.86f)});
    panel->SetAlpha(0.96f);
    UIBuilder::Text(panel, {.name = "Title", .anchor = topLeft, .position = {36.0f, -28.0f}, .size = Vector2(570.0f, 60.0f),
                            .text = "<b>Bid Town</b> render test", .fontSize = 44.0f, .wordWrap = true});
    UIBuilder::Text(panel, {.name = "Body", .anchor = topLeft, .position = {36.0f, -96.0f}, .size = Vector2(570.0f, 120.0f),
                            .text = "Soft <color=#FFD54A>sun</color> with <b>shadows</b>, a sky and distance "
                                    "<color=#9FD3FF>haze</color>.",
                            .fontSize = 30.0f, .wordWrap = true});
    UIBuilder::Text(panel, {.name = "FillCaption", .anchor = topLeft, .position = {36.0f, -206.0f},
                            .size = Vector2(300.0f, 40.0f), .text = "Progress 50%", .fontSize = 28.0f, .wordWrap = true});
    // Track and bar take their rectangle from these shared settings, so they cannot drift apart.
    // The bar is created after the track to lie over it.
    const UISettings track{.anchor = topLeft, .position = {36.0f, -252.0f}, .size = Vector2(568.0f, 36.0f), .sprite = "PanelSmall"};
    UIBuilder::Image(panel, {.name = "FillTrack", .anchor = track.anchor, .position = track.position, .size = track.size,
                             .sprite = track.sprite, .color = Color(0.22f, 0.25f, 0.32f, 1.0f)});
    Image* bar = UIBuilder::Image(panel, {.name = "FillBar", .anchor = track.anchor, .position = track.position,
                                          .size = track.size, .sprite = track.sprite, .color = Color(0.30f, 0.78f, 0.42f, 1.0f)});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // Half of the 568 width is filled, 284 units. The caption's 50% is fixed text and not derived
    // from this value, so change both together.
    bar->SetFillAmount(0.5f);

    // The handler captures nothing, so it stays valid long after this function has returned.
    Button* bid = UIBuilder::Button(panel, {.name = "BidButton", .anchor = topLeft, .position = {36.0f, -308.0f},
                                            .size = Vector2(260.0f, 72.0f), .sprite = "Button",
                                            .color = Color(0.98f, 0.62f, 0.15f, 1.0f),
                                            .onClick = [] { Log::Info("Bid pressed"); }});
    UIBuilder::Image(bid, {.name = "BidIcon", .anchor = Anchor::Left, .position = {14.0f, 0.0f}, .size = Vector2(56.0f),
                           .sprite = "Cash"});
    // The icon takes 14 to 70 across the button, the text 78 to 248, which leaves a gap of 8
    // between them and 12 before the button's right edge at 260.
    UIBuilder::Text(bid, {.name = "BidText", .anchor = Anchor::Left, .position = {78.0f, 0.0f}, .size = Vector2(170.0f, 60.0f),
                          .text = "<b>BID</b>", .fontSize = 34.0f, .wordWrap = true});

    Image* timer = UIBuilder::Image(panel, {.name = "Timer", .anchor = topLeft, .position = {330.0f, -300.0f},
                                            .size = Vector2(88.0f), .sprite = "Dot", .color = Color(1.0f, 0.84f, 0.25f, 1.0f)});
    timer->SetType(Image::Type::Filled);
    timer->SetFillMethod(Image::FillMethod::Radial360);
    // On a radial fill 0.7 covers 252 of the 360 degrees. The number in the middle is fixed text
    // and does not count down.
    timer->SetFillAmount(0.7f);
    UIBuilder::Text(timer, {.name = "TimerText", .size = Vector2(88.0f), .color = Color(0.15f, 0.12f, 0.05f, 1.0f),
                            .text = "<b>8</b>", .fontSize = 36.0f, .alignment = TextAlignment::Center, .wordWrap = true});

    // A picture made from a model, as item pictures are: a lamp of primitives outside the scene.
    GameObject* lamp = nullptr;
    {
        // While this scope object lives, new objects go to the template scene. The inner braces
        // end it before the picture's image and the navigation markers are made, which belong in
        // the visible scene; the lamp pointer is declared outside because it is needed after that.
        Scene::CreationScope templates(SceneManager::TemplateScene());
        lamp = GameObject::Create("LampModel");
        // Each part is created without a parent and then attached; passing false keeps its
        // position and scale as local values under the lamp.
        WorldKit::Primitive(PrimitiveType::Cylinder, "Stand", nullptr, {0.0f, 0.6f, 0.0f}, {0.12f, 0.6f, 0.12f}, {0.30f, 0.30f, 0.34f, 1.0f})
            ->transform()->SetParent(lamp->transform(), false);
        WorldKit::Primitive(PrimitiveType::Cylinder, "Base", nullptr, {0.0f, 0.05f, 0.0f}, {0.7f, 0.05f, 0.7f}, {0.30f, 0.30f, 0.34f, 1.0f})
            ->transform()->SetParent(lamp->transform(), false);
        WorldKit::Primitive(PrimitiveType::Sphere, "Shade", nullptr, {0.0f, 1.35f, 0.0f}, {0.9f, 0.6f, 0.9f}, {0.98f, 0.85f, 0.45f, 1.0f})
            ->transform()->SetParent(lamp->transform(), false);
    }
    // The name given here is the sprite name the image below asks for, so the two must stay
    // identical.
    PictureRequests::Add("LampPicture", lamp);
    UIBuilder::Image(panel, {.name = "ItemPicture", .anchor = Anchor::TopRight, .position = {-36.0f, -296.0f},
                             .size = Vector2(96.0f), .sprite = "LampPicture"});

    // The icon set along the bottom right.
    const char* icons[] = {"Cash", "XP", "Lock", "Hand", "ArrowLeft", "ArrowUp", "ArrowDown", "ArrowRight", "Pause", "Gear"};
    // The 10 must match the number of names in the array, or the loop would read past its end. The
    // last icon sits 40 from the right edge and the first 796; steps of 84 with a size of 72 leave
    // gaps of 12.
    for (int i = 0; i < 10; ++i)
        UIBuilder::Image(hud, {.name = std::string("Icon") + icons[i], .anchor = Anchor::BottomRight,
                               .position = {-40.0f - (9 - i) * 84.0f, 40.0f}, .size = Vector2(72.0f), .sprite = icons[i]});

    // Minimap and compass around the camera, with destinations to find.
    auto* nav = hud->gameObject()->AddComponent<NavigationHUD>();
    // The result is used without a test, so BuildWorld must already have created the camera. As
    // this scene has no walking player, the camera serves as both viewer and player for the
    // navigation.
    Transform* camera = GameObject::Find("Main Camera")->transform();
    nav->SetPlayerCamera(camera);
    nav->SetPlayerTransform(camera);
    struct Place {
        const char* name;
        Vector3 at;
        Color color;
    };
    // The places lie in different directions from the camera at z -9, which faces +z: the first is
    // 18 straight ahead at the storage unit, the second about 82 ahead and to the left, the third
    // about 71 to the right and slightly behind.
    for (const Place& place : {Place{"UnitMarker", {0.0f, 0.0f, 9.0f}, {1.0f, 0.62f, 0.15f, 1.0f}},
                               Place{"PawnShopMarker", {-45.0f, 0.0f, 60.0f}, {0.35f, 0.80f, 1.0f, 1.0f}},
                               Place{"AreaMarker", {70.0f, 0.0f, -20.0f}, {0.45f, 0.90f, 0.45f, 1.0f}}}) {
        GameObject* go = GameObject::Create(place.name);
        go->transform()->SetLocalPosition(place.at);
        auto* marker = go->AddComponent<NavigationMarker>();
        marker->icon = "Marker";
        marker->color = place.color;
    }
}

}  // namespace

// Nothing is cleared beforehand, so a second call adds a second set of objects beside the first.
void RenderTestScene::Build() {
    BuildWorld();
    BuildInterface();
    Log::Info("Render test scene built");
}

}  // namespace bidtown
