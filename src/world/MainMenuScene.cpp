/*
 * Builds the main menu scene in code: camera and sun, a street as backdrop, the interface over it,
 * then the scene loader. The interface starts with the canvas and one managers object, because the
 * panels store their controls in the components on that object and send their button presses to
 * them. Settings and more games are modal layers that start hidden; the buttons at the lower left
 * show them and their close buttons hide them again. Sibling order decides what covers what, so it
 * is put right once the panels and controls exist.
 */
#include "src/world/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/audio/SoundLibrary.h"
#include "src/audio/SoundManager.h"
#include "src/ui/MainMenuManager.h"
#include "src/ui/MoreGamesFile.h"
#include "src/ui/MoreGamesHandler.h"
#include "src/ui/ReviewManagerHandle.h"
#include "src/ui/UITheme.h"
#include "src/world/MainMenuScenePictures.h"
#include "src/world/SceneLoaderBuilder.h"
#include "src/world/Scenery.h"
#include "src/world/WorldKit.h"

using namespace engine;

namespace bidtown {
namespace {

const Color kGrass{0.47f, 0.66f, 0.36f, 1.0f};
const Color kAccent{0.98f, 0.62f, 0.15f, 1.0f};

// The camera stands near the end of the street and looks along it, slightly downwards. Its
// position is set before LookAt, which works out the rotation from where the camera is at that
// moment.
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
    // The slab is 0.2 thick and centred at -0.1, so its top lies at height 0, where the roads,
    // houses and trees are placed.
    WorldKit::Shape(PrimitiveType::Box, "Ground", t, {0.0f, -0.1f, 40.0f}, {400.0f, 0.2f, 300.0f}, kGrass);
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
    // Each house is turned by the side of the street it stands on: x = -11 gives 90 and faces +x,
    // x = 12 gives -90 and faces -x, and the house at x = 0 closes the street and faces back to
    // the camera with 180.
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

using T = UITheme;

/// The light face of rows and switches on the white cards.
const Color kCloud{0.90f, 0.93f, 0.97f, 1.0f};

// Does nothing when there is no sound manager, so the buttons work without one.
void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
}

/// A round red button with a cross, at the card's top-right corner.
Button* CloseButton(GameObject* card, const std::string& name) {
    // Only builds the button. The caller adds the listener, because the two panels close in
    // different ways. The empty text makes IconButton show the cross alone, and the negative
    // offsets move the button inwards from the corner.
    return T::IconButton(card,
                         {.name = name, .anchor = Anchor::TopRight, .position = {-T::kEdge, -T::kEdge},
                          .size = Vector2(96.0f), .sprite = T::kRoundShape, .color = T::kRed},
                         "Close");
}

/// A modal layer over the menu: a dim cover that keeps presses from the menu, and a raised
/// white card with a title. Returns the card's face; the layer is its parent's parent.
GameObject* ModalCard(Transform* root, const std::string& name, const std::string& title, Vector2 size) {
    // The layer starts inactive and takes the plain name, while the card below it gets the "Card"
    // suffix. The nesting is layer, card object, face; both callers climb two parents from the
    // returned face to reach the layer, so a level added or removed here must be matched there.
    GameObject* layer =
        UIBuilder::Panel(root, {.name = name, .anchor = Anchor::Stretch, .color = T::kDim, .active = false})->gameObject();
    GameObject* card = T::Card(layer, {.name = name + "Card", .size = size});
    T::Text(card,
            {.name = "Title", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, -36.0f},
             .size = Vector2(0.0f, 90.0f), .color = T::kInk, .text = title, .alignment = TextAlignment::Center,
             .raycastTarget = false},
            T::TextStyle::Title);
    return card;
}

// Uses the builder directly because the 120-unit lettering is larger than any of the theme's type
// styles. With a stretch anchor the width is relative to the parent: -40 on the 820-wide panel
// leaves 780 for the text.
void BuildTitle(Transform* root) {
    Image* title = UIBuilder::Image(root, {.name = "TitlePanel", .anchor = Anchor::TopLeft, .position = {70.0f, -60.0f},
                                           .size = Vector2(820.0f, 250.0f), .sprite = "Panel", .color = T::kNight});
    UIBuilder::Text(title, {.name = "Title", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f),
                            .position = {0.0f, -30.0f}, .size = Vector2(-40.0f, 130.0f), .color = T::kOrange,
                            .text = "<b>BID TOWN</b>", .fontSize = 120.0f, .alignment = TextAlignment::Center,
                            .raycastTarget = false});
    UIBuilder::Text(title, {.name = "Subtitle", .anchor = Anchor::BottomStretch, .pivot = Vector2(0.5f, 0.0f),
                            .position = {0.0f, 30.0f}, .size = Vector2(-40.0f, 60.0f), .color = T::kPaper,
                            .text = "Storage-unit auctions in a small town", .fontSize = 36.0f,
                            .alignment = TextAlignment::Center, .raycastTarget = false});
}

