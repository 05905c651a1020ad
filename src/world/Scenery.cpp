/*
 * Assembles the town's pieces from WorldKit primitives. Apart from the hill, which is a single
 * sphere, each piece gets an empty root from Piece that carries its position and yaw, and its
 * parts are then placed in the root's local space with the front along +Z. Boxes are placed by
 * their centres, so a part that stands on the ground sits at half its height. The hills share one
 * half-sphere mesh, made on first use.
 */
#include "src/world/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "src/world/WorldKit.h"

using namespace engine;

namespace bidtown {
namespace {

const Color kGlass = WorldKit::Rgb(90, 130, 160);
const Color kFrame{0.95f, 0.95f, 0.92f, 1.0f};
const Color kDoor = WorldKit::Rgb(110, 70, 44);
const Color kTyre = WorldKit::Rgb(28, 28, 30);
const Color kTrunk = WorldKit::Rgb(112, 80, 52);
const Color kPole = WorldKit::Rgb(56, 60, 66);
/// The roof's pitch, degrees.
constexpr float kRoofPitch = 32.0f;

/// The upper half of the unit sphere, same vertices and normals: a hill's centre is at or
/// below the ground, so the lower half was never seen but cost as many triangles again.
std::shared_ptr<const Mesh> Dome() {
    static const std::shared_ptr<const Mesh> dome = [] {
        // Works on a copy, because the sphere primitive is used by other objects, such as tree
        // crowns, that need it whole.
        auto m = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Sphere));
        m->name = "Dome";
        std::vector<std::uint32_t> upper;
        // Testing t + 2 against the size skips an incomplete last triangle and, unlike size - 2,
        // cannot wrap round when the list is empty.
        for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            const std::uint32_t* tri = &m->indices[t];
            // A triangle stays only if its lowest corner is at or above the equator. The small
            // tolerance keeps those whose equator corners are rounded slightly below 0; one that
            // crosses the equator goes as a whole.
            if (std::min({m->vertices[tri[0]].y, m->vertices[tri[1]].y, m->vertices[tri[2]].y}) >= -1e-4f)
                upper.insert(upper.end(), tri, tri + 3);
        }
        m->indices = std::move(upper);
        return std::shared_ptr<const Mesh>(std::move(m));
    }();
    return dome;
}

/// A box that is stood on and bumped into when `solid`, else only seen.
GameObject* Wall(bool solid, const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color) {
    return solid ? WorldKit::Block(name, parent, at, size, color) : WorldKit::Box(name, parent, at, size, color);
}

/// Two slabs leaning together over the walls, and the gable ends under them.
void PitchedRoof(Transform* t, const HouseStyle& style) {
    // `run` is the level distance from ridge to eaves, with 0.4 m of overhang, and `slab` the same
    // distance along the slope. `rise` is half the ridge's height, because each slab is placed by
    // its centre. For a depth of 8, run is 4.4, slab about 5.19 and rise about 1.37, so the slabs
    // meet about 2.75 above the walls and come down to wall height at the eaves.
    const float w = style.size.x, h = style.size.y, d = style.size.z;
    const float run = d * 0.5f + 0.4f;
    const float slab = run / std::cos(glm::radians(kRoofPitch));
    const float rise = std::tan(glm::radians(kRoofPitch)) * run * 0.5f;
    for (float side : {-1.0f, 1.0f})
        WorldKit::Box("Roof", t, {0.0f, h + rise, side * run * 0.5f}, {w + 0.6f, 0.2f, slab}, style.roof,
                      {side * kRoofPitch, 0.0f, 0.0f});
    // A square prism turned on its edge and flattened to the roof's slope; its lower half is
    // inside the walls.
    GameObject* gable = WorldKit::Node("Gable", t, {0.0f, h, 0.0f});
    // The scale sits on a parent node so that it acts after the 45 degree turn; on the box itself
    // it would squash the box along its own tilted sides. The turned square has a diagonal of d,
    // so for a depth of 8 its top corner stands 4 * tan(32), about 2.5, above the walls.
    gable->transform()->SetLocalScale({1.0f, std::tan(glm::radians(kRoofPitch)), 1.0f});
    WorldKit::Box("GableFill", gable->transform(), Vector3(0.0f), {w - 0.02f, d * 0.7071f, d * 0.7071f}, style.walls,
                  {45.0f, 0.0f, 0.0f});
}

