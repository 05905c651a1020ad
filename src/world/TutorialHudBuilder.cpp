/*
 * Builds in code the interface the tutorial shows and hides, and hands its roots to the
 * TutorialManager. Build is the way in: it registers the overlay's building function as a resource
 * and loads it, then puts the stick and the look hint on one canvas and the closing screen on
 * another. Those three groups each hang under an inactive root, so activating the root shows the
 * whole group. Control flows back through two listeners: the stick's output goes to the player's
 * InputState, the continue button's click to the manager.
 */
#include "src/world/TutorialHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIBuilder.h"
#include "src/tutorial/InstructionTextsFile.h"
#include "src/tutorial/TutorialFader.h"
#include "src/tutorial/TutorialJoyStickController.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UITheme.h"

namespace bidtown {

using namespace engine;
using T = UITheme;

namespace {

constexpr const char* kFaderTemplatePath = "UI/TutorialFader";
const Color kHintInk{1.0f, 1.0f, 1.0f, 1.0f};

// An index past the end gives an empty string, so a short text list leaves a caption blank instead
// of reading out of bounds. With four texts, index 3 gives the last one and index 4 gives an empty
// string.
std::string TextOf(const InstructionTexts& texts, std::size_t index) {
    return index < texts.tutorial.size() ? texts.tutorial[index] : std::string();
}

/// A caption on a dark pill, for the hints shown while the instruction bar is away.
void Caption(UIBuilder::Parent parent, const std::string& name, Vector2 position, const std::string& text) {
    Image* pill = T::Pill(parent, {.name = name, .position = position, .size = Vector2(620.0f, 96.0f), .raycastTarget = false});
    // Stretched anchors make the size an offset from the pill's own: 620 by 96 less 40 and 12
    // leaves 580 by 84 for the wrapped text.
    T::Text(pill, {.name = name + "Txt", .anchor = Anchor::Stretch, .size = Vector2(-40.0f, -12.0f), .color = kHintInk,
                   .text = text, .fontSize = 34.0f, .alignment = TextAlignment::Center, .wordWrap = true,
                   .raycastTarget = false},
            T::TextStyle::Body);
}

/// The stick in the regular one's place, with an arrow that says "up".
GameObject* BuildJoystick(Transform* canvas, const InstructionTexts& texts, InputState* input) {
    // The pivot is the lower left corner, so the position is the gap to the screen's corner. The
    // caption hangs under this holder too and shows and hides with the stick.
    GameObject* holder = UIBuilder::Object(canvas, {.name = "TutorialJoystickGO", .anchor = Anchor::BottomLeft,
                                                    .pivot = Vector2(0.0f), .position = {T::kEdge + 40.0f, T::kEdge + 40.0f},
                                                    .size = Vector2(320.0f), .active = false});
    // This image has to receive the touches, as its object carries the controller. The rim, arrow,
    // knob and caption opt out of raycasts so that they don't take a press meant for it.
    Image* stick = UIBuilder::Image(holder, {.name = "TutorialJoystick", .anchor = Anchor::Stretch, .sprite = T::kRoundShape,
                                             .color = Color(0.11f, 0.15f, 0.24f, 0.55f)});
    UIBuilder::Image(stick, {.name = "Rim", .anchor = Anchor::Stretch, .sprite = "Ring", .color = Color(1.0f, 0.78f, 0.16f, 0.9f),
                             .raycastTarget = false});
    // The stick reaches 160 above its centre and the arrow's lower edge is at 215 - 48 = 167, just
    // clear of the rim.
    UIBuilder::Image(stick, {.name = "UpArrow", .position = {0.0f, 215.0f}, .size = Vector2(96.0f), .sprite = "ArrowUp",
                             .color = T::kGold, .raycastTarget = false});
    Image* knob = UIBuilder::Image(stick, {.name = "Knob", .size = Vector2(136.0f), .sprite = T::kRoundShape,
                                           .color = Color(1.0f, 1.0f, 1.0f, 0.95f), .raycastTarget = false});
    auto* joystick = stick->gameObject()->AddComponent<TutorialJoyStickController>();
    joystick->containerRect = RectTransform::Of(stick->gameObject());
    joystick->handleRect = RectTransform::Of(knob->gameObject());
    // The range follows from the sizes above: 92 plus the knob's half width of 68 is 160, half of
    // the 320 stick, so a knob moved that far just touches the edge. Change the three together.
    joystick->joystickRange = 92.0f;
    // Without a player, or with one that has no InputState, the stick is still built but its
    // output drives nothing.
    if (input) joystick->joystickOutputEvent.AddListener(input, &InputState::MoveInput);
    // The pill's left edge is at 520 - 310 = 210 and its lower edge at 230 - 48 = 182, so it
    // clears the stick, which ends at 160 both ways.
    Caption(holder, "TutorialJoystickCaption", {520.0f, 230.0f}, TextOf(texts, 3));
    return holder;
}

/// A hand over the right half, between two arrows: drag here.
GameObject* BuildLookHint(Transform* canvas, const InstructionTexts& texts) {
    // Anchored from the middle of the bottom edge to the top right corner, so it keeps to the
    // right half at any screen width. Nothing in it takes raycasts, so a drag passes through to
    // the controls below.
    GameObject* hint = UIBuilder::Object(canvas, {.name = "moveCamTutorialGO", .anchor = Anchor(Vector2(0.5f, 0.0f), Vector2(1.0f)),
                                                  .active = false});
    UIBuilder::Image(hint, {.name = "LookArrowLeft", .position = {-150.0f, 40.0f}, .size = Vector2(110.0f), .sprite = "ArrowLeft",
                            .color = T::kGold, .raycastTarget = false});
    UIBuilder::Image(hint, {.name = "LookArrowRight", .position = {150.0f, 40.0f}, .size = Vector2(110.0f), .sprite = "ArrowRight",
                            .color = T::kGold, .raycastTarget = false});
    UIBuilder::Image(hint, {.name = "LookHand", .position = {0.0f, 20.0f}, .size = Vector2(150.0f), .sprite = "Hand",
                            .raycastTarget = false});
    Caption(hint, "LookCaption", {0.0f, -130.0f}, TextOf(texts, 4));
    return hint;
}

/// The closing screen: a dim that takes every touch, a card with the reward and one button.
GameObject* BuildClosingScreen(TutorialManager& tutorial) {
    Canvas* canvas = UIBuilder::ScreenCanvas("TutorialCompletedCanvas", TutorialHudBuilder::kClosingScreenSorting);
    // This inactive object, not its canvas, is what the caller gets; activating it brings up the
    // dim and the card together.
    GameObject* screen = UIBuilder::Object(canvas, {.name = "tutorialCompletedScreen", .anchor = Anchor::Stretch, .active = false});
    // Made before the card, so that the card and its button lie over the dim.
    UIBuilder::Image(screen, {.name = "TutorialCompletedDim", .anchor = Anchor::Stretch, .color = T::kDim});
    GameObject* card = T::Card(screen, {.name = "TutorialCompletedCard", .size = Vector2(840.0f, 700.0f)});
    UIBuilder::Image(card, {.name = "TutorialCompletedBadge", .anchor = Anchor::Top, .position = {0.0f, -30.0f},
                            .size = Vector2(120.0f), .sprite = "Gavel", .color = T::kOrange, .raycastTarget = false});
    T::Text(card, {.name = "TutorialCompletedTitle", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f),
                   .position = {0.0f, -160.0f}, .size = Vector2(-60.0f, 80.0f), .color = T::kInk, .text = "You did it!",
                   .alignment = TextAlignment::Center},
            T::TextStyle::Title);
    // The title fills 160 to 240 below the card's top, so the body starts at 245 and runs to 355.
    // Move one and the other must follow.
    T::Text(card, {.name = "TutorialCompletedBody", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f),
                   .position = {0.0f, -245.0f}, .size = Vector2(-100.0f, 110.0f), .color = T::kInk,
                   .text = "You won a unit, loaded your truck and sold it all. Here is a bonus for your next auction:",
                   .alignment = TextAlignment::Center, .wordWrap = true},
            T::TextStyle::Body);
    Image* reward = T::Pill(card, {.name = "TutorialRewardPill", .anchor = Anchor::Bottom, .position = {0.0f, 205.0f},
                                   .size = Vector2(300.0f, 90.0f), .color = T::kGreen, .raycastTarget = false});
    UIBuilder::Image(reward, {.name = "TutorialRewardIcon", .anchor = Anchor::Left, .position = {6.0f, 0.0f}, .size = Vector2(80.0f),
                              .sprite = "Cash", .raycastTarget = false});
    // The amount comes from the manager's constant, so the text can't drift from it. The label is
    // 200 wide and shifted 40 right, covering 90 to 290 of the 300 pill and leaving the left end
    // to the icon.
    T::Text(reward, {.name = "TutorialRewardTxt", .anchor = Anchor::Stretch, .position = {40.0f, 0.0f}, .size = Vector2(-100.0f, 0.0f),
                     .text = "+" + std::to_string(TutorialManager::kCompletionReward), .fontSize = 48.0f,
                     .alignment = TextAlignment::Center, .raycastTarget = false},
            T::TextStyle::Value);
    engine::Button* next = T::Button(card, {.name = "tutorialCompletedContinueBtn", .anchor = Anchor::Bottom,
                                            .pivot = Vector2(0.5f, 0.0f), .position = {0.0f, 40.0f}, .size = Vector2(420.0f, 110.0f),
                                            .color = T::kGreen, .text = "CONTINUE", .fontSize = T::kHeadingSize},
                                     "Play");
    next->onClick.AddListener(&tutorial, &TutorialManager::OnTutorialCompletedContinueBtn);
    return screen;
}

}  // namespace

