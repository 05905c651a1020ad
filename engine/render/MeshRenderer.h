#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh at its object's transform with an ordered list of materials. Every material
/// draws the whole mesh in list order, so a second material is an overlay (the glow outline).
/// Copies made by Instantiate share the mesh and the materials.
class MeshRenderer final : public Component {
public:
    /// Null draws nothing.
    std::shared_ptr<const Mesh> mesh;
    /// Drawn in order; null entries are skipped.
    std::vector<std::shared_ptr<Material>> materials;
    /// Whether it darkens what is behind it from the sun (default true). Ground and paint that
    /// nothing lies under can leave it off: they cost the shadow map much and darken nothing.
    bool castShadows = true;

    /// The first material, or null.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    /// Gives this renderer its own copy of material `index` (shared ones stay as they were)
    /// and returns it; null when there is no such material.
    Material* MakeMaterialUnique(int index = 0);

    /// A new object with a renderer of the primitive and a white lit material of its own.
    static GameObject* CreatePrimitive(PrimitiveType type, std::string name = "", Transform* parent = nullptr);
    /// Every enabled renderer of an active object in the loaded scenes, in tree order.
    static std::vector<MeshRenderer*> All();
};

}  // namespace engine
