#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bidtown {

/// The pieces every scene builder makes its places of: primitives in a colour, solid blocks,
/// empty holders and marks, trigger volumes, world-space signs and templates. Positions,
/// rotations (Euler degrees) and sizes are in the parent's space; a null parent is the scene's
/// root.
class WorldKit {
public:
    WorldKit() = delete;

    /// A primitive mesh scaled by `scale`, with a lit material of its own in `color`.
    static engine::GameObject* Primitive(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                                         engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                         engine::Vector3 euler = engine::Vector3(0.0f));
    /// The same with a few-sided mesh for spheres and cylinders (trees, wheels, poles, hills):
    /// the software renderer shades vertices on one thread, and a town has hundreds of them.
    static engine::GameObject* LowPoly(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                                       engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                                       engine::Vector3 euler = engine::Vector3(0.0f));
    /// The shared few-sided mesh of a sphere or cylinder, of the primitive's size (the
    /// primitive itself for other types).
    static std::shared_ptr<const engine::Mesh> LowPolyMesh(engine::PrimitiveType type);
    /// A box of `size` that is seen and stood on: a static box collider of the same size.
    static engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                     engine::Vector3 size, engine::Color color,
                                     engine::Vector3 euler = engine::Vector3(0.0f));
    /// A box that is only seen (markings, decoration nobody bumps into).
    static engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                   engine::Vector3 size, engine::Color color,
                                   engine::Vector3 euler = engine::Vector3(0.0f));
    /// An empty object: a place other code reads, or the holder of a group of parts.
    static engine::GameObject* Node(const std::string& name, engine::Transform* parent,
                                    engine::Vector3 position = engine::Vector3(0.0f),
                                    engine::Vector3 euler = engine::Vector3(0.0f));
    /// An invisible box trigger volume of `size` with `tag`.
    static engine::GameObject* Trigger(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                       engine::Vector3 size, const std::string& tag);
    /// A world-space label facing along the parent's -Z (towards a viewer in front of it):
    /// `text` in `textColor` on a board of `width` x `height` metres in `boardColor`.
    static engine::GameObject* Sign(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                    float width, float height, const std::string& text, engine::Color boardColor,
                                    engine::Color textColor, engine::Vector3 euler = engine::Vector3(0.0f));
    /// An object tree outside every scene, made by `build` with its root; only ever copied.
    static engine::GameObject* Template(const std::string& name, const std::function<void(engine::GameObject*)>& build);
    /// A colour from 0-255 channels, as artists give them.
    static engine::Color Rgb(int r, int g, int b, float alpha = 1.0f);
};

}  // namespace bidtown
