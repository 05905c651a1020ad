/*
 * Builds one storage unit out of boxes and returns the transforms that the auction code reads.
 * Build makes a root node with the unit's position and yaw, then adds shell, door, floor, places
 * and number sign in that node's local space, where z = 0 is the front. The door height in the
 * style drives the other heights: the shell is twice as high plus 0.3, so the lifted door fits
 * behind the header.
 */
#include "src/world/StorageUnitBuilder.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/world/WorldKit.h"

namespace bidtown {

using namespace engine;

namespace {

constexpr float kWall = 0.15f;
constexpr float kOpening = 3.3f;
/// The door runs just behind the front wall.
constexpr float kDoorZ = kWall + 0.06f;

const Color kConcrete = WorldKit::Rgb(196, 192, 184);
const Color kFloorPaint = WorldKit::Rgb(150, 156, 160);
const Color kRoof = WorldKit::Rgb(92, 98, 108);
const Color kNumberText = WorldKit::Rgb(250, 248, 240);

void BuildShell(Transform* unit, float height, const StorageUnitStyle& style) {
    const float half = StorageUnitBuilder::kWidth * 0.5f;
    const float depth = StorageUnitBuilder::kDepth;
    WorldKit::Block("Slab", unit, {0.0f, 0.05f, depth * 0.5f}, {StorageUnitBuilder::kWidth, 0.1f, depth}, kConcrete);
    // The side walls lie inside the outer width, so units set 4 m apart touch without overlapping.
    WorldKit::Block("WallLeft", unit, {-half + kWall * 0.5f, height * 0.5f, depth * 0.5f}, {kWall, height, depth}, style.wall);
    WorldKit::Block("WallRight", unit, {half - kWall * 0.5f, height * 0.5f, depth * 0.5f}, {kWall, height, depth}, style.wall);
    WorldKit::Block("WallBack", unit, {0.0f, height * 0.5f, depth - kWall * 0.5f}, {StorageUnitBuilder::kWidth, height, kWall},
                    style.wall);
    // Reaches 0.3 past the front and 0.1 past the back, and rests on top of the walls.
    WorldKit::Block("Roof", unit, {0.0f, height + 0.08f, depth * 0.5f - 0.1f},
                    {StorageUnitBuilder::kWidth + 0.02f, 0.16f, depth + 0.4f}, kRoof);

    // The front: two piers beside the opening and the header over it.
    const float pier = (StorageUnitBuilder::kWidth - kOpening) * 0.5f;
    const float door = style.doorHeight;
    // Each pier is (4 - 3.3) / 2 = 0.35 wide, centred at x = -1.825 or 1.825.
    for (float side : {-1.0f, 1.0f})
        WorldKit::Block(side < 0 ? "PierLeft" : "PierRight", unit, {side * (half - pier * 0.5f), height * 0.5f, kWall * 0.5f},
                        {pier, height, kWall}, style.wall);
    // Fills the front from the top of the opening to the top of the walls: for a 2.4 m door, 2.7
    // high and centred at 3.75.
    WorldKit::Block("Header", unit, {0.0f, door + (height - door) * 0.5f, kWall * 0.5f}, {kOpening, height - door, kWall},
                    style.wall);
    WorldKit::Box("Trim", unit, {0.0f, door + 0.06f, -0.02f}, {kOpening + 0.2f, 0.12f, 0.06f}, style.trim);
}

Transform* BuildDoor(Transform* unit, const StorageUnitStyle& style) {
    const float h = style.doorHeight;
    // The door is 5 cm wider than the opening on each side, so the piers cover its edges.
    GameObject* door = WorldKit::Block("Door", unit, {0.0f, StorageUnitBuilder::ClosedDoorHeight(h), kDoorZ},
                                       {kOpening + 0.1f, h, 0.06f}, style.door);
    // Ribs across the slats; children of the door, so they lift with it. The door is scaled,
    // so they are placed in its unit space.
    const int ribs = static_cast<int>(h / 0.32f);
    // Starting at 1 leaves the door's bottom and top edges bare. A 2.4 m door gives ribs = 7 and
    // so six ribs; a door under 0.64 m gets none. Dividing by h cancels the door's scale and keeps
    // each rib 2.5 cm high.
    for (int i = 1; i < ribs; ++i) {
        const float y = -0.5f + static_cast<float>(i) / static_cast<float>(ribs);
        WorldKit::Box("Rib", door->transform(), {0.0f, y, -0.9f}, {1.0f, 0.025f / h, 0.8f}, style.trim);
    }
    WorldKit::Box("Handle", door->transform(), {0.0f, -0.42f, -1.2f}, {0.12f, 0.05f / h, 1.0f}, WorldKit::Rgb(60, 60, 64));
    return door->transform();
}

Transform* BuildOpponentsHolder(Transform* unit, Vector3 startPoint) {
    GameObject* holder = WorldKit::Node("OpponentsHolder", unit, {0.0f, 0.0f, -0.3f});
    // Either side of the door, turned towards the player at the start point: from the bidding
    // view their labels stand between the highest bid's card and the screen's corners.
    for (int i = 0; i < 2; ++i) {
        // `at` is in the unit's space, as the start point is, so the direction between them is
        // right. The node's own z is 0 because the holder already stands at -0.3. With the start
        // at z = -3.6, the yaws are about 145 and -145 degrees.
        const Vector3 at{i == 0 ? -2.3f : 2.3f, 0.0f, -0.3f};
        const Vector3 look = startPoint - at;
        const float yaw = glm::degrees(std::atan2(look.x, look.z));
        WorldKit::Node("OpponentPlace" + std::to_string(i + 1), holder->transform(), {at.x, 0.0f, 0.0f}, {0.0f, yaw, 0.0f});
    }
    return holder->transform();
}

}  // namespace

// The extra 5 cm lifts the door's lower edge clear of the opening. For 2.4 m the centre goes from
// 1.2 to 3.65, and the top at 4.85 stays under the unit's height of 5.1.
float StorageUnitBuilder::OpenDoorHeight(float doorHeight) { return ClosedDoorHeight(doorHeight) + doorHeight + 0.05f; }

StorageUnitPlaces StorageUnitBuilder::Build(Transform* parent, int number, Vector3 position, float yaw,
                                            const StorageUnitStyle& style) {
    char label[16];
    // Pads to two digits, so 7 becomes "07" in both the object's name and the sign; longer numbers
    // keep all their digits.
    std::snprintf(label, sizeof label, "%02d", number);
    GameObject* unit = WorldKit::Node(std::string("StorageUnit") + label, parent, position, {0.0f, yaw, 0.0f});
    Transform* t = unit->transform();
    const float height = Height(style.doorHeight);
    BuildShell(t, height, style);

    StorageUnitPlaces places;
    places.door = BuildDoor(t, style);
    // Starts 0.25 behind the front wall to stay clear of the door: the painted square runs from z
    // = 0.4 to 3.6, on top of the 0.1 thick slab.
    const Vector3 floorCentre{0.0f, 0.1f, kWall + 0.25f + kFloorSize * 0.5f};
    // Lowered by 5 mm, the paint's top still ends 5 mm above the slab, so the two surfaces do not
    // coincide.
    WorldKit::Box("Floor", t, floorCentre - Vector3(0.0f, 0.005f, 0.0f), {kFloorSize, 0.02f, kFloorSize}, kFloorPaint);
    places.spawnPoint = WorldKit::Node("ItemGroupSpawnPoint", t, floorCentre + Vector3(0.0f, 0.01f, 0.0f))->transform();
    const Vector3 start{0.0f, 0.0f, -kStartDistance};
    places.startPoint = WorldKit::Node("AuctionStartPoint", t, start)->transform();
    places.opponentsHolder = BuildOpponentsHolder(t, start);
    WorldKit::Sign("Number", t, {0.0f, style.doorHeight + (height - style.doorHeight) * 0.55f, -0.02f}, 1.3f, 0.7f, label,
                   style.trim, kNumberText);
    return places;
}

}  // namespace bidtown
