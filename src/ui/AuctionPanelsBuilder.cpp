/*
 * Builds the auction interface in code on one canvas: the rivals list, the countdown, the bidding
 * screen, the area cards, the result panel and the popups. Build is the entry point; it calls one
 * function per screen, and each stores the objects that change later in fields of the hub, while
 * the area cards go into the director's list. The screens start hidden, so later code works only
 * by switching these stored objects on and filling them in. Buttons whose press just closes a
 * popup or asks for a level get their listener here; the others are handed over without one.
 * Creation order matters throughout, because a later sibling is drawn over an earlier one and
 * takes its touches.
 */
#include "src/ui/AuctionPanelsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/game/GameManager.h"
#include "src/ui/AuctionAreaSelectionPanelUI.h"
#include "src/ui/AuctionFinishPanelUI.h"
#include "src/ui/GameplayHudBuilder.h"
#include "src/ui/OpponentsPanelUI.h"
#include "src/ui/UIManager.h"
#include "src/ui/UITheme.h"

namespace bidtown {

using namespace engine;
using T = UITheme;

namespace {

/// Over the HUD (10), so an open panel covers it.
constexpr int kPanelsSorting = 20;
// Indexed by area, like kEntryFees and kUnlockLevels. The loop in BuildAreaSelectionPanel runs
// over 0 to 2, so a fourth area needs an entry in all three tables or the read goes past the end.
const Color kAreaColors[3] = {Color(0.93f, 0.59f, 0.24f, 1.0f), Color(0.34f, 0.59f, 0.81f, 1.0f),
                              Color(0.43f, 0.69f, 0.43f, 1.0f)};
// Partly transparent, so the card's face stays readable under the locked and complete-previous
// overlays.
const Color kOverlay{0.07f, 0.09f, 0.14f, 0.62f};
// A faint tint for backgrounds that lie on a light card: the list rows and the area card's footer.
const Color kSoftInk{0.13f, 0.17f, 0.25f, 0.08f};
// Alpha 1, unlike the overlays: nothing under a layer dimmed with this shows through.
const Color kDeepDim{0.05f, 0.07f, 0.12f, 1.0f};
/// The bidding screen's read-outs are solid: the compass and the menu row lie under them.
const Color kSolidNight{0.11f, 0.15f, 0.24f, 1.0f};

// Makes a full-size container that starts inactive. The children added to it keep their own active
// flags, so switching on this one object reveals the whole screen.
GameObject* Hidden(UIBuilder::Parent parent, const std::string& name) {
    return UIBuilder::Object(parent, {.name = name, .anchor = Anchor::Stretch, .active = false});
}

/// A modal layer: the dim takes every touch so the game under it stays still.
GameObject* Modal(UIBuilder::Parent parent, const std::string& name, Color dim = T::kDim) {
    // The dim is the first child, so whatever the caller adds to the returned layer is drawn over
    // it. It must stay a raycast target, unlike the decorative images in the rest of the code, or
    // touches would fall through to the game.
    GameObject* layer = Hidden(parent, name);
    UIBuilder::Image(layer, {.name = name + "Dim", .anchor = Anchor::Stretch, .color = dim});
    return layer;
}

// `y` is the distance of the title's top edge below the card's top, as a negative number. Cards
// with an icon above the title pass a lower value: at -186 the title, 76 high, fills 186 to 262.
TextLabel* Title(UIBuilder::Parent card, const std::string& name, const std::string& text, float y = -36.0f) {
    return T::Text(card, {.name = name, .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, y},
                          .size = Vector2(-60.0f, 76.0f), .color = T::kInk, .text = text, .alignment = TextAlignment::Center},
                   T::TextStyle::Title);
}

/// A card's overlay: a dim over the whole face that takes the card's presses.
engine::Button* Overlay(UIBuilder::Parent face, const std::string& name, Color color, bool active) {
    // It uses the card's own shape, so the dim follows the card's outline. Being a button, it
    // catches presses even when no listener is added, which is how an overlay refuses a choice.
    engine::Button* overlay = UIBuilder::Button(face, {.name = name, .anchor = Anchor::Stretch, .sprite = T::kCardShape,
                                                       .color = color, .active = active});
    // A button that is made non-interactable takes its disabled colour. Copying the normal one
    // keeps the overlay looking the same in both states.
    overlay->colors.disabled = overlay->colors.normal;
    return overlay;
}

// Area selection

AuctionAreaSelectionPanelUI* BuildAreaCard(UIBuilder::Parent row, UIManager& hub, int area) {
    // `area` counts from 0 while the names shown count from 1: area 0 becomes "areaCard1" with the
    // title "AREA 1". No position is given, because the row's layout group places the cards.
    GameObject* face = T::Card(row, {.name = "areaCard" + std::to_string(area + 1), .size = Vector2(540.0f, 640.0f)});
    // The component goes on the face's parent, one level above what T::Card returns, while
    // everything drawn goes on the face. This relies on T::Card wrapping each face in an object of
    // its own; with the face directly under the row, all three components would land on the row.
    auto* card = face->transform()->parent()->gameObject()->AddComponent<AuctionAreaSelectionPanelUI>();
    card->auctionAreaEntryFee = AuctionPanelsBuilder::kEntryFees[area];

    // The card is stacked by fixed offsets from the face's top: the band covers 16 to 226, the fee
    // pill 246 to 342 and the unit counter 366 to 416. The footer takes 16 to 166 from the bottom.
    // Changing one height means moving the parts below it.
    Image* band = UIBuilder::Image(face, {.name = "AreaBand", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f),
                                          .position = {0.0f, -16.0f}, .size = Vector2(-32.0f, 210.0f), .sprite = T::kCardShape,
                                          .color = kAreaColors[area], .raycastTarget = false});
    UIBuilder::Image(band, {.name = "AreaIcon", .position = {0.0f, -20.0f}, .size = Vector2(120.0f), .sprite = "Warehouse",
                            .color = Color(1.0f, 1.0f, 1.0f, 0.9f), .raycastTarget = false});
    T::Text(band, {.name = "AreaTitle", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, -12.0f},
                   .size = Vector2(0.0f, 56.0f), .text = "AREA " + std::to_string(area + 1),
                   .alignment = TextAlignment::Center, .raycastTarget = false},
            T::TextStyle::Heading);

    // The fee is white, so it sits on a dark pill.
    Image* fee = T::Pill(face, {.name = "FeeRow", .anchor = Anchor::Top, .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, -246.0f},
                                .size = Vector2(500.0f, 96.0f), .raycastTarget = false});
    // The fee's title, currency icon and number are kept as separate fields because the number's
    // label can also read "Locked", where a title and a dollar sign would make no sense.
    card->feeTitleTxt = T::Text(fee, {.name = "feeTitleTxt", .anchor = Anchor::Left, .pivot = Vector2(0.0f, 0.5f),
                                      .position = {24.0f, 0.0f}, .size = Vector2(200.0f, 50.0f), .color = T::kGold,
                                      .text = "ENTRY FEE", .alignment = TextAlignment::Left, .raycastTarget = false},
                                T::TextStyle::Caption)
                            ->gameObject();
    card->currencyIconGO = UIBuilder::Image(fee, {.name = "currencyIconGO", .position = {78.0f, 0.0f}, .size = Vector2(60.0f),
                                                  .sprite = "Cash", .raycastTarget = false})
                               ->gameObject();
    // No text is given here or for the unit counter below; both depend on the card's state and are
    // filled in when the card is drawn.
    card->auctionAreaStatusTxt = T::Text(fee, {.name = "auctionAreaStatusTxt", .size = Vector2(150.0f, 80.0f), .fontSize = 48.0f,
                                               .alignment = TextAlignment::Center, .raycastTarget = false},
                                         T::TextStyle::Value);
    card->auctionUnitsAmountTxt = T::Text(face, {.name = "auctionUnitsAmountTxt", .anchor = Anchor::TopStretch,
                                                 .pivot = Vector2(0.5f, 1.0f), .position = {0.0f, -366.0f},
                                                 .size = Vector2(-40.0f, 50.0f), .color = T::kInk,
                                                 .alignment = TextAlignment::Center, .raycastTarget = false},
                                          T::TextStyle::Body);

    // The order is a contract with the code that picks a sprite by lock state. The footer below is
    // built with the first entry, the unlocked one.
    card->auctionAreaSelectionPanelStatusFooterImg = {T::kCardShape, T::kPillShape};
    card->auctionAreaLockStatusInfoPanel =
        UIBuilder::Image(face, {.name = "auctionAreaLockStatusInfoPanel", .anchor = Anchor::BottomStretch,
                                .pivot = Vector2(0.5f, 0.0f), .position = {0.0f, 16.0f}, .size = Vector2(-32.0f, 150.0f),
                                .sprite = T::kCardShape, .color = kSoftInk, .raycastTarget = false});
    // Created before the overlays, which are later children of the same face. They therefore lie
    // over this button, and an active overlay takes its presses. No listener is added here.
    card->auctionAreaSelectionBtn = T::Button(card->auctionAreaLockStatusInfoPanel,
                                              {.name = "auctionAreaSelectionBtn", .size = Vector2(420.0f, 104.0f),
                                               .color = T::kGreen, .text = "SELECT", .fontSize = T::kHeadingSize},
                                              "Check");

    // Over the card: the locked overlay asks for the level, the others only refuse.
    Ref<UIManager> hubRef(&hub);
    // Copied into a local so that the listener below can keep the number by value and does not
    // need `area` or the table when the press comes.
    const int level = AuctionPanelsBuilder::kUnlockLevels[area];
    // This overlay, the lock and the level caption start active, so a card looks locked, and
    // cannot be chosen, until it is first drawn from its flags.
    card->auctionAreaLockedOverlayBtn = Overlay(face, "auctionAreaLockedOverlayBtn", kOverlay, true);
    // The lambda holds copies of the Ref and the level, since the locals are gone by the time of a
    // press. The test inside skips the call when the Ref no longer holds a hub.
    card->auctionAreaLockedOverlayBtn->onClick.AddListener(hubRef.Get(), [hubRef, level] {
        if (hubRef) hubRef->SetLevelRequirePanel(level);
    });
    // Low in the band, clear of the area's title.
    card->lockImgGO = UIBuilder::Image(face, {.name = "lockImgGO", .position = {0.0f, 172.0f}, .size = Vector2(140.0f),
                                              .sprite = "Lock", .raycastTarget = false})
                          ->gameObject();
    // The lock and this caption are created after the locked overlay and so lie on top of it. They
    // are no raycast targets, which lets a press on them reach the overlay and open the level
    // popup.
    card->requireLvlTxtGO = T::Text(face, {.name = "requireLvlTxtGO", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f),
                                           .position = {0.0f, -360.0f}, .size = Vector2(-40.0f, 60.0f), .color = T::kGold,
                                           .text = "REQUIRES LEVEL " + std::to_string(level),
                                           .alignment = TextAlignment::Center, .raycastTarget = false},
                                    T::TextStyle::Heading)
                                ->gameObject();

    // The complete-previous overlay lives inside its caption's object: the director hides
    // that object when the auction ends, which uncovers the card again.
    card->completePreviousTxtGO = Hidden(face, "completePreviousTxtGO");
    // Two flags decide whether this overlay is seen: its own, which starts on, and that of the
    // object around it, which starts off. Both must be on, so switching on the overlay alone shows
    // nothing while its parent is hidden.
    card->auctionAreaCompletePreviousOverlayBtn = Overlay(card->completePreviousTxtGO, "auctionAreaCompletePreviousOverlayBtn",
                                                          kOverlay, true);
    // A child of the overlay, so the caption comes and goes with it. The size of -80 leaves a
    // margin of 40 on each side, and the text wraps inside it.
    T::Text(card->auctionAreaCompletePreviousOverlayBtn,
            {.name = "CompletePreviousCaption", .anchor = Anchor::Stretch, .size = Vector2(-80.0f, 0.0f),
             .text = "Finish your current auction first", .fontSize = T::kHeadingSize, .alignment = TextAlignment::Center,
             .wordWrap = true, .raycastTarget = false},
            T::TextStyle::Heading);

    // The last child of the face, so while active it covers the whole card, including the select
    // button. It has no listener: a press on the chosen card is simply swallowed and cannot choose
    // the area twice.
    card->auctionAreaSelectedOverlayBtn = Overlay(face, "auctionAreaSelectedOverlayBtn", Color(0.10f, 0.45f, 0.22f, 0.92f), false);
    UIBuilder::Image(card->auctionAreaSelectedOverlayBtn, {.name = "SelectedIcon", .position = {0.0f, 60.0f},
                                                           .size = Vector2(140.0f), .sprite = "Check", .raycastTarget = false});
    T::Text(card->auctionAreaSelectedOverlayBtn,
            {.name = "SelectedCaption", .position = {0.0f, -70.0f}, .size = Vector2(460.0f, 70.0f), .text = "SELECTED",
             .alignment = TextAlignment::Center, .raycastTarget = false},
            T::TextStyle::Title);
    return card;
}

