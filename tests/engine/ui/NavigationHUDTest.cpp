/*
 * Checks how the navigation HUD turns world positions of markers into minimap offsets and compass
 * bearings. One test builds a HUD, a player and five markers, then swaps and destroys the objects
 * that supply the heading. Results are relative to the player's position and to the current
 * heading, so the expected figures follow from the player standing at (10, 0, 10) and facing +X.
 */
#include "support/EngineTest.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NavigationHUD.h"
#include "engine/ui/NavigationMarker.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
NavigationMarker* MarkerAt(const char* name, Vector3 where) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(where);
    return go->AddComponent<NavigationMarker>();
}
}  // namespace

TEST_F(EngineTest, NavigationHudPlacesMarkersAroundThePlayer) {
    auto* hudObject = GameObject::Create("NavHUD", nullptr, std::make_unique<RectTransform>());
    hudObject->AddComponent<Canvas>();
    auto* hud = hudObject->AddComponent<NavigationHUD>();
    ASSERT_EQ(NavigationHUD::Instance(), hud);
    EXPECT_EQ(hud->canvasObject(), hudObject);
    EXPECT_TRUE(hud->Minimap().empty()) << "no player yet: nothing to place, no crash";

    auto* player = GameObject::Create("Player");
    player->transform()->SetPosition({10, 0, 10});
    player->transform()->SetEulerAngles({0, 90, 0});  // facing +X
    hud->SetPlayerTransform(player->transform());

    auto* north = MarkerAt("North", {10, 0, 50});
    auto* east = MarkerAt("FarEast", {210, 0, 10});
    auto* west = MarkerAt("West", {-30, 0, 10});
    auto* hidden = MarkerAt("Hidden", {20, 0, 20});
    hidden->Hide();
    auto* vehicle = MarkerAt("Vehicle", {10, 0, 20});
    vehicle->SetHideInMinimap(true);

    EXPECT_NEAR(hud->Heading(), 90.0f, 1e-3f);
    auto blips = hud->Minimap();
    ASSERT_EQ(blips.size(), 3u) << "hidden and minimap-hidden markers stay off the map";
    // Looks blips up by marker, so the test does not depend on their order. A missing one records
    // a failure and yields an empty blip, letting the remaining checks run.
    auto blipOf = [&](NavigationMarker* m) {
        for (auto& b : blips)
            if (b.marker == m) return b;
        ADD_FAILURE() << m->name() << " missing from the minimap";
        return NavigationHUD::MinimapBlip{};
    };
    // North is 40 units away and lands at 0.5, so the map's edge stands for 80 units. FarEast, at
    // 200, is held at 1.0 and flagged as on the edge, while its distance stays the true 200.
    EXPECT_NEAR(blipOf(north).offset.x, -0.5f, 1e-4f) << "north is on the left when facing east";
    EXPECT_NEAR(blipOf(north).offset.y, 0.0f, 1e-4f);
    EXPECT_NEAR(blipOf(east).offset.y, 1.0f, 1e-4f);
    EXPECT_TRUE(blipOf(east).onEdge);
    EXPECT_NEAR(blipOf(east).distance, 200.0f, 1e-3f);

    auto marks = hud->Compass();
    ASSERT_EQ(marks.size(), 4u) << "the compass still shows the minimap-hidden vehicle";
    for (auto& m : marks) {
        if (m.marker == north) {
            EXPECT_NEAR(m.bearing, -90.0f, 1e-3f);
        }
        if (m.marker == east) {
            EXPECT_NEAR(m.bearing, 0.0f, 1e-3f);
        }
        if (m.marker == west) {
            EXPECT_FALSE(m.inView) << "behind the player";
        }
        if (m.marker == vehicle) {
            EXPECT_NEAR(m.bearing, -90.0f, 1e-3f);
        }
    }

    // The camera decides the heading once set (the vehicle's chase camera facing -Z).
    auto* camera = GameObject::Create("VehicleCam");
    // The pitch of 15 must not affect the heading, which is the yaw alone.
    camera->transform()->SetEulerAngles({15, 180, 0});
    hud->SetPlayerCamera(camera->transform());
    EXPECT_NEAR(hud->Heading(), 180.0f, 1e-3f);
    Destroy(camera);
    EXPECT_NEAR(hud->Heading(), 90.0f, 1e-3f) << "a destroyed camera falls back to the player";

    // The markers still exist here; without a player there is no point to measure them from.
    Destroy(player);
    EXPECT_TRUE(hud->Minimap().empty());
    EXPECT_TRUE(hud->Compass().empty());
}
