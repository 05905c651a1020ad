/*
 * Checks the geometry of the three auction areas: whether a point lies inside one, where a walker
 * heads next, and which way leads into a unit. The calls are static and answer from their
 * arguments, so a whole walk is made by asking again from wherever the last step ended. Areas are
 * counted from 0 in the arguments, while the row names and remarks call index 0 area 1.
 */
#include <gtest/gtest.h>

#include "src/bot/TownLandmarks.h"

using bidtown::TownLandmarks;
using engine::Vector2;

// Being north of a gate is not enough, the sides count too: (-60, 320) lies north of the gate of
// index 0 and is still outside that area.
TEST(TownLandmarksTest, AnAreaIsInsideItsGateOnly) {
    struct Row {
        int area;
        Vector2 at;
        bool inside;
    };
    const Row rows[] = {
        {0, {60, 160}, true},  {0, {60, 140}, false},  {0, {-60, 320}, false} /* in area 2, north of area 1's gate */,
        {1, {-60, 320}, true}, {1, {-60, 300}, false}, {2, {95, 500}, true},
        {2, {60, 160}, false}, {0, {45.8f, 148.6f}, false} /* outside its fence, by the gate's corner */,
        {0, {-36, 324}, false}, {1, {-36, 324}, false} /* thrown over area 2's fence */,
    };
    for (const Row& r : rows)
        EXPECT_EQ(TownLandmarks::InsideArea(r.area, r.at), r.inside) << r.area << " " << r.at.x << "," << r.at.y;
}

// One call gives only the next point. For the gate at (60, 148) the stops lie 2 before and 2
// behind it, so the first three rows chain (60, 146), (60, 150) and then the unit.
TEST(TownLandmarksTest, OnFootTheWayInOrOutOfAnAreaGoesThroughItsGate) {
    struct Row {
        const char* name;
        Vector2 from, to, next;
    };
    const Row rows[] = {
        {"from the street to a unit: to the gate's outer side first", {70, 140}, {53, 175}, {60, 146}},
        {"at the outer side: through to the inner", {60.5f, 146}, {53, 175}, {60, 150}},
        {"inside: straight to the unit", {60, 151}, {53, 175}, {53, 175}},
        {"from a unit to the truck on the street: out by the gate", {53, 175}, {70, 141}, {60, 150}},
        {"between two units: straight", {53, 175}, {67, 160}, {67, 160}},
        {"from area 2 to area 1: out of area 2 first", {-60, 330}, {53, 175}, {-60, 310}},
        {"along the street: straight", {10, 140}, {70, 141}, {70, 141}},
        {"from behind the right row to the truck: along the gap to before the row", {72.5f, 170}, {70, 141}, {72.5f, 154.5f}},
        {"from behind the left row to a unit: the same", {47, 165}, {56, 170}, {47, 154.5f}},
        {"before the row: on out by the gate", {72.5f, 154.4f}, {70, 141}, {60, 150}},
        {"behind the row to an item in the same gap: straight", {72.5f, 170}, {72.8f, 180}, {72.8f, 180}},
    };
    // Behind a row of units the walker keeps his x until y 154.5, where the row is cleared; from
    // 154.4 the gate is already next.
    for (const Row& r : rows) {
        const Vector2 next = TownLandmarks::NextOnFoot(r.from, r.to);
        EXPECT_NEAR(next.x, r.next.x, 1e-3f) << r.name;
        EXPECT_NEAR(next.y, r.next.y, 1e-3f) << r.name;
    }
}

// The side follows from comparing the front with the lane's x. In the area whose gate stands at x
// -60, -63.9 moves 2 west to -65.9 and -56 moves 2 east to -54, while y stays as it was.
TEST(TownLandmarksTest, IntoAUnitIsAwayFromTheLaneOnItsDoorsSide) {
    struct Row {
        int area;
        Vector2 front, into;
    };
    // The lanes run north from the gates: the left row's units lie west of the lane, the right's east.
    const Row rows[] = {
        {1, {-63.9f, 316.9f}, {-65.9f, 316.9f}},
        {1, {-56, 320}, {-54, 320}},
        {0, {57, 170}, {55, 170}},
        {2, {99, 490}, {101, 490}},
    };
    for (const Row& r : rows) {
        const Vector2 into = TownLandmarks::IntoUnit(r.area, r.front, 2.0f);
        EXPECT_NEAR(into.x, r.into.x, 1e-3f) << r.area << " " << r.front.x;
        EXPECT_NEAR(into.y, r.into.y, 1e-3f) << r.area << " " << r.front.x;
    }
}
