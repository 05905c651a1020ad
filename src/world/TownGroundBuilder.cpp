#include "src/world/TownGroundBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "src/world/TownPlan.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

// Heights of the layers on the grass: far enough apart that distant depth does not fight.
constexpr float kAsphaltTop = 0.04f;
constexpr float kPaintTop = 0.06f;
constexpr float kKerbTop = 0.14f;

const Color kGrass = WorldKit::Rgb(112, 168, 84);
const Color kAsphalt = WorldKit::Rgb(72, 74, 80);
const Color kLine = WorldKit::Rgb(240, 240, 232);
const Color kCentre = WorldKit::Rgb(246, 200, 60);
const Color kPavement = WorldKit::Rgb(196, 190, 178);
const Color kKerb = WorldKit::Rgb(160, 156, 150);

/// A stretch of a street from a to b along its own axis (metres from its start).
struct Span {
    float a, b;
};

/// The street's length in metres and its unit direction on the ground.
float Length(const StreetPlan& s) { return glm::length(s.to - s.from); }
Vector2 Direction(const StreetPlan& s) { return glm::normalize(s.to - s.from); }

/// Where the other streets cross this one, as spans along it (with their pavements).
std::vector<Span> Crossings(const StreetPlan& s, const TownPlan& plan) {
    std::vector<Span> crossings;
    const Vector2 dir = Direction(s);
    for (const StreetPlan& other : plan.streets) {
        if (&other == &s) continue;
        const Vector2 odir = Direction(other);
        if (std::fabs(glm::dot(dir, odir)) > 0.5f) continue;  // parallel
        // The crossing point: this street's line meets the other's.
        const Vector2 at = dir.x != 0.0f ? Vector2(other.from.x, s.from.y) : Vector2(s.from.x, other.from.y);
        const Vector2 lo = glm::min(other.from, other.to), hi = glm::max(other.from, other.to);
        if (at.x < lo.x - 0.1f || at.x > hi.x + 0.1f || at.y < lo.y - 0.1f || at.y > hi.y + 0.1f) continue;
        const float along = glm::dot(at - s.from, dir);
        const float half = other.width * 0.5f + plan.pavement;
        if (along < -half || along > Length(s) + half) continue;
        crossings.push_back({along - half, along + half});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Span& x, const Span& y) { return x.a < y.a; });
    return crossings;
}

/// The parts of [0, length] outside the crossings.
std::vector<Span> Between(float length, const std::vector<Span>& crossings) {
    std::vector<Span> spans;
    float at = 0.0f;
    for (const Span& c : crossings) {
        if (c.a > at) spans.push_back({at, std::min(c.a, length)});
        at = std::max(at, c.b);
    }
    if (at < length) spans.push_back({at, length});
    return spans;
}

/// A box lying along the street from `a` to `b`, `offset` metres to its right.
void Strip(Transform* parent, const char* name, const StreetPlan& s, Span span, float offset, float width, float top,
           float thickness, Color color) {
    const Vector2 dir = Direction(s);
    const Vector2 right{dir.y, -dir.x};
    const Vector2 mid = s.from + dir * ((span.a + span.b) * 0.5f) + right * offset;
    const float yaw = glm::degrees(std::atan2(dir.x, dir.y));
    WorldKit::Box(name, parent, {mid.x, top - thickness * 0.5f, mid.y}, {width, thickness, span.b - span.a}, color,
                  {0.0f, yaw, 0.0f});
}

void BuildStreet(Transform* parent, const StreetPlan& s, const TownPlan& plan) {
    GameObject* street = WorldKit::Node("Street", parent);
    Transform* t = street->transform();
    const float length = Length(s);
    const float half = s.width * 0.5f;
    Strip(t, "Asphalt", s, {-half, length + half}, 0.0f, s.width, kAsphaltTop, 0.04f, kAsphalt);
    const std::vector<Span> crossings = Crossings(s, plan);
    for (const Span& span : Between(length, crossings)) {
        for (float side : {-1.0f, 1.0f}) {
            Strip(t, "Pavement", s, span, side * (half + plan.pavement * 0.5f), plan.pavement, kKerbTop, 0.1f, kPavement);
            Strip(t, "Kerb", s, span, side * (half + 0.1f), 0.2f, kKerbTop + 0.01f, 0.12f, kKerb);
            Strip(t, "EdgeLine", s, span, side * (half - 0.5f), 0.15f, kPaintTop, 0.02f, kLine);
        }
        // The centre line in dashes, three metres painted and five left out.
        for (float a = span.a + 2.0f; a + 3.0f < span.b - 2.0f; a += 8.0f)
            Strip(t, "CentreDash", s, {a, a + 3.0f}, 0.0f, 0.2f, kPaintTop, 0.02f, kCentre);
    }
    // A zebra crossing before each junction on the main street.
    if (!s.parking) return;
    for (const Span& c : crossings)
        for (float at : {c.a - 2.5f, c.b + 2.5f}) {
            if (at < 0.0f || at > length) continue;
            for (int i = 0; i < 6; ++i)
                Strip(t, "Zebra", s, {at - 1.5f, at + 1.5f}, -half + 1.2f + i * (s.width - 2.4f) / 5.0f, 0.6f, kPaintTop, 0.02f,
                      kLine);
        }
}

void BuildParkingLot(Transform* parent, const LotPlan& lot) {
    GameObject* park = WorldKit::Node("ParkingLot", parent);
    const Vector2 size = lot.max - lot.min;
    const Vector2 mid = (lot.min + lot.max) * 0.5f;
    WorldKit::Box("Asphalt", park->transform(), {mid.x, kAsphaltTop - 0.02f, mid.y}, {size.x, 0.04f, size.y}, kAsphalt);
    // Bays along the east side, facing the street.
    for (float z = lot.min.y + 4.0f; z <= lot.max.y - 3.9f; z += 3.2f)
        WorldKit::Box("BayLine", park->transform(), {lot.max.x - 3.0f, kPaintTop - 0.01f, z}, {6.0f, 0.02f, 0.12f}, kLine);
    WorldKit::Box("BayLineCab", park->transform(), {mid.x - 2.0f, kPaintTop - 0.01f, mid.y - 3.0f}, {0.12f, 0.02f, 8.0f}, kLine);
    WorldKit::Box("BayLineCab", park->transform(), {mid.x + 2.0f, kPaintTop - 0.01f, mid.y - 3.0f}, {0.12f, 0.02f, 8.0f}, kLine);
}

}  // namespace

void TownGroundBuilder::Build(Transform* parent, const TownPlan& plan) {
    GameObject* ground = WorldKit::Node("Ground", parent);
    // Solid grass far past the town, so nothing driven off the streets falls.
    WorldKit::Block("Grass", ground->transform(), {0.0f, -0.5f, 200.0f}, {1600.0f, 1.0f, 1600.0f}, kGrass);
    for (const StreetPlan& s : plan.streets) BuildStreet(ground->transform(), s, plan);
    if (!plan.lots.empty()) BuildParkingLot(ground->transform(), plan.lots.front());
    // The grass, the asphalt and the paint lie under everything else, so they darken nothing,
    // while drawing them into the sun's shadow map costs more than the rest of the town. Kerbs
    // and pavements stand higher and keep their thin shadows.
    for (MeshRenderer* r : ground->GetComponentsInChildren<MeshRenderer>(true)) {
        const std::string& name = r->gameObject()->name();
        if (name != "Pavement" && name != "Kerb") r->castShadows = false;
    }
}

}  // namespace bidtown