// Fills two owners: the hub gets the panel, its back button and its cash label, and the director
// gets the cards.
void BuildAreaSelectionPanel(Transform* canvas, UIManager& hub, GameManager& director) {
    // Opaque: the panel has its own cash read-out and back button where the HUD's are, and the
    // HUD showing through would stand under its title.
    GameObject* panel = Modal(canvas, "auctionSelectionPanel", kDeepDim);
    hub.auctionSelectionPanel = panel;
    T::Text(panel, {.name = "AreaPanelTitle", .anchor = Anchor::Top, .position = {0.0f, -80.0f}, .size = Vector2(1000.0f, 90.0f),
                    .text = "CHOOSE AN AUCTION", .alignment = TextAlignment::Center},
            T::TextStyle::Title);
    // Only stored here; its press does nothing until a listener is added through the hub's field.
    hub.auctionSelectionPanelBackBtn = T::IconButton(panel, {.name = "auctionSelectionPanelBackBtn", .anchor = Anchor::TopLeft,
                                                             .position = {T::kEdge, -T::kEdge}, .size = Vector2(110.0f),
                                                             .sprite = T::kRoundShape, .color = T::kRed},
                                                     "Close");
    // Exactly over the HUD's cash pill, which the dimmed backdrop would otherwise show beside it.
    Image* cash = T::Pill(panel, {.name = "AreaPanelCash", .anchor = Anchor::TopRight,
                                  .position = {-(T::kEdge + GameplayHudBuilder::kPauseSide + T::kGap), -T::kEdge},
                                  .size = Vector2(340.0f, 100.0f)});
    UIBuilder::Image(cash, {.name = "CashIcon", .anchor = Anchor::Left, .position = {8.0f, 0.0f}, .size = Vector2(92.0f),
                            .sprite = "Cash", .raycastTarget = false});
    // The label is 120 narrower than the pill and shifted right by 40. In a pill 340 wide that is
    // 220 units of text, starting 100 from the left, where the icon ends, and stopping 20 short of
    // the right edge.
    hub.auctionSelectionPanelCashAmountTxt = T::Text(cash, {.name = "auctionSelectionPanelCashAmountTxt", .anchor = Anchor::Stretch,
                                                            .position = {40.0f, 0.0f}, .size = Vector2(-120.0f, 0.0f), .text = "0",
                                                            .fontSize = 46.0f, .alignment = TextAlignment::Right},
                                                     T::TextStyle::Value);

    // Three cards and the two gaps between them: 3 * 540 + 2 * 48 = 1716. The card width must
    // match BuildAreaCard and the gap must match the spacing set below, or the row no longer fits
    // its content.
    GameObject* row = UIBuilder::Object(panel, {.name = "AreaCards", .position = {0.0f, -50.0f},
                                                .size = Vector2(3.0f * 540.0f + 2.0f * 48.0f, 640.0f)});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(48.0f);
    layout->SetChildAlignment(TextAlignment::Center);
    // Emptied first, so that building again replaces the cards and does not append a second set
    // after the old ones.
    director.auctionAreaSelectionPanelUIs.clear();
    // Added in ascending order, because the position in this list is the area number that the rest
    // of the code uses.
    for (int area = 0; area < 3; ++area) director.auctionAreaSelectionPanelUIs.emplace_back(BuildAreaCard(row, hub, area));
}

