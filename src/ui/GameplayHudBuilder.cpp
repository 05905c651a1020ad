/*
 * Builds the gameplay interface once, as two screen canvases: a lower one for the minimap and
 * compass and a higher one for the controls, read-outs, instruction bar, fly-ups, pause panel and
 * overlay. Each helper creates its elements under the parent it is given and stores what other
 * code needs in the hub's fields. The order of creation matters, since later siblings lie over
 * earlier ones and a parent must exist before its children. Nothing here runs per frame; hidden
 * elements wait for other code to show them. Object names also serve as keys for the desktop
 * bindings, which are made last.
 */
#include "src/ui/GameplayHudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/host/DesktopControls.h"
#include "engine/physics/VehicleButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchZone.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/tutorial/WalkingJoystick.h"
#include "src/ui/UIManager.h"
#include "src/ui/UITheme.h"

namespace bidtown {

using namespace engine;
using T = UITheme;

namespace {

/// Where the bar waits out of view; the instruction routine slides it from here.
constexpr float kInstructionBarHiddenY = 177.0f;
/// The HUD's canvases draw over the navigation HUD and under the event panels.
constexpr int kNavHudSorting = 5;
constexpr int kHudSorting = 10;

// A full-size parent for a group of elements, so that one SetActive call on it shows or hides the
// whole group.
GameObject* Layer(UIBuilder::Parent parent, const std::string& name, bool active = true) {
    return UIBuilder::Object(parent, {.name = name, .anchor = Anchor::Stretch, .active = active});
}

/// A driving button: held while a finger is down on it, as the vehicle reads it.
VehicleButton* Pedal(UIBuilder::Parent parent, const UISettings& s, const std::string& icon) {
    engine::Button* button = T::IconButton(parent, s, icon);
    auto* pedal = button->gameObject()->AddComponent<VehicleButton>();
    // The listeners copy this Ref and test it on each call, so a press or release after the
    // component has gone does nothing.
    Ref<VehicleButton> held(pedal);
    button->onPress.AddListener(button->gameObject(), [held] { if (held) held->SetHeld(true); });
    // The pair to the press above: without it the pedal would stay held after the finger lifts.
    button->onRelease.AddListener(button->gameObject(), [held] { if (held) held->SetHeld(false); });
    return pedal;
}

void BuildWalkingControls(Transform* hud, UIManager& hub) {
    // Stored first because the look zone, the stick and the aim elements below take it as their
    // parent; hiding this one panel hides them too.
    hub.fpControlCV = UIBuilder::Panel(hud, {.name = "fpControlCV", .anchor = Anchor::Stretch});

    // Look: drags anywhere on the right half that no button takes.
    hub.touchZoneLookCV = UIBuilder::Panel(hub.fpControlCV, {.name = "touchZoneLookCV",
                                                             .anchor = Anchor(Vector2(0.5f, 0.0f), Vector2(1.0f)),
                                                             .color = T::kClear});
    // The anchors run from half the width to the full width and over the full height, so the zone
    // follows the screen's size: on a canvas 1920 wide it covers 960 to 1920.
    hub.touchZoneLookCV->gameObject()->AddComponent<TouchZone>();

    // Move: the stick in the bottom left, where the left thumb rests.
    hub.touchzoneMoveCV = UIBuilder::Panel(hub.fpControlCV, {.name = "touchzoneMoveCV", .anchor = Anchor::BottomLeft,
                                                             .position = {T::kEdge + 40.0f, T::kEdge + 40.0f},
                                                             .size = Vector2(320.0f)});
    // The disc is the part that takes the touch. The rim and the knob are no raycast targets, so a
    // drag begun on the knob still reaches the joystick component on the disc.
    Image* stick = UIBuilder::Image(hub.touchzoneMoveCV, {.name = "MoveJoystick", .anchor = Anchor::Stretch,
                                                          .sprite = T::kRoundShape, .color = Color(0.11f, 0.15f, 0.24f, 0.40f)});
    UIBuilder::Image(stick, {.name = "Rim", .anchor = Anchor::Stretch, .sprite = "Ring",
                             .color = Color(1.0f, 1.0f, 1.0f, 0.55f), .raycastTarget = false});
    Image* knob = UIBuilder::Image(stick, {.name = "Knob", .size = Vector2(136.0f), .sprite = T::kRoundShape,
                                           .color = Color(1.0f, 1.0f, 1.0f, 0.92f), .raycastTarget = false});
    auto* joystick = stick->gameObject()->AddComponent<WalkingJoystick>();
    // The container is the disc that carries the component, and the handle is the knob that moves
    // inside it.
    joystick->containerRect = RectTransform::Of(stick->gameObject());
    joystick->handleRect = RectTransform::Of(knob->gameObject());
    // Half of the disc's 320 less half of the knob's 136 is 160 - 68 = 92, so at full throw the
    // knob's edge just touches the rim. Change this along with either size.
    joystick->joystickRange = 92.0f;

    // Aim: a dot in the middle, the hand in its place over something to take; the name above,
    // clear of a held item, which hangs below the middle.
    Image* dot = UIBuilder::Image(hub.fpControlCV, {.name = "centerPointDot", .size = Vector2(22.0f), .sprite = T::kRoundShape,
                                                    .color = Color(0.0f, 0.0f, 0.0f, 0.45f), .raycastTarget = false});
    // A dot of 12 on a disc of 22 leaves a dark border of 5 units, which keeps the dot visible in
    // front of bright scenery.
    UIBuilder::Image(dot, {.name = "Dot", .size = Vector2(12.0f), .sprite = T::kRoundShape, .raycastTarget = false});
    // The outer disc is the one stored, so hiding it takes the inner dot along.
    hub.centerPointDot = dot->gameObject();
    hub.interactionHand = T::IconButton(hub.fpControlCV, {.name = "interactionHand", .size = Vector2(138.0f),
                                                          .sprite = T::kRoundShape, .color = T::kBlue, .active = false},
                                        "Hand");
    // The hand reaches 69 units above the middle. This label, 60 high and centred at 118, starts
    // at 88, which leaves 19 units between them.
    hub.currentItemNameTxt = T::Text(hub.fpControlCV, {.name = "currentItemNameTxt", .position = {0.0f, 118.0f},
                                                       .size = Vector2(760.0f, 60.0f), .alignment = TextAlignment::Center,
                                                       .raycastTarget = false},
                                     T::TextStyle::Value);
}

void BuildDrivingControls(Transform* hud, UIManager& hub) {
    // Starts hidden while the walking controls start shown, so the HUD comes up in its on-foot
    // state.
    GameObject* layer = Layer(hud, "vehicleControlsGO", false);
    hub.vehicleControlsGO = layer;
    // Shared by the four pedals as the inset from the side and from the bottom, which puts both
    // pairs on one baseline, mirrored left and right.
    const float base = T::kEdge + 12.0f;
    const Vector2 square(210.0f);
    hub.leftTurnBtn = Pedal(layer, {.name = "leftTurnBtn", .anchor = Anchor::BottomLeft, .position = {base, base},
                                    .size = square, .color = T::kBlue},
                            "ArrowLeft");
    // One button's width plus two gaps further in than the left arrow; the brake uses the same sum
    // from the right, with the sign turned.
    hub.righTurnBtn = Pedal(layer, {.name = "righTurnBtn", .anchor = Anchor::BottomLeft,
                                    .position = {base + square.x + 2.0f * T::kGap, base}, .size = square, .color = T::kBlue},
                            "ArrowRight");
    // Taller than the other pedals, 300 against 210. Its top is what the interact button has to
    // clear.
    hub.gasBtn = Pedal(layer, {.name = "gasBtn", .anchor = Anchor::BottomRight, .position = {-base, base},
                               .size = Vector2(square.x, 300.0f), .color = T::kGreen, .text = "GAS",
                               .fontSize = T::kBodySize},
                       "ArrowUp");
    hub.breakBtn = Pedal(layer, {.name = "breakBtn", .anchor = Anchor::BottomRight,
                                 .position = {-(base + square.x + 2.0f * T::kGap), base}, .size = square, .color = T::kRed,
                                 .text = "BRAKE", .fontSize = T::kBodySize},
                         "ArrowDown");
}

/// Level badge, XP bar and its figures, top left, where the XP fly-up lands.
void BuildLevelCard(GameObject* common, UIManager& hub) {
    Image* card = T::Pill(common, {.name = "LevelCard", .anchor = Anchor::TopLeft, .position = {T::kEdge, -T::kEdge},
                                   .size = Vector2(480.0f, 104.0f)});
    // The badge ends at 10 + 84 = 94, and the caption and the bar start at 112, so 18 units stay
    // free beside it.
    Image* badge = UIBuilder::Image(card, {.name = "LevelBadge", .anchor = Anchor::Left, .position = {10.0f, 0.0f},
                                           .size = Vector2(84.0f), .sprite = T::kRoundShape, .color = T::kGold});
    hub.playerLevelNumberTxt = T::Text(badge, {.name = "playerLevelNumberTxt", .anchor = Anchor::Stretch, .color = T::kInk,
                                               .text = "1", .fontSize = 44.0f, .alignment = TextAlignment::Center},
                                       T::TextStyle::Value);
    T::Text(card, {.name = "LevelCaption", .anchor = Anchor::TopLeft, .position = {112.0f, -14.0f}, .size = Vector2(160.0f, 34.0f),
                   .color = T::kGold, .text = "LEVEL", .alignment = TextAlignment::Left},
            T::TextStyle::Caption);
    hub.xpAmountTxt = T::Text(card, {.name = "xpAmountTxt", .anchor = Anchor::TopRight, .position = {-20.0f, -12.0f},
                                     .size = Vector2(220.0f, 36.0f), .text = "0 / 0", .fontSize = 28.0f,
                                     .alignment = TextAlignment::Right},
                              T::TextStyle::Value);
    // Starting at 112 and 348 wide, the bar ends at 460, the same 20 units short of the card's
    // right edge as the figures above it.
    hub.xpBarFiller = T::Bar(card, {.name = "xpBarFiller", .anchor = Anchor::BottomLeft, .position = {112.0f, 20.0f},
                                    .size = Vector2(348.0f, 26.0f)});
    // Starts empty, to agree with the "0 / 0" placeholder until real figures are set.
    hub.xpBarFiller->SetFillAmount(0.0f);
}

/// Date and time under the level card.
void BuildClock(GameObject* common, UIManager& hub) {
    // The 104 is the level card's height and the 12 is the space under it, so a change of that
    // card's height has to be repeated here.
    Image* clock = T::Pill(common, {.name = "ClockPill", .anchor = Anchor::TopLeft,
                                    .position = {T::kEdge, -(T::kEdge + 104.0f + 12.0f)}, .size = Vector2(330.0f, 56.0f)});
    // The date here and the time below are placeholders, to be replaced through the hub's
    // references.
    hub.currentDateTxt = T::Text(clock, {.name = "currentDateTxt", .anchor = Anchor::Left, .position = {20.0f, 0.0f},
                                         .size = Vector2(150.0f, 44.0f), .color = T::kMuted, .text = "01-Jan-26",
                                         .fontSize = 26.0f, .alignment = TextAlignment::Left},
                                 T::TextStyle::Body);
    hub.currentTimeTxt = T::Text(clock, {.name = "currentTimeTxt", .anchor = Anchor::Right, .position = {-20.0f, 0.0f},
                                         .size = Vector2(150.0f, 44.0f), .text = "12:00 PM", .fontSize = 28.0f,
                                         .alignment = TextAlignment::Right},
                                 T::TextStyle::Value);
}

/// Cash and pause, top right, where the cash fly-up lands.
void BuildCashAndPause(GameObject* common, UIManager& hub) {
    const float pauseSide = GameplayHudBuilder::kPauseSide;
    // Pushed in by the pause button's side and a gap, so the pill ends just before that button.
    // Both read the side from the same constant and move together.
    Image* cash = T::Pill(common, {.name = "CashPill", .anchor = Anchor::TopRight,
                                   .position = {-(T::kEdge + pauseSide + T::kGap), -T::kEdge}, .size = Vector2(340.0f, 100.0f)});
    UIBuilder::Image(cash, {.name = "CashIcon", .anchor = Anchor::Left, .position = {8.0f, 0.0f}, .size = Vector2(92.0f),
                            .sprite = "Cash", .raycastTarget = false});
    // On a stretched element a negative size is a margin: 340 - 120 leaves 220, and the shift of
    // 40 places it from 100 to 320. The icon ends at 8 + 92 = 100, so even a long amount starts
    // clear of it, with 20 units left on the right.
    hub.cashAmountTxt = T::Text(cash, {.name = "cashAmountTxt", .anchor = Anchor::Stretch, .position = {40.0f, 0.0f},
                                       .size = Vector2(-120.0f, 0.0f), .text = "0", .fontSize = 46.0f,
                                       .alignment = TextAlignment::Right},
                                T::TextStyle::Value);
    hub.pauseBtn = T::IconButton(common, {.name = "pauseBtn", .anchor = Anchor::TopRight, .position = {-T::kEdge, -T::kEdge},
                                          .size = Vector2(pauseSide), .sprite = T::kRoundShape, .color = T::kBlue},
                                 "Pause");
}

/// The menu row along the bottom edge, between the thumbs; its layout closes up when the
/// on-foot buttons hide.
void BuildMenuRow(GameObject* common, UIManager& hub) {
    const Vector2 side(162.0f, 150.0f);
    // Wide enough for four buttons and the three gaps between them; a fifth button needs both
    // factors raised.
    GameObject* row = UIBuilder::Object(common, {.name = "HudMenuRow", .anchor = Anchor::Bottom, .position = {0.0f, T::kEdge},
                                                 .size = Vector2(4.0f * side.x + 3.0f * T::kGap, side.y)});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(T::kGap);
    layout->SetChildAlignment(TextAlignment::Center);
    // Gives no position, since the row's layout group places its children.
    auto button = [&](const char* name, const char* caption, Color color, const char* icon) {
        return T::IconButton(row, {.name = name, .size = side, .color = color, .text = caption, .fontSize = 21.0f}, icon);
    };
    // The calls run in the order the buttons stand from left to right. This one must also come
    // before the alert marker, which is its child and is hidden along with it.
    hub.auctionsBtn = button("auctionsBtn", "AUCTIONS", T::kOrange, "Gavel");
    hub.wareHouseBtn = button("wareHouseBtn", "WAREHOUSE", T::kBlue, "Warehouse");
    hub.locksmithBtn = button("locksmithBtn", "LOCKSMITH", T::kPurple, "Key");
    hub.inventoryDiplayBtn = button("inventoryDiplayBtn", "INVENTORY", T::kGreen, "Box");
    // The attention marker sits on the auctions button's corner: choosing an auction is what it asks.
    hub.alertIcon = UIBuilder::Image(hub.auctionsBtn, {.name = "alertIcon", .anchor = Anchor::TopRight, .pivot = Vector2(0.75f),
                                                       .position = {14.0f, 14.0f}, .size = Vector2(56.0f), .sprite = "Alert",
                                                       .raycastTarget = false, .active = false})
                        ->gameObject();
}

// Groups the read-outs and the menu row in a layer of their own, apart from the walking and
// driving controls, so switching between those two leaves this layer alone.
void BuildCommonHud(Transform* hud, UIManager& hub) {
    GameObject* common = Layer(hud, "commonGameplayUIGO");
    hub.commonGameplayUIGO = common;
    BuildLevelCard(common, hub);
    BuildClock(common, hub);
    BuildCashAndPause(common, hub);
    BuildMenuRow(common, hub);
}

/// The vehicle's enter and exit button, above the gas pedal: it serves on foot and at the wheel.
void BuildInteractButton(Transform* hud, UIManager& hub) {
    // A direct child of the canvas, because as part of the walking or the driving layer it would
    // vanish with that layer. The gas pedal's top lies at the edge inset plus 312, and the height
    // of 400 has to stay above that.
    engine::Button* interact =
        T::IconButton(hud, {.name = "interactBtnGO", .anchor = Anchor::BottomRight, .position = {-(T::kEdge + 34.0f), 400.0f},
                            .size = Vector2(176.0f), .sprite = T::kRoundShape, .color = T::kGold, .textColor = T::kInk,
                            .active = false},
                      "Car");
    hub.interactBtnGO = interact->gameObject();
}

void BuildInstructionBar(Transform* hud, UIManager& hub) {
    // Nothing on the bar takes a touch, so the look zone under it keeps working.
    hub.instructionBarCVG = UIBuilder::Panel(hud, {.name = "instructionBarCVG", .anchor = Anchor::Stretch});
    // With the pivot on its top edge and 177 units above the screen's top, the bar of 112 has its
    // lower edge still 65 units out of view. A taller bar needs a larger hidden offset.
    GameObject* face = T::Card(hub.instructionBarCVG, {.name = "instructionBarPanel", .anchor = Anchor::Top,
                                                       .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, kInstructionBarHiddenY},
                                                       .size = Vector2(880.0f, 112.0f), .raycastTarget = false});
    // The card call returns the face, and the hub keeps the rect of the face's parent. The slide
    // thus moves that parent with everything in it, where moving the face alone would leave the
    // rest behind.
    hub.instructionBarPanel = RectTransform::Of(face->transform()->parent()->gameObject());
    // Filled before the icon below, which reads entry 0. The order is the meaning: index 0 is the
    // gavel and index 1 the cash.
    hub.destIconSprites = {"Gavel", "Cash"};
    hub.instructionDestIconImg = UIBuilder::Image(face, {.name = "instructionDestIconImg", .anchor = Anchor::Left,
                                                         .position = {22.0f, 0.0f}, .size = Vector2(76.0f),
                                                         .sprite = hub.destIconSprites[0], .color = T::kOrange,
                                                         .raycastTarget = false, .active = false});
    // On a face 880 wide the margin leaves 732, and the shift of 50 places the text from 124 to
    // 856, clear of the icon that ends at 98. It wraps, so a longer instruction takes a second
    // line.
    hub.instructionBarTxt = T::Text(face, {.name = "instructionBarTxt", .anchor = Anchor::Stretch, .position = {50.0f, 0.0f},
                                           .size = Vector2(-148.0f, -16.0f), .color = T::kInk, .fontSize = 34.0f,
                                           .alignment = TextAlignment::Left, .wordWrap = true, .raycastTarget = false},
                                    T::TextStyle::Body);
}

/// The labels that fly from the middle of the screen to the cash and XP read-outs.
void BuildFlyUps(Transform* hud, UIManager& hub) {
    GameObject* layer = Layer(hud, "FlyUps");
    GameObject* cash = UIBuilder::Object(layer, {.name = "cashDisplayTweenGO", .size = Vector2(300.0f, 96.0f)});
    hub.cashDisplayTweenGO = cash;
    hub.cashDisplayTweenCVG = UIBuilder::Panel(cash, {.name = "cashDisplayTweenCVG", .anchor = Anchor::Stretch});
    // The cash label is hidden by its alpha while its object stays active. The XP label below is
    // hidden by an inactive object, so the two are shown in different ways.
    hub.cashDisplayTweenCVG->SetAlpha(0.0f);
    Image* pill = T::Pill(hub.cashDisplayTweenCVG, {.name = "CashFlyUpPill", .anchor = Anchor::Stretch, .color = T::kGreen,
                                                    .raycastTarget = false});
    // Kept apart from the text so that the pill's own look can be changed, for instance its
    // colour.
    hub.cashDisplayTweenPillImg = pill;
    UIBuilder::Image(pill, {.name = "CashIcon", .anchor = Anchor::Left, .position = {6.0f, 0.0f}, .size = Vector2(88.0f),
                            .sprite = "Cash", .raycastTarget = false});
    // The margin leaves 300 - 110 = 190 for the text, shifted to run from 99 to 289, just past the
    // icon's end at 94.
    hub.cashDisplayTxtTween = T::Text(pill, {.name = "cashDisplayTxtTween", .anchor = Anchor::Stretch, .position = {44.0f, 0.0f},
                                             .size = Vector2(-110.0f, 0.0f), .text = "+<b>0</b>", .fontSize = 48.0f,
                                             .alignment = TextAlignment::Center, .raycastTarget = false},
                                      T::TextStyle::Value);

    GameObject* xp = UIBuilder::Object(layer, {.name = "xpDisplayTweenGO", .size = Vector2(240.0f, 88.0f), .active = false});
    hub.xpDisplayTweenGO = xp;
    Image* xpPill = T::Pill(xp, {.name = "XpFlyUpPill", .anchor = Anchor::Stretch, .raycastTarget = false});
    // The text is a placeholder that shows the form of the label: a coloured XP followed by the
    // signed amount.
    hub.xpDisplayTweenTxt = T::Text(xpPill, {.name = "xpDisplayTweenTxt", .anchor = Anchor::Stretch,
                                             .text = "<color=#EEA10D>XP</color> +10", .fontSize = 46.0f,
                                             .alignment = TextAlignment::Center, .raycastTarget = false},
                                    T::TextStyle::Value);
}

void BuildPausePanel(Transform* hud, UIManager& hub) {
    // The dim and the card are both children of this layer, so one switch shows or hides them
    // together.
    GameObject* panel = Layer(hud, "pausePanelGO", false);
    hub.pausePanelGO = panel;
    // The dim takes every touch, so the game under the panel stays still.
    UIBuilder::Image(panel, {.name = "PauseDim", .anchor = Anchor::Stretch, .color = T::kDim});
    // Created after the dim and so in front of it; the other way round the dim would take the
    // presses meant for the buttons.
    GameObject* card = T::Card(panel, {.name = "PauseCard", .size = Vector2(700.0f, 620.0f)});
    // Stretched along the top, so a width of 0 means as wide as the card.
    T::Text(card, {.name = "PauseTitle", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, -40.0f},
                   .size = Vector2(0.0f, 80.0f), .color = T::kInk, .text = "PAUSED", .alignment = TextAlignment::Center},
            T::TextStyle::Title);
    // Three buttons of 110 and two spaces of 24 make 378. Standing 48 above the card's bottom, the
    // column ends at 426, and the title's lower edge is at 620 - 120 = 500, which leaves 74 units
    // between them.
    GameObject* column = UIBuilder::Object(card, {.name = "PauseButtons", .anchor = Anchor::Bottom, .pivot = Vector2(0.5f, 0.0f),
                                                  .position = {0.0f, 48.0f}, .size = Vector2(520.0f, 3.0f * 110.0f + 2.0f * 24.0f)});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    // The same 24 as in the column's height above; the two have to change together.
    layout->SetSpacing(24.0f);
    layout->SetStretchChildren(true);
    auto button = [&](const char* name, const char* text, Color color, const char* icon) {
        return T::Button(column, {.name = name, .size = Vector2(520.0f, 110.0f), .color = color, .text = text,
                                  .fontSize = T::kHeadingSize},
                         icon);
    };
    // Created from top to bottom in the order the layout stacks them.
    hub.resumeBtn = button("resumeBtn", "RESUME", T::kGreen, "Play");
    hub.homeBtn = button("homeBtn", "HOME", T::kBlue, "Home");
    hub.moreGamesBtn = button("moreGamesBtn", "MORE GAMES", T::kPurple, "Grid");
}

