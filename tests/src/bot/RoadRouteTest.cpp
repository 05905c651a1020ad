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

TEST(RoadRouteTest, FromTheParkingLotToEachGateTheWayKeepsToTheStreetsAndEndsPastTheGate) {
    const TownPlan plan = TownPlan::Standard();
    const RoadRoute roads(plan);
    const Vector2 parking{21.0f, -3.0f};
    const Vector2 gates[] = {{60, 148}, {-60, 308}, {95, 478}};
    for (const Vector2& gate : gates) {
        const std::vector<Vector2> way = roads.To(parking, gate, 9.0f);
        ASSERT_GE(way.size(), 4u);
        // Off the lot along the pavement (parked cars line Main Street's kerbs), not across them.
        EXPECT_NEAR(way[0].x, 6.0f + 1.5f, 1e-3f);
        EXPECT_FLOAT_EQ(way[1].x, way[0].x);
        // Between the first and the gate every stretch is on a street.
        std::size_t gateAt = 0;
        while (gateAt < way.size() && way[gateAt] != gate) ++gateAt;
        ASSERT_LT(gateAt, way.size()) << "the way passes the gate";
        for (std::size_t i = 0; i + 1 < gateAt; ++i)
            EXPECT_TRUE(OnStreets(plan, way[i], way[i + 1])) << "stretch " << i << " toward gate " << gate.x;
        EXPECT_NEAR(glm::length(way.back() - gate), 9.0f, 1e-3f) << "it ends past the gate";
        EXPECT_GT(way.back().y, gate.y) << "into the area, away from its street";
    }
}

TEST(RoadRouteTest, FromInsideAnAreaTheWayGoesBackOutThroughItsGate) {
    const RoadRoute roads;
    // The truck left just inside area 1's gate; the next auction is in area 2.
    const std::vector<Vector2> way = roads.To({60, 157}, {-60, 308}, 9.0f);
    ASSERT_GE(way.size(), 4u);
    EXPECT_EQ(way[0], Vector2(60, 140)) << "out onto the street in front of the gate";
    EXPECT_EQ(way[1], Vector2(0, 140)) << "to Main Street";
    EXPECT_EQ(way[2], Vector2(0, 300));
    EXPECT_EQ(way[3], Vector2(-60, 300));
}