/// A small modal card with an icon, a message and one button.
engine::Button* BuildNotice(Transform* canvas, const std::string& name, const std::string& icon, Color iconColor,
                            const std::string& title, TextLabel** body, const std::string& bodyText, GameObject** layer) {
    *layer = Modal(canvas, name);
    // `layer` and `body` are written without a null test, so callers must pass the addresses of
    // real pointers. The object names are derived from `name`: "levelRequirePanelGO" gives a card
    // called "levelRequirePanelGOCard".
    GameObject* card = T::Card(*layer, {.name = name + "Card", .size = Vector2(760.0f, 600.0f)});
    UIBuilder::Image(card, {.name = name + "Icon", .anchor = Anchor::Top, .position = {0.0f, -44.0f}, .size = Vector2(130.0f),
                            .sprite = icon, .color = iconColor, .raycastTarget = false});
    // Lowered to leave room for the icon. On the card of 600 the title then ends at 262, the body
    // covers 295 to 405 and the button 446 to 556, so a longer message than the body's 110 units
    // needs a taller card.
    Title(card, name + "Title", title, -186.0f);
    *body = T::Text(card, {.name = name + "Body", .position = {0.0f, -50.0f}, .size = Vector2(660.0f, 110.0f), .color = T::kInk,
                           .text = bodyText, .fontSize = 36.0f, .alignment = TextAlignment::Center, .wordWrap = true},
                    T::TextStyle::Body);
    // Returned without a listener, so that each popup can connect its own close operation.
    return T::Button(card, {.name = name + "OkBtn", .anchor = Anchor::Bottom, .pivot = Vector2(0.5f, 0.0f), .position = {0.0f, 44.0f},
                            .size = Vector2(360.0f, 110.0f), .color = T::kBlue, .text = "OK", .fontSize = T::kHeadingSize});
}