/// One settings row with its caption at the left; the row's control goes at its right.
GameObject* SettingsRow(GameObject* column, const std::string& name, const std::string& caption) {
    GameObject* row = UIBuilder::Object(column, {.name = name, .size = Vector2(820.0f, 120.0f)});
    UIBuilder::Text(row, {.name = "Caption", .anchor = Anchor::Stretch, .color = T::kInk, .text = "<b>" + caption + "</b>",
                          .fontSize = 44.0f, .raycastTarget = false});
    return row;
}

/// A switch: a square raised button whose mark (its tinted graphic) shows the flag's picture.
Button* Switch(GameObject* row, const std::string& name) {
    // The mark is placed on the face first and then takes over as the target graphic. UITheme
    // describes the face as a button's tinted graphic, so FaceOf is called before that role moves
    // to the mark.
    Button* button = T::Button(row, {.name = name, .anchor = Anchor::Right, .pivot = Vector2(1.0f, 0.5f),
                                     .size = Vector2(112.0f), .color = kCloud});
    Image* mark = UIBuilder::Image(T::FaceOf(button), {.name = "Mark", .size = Vector2(64.0f), .sprite = "Close",
                                                       .color = T::kInk, .raycastTarget = false});
    button->targetGraphic = Ref<Graphic>(mark);
    return button;
}

/// The look-sensitivity slider: a track, its orange fill up to the value, a round handle.
Slider* SensitivitySlider(GameObject* column) {
    Image* track = UIBuilder::Image(column, {.name = "SensitivitySlider", .size = Vector2(820.0f, 56.0f),
                                             .sprite = "PanelSmall", .color = kCloud});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    // Insets the fill by 6 units on each side, so a rim of the track stays visible around it.
    GameObject* fillArea = UIBuilder::Object(track, {.name = "FillArea", .anchor = Anchor::Stretch, .size = Vector2(-12.0f)});
    Image* fill = UIBuilder::Image(fillArea, {.name = "Fill", .anchor = Anchor::Stretch, .sprite = "PanelSmall",
                                              .color = T::kOrange, .raycastTarget = false});
    GameObject* handleArea =
        UIBuilder::Object(track, {.name = "HandleArea", .anchor = Anchor::Stretch, .size = Vector2(-60.0f, 0.0f)});
    // The area is as high as the 56-unit track and the handle adds 28, which makes 84. That equals
    // its width of 84, so the circle stays round; a change to the track's height needs a matching
    // change here.
    Image* handle = UIBuilder::Image(handleArea, {.name = "Handle", .anchor = Anchor::Stretch,
                                                  .size = Vector2(84.0f, 28.0f), .sprite = "Circle", .color = T::kBlue});
    slider->fillRect = RectTransform::Of(fill->gameObject());
    slider->handleRect = RectTransform::Of(handle->gameObject());
    // Whole steps from 1: at 0 the view would not turn at all.
    slider->SetRange(1.0f, 20.0f);
    slider->SetWholeNumbers(true);
    // Set without notifying, and the listener that saves the setting is added later by
    // BuildSettingsPanel, so building the panel does not write a value to storage.
    slider->SetValueWithoutNotify(MainMenuManager::kDefaultLookSensitivity);
    return slider;
}

