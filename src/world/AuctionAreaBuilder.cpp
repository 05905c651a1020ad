/*
 * Lays out an auction area in the local space of one node: the origin is the middle of the gate, z
 * runs into the area along the lane and x runs across it. The unit count alone fixes the
 * footprint, and the yard slab and the fence are cut to that footprint before the units are
 * placed. Build then walks the units once, places each by row and slot, and appends the places it
 * gets back to the result's lists, so the same index means the same unit in each of them.
 */
#include "src/world/AuctionAreaBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/core/GameTags.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

// Clear ground between the gate line and the first unit's near edge. The entrance trigger takes up
// z from 0 to 3 of it, so raise this value if the trigger is made deeper than 8.
constexpr float kRowStart = 8.0f;
constexpr float kBackMargin = 6.0f;
constexpr float kSideMargin = 2.0f;

const Color kFencePost = WorldKit::Rgb(70, 82, 76);
const Color kFenceMesh = WorldKit::Rgb(150, 168, 160);
const Color kYard = WorldKit::Rgb(120, 122, 126);
const Color kGatePost = WorldKit::Rgb(62, 66, 76);
const Color kSignText = WorldKit::Rgb(255, 252, 240);

/// The units on the left of the lane come first, then those on the right, each row from the gate.
int LeftCount(int unitCount) { return (unitCount + 1) / 2; }

// The node sits at the middle of the run with its local z along it, so the panel, rails and posts
// need only the length. Posts stand evenly from end to end: a length of 10 gives 3 + 1 = 4 posts,
// at z -5, -1.67, 1.67 and 5.
void BuildFenceRun(Transform* area, const std::string& name, Vector3 from, Vector3 to) {
    const Vector3 run = to - from;
    const float length = glm::length(run);
    // A run this short has no dependable direction to take a yaw from, so nothing is built for it.
    if (length < 0.1f) return;
    // With x first and z second, a run along +z gives 0 degrees and one along +x gives 90.
    const float yaw = glm::degrees(std::atan2(run.x, run.z));
    const Vector3 mid = (from + to) * 0.5f;
    GameObject* fence = WorldKit::Node(name, area, mid, {0.0f, yaw, 0.0f});
    // One solid panel keeps trucks out; posts and rails give it the look of a fence.
    WorldKit::Block("Panel", fence->transform(), {0.0f, 1.0f, 0.0f}, {0.04f, 2.0f, length}, kFenceMesh);
    for (float y : {0.1f, 1.95f})
        WorldKit::Box("Rail", fence->transform(), {0.0f, y, 0.0f}, {0.08f, 0.08f, length}, kFencePost);
    const int posts = static_cast<int>(length / 3.0f) + 1;
    for (int i = 0; i < posts; ++i) {
        const float z = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts - 1);
        WorldKit::Box("Post", fence->transform(), {0.0f, 1.05f, z}, {0.1f, 2.1f, 0.1f}, kFencePost);
    }
}

// The footprint's x is the length, laid along local z, and its y is the width, laid along local x.
// The front is split in two for the gate: each part stops 5.4 from the centre, just outside a gate
// post whose outer face is at 5.25.
void BuildFence(Transform* area, Vector2 footprint) {
    const float halfWidth = footprint.y * 0.5f;
    const float length = footprint.x;
    const float halfGate = AuctionAreaBuilder::kGateWidth * 0.5f;
    BuildFenceRun(area, "FenceFrontLeft", {-halfWidth, 0.0f, 0.0f}, {-halfGate - 0.4f, 0.0f, 0.0f});
    BuildFenceRun(area, "FenceFrontRight", {halfGate + 0.4f, 0.0f, 0.0f}, {halfWidth, 0.0f, 0.0f});
    BuildFenceRun(area, "FenceLeft", {-halfWidth, 0.0f, 0.0f}, {-halfWidth, 0.0f, length});
    BuildFenceRun(area, "FenceRight", {halfWidth, 0.0f, 0.0f}, {halfWidth, 0.0f, length});
    BuildFenceRun(area, "FenceBack", {-halfWidth, 0.0f, length}, {halfWidth, 0.0f, length});
}

