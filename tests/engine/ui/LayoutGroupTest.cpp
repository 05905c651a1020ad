/*
 * Checks that layout groups, size fitters and scroll views place interface elements by rule,
 * without positions set by hand. Most checks build a small hierarchy, call Rebuild to lay it out
 * at once and compare rectangles with worked-out numbers. A helper turns screen rectangles into
 * boxes measured from a group's top left corner, which keeps the expected tables readable. The
 * scroll test also sends taps, drags and wheel steps, so it covers clipping and input along with
 * placement.
 */
#include "UiFixture.h"

#include <functional>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using testing_support::UiTest;

namespace {

/// A child's place inside its group: from the group's left and top edges, and its size.
struct Box {
    float x, y, w, h;
    // Compares the floats exactly, which suits the whole-number sizes used in the tables.
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Box& b) {
        return os << "(" << b.x << ", " << b.y << ", " << b.w << "x" << b.h << ")";
    }
};

// Screen rectangles grow upwards from their bottom edge, while a Box counts down from the top, so
// the two top edges are subtracted. With a group from y 100 to 400 and a child from 300 to 360,
// the result is 400 - 360 = 40.
Box BoxIn(const RectTransform* group, const RectTransform* child) {
    const UIRect g = group->ScreenRect(), c = child->ScreenRect();
    return {c.x - g.x, (g.y + g.height) - (c.y + c.height), c.width, c.height};
}

}  // namespace

