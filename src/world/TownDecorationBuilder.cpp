/*
 * Fills the land beside the streets with houses, trees, lamps and cars, and rings it with hills.
 * Build passes one Dice by reference through each step, so the order of the steps and of the draws
 * inside them is part of the layout: one extra draw early on changes what comes after it. Street
 * sides are walked metre by metre along each StreetPlan, and the plan's OnStreet and InLot tests
 * reject spots that are taken.
 */
#include "src/world/TownDecorationBuilder.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "src/world/Scenery.h"
#include "src/world/TownPlan.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

/// The town's own generator, so its layout never depends on the game's random seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    /// In [0, 1).
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of this kind of generator repeat soonest, so eight are dropped. The 24 left
        // fit a float exactly, and the largest, 16777215 / 16777216, stays below 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    // Rounds down to an index: a draw of 0.7 with count 4 gives 2.8, so 2. The count must be above
    // zero.
    int Pick(int count) { return static_cast<int>(Next() * static_cast<float>(count)) % count; }

private:
    std::uint32_t state_;
};

// The counts passed to Pick (8 walls, 4 roofs, 6 cars, 3 leaves) are literals and must follow the
// lengths of these arrays.
const Color kWalls[] = {WorldKit::Rgb(240, 226, 196), WorldKit::Rgb(178, 206, 226), WorldKit::Rgb(236, 190, 160),
                        WorldKit::Rgb(206, 226, 180), WorldKit::Rgb(250, 236, 150), WorldKit::Rgb(222, 200, 228),
                        WorldKit::Rgb(244, 244, 238), WorldKit::Rgb(200, 120, 96)};
const Color kRoofs[] = {WorldKit::Rgb(164, 68, 52), WorldKit::Rgb(84, 92, 110), WorldKit::Rgb(120, 80, 60),
                        WorldKit::Rgb(60, 110, 96)};
const Color kCars[] = {WorldKit::Rgb(40, 90, 180), WorldKit::Rgb(230, 230, 226), WorldKit::Rgb(30, 30, 34),
                       WorldKit::Rgb(200, 170, 40), WorldKit::Rgb(60, 150, 90), WorldKit::Rgb(150, 40, 60)};
const Color kLeaves[] = {WorldKit::Rgb(70, 140, 60), WorldKit::Rgb(88, 156, 64), WorldKit::Rgb(60, 124, 70)};

/// A house or shop of dice-chosen size and colours whose front stands on `front`, facing
/// along `facing` (the street).
void BuildHouse(Transform* parent, Vector2 front, Vector2 facing, Dice& dice) {
    HouseStyle style;
    const float width = dice.Range(8.0f, 12.0f);
    const float depth = dice.Range(8.0f, 11.0f);
    style.shop = dice.Next() < 0.35f;
    // Either branch takes one draw, so shops and houses leave the dice at the same point.
    const float height = style.shop ? dice.Range(4.5f, 6.0f) : dice.Range(3.4f, 4.2f);
    style.size = {width, height, depth};
    style.walls = kWalls[dice.Pick(8)];
    style.roof = kRoofs[dice.Pick(4)];
    style.solid = true;
    // Half a depth behind the front: front (12, 0), facing (-1, 0) and depth 10 give centre (17,
    // 0).
    const Vector2 centre = front - facing * (depth * 0.5f);
    Scenery::House(parent, {centre.x, 0.0f, centre.y}, glm::degrees(std::atan2(facing.x, facing.y)), style);
}

void BuildTree(Transform* parent, Vector3 at, Dice& dice) {
    const float yaw = dice.Range(0.0f, 360.0f);
    const float height = 5.5f * dice.Range(0.8f, 1.25f);
    Scenery::Tree(parent, at, height, kLeaves[dice.Pick(3)], yaw);
}