void BuildGate(Transform* area, int areaNumber, const StorageUnitStyle& style) {
    const float half = AuctionAreaBuilder::kGateWidth * 0.5f;
    GameObject* gate = WorldKit::Node("Gate", area);
    for (float side : {-1.0f, 1.0f})
        WorldKit::Block(side < 0 ? "GatePostLeft" : "GatePostRight", gate->transform(), {side * half, 3.0f, 0.0f},
                        {0.5f, 6.0f, 0.5f}, kGatePost);
    // The extra 0.5 is one post's width, so the arch ends flush with the outer faces of both
    // posts.
    WorldKit::Box("Arch", gate->transform(), {0.0f, 5.9f, 0.0f}, {AuctionAreaBuilder::kGateWidth + 0.5f, 0.3f, 0.4f},
                  kGatePost);
    // Seen from the road, in front of the gate.
    WorldKit::Sign("Sign", gate->transform(), {0.0f, 5.0f, -0.3f}, 7.4f, 1.4f, AuctionAreaBuilder::Title(areaNumber),
                   style.trim, kSignText);
}

}  // namespace

std::string AuctionAreaBuilder::Title(int areaNumber) { return "Auction Area " + std::to_string(areaNumber + 1); }

// The left row is never shorter than the right, so it sets the length. Five units make three rows:
// 8 + 3 unit widths + 6. The width counts a unit's depth and a side margin on both sides of the
// lane.
Vector2 AuctionAreaBuilder::Footprint(int unitCount) {
    const float rows = static_cast<float>(LeftCount(unitCount));
    const float length = kRowStart + rows * StorageUnitBuilder::kWidth + kBackMargin;
    const float width = kLaneWidth + 2.0f * (StorageUnitBuilder::kDepth + kSideMargin);
    return {length, width};
}

AuctionAreaResult AuctionAreaBuilder::Build(Transform* parent, const AuctionAreaPlan& plan) {
    const std::string title = Title(plan.areaNumber);
    GameObject* area = WorldKit::Node("AuctionArea" + std::to_string(plan.areaNumber + 1), parent, plan.gate,
                                      {0.0f, plan.yaw, 0.0f});
    Transform* t = area->transform();
    const Vector2 footprint = Footprint(plan.unitCount);
    // The slab spans heights 0.002 to 0.022, which keeps its underside off the plane of the ground
    // at 0.
    WorldKit::Box("Yard", t, {0.0f, 0.012f, footprint.x * 0.5f}, {footprint.y, 0.02f, footprint.x}, kYard);
    BuildFence(t, footprint);
    BuildGate(t, plan.areaNumber, plan.style);

    AuctionAreaResult result;
    result.spawnPoints.auctionAreaName = title;
    result.startPoints.name = title;
    // Taken from the same style the units are built with, so the height the doors open to follows
    // the height of the doors.
    result.startPoints.doorTargetYPos = StorageUnitBuilder::OpenDoorHeight(plan.style.doorHeight);
    result.opponents.name = title;
    GameObject* units = WorldKit::Node("Units", t);
    const int left = LeftCount(plan.unitCount);
    const float lane = kLaneWidth * 0.5f;
    for (int i = 0; i < plan.unitCount; ++i) {
        // Left-row units face +X across the lane (their inside is towards -X), right-row units -X.
        const bool onLeft = i < left;
        // The slot restarts at 0 for the right row. With five units, indexes 0 to 2 fill left
        // slots 0 to 2, and indexes 3 and 4 fill right slots 0 and 1, opposite the first two.
        const int slot = onLeft ? i : i - left;
        const float z = kRowStart + StorageUnitBuilder::kWidth * (static_cast<float>(slot) + 0.5f);
        const Vector3 at{onLeft ? -lane : lane, 0.0f, z};
        StorageUnitPlaces places = StorageUnitBuilder::Build(units->transform(), i + 1, at, onLeft ? -90.0f : 90.0f, plan.style);
        // Each list gets exactly one entry per unit, in build order. A unit that skipped one of
        // these lines would shift the later entries of that list against the others.
        result.spawnPoints.itemGroupSpawnPoints.emplace_back(places.spawnPoint);
        result.spawnPoints.auctionStartPoint.emplace_back(places.startPoint);
        result.startPoints.auctionStartPoints.emplace_back(places.startPoint);
        result.startPoints.auctionHouseDoors.emplace_back(places.door);
        result.opponents.opponentSpawnPoints.emplace_back(places.opponentsHolder);
    }
    // Across the gate, tall enough for the truck, deep enough that a walk through it counts.
    result.entranceTrigger = WorldKit::Trigger("AuctionAreaEntrance", t, {0.0f, 2.0f, 1.5f},
                                               {kGateWidth, 4.0f, 3.0f}, "Untagged");
    result.markerPlace = WorldKit::Node("MarkerPlace", t, {0.0f, 0.0f, 0.0f});
    return result;
}

}  // namespace bidtown
