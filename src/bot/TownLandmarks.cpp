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
    return glm::dot(p - gate.position, gate.inward) > 0.0f;
}

}  // namespace bidtown