// The window is 3 m and the awning 2 m narrower than the shop, so the width has to be more than 3.
// The parapet's outer face is flush with the front wall, while window and awning stand out from
// it.
void ShopFront(Transform* t, const HouseStyle& style) {
    const float w = style.size.x, h = style.size.y, front = style.size.z * 0.5f;
    WorldKit::Box("Parapet", t, {0.0f, h + 0.3f, front - 0.15f}, {w, 0.6f, 0.3f}, WorldKit::Shade(style.walls, 0.9f));
    WorldKit::Box("ShopWindow", t, {0.0f, 1.5f, front + 0.03f}, {w - 3.0f, 1.9f, 0.06f}, kGlass);
    WorldKit::Box("Awning", t, {0.0f, 2.8f, front + 0.6f}, {w - 2.0f, 0.1f, 1.2f}, style.roof, {14.0f, 0.0f, 0.0f});
}

}  // namespace

GameObject* Scenery::Piece(Transform* parent, const std::string& name, Vector3 at, float yaw) {
    return WorldKit::Node(name, parent, at, {0.0f, yaw, 0.0f});
}

void Scenery::House(Transform* parent, Vector3 at, float yaw, Vector3 size, Color walls, Color roof) {
    // `shop` and `solid` keep their defaults, so this form gives a pitched roof and walls without
    // a collider.
    House(parent, at, yaw, HouseStyle{.size = size, .walls = walls, .roof = roof});
}

GameObject* Scenery::House(Transform* parent, Vector3 at, float yaw, const HouseStyle& style) {
    GameObject* house = Piece(parent, "House", at, yaw);
    Transform* t = house->transform();
    const float w = style.size.x, h = style.size.y, front = style.size.z * 0.5f;
    Wall(style.solid, "Walls", t, {0.0f, h * 0.5f, 0.0f}, style.size, style.walls);
    if (style.shop) {
        ShopFront(t, style);
    } else {
        PitchedRoof(t, style);
        // Despite its name this is the height of the windows' centres: half the wall, but at least
        // 2 m. Walls of 3.4 give 2.0, walls of 4.2 give 2.1.
        const float sill = std::max(2.0f, h * 0.5f);
        for (float x : {-w * 0.3f, w * 0.3f}) {
            // Frame and glass step outwards from the wall by a few centimetres so that no two
            // faces coincide. The glass is 0.2 smaller each way, which leaves a 10 cm border of
            // frame.
            WorldKit::Box("WindowFrame", t, {x, sill, front + 0.03f}, {1.6f, 1.4f, 0.05f}, kFrame);
            WorldKit::Box("Window", t, {x, sill, front + 0.06f}, {1.4f, 1.2f, 0.05f}, kGlass);
        }
    }
    // A shop's door moves to the right end to make room for the window in the middle: at a width
    // of 8 it is centred at x = 3.
    WorldKit::Box("Door", t, {style.shop ? w * 0.5f - 1.0f : 0.0f, 1.05f, front + 0.03f}, {1.1f, 2.1f, 0.06f}, kDoor);
    return house;
}

