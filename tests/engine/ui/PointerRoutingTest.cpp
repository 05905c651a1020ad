/*
 * Checks which element a pointer event reaches and what a button makes of it. Tests queue presses,
 * drags and releases under a pointer id, then run a frame or call ProcessQueued to deliver them in
 * order. The element under a press holds that pointer until its release, so later drags do not
 * hand it to another element. Raycast asks the hit question directly, without pressing anything.
 * Most tests stack elements at the screen centre, where later siblings lie on top.
 */
#include "UiFixture.h"

#include "engine/core/Instantiate.h"

using namespace engine;
using testing_support::UiTest;

namespace {
/// Counts what a button reports.
struct Counter {
    int clicks = 0, presses = 0, releases = 0;
    // The listeners keep a pointer to this counter, so it must stay at the same address and
    // outlive the last event the button reports to it.
    void Watch(Button* b) {
        b->onClick.AddListener([this] { ++clicks; });
        b->onPress.AddListener([this] { ++presses; });
        b->onRelease.AddListener([this] { ++releases; });
    }
};
// The middle of the 1920x1080 reference screen, where canvas offsets from the centre equal pixel
// offsets.
const Vector2 kCentre{960.0f, 540.0f};
}  // namespace

TEST_F(UiTest, PressGoesToTopmostElementThatTakesInput) {
    // Back and Front overlap at the centre; Front is drawn later, so it is on top.
    Button* back = ButtonAt("Back", {0, 0}, {400, 400});
    auto* group = Element("Group", {0, 0}, {400, 400});
    auto* panelGroup = group->AddComponent<PanelGroup>();
    Button* front = ButtonAt("Front", {0, 0}, {200, 200}, group);

    EXPECT_EQ(ui().Raycast(kCentre).object, front->gameObject());
    // Front reaches 100 to each side of the centre and Back 200, so 150 hits Back alone.
    EXPECT_EQ(ui().Raycast(kCentre + Vector2(150, 0)).object, back->gameObject()) << "outside Front, inside Back";
    EXPECT_FALSE(ui().Raycast({5, 5})) << "nothing at the corner";

    struct Row {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    };
    // Each change takes Front out of the running and its undo brings it back, so the rows stay
    // independent. They cover the group, the graphic, the object itself and the drawing order.
    const Row rows[] = {
        {"group not blocking", [&] { panelGroup->SetBlocksRaycasts(false); }, [&] { panelGroup->SetBlocksRaycasts(true); }},
        {"group not interactable", [&] { panelGroup->SetInteractable(false); }, [&] { panelGroup->SetInteractable(true); }},
        {"graphic not a raycast target", [&] { front->GetComponent<Image>()->SetRaycastTarget(false); },
         [&] { front->GetComponent<Image>()->SetRaycastTarget(true); }},
        {"front hidden", [&] { front->gameObject()->SetActive(false); }, [&] { front->gameObject()->SetActive(true); }},
        {"group drawn first", [&] { group->transform()->SetAsFirstSibling(); }, [&] { group->transform()->SetAsLastSibling(); }},
    };
    for (const Row& row : rows) {
        row.change();
        EXPECT_EQ(ui().Raycast(kCentre).object, back->gameObject()) << row.name;
        row.undo();
        EXPECT_EQ(ui().Raycast(kCentre).object, front->gameObject()) << "undoing " << row.name;
    }

    // An inner group that ignores its parents is gated by itself alone.
    panelGroup->SetBlocksRaycasts(false);
    front->gameObject()->AddComponent<PanelGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(ui().Raycast(kCentre).object, front->gameObject());

    // A canvas sorted above takes the point first, whatever was made first.
    auto* overlay = GameObject::Create("Overlay", nullptr, std::make_unique<RectTransform>());
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    auto* cover = Element("Cover", {0, 0}, {50, 50}, overlay);
    cover->AddComponent<Image>();
    // Overlay was made later but has order 5, so at order 10 this canvas still wins. Dropping it
    // to 0 puts Cover on top.
    canvas->SetSortingOrder(10);
    EXPECT_EQ(ui().Raycast(kCentre).object, front->gameObject());
    canvas->SetSortingOrder(0);
    EXPECT_EQ(ui().Raycast(kCentre).object, cover);
}

