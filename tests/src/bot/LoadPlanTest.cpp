#include <gtest/gtest.h>

#include "src/bot/LoadPlan.h"

using bidtown::LoadPlan;
using bidtown::SeenItem;
using bidtown::TruckFrame;
using engine::Vector2;
using engine::Vector3;

namespace {

/// A truck at (10, 0.5, 20) facing east (+x): its bed reaches back toward -x.
const TruckFrame kTruck{{10.0f, 0.5f, 20.0f}, 90.0f};

SeenItem At(std::uintptr_t id, Vector3 truckLocal) { return {id, kTruck.ToWorld(truckLocal), true}; }

}  // namespace

TEST(LoadPlanTest, TheTrucksFrameTurnsWithItsHeadingAndTheBedLiesBehindTheCab) {
    // Forward is east, right is south (-z).
    EXPECT_NEAR(glm::length(kTruck.ToWorld({0, 0, 1}) - Vector3(11, 0.5f, 20)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(kTruck.ToWorld({1, 0, 0}) - Vector3(10, 0.5f, 19)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(kTruck.ToTruck(kTruck.ToWorld({0.3f, 0.7f, -1.9f})) - Vector3(0.3f, 0.7f, -1.9f)), 0.0f, 1e-4f);
    struct Row {
        Vector3 local;
        bool onBed;
    } rows[] = {
        {{0.0f, 0.5f, -1.3f}, true},  {{0.8f, 0.4f, -2.4f}, true},   {{0.0f, 0.5f, 1.0f}, false},  // in the cab
        {{1.5f, 0.5f, -1.3f}, false}, {{0.0f, -0.4f, -1.3f}, false},  // beside it, under it
        {{0.0f, 0.5f, -3.0f}, false},                                  // behind the tailgate
    };
    for (const Row& row : rows) EXPECT_EQ(LoadPlan::OnBed(kTruck, kTruck.ToWorld(row.local)), row.onBed) << row.local.x << " " << row.local.z;
}

TEST(LoadPlanTest, TheNearestItemOffTheBedIsNextAndTheLotIsLoadedOnlyWhenAllLieThereSettled) {
    const Vector2 player{0.0f, 20.0f};
    std::vector<SeenItem> lot = {{1, {-3, 0.3f, 20}, true}, {2, {-8, 0.3f, 20}, true}, At(3, {0, 0.5f, -1.3f})};
    // Item 3 is nearer but already on the bed.
    ASSERT_TRUE(LoadPlan::NextItem(lot, kTruck, player));
    EXPECT_EQ(LoadPlan::NextItem(lot, kTruck, player)->id, 1u);
    EXPECT_EQ(LoadPlan::NextItem(lot, kTruck, {-9, 20})->id, 2u);
    EXPECT_FALSE(LoadPlan::Loaded(lot, kTruck, false, 10.0));

    lot[0] = At(1, {0.4f, 0.5f, -0.6f});
    lot[1] = At(2, {-0.4f, 0.5f, -2.0f});
    EXPECT_FALSE(LoadPlan::NextItem(lot, kTruck, player));
    EXPECT_TRUE(LoadPlan::Loaded(lot, kTruck, false, LoadPlan::kSettle));
    EXPECT_FALSE(LoadPlan::Loaded(lot, kTruck, true, 10.0)) << "one is in the hands";
    EXPECT_FALSE(LoadPlan::Loaded(lot, kTruck, false, 0.5)) << "the last drop may still bounce off";
}

TEST(LoadPlanTest, DropsGoToTheFreestSpotOfTheBedFromBesideItAndHighEnoughToClearItsSides) {
    std::vector<SeenItem> lot;
    // An empty bed: the front left spot first.
    EXPECT_EQ(LoadPlan::DropSpot(lot, kTruck), Vector2(-LoadPlan::kSpotX, LoadPlan::kSpotZ[0]));
    // With the front filled, the spot farthest from what lies there: the back.
    lot = {At(1, {-0.4f, 0.5f, -0.6f}), At(2, {0.4f, 0.5f, -0.7f})};
    EXPECT_NEAR(LoadPlan::DropSpot(lot, kTruck).y, LoadPlan::kSpotZ[2], 1e-4f);
    // An item lying off the bed does not take a spot.
    lot = {{1, {-40, 0.3f, 20}, true}};
    EXPECT_EQ(LoadPlan::DropSpot(lot, kTruck), Vector2(-LoadPlan::kSpotX, LoadPlan::kSpotZ[0]));

    // The player north of the truck (its left) stands on the left, south on the right, level
    // with the spot and clear of the truck's side; from there the item in the hands is let go
    // straight over the spot, above the sides, with the view raised no more than it can be.
    const Vector2 spot{0.42f, -1.3f};
    for (const float hold : {2.24f, 3.2f}) {
        SCOPED_TRACE(hold);
        auto local = [&](Vector2 from) {
            const Vector2 stand = LoadPlan::StandFor(spot, kTruck, LoadPlan::SideOf(kTruck, from), hold);
            return kTruck.ToTruck({stand.x, 0.5f, stand.y});
        };
        EXPECT_LT(local({9, 30}).x, -LoadPlan::kStandOut + 1e-4f);
        EXPECT_GT(local({9, 10}).x, LoadPlan::kStandOut - 1e-4f);
        EXPECT_NEAR(local({9, 30}).z, spot.y, 1e-4f);
        const Vector3 feet = local({9, 30});
        const Vector3 eye = kTruck.ToWorld({feet.x, 1.1f, feet.z});
        const Vector3 aim = LoadPlan::DropAim(spot, kTruck, eye, hold);
        EXPECT_LT(glm::degrees(std::asin(glm::normalize(aim - eye).y)), 55.0f);
        const Vector3 letGo = eye + glm::normalize(aim - eye) * hold;
        const Vector3 atBed = kTruck.ToTruck(letGo);
        EXPECT_NEAR(atBed.x, spot.x, 0.05f);
        EXPECT_NEAR(atBed.z, spot.y, 0.05f);
        EXPECT_GT(atBed.y, 0.9f);
        EXPECT_TRUE(LoadPlan::CanDropFrom(spot, kTruck, eye, hold));
        EXPECT_FALSE(LoadPlan::CanDropFrom(spot, kTruck, kTruck.ToWorld({0.0f, 1.1f, spot.y}), hold)) << "too steep";
        EXPECT_FALSE(LoadPlan::CanDropFrom(spot, kTruck, kTruck.ToWorld({-4.0f, 1.1f, spot.y}), hold)) << "too far";
    }
}

TEST(LoadPlanTest, TheWayToTheTrucksOtherSideGoesRoundItsNearerEndOrTheFarOneWhenThatIsBlocked) {
    auto local = [](Vector2 p) {
        const Vector3 l = kTruck.ToTruck({p.x, kTruck.position.y, p.y});
        return Vector2(l.x, l.z);
    };
    auto world = [](Vector2 l) {
        const Vector3 p = kTruck.ToWorld({l.x, 0.0f, l.y});
        return Vector2(p.x, p.z);
    };
    const float x = LoadPlan::kCornerX, z = LoadPlan::kCornerZ;
    struct Row {
        Vector2 from, to, next;
    } rows[] = {
        {{-2, -1}, {2, -1.5f}, {-x, -z}},  // left to right behind the cab: along the side to the tailgate
        {{-2, 1.5f}, {2, 1}, {-x, z}},     // near the front: round the bonnet
        {{-1.7f, -3.4f}, {2, -1}, {x, -z}},  // at the tailgate: across to the other corner
        {{0.5f, 3.2f}, {-2.3f, 0.7f}, {-x, z}},  // in front of the bonnet: across it, not into it
        {{-2, -1}, {-2, 1}, {-2, 1}},      // the same side: straight there
        {{-0.8f, -3.4f}, {-2.3f, 0.7f}, {-x, -z}},  // behind the tailgate to the door: by its corner
        {{-6, -1}, {2, -1.5f}, {2, -1.5f}},  // far out: toward it until near the truck
    };
    for (const Row& row : rows) {
        const Vector2 next = local(LoadPlan::AroundTruck(kTruck, world(row.from), world(row.to)));
        EXPECT_NEAR(glm::length(next - row.next), 0.0f, 1e-3f) << row.from.x << " " << row.from.y;
    }
    EXPECT_EQ(LoadPlan::NearerEnd(kTruck, world({-2, -1}), world({2, -1.5f})), -1);
    EXPECT_EQ(LoadPlan::NearerEnd(kTruck, world({-2, 1.5f}), world({2, 1})), 1);
    // The near way blocked (an item lying there), the walk goes round the end it is given.
    const Row otherWay[] = {
        {{-2, -1}, {2, -1.5f}, {-x, z}},          // left to right behind the cab: along the side to the bonnet
        {{-x, z}, {2, -1.5f}, {x, z}},            // at the bonnet's corner: across it
        {{0.5f, -3.6f}, {-2.3f, 0.7f}, {x, -z}},  // behind the tailgate to the door: by the other corner
        {{x, -z}, {-2.3f, 0.7f}, {x, z}},         // then along that side to the front
        {{-2, 1.8f}, {-2, 1}, {-2, 1}},           // the same side: straight there still
    };
    for (const Row& row : otherWay) {
        const Vector2 next = local(LoadPlan::AroundTruck(kTruck, world(row.from), world(row.to), 1));
        EXPECT_NEAR(glm::length(next - row.next), 0.0f, 1e-3f) << "the other way from " << row.from.x << " " << row.from.y;
    }
    // Things lying by the corners: the same ways, a berth wider.
    const float b = 1.2f;
    const Row wider[] = {
        {{0.5f, 3.2f}, {-2.3f, 0.7f}, {-x - b, z + b}},  // in front of the bonnet: out to its wider corner
        {{-x - b, z + b}, {-2.3f, 0.7f}, {-2.3f, 0.7f}},  // there: in to the door
        {{-2, -1}, {2, -1.5f}, {-x - b, -z - b}},          // left to right: to the tailgate's wider corner
        {{-x - b, -z - b}, {2, -1.5f}, {x + b, -z - b}},   // then across
    };
    for (const Row& row : wider) {
        const Vector2 next = local(LoadPlan::AroundTruck(kTruck, world(row.from), world(row.to), 0, b));
        EXPECT_NEAR(glm::length(next - row.next), 0.0f, 1e-3f) << "wider from " << row.from.x << " " << row.from.y;
    }
}

TEST(LoadPlanTest, AnItemByTheTruckIsTakenFromOutBeyondItAndOneWellClearFromAnywhere) {
    const float d = 2.5f;
    struct Row {
        const char* name;
        Vector3 item;
        bool byTruck;
        Vector2 from;
    } rows[] = {
        {"by the driver's door", {-1.6f, 0.0f, 0.8f}, true, {-1.6f - d, 0.8f}},
        {"fallen off the bed's right side", {2.0f, 0.0f, -1.5f}, true, {2.0f + d, -1.5f}},
        {"behind the tailgate", {0.3f, 0.0f, -4.0f}, true, {0.3f, -4.0f - d}},
        {"before the bonnet", {-0.5f, 0.0f, 4.2f}, true, {-0.5f, 4.2f + d}},
        {"well off its side", {6.0f, 0.0f, 0.0f}, false, {}},
        {"well behind it", {0.0f, 0.0f, -9.0f}, false, {}},
    };
    for (const Row& row : rows) {
        const std::optional<Vector2> from = LoadPlan::TakeFrom(kTruck, kTruck.ToWorld(row.item), d);
        ASSERT_EQ(from.has_value(), row.byTruck) << row.name;
        if (!from) continue;
        const Vector3 local = kTruck.ToTruck({from->x, kTruck.position.y, from->y});
        EXPECT_NEAR(glm::length(Vector2(local.x, local.z) - row.from), 0.0f, 1e-3f) << row.name;
    }
}