GameObject* Scenery::Tree(Transform* parent, Vector3 at, float height, Color leaves, float yaw) {
    GameObject* tree = Piece(parent, "Tree", at, yaw);
    Transform* t = tree->transform();
    // The numbers below describe a 5.5 m tree and are scaled to the height asked for. At 5.5 the
    // top crown, centred at 4.5 with a radius of 1, ends exactly at 5.5.
    const float s = height / 5.5f;
    WorldKit::LowPoly(PrimitiveType::Cylinder, "Trunk", t, {0.0f, 1.2f * s, 0.0f}, {0.3f * s, 1.2f * s, 0.3f * s}, kTrunk);
    WorldKit::LowPoly(PrimitiveType::Sphere, "Crown", t, {0.0f, 3.3f * s, 0.0f}, Vector3(3.2f * s), leaves);
    // The upper crown is off the trunk's axis, so `yaw` changes how a tree looks although its
    // other parts are round.
    WorldKit::LowPoly(PrimitiveType::Sphere, "CrownTop", t, {0.3f * s, 4.5f * s, 0.2f * s}, Vector3(2.0f * s),
                      WorldKit::Shade(leaves, 1.1f));
    return tree;
}

void Scenery::Hill(Transform* parent, Vector3 at, Vector3 size, Color color, float yaw) {
    // The height is doubled because only the half above `at` is drawn: a hill 3.5 high is a sphere
    // 7 high.
    GameObject* hill =
        WorldKit::Primitive(PrimitiveType::Sphere, "Hill", parent, at, {size.x, size.y * 2.0f, size.z}, color, {0.0f, yaw, 0.0f});
    hill->GetComponent<MeshRenderer>()->mesh = Dome();
}

void Scenery::Road(Transform* parent, Vector3 at, float yaw, float length, float width) {
    Transform* t = Piece(parent, "Road", at, yaw)->transform();
    // The layers are stacked by small heights so they do not flicker into each other: asphalt up
    // to 0.02, markings up to 0.035, pavements up to 0.12. The pavements add 2 m on each side, so
    // a road of width 4 covers 8.
    WorldKit::Shape(PrimitiveType::Box, "Asphalt", t, {0.0f, 0.01f, 0.0f}, {width, 0.02f, length}, {0.26f, 0.27f, 0.29f, 1.0f});
    for (int side : {-1, 1})
        WorldKit::Shape(PrimitiveType::Box, "Pavement", t, {side * (width * 0.5f + 1.0f), 0.06f, 0.0f}, {2.0f, 0.12f, length},
              {0.74f, 0.72f, 0.68f, 1.0f});
    // Dashes are 3 m long with 3 m gaps. A length of 16 puts their centres at -6, 0 and 6.
    for (float z = -length * 0.5f + 2.0f; z < length * 0.5f - 1.0f; z += 6.0f)
        WorldKit::Shape(PrimitiveType::Box, "Marking", t, {0.0f, 0.025f, z}, {0.18f, 0.02f, 3.0f}, {0.97f, 0.93f, 0.75f, 1.0f});
}

void Scenery::StorageRow(Transform* parent, Vector3 at, float yaw, int units, Color doors) {
    Transform* t = Piece(parent, "StorageRow", at, yaw)->transform();
    const float pitch = 4.0f, width = units * pitch;
    WorldKit::Shape(PrimitiveType::Box, "Block", t, {0.0f, 1.6f, 0.0f}, {width, 3.2f, 4.0f}, {0.84f, 0.82f, 0.77f, 1.0f});
    WorldKit::Shape(PrimitiveType::Box, "Roof", t, {0.0f, 3.3f, 0.3f}, {width + 0.4f, 0.2f, 4.8f}, {0.42f, 0.45f, 0.50f, 1.0f});
    for (int i = 0; i < units; ++i) {
        // Centres each door in its own 4 m share of the block: three units give x = -4, 0 and 4.
        const float x = -width * 0.5f + pitch * (i + 0.5f);
        WorldKit::Shape(PrimitiveType::Box, "Door", t, {x, 1.3f, 2.03f}, {3.0f, 2.6f, 0.06f}, doors);
        // Five ribs fit, from 0.4 to 2.2; the next, at 2.65, would be above the 2.6 m door.
        for (float y = 0.4f; y < 2.6f; y += 0.45f)
            WorldKit::Shape(PrimitiveType::Box, "Rib", t, {x, y, 2.07f}, {3.0f, 0.05f, 0.03f}, WorldKit::Shade(doors, 0.82f));
    }
}

