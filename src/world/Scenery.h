#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bidtown {

/// How a house looks: its box, colours and kind.
struct HouseStyle {
    /// Width, wall height and depth, metres.
    engine::Vector3 size{8.0f, 3.6f, 8.0f};
    engine::Color walls{0.94f, 0.89f, 0.77f, 1.0f};
    /// The roof's colour, or a shop's awning's.
    engine::Color roof{0.64f, 0.27f, 0.20f, 1.0f};
    /// A shop has a flat roof behind a parapet, a shop window and an awning over the door.
    bool shop = false;
    /// Whether the walls have a collider (the town's do; backdrops need none).
    bool solid = false;
};

/// The town's pieces, built of WorldKit's primitives, for the town itself, the menu's backdrop
/// and the loading pictures. Every piece stands on y = 0 at `at`, turned `yaw` degrees about
/// the vertical, its front along +Z before the turn.
class Scenery {
public:
    /// A piece's root object.
    static engine::GameObject* Piece(engine::Transform* parent, const std::string& name, engine::Vector3 at, float yaw);

    /// A house of `size` (width, wall height, depth) with a pitched roof, door and windows.
    static void House(engine::Transform* parent, engine::Vector3 at, float yaw, engine::Vector3 size,
                      engine::Color walls, engine::Color roof);
    /// A house or shop centred on `at`, its front door on +Z.
    static engine::GameObject* House(engine::Transform* parent, engine::Vector3 at, float yaw, const HouseStyle& style);
    /// A round tree `height` metres tall (5.5 m is the town's usual) with a crown of `leaves`.
    static engine::GameObject* Tree(engine::Transform* parent, engine::Vector3 at, float height,
                                    engine::Color leaves = engine::Color(0.30f, 0.58f, 0.25f, 1.0f), float yaw = 0.0f);
    /// A flattened green dome of `size` (width, height, depth).
    static void Hill(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size, engine::Color color,
                     float yaw = 0.0f);
    /// A straight road `length` long along its Z with a dashed centre line and kerbs.
    static void Road(engine::Transform* parent, engine::Vector3 at, float yaw, float length, float width);
    /// A row of `units` storage units with roll-up doors, 4 m apart.
    static void StorageRow(engine::Transform* parent, engine::Vector3 at, float yaw, int units, engine::Color doors);
    /// A pick-up truck about 5 m long.
    static void Truck(engine::Transform* parent, engine::Vector3 at, float yaw, engine::Color body);
    /// A car about 4 m long in `paint`, its body solid.
    static engine::GameObject* Car(engine::Transform* parent, engine::Vector3 at, float yaw, engine::Color paint);
    /// A street lamp 5 m tall, its arm and light reaching out along +Z.
    static engine::GameObject* Lamp(engine::Transform* parent, engine::Vector3 at, float yaw = 0.0f);
};

}  // namespace bidtown
