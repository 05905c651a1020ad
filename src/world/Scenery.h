#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bidtown {

/// Town pieces made of primitives for the menu's backdrop and the loading pictures. Every
/// piece stands on y = 0 at `at`, turned `yaw` degrees about the vertical, its front along +Z
/// before the turn.
class Scenery {
public:
    /// One coloured primitive of `size` metres (cylinders: height along Y) centred at `at`.
    static engine::GameObject* Block(engine::Transform* parent, const std::string& name, engine::PrimitiveType type,
                                     engine::Vector3 at, engine::Vector3 size, engine::Color color);
    /// A piece's root object.
    static engine::GameObject* Piece(engine::Transform* parent, const std::string& name, engine::Vector3 at, float yaw);

    /// A house of `size` (width, wall height, depth) with a pitched roof, door and windows.
    static void House(engine::Transform* parent, engine::Vector3 at, float yaw, engine::Vector3 size,
                      engine::Color walls, engine::Color roof);
    /// A round tree `height` metres tall.
    static void Tree(engine::Transform* parent, engine::Vector3 at, float height);
    /// A flattened green dome of `size` (width, height, depth).
    static void Hill(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size, engine::Color color);
    /// A straight road `length` long along its Z with a dashed centre line and kerbs.
    static void Road(engine::Transform* parent, engine::Vector3 at, float yaw, float length, float width);
    /// A row of `units` storage units with roll-up doors, 4 m apart.
    static void StorageRow(engine::Transform* parent, engine::Vector3 at, float yaw, int units, engine::Color doors);
    /// A pick-up truck about 5 m long.
    static void Truck(engine::Transform* parent, engine::Vector3 at, float yaw, engine::Color body);
    /// A street lamp.
    static void Lamp(engine::Transform* parent, engine::Vector3 at);
};

}  // namespace bidtown
