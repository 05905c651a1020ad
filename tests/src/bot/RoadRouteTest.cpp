#include <gtest/gtest.h>

#include "src/bot/RoadRoute.h"
#include "src/world/TownPlan.h"

using bidtown::RoadRoute;
using bidtown::TownPlan;
using engine::Vector2;

namespace {

/// Whether the straight stretch from a to b stays on the streets (or their pavements).
bool OnStreets(const TownPlan& plan, Vector2 a, Vector2 b) {
    for (float t = 0.0f; t <= 1.0f; t += 0.02f)
        if (!plan.OnStreet(a + (b - a) * t)) return false;
    return true;
}

}  // namespace

TEST(RoadRouteTest, FromTheParkingLotToEachGateTheWayKeepsToTheStreetsAndEndsInFrontOfIt) {
    const TownPlan plan = TownPlan::Standard();
    const RoadRoute roads(plan);
    const Vector2 parking{21.0f, -3.0f};
    const Vector2 gates[] = {{60, 148}, {-60, 308}, {95, 478}};
    for (const Vector2& gate : gates) {
        const std::vector<Vector2> way = roads.To(parking, gate);
        ASSERT_GE(way.size(), 4u);
        // Off the lot along the pavement (parked cars line Main Street's kerbs), not across them.
        EXPECT_NEAR(way[0].x, 6.0f + 1.5f, 1e-3f);
        EXPECT_FLOAT_EQ(way[1].x, way[0].x);
        for (std::size_t i = 0; i + 1 < way.size(); ++i)
            EXPECT_TRUE(OnStreets(plan, way[i], way[i + 1])) << "stretch " << i << " toward gate " << gate.x;
        EXPECT_EQ(way.back(), Vector2(gate.x, gate.y - 8.0f)) << "it ends on the street in front of the gate";
    }
}

TEST(RoadRouteTest, FromInFrontOfOneAreaToAnotherTheWayRunsThroughMainStreet) {
    const RoadRoute roads;
    // The truck waits in front of area 1's gate; the next auction is in area 2.
    const std::vector<Vector2> way = roads.To({60.5f, 140.2f}, {-60, 308});
    const std::vector<Vector2> expected = {{0, 140}, {0, 300}, {-60, 300}};
    EXPECT_EQ(way, expected) << "no point where the truck already stands";
}