TEST_F(UiTest, ButtonClicksOnlyOnReleaseOverItself) {
    Button* a = ButtonAt("A", {-200, 0}, {100, 100});
    Button* b = ButtonAt("B", {200, 0}, {100, 100});
    Counter ca, cb;
    ca.Watch(a);
    cb.Watch(b);
    const Vector2 overA = kCentre + Vector2(-200, 0), overB = kCentre + Vector2(200, 0);

    // The press gets a frame of its own so the held state can be seen before the release arrives.
    ui().QueuePress(0, overA);
    Frames(1);
    EXPECT_EQ(ca.presses, 1);
    EXPECT_EQ(ca.clicks, 0) << "a press alone is no click";
    EXPECT_TRUE(a->isPressed());
    // A keeps the pointer while it is over B, so B sees neither a press nor a release.
    ui().QueueDrag(0, overB);
    ui().QueueRelease(0, overB);
    Frames(1);
    EXPECT_EQ(ca.clicks, 0) << "released over another button";
    EXPECT_EQ(cb.clicks, 0) << "B never took the press";
    EXPECT_EQ(cb.presses, 0);
    EXPECT_EQ(ca.releases, 1) << "the release still goes to the button that took the press";

    // Leaving and coming back before the release still clicks.
    ui().QueuePress(0, overA);
    ui().QueueDrag(0, overB);
    ui().QueueDrag(0, overA);
    ui().QueueRelease(0, overA);
    Frames(1);
    EXPECT_EQ(ca.clicks, 1);
    EXPECT_FALSE(a->isPressed());
}

TEST_F(UiTest, DisabledButtonOrGroupRefusesThePress) {
    Button* below = ButtonAt("Below", {0, 0}, {300, 300});
    auto* groupObject = Element("Group", {0, 0}, {300, 300});
    auto* group = groupObject->AddComponent<PanelGroup>();
    Button* top = ButtonAt("Top", {0, 0}, {100, 100}, groupObject);
    Counter cbelow, ctop;
    cbelow.Watch(below);
    ctop.Watch(top);
    // Press and release share a frame, so a tap that gets through counts one press and one click.
    auto tap = [&] {
        ui().QueuePress(1, kCentre);
        ui().QueueRelease(1, kCentre);
        Frames(1);
    };

    // A disabled button and a locked group differ: the button still absorbs the press, while the
    // group's elements drop out of hit testing and the press falls to Below.
    top->SetInteractable(false);
    tap();
    EXPECT_EQ(ctop.presses + ctop.clicks, 0) << "a disabled button takes nothing";
    EXPECT_EQ(cbelow.clicks, 0) << "...and still covers what lies below it";
    EXPECT_EQ(top->GetComponent<Image>()->tint(), top->colors.disabled);

    top->SetInteractable(true);
    group->SetInteractable(false);
    // Changing the group does not touch the button itself; the layout pass brings the group's
    // state into its tint.
    canvas->Rebuild();
    EXPECT_EQ(top->GetComponent<Image>()->tint(), top->colors.disabled) << "a locked group shows its buttons disabled";
    tap();
    EXPECT_EQ(ctop.clicks, 0);
    EXPECT_EQ(cbelow.clicks, 1) << "a non-interactable group lets the press through";

    // Disabled between press and release: the release does not click.
    group->SetInteractable(true);
    // The frame between press and release lets the button take the pointer first, so disabling it
    // hits a press already under way.
    ui().QueuePress(1, kCentre);
    Frames(1);
    EXPECT_EQ(top->GetComponent<Image>()->tint(), top->colors.pressed);
    top->SetInteractable(false);
    ui().QueueRelease(1, kCentre);
    Frames(1);
    // The taps above gave Top no press, so this single one is the press just made.
    EXPECT_EQ(ctop.presses, 1);
    EXPECT_EQ(ctop.clicks, 0);
}