// The locked overlays of all three cards share this one popup. Its body label is therefore kept in
// the hub, where the text can be set for the level of the card that was pressed.
void BuildLevelRequirePanel(Transform* canvas, UIManager& hub) {
    TextLabel* body = nullptr;
    GameObject* layer = nullptr;
    engine::Button* ok = BuildNotice(canvas, "levelRequirePanelGO", "Lock", T::kGold, "LOCKED", &body, "", &layer);
    hub.levelRequirePanelGO = layer;
    // BuildNotice named the label after the popup; this gives it the name of the hub field that
    // holds it.
    body->gameObject()->SetName("levelRequirePanelBodyTxt");
    hub.levelRequirePanelBodyTxt = body;
    ok->onClick.AddListener(&hub, &UIManager::CloseLevelRequirePanel);
}

// The message never depends on the bid, so `body` is needed only as a target for BuildNotice and
// is not stored in the hub.
void BuildNotEnoughMoneyAlert(Transform* canvas, UIManager& hub) {
    TextLabel* body = nullptr;
    GameObject* layer = nullptr;
    engine::Button* ok = BuildNotice(canvas, "alertPanelNotEnoughMoneyGO", "Alert", T::kRed, "NOT ENOUGH CASH", &body,
                                     "Sell some items at the pawn shop and come back.", &layer);
    hub.alertPanelNotEnoughMoneyGO = layer;
    ok->onClick.AddListener(&hub, &UIManager::CloseNotEnoughBidMoneyPanel);
}

// Opponents list and start