void BuildOverlay(Transform* hud, UIManager& hub) {
    // Fully opaque, so once active it hides what this canvas has drawn before it.
    hub.overlayGO = UIBuilder::Image(hud, {.name = "overlayGO", .anchor = Anchor::Stretch, .color = Color(0.07f, 0.09f, 0.14f, 1.0f),
                                           .active = false})
                        ->gameObject();
}

/// The minimap under the cash, the compass under the instruction bar's place.
void BuildNavigationHud(UIManager& hub) {
    // A canvas of its own lets the minimap and the compass be hidden without touching the rest of
    // the HUD, as the result and opponents panels do through navHudCanvasGO.
    Canvas* canvas = UIBuilder::ScreenCanvas("NavHudCanvas", kNavHudSorting);
    canvas->gameObject()->AddComponent<NavigationHUD>();
    // This object and the compass set a name, place and size and are not stored in the hub, which
    // keeps just the canvas they belong to.
    UIBuilder::Object(canvas, {.name = "Minimap", .anchor = Anchor::TopRight, .position = {-T::kEdge - 20.0f, -150.0f},
                               .size = Vector2(270.0f)});
    UIBuilder::Object(canvas, {.name = "Compass", .anchor = Anchor::Top, .position = {0.0f, -170.0f}, .size = Vector2(640.0f, 50.0f)});
    hub.navHudCanvasGO = canvas->gameObject();
}

