/*
 * Builds the scene loader's interface in code and hands the loader pointers to the widgets it
 * works with. Build first makes sure the two loading pictures are requested, then creates one
 * canvas, puts the loader component on its root and hangs the loading screen and the fade layer
 * under that root. The picture models are held by static references, so later builds find them and
 * skip the requests. Pictures and images meet by name: the sprite names used on the widgets are
 * the ones the requests were made under.
 */
#include "src/world/SceneLoaderBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/PictureRequests.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "src/scenes/SceneLoadManager.h"
#include "src/world/Scenery.h"
#include "src/world/WorldKit.h"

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
    WorldKit::Shape(PrimitiveType::Box, "Ground", t, {0.0f, -0.1f, 0.0f}, {16.0f, 0.2f, 13.0f}, {0.47f, 0.66f, 0.36f, 1.0f});
    // A road runs along its own Z, so 90 degrees lays it across the picture, along X. The truck
    // below takes the same turn to stand along it.
    Scenery::Road(t, {0.0f, 0.0f, -3.5f}, 90.0f, 16.0f, 4.0f);
    // The doors face +Z before the turn; 180 degrees brings them round to the camera. Three units
    // of 4 m span x from -6 to 6, which leaves the trees at -7 and 7 just past the ends.
    Scenery::StorageRow(t, {0.0f, 0.0f, 3.0f}, 180.0f, 3, kAccent);
    Scenery::Truck(t, {-2.0f, 0.0f, -3.5f}, 90.0f, {0.80f, 0.18f, 0.16f, 1.0f});
    for (float x : {-7.0f, 7.0f}) Scenery::Tree(t, {x, 0.0f, 3.5f}, 4.5f);
    return root;
}