// Takes no arguments and keeps no outside state, so its address can be registered as a resource's
// builder. The parts are placed relative to the root, and the fader component holds the references
// to those that change later.
GameObject* TutorialHudBuilder::BuildFaderTemplate() {
    GameObject* root = UIBuilder::Object(nullptr, {.name = "TutorialFader"});
    auto* fader = root->AddComponent<TutorialFader>();
    // Far bigger than any screen, so it dims everything drawn under it wherever it sits.
    UIBuilder::Image(root, {.name = "FaderDim", .size = Vector2(8000.0f), .color = Color(0.02f, 0.03f, 0.06f, 0.5f),
                            .raycastTarget = false});
    // Stretched and 28 larger than the root, so it stands out 14 on every side: over a root of 200
    // by 100 it measures 228 by 128.
    fader->buttonImage = UIBuilder::Image(root, {.name = "buttonImage", .anchor = Anchor::Stretch, .size = Vector2(28.0f),
                                                 .color = Color(1.0f, 0.9f, 0.55f, 0.32f), .raycastTarget = false});
    // Off the control's lower left, pointing up and right at it: clear of the screen's edges
    // for the controls along the bottom and on the right.
    Image* hand = UIBuilder::Image(root, {.name = "TutorialHand", .position = {-95.0f, -70.0f}, .size = Vector2(140.0f),
                                          .sprite = "Hand", .raycastTarget = false});
    hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, -35.0f});
    fader->handTransform = RectTransform::Of(hand->gameObject());
    // The label sits inside this inactive pill, so text set on it stays unseen until the pill is
    // activated.
    Image* caption = T::Pill(root, {.name = "FaderCaption", .size = Vector2(900.0f, 96.0f), .raycastTarget = false, .active = false});
    fader->instructionTxt = T::Text(caption, {.name = "instructionTxt", .anchor = Anchor::Stretch, .size = Vector2(-40.0f, -12.0f),
                                             .color = kHintInk, .fontSize = 34.0f, .alignment = TextAlignment::Center,
                                             .wordWrap = true, .raycastTarget = false},
                                    T::TextStyle::Body);
    return root;
}

// The tutorial's references are overwritten here, so the manager must exist first. The player may
// be null, and missing texts only leave captions empty.
void TutorialHudBuilder::Build(TutorialManager& tutorial, const InstructionTexts& texts, GameObject* player) {
    // The check keeps a second build in the same run from registering the path again. Registration
    // has to come before the load, which finds the template by that path.
    if (!Resources::IsRegistered(kFaderTemplatePath)) Resources::Register(kFaderTemplatePath, &BuildFaderTemplate);
    tutorial.tutorialFaderTemplate = Resources::Load(kFaderTemplatePath);
    Transform* canvas = UIBuilder::ScreenCanvas("TutorialCanvas", kTutorialSorting)->transform();
    tutorial.TutorialJoystickGO = BuildJoystick(canvas, texts, player ? player->GetComponent<InputState>() : nullptr);
    tutorial.moveCamTutorialGO = BuildLookHint(canvas, texts);
    tutorial.tutorialCompletedScreen = BuildClosingScreen(tutorial);
}

}  // namespace bidtown
