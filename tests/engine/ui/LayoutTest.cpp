/*
 * Checks where canvas elements end up in screen pixels and what the canvas puts in its draw list.
 * The tests place elements through the fixture's helpers, change anchors, parents, screen size or
 * tint, and compare ScreenRect or the result of Rebuild with figures worked out by hand. Screen y
 * points up, a rectangle's x and y are its lower left corner, and at the fixture's starting size
 * one canvas unit is one pixel, with the centre at (960, 540).
 */
#include <cmath>

#include "UiFixture.h"

#include "engine/core/Instantiate.h"
#include "engine/time/Tween.h"
#include "engine/ui/SpriteLibrary.h"

using namespace engine;
using testing_support::UiTest;

namespace {
// Allows 0.01 pixel for rounding from the scale factor. The label goes into the failure text
// because gtest reports the line inside this helper, not the one that called it.
void ExpectRect(const UIRect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}
}  // namespace

TEST_F(UiTest, ScreenCanvasScalesAnchoredElementsToTheWindow) {
    // A corner button and a stretched panel with a margin, as the HUD uses them.
    auto* corner = Element("Corner", {-20.0f, -30.0f}, {200.0f, 100.0f});
    Rect(corner)->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    Rect(corner)->SetPivot({1.0f, 1.0f});
    // Set after the anchors and pivot, so the offset counts from the canvas's top right corner to
    // the button's own top right corner.
    Rect(corner)->SetAnchoredPosition({-20.0f, -30.0f});
    auto* panel = Element("Panel", {0.0f, 0.0f}, {-40.0f, -40.0f});
    // With anchors on opposite corners the size is added to the parent's, so -40 leaves a margin
    // of 20 units on each side.
    Rect(panel)->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});

    struct Row {
        const char* name;
        Vector2 screen;
        float scale;
    };
    // The scale is the square root of (width / 1920) * (height / 1080). For 1080x1080 that is
    // sqrt(0.5625 * 1) = 0.75, which puts the corner button at x = 1080 - 220 * 0.75 = 915 and y =
    // 1080 - 130 * 0.75 = 982.5, sized 150 by 75.
    const Row rows[] = {
        {"reference 1920x1080", {1920, 1080}, 1.0f},
        {"same aspect 1280x720", {1280, 720}, 2.0f / 3.0f},
        {"wide phone 2400x1080", {2400, 1080}, std::sqrt(2400.0f / 1920.0f)},
        {"tall 1080x1080", {1080, 1080}, std::sqrt(1080.0f / 1920.0f)},
    };
    for (const Row& row : rows) {
        ui().SetScreenSize(row.screen);
        const float s = row.scale;
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5f) << row.name;
        ExpectRect(Rect(corner)->ScreenRect(), row.screen.x - 220 * s, row.screen.y - 130 * s, 200 * s, 100 * s,
                   std::string(row.name) + ": corner button");
        ExpectRect(Rect(panel)->ScreenRect(), 20 * s, 20 * s, row.screen.x - 40 * s, row.screen.y - 40 * s,
                   std::string(row.name) + ": stretched panel");
        // A resize never changes what the game set.
        EXPECT_EQ(Rect(corner)->anchoredPosition(), Vector2(-20.0f, -30.0f)) << row.name;
    }
}

TEST_F(UiTest, LocalAndAnchoredMovesStayInStep) {
    // The instruction bar: anchored to the top, moved by its anchored height; the fly-up:
    // moved by its local position. Both must survive a later layout pass and a resize.
    auto* bar = Element("Bar", {0.0f, 177.0f}, {800.0f, 120.0f});
    Rect(bar)->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    Rect(bar)->SetPivot({0.5f, 1.0f});
    Rect(bar)->SetAnchoredPosition({0.0f, 177.0f});
    // Local position counts from the canvas centre and the anchored one from the top edge, 540
    // units higher, so 177 becomes 717.
    EXPECT_EQ(Rect(bar)->localPosition(), Vector3(0.0f, 540.0f + 177.0f, 0.0f));

    Tween::AnchorPosY(Rect(bar), -31.0f, 1.0f).Ease(Ease::Linear);
    auto* flyUp = Element("FlyUp", {0.0f, 0.0f}, {100.0f, 50.0f});
    Tween::MoveLocal(flyUp->transform(), {968.0f, 526.0f, 0.0f}, 1.0f);
    // Runs past the one second tweens, so both elements stand at their end values.
    Seconds(1.2f);
    EXPECT_NEAR(Rect(bar)->anchoredPosition().y, -31.0f, 1e-4f);
    EXPECT_NEAR(Rect(flyUp)->anchoredPosition().x, 968.0f, 1e-4f);

    ui().SetScreenSize({1280, 720});
    EXPECT_NEAR(Rect(bar)->anchoredPosition().y, -31.0f, 1e-4f);
    // The pivot is on the bar's top edge, which therefore sits 31 units below the top of the
    // screen: 720 - 31 * 2/3, about 699.33 pixels.
    EXPECT_NEAR(Rect(bar)->ScreenRect().y + Rect(bar)->ScreenRect().height, 720.0f - 31.0f * 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(flyUp->transform()->localPosition(), Vector3(968.0f, 526.0f, 0.0f));
}

TEST_F(UiTest, ReparentedOverlayKeepsItsScreenPlace) {
    // An overlay made under a turned, scaled and offset control, then lifted to the root so it
    // draws above everything: it must not jump.
    auto* panel = Element("Panel", {300.0f, -200.0f}, {600.0f, 400.0f});
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* control = Element("bidBtn", {100.0f, 50.0f}, {200.0f, 80.0f}, panel);
    control->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto* overlay = Element("Overlay", {10.0f, 20.0f}, {120.0f, 60.0f}, control);
    UIRect before = Rect(overlay)->ScreenRect();

    // The panel's half scale and the control's quarter turn no longer reach the overlay through
    // its parents, so keeping its place means folding them into its own local values.
    overlay->transform()->SetParent(canvasObject->transform(), true);
    ExpectRect(Rect(overlay)->ScreenRect(), before.x, before.y, before.width, before.height, "after re-parenting");
    // A layout pass places elements from their anchored values again, which would expose a move
    // that had updated the transform alone.
    canvas->Rebuild();
    ExpectRect(Rect(overlay)->ScreenRect(), before.x, before.y, before.width, before.height, "after a layout pass");
    // Last among its siblings means drawn last, hence on top.
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), canvasObject->transform()->childCount() - 1);

    // Without keeping the world placement the overlay keeps its local numbers instead.
    auto* other = Element("Other", {10.0f, 20.0f}, {120.0f, 60.0f}, control);
    other->transform()->SetParent(canvasObject->transform(), false);
    EXPECT_EQ(Rect(other)->anchoredPosition(), Vector2(10.0f, 20.0f));
}