/// Houses along one side of a street, with trees and lamps on the pavement in front.
void LineStreetSide(Transform* parent, const StreetPlan& s, const TownPlan& plan, float side, Dice& dice) {
    // The two ends must differ, or there is no direction to normalise. For a street heading north,
    // (0, 1), `right` is (1, 0), east.
    const Vector2 dir = glm::normalize(s.to - s.from);
    const Vector2 right{dir.y, -dir.x};
    const float length = glm::length(s.to - s.from);
    const float kerb = s.width * 0.5f;
    // Houses face the street: their -Z towards it.
    const Vector2 facing = right * -side;
    // Used for the lamps alone, which add 180 to it: with facing (-1, 0) this is 90 and a lamp
    // gets 270, the heading of `facing`.
    const float houseYaw = glm::degrees(std::atan2(-facing.x, -facing.y));
    // Houses are at most 12 m wide and steps at least 14 m, so neighbours keep 2 m between them. A
    // blocked spot still draws its step.
    for (float a = 8.0f; a < length - 8.0f; a += dice.Range(14.0f, 18.0f)) {
        const Vector2 front = s.from + dir * a + right * (side * (kerb + plan.pavement + 3.0f));
        const Vector2 back = front + right * (side * 11.0f);
        bool blocked = dice.Next() < 0.12f;
        // The real size is drawn later, in BuildHouse, so the corners allow for the largest house,
        // 12 m by 11 m.
        for (Vector2 corner : {front - dir * 6.5f, front + dir * 6.5f, back - dir * 6.5f, back + dir * 6.5f})
            blocked = blocked || plan.OnStreet(corner, 0.5f) || plan.InLot(corner, 2.0f);
        if (blocked) continue;
        BuildHouse(parent, front, facing, dice);
    }
    for (float a = 12.0f; a < length - 6.0f; a += 22.0f) {
        const Vector2 on = s.from + dir * a + right * (side * (kerb + plan.pavement * 0.55f));
        if (plan.InLot(on, 1.0f)) continue;
        // Skip the corners, where the pavement meets another street.
        bool corner = false;
        // Clamping `on` to the other street's ends gives the nearest point of its centre line; a
        // 10 m street rules out 5 + 3 + 3 = 11 m around it.
        for (const StreetPlan& other : plan.streets)
            if (&other != &s && glm::length(glm::min(glm::max(on, glm::min(other.from, other.to)), glm::max(other.from, other.to)) - on) <
                                    other.width * 0.5f + plan.pavement + 3.0f)
                corner = true;
        if (corner) continue;
        // Trees and lamps alternate, and the two sides are out of step: at 12 m the right side
        // gets a tree and the left a lamp, at 34 m the reverse.
        if (static_cast<int>(a / 22.0f) % 2 == (side > 0 ? 0 : 1)) BuildTree(parent, {on.x, 0.1f, on.y}, dice);
        else Scenery::Lamp(parent, {on.x, 0.1f, on.y}, houseYaw + 180.0f);
    }
    if (!s.parking) return;
    for (float a = 20.0f; a < length - 20.0f; a += dice.Range(9.0f, 26.0f)) {
        const Vector2 at = s.from + dir * a + right * (side * (kerb - 1.2f));
        // Clear of the lots, so the truck can stop at the kerb in front of the shop and the gates.
        if (plan.InLot(at, 8.0f) || dice.Next() < 0.3f) continue;
        // Clear of the junctions, so turning traffic has room.
        bool nearJunction = false;
        for (const StreetPlan& other : plan.streets)
            if (&other != &s && std::fabs(glm::dot(at - other.from, dir)) < other.width * 0.5f + 10.0f) nearJunction = true;
        if (nearJunction) continue;
        Scenery::Car(parent, {at.x, 0.0f, at.y}, glm::degrees(std::atan2(dir.x, dir.y)) + (side > 0 ? 0.0f : 180.0f), kCars[dice.Pick(6)]);
    }
}

void BuildParkedCarsInLot(Transform* parent, const LotPlan& lot, Dice& dice) {
    // TownGroundBuilder paints its bay lines from 4 m on, 3.2 m apart, so starting at 5.6 m puts
    // each car midway between lines. Change both together.
    for (float z = lot.min.y + 5.6f; z <= lot.max.y - 3.0f; z += 3.2f) {
        if (dice.Next() < 0.35f) continue;
        Scenery::Car(parent, {lot.max.x - 3.0f, 0.0f, z}, 90.0f + (dice.Next() < 0.5f ? 0.0f : 180.0f), kCars[dice.Pick(6)]);
    }
}

void BuildTreesOnGrass(Transform* parent, const TownPlan& plan, Dice& dice) {
    for (int i = 0; i < 140; ++i) {
        const Vector2 p{dice.Range(-190.0f, 190.0f), dice.Range(-120.0f, 540.0f)};
        // Houses reach at most 3 + 11 = 14 m past the pavement, so this margin keeps trees out of
        // them as well. Rejected tries are not repeated, so fewer than 140 trees grow.
        if (plan.OnStreet(p, 14.0f) || plan.InLot(p, 6.0f)) continue;
        BuildTree(parent, {p.x, 0.0f, p.y}, dice);
    }
}

void BuildHills(Transform* parent, Dice& dice) {
    // On an oval round the long town, near enough to show through the haze.
    const Vector2 centre{0.0f, 210.0f};
    for (int i = 0; i < 26; ++i) {
        const float angle = glm::radians(i * 360.0f / 26.0f + dice.Range(-5.0f, 5.0f));
        const float stretch = dice.Range(1.0f, 1.15f);
        // Angle 0 is north, and the stretch is never below 1, so the hills stand at least 290 m
        // out in x and 430 m in z at the oval's axes.
        const Vector2 p = centre + Vector2(std::sin(angle) * 290.0f, std::cos(angle) * 430.0f) * stretch;
        const float width = dice.Range(170.0f, 260.0f);
        const float height = dice.Range(50.0f, 95.0f);
        const Color green = glm::mix(WorldKit::Rgb(96, 150, 84), WorldKit::Rgb(124, 160, 120), dice.Next());
        Scenery::Hill(parent, {p.x, -height * 0.2f, p.y}, {width, height * 0.5f, width * 0.7f}, green, glm::degrees(angle));
    }
}

}  // namespace

void TownDecorationBuilder::Build(Transform* parent, const TownPlan& plan) {
    Dice dice(20260301u);
    GameObject* houses = WorldKit::Node("Buildings", parent);
    GameObject* street = WorldKit::Node("StreetFurniture", parent);
    for (const StreetPlan& s : plan.streets)
        for (float side : {-1.0f, 1.0f}) LineStreetSide(houses->transform(), s, plan, side, dice);
    // The parking lot is known only by being first in the plan's list.
    if (!plan.lots.empty()) BuildParkedCarsInLot(street->transform(), plan.lots.front(), dice);
    GameObject* nature = WorldKit::Node("Nature", parent);
    BuildTreesOnGrass(nature->transform(), plan, dice);
    BuildHills(nature->transform(), dice);
}

}  // namespace bidtown
