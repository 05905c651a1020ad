/*
 * Builds the pawn shop's selling panel and the truck inventory display in code and stores their
 * parts in the UIManager. Each panel has its own screen canvas with an inactive layer that holds a
 * full-screen backing, a card, a heading, an empty note and a scroll list. The rows are not
 * created here: the hub receives a row template and the list's content transform. Open and close
 * presses go back to the hub's own state methods, so showing and hiding stay in one place. Build
 * sets these hub members, so it has to run before code that uses them.
 */
#include "src/ui/SellingPanelsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/host/PictureRequests.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/ui/ItemInventoryDisplayPanelUI.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/ui/UIManager.h"
#include "src/ui/UITheme.h"

namespace bidtown {

using namespace engine;
using T = UITheme;

namespace {

/// Under the HUD (10), whose visible parts are put away while selling, but whose fly-ups
/// should show over the rows.
constexpr int kSellingSorting = 9;
/// Over the HUD: the inventory display covers and blocks it.
constexpr int kInventorySorting = 20;

// The well is darker than the row, so the picture's backing stands out from the card behind it.
const Color kRowColor{0.94f, 0.95f, 0.97f, 1.0f};
const Color kWellColor{0.84f, 0.88f, 0.93f, 1.0f};

// Works on a copy of the settings with raycasts turned off, so text lying over a button or a
// scroll list does not take the touch meant for it. The caller's settings stay as they were.
TextLabel* Label(UIBuilder::Parent parent, const UISettings& s, T::TextStyle style) {
    UISettings plain = s;
    plain.raycastTarget = false;
    return T::Text(parent, plain, style);
}

/// A round close button at a card's top-right corner.
engine::Button* CloseButton(UIBuilder::Parent card, const std::string& name) {
    // The negative offsets move the button left and down from the corner, into the card.
    return T::IconButton(card, {.name = name, .anchor = Anchor::TopRight, .position = {-24.0f, -24.0f}, .size = Vector2(104.0f),
                                .sprite = T::kRoundShape, .color = T::kRed},
                         "Close");
}

/// The item's picture on a soft well at the row's left.
Image* PictureWell(GameObject* root, float side) {
    Image* well = UIBuilder::Image(root, {.name = "PictureWell", .anchor = Anchor::Left, .position = {18.0f, 0.0f},
                                          .size = Vector2(side), .sprite = T::kPillShape, .color = kWellColor,
                                          .raycastTarget = false});
    // The picture's size comes from PictureRequests::kPixels and not from `side`, so the wells of
    // 164 and 136 hold pictures of equal size. A change to that constant has to be checked against
    // the smaller well.
    return UIBuilder::Image(well, {.name = "itemImage", .size = Vector2(static_cast<float>(PictureRequests::kPixels)), .raycastTarget = false});
}

// Builds one row without a parent and wires its labels, image and button into the
// ItemSellingPanelUI on the root, so code that fills a row needs no search by name. The texts,
// such as "Item" and "$0", are starting values. The backing is created first so that the later
// parts lie over it.
GameObject* BuildSellingRowTemplate() {
    GameObject* root = UIBuilder::Object(nullptr, {.name = "ItemSellingRow", .size = Vector2(980.0f, 224.0f)});
    auto* row = root->AddComponent<ItemSellingPanelUI>();
    UIBuilder::Image(root, {.name = "RowBack", .anchor = Anchor::Stretch, .sprite = T::kCardShape, .color = kRowColor,
                            .raycastTarget = false});
    row->itemImage = PictureWell(root, 164.0f);

    // Shared x offset of the header, the name and the first value column. It exceeds the well's
    // offset plus width, 18 + 164 = 182, by 24, so a wider well needs a larger value here.
    const float text = 206.0f;
    row->itemRarityInfoColoredHeaderImg =
        UIBuilder::Image(root, {.name = "itemRarityInfoColoredHeaderImg", .anchor = Anchor::TopLeft, .position = {text, -18.0f},
                                .size = Vector2(150.0f, 38.0f), .color = ItemSellingPanelUI::kRarityColors[0],
                                .raycastTarget = false});
    // A child of the coloured header and stretched over it, so the word stays centred if the
    // header is moved or resized.
    row->itemRarityTxt = Label(row->itemRarityInfoColoredHeaderImg, {.name = "itemRarityTxt", .anchor = Anchor::Stretch,
                                                                      .text = "Common", .fontSize = 24.0f,
                                                                      .alignment = TextAlignment::Center},
                               T::TextStyle::Caption);
    row->itemName = Label(root, {.name = "itemName", .anchor = Anchor::TopLeft, .position = {text, -62.0f},
                                 .size = Vector2(500.0f, 52.0f), .color = T::kInk, .text = "Item", .fontSize = 40.0f,
                                 .alignment = TextAlignment::Left},
                          T::TextStyle::Heading);

    // Captions share the x of the amounts below them, 206 and 416. An amount sits at 16 and is 46
    // high, reaching 62, so a caption at 66 clears it by 4.
    auto caption = [&](const char* name, const char* words, float x) {
        Label(root, {.name = name, .anchor = Anchor::BottomLeft, .position = {x, 66.0f}, .size = Vector2(200.0f, 28.0f),
                     .color = T::kMuted, .text = words, .fontSize = 22.0f, .alignment = TextAlignment::Left},
              T::TextStyle::Caption);
    };
    caption("MarketValueCaption", "MARKET VALUE", text);
    caption("SellingValueCaption", "DEALER PAYS", text + 210.0f);
    row->marketValueAmountTxt = Label(root, {.name = "marketValueAmountTxt", .anchor = Anchor::BottomLeft,
                                             .position = {text, 16.0f}, .size = Vector2(200.0f, 46.0f), .color = T::kInk,
                                             .text = "$0", .fontSize = 38.0f, .alignment = TextAlignment::Left},
                                      T::TextStyle::Body);
    // The second column is 210 further right while the first is 200 wide, which leaves 10 between
    // the two amounts.
    row->sellingValueAmountTxt = Label(root, {.name = "sellingValueAmountTxt", .anchor = Anchor::BottomLeft,
                                              .position = {text + 210.0f, 16.0f}, .size = Vector2(220.0f, 46.0f),
                                              .color = T::kInk, .text = "$0", .fontSize = 38.0f,
                                              .alignment = TextAlignment::Left},
                                       T::TextStyle::Value);

    row->profitAmountTxt = Label(root, {.name = "profitAmountTxt", .anchor = Anchor::TopRight, .position = {-26.0f, -30.0f},
                                        .size = Vector2(320.0f, 44.0f), .color = T::kInk, .text = " Profit: $0",
                                        .fontSize = 32.0f, .alignment = TextAlignment::Right},
                                 T::TextStyle::Value);
    row->itemSellBtn = T::Button(root, {.name = "itemSellBtn", .anchor = Anchor::BottomRight, .position = {-24.0f, 24.0f},
                                        .size = Vector2(250.0f, 104.0f), .color = T::kGreen, .text = "SELL",
                                        .fontSize = 44.0f},
                                 "Cash");
    return root;
}

// The display-only counterpart of the selling row: name and count, with no prices and no button.
// It follows the same pattern, with the component on the root holding references to the parts.
GameObject* BuildInventoryRowTemplate() {
    GameObject* root = UIBuilder::Object(nullptr, {.name = "ItemInventoryRow", .size = Vector2(760.0f, 160.0f)});
    auto* row = root->AddComponent<ItemInventoryDisplayPanelUI>();
    UIBuilder::Image(root, {.name = "RowBack", .anchor = Anchor::Stretch, .sprite = T::kCardShape, .color = kRowColor,
                            .raycastTarget = false});
    // A well of 136 in a row of 160 leaves 12 above and below. Its offset and width end at 154, so
    // the name at 180 starts 26 later.
    row->itemImage = PictureWell(root, 136.0f);
    row->itemNameTxt = Label(root, {.name = "itemNameTxt", .anchor = Anchor::Left, .position = {180.0f, 0.0f},
                                    .size = Vector2(440.0f, 56.0f), .color = T::kInk, .text = "Item", .fontSize = 40.0f,
                                    .alignment = TextAlignment::Left},
                             T::TextStyle::Heading);
    row->itemAvailableCountTxt = Label(root, {.name = "itemAvailableCountTxt", .anchor = Anchor::Right, .position = {-30.0f, 0.0f},
                                              .size = Vector2(100.0f, 50.0f), .color = T::kMuted, .text = "x1",
                                              .fontSize = 36.0f, .alignment = TextAlignment::Right},
                                       T::TextStyle::Value);
    return root;
}

GameObject* Template(const char* path, GameObject* (*build)()) {
    // The path is registered just the first time, so building the panels again does not register a
    // second builder under it. The builder is passed as a plain function, which is why the row
    // builders take no arguments and capture nothing.
    if (!Resources::IsRegistered(path)) Resources::Register(path, build);
    return Resources::Load(path);
}

/// The card's title and the line under it.
void Heading(GameObject* card, const std::string& title, const std::string& line) {
    // The title starts 34 down and is 76 high, ending at 110, so the line at 112 follows directly.
    // Changing either number means moving the subtitle as well.
    Label(card, {.name = "Title", .anchor = Anchor::TopLeft, .position = {48.0f, -34.0f}, .size = Vector2(700.0f, 76.0f),
                 .color = T::kInk, .text = title, .alignment = TextAlignment::Left},
          T::TextStyle::Title);
    Label(card, {.name = "Subtitle", .anchor = Anchor::TopLeft, .position = {50.0f, -112.0f}, .size = Vector2(760.0f, 40.0f),
                 .color = T::kMuted, .text = line, .fontSize = 30.0f, .alignment = TextAlignment::Left},
          T::TextStyle::Body);
}

/// The note in the list's place while the truck is empty.
GameObject* EmptyNote(GameObject* card, const std::string& name, const std::string& words) {
    // Created inactive; the callers store the returned object in the hub, through which it can be
    // shown.
    GameObject* note = UIBuilder::Object(card, {.name = name, .position = {0.0f, -60.0f}, .size = Vector2(700.0f, 260.0f),
                                                .active = false});
    UIBuilder::Image(note, {.name = "EmptyIcon", .anchor = Anchor::Top, .pivot = Vector2(0.5f, 1.0f), .size = Vector2(130.0f),
                            .sprite = "Box", .color = T::kMuted, .raycastTarget = false});
    // With the stretching anchor a width of 0 means the full width of the note, 700. Wrapping is
    // on because the callers pass whole sentences.
    Label(note, {.name = "EmptyText", .anchor = Anchor::BottomStretch, .pivot = Vector2(0.5f, 0.0f), .size = Vector2(0.0f, 110.0f),
                 .color = T::kMuted, .text = words, .fontSize = 34.0f, .alignment = TextAlignment::Center, .wordWrap = true},
          T::TextStyle::Body);
    return note;
}

ScrollView* List(GameObject* card, const std::string& name) {
    // Under the stretch anchor a negative size is an inset from the card: 72 in width gives 36 on
    // each side. The 236 in height would be 118 at both ends, and the shift of 86 downwards turns
    // that into 204 at the top, clear of the heading that ends at 152, and 32 at the bottom.
    ScrollView* list = UIBuilder::ScrollView(card, {.name = name, .anchor = Anchor::Stretch, .position = {0.0f, -86.0f},
                                                    .size = Vector2(-72.0f, -236.0f)});
    // Relies on the scroll view's content carrying a vertical layout group; the pointer is used
    // without a test.
    list->content->GetComponent<VerticalLayoutGroup>()->SetSpacing(16.0f);
    return list;
}

// Creation order sets what lies on top: the blocker comes before the card, so the card's buttons
// and list still get their touches. Hub members are filled along the way, with the layer itself as
// the object to switch on and off.
void BuildSellingPanel(UIManager& hub) {
    Transform* canvas = UIBuilder::ScreenCanvas("SellingPanelCanvas", kSellingSorting)->transform();
    GameObject* layer = UIBuilder::Object(canvas, {.name = "itemSellingPanel", .anchor = Anchor::Stretch, .active = false});
    hub.itemSellingPanel = layer;
    // Touches on the dealer's side of the screen stay off the game while the panel is open.
    UIBuilder::Image(layer, {.name = "SellingBlocker", .anchor = Anchor::Stretch, .color = T::kClear});
    GameObject* card = T::Card(layer, {.name = "SellingCard", .anchor = Anchor::Right, .position = {-T::kEdge, -8.0f},
                                       .size = Vector2(SellingPanelsBuilder::kSellingCardWidth, 1000.0f)});
    Heading(card, "PAWN SHOP", "The dealer pays more than market value");
    hub.itemSellingPanelEmptyGO =
        EmptyNote(card, "itemSellingPanelEmptyGO", "Nothing on your truck to sell. Load the items of a won unit onto its bed.");
    // The hub keeps the content's transform and not the scroll view, because objects placed under
    // the content are the ones the layout group stacks.
    hub.itemSellingPanelContent = List(card, "itemSellingPanelList")->content->transform();
    hub.itemSellingPanelInfoTemplate = Template(SellingPanelsBuilder::kSellingRowPath, &BuildSellingRowTemplate);
    hub.itemSellingPanelCloseBtn = CloseButton(card, "itemSellingPanelCloseBtn");
    // The listener refers to the hub without owning it, so the hub must be alive whenever the
    // button can be pressed.
    hub.itemSellingPanelCloseBtn->onClick.AddListener(&hub, [&hub] { hub.SetItemSellingActiveState(false); });
}

// Mirrors the selling panel, but with a visible dimming layer instead of a clear one and a card
// that is not tied to the right edge.
void BuildInventoryDisplay(UIManager& hub) {
    Transform* canvas = UIBuilder::ScreenCanvas("InventoryPanelCanvas", kInventorySorting)->transform();
    GameObject* layer = UIBuilder::Object(canvas, {.name = "inventoryDisplayPanelGO", .anchor = Anchor::Stretch, .active = false});
    hub.inventoryDisplayPanelGO = layer;
    UIBuilder::Image(layer, {.name = "InventoryDim", .anchor = Anchor::Stretch, .color = T::kDim});
    // Under the instruction bar's place, so the bar does not peek out over the card's top.
    GameObject* card = T::Card(layer, {.name = "InventoryCard", .position = {0.0f, -20.0f}, .size = Vector2(880.0f, 800.0f)});
    Heading(card, "INVENTORY", "Items on your truck");
    hub.inventoryDisplayPanelEmptyGO =
        EmptyNote(card, "inventoryDisplayPanelEmptyGO", "Your truck is empty. Win an auction and load its items onto the bed.");
    hub.inventoryDisplayPanelContent = List(card, "inventoryDisplayPanelList")->content->transform();
    hub.itemInventoryDisplayUITemplate = Template(SellingPanelsBuilder::kInventoryRowPath, &BuildInventoryRowTemplate);
    // This close button is wired on the spot and not stored in the hub, unlike the selling
    // panel's.
    CloseButton(card, "inventoryDisplayPanelCloseBtn")
        ->onClick.AddListener(&hub, [&hub] { hub.SetDisplayInventoryPanelActiveState(false); });
}

}  // namespace

// Each call creates new canvases and points the hub's members at the new parts.
void SellingPanelsBuilder::Build(UIManager& hub) {
    BuildSellingPanel(hub);
    BuildInventoryDisplay(hub);
    // The inventory button is not made here. It is wired just when the hub already has it, so it
    // must be set before this call for a press to open the display.
    if (hub.inventoryDiplayBtn) {
        // Clearing first keeps a repeated call from stacking a second listener on the same button.
        hub.inventoryDiplayBtn->onClick.RemoveAllListeners();
        hub.inventoryDiplayBtn->onClick.AddListener(&hub, [&hub] { hub.SetDisplayInventoryPanelActiveState(true); });
    }
}

}  // namespace bidtown