/// Returns the panel's layer, shown by the settings button.
GameObject* BuildSettingsPanel(Transform* root, MainMenuManager& menu) {
    // Besides building the panel, this fills the menu's fields for the slider, its number, the
    // switches and their pictures, so the menu component must exist before the call.
    GameObject* card = ModalCard(root, MainMenuScene::kSettingsPanelName, "SETTINGS", Vector2(960.0f, 720.0f));
    // Climbs from the face to the card object and on to the dim layer. Hiding only the card would
    // leave the cover on screen, still blocking the menu.
    GameObject* layer = card->transform()->parent()->parent()->gameObject();
    CloseButton(card, "SettingsCloseButton")->onClick.AddListener(layer, [layer] {
        Click();
        layer->SetActive(false);
    });
    // The width of 960 - 140 = 820 matches the rows and the slider. Three rows of 120, the
    // slider's 56 and three gaps of 20 add up to 476 of the 520 available, so another 120-unit row
    // would not fit without a taller card.
    GameObject* column = UIBuilder::Object(card, {.name = "SettingsRows", .anchor = Anchor::TopStretch,
                                                  .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, -160.0f},
                                                  .size = Vector2(-140.0f, 520.0f)});
    auto* rows = column->AddComponent<VerticalLayoutGroup>();
    rows->SetSpacing(20.0f);
    rows->SetStretchChildren(true);

    Button* sound = Switch(SettingsRow(column, "SoundRow", "Mute sound"), "SoundSwitch");
    Button* haptic = Switch(SettingsRow(column, "HapticRow", "Vibration"), "HapticSwitch");
    GameObject* look = SettingsRow(column, "SensitivityRow", "Look sensitivity");
    menu.settingsSliderValueTxt =
        UIBuilder::Text(look, {.name = "SensitivityValue", .anchor = Anchor::Right, .pivot = Vector2(1.0f, 0.5f),
                               .size = Vector2(200.0f, 100.0f), .color = T::kOrange, .text = "10", .fontSize = 56.0f,
                               .alignment = TextAlignment::Right, .raycastTarget = false});
    menu.settingsSliderValueTxt->SetBold(true);
    // The slider is a child of the column, not of the sensitivity row: it takes the full width
    // below the row that holds its caption and number.
    menu.settingsSlider = SensitivitySlider(column);

    menu.settingsPanelBtns = {sound, haptic};
    // Both switches share the pictures: a cross for a stored 0, a tick for a stored 1.
    menu.onOffBtnSprite = {"Close", "Check"};
    // The setting changes first and the click follows, so the sound is requested with the new mute
    // state already set.
    sound->onClick.AddListener(&menu, [m = &menu] {
        m->SetSoundSettingsActiveState();
        Click();
    });
    haptic->onClick.AddListener(&menu, [m = &menu] {
        m->SetHapticSettingsActiveState();
        Click();
    });
    // The slider's new value is dropped here: SaveLookSensitivity takes no argument, and the menu
    // has its own pointer to the slider.
    menu.settingsSlider->onValueChanged.AddListener(&menu, [m = &menu](float) { m->SaveLookSensitivity(); });
    return layer;
}

/// One entry of the more-games list, copied per game: a raised row with the picture, the
/// game's name and its site. Made once per template scene.
GameObject* MoreGameTemplate() {
    // The static reference outlives a single build of the menu, so a later build gets the same
    // template back. If the reference no longer holds an object, the template is made again.
    static Ref<GameObject> made;
    if (made) return made.Get();
    // While this scope lives, new objects go to the template scene and not to the menu being
    // built. It has to come before the first object is created and lasts until the function
    // returns.
    Scene::CreationScope templates(SceneManager::TemplateScene());
    Button* row = T::Button(nullptr, {.name = "MoreGameEntry", .size = Vector2(1200.0f, 170.0f), .color = kCloud});
    GameObject* face = T::FaceOf(row);
    UIBuilder::Image(face, {.name = "PictureFrame", .anchor = Anchor::Left, .position = {24.0f, 0.0f},
                            .size = Vector2(144.0f), .sprite = "PanelSmall", .color = T::kPaper, .raycastTarget = false});
    // Comes after the frame so that it draws on top, and is 8 units smaller, which lets the frame
    // show as a light edge. The picture starts as plain white and the name and site have no text,
    // since those differ for each game.
    UIBuilder::Image(face, {.name = "Picture", .anchor = Anchor::Left, .position = {28.0f, 0.0f}, .size = Vector2(136.0f),
                            .sprite = "White", .raycastTarget = false});
    UIBuilder::Text(face, {.name = "Name", .anchor = Anchor::Left, .pivot = Vector2(0.0f, 0.5f), .position = {200.0f, 22.0f},
                           .size = Vector2(860.0f, 60.0f), .color = T::kInk, .fontSize = 46.0f, .raycastTarget = false})
        ->SetBold(true);
    UIBuilder::Text(face, {.name = "Site", .anchor = Anchor::Left, .pivot = Vector2(0.0f, 0.5f), .position = {200.0f, -34.0f},
                           .size = Vector2(860.0f, 44.0f), .color = T::kMuted, .fontSize = 30.0f, .raycastTarget = false});
    UIBuilder::Image(face, {.name = "Go", .anchor = Anchor::Right, .position = {-70.0f, 0.0f}, .size = Vector2(64.0f),
                            .sprite = "ArrowRight", .color = T::kBlue, .raycastTarget = false});
    made = row->gameObject();
    return made.Get();
}