TEST_F(UiTest, LayoutGroupsPlaceChildrenByPaddingSpacingAndAlignment) {
    // Together 350 wide and 120 high. The expected positions below follow from these sums inside a
    // 400x300 group.
    const std::vector<Vector2> three{{100, 40}, {200, 60}, {50, 20}};
    const std::vector<Vector2> five(5, Vector2(30, 30));
    struct Row {
        const char* name;
        std::vector<Vector2> children;
        std::function<void(GameObject*)> make;
        std::vector<Box> expected;
    };
    const Row rows[] = {
        {"column, defaults", three, [](GameObject* g) { g->AddComponent<VerticalLayoutGroup>(); },
         {{0, 0, 100, 40}, {0, 40, 200, 60}, {0, 100, 50, 20}}},
        {"column, padding and spacing", three,
         [](GameObject* g) {
             auto* v = g->AddComponent<VerticalLayoutGroup>();
             // The first child starts at the top padding, 30, then 30 + 40 + 5 = 75 and 75 + 60 +
             // 5 = 140. The right and bottom padding leave a top left column unmoved.
             v->SetPadding({.left = 10, .right = 20, .top = 30, .bottom = 40});
             v->SetSpacing(5);
         },
         {{10, 30, 100, 40}, {10, 75, 200, 60}, {10, 140, 50, 20}}},
        {"column, centred block", three,
         [](GameObject* g) {
             auto* v = g->AddComponent<VerticalLayoutGroup>();
             v->SetChildAlignment(TextAlignment::Center);
             // The block is 40 + 60 + 20 plus two gaps of 10, so 140 high, and starts at (300 -
             // 140) / 2 = 80. Each child is centred by its own width, the first at (400 - 100) / 2
             // = 150.
             v->SetSpacing(10);
         },
         {{150, 80, 100, 40}, {100, 130, 200, 60}, {175, 200, 50, 20}}},
        {"column, bottom and stretched to the width", three,
         [](GameObject* g) {
             auto* v = g->AddComponent<VerticalLayoutGroup>();
             v->SetChildAlignment(TextAlignment::BottomRight);
             // Stretched children fill the width, so the right alignment has no visible effect and
             // only the bottom part counts: 300 - 120 = 180.
             v->SetStretchChildren(true);
         },
         {{0, 180, 400, 40}, {0, 220, 400, 60}, {0, 280, 400, 20}}},
        {"row, defaults", three, [](GameObject* g) { g->AddComponent<HorizontalLayoutGroup>(); },
         {{0, 0, 100, 40}, {100, 0, 200, 60}, {300, 0, 50, 20}}},
        {"row, right and middle, padded on the right", three,
         [](GameObject* g) {
             auto* h = g->AddComponent<HorizontalLayoutGroup>();
             h->SetChildAlignment(TextAlignment::Right);
             // The padded right edge is at 380 and the row is 350 + 2 * 10 = 370 wide, so it
             // starts at 10. Each child is centred in height by itself: (300 - 40) / 2 = 130.
             h->SetPadding({.right = 20});
             h->SetSpacing(10);
         },
         {{10, 130, 100, 40}, {120, 120, 200, 60}, {330, 140, 50, 20}}},
        {"row, stretched to the height", three,
         [](GameObject* g) { g->AddComponent<HorizontalLayoutGroup>()->SetStretchChildren(true); },
         {{0, 0, 100, 300}, {100, 0, 200, 300}, {300, 0, 50, 300}}},
        {"grid, as many columns as fit", five,
         [](GameObject* g) {
             auto* grid = g->AddComponent<GridLayoutGroup>();
             grid->SetCellSize({100, 50});
             // Three columns need 3 * 100 + 2 * 10 = 320 and fit into 400, while a fourth would
             // need 430.
             grid->SetSpacing({10, 5});
         },
         {{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 55, 100, 50}, {110, 55, 100, 50}}},
        {"grid, two columns centred", five,
         [](GameObject* g) {
             auto* grid = g->AddComponent<GridLayoutGroup>();
             grid->SetCellSize({100, 50});
             grid->SetSpacing({10, 5});
             // Two columns are 210 wide and three rows 160 high, which gives the offsets 95 and
             // 70. The fifth cell stays in the left column, as the grid is centred as a block and
             // not row by row.
             grid->SetColumns(2);
             grid->SetChildAlignment(TextAlignment::Center);
         },
         {{95, 70, 100, 50}, {205, 70, 100, 50}, {95, 125, 100, 50}, {205, 125, 100, 50}, {95, 180, 100, 50}}},
    };
    for (const Row& row : rows) {
        GameObject* group = UIBuilder::Object(canvas, {.name = row.name, .size = Vector2(400, 300)});
        std::vector<RectTransform*> children;
        for (std::size_t i = 0; i < row.children.size(); ++i) {
            // Children arrive with any anchors and pivots; the group places them all the same.
            const Anchor anchor = i % 2 ? Anchor::Stretch : Anchor::BottomRight;
            children.push_back(RectTransform::Of(
                UIBuilder::Object(group, {.anchor = anchor, .pivot = Vector2(0.3f, 0.8f), .size = row.children[i]})));
            // A stretched child takes its size relative to its parent, so its plain size is set
            // once more to match the table.
            if (i % 2) children.back()->SetSize(row.children[i]);
        }
        // Counting this child would lengthen the centred and bottom-aligned blocks and shift every
        // visible one.
        UIBuilder::Object(group, {.name = "Hidden", .active = false});  // left out
        row.make(group);
        // Lays out immediately, so no frame has to pass before the rectangles are read.
        canvas->Rebuild();
        for (std::size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(BoxIn(RectTransform::Of(group), children[i]), row.expected[i]) << row.name << ", child " << i;
        // Takes the finished group out of the canvas before the next row builds its own.
        group->SetActive(false);
    }
}

TEST_F(UiTest, ListsFitTheirRowsAndCloseGapsWithoutHandPlacing) {
    // A results list: rows copied from a template, each a row of a name and an amount.
    auto* list = UIBuilder::Object(canvas, {.name = "List", .anchor = Anchor::TopLeft, .size = Vector2(500, 10)});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({.left = 8, .right = 8, .top = 12, .bottom = 12});
    column->SetSpacing(4);
    auto* fit = list->AddComponent<ContentSizeFitter>();
    // Only the width has to be switched on: the height is fitted as well, as the checks on the
    // list's height show. The starting size of 500x10 is replaced in both directions.
    fit->SetFitWidth(true);

    // The template stays inactive and merely serves as a source. Its copies start inactive too,
    // which is why each one is activated after copying.
    GameObject* row = UIBuilder::Object(canvas, {.name = "Row", .size = Vector2(0, 50), .active = false});
    row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
    row->AddComponent<ContentSizeFitter>()->SetFitWidth(true);
    auto* name = UIBuilder::Text(row, {.name = "Name", .text = "Bidder", .fontSize = 20});
    name->gameObject()->AddComponent<ContentSizeFitter>()->SetFitWidth(true);
    UIBuilder::Text(row, {.name = "Amount", .size = Vector2(80, 50), .text = "$1"});

    std::vector<GameObject*> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(Instantiate(row, list->transform()));
        rows.back()->SetActive(true);
    }
    // Changes the text of one copy alone. The new width has to pass from the label to its row and
    // on to the list within the single Rebuild below.
    rows[2]->transform()->Find("Name")->gameObject()->GetComponent<TextLabel>()->SetText("A longer bidder");
    canvas->Rebuild();

    // "Bidder" is 6 x 10 units wide at font 20 (headless metrics), "A longer bidder" 15 x 10.
    const RectTransform* listRect = RectTransform::Of(list);
    EXPECT_EQ(RectTransform::Of(rows[0])->size(), Vector2(60 + 10 + 80, 50));
    EXPECT_EQ(RectTransform::Of(rows[2])->size(), Vector2(150 + 10 + 80, 50));
    EXPECT_EQ(listRect->size(), Vector2(8 + 240 + 8, 12 + 4 * 50 + 3 * 4 + 12)) << "as wide as the widest row";
    // Each row is 50 high with a gap of 4, a step of 54 after the top padding of 12, so the last
    // row starts at 174.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BoxIn(listRect, RectTransform::Of(rows[i])).y, 12 + i * 54) << "row " << i;
    EXPECT_EQ(BoxIn(RectTransform::Of(rows[2]), RectTransform::Of(rows[2]->transform()->Find("Amount"))).x, 160);

    // A row taken out closes its gap; the list shrinks; a settled layout writes nothing.
    Destroy(rows[1]);
    canvas->Rebuild();
    // The third row moves up into the second slot, 12 + 54 = 66. No frame has run since Destroy,
    // so the layout must already leave out the destroyed row.
    EXPECT_EQ(BoxIn(listRect, RectTransform::Of(rows[2])).y, 12 + 54);
    EXPECT_EQ(listRect->size().y, 12 + 3 * 50 + 2 * 4 + 12);
    // Any write to the hierarchy would raise this revision, so an equal value after another
    // Rebuild shows that nothing was touched.
    const auto settled = HierarchyRevision::Current();
    canvas->Rebuild();
    EXPECT_EQ(HierarchyRevision::Current(), settled) << "laying out a settled list changed it";
}

