/*
 * Holds the fixed layout of the town and answers whether a point is taken by a street or a lot.
 * The builders read the same plan, so the ground and the decoration agree on where things are.
 */
#include "src/world/TownPlan.h"

#include <algorithm>

namespace bidtown {

using engine::Vector2;

TownPlan TownPlan::Standard() {
    TownPlan plan;
    plan.streets = {
        {{0.0f, -80.0f}, {0.0f, 476.0f}, 12.0f, true},    // Main Street, south to north
        {{-110.0f, -40.0f}, {110.0f, -40.0f}, 10.0f, false},
        {{-140.0f, 140.0f}, {140.0f, 140.0f}, 10.0f, false},
        {{-140.0f, 300.0f}, {140.0f, 300.0f}, 10.0f, false},
        {{-140.0f, 470.0f}, {140.0f, 470.0f}, 10.0f, false},
    };
    // The order matters: the ground and decoration builders treat the first lot as the parking
    // lot. TownScene repeats positions inside these rectangles, so move both together.
    plan.lots = {
        {{9.5f, -22.0f}, {34.0f, 22.0f}},       // the truck's parking lot
        {{-30.0f, 50.0f}, {-9.0f, 72.0f}},      // the pawn shop and its yard
        {{44.0f, 146.0f}, {76.0f, 196.0f}},     // auction area 1
        {{-76.0f, 306.0f}, {-44.0f, 332.0f}},   // auction area 2
        {{79.0f, 476.0f}, {111.0f, 506.0f}},    // auction area 3
    };
    return plan;
}

bool TownPlan::OnStreet(Vector2 p, float margin) const {
    for (const StreetPlan& s : streets) {
        // The box grows by this at the street's ends too: Main Street, 12 m wide, covers x from -9
        // to 9 and z from -89 to 485 at margin 0.
        const float half = s.width * 0.5f + pavement + margin;
        const Vector2 lo = glm::min(s.from, s.to) - Vector2(half);
        const Vector2 hi = glm::max(s.from, s.to) + Vector2(half);
        if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) return true;
    }
    return false;
}

bool TownPlan::InLot(Vector2 p, float margin) const {
    return std::any_of(lots.begin(), lots.end(), [&](const LotPlan& lot) { return lot.Contains(p, margin); });
}

}  // namespace bidtown