GameObject* BuildOpponentRowTemplate() {
    // Built without a parent, so it belongs to no canvas. BuildOpponentsPanel registers this
    // function as the source of the row template. The width of 640 equals the list's width there:
    // a card of 700 less 60.
    GameObject* root = UIBuilder::Object(nullptr, {.name = "OpponentsPanelRow", .size = Vector2(640.0f, 150.0f)});
    auto* row = root->AddComponent<OpponentsPanelUI>();
    // No part of the row is a raycast target, so a touch on a row goes through to what lies under
    // it in the list.
    Image* back = UIBuilder::Image(root, {.name = "RowBack", .anchor = Anchor::Stretch, .sprite = T::kCardShape, .color = kSoftInk,
                                          .raycastTarget = false});
    Image* disc = UIBuilder::Image(back, {.name = "AvatarDisc", .anchor = Anchor::Left, .position = {16.0f, 0.0f},
                                          .size = Vector2(120.0f), .sprite = T::kRoundShape, .color = T::kBlue,
                                          .raycastTarget = false});
    // Eight units smaller than the disc, 112 in 120, which leaves a blue ring 4 wide around the
    // picture. The sprite differs for each bidder and is not set here.
    row->bidderAvatarImg = UIBuilder::Image(disc, {.name = "bidderAvatarImg", .anchor = Anchor::Stretch, .size = Vector2(-8.0f),
                                                   .raycastTarget = false});
    // The text starts 20 units after the disc, which ends at 16 + 120 = 136. The name covers 16 to
    // 68 from the row's top and the remarks 70 to 136, inside the row's 150.
    row->nameTxt = T::Text(back, {.name = "nameTxt", .anchor = Anchor::TopLeft, .position = {156.0f, -16.0f},
                                  .size = Vector2(460.0f, 52.0f), .color = T::kInk, .alignment = TextAlignment::Left,
                                  .raycastTarget = false},
                           T::TextStyle::Value);
    row->remarksTxt = T::Text(back, {.name = "remarksTxt", .anchor = Anchor::TopLeft, .position = {156.0f, -70.0f},
                                     .size = Vector2(460.0f, 66.0f), .color = T::kMuted, .fontSize = 26.0f,
                                     .alignment = TextAlignment::Left, .wordWrap = true, .raycastTarget = false},
                              T::TextStyle::Body);
    return root;
}

void BuildOpponentsPanel(Transform* canvas, UIManager& hub) {
    // A plain hidden screen and not a modal one: without a dim, touches outside the card still
    // reach the HUD's buttons.
    GameObject* screen = Hidden(canvas, "opponentsPanelScreen");
    hub.opponentsPanelScreen = screen;
    // Between the cash at the top and the HUD's buttons along the bottom, which stay up.
    GameObject* card = T::Card(screen, {.name = "OpponentsCard", .anchor = Anchor::Right, .pivot = Vector2(1.0f, 0.5f),
                                        .position = {-T::kEdge, 30.0f}, .size = Vector2(700.0f, 740.0f)});
    Title(card, "OpponentsTitle", "YOUR RIVALS");
    // The list is 740 - 340 = 400 high and moved up by 10, so it runs from 160 below the card's
    // top to 180 above its bottom. That clears the title, which ends at 112, and the start button,
    // whose top is at 170.
    engine::ScrollView* list = UIBuilder::ScrollView(card, {.name = "OpponentsList", .anchor = Anchor::Stretch,
                                                            .position = {0.0f, 10.0f}, .size = Vector2(-60.0f, -340.0f)});
    // The rows belong under the scroll view's content, not under the view itself, so this is the
    // transform the hub keeps.
    hub.oppenentsPanelContent = list->content->transform();
    // The pointer is used untested: this depends on UIBuilder::ScrollView putting a
    // VerticalLayoutGroup on its content.
    list->content->GetComponent<VerticalLayoutGroup>()->SetSpacing(16.0f);
    // The test keeps a second build from registering the same key again. Registration has to come
    // before the Load below, which looks the template up by that key.
    if (!Resources::IsRegistered("UI/OpponentsPanelRow")) Resources::Register("UI/OpponentsPanelRow", &BuildOpponentRowTemplate);
    hub.opponentsPanelTemplate = Resources::Load("UI/OpponentsPanelRow");
    hub.auctionStartBtn = T::Button(card, {.name = "auctionStartBtn", .anchor = Anchor::Bottom, .pivot = Vector2(0.5f, 0.0f),
                                           .position = {0.0f, 40.0f}, .size = Vector2(600.0f, 130.0f), .color = T::kGreen,
                                           .text = "START AUCTION", .fontSize = 42.0f},
                                    "Gavel");
}

/// The 3-2-1 label slides in from the right to the middle.
void BuildStartCountdown(Transform* canvas, UIManager& hub) {
    // A direct child of the canvas and not of the rivals screen, so hiding that screen does not
    // hide the countdown. It takes no touches, although it passes over other controls.
    hub.auctionStartTimerTxt = T::Text(canvas, {.name = "auctionStartTimerTxt", .position = {900.0f, 60.0f},
                                                .size = Vector2(400.0f, 300.0f), .color = T::kGold, .text = "3",
                                                .fontSize = 260.0f, .alignment = TextAlignment::Center, .raycastTarget = false,
                                                .active = false},
                                       T::TextStyle::Title);
}

// Bidding screen