TEST_F(UiTest, ScrollViewFollowsFingerAndWheelWithinItsContent) {
    int clicks = 0;
    // Drawn first, so it lies under the view's rows wherever they spill.
    UIBuilder::Image(canvas, {.name = "Below", .position = {0, -250}, .size = Vector2(400, 200)});
    ScrollView* scroll = UIBuilder::ScrollView(canvas, {.name = "Scroll", .size = Vector2(400, 300)});
    for (int i = 0; i < 10; ++i)
        UIBuilder::Button(scroll->content, {.name = "Row" + std::to_string(i), .size = Vector2(0, 100),
                                            .onClick = [&] { ++clicks; }});
    canvas->Rebuild();
    // Ten rows of 100 make 1000, less the 300 in view leaves 700 to scroll.
    EXPECT_EQ(scroll->MaxScrollOffset(), Vector2(0, 700));
    EXPECT_EQ(scroll->ScrollOffset(), Vector2(0));

    // Rows past the view's bottom edge are neither drawn nor hit; what lies below them is.
    const Vector2 belowView{960, 540 - 200};
    // The view spans y 390 to 690 on screen, so this point at 340 is 50 below its edge. The fourth
    // row extends there but is clipped, and the image behind it is hit.
    EXPECT_EQ(PointerDriver::HitAt(belowView).object->name(), "Below");
    int drawnRows = 0;
    // Searching backwards from position 0 matches only at the start of the name, so this is a
    // prefix test that adds 0 or 1.
    for (const UIElement& e : canvas->Elements()) drawnRows += e.object->name().rfind("Row", 0) == 0;
    EXPECT_EQ(drawnRows, 3);

    // A tap clicks its row; a drag scrolls with the finger and does not click.
    EXPECT_TRUE(PointerDriver::Tap("Row0"));
    EXPECT_EQ(clicks, 1);
    // Dragging up moves the content up with the finger, so 250 pixels raise the offset by 250 at
    // this screen size.
    EXPECT_TRUE(PointerDriver::Drag("Row0", {0, 250}));
    EXPECT_EQ(clicks, 1) << "a scroll is not a tap";
    EXPECT_EQ(scroll->ScrollOffset(), Vector2(0, 250));
    // Row5 now straddles the view's bottom edge (y 390): only its part inside takes presses.
    EXPECT_EQ(PointerDriver::HitAt({960, 415}).object->name(), "Row5");
    EXPECT_EQ(PointerDriver::HitAt({960, 365}).object->name(), "Below");
    EXPECT_TRUE(PointerDriver::Drag("Scroll", {300, 5000}));
    EXPECT_EQ(scroll->ScrollOffset(), Vector2(0, 700)) << "held at the end, and not sideways";

    // The wheel goes back up the list a step a notch, and stops at the start.
    EXPECT_TRUE(PointerDriver::Scroll("Scroll", {0, 1}));
    // One notch is worth 80 units, 700 - 80 = 620. Fifty notches would far overshoot, so the
    // offset stops at 0.
    EXPECT_EQ(scroll->ScrollOffset(), Vector2(0, 620));
    PointerDriver::Scroll("Scroll", {0, 50});
    EXPECT_EQ(scroll->ScrollOffset(), Vector2(0));

    // On a smaller screen a finger's pixels are still followed one for one.
    ui().SetScreenSize({960, 540});
    PointerDriver::Drag("Scroll", {0, 50});
    // At half the screen size one pixel covers two canvas units, so a drag of 50 pixels gives an
    // offset of 100.
    EXPECT_NEAR(scroll->ScrollOffset().y, 100.0f, 0.01f);

    // A list that shrinks below the view springs back to its start.
    for (int i = 3; i < 10; ++i) Destroy(GameObject::Find("Row" + std::to_string(i)));
    canvas->Rebuild();
    Frames(1);
    EXPECT_EQ(scroll->ScrollOffset(), Vector2(0));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