void Scenery::Truck(Transform* parent, Vector3 at, float yaw, Color body) {
    Transform* t = Piece(parent, "Truck", at, yaw)->transform();
    WorldKit::Shape(PrimitiveType::Box, "Chassis", t, {0.0f, 0.75f, 0.0f}, {1.9f, 0.6f, 5.0f}, body);
    WorldKit::Shape(PrimitiveType::Box, "Cab", t, {0.0f, 1.45f, 0.9f}, {1.8f, 0.9f, 1.7f}, body);
    WorldKit::Shape(PrimitiveType::Box, "Windscreen", t, {0.0f, 1.5f, 1.76f}, {1.6f, 0.6f, 0.04f}, kGlass);
    for (int side : {-1, 1})
        WorldKit::Shape(PrimitiveType::Box, "BedSide", t, {side * 0.9f, 1.25f, -1.3f}, {0.1f, 0.4f, 2.4f}, WorldKit::Shade(body, 0.85f));
    // Cylinders stand upright, so a 90 degree roll about Z turns their axis across the truck. The
    // centre height of 0.42 is half the 0.84 diameter, which rests the wheels on the ground.
    for (int side : {-1, 1})
        for (float z : {1.5f, -1.6f})
            WorldKit::Shape(PrimitiveType::Cylinder, "Wheel", t, {side * 0.95f, 0.42f, z}, {0.84f, 0.3f, 0.84f}, kTyre,
                            {0.0f, 0.0f, 90.0f});
}

GameObject* Scenery::Car(Transform* parent, Vector3 at, float yaw, Color paint) {
    GameObject* car = Piece(parent, "ParkedCar", at, yaw);
    Transform* t = car->transform();
    WorldKit::Block("Body", t, {0.0f, 0.6f, 0.0f}, {1.8f, 0.7f, 4.2f}, paint);
    WorldKit::Box("Cabin", t, {0.0f, 1.22f, -0.2f}, {1.6f, 0.6f, 2.2f}, paint);
    // Shares the cabin's centre but is 4 cm wider and 20 cm shorter, so the glass shows at the
    // sides only.
    WorldKit::Box("Windows", t, {0.0f, 1.22f, -0.2f}, {1.64f, 0.42f, 2.0f}, kGlass);
    for (float x : {-0.82f, 0.82f})
        for (float z : {-1.35f, 1.35f})
            WorldKit::LowPoly(PrimitiveType::Cylinder, "Wheel", t, {x, 0.34f, z}, {0.66f, 0.12f, 0.66f}, kTyre,
                              {0.0f, 0.0f, 90.0f});
    return car;
}

GameObject* Scenery::Lamp(Transform* parent, Vector3 at, float yaw) {
    GameObject* lamp = Piece(parent, "StreetLamp", at, yaw);
    Transform* t = lamp->transform();
    // The cylinder primitive is 2 units tall, so a Y scale of 2.5 makes a 5 m pole, centred at
    // 2.5.
    WorldKit::LowPoly(PrimitiveType::Cylinder, "Pole", t, {0.0f, 2.5f, 0.0f}, {0.16f, 2.5f, 0.16f}, kPole);
    WorldKit::Box("Arm", t, {0.0f, 4.95f, 0.6f}, {0.1f, 0.1f, 1.3f}, kPole);
    GameObject* bulb = WorldKit::Box("Lamp", t, {0.0f, 4.85f, 1.15f}, {0.35f, 0.14f, 0.5f}, WorldKit::Rgb(255, 244, 200));
    // The bulb looks lit through its material alone; no light source is added here.
    bulb->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", WorldKit::Rgb(255, 236, 180, 0.5f));
    return lamp;
}

}  // namespace bidtown
