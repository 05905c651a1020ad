/*
 * Checks that UIBuilder turns its settings into the right screen rectangles and into components
 * that work together. The first test walks a table of settings and compares each rectangle before
 * and after a canvas layout. The second declares a small panel through the builder, keeps the
 * results in Ref fields, and then reads the components back and taps the button. Both build under
 * the fixture's canvas, so parents must exist before the children placed in them.
 */
#include "UiFixture.h"

#include "engine/ui/PointerDriver.h"

using namespace engine;
using testing_support::UiTest;

TEST_F(UiTest, BuilderPlacesElementsByAnchorPivotPositionAndSize) {
    // The canvas is 1920x1080 units and pixels; rectangles are lower-left corner and size.
    struct Row {
        const char* name;
        UISettings settings;
        // Compared for exact equality, so the rows use numbers that come out whole.
        UIRect expected;
    };
    // The position offsets the pivot from the anchor, with y pointing up. For the top-left row the
    // top edge is 1080 - 28 = 1052, and 50 lower is 1002. For the bottom-right row the right edge
    // is 1920 - 40 = 1880, less 72 is 1808. With the explicit centre pivot the middle lands on
    // (100, 980), so the corner is (75, 955).
    const Row rows[] = {
        {"defaults: centred 100x100", {}, {910, 490, 100, 100}},
        {"top-left is placed by its top-left corner",
         {.anchor = Anchor::TopLeft, .position = {36, -28}, .size = Vector2(200, 50)},
         {36, 1002, 200, 50}},
        {"bottom-right inward", {.anchor = Anchor::BottomRight, .position = {-40, 40}, .size = Vector2(72)}, {1808, 40, 72, 72}},
        {"stretched with no size fills the parent", {.anchor = Anchor::Stretch}, {0, 0, 1920, 1080}},
        {"stretched size is a margin", {.anchor = Anchor::Stretch, .size = Vector2(-40, -40)}, {20, 20, 1880, 1040}},
        {"top bar: full width, own height",
         {.anchor = Anchor::TopStretch, .position = {0, -10}, .size = Vector2(0, 80)},
         {0, 990, 1920, 80}},
        {"explicit pivot overrides the anchor's",
         {.anchor = Anchor::TopLeft, .pivot = Vector2(0.5f), .position = {100, -100}, .size = Vector2(50)},
         {75, 955, 50, 50}},
    };
    for (const Row& row : rows) {
        // Objects from earlier rows stay on the canvas, so each rectangle must also be independent
        // of its siblings.
        GameObject* go = UIBuilder::Object(canvas, row.settings);
        EXPECT_EQ(RectTransform::Of(go)->ScreenRect(), row.expected) << row.name;
        // The layout pass keeps what the builder set.
        canvas->Rebuild();
        EXPECT_EQ(RectTransform::Of(go)->ScreenRect(), row.expected) << row.name << ", after a layout";
    }
}

TEST_F(UiTest, BuilderResultsFillRefFieldsAndWork) {
    // The way a panel's view declares itself into its hub's fields.
    struct Hub {
        Ref<PanelGroup> pausePanel;
        Ref<Button> homeBtn;
        Ref<TextLabel> title;
        Ref<Image> icon;
    } hub;
    int homes = 0;
    // Stretched over the whole canvas, so the anchors of its children work out as if they were on
    // the screen itself.
    hub.pausePanel = UIBuilder::Panel(canvas, {.name = "PausePanel", .anchor = Anchor::Stretch});
    hub.title = UIBuilder::Text(hub.pausePanel, {.name = "Title", .anchor = Anchor::Top, .size = Vector2(800, 100),
                                                  .color = Color(1, 0, 0, 1), .text = "<b>Paused</b>", .fontSize = 64});
    // The click handler captures the local counter by reference, so the counter must outlive the
    // tap below.
    hub.homeBtn = UIBuilder::Button(hub.pausePanel, {.name = "HomeBtn", .position = {0, -200}, .size = Vector2(300, 110),
                                                      .sprite = "Button", .text = "Home", .fontSize = 40,
                                                      .textColor = Color(0, 0, 0, 1), .onClick = [&] { ++homes; }});
    hub.icon = UIBuilder::Image(hub.homeBtn, {.name = "Icon", .anchor = Anchor::Left, .size = Vector2(40), .sprite = "Cash",
                                              .raycastTarget = false});
    PanelGroup* hidden = UIBuilder::Panel(canvas, {.name = "Shop", .color = Color(0, 0, 0, 0.5f), .active = false});

    EXPECT_EQ(hub.title->gameObject()->transform()->parent(), hub.pausePanel->transform());
    EXPECT_EQ(hub.title->fontSize(), 64.0f);
    // No alignment was given, so this is the default for plain text; the button's label further
    // down defaults to centred instead.
    EXPECT_EQ(hub.title->alignment(), TextAlignment::Left);
    EXPECT_EQ(hub.title->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(hub.pausePanel->GetComponent<Image>(), nullptr) << "a panel with no sprite or colour draws nothing";
    // A colour without a sprite is enough to get an image, even on a panel built inactive.
    EXPECT_NE(hidden->GetComponent<Image>(), nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(hub.icon->sprite(), "Cash");
    EXPECT_FALSE(hub.icon->raycastTarget());

    Image* face = hub.homeBtn->GetComponent<Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->sprite(), "Button");
    EXPECT_EQ(hub.homeBtn->targetGraphic.Get(), face);
    auto* label = hub.homeBtn->GetComponentInChildren<TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Home");
    EXPECT_EQ(label->alignment(), TextAlignment::Center) << "button labels are centred unless told";
    EXPECT_EQ(label->color(), Color(0, 0, 0, 1));
    EXPECT_EQ(RectTransform::Of(label)->ScreenRect(), RectTransform::Of(face)->ScreenRect()) << "the label fills the button";

    EXPECT_TRUE(PointerDriver::Tap("HomeBtn"));
    EXPECT_EQ(homes, 1);
    // The label and the icon let presses through to the button's face.
    const Vector2 iconCentre = RectTransform::Of(hub.icon)->ScreenRect().center();
    // The button spans x 810 to 1110 around y = 340, so the 40-wide icon at its left edge is
    // centred on (830, 340). Label, icon and face all cover that point. The icon was told not to
    // take presses, while the label gets that from the builder.
    EXPECT_EQ(PointerDriver::HitAt(iconCentre).object, face->gameObject());
}