void BuildHighestBid(GameObject* screen, UIManager& hub) {
    // Wide enough for a bid such as "10501.45" beside the icon, and with the timer flush under it
    // wide enough to cover the compass and its markers' distances. It hangs under the instruction
    // bar's shown place (31 + 112 units from the top), which the player's turn brings in.
    constexpr float kTop = 31.0f + 112.0f + T::kGap;
    Image* pill = T::Pill(screen, {.name = "HighestBidCard", .anchor = Anchor::Top, .pivot = Vector2(0.5f, 1.0f),
                                   .position = {0.0f, -kTop}, .size = Vector2(720.0f, 200.0f), .color = kSolidNight,
                                   .raycastTarget = false});
    T::Text(pill, {.name = "HighestBidCaption", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f),
                   .position = {0.0f, -14.0f}, .size = Vector2(0.0f, 40.0f), .color = T::kGold, .text = "HIGHEST BID",
                   .alignment = TextAlignment::Center, .raycastTarget = false},
            T::TextStyle::Caption);
    UIBuilder::Image(pill, {.name = "HighestBidIcon", .anchor = Anchor::Left, .position = {30.0f, -18.0f}, .size = Vector2(100.0f),
                            .sprite = "Cash", .raycastTarget = false});
    // The label is 160 narrower than the card and shifted right by 50, so it starts at 130, just
    // where the icon ends (30 + 100), and stops 30 before the right edge.
    hub.highestBidTxt = T::Text(pill, {.name = "highestBidTxt", .anchor = Anchor::Stretch, .position = {50.0f, -18.0f},
                                       .size = Vector2(-160.0f, -60.0f), .text = "0", .fontSize = 88.0f,
                                       .alignment = TextAlignment::Center, .raycastTarget = false},
                                T::TextStyle::Title);

    // Starts exactly where the card above ends: the 200 here is that card's height and must change
    // with it. Sharing kTop keeps the two together when the gap changes.
    GameObject* timer = UIBuilder::Object(screen, {.name = "timerBarPanel", .anchor = Anchor::Top, .pivot = Vector2(0.5f, 1.0f),
                                                   .position = {0.0f, -(kTop + 200.0f)}, .size = Vector2(720.0f, 60.0f)});
    hub.timerBarPanel = timer;
    Image* back = T::Pill(timer, {.name = "TimerBack", .anchor = Anchor::Stretch, .color = kSolidNight, .raycastTarget = false});
    // The bar covers 16 to 596 of the 720, and the seconds label 602 to 702, so the two never
    // overlap. Widening either one takes space from the other.
    hub.timerFiller = T::Bar(back, {.name = "timerFiller", .anchor = Anchor::Left, .position = {16.0f, 0.0f},
                                    .size = Vector2(580.0f, 30.0f)});
    // The fill amount is a fraction, so 1 shows the whole bar before the first turn starts to run
    // it down.
    hub.timerFiller->SetFillAmount(1.0f);
    hub.timerValueTxt = T::Text(back, {.name = "timerValueTxt", .anchor = Anchor::Right, .pivot = Vector2(1.0f, 0.5f),
                                       .position = {-18.0f, 0.0f}, .size = Vector2(100.0f, 50.0f), .text = "10s",
                                       .alignment = TextAlignment::Right, .raycastTarget = false},
                                T::TextStyle::Value);
}

void BuildPlayerBidding(GameObject* screen, UIManager& hub) {
    // This pill stays a raycast target, unlike the highest-bid card. A touch that just misses a
    // button stops here and does not reach the controls beneath.
    Image* panel = T::Pill(screen, {.name = "playerBiddingPanel", .anchor = Anchor::Bottom, .pivot = Vector2(0.5f, 0.0f),
                                    .position = {0.0f, T::kEdge}, .size = Vector2(1240.0f, 200.0f), .color = kSolidNight});
    hub.playerBiddingPanel = panel->gameObject();
    // The children are placed in the order they are created: minus, the bid, plus, the bid button.
    // Their widths and gaps come to 150 + 440 + 150 + 340 + 3 * 30 = 1170, which leaves 35 at each
    // end of the 1240.
    auto* layout = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(30.0f);
    layout->SetChildAlignment(TextAlignment::Center);
    // Shared by both step buttons so that they stay the same size.
    const Vector2 step(150.0f);
    // An en dash: a hyphen stands small and thin beside the other button's plus.
    hub.playerBidDecreaseBtn = T::Button(panel, {.name = "playerBidDecreaseBtn", .size = step, .sprite = T::kRoundShape,
                                                 .color = T::kBlue, .text = "\u2013", .fontSize = 90.0f});
    // Wide enough for a proposal such as "507.80002" between the step buttons.
    GameObject* info = UIBuilder::Object(panel, {.name = "BidInfo", .size = Vector2(440.0f, 170.0f)});
    T::Text(info, {.name = "YourBidCaption", .anchor = Anchor::TopStretch, .pivot = Vector2(0.5f, 1.0f), .size = Vector2(0.0f, 36.0f),
                   .color = T::kGold, .text = "YOUR BID", .alignment = TextAlignment::Center, .raycastTarget = false},
            T::TextStyle::Caption);
    hub.currentBidTxt = T::Text(info, {.name = "currentBidTxt", .position = {0.0f, 6.0f}, .size = Vector2(440.0f, 80.0f), .text = "0",
                                       .fontSize = 64.0f, .alignment = TextAlignment::Center, .raycastTarget = false},
                                T::TextStyle::Title);
    // Right-aligned and ending at 230, while the number beside it is left-aligned from 236. The
    // two labels read as one, "STEP + 50", however many digits the number has.
    T::Text(info, {.name = "StepCaption", .anchor = Anchor::BottomLeft, .position = {100.0f, 4.0f}, .size = Vector2(130.0f, 40.0f),
                   .color = T::kMuted, .text = "STEP +", .alignment = TextAlignment::Right, .raycastTarget = false},
            T::TextStyle::Caption);
    hub.bidIncrementTxt = T::Text(info, {.name = "bidIncrementTxt", .anchor = Anchor::BottomLeft, .position = {236.0f, 4.0f},
                                         .size = Vector2(140.0f, 40.0f), .text = "50", .fontSize = 32.0f,
                                         .alignment = TextAlignment::Left, .raycastTarget = false},
                                  T::TextStyle::Value);
    hub.playerBidIncreaseBtn = T::Button(panel, {.name = "playerBidIncreaseBtn", .size = step, .sprite = T::kRoundShape,
                                                 .color = T::kBlue, .text = "+", .fontSize = 90.0f});
    hub.playerBidBtn = T::Button(panel, {.name = "playerBidBtn", .size = Vector2(340.0f, 150.0f), .color = T::kGreen,
                                         .text = "BID", .fontSize = 64.0f},
                                 "Gavel");
}

