/*
 * Checks the overlay that points a hand at a control: where the hand goes for a given control
 * name, which picture the overlay takes over, and how it leaves the control for the canvas without
 * shifting on screen. The cases copy one template, loaded during set-up, under a freshly made
 * control and read the copy's public fields. Hand and picture are read straight after the copy,
 * while the move to the canvas needs simulated time to pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../engine/ui/UiFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "src/tutorial/TutorialFader.h"
#include "src/world/TutorialHudBuilder.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The town's overlay template copied under controls of a plain canvas.
class TutorialFaderTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // An earlier test may already have registered the path, so the builder is added only when
        // it is missing.
        if (!Resources::IsRegistered("Test/TutorialFader")) Resources::Register("Test/TutorialFader", &TutorialHudBuilder::BuildFaderTemplate);
        faderTemplate = Resources::Load("Test/TutorialFader");
    }
    TutorialFader* OverlayOn(GameObject* control) {
        return Instantiate(faderTemplate, control->transform(), false)->GetComponent<TutorialFader>();
    }
    static Vector2 Hand(const TutorialFader* fader) { return fader->handTransform->anchoredPosition(); }
    static float HandTurn(const TutorialFader* fader) {
        const float z = fader->handTransform->eulerAngles().z;
        // A turn of -90 degrees can come back as 270; taking 360 off anything above 180 gives 270
        // - 360 = -90, which matches the sign used in the table.
        return z > 180.0f ? z - 360.0f : z;
    }

    GameObject* faderTemplate = nullptr;
};

TEST_F(TutorialFaderTest, TheHandIsPlacedByTheControlsName) {
    const TutorialFader* plain = OverlayOn(ButtonAt("interactBtnGO", {0, 0}, {160, 150})->gameObject());
    // This overlay's hand serves as the template's own placement, the value expected below where a
    // name moves or turns nothing.
    const Vector2 templatePlace = Hand(plain);
    const float templateTurn = HandTurn(plain);
    struct Row {
        const char* name;
        Vector2 hand;
        float turn;  // degrees about the screen's normal
    };
    // The back button's row moves the hand yet keeps the template's turn, and the last row keeps
    // both, so place and turn are told apart.
    const Row rows[] = {
        {"auctionsBtn", {-170.0f, -8.0f}, -90.0f},
        {"auctionSelectionPanelBackBtn", {32.0f, -150.0f}, templateTurn},
        {"playerBidBtn", {356.0f, 102.0f}, 90.0f},
        {"itemSellBtn", {-170.0f, 0.0f}, -90.0f},
        {"auctionSelectionUnitPanel", {-420.0f, 52.0f}, -90.0f},
        {"areaCard1", {40.0f, -330.0f}, 0.0f},
        // Several words: each placement in the table's order, the last one winning.
        {"backBtn_bidBtn", {356.0f, 102.0f}, 90.0f},
        {"bidBtnitemSellBtn", {-170.0f, 0.0f}, -90.0f},
        {"wareHouseBtn", templatePlace, templateTurn},
    };
    for (const Row& row : rows) {
        const TutorialFader* fader = OverlayOn(ButtonAt(row.name, {0, 0}, {200, 100})->gameObject());
        EXPECT_NEAR(Hand(fader).x, row.hand.x, 1e-3f) << row.name;
        EXPECT_NEAR(Hand(fader).y, row.hand.y, 1e-3f) << row.name;
        EXPECT_NEAR(HandTurn(fader), row.turn, 1e-3f) << row.name;
        EXPECT_EQ(fader->ControlName(), row.name);
    }
    // Both names with a back button in them write this log line, while playerBidBtn is placed
    // without one.
    EXPECT_TRUE(log.Contains("name Parent: auctionSelectionPanelBackBtn", true));
    EXPECT_TRUE(log.Contains("name Parent: backBtn_bidBtn", true));
    EXPECT_FALSE(log.Contains("name Parent: playerBidBtn"));
}

TEST_F(TutorialFaderTest, ItCopiesTheControlsPictureAndMovesOverTheInterfaceKeepingItsPlace) {
    GameObject* panel = Element("Panel", {300, -200}, {600, 400});
    Image* control = ImageAt("sellBtn", {100, 50}, {180, 90}, panel);
    control->SetSprite("Button");
    TutorialFader* fader = OverlayOn(control->gameObject());
    EXPECT_EQ(fader->buttonImage->sprite(), "Button");
    const UIRect before = Rect(control->gameObject())->ScreenRect();
    EXPECT_EQ(fader->parentRoot.Get(), canvasObject->transform());

    // The two waits bracket the delay of the move: after 0.05 s the overlay is still the control's
    // child, after 0.15 s in total it hangs on the canvas.
    Seconds(0.05f);
    EXPECT_EQ(fader->transform()->parent(), control->transform());
    Seconds(0.1f);
    EXPECT_EQ(fader->transform()->parent(), canvasObject->transform());
    EXPECT_EQ(canvasObject->transform()->GetChild(canvasObject->transform()->childCount() - 1), fader->transform())
        << "drawn last: over the rest of the canvas";
    const UIRect after = Rect(fader->gameObject())->ScreenRect();
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
    EXPECT_NEAR(after.width, before.width, 0.5f);
    EXPECT_NEAR(after.height, before.height, 0.5f);

    // A control without a picture leaves the template's.
    GameObject* bare = Element("bare", {0, 0}, {100, 100});
    const std::string templatePicture = faderTemplate->GetComponent<TutorialFader>()->buttonImage->sprite();
    EXPECT_EQ(OverlayOn(bare)->buttonImage->sprite(), templatePicture);
}

}  // namespace
