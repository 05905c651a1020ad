#include "src/bot/LoadPlan.h"

#include <algorithm>
#include <cmath>

namespace bidtown {

using engine::Vector2;
using engine::Vector3;

namespace {

/// The bed's inside, truck frame, with a little room over the sides for what sticks out.
constexpr float kBedHalfWidth = 0.95f;
constexpr float kBedFront = 0.0f;
constexpr float kBedBack = -2.6f;
constexpr float kBedBottom = 0.1f;
constexpr float kBedTop = 3.0f;

Vector2 Ground(Vector3 p) { return {p.x, p.z}; }

}  // namespace

Vector3 TruckFrame::ToTruck(Vector3 world) const {
    const float h = glm::radians(heading);
    const Vector3 d = world - position;
    // Right is (cos, -sin) and forward (sin, cos) on the ground (x, z).
    return {d.x * std::cos(h) - d.z * std::sin(h), d.y, d.x * std::sin(h) + d.z * std::cos(h)};
}

Vector3 TruckFrame::ToWorld(Vector3 local) const {
    const float h = glm::radians(heading);
    return position + Vector3(local.x * std::cos(h) + local.z * std::sin(h), local.y, -local.x * std::sin(h) + local.z * std::cos(h));
}

bool LoadPlan::OnBed(const TruckFrame& truck, Vector3 point) {
    const Vector3 p = truck.ToTruck(point);
    return std::fabs(p.x) < kBedHalfWidth && p.z > kBedBack && p.z < kBedFront && p.y > kBedBottom && p.y < kBedTop;
}

std::optional<SeenItem> LoadPlan::NextItem(const std::vector<SeenItem>& lot, const TruckFrame& truck, Vector2 player) {
    std::optional<SeenItem> best;
    for (const SeenItem& item : lot) {
        if (OnBed(truck, item.centre)) continue;
        if (!best || glm::length(Ground(item.centre) - player) < glm::length(Ground(best->centre) - player)) best = item;
    }
    return best;
}

Vector2 LoadPlan::DropSpot(const std::vector<SeenItem>& lot, const TruckFrame& truck) {
    Vector2 best{0.0f};
    float bestClearance = -1.0f;
    for (const float z : kSpotZ) {
        for (const float x : {-kSpotX, kSpotX}) {
            float clearance = 100.0f;
            for (const SeenItem& item : lot) {
                if (!OnBed(truck, item.centre)) continue;
                const Vector3 p = truck.ToTruck(item.centre);
                clearance = std::min(clearance, glm::length(Vector2(p.x, p.z) - Vector2(x, z)));
            }
            // Strictly farther, so equal spots keep the front-first order.
            if (clearance > bestClearance + 1e-3f) {
                bestClearance = clearance;
                best = {x, z};
            }
        }
    }
    return best;
}

float LoadPlan::SideOf(const TruckFrame& truck, Vector2 player) {
    return truck.ToTruck(Vector3(player.x, truck.position.y, player.y)).x < 0.0f ? -1.0f : 1.0f;
}

Vector2 LoadPlan::StandFor(Vector2 spot, const TruckFrame& truck, float side, float hold) {
    const float out = std::max(spot.x * side + hold * std::cos(glm::radians(kDropPitch)), kStandOut);
    return Ground(truck.ToWorld(Vector3(side * out, 0.0f, spot.y)));
}

Vector3 LoadPlan::DropAim(Vector2 spot, const TruckFrame& truck, Vector3 eye, float hold) {
    Vector3 over = truck.ToWorld(Vector3(spot.x, 0.0f, spot.y));
    const float across = glm::length(Ground(over) - Ground(eye));
    const float rise = across < hold ? std::sqrt(hold * hold - across * across) : 0.0f;
    over.y = std::max(eye.y + rise, truck.position.y + kDropClear);
    return over;
}

bool LoadPlan::CanDropFrom(Vector2 spot, const TruckFrame& truck, Vector3 eye, float hold) {
    const float across = glm::length(Ground(truck.ToWorld(Vector3(spot.x, 0.0f, spot.y))) - Ground(eye));
    return across >= hold * std::cos(glm::radians(45.0f)) && across <= hold * std::cos(glm::radians(15.0f));
}

Vector2 LoadPlan::AroundTruck(const TruckFrame& truck, Vector2 from, Vector2 to, int end, float berth) {
    const Vector3 a = truck.ToTruck(Vector3(from.x, truck.position.y, from.y));
    const Vector3 b = truck.ToTruck(Vector3(to.x, truck.position.y, to.y));
    const float toSide = b.x < 0.0f ? -1.0f : 1.0f;
    const float cornerX = kCornerX + berth;
    const float cornerZ = kCornerZ + berth;
    // Behind or before the truck, within its width, bound for a place alongside it: round the
    // corner on that place's side first, not through the truck's end; bound round the other
    // end, by the corner on this side.
    const bool offEnd = std::fabs(a.z) > kCornerZ - 0.4f && std::fabs(a.x) < cornerX - 0.2f;
    if (offEnd && std::fabs(b.z) < kCornerZ) {
        const float atEnd = a.z > 0.0f ? 1.0f : -1.0f;
        const bool otherEnd = end != 0 && static_cast<float>(end) != atEnd;
        return Ground(truck.ToWorld(Vector3((otherEnd ? -toSide : toSide) * cornerX, 0.0f, atEnd * cornerZ)));
    }
    // On the same side, or still well off the truck (the way may bend round something else
    // first, and the end to go round is best judged close up): straight on.
    if ((a.x < 0.0f) == (b.x < 0.0f) || std::fabs(a.x) > cornerX + kNear) return to;
    const float endZ = static_cast<float>(end != 0 ? end : NearerEnd(truck, from, to)) * cornerZ;
    const float side = a.x < 0.0f ? -1.0f : 1.0f;
    // Along this side to the end, then across it to the other side's corner.
    const bool pastEnd = std::fabs(a.z) > cornerZ - 0.4f && a.z * endZ > 0.0f;
    return Ground(truck.ToWorld(Vector3((pastEnd ? -side : side) * cornerX, 0.0f, endZ)));
}

int LoadPlan::NearerEnd(const TruckFrame& truck, Vector2 from, Vector2 to) {
    const Vector3 a = truck.ToTruck(Vector3(from.x, truck.position.y, from.y));
    const Vector3 b = truck.ToTruck(Vector3(to.x, truck.position.y, to.y));
    return a.z + b.z > 0.0f ? 1 : -1;
}

std::optional<Vector2> LoadPlan::TakeFrom(const TruckFrame& truck, Vector3 item, float distance) {
    const Vector3 p = truck.ToTruck(item);
    if (std::fabs(p.x) > kCornerX + kNear || std::fabs(p.z) > kCornerZ + kNear) return std::nullopt;
    // Alongside the truck, out from its side; before or behind it, out from that end.
    const Vector2 out = std::fabs(p.z) < kCornerZ ? Vector2(p.x < 0.0f ? -1.0f : 1.0f, 0.0f) : Vector2(0.0f, p.z < 0.0f ? -1.0f : 1.0f);
    return Ground(truck.ToWorld(Vector3(p.x + out.x * distance, 0.0f, p.z + out.y * distance)));
}

bool LoadPlan::Loaded(const std::vector<SeenItem>& lot, const TruckFrame& truck, bool holding, double sinceDrop) {
    if (holding || sinceDrop < kSettle) return false;
    return std::all_of(lot.begin(), lot.end(), [&](const SeenItem& item) { return OnBed(truck, item.centre); });
}

}  // namespace bidtown
