/*
 * Plans a drive as a short list of corner points over a town whose streets run along X or Z. To
 * snaps both ends onto their nearest streets and joins them through the first street, using the
 * crossings as corners. A start beside a street with parked cars gets a detour along the pavement
 * first.
 */
#include "src/bot/RoadRoute.h"

#include <limits>

namespace bidtown {

using engine::Vector2;

namespace {

Vector2 Closest(const StreetPlan& s, Vector2 p) {
    const Vector2 d = s.to - s.from;
    // The clamp keeps the point between the street's ends. The two ends must differ, as the
    // squared length is the divisor.
    const float t = glm::clamp(glm::dot(p - s.from, d) / glm::dot(d, d), 0.0f, 1.0f);
    return s.from + d * t;
}

/// Where two streets (one along X, one along Z) cross.
Vector2 Crossing(const StreetPlan& a, const StreetPlan& b) {
    // An exact compare, so a street along Z needs the very same x at both ends. The y of a Vector2
    // holds the world's z.
    const bool aAlongZ = a.from.x == a.to.x;
    return aAlongZ ? Vector2(a.from.x, b.from.y) : Vector2(b.from.x, a.from.y);
}

}  // namespace

RoadRoute::RoadRoute(TownPlan plan) : plan_(std::move(plan)) {}

Vector2 RoadRoute::OntoStreet(Vector2 p, int& street) const {
    float best = std::numeric_limits<float>::max();
    Vector2 onto = p;
    street = -1;
    for (std::size_t i = 0; i < plan_.streets.size(); ++i) {
        const Vector2 c = Closest(plan_.streets[i], p);
        const float d = glm::length(c - p);
        if (d < best) {
            best = d;
            onto = c;
            street = static_cast<int>(i);
        }
    }
    return onto;
}

// With no other street to cross, `p` itself comes back.
Vector2 RoadRoute::NearestJunction(int street, Vector2 p) const {
    Vector2 best = p;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < plan_.streets.size(); ++i) {
        if (static_cast<int>(i) == street) continue;
        const Vector2 crossing = Crossing(plan_.streets[street], plan_.streets[i]);
        if (glm::length(crossing - p) < bestDistance) {
            bestDistance = glm::length(crossing - p);
            best = crossing;
        }
    }
    return best;
}

std::vector<Vector2> RoadRoute::To(Vector2 from, Vector2 place) const {
    std::vector<Vector2> points;
    auto add = [&](Vector2 p) {
        // Measured from the last point kept, or from the start while there is none, so the list is
        // empty when the truck already stands at the end.
        if (glm::length(p - (points.empty() ? from : points.back())) >= 1.0f) points.push_back(p);
    };
    // Has to come first: without streets the index stays -1 and could not be used below.
    if (plan_.streets.empty()) {
        add(place);
        return points;
    }
    int startStreet = -1, endStreet = -1;
    const Vector2 onto = OntoStreet(from, startStreet);
    const StreetPlan& start = plan_.streets[startStreet];
    // The one metre limit also keeps normalize away from a zero vector.
    if (start.parking && glm::length(from - onto) > 1.0f) {
        // Cars park along its kerbs, so the way onto it is along the pavement to the nearest
        // junction, where they leave room.
        const Vector2 side = glm::normalize(from - onto) * (start.width * 0.5f + plan_.pavement * 0.5f);
        const Vector2 junction = NearestJunction(startStreet, onto);
        add(onto + side);
        add(junction + side);
        add(junction);
        // The junction is already in the list, so the route goes on as if from the first street
        // and line-up with the start street's crossing is skipped.
        startStreet = 0;
    } else {
        add(onto);
    }
    const Vector2 end = OntoStreet(place, endStreet);
    const StreetPlan& main = plan_.streets.front();
    // From street 2 to street 3 this adds both their crossings with the first street; on one
    // street the truck goes straight to the end.
    if (startStreet != endStreet) {
        if (startStreet != 0) add(Crossing(main, plan_.streets[startStreet]));
        if (endStreet != 0) add(Crossing(main, plan_.streets[endStreet]));
    }
    add(end);
    return points;
}

}  // namespace bidtown
