#include "src/bot/TownLandmarks.h"

#include <algorithm>
#include <cmath>

#include "src/world/TownPlan.h"

namespace bidtown {

AreaGate TownLandmarks::Gate(int area) {
    // Every area opens south onto its street.
    static const AreaGate gates[kAreas] = {{{60.0f, 148.0f}}, {{-60.0f, 308.0f}}, {{95.0f, 478.0f}}};
    return gates[std::clamp(area, 0, kAreas - 1)];
}

bool TownLandmarks::InsideArea(int area, engine::Vector2 p) {
    // The town plan's lot of the area, whose fence stands this far in from the lot's edge.
    static const TownPlan plan = TownPlan::Standard();
    const std::size_t lot = kFirstAreaLot + static_cast<std::size_t>(std::clamp(area, 0, kAreas - 1));
    return lot < plan.lots.size() && plan.lots[lot].Contains(p, -kFenceIn);
}

namespace {

/// Which row's back `p` is behind in `area` (-1 the left one, 1 the right, 0 neither), in the
/// gate's frame: x across (right of the way in), z inward.
int BehindRow(const AreaGate& gate, engine::Vector2 p) {
    const engine::Vector2 d = p - gate.position;
    const float x = glm::dot(d, engine::Vector2(gate.inward.y, -gate.inward.x));
    const float z = glm::dot(d, gate.inward);
    if (z < TownLandmarks::kRowStart - 0.5f || std::fabs(x) < TownLandmarks::kRowBack - 0.3f) return 0;
    return x < 0.0f ? -1 : 1;
}

}  // namespace

engine::Vector2 TownLandmarks::IntoUnit(int area, engine::Vector2 front, float depth) {
    // The units face the lane from the gate across it, so a unit's inside lies away from the
    // lane's middle.
    const AreaGate gate = Gate(area);
    const engine::Vector2 across(gate.inward.y, -gate.inward.x);
    const float side = glm::dot(front - gate.position, across) < 0.0f ? -1.0f : 1.0f;
    return front + across * side * depth;
}

engine::Vector2 TownLandmarks::NextOnFoot(engine::Vector2 from, engine::Vector2 to) {
    for (int area = 0; area < kAreas; ++area) {
        if (!InsideArea(area, from)) continue;
        const AreaGate gate = Gate(area);
        const int row = BehindRow(gate, from);
        if (row == 0 || BehindRow(gate, to) == row) continue;
        // Along the gap behind the row to in front of its first unit, where the lane opens.
        const engine::Vector2 d = from - gate.position;
        return from - gate.inward * (glm::dot(d, gate.inward) - (kRowStart - 1.5f));
    }
    // Out of the area it is in before into another.
    for (const bool leaving : {true, false}) {
        for (int area = 0; area < kAreas; ++area) {
            const bool fromInside = InsideArea(area, from);
            if (fromInside != leaving || fromInside == InsideArea(area, to)) continue;
            const AreaGate gate = Gate(area);
            const engine::Vector2 thisSide = gate.position + gate.inward * (fromInside ? kGateSide : -kGateSide);
            const engine::Vector2 otherSide = gate.position - (thisSide - gate.position);
            const bool reachedThisSide = glm::length(from - thisSide) < 1.0f ||
                                         glm::length(from - otherSide) < glm::length(thisSide - otherSide);
            return reachedThisSide ? otherSide : thisSide;
        }
    }
    return to;
}

}  // namespace bidtown
