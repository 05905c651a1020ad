/*
 * Checks the driver that lets scripts work the UI by element name instead of by coordinates. Taps
 * and drags go through the same hit testing as real pointers, so a hidden or covered target makes
 * the call return false and log the reason. The click counters show that a failed tap reaches no
 * button.
 */
#include "UiFixture.h"

#include "engine/ui/PointerDriver.h"
#include "engine/ui/TouchZone.h"

using namespace engine;
using testing_support::UiTest;

TEST_F(UiTest, DriverTapsByNameOrPathAndSaysWhyItMissed) {
    auto* hud = Element("HUD", {0, 0}, {1920, 1080});
    Button* auctions = ButtonAt("auctionsBtn", {-600, 300}, {160, 160}, hud);
    auto* pause = Element("PausePanel", {0, 0}, {600, 400}, hud);
    Button* resume = ButtonAt("resumeBtn", {0, -100}, {200, 80}, pause);
    int auctionClicks = 0, resumeClicks = 0;
    auctions->onClick.AddListener([&] { ++auctionClicks; });
    resume->onClick.AddListener([&] { ++resumeClicks; });

    EXPECT_TRUE(PointerDriver::Tap("auctionsBtn"));
    EXPECT_TRUE(PointerDriver::Tap("HUD/PausePanel/resumeBtn"));
    EXPECT_EQ(auctionClicks, 1);
    EXPECT_EQ(resumeClicks, 1);
    EXPECT_EQ(PointerDriver::HitAt(*PointerDriver::CentreOf("auctionsBtn")).object, auctions->gameObject());

    struct Row {
        const char* name;
        const char* target;
        std::function<void()> setUp;
        const char* logged;
    };
    // The rows run in order and share state: the second hides the pause panel and the third shows
    // it again.
    const Row rows[] = {
        {"missing", "noSuchBtn", [] {}, "no element 'noSuchBtn'"},
        {"hidden", "HUD/PausePanel/resumeBtn", [&] { pause->SetActive(false); }, "is hidden"},
        {"covered", "auctionsBtn",
         [&] {
             pause->SetActive(true);
             // Created last, directly on the canvas, so it draws over the whole HUD and covers the
             // button at the same centre.
             ImageAt("Blocker", {-600, 300}, {300, 300});
         },
         "hit 'Blocker' instead"},
    };
    for (const Row& row : rows) {
        row.setUp();
        log.Clear();
        EXPECT_FALSE(PointerDriver::Tap(row.target)) << row.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.logged)) << row.name;
    }
    EXPECT_EQ(auctionClicks, 1);
    EXPECT_EQ(resumeClicks, 1);
}

TEST_F(UiTest, DriverDragsInSteps) {
    auto* zoneObject = Element("TouchZoneLook", {480, 0}, {960, 1080});
    zoneObject->AddComponent<Image>();
    auto* zone = zoneObject->AddComponent<TouchZone>();
    Vector2 total{0.0f};
    int drags = 0;
    zone->touchZoneOutputEvent.AddListener([&](Vector2 d) {
        total += d;
        // Zero deltas are left out of the count, so the four counted events are the four requested
        // steps with real movement.
        if (d != Vector2(0.0f)) ++drags;
    });
    EXPECT_TRUE(PointerDriver::Drag("TouchZoneLook", {120, -40}, 7, 4));
    EXPECT_EQ(drags, 4);
    EXPECT_NEAR(total.x, 120.0f, 1e-3f);
    EXPECT_NEAR(total.y, -40.0f, 1e-3f);
    // The drag ends with a release, so pointer 7 is free again.
    EXPECT_FALSE(ui().IsPointerDown(7));
}
