/*
 * Runs label positions and distances through the drawer's selection with a gap of 88 and compares
 * one flag per label, in input order. Nothing is drawn, so no window is needed.
 */
#include "engine/render/gl/GlNavigationHudDrawer.h"

#include <gtest/gtest.h>

namespace {

using engine::GlNavigationHudDrawer;

TEST(GlNavigationHudDrawerTest, BunchedDestinationsLabelOnlyTheNearest) {
    struct Row {
        const char* name;
        std::vector<float> x, distance;
        std::vector<bool> shown;
    };
    // In the chain row the label at 60 is dropped for lying within 88 of 0, and 120 is then
    // measured against 0, not against the dropped 60.
    const Row rows[] = {
        {"apart: every label", {100, 300, 500}, {84, 370, 15}, {true, true, true}},
        {"bunched: the nearest of the bunch", {640, 650, 700}, {370, 84, 499}, {false, true, false}},
        {"a chain: each kept label clears the last", {0, 60, 120}, {10, 20, 30}, {true, false, true}},
        {"exactly the gap apart still fits", {0, 88}, {5, 6}, {true, true}},
        {"equal distances keep the first", {10, 20}, {50, 50}, {true, false}},
        {"none", {}, {}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GlNavigationHudDrawer::DistanceLabelsShown(row.x, row.distance, 88.0f), row.shown) << row.name;
}

}  // namespace