TEST_F(UiTest, InstantiatedRowKeepsItsAnchoringUnderItsNewParent) {
    // A list row anchored across the top of whatever content panel it lands in.
    auto* content = Element("Content", {0.0f, 0.0f}, {600.0f, 500.0f});
    auto* row = Element("Row", {0.0f, 0.0f}, {0.0f, 80.0f});
    Rect(row)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Rect(row)->SetPivot({0.5f, 1.0f});
    Rect(row)->SetAnchoredPosition({0.0f, -10.0f});

    GameObject* copy = Instantiate(row, content->transform());
    canvas->Rebuild();
    EXPECT_EQ(Rect(copy)->anchoredPosition(), Vector2(0.0f, -10.0f));
    // The content panel is centred, so its left edge is 960 - 300 = 660 and its top 540 + 250 =
    // 790. The row hangs 10 below that top and is 80 high, so its bottom is at 700, and its width
    // setting of zero stretches to the panel's 600.
    ExpectRect(Rect(copy)->ScreenRect(), 960 - 300, 540 + 250 - 90, 600, 80, "row in the content panel");
}

TEST_F(UiTest, ImageFillIsClampedAndNativeSizeComesFromTheSprite) {
    Image* bar = ImageAt("XpBar", {0, 0}, {10, 10});
    // NaN fails both comparisons below, so it too has to come back as a number within the range.
    for (float in : {-0.5f, 0.25f, 1.5f, std::nanf("")}) {
        bar->SetFillAmount(in);
        EXPECT_GE(bar->fillAmount(), 0.0f) << in;
        EXPECT_LE(bar->fillAmount(), 1.0f) << in;
    }
    bar->SetFillAmount(0.25f);
    EXPECT_EQ(bar->fillAmount(), 0.25f);

    SpriteLibrary::Register("xpBar", {412, 36});
    bar->SetSprite("xpBar");
    EXPECT_TRUE(bar->SetNativeSize());
    EXPECT_EQ(Rect(bar->gameObject())->size(), Vector2(412, 36));
    // An unknown sprite has no size to copy: the call reports false and the size taken from xpBar
    // stays.
    bar->SetSprite("missing");
    EXPECT_FALSE(bar->SetNativeSize());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sprite 'missing' is unknown"));
    EXPECT_EQ(Rect(bar->gameObject())->size(), Vector2(412, 36));
    // The library is reached through static calls, so the entry could otherwise carry over into
    // later tests.
    SpriteLibrary::Clear();
}

TEST_F(UiTest, DrawListCarriesTintAndGroupAlpha) {
    auto* panel = Element("Panel", {0, 0}, {400, 400});
    panel->AddComponent<PanelGroup>()->SetAlpha(0.5f);
    auto* inner = Element("Inner", {0, 0}, {300, 300}, panel);
    inner->AddComponent<PanelGroup>()->SetAlpha(0.5f);
    Button* b = ButtonAt("Btn", {0, 0}, {100, 100}, inner);
    b->GetComponent<Image>()->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    b->SetInteractable(false);

    const auto& elements = canvas->Rebuild();
    // Neither panel has an Image, so the button is the lone entry.
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].object, b->gameObject());
    // Group alphas multiply down the tree, 0.5 * 0.5 = 0.25, on top of the image's colour and the
    // button's disabled tint.
    const Color expected = Color(1.0f, 0.5f, 0.0f, 1.0f) * b->colors.disabled * Color(1, 1, 1, 0.25f);
    EXPECT_NEAR(elements[0].color.x, expected.x, 1e-6f);
    EXPECT_NEAR(elements[0].color.y, expected.y, 1e-6f);
    EXPECT_NEAR(elements[0].color.w, expected.w, 1e-6f);
    ExpectRect(elements[0].bounds, 910, 490, 100, 100, "button bounds");

    // Two groups on one object both count, as they do for the button's own gating.
    auto* doubled = Element("Doubled", {0, 0}, {50, 50});
    doubled->AddComponent<PanelGroup>()->SetAlpha(0.5f);
    doubled->AddComponent<PanelGroup>()->SetInteractable(false);
    Element("Shown", {0, 0}, {50, 50}, doubled)->AddComponent<Image>();
    const auto& again = canvas->Rebuild();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NEAR(again[1].groupAlpha, 0.5f, 1e-6f);
    EXPECT_FALSE(again[1].takesInput) << "the second group's gate is applied";
}
