/*
 * Drives one slider with queued finger input and checks its value, its fill and handle rectangles,
 * and its change events. Make() builds the element tree and hands back a rig of pointers into it,
 * while At() turns a fraction of the slider's width into a screen point. Input is only queued by
 * the Queue calls, so a frame has to run before the result is read.
 */
#include "UiFixture.h"

#include "engine/ui/Slider.h"

using namespace engine;
using testing_support::UiTest;

namespace {
struct SliderRig {
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
    // Stays empty until a test adds a listener that appends to it, since Make() adds none.
    std::vector<float> changes;
};
}  // namespace

class SliderTest : public UiTest {
protected:
    /// A 400-wide slider at the centre of the screen: background, fill area with its fill, and a
    /// handle track with a 20-wide handle.
    SliderRig Make() {
        auto* root = Element("Volume", {0, 0}, {400, 40});
        root->AddComponent<Image>();
        auto* fillArea = Element("Fill Area", {0, 0}, {0, 0}, root);
        Rect(fillArea)->SetAnchors({0, 0}, {1, 1});
        auto* fill = Element("Fill", {0, 0}, {0, 0}, fillArea);
        fill->AddComponent<Image>();
        auto* track = Element("Handle Slide Area", {0, 0}, {0, 0}, root);
        Rect(track)->SetAnchors({0, 0}, {1, 1});
        auto* handle = Element("Handle", {0, 0}, {20, 0}, track);
        handle->AddComponent<Image>();
        // The slider is filled in on the next line, once the fill and handle it will be given
        // exist.
        SliderRig rig{nullptr, Rect(fill), Rect(handle), {}};
        rig.slider = root->AddComponent<Slider>();
        rig.slider->fillRect = rig.fill;
        rig.slider->handleRect = rig.handle;
        rig.slider->SetValueWithoutNotify(0.0f);
        return rig;
    }
    // The 400-wide slider is centred on x = 960, so its left edge is 760 and a quarter is 860.
    // Fractions outside 0 to 1 give points beyond its ends.
    static Vector2 At(float fraction) { return {760.0f + 400.0f * fraction, 540.0f}; }
};

TEST_F(SliderTest, PressAndDragSetTheValueInItsRange) {
    SliderRig rig = Make();
    rig.slider->onValueChanged.AddListener([&](float v) { rig.changes.push_back(v); });
    rig.slider->SetRange(10.0f, 0.0f);  // backwards on purpose
    EXPECT_EQ(rig.slider->minValue(), 0.0f);
    EXPECT_EQ(rig.slider->maxValue(), 10.0f);

    ui().QueuePress(0, At(0.25f));
    Frames(1);
    EXPECT_FLOAT_EQ(rig.slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(rig.fill->anchorMax().x, 0.25f);
    EXPECT_NEAR(rig.handle->ScreenRect().center().x, At(0.25f).x, 0.01f);

    ui().QueueDrag(0, At(1.7f));  // past the end
    Frames(1);
    EXPECT_FLOAT_EQ(rig.slider->value(), 10.0f);
    // Drag and release share one frame and one point, and the list below expects a single 0 from
    // them.
    ui().QueueDrag(0, At(-3.0f));
    ui().QueueRelease(0, At(-3.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.0f);
    EXPECT_EQ(rig.changes, (std::vector<float>{2.5f, 10.0f, 0.0f}));

    rig.slider->SetWholeNumbers(true);
    // 0.62 of the range 0 to 10 is 6.2, which whole numbers bring to 6.
    ui().QueuePress(0, At(0.62f));
    ui().QueueRelease(0, At(0.62f));
    Frames(1);
    EXPECT_EQ(rig.slider->value(), 6.0f);
}

TEST_F(SliderTest, GrabbingTheHandleDoesNotJumpAndLockedSliderIgnoresFingers) {
    SliderRig rig = Make();
    rig.slider->SetValue(0.5f);
    // Take the handle 6 pixels right of its centre, then move 40 pixels right: +0.1.
    Vector2 grab = At(0.5f) + Vector2(6, 0);
    ui().QueuePress(0, grab);
    Frames(1);
    EXPECT_FLOAT_EQ(rig.slider->value(), 0.5f);
    ui().QueueDrag(0, grab + Vector2(40, 0));
    ui().QueueRelease(0, grab + Vector2(40, 0));
    Frames(1);
    // The 6-pixel grab offset is kept: the finger ends at 1006, the handle centre at 1000, and
    // (1000 - 760) / 400 is 0.6. Without the offset it would be 0.615.
    EXPECT_NEAR(rig.slider->value(), 0.6f, 1e-5f);

    rig.slider->SetInteractable(false);
    ui().QueuePress(0, At(0.1f));
    ui().QueueRelease(0, At(0.1f));
    Frames(1);
    EXPECT_NEAR(rig.slider->value(), 0.6f, 1e-5f);
}