/// The menu's square on the way home: houses under a hill.
GameObject* MenuModel() {
    GameObject* root = GameObject::Create("LoadingMenuModel");
    Transform* t = root->transform();
    WorldKit::Shape(PrimitiveType::Box, "Ground", t, {0.0f, -0.1f, 0.0f}, {16.0f, 0.2f, 13.0f}, {0.47f, 0.66f, 0.36f, 1.0f});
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
    // If either reference is unset, both models are built and both pictures requested again.
    if (town && menu) return;
    // Must come before the models: they are created in the template scene while this scope lasts,
    // not in the scene that Build is filling.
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
    // The alpha is spread over a whole vector because tracks carry vectors; only x is read back
    // below.
    track.keys = {{0.0f, Vector3(from)}, {seconds, Vector3(to)}};
    track.apply = [](GameObject* target, const Vector3& value) {
        // The group is looked up on the animated object itself, so a target without a PanelGroup
        // is left unchanged.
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

// Everything hangs under the full-screen backdrop, so switching that one object on or off shows or
// hides the whole screen.
void BuildLoadingScreen(SceneLoadManager& loader, Transform* root) {
    loader.loadingScreen = UIBuilder::Image(root, {.name = "LoadingScreen", .anchor = Anchor::Stretch, .color = kBackdrop});
    GameObject* screen = loader.loadingScreen->gameObject();

    Image* card = UIBuilder::Image(screen, {.name = "PictureCard", .position = {0.0f, 70.0f}, .size = Vector2(640.0f),
                                            .sprite = "Panel", .color = kCard});
    // With stretched anchors the size is added to the parent's: 640 - 40 leaves a 600 unit square
    // picture inside the card. The filler in the bar works the same way, 1100 - 12 by 46 - 12.
    loader.loadingPicture = UIBuilder::Image(card, {.name = "LoadingPicture", .anchor = Anchor::Stretch, .size = Vector2(-40.0f),
                                                    .sprite = SceneLoaderBuilder::kTownPicture, .color = Color(1.0f)});

    UIBuilder::Text(screen, {.name = "Title", .anchor = Anchor::Top, .position = {0.0f, -40.0f}, .size = Vector2(1200.0f, 90.0f),
                             .color = kAccent, .text = "<b>BID TOWN</b>", .fontSize = 72.0f,
                             .alignment = TextAlignment::Center, .wordWrap = true, .raycastTarget = false});

    Image* bar = UIBuilder::Image(screen, {.name = "LoadingBarContainer", .anchor = Anchor::Bottom, .position = {0.0f, 110.0f},
                                           .size = Vector2(1100.0f, 46.0f), .sprite = "Button",
                                           .color = Color(0.05f, 0.07f, 0.10f, 1.0f)});
    loader.loadingBarContainer = RectTransform::Of(bar->gameObject());
    Image* filler = UIBuilder::Image(bar, {.name = "LoadingFiller", .anchor = Anchor::Stretch, .size = Vector2(-12.0f),
                                           .sprite = "Button", .color = kAccent});
    // The fill amount shows only on an image of the Filled type. It starts at 0 to agree with the
    // "0%" text.
    filler->SetType(Image::Type::Filled);
    filler->SetFillMethod(Image::FillMethod::Horizontal);
    filler->SetFillAmount(0.0f);
    loader.loadingFiller = filler;

    // Caption and percentage line up with the ends of the 1100 wide bar: centred at -330 and 330
    // and 440 wide, they reach out to -550 and 550, and their texts are aligned to those outer
    // edges.
    UIBuilder::Text(screen, {.name = "LoadingCaption", .anchor = Anchor::Bottom, .position = {-330.0f, 170.0f},
                             .size = Vector2(440.0f, 60.0f), .color = Color(1.0f), .text = "Loading...", .fontSize = 40.0f,
                             .alignment = TextAlignment::Left, .wordWrap = true, .raycastTarget = false});
    loader.loadingPercentage = UIBuilder::Text(screen, {.name = "LoadingPercentage", .anchor = Anchor::Bottom,
                                                        .position = {330.0f, 170.0f}, .size = Vector2(440.0f, 60.0f),
                                                        .color = Color(1.0f), .text = "0%", .fontSize = 44.0f,
                                                        .alignment = TextAlignment::Right, .wordWrap = true,
                                                        .raycastTarget = false});
    loader.loadingPercentage->SetBold(true);

    screen->SetActive(false);
}

void BuildFadeScreen(SceneLoadManager& loader, Transform* root) {
    // The image itself stays opaque black; how much of it is seen comes from the group's alpha
    // alone.
    GameObject* fade = UIBuilder::Image(root, {.name = "FadeScreen", .anchor = Anchor::Stretch,
                                               .color = Color(0.0f, 0.0f, 0.0f, 1.0f)})->gameObject();
    // Group and animator must share this object, since the clips from Fade look for the group on
    // their target.
    auto* group = fade->AddComponent<PanelGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    loader.fadeScreen = group;
    auto* animator = fade->AddComponent<Animator>();
    // Fades run on real time, so they play on while the game is paused.
    animator->useUnscaledTime = true;
    // The transition time is read here once, so changing it on the loader later does not alter
    // these clips. "Start" darkens the screen and "ExitTransition" clears it.
    animator->clips["Start"] = Fade(0.0f, 1.0f, loader.transitionTime);
    animator->clips["ExitTransition"] = Fade(1.0f, 0.0f, loader.transitionTime);
    loader.fadeSceneAnimator = animator;
}

}  // namespace

SceneLoadManager* SceneLoaderBuilder::Build() {
    RequestPictures();
    GameObject* root = UIBuilder::ScreenCanvas("SceneLoadManager", kSortingOrder)->gameObject();
    auto* loader = root->AddComponent<SceneLoadManager>();
    // The town comes first, which is also the picture the loading screen is built with.
    loader->loadingScreenBgs = {kTownPicture, kMenuPicture};
    BuildLoadingScreen(*loader, root->transform());
    BuildFadeScreen(*loader, root->transform());
    return loader;
}

}  // namespace bidtown