TEST_F(UiTest, StrayPointerEventsAreIgnored) {
    Button* b = ButtonAt("B", {0, 0}, {100, 100});
    Counter c;
    c.Watch(b);

    ui().QueueRelease(3, kCentre);           // release without a press
    ui().QueueDrag(4, kCentre);              // drag from a pointer never pressed
    // The press found nothing, so pointer 5 has no element to report to, and moving onto the
    // button later does not pick it up.
    ui().QueuePress(5, {1, 1});              // press outside every element
    ui().QueueDrag(5, kCentre);
    ui().QueueRelease(5, kCentre);
    Frames(1);
    EXPECT_EQ(c.presses + c.releases + c.clicks, 0);
    EXPECT_FALSE(ui().IsPointerDown(5));

    // Destroyed between press and release.
    ui().QueuePress(0, kCentre);
    Frames(1);
    // The pointer still refers to the button when it goes away, so the release has to cope with a
    // target that no longer exists.
    Destroy(b->gameObject());
    ui().QueueRelease(0, kCentre);
    Frames(2);
    EXPECT_EQ(c.clicks, 0);
    EXPECT_FALSE(ui().IsPointerDown(0));

    // A second press on a pointer that is still down lets the first one go, unclicked.
    Button* again = ButtonAt("Again", {0, 0}, {100, 100});
    Counter c2;
    c2.Watch(again);
    // The second press first ends the earlier one, giving a release without a click. The final
    // release then adds the second release and the only click: 2 presses, 2 releases, 1 click.
    ui().QueuePress(0, kCentre);
    ui().QueuePress(0, kCentre);
    ui().QueueRelease(0, kCentre);
    Frames(1);
    EXPECT_EQ(c2.presses, 2);
    EXPECT_EQ(c2.releases, 2);
    EXPECT_EQ(c2.clicks, 1);
}

TEST_F(UiTest, ClickHandlersCopyWithTheirTemplate) {
    // A row template whose button closes the row: the copy's button must close the copy.
    struct Closer : Component {
        int closed = 0;
        void Close() { ++closed; }
    };
    Button* rowButton = ButtonAt("Row", {0, 0}, {100, 100});
    auto* closer = rowButton->gameObject()->AddComponent<Closer>();
    // Registered as a component and a member function rather than a lambda, so copying can point
    // the listener at the matching component on the copy.
    rowButton->onClick.AddListener(closer, &Closer::Close);
    // The template lies at the same spot as its copy, so it is hidden to leave the tap to the copy
    // alone.
    rowButton->gameObject()->SetActive(false);

    GameObject* copy = Instantiate(rowButton->gameObject(), canvasObject->transform());
    copy->SetActive(true);
    ui().QueuePress(0, kCentre);
    ui().QueueRelease(0, kCentre);
    Frames(1);
    EXPECT_EQ(copy->GetComponent<Closer>()->closed, 1);
    EXPECT_EQ(closer->closed, 0);

    // Removing the listener by the copy's own Closer leaves none, which shows that the copy held
    // no second listener aimed at the template.
    copy->GetComponent<Button>()->onClick.RemoveListener(copy->GetComponent<Closer>(), &Closer::Close);
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.ListenerCount(), 0u);
}

