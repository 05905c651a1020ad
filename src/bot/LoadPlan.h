#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace bidtown {

/// An item as a player sees it: which one it is (to tell it from the others), its middle and
/// whether it glows (the won lot's items glow until they are on the truck).
struct SeenItem {
    std::uintptr_t id = 0;
    engine::Vector3 centre{0.0f};
    bool glowing = false;
};

/// Where the truck (or a landmark) stands: its middle (metres) and heading (degrees clockwise
/// from +Z).
struct TruckFrame {
    engine::Vector3 position{0.0f};
    float heading = 0.0f;

    /// A point in the truck's own frame (x right, y up, z forward) from the world's.
    engine::Vector3 ToTruck(engine::Vector3 world) const;
    /// A point of the world from the truck's own frame.
    engine::Vector3 ToWorld(engine::Vector3 local) const;
};

/// How the bot loads a won lot onto the truck, as a player would judge it: which item to carry
/// next, where on the bed to put it, where to stand to drop it there and when the lot is all on.
/// Plain geometry, so it can be checked without a scene.
class LoadPlan {
public:
    /// Whether a point (an item's middle) lies on the truck's bed, between its sides.
    static bool OnBed(const TruckFrame& truck, engine::Vector3 point);
    /// The lot's item nearest to `player` on the ground that is not on the bed yet; empty when
    /// every one is.
    static std::optional<SeenItem> NextItem(const std::vector<SeenItem>& lot, const TruckFrame& truck, engine::Vector2 player);
    /// The spot of the bed (truck frame, x and z) farthest from the items on it already, so a
    /// drop lands on the floor rather than on another item; the front ones first when free.
    static engine::Vector2 DropSpot(const std::vector<SeenItem>& lot, const TruckFrame& truck);
    /// The truck's side `player` is on: -1 left, 1 right.
    static float SideOf(const TruckFrame& truck, engine::Vector2 player);
    /// Where to stand to drop on `spot` an item held `hold` metres ahead: beside the bed on
    /// `side`, level with the spot, as far out as lets the view rise kDropPitch to it (the view
    /// rises 60 degrees at most) (ground x, z).
    static engine::Vector2 StandFor(engine::Vector2 spot, const TruckFrame& truck, float side, float hold);
    /// The point to look at so that an item held `hold` metres ahead is let go over `spot`: as
    /// high above it as that distance allows, clear of the bed's sides.
    static engine::Vector3 DropAim(engine::Vector2 spot, const TruckFrame& truck, engine::Vector3 eye, float hold);
    /// Whether from `eye` the view can rise to let an item held `hold` ahead go over `spot`:
    /// the spot's ground distance lies between the view raised 45 and 15 degrees.
    static bool CanDropFrom(engine::Vector2 spot, const TruckFrame& truck, engine::Vector3 eye, float hold);
    /// Where to walk next from `from` to `to` on the truck's other side: round its nearer end
    /// (to the corner on this side, then across to the one on that side) once near it; from
    /// behind or before the truck to beside it, by the corner on that side; else straight to `to`.
    /// `end` (1 the front, -1 the back, 0 the nearer) picks the end to go round: from off the
    /// other end, by the corner on this side and on along it. The way a walker takes when the
    /// near way is blocked (an item lying there). `berth` puts the corners that much further
    /// out from the truck, metres, for when things lie by them.
    static engine::Vector2 AroundTruck(const TruckFrame& truck, engine::Vector2 from, engine::Vector2 to, int end = 0,
                                       float berth = 0.0f);
    /// The end AroundTruck goes round from `from` to `to` when left to choose: 1 the front, -1 the back.
    static int NearerEnd(const TruckFrame& truck, engine::Vector2 from, engine::Vector2 to);
    /// Where to stand to take an item that lies by the truck (ground x, z): `distance` out from
    /// the item, straight away from the truck's side or end it lies at, so neither the truck nor
    /// its door (whose button takes the hand's place) is in the view to it. Empty for an item
    /// well clear of the truck.
    static std::optional<engine::Vector2> TakeFrom(const TruckFrame& truck, engine::Vector3 item, float distance);
    /// The lot is loaded when every item of it is on the bed, none is in the hands, and it has
    /// lain there for kSettle seconds since the last drop (an item may bounce off).
    static bool Loaded(const std::vector<SeenItem>& lot, const TruckFrame& truck, bool holding, double sinceDrop);

    /// The bed's spots, truck frame (x, z), metres; the floor reaches x -0.88..0.88, z -2.5..-0.1.
    static constexpr float kSpotX = 0.42f;
    static constexpr float kSpotZ[3] = {-0.6f, -1.3f, -2.0f};
    /// How high the view looks to drop, degrees.
    static constexpr float kDropPitch = 25.0f;
    /// The nearest the bot stands to the truck's middle line, metres (the truck is 1.9 wide).
    static constexpr float kStandOut = 1.35f;
    /// A drop is let go at least this high over the truck's middle, metres (the sides reach 0.9).
    static constexpr float kDropClear = 1.3f;
    static constexpr double kSettle = 1.5;
    /// The corners walked round, truck frame: out from the sides and past the ends, metres.
    static constexpr float kCornerX = 1.7f;
    static constexpr float kCornerZ = 3.5f;
    /// Farther out from the truck's middle line than the corners by this, the way is straight, metres.
    static constexpr float kNear = 1.5f;
};

}  // namespace bidtown
