/*
 * Counts how often the interface lays itself out, to show that it does so when something on the
 * canvas changes and not when the rest of the scene does. A helper routes one press per frame and
 * returns how far the pass counter rose. One test lets physics move bodies for many frames, and
 * the other applies a table of single changes and compares each with its expected count.
 */
#include "UiFixture.h"

#include <functional>

#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using testing_support::UiTest;

namespace {

/// A canvas over a pile of falling boxes, with a press routed every frame as a thumb on the
/// screen would, so any change the routing counts shows as a layout pass.
class LayoutCacheTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = ButtonAt("Button", {0, 0}, {200, 200});
        for (int i = 0; i < 20; ++i) {
            GameObject* box = GameObject::Create("Box");
            // Five columns 1.5 apart, each box 0.7 higher than the one before. Boxes sharing a
            // column are therefore 3.5 apart and have room to fall.
            box->transform()->SetPosition({(i % 5) * 1.5f, 1.0f + i * 0.7f, 0.0f});
            box->AddComponent<BoxCollider>();
            box->AddComponent<Rigidbody>();
        }
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->size = {40.0f, 1.0f, 40.0f};
        // Absorbs the first layout of the new canvas, so that tests start from a settled state.
        PressFrame();
    }
    /// One frame with a press and release at the screen's centre; the layout passes it made.
    std::uint64_t PressFrame() {
        // The counter only ever accumulates, so the passes of this frame are the difference across
        // it.
        const std::uint64_t before = ui().LayoutPasses();
        // The centre of a 1920x1080 screen, where the button sits. The point still lies on the
        // screen after a test shrinks it to 1280x720.
        ui().QueuePress(1, {960.0f, 540.0f});
        ui().QueueRelease(1, {960.0f, 540.0f});
        Frames(1);
        return ui().LayoutPasses() - before;
    }
    Button* button = nullptr;
};

TEST_F(LayoutCacheTest, PhysicsMovingBodiesLeavesTheLayoutAlone) {
    GameObject* box = GameObject::Find("Box");
    // Copied before any stepping, since the position itself changes as the box falls.
    const Vector3 start = box->transform()->position();
    std::uint64_t passes = 0;
    for (int i = 0; i < 30; ++i) passes += PressFrame();
    // Guards the check below: zero passes would prove nothing if the boxes had not moved.
    ASSERT_LT(box->transform()->position().y, start.y - 0.5f) << "the boxes should have fallen";
    EXPECT_EQ(passes, 0u) << "bodies written back by physics made the interface lay itself out again";
}

TEST_F(LayoutCacheTest, EveryInterfaceChangeIsLaidOutOnceAndSceneChangesAreNot) {
    auto* group = button->gameObject()->AddComponent<PanelGroup>();
    GameObject* prop = GameObject::Create("Prop");
    GameObject* holder = GameObject::Create("CanvasHolder");
    // A label over a bidder, laid out once as the window does when it draws it.
    Canvas* overBidder = UIBuilder::WorldCanvas("BidderLabel", prop, {300, 100});
    TextLabel* bid = UIBuilder::Text(overBidder, {.text = "$100"});
    overBidder->Rebuild();
    // Takes the pass caused by adding the panel group and the label, which would otherwise be
    // charged to the first row.
    PressFrame();
    struct Row {
        const char* name;
        // A std::function, because every lambda has its own type and the table needs a single one.
        // The lambdas capture locals by reference and are called while those are still in scope.
        std::function<void()> change;
        std::uint64_t passes;
    };
    // The rows run in order on one scene and build on each other. "New" is created before it is
    // destroyed, the hidden button is shown again before it is copied, and the canvas goes under
    // the holder before the holder is hidden. Moving a row can change what later rows find.
    const Row rows[] = {
        {"element moved", [&] { Rect(button->gameObject())->SetAnchoredPosition({10, 0}); }, 1},
        {"element's local position written", [&] { button->transform()->SetLocalPosition({20, 0, 0}); }, 1},
        {"element resized", [&] { Rect(button->gameObject())->SetSizeDelta({220, 220}); }, 1},
        {"graphic stops taking input", [&] { button->GetComponent<Image>()->SetRaycastTarget(false); }, 1},
        {"graphic disabled", [&] { button->GetComponent<Image>()->SetEnabled(false); }, 1},
        {"panel group gates input", [&] { group->SetInteractable(false); }, 1},
        {"element hidden", [&] { button->gameObject()->SetActive(false); }, 1},
        {"element shown", [&] { button->gameObject()->SetActive(true); }, 1},
        {"element created", [&] { ImageAt("New", {300, 0}, {50, 50}); }, 1},
        {"element copied", [&] { Instantiate(button->gameObject(), canvasObject->transform()); }, 1},
        {"element destroyed", [&] { Destroy(GameObject::Find("New")); }, 1},
        {"element re-ordered", [&] { button->transform()->SetAsLastSibling(); }, 1},
        {"canvas order", [&] { canvas->SetSortingOrder(3); }, 1},
        {"screen resized", [&] { ui().SetScreenSize({1280, 720}); }, 1},
        {"canvas moved under a plain object", [&] { canvasObject->transform()->SetParent(holder->transform()); }, 1},
        {"plain ancestor of the canvas hidden", [&] { holder->SetActive(false); }, 1},
        {"plain ancestor of the canvas shown", [&] { holder->SetActive(true); }, 1},
        {"scene object moved", [&] { prop->transform()->SetPosition({3, 4, 5}); }, 0},
        {"world label turned to the camera", [&] { overBidder->transform()->SetRotation(Math::Euler({0, 40, 0})); }, 0},
        {"world label's text moved", [&] { RectTransform::Of(bid)->SetAnchoredPosition({5, 5}); }, 0},
        {"scene object hidden", [&] { prop->SetActive(false); }, 0},
        {"scene object made", [&] { GameObject::Create("Other")->AddComponent<BoxCollider>(); }, 0},
        {"scene object destroyed", [&] { Destroy(GameObject::Find("Other")); }, 0},
        {"nothing", [] {}, 0},
    };
    for (const Row& row : rows) {
        row.change();
        // The count must match exactly: a missed change gives 0 where 1 is expected, and a change
        // laid out twice gives 2.
        EXPECT_EQ(PressFrame(), row.passes) << row.name;
    }
}

}  // namespace
