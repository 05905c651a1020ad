#include "src/world/SceneLoaderBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PictureRequests.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/scenes/SceneLoadManager.h"
#include "src/world/Scenery.h"
#include "src/world/UiElements.h"

using namespace engine;

namespace bidtown {
namespace {

const Color kBackdrop{0.11f, 0.16f, 0.23f, 1.0f};
const Color kCard{0.62f, 0.80f, 0.95f, 1.0f};
const Color kAccent{0.98f, 0.62f, 0.15f, 1.0f};

// The picture camera looks along +Z, so the models turn their fronts to -Z.

/// The town on the way in: storage units, the truck and a road among trees.
GameObject* TownModel() {
    GameObject* root = GameObject::Create("LoadingTownModel");
    Transform* t = root->transform();
    Scenery::Block(t, "Ground", PrimitiveType::Box, {0.0f, -0.1f, 0.0f}, {16.0f, 0.2f, 13.0f}, {0.47f, 0.66f, 0.36f, 1.0f});
    Scenery::Road(t, {0.0f, 0.0f, -3.5f}, 90.0f, 16.0f, 4.0f);
    Scenery::StorageRow(t, {0.0f, 0.0f, 3.0f}, 180.0f, 3, kAccent);
    Scenery::Truck(t, {-2.0f, 0.0f, -3.5f}, 90.0f, {0.80f, 0.18f, 0.16f, 1.0f});
    for (float x : {-7.0f, 7.0f}) Scenery::Tree(t, {x, 0.0f, 3.5f}, 4.5f);
    return root;
}

/// The menu's square on the way home: houses under a hill.
GameObject* MenuModel() {
    GameObject* root = GameObject::Create("LoadingMenuModel");
    Transform* t = root->transform();
    Scenery::Block(t, "Ground", PrimitiveType::Box, {0.0f, -0.1f, 0.0f}, {16.0f, 0.2f, 13.0f}, {0.47f, 0.66f, 0.36f, 1.0f});
    Scenery::Hill(t, {0.0f, 0.0f, 6.5f}, {16.0f, 3.5f, 3.0f}, {0.40f, 0.60f, 0.32f, 1.0f});
    Scenery::Road(t, {0.0f, 0.0f, -4.0f}, 90.0f, 16.0f, 4.0f);
    Scenery::House(t, {-4.0f, 0.0f, 2.0f}, 180.0f, {5.0f, 3.4f, 4.5f}, {0.95f, 0.86f, 0.62f, 1.0f}, {0.70f, 0.25f, 0.20f, 1.0f});
    Scenery::House(t, {2.5f, 0.0f, 2.0f}, 180.0f, {5.5f, 4.2f, 4.5f}, {0.62f, 0.78f, 0.88f, 1.0f}, {0.30f, 0.32f, 0.40f, 1.0f});
    Scenery::Tree(t, {6.8f, 0.0f, 1.5f}, 4.0f);
    Scenery::Lamp(t, {-0.8f, 0.0f, -1.2f});
    return root;
}

/// Asks once per template scene for both pictures; the models stay there to be drawn.
void RequestPictures() {
    static Ref<GameObject> town, menu;
    if (town && menu) return;
    Scene::CreationScope templates(SceneManager::TemplateScene());
    town = TownModel();
    menu = MenuModel();
    PictureRequests::Add(SceneLoaderBuilder::kTownPicture, town.Get());
    PictureRequests::Add(SceneLoaderBuilder::kMenuPicture, menu.Get());
}

/// A fade of the panel group on the animator's own object, from `from` to `to` alpha.
AnimationClip Fade(float from, float to, float seconds) {
    AnimationTrack track;
    track.property = AnimatedProperty::Custom;
    track.keys = {{0.0f, Vector3(from)}, {seconds, Vector3(to)}};
    track.apply = [](GameObject* target, const Vector3& value) {
        if (auto* group = target->GetComponent<PanelGroup>()) {
            group->SetAlpha(value.x);
            // Black or fading, it keeps presses away from the scene below.
            group->SetBlocksRaycasts(value.x > 0.0f);
        }
    };
    AnimationClip clip;
    clip.tracks.push_back(std::move(track));
    return clip;
}

void BuildLoadingScreen(SceneLoadManager& loader, Transform* root) {
    GameObject* screen = UiElements::Fill("LoadingScreen", root);
    loader.loadingScreen = UiElements::Picture(screen, "", kBackdrop);
    Transform* s = screen->transform();

    GameObject* card = UiElements::Element("PictureCard", s, {0.5f, 0.5f}, {0.0f, 70.0f}, {640.0f, 640.0f});
    UiElements::Picture(card, "Panel", kCard);
    GameObject* picture = UiElements::Fill("LoadingPicture", card->transform(), 20.0f);
    loader.loadingPicture = UiElements::Picture(picture, SceneLoaderBuilder::kTownPicture, Color(1.0f));

    UiElements::Label(UiElements::Element("Title", s, {0.5f, 1.0f}, {0.0f, -40.0f}, {1200.0f, 90.0f}),
                      "<b>BID TOWN</b>", 72.0f, TextAlignment::Center, kAccent);

    GameObject* bar = UiElements::Element("LoadingBarContainer", s, {0.5f, 0.0f}, {0.0f, 110.0f}, {1100.0f, 46.0f});
    UiElements::Picture(bar, "Button", {0.05f, 0.07f, 0.10f, 1.0f});
    loader.loadingBarContainer = UiElements::Rect(bar);
    Image* filler = UiElements::Picture(UiElements::Fill("LoadingFiller", bar->transform(), 6.0f), "Button", kAccent);
    filler->SetType(Image::Type::Filled);
    filler->SetFillMethod(Image::FillMethod::Horizontal);
    filler->SetFillAmount(0.0f);
    loader.loadingFiller = filler;

    GameObject* caption = UiElements::Element("LoadingCaption", s, {0.5f, 0.0f}, {-330.0f, 170.0f}, {440.0f, 60.0f});
    UiElements::Label(caption, "Loading...", 40.0f, TextAlignment::Left);
    GameObject* percent = UiElements::Element("LoadingPercentage", s, {0.5f, 0.0f}, {330.0f, 170.0f}, {440.0f, 60.0f});
    loader.loadingPercentage = UiElements::Label(percent, "0%", 44.0f, TextAlignment::Right);
    loader.loadingPercentage->SetBold(true);

    screen->SetActive(false);
}

void BuildFadeScreen(SceneLoadManager& loader, Transform* root) {
    GameObject* fade = UiElements::Fill("FadeScreen", root);
    UiElements::Picture(fade, "", {0.0f, 0.0f, 0.0f, 1.0f});
    auto* group = fade->AddComponent<PanelGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    loader.fadeScreen = group;
    auto* animator = fade->AddComponent<Animator>();
    // Fades run on real time, so they play on while the game is paused.
    animator->useUnscaledTime = true;
    animator->clips["Start"] = Fade(0.0f, 1.0f, loader.transitionTime);
    animator->clips["ExitTransition"] = Fade(1.0f, 0.0f, loader.transitionTime);
    loader.fadeSceneAnimator = animator;
}

}  // namespace

SceneLoadManager* SceneLoaderBuilder::Build() {
    RequestPictures();
    GameObject* root = UiElements::ScreenCanvas("SceneLoadManager", kSortingOrder);
    auto* loader = root->AddComponent<SceneLoadManager>();
    loader->loadingScreenBgs = {kTownPicture, kMenuPicture};
    BuildLoadingScreen(*loader, root->transform());
    BuildFadeScreen(*loader, root->transform());
    return loader;
}

}  // namespace bidtown
