#include "src/world/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/scenes/SceneLoadManager.h"
#include "src/world/SceneLoaderBuilder.h"
#include "src/world/Scenery.h"
#include "src/world/UiElements.h"

using namespace engine;

namespace bidtown {
namespace {

const Color kGrass{0.47f, 0.66f, 0.36f, 1.0f};
const Color kAccent{0.98f, 0.62f, 0.15f, 1.0f};

void BuildCameraAndSun() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetLocalPosition({-4.0f, 5.0f, -14.0f});
    camera->transform()->LookAt({4.0f, 2.2f, 6.0f});
    camera->AddComponent<Camera>()->fieldOfView = 55.0f;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetLocalEulerAngles({42.0f, -40.0f, 0.0f});
    sun->AddComponent<Light>();
}

/// The town's main street seen from its end: houses and storage units along the road, the
/// truck parked at the kerb, trees, lamps and hills behind.
void BuildBackdrop() {
    Transform* t = GameObject::Create("Backdrop")->transform();
    Scenery::Block(t, "Ground", PrimitiveType::Box, {0.0f, -0.1f, 40.0f}, {400.0f, 0.2f, 300.0f}, kGrass);
    Scenery::Road(t, {0.0f, 0.0f, 20.0f}, 0.0f, 90.0f, 7.0f);
    Scenery::Road(t, {0.0f, 0.0f, 30.0f}, 90.0f, 120.0f, 7.0f);

    struct HousePlan {
        Vector3 at;
        Vector3 size;
        Color walls, roof;
    };
    const HousePlan houses[] = {
        {{-11.0f, 0.0f, 4.0f}, {7.0f, 4.0f, 6.0f}, {0.95f, 0.86f, 0.62f, 1.0f}, {0.70f, 0.25f, 0.20f, 1.0f}},
        {{-11.5f, 0.0f, 14.0f}, {6.0f, 5.0f, 6.0f}, {0.62f, 0.78f, 0.88f, 1.0f}, {0.30f, 0.32f, 0.40f, 1.0f}},
        {{-12.0f, 0.0f, 42.0f}, {8.0f, 4.5f, 7.0f}, {0.88f, 0.64f, 0.58f, 1.0f}, {0.36f, 0.28f, 0.24f, 1.0f}},
        {{12.0f, 0.0f, 44.0f}, {7.0f, 4.0f, 6.0f}, {0.78f, 0.88f, 0.70f, 1.0f}, {0.55f, 0.22f, 0.18f, 1.0f}},
        {{0.0f, 0.0f, 45.0f}, {9.0f, 6.0f, 7.0f}, {0.96f, 0.94f, 0.88f, 1.0f}, {0.26f, 0.42f, 0.58f, 1.0f}},
    };
    for (const HousePlan& h : houses)
        Scenery::House(t, h.at, h.at.x < 0.0f ? 90.0f : (h.at.x > 0.0f ? -90.0f : 180.0f), h.size, h.walls, h.roof);
    Scenery::StorageRow(t, {11.5f, 0.0f, 10.0f}, -90.0f, 4, kAccent);
    Scenery::Truck(t, {2.3f, 0.0f, 4.0f}, 0.0f, {0.80f, 0.18f, 0.16f, 1.0f});

    for (float z : {9.0f, 22.0f, 36.0f}) Scenery::Tree(t, {-8.0f, 0.0f, z}, 5.5f);
    for (float z : {-2.0f, 24.0f}) Scenery::Tree(t, {8.5f, 0.0f, z}, 5.0f);
    for (float z : {0.0f, 12.0f, 24.0f}) Scenery::Lamp(t, {-5.5f, 0.0f, z});
    for (float z : {6.0f, 18.0f}) Scenery::Lamp(t, {5.5f, 0.0f, z});

    Scenery::Hill(t, {-45.0f, 0.0f, 80.0f}, {90.0f, 22.0f, 40.0f}, {0.36f, 0.56f, 0.30f, 1.0f});
    Scenery::Hill(t, {35.0f, 0.0f, 90.0f}, {110.0f, 28.0f, 40.0f}, {0.32f, 0.52f, 0.32f, 1.0f});
    Scenery::Hill(t, {0.0f, 0.0f, 110.0f}, {160.0f, 18.0f, 40.0f}, {0.42f, 0.60f, 0.38f, 1.0f});
}

/// Starts the town as the menu's play button will.
void StartTown() {
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        Log::Warning("No scene loader in the menu: the town cannot be started");
        return;
    }
    loader->SetIsLevelRestarting(false);
    loader->StartRoutine(loader->FadeLoadLevel(false, false, false, 1));
}

void BuildInterface() {
    GameObject* canvas = UiElements::ScreenCanvas("MainMenuCanvas", 0);
    Transform* root = canvas->transform();

    GameObject* title = UiElements::Element("TitlePanel", root, {0.0f, 1.0f}, {70.0f, -70.0f}, {820.0f, 250.0f});
    UiElements::Picture(title, "Panel", {0.08f, 0.11f, 0.16f, 0.82f});
    UiElements::Label(UiElements::Element("Title", title->transform(), {0.5f, 1.0f}, {0.0f, -30.0f}, {780.0f, 130.0f}),
                      "<b>BID TOWN</b>", 120.0f, TextAlignment::Center, kAccent);
    UiElements::Label(UiElements::Element("Subtitle", title->transform(), {0.5f, 0.0f}, {0.0f, 30.0f}, {780.0f, 60.0f}),
                      "Storage-unit auctions in a small town", 36.0f);

    // The menu's own panels (settings, more games) join this column when they arrive.
    GameObject* controls =
        UiElements::Element(MainMenuScene::kControlsName, root, {0.0f, 0.0f}, {70.0f, 80.0f}, {520.0f, 560.0f});
    Button* play = UiElements::TextButton(MainMenuScene::kPlayButtonName, controls->transform(), {0.0f, 0.0f},
                                          {0.0f, 0.0f}, {520.0f, 150.0f}, "<b>PLAY</b>", kAccent);
    play->onClick.AddListener(&StartTown);
}

}  // namespace

void MainMenuScene::Build() {
    BuildCameraAndSun();
    BuildBackdrop();
    BuildInterface();
    SceneLoaderBuilder::Build();
    Log::Info("Main menu built");
}

}  // namespace bidtown