// Without a dim, so the game stays visible during the bidding. The hub also holds the timer bar
// and the player's controls separately, which lets them be switched on and off while the screen
// itself stays up.
void BuildBiddingScreen(Transform* canvas, UIManager& hub) {
    GameObject* screen = Hidden(canvas, "biddingScreenUI");
    hub.biddingScreenUI = screen;
    BuildHighestBid(screen, hub);
    BuildPlayerBidding(screen, hub);
}

// Result and level-up

GameObject* BuildResultRowTemplate() {
    // As wide as the list in BuildResultPanel: a card of 960 less 100. The horizontal places
    // inside the row are measured for that width.
    GameObject* root = UIBuilder::Object(nullptr, {.name = "AuctionFinishPanelRow", .size = Vector2(860.0f, 130.0f)});
    auto* row = root->AddComponent<AuctionFinishPanelUI>();
    row->auctionFinishPanelHighlighterImg = UIBuilder::Image(root, {.name = "auctionFinishPanelHighlighterImg", .anchor = Anchor::Stretch,
                                                                    .sprite = T::kCardShape, .color = kSoftInk,
                                                                    .raycastTarget = false});
    // The other parts are children of the background image, so they are drawn over it whichever
    // sprite it is given.
    Image* back = row->auctionFinishPanelHighlighterImg.Get();
    // Hidden in the template, so a new row shows no star until it is switched on for the winner.
    // Its place, 724 to 820, is kept free in the other rows too, which keeps the profits in one
    // column.
    row->winnerShinerImg = UIBuilder::Image(back, {.name = "winnerShinerImg", .anchor = Anchor::Right, .position = {-40.0f, 0.0f},
                                                   .size = Vector2(96.0f), .sprite = "Star", .color = T::kGold,
                                                   .raycastTarget = false, .active = false});
    row->bidderPositionTxt = T::Text(back, {.name = "bidderPositionTxt", .anchor = Anchor::Left, .position = {20.0f, 0.0f},
                                            .size = Vector2(70.0f, 80.0f), .color = T::kInk, .text = "1", .fontSize = 56.0f,
                                            .alignment = TextAlignment::Center, .raycastTarget = false},
                                     T::TextStyle::Title);
    Image* disc = UIBuilder::Image(back, {.name = "AvatarDisc", .anchor = Anchor::Left, .position = {110.0f, 0.0f},
                                          .size = Vector2(104.0f), .sprite = T::kRoundShape, .color = T::kBlue,
                                          .raycastTarget = false});
    // As in the rivals' rows, a picture 8 smaller than its disc leaves a ring 4 wide.
    row->bidderAvatarImg = UIBuilder::Image(disc, {.name = "bidderAvatarImg", .anchor = Anchor::Stretch, .size = Vector2(-8.0f),
                                                   .raycastTarget = false});
    row->bidderName = T::Text(back, {.name = "bidderName", .anchor = Anchor::Left, .position = {240.0f, 0.0f},
                                     .size = Vector2(320.0f, 60.0f), .color = T::kInk, .fontSize = 36.0f,
                                     .alignment = TextAlignment::Left, .raycastTarget = false},
                              T::TextStyle::Body);
    row->bidderProfitInfoTxt = T::Text(back, {.name = "bidderProfitInfoTxt", .anchor = Anchor::Right, .position = {-160.0f, 0.0f},
                                              .size = Vector2(200.0f, 60.0f), .color = T::kInk, .text = "0", .fontSize = 40.0f,
                                              .alignment = TextAlignment::Right, .raycastTarget = false},
                                       T::TextStyle::Value);
    return root;
}