TEST_F(UiTest, QueuedPressesSeeEveryChangeSinceTheLastLayout) {
    Button* back = ButtonAt("Back", {0, 0}, {400, 400});
    auto* group = Element("Group", {0, 0}, {400, 400});
    auto* panelGroup = group->AddComponent<PanelGroup>();
    Button* front = ButtonAt("Front", {0, 0}, {200, 200}, group);
    Counter backCount, frontCount;
    backCount.Watch(back);
    frontCount.Watch(front);
    // Lies 60 to the right of the centre: inside Front at its full half width of 100, outside it
    // once shrunk to a half width of 50, and inside Back throughout.
    const Vector2 at = kCentre + Vector2(60, 0);
    auto pressAndRelease = [&] {
        ui().QueuePress(1, at);
        ui().QueueRelease(1, at);
        // Handles the queue without running a frame, so no regular layout pass can hide a change
        // that was missed.
        ui().ProcessQueued();
    };
    pressAndRelease();
    ASSERT_EQ(frontCount.presses, 1);

    // Unlike Raycast, queued events reuse the last layout unless something changed since.
    struct Row {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const Row rows[] = {
        {"group not interactable", [&] { panelGroup->SetInteractable(false); }, [&] { panelGroup->SetInteractable(true); }},
        {"front hidden", [&] { front->gameObject()->SetActive(false); }, [&] { front->gameObject()->SetActive(true); }},
        {"front button disabled", [&] { front->GetComponent<Image>()->SetEnabled(false); },
         [&] { front->GetComponent<Image>()->SetEnabled(true); }},
        {"front moved away", [&] { Rect(front->gameObject())->SetAnchoredPosition({600, 0}); },
         [&] { Rect(front->gameObject())->SetAnchoredPosition({0, 0}); }},
        {"front shrunk", [&] { Rect(front->gameObject())->SetSizeDelta({100, 100}); },
         [&] { Rect(front->gameObject())->SetSizeDelta({200, 200}); }},
        {"group drawn first", [&] { group->transform()->SetAsFirstSibling(); }, [&] { group->transform()->SetAsLastSibling(); }},
    };
    for (const Row& row : rows) {
        // Counts are compared with the values before the change, since they add up over the rows.
        int backBefore = backCount.presses, frontBefore = frontCount.presses;
        row.change();
        pressAndRelease();
        EXPECT_EQ(backCount.presses, backBefore + 1) << row.name;
        // The undo is a change as well and must also be noticed, or the next press would still go
        // to Back.
        row.undo();
        pressAndRelease();
        EXPECT_EQ(frontCount.presses, frontBefore + 1) << "undoing " << row.name;
    }

    // A handler that opens a cover is seen by the next event of the same batch.
    auto* cover = ImageAt("Cover", {0, 0}, {300, 300});
    cover->gameObject()->SetActive(false);
    front->onClick.AddListener([&] { cover->gameObject()->SetActive(true); });
    int frontBefore = frontCount.presses;
    // The release of pointer 1 clicks Front, whose handler shows the cover, so the layout has to
    // be refreshed before pointer 2's press in the same batch.
    ui().QueuePress(1, at);
    ui().QueueRelease(1, at);
    ui().QueuePress(2, at);
    ui().ProcessQueued();
    EXPECT_EQ(frontCount.presses, frontBefore + 1) << "the second press lands on the cover";
    // The cover is a plain image without a button, yet it takes and holds the pointer.
    EXPECT_EQ(ui().PressedObject(2), cover->gameObject());
}

// A second finger on a button the first holds (a thumb on the gas, the other hand joining it)
// must neither press it again nor let it go early, and the two make one click.
TEST_F(UiTest, FingersOverlappingOnAButtonMakeOnePress) {
    Button* button = ButtonAt("Gas", {0, 0}, {200, 200});
    // 400 to the right of the centre, well outside the button's half width of 100.
    const Vector2 off = kCentre + Vector2(400, 0);
    struct Row {
        const char* name;
        Vector2 firstLift, secondLift;
        int clicks;
    };
    // The place where the last finger lifts decides the click; where the first one lifted does not
    // matter.
    const Row rows[] = {
        {"both lift over it", kCentre, kCentre, 1},
        {"the last lifts away from it", kCentre, off, 0},
        {"the first lifts away, the last over it", off, kCentre, 1},
    };
    for (const Row& row : rows) {
        // The previous row's counter has gone out of scope, so its listeners must be removed
        // before the button reports anything again.
        button->onClick.RemoveAllListeners();
        button->onPress.RemoveAllListeners();
        button->onRelease.RemoveAllListeners();
        Counter count;
        count.Watch(button);
        ui().QueuePress(1, kCentre);
        ui().QueuePress(2, kCentre);
        Frames(1);
        EXPECT_EQ(count.presses, 1) << row.name;
        ui().QueueDrag(1, row.firstLift);
        ui().QueueRelease(1, row.firstLift);
        // The first finger's release is handled in its own frame, so the checks below see the
        // button held by the second finger alone.
        Frames(1);
        EXPECT_TRUE(button->isPressed()) << row.name << ": the second finger still holds it";
        EXPECT_EQ(count.releases, 0) << row.name;
        EXPECT_EQ(count.clicks, 0) << row.name;
        ui().QueueDrag(2, row.secondLift);
        ui().QueueRelease(2, row.secondLift);
        Frames(1);
        EXPECT_FALSE(button->isPressed()) << row.name;
        EXPECT_EQ(count.presses, 1) << row.name;
        EXPECT_EQ(count.releases, 1) << row.name;
        EXPECT_EQ(count.clicks, row.clicks) << row.name;
    }
}