// The handler goes on the host object and not on the panel, so hiding the panel does not
// deactivate the component that has to open it again.
MoreGamesHandler* BuildMoreGamesPanel(Transform* root, GameObject* host) {
    auto* games = host->AddComponent<MoreGamesHandler>();
    GameObject* card = ModalCard(root, MainMenuScene::kMoreGamesPanelName, "MORE GAMES", Vector2(1400.0f, 900.0f));
    games->moreGamePanel = card->transform()->parent()->parent()->gameObject();
    CloseButton(card, "MoreGamesCloseButton")->onClick.AddListener(games, [games] {
        Click();
        games->ClosePanel();
    });
    // On the 1400 by 900 card this leaves a view of 1280 by 640, moved down by 70 to clear the
    // title and the close button. The 1200-wide entries fit between the side paddings of 10.
    ScrollView* list = UIBuilder::ScrollView(card, {.name = "MoreGamesList", .anchor = Anchor::Stretch,
                                                    .position = {0.0f, -70.0f}, .size = Vector2(-120.0f, -260.0f)});
    // The scroll view's content is expected to come with a layout group already on it; the result
    // is used without a check.
    auto* rows = list->content->GetComponent<VerticalLayoutGroup>();
    rows->SetSpacing(18.0f);
    rows->SetPadding({.left = 10.0f, .right = 10.0f, .top = 6.0f, .bottom = 12.0f});
    games->contentHolder = Ref<Transform>(list->content.Get());
    games->moreGameTemplate = MoreGameTemplate();
    MainMenuScenePictures::Request();
    // Reading the list uses Has as its picture check, so the pictures are requested first. Keep
    // the two calls in this order.
    games->_gamesForAndroid = MoreGamesFile::Read(MoreGamesFile::DefaultPath(), &MainMenuScenePictures::Has);
    return games;
}

/// Play, settings and more games, stacked at the lower left under the title.
void BuildControls(Transform* root, MainMenuManager& menu, MoreGamesHandler& games, GameObject* settings) {
    // The buttons are 170, 116 and 116 high, and with two gaps of 26 they take 454 of the 460
    // units. A fourth button needs a taller box, which would grow upwards towards the title.
    GameObject* controls = UIBuilder::Object(root, {.name = MainMenuScene::kControlsName, .anchor = Anchor::BottomLeft,
                                                    .position = {70.0f, 80.0f}, .size = Vector2(560.0f, 460.0f)});
    auto* column = controls->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(26.0f);
    column->SetStretchChildren(true);
    column->SetChildAlignment(TextAlignment::BottomLeft);
    // Play goes straight to the menu's method, without the Click call the other two buttons make
    // before they open their panels.
    T::Button(controls, {.name = MainMenuScene::kPlayButtonName, .size = Vector2(560.0f, 170.0f), .color = T::kOrange, .text = "PLAY", .fontSize = 76.0f}, "Play")
        ->onClick.AddListener(&menu, &MainMenuManager::PlayBtn);
    T::Button(controls, {.name = "SettingsButton", .size = Vector2(560.0f, 116.0f), .color = T::kBlue, .text = "SETTINGS", .fontSize = 44.0f}, "Gear")
        ->onClick.AddListener(settings, [settings] {
            Click();
            settings->SetActive(true);
        });
    T::Button(controls, {.name = "MoreGamesButton", .size = Vector2(560.0f, 116.0f), .color = T::kPurple, .text = "MORE GAMES", .fontSize = 44.0f}, "Star")
        ->onClick.AddListener(&games, [g = &games] {
            Click();
            g->OpenPanel();
        });
}

// The order follows what each step needs: the managers object comes first, then the panels that
// use its components, then the controls, whose buttons need both finished panels.
void BuildInterface() {
    Transform* root = UIBuilder::ScreenCanvas("MainMenuCanvas", 0)->transform();
    GameObject* managers = GameObject::Create("MainMenuManager");
    // The menu plays its music and the button click: slots 0 to 9.
    SoundLibrary::AddSoundManager(managers, SoundManager::BtnClickSlot + 1);
    managers->AddComponent<ReviewManagerHandle>();
    auto* menu = managers->AddComponent<MainMenuManager>();

    BuildTitle(root);
    GameObject* settings = BuildSettingsPanel(root, *menu);
    MoreGamesHandler* games = BuildMoreGamesPanel(root, managers);
    BuildControls(root, *menu, *games, settings);
    // The panels open over the controls, and the cover over everything.
    settings->transform()->SetAsLastSibling();
    // The controls were added after the panels and would otherwise draw over them, so both layers
    // are moved to the end.
    games->moreGamePanel->transform()->SetAsLastSibling();
    // Created after the reordering, so it is already the last child and needs no move of its own.
    // It starts inactive, and the menu keeps the pointer to it.
    menu->overlayPanel =
        UIBuilder::Image(root, {.name = "overlayPanel", .anchor = Anchor::Stretch, .color = T::kNight, .active = false})
            ->gameObject();
}

}  // namespace

// BuildList registers this function as the builder of the "MainMenu" scene. The log line comes
// last, so it appears only when all the steps have returned.
void MainMenuScene::Build() {
    BuildCameraAndSun();
    BuildBackdrop();
    BuildInterface();
    SceneLoaderBuilder::Build();
    Log::Info("Main menu built");
}

}  // namespace bidtown