// The panel holds no rows after building; the hub keeps the list's content and the row template
// from which they can be made.
void BuildResultPanel(Transform* canvas, UIManager& hub) {
    GameObject* layer = Modal(canvas, "auctionFinsihPanelUI");
    hub.auctionFinsihPanelUI = layer;
    GameObject* card = T::Card(layer, {.name = "ResultCard", .size = Vector2(960.0f, 940.0f)});
    // Alternative sprites for the header, picked by index, so their order matters. The image below
    // starts with the first one.
    hub.auctionFinishPanelTitleSprites = {"Star", "Close"};
    hub.auctionFinishPanelHeaderImg = UIBuilder::Image(card, {.name = "auctionFinishPanelHeaderImg", .anchor = Anchor::Top,
                                                              .position = {0.0f, -30.0f}, .size = Vector2(130.0f),
                                                              .sprite = "Star", .color = T::kGold, .raycastTarget = false});
    Title(card, "ResultTitle", "AUCTION RESULT", -172.0f);
    // Lined up with the profit column: the caption ends at 960 - 210 = 750 on the card, and the
    // column ends at 700 in a row that starts 50 in. Move both together.
    T::Text(card, {.name = "ProfitCaption", .anchor = Anchor::TopRight, .position = {-210.0f, -262.0f}, .size = Vector2(220.0f, 36.0f),
                   .color = T::kMuted, .text = "PROFIT", .alignment = TextAlignment::Right},
            T::TextStyle::Caption);
    // 450 high and moved down by 60: it begins 305 below the card's top, under the caption that
    // ends at 298, and stops 185 above the bottom, over the button whose top is at 164.
    engine::ScrollView* list = UIBuilder::ScrollView(card, {.name = "ResultList", .anchor = Anchor::Stretch,
                                                            .position = {0.0f, -60.0f}, .size = Vector2(-100.0f, -490.0f)});
    hub.auctionFinishPanelContent = list->content->transform();
    list->content->GetComponent<VerticalLayoutGroup>()->SetSpacing(14.0f);
    // Registered once per key, as for the rivals' rows, and before the Load that needs it.
    if (!Resources::IsRegistered("UI/AuctionFinishPanelRow"))
        Resources::Register("UI/AuctionFinishPanelRow", &BuildResultRowTemplate);
    hub.auctionFinishPanelTemplate = Resources::Load("UI/AuctionFinishPanelRow");
    // Sprite names, not objects: the background of a row is chosen from these two by whose row it
    // is. The template already carries the computer bidders' shape.
    hub.auctionFinishBidderHighlighterPlayer = T::kButtonShape;
    hub.auctionFinishBidderHighlighterNPC = T::kCardShape;
    // The button is not kept in the hub, because closing is its only task and the listener is
    // connected at once.
    T::Button(card, {.name = "AuctionFinishCloseBtn", .anchor = Anchor::Bottom, .pivot = Vector2(0.5f, 0.0f), .position = {0.0f, 44.0f},
                     .size = Vector2(420.0f, 120.0f), .color = T::kOrange, .text = "CONTINUE", .fontSize = T::kHeadingSize})
        ->onClick.AddListener(&hub, &UIManager::CloseAuctionFinishPanel);
}

void BuildLevelUpPanel(Transform* canvas, UIManager& hub) {
    GameObject* layer = Modal(canvas, "playerLevelupPanelGO");
    hub.playerLevelupPanelGO = layer;
    GameObject* card = T::Card(layer, {.name = "LevelUpCard", .size = Vector2(700.0f, 620.0f)});
    Title(card, "LevelUpTitle", "LEVEL UP!");
    Image* badge = UIBuilder::Image(card, {.name = "LevelUpBadge", .position = {0.0f, 30.0f}, .size = Vector2(220.0f),
                                           .sprite = T::kRoundShape, .color = T::kGold, .raycastTarget = false});
    // The label fills the badge and is centred, so a number with two digits stays in the middle.
    // The hub keeps it because the level changes; the 2 is only the starting text.
    hub.levelUpPanelLvlNumTxt = T::Text(badge, {.name = "levelUpPanelLvlNumTxt", .anchor = Anchor::Stretch, .color = T::kInk,
                                                .text = "2", .fontSize = 130.0f, .alignment = TextAlignment::Center,
                                                .raycastTarget = false},
                                        T::TextStyle::Title);
    T::Button(card, {.name = "LevelUpCloseBtn", .anchor = Anchor::Bottom, .pivot = Vector2(0.5f, 0.0f), .position = {0.0f, 44.0f},
                     .size = Vector2(380.0f, 120.0f), .color = T::kGreen, .text = "GREAT!", .fontSize = T::kHeadingSize})
        ->onClick.AddListener(&hub, &UIManager::CloselevelUpPanel);
}

}  // namespace

// Every object placed directly on the canvas starts inactive, so nothing is visible after this
// returns. A call makes a new canvas and points the fields of the hub and the director's card list
// at it, so code that uses those must run afterwards.
void AuctionPanelsBuilder::Build(UIManager& hub, GameManager& director) {
    Transform* canvas = UIBuilder::ScreenCanvas("AuctionPanelsCanvas", kPanelsSorting)->transform();
    // Back to front: the auction's screens under the modal panels and popups.
    BuildOpponentsPanel(canvas, hub);
    // After the rivals list, so that the number slides in over the card and not behind it.
    BuildStartCountdown(canvas, hub);
    BuildBiddingScreen(canvas, hub);
    // Its backdrop is opaque, so while it is open it hides the three auction screens built before
    // it.
    BuildAreaSelectionPanel(canvas, hub, director);
    BuildResultPanel(canvas, hub);
    BuildLevelUpPanel(canvas, hub);
    // Must come after the area panel: a locked card opens this popup while that panel is still up,
    // and an earlier place would put it behind the opaque backdrop.
    BuildLevelRequirePanel(canvas, hub);
    BuildNotEnoughMoneyAlert(canvas, hub);
}

}  // namespace bidtown