// Keys find their buttons by object name, so each string must match the name given in the builders
// above, odd spellings such as righTurnBtn and breakBtn included. The compiler cannot notice a
// rename on one side.
void BindDesktopKeys() {
    DesktopControls::BindTap(DesktopKey::Interact, "interactBtnGO");
    DesktopControls::BindTap(DesktopKey::Pause, "pauseBtn");
    // Arrow key and letter lead to the same pedal. These are hold bindings, because a pedal counts
    // for as long as it is down, while the two above are single taps.
    for (DesktopKey k : {DesktopKey::Up, DesktopKey::W}) DesktopControls::BindHold(k, "gasBtn");
    for (DesktopKey k : {DesktopKey::Down, DesktopKey::S}) DesktopControls::BindHold(k, "breakBtn");
    for (DesktopKey k : {DesktopKey::Left, DesktopKey::A}) DesktopControls::BindHold(k, "leftTurnBtn");
    for (DesktopKey k : {DesktopKey::Right, DesktopKey::D}) DesktopControls::BindHold(k, "righTurnBtn");
}

}  // namespace

void GameplayHudBuilder::Build(UIManager& hub) {
    BuildNavigationHud(hub);
    // Every helper below that takes this transform adds its elements as children of it, so the
    // order of the calls is also the drawing order.
    Transform* hud = UIBuilder::ScreenCanvas("GameplayHudCanvas", kHudSorting)->transform();
    // Back to front: the look zone lowest, so every button over it takes its own presses.
    BuildWalkingControls(hud, hub);
    BuildDrivingControls(hud, hub);
    BuildCommonHud(hud, hub);
    BuildInteractButton(hud, hub);
    BuildInstructionBar(hud, hub);
    BuildFlyUps(hud, hub);
    // After the controls and read-outs, so that the dim covers them and keeps their buttons from
    // being pressed.
    BuildPausePanel(hud, hub);
    // Last on the canvas, so it covers the pause panel as well.
    BuildOverlay(hud, hub);
    // Runs once the named buttons exist.
    BindDesktopKeys();
}

}  // namespace bidtown
