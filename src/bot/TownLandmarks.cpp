#include "src/bot/TownLandmarks.h"

#include <algorithm>

namespace bidtown {

AreaGate TownLandmarks::Gate(int area) {
    // Every area opens south onto its street.
    static const AreaGate gates[kAreas] = {{{60.0f, 148.0f}}, {{-60.0f, 308.0f}}, {{95.0f, 478.0f}}};
    return gates[std::clamp(area, 0, kAreas - 1)];
}

bool TownLandmarks::InsideArea(int area, engine::Vector2 p) {
    const AreaGate gate = Gate(area);
    return glm::dot(p - gate.position, gate.inward) > 0.0f && glm::length(p - gate.position) < kAreaReach;
}

engine::Vector2 TownLandmarks::NextOnFoot(engine::Vector2 from, engine::Vector2 to) {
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
