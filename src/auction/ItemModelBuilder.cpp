/*
 * Turns an item's definition into engine components: renderers for its look, a rigid body and a
 * box collider for its physics. AddModel sorts the parts by colour, AppendPart bakes each part's
 * size, rotation and offset into the mesh of its colour, and each finished mesh then gets a
 * renderer and a material. AddBody works from the definition alone and does not look at those
 * meshes.
 */
#include "src/auction/ItemModelBuilder.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "src/auction/ItemGroupDefinition.h"

using namespace engine;

namespace bidtown {
namespace {

PrimitiveType Primitive(ItemPartShape shape) {
    switch (shape) {
        case ItemPartShape::Sphere: return PrimitiveType::Sphere;
        case ItemPartShape::Cylinder: return PrimitiveType::Cylinder;
        case ItemPartShape::Capsule: return PrimitiveType::Capsule;
        case ItemPartShape::Box: break;
    }
    return PrimitiveType::Box;
}

/// Extents of the engine's primitive meshes, so a part's size can be met by scaling.
Vector3 PrimitiveExtents(ItemPartShape shape) {
    bool tall = shape == ItemPartShape::Cylinder || shape == ItemPartShape::Capsule;
    return tall ? Vector3(1.0f, 2.0f, 1.0f) : Vector3(1.0f);
}

// Scales, then rotates, then moves, so the offset is not turned by the part's own rotation. A
// cylinder sized 0.2 by 1 by 0.2 gets the scale 0.2, 0.5, 0.2, because the primitive is 2 tall.
void AppendPart(Mesh& mesh, const ItemModelPart& part) {
    std::shared_ptr<const Mesh> source = Mesh::Primitive(Primitive(part.shape));
    Vector3 scale = part.size / PrimitiveExtents(part.shape);
    Quaternion rotation = Math::Euler(part.rotation);
    // Taken before the part's vertices go in: with 24 vertices already there, the part's index 0
    // becomes 24.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < source->vertices.size(); ++i) {
        mesh.vertices.push_back(rotation * (source->vertices[i] * scale) + part.offset);
        // Normals scale by the inverse of the part's scale to stay perpendicular to the surface.
        mesh.normals.push_back(glm::normalize(rotation * (source->normals[i] / scale)));
        // Padded with zero so that uv stays as long as vertices.
        mesh.uv.push_back(i < source->uv.size() ? source->uv[i] : Vector2(0.0f));
    }
    for (std::uint32_t index : source->indices) mesh.indices.push_back(base + index);
}

struct ColourMesh {
    Color color;
    std::shared_ptr<Mesh> mesh;
};

}  // namespace

void ItemModelBuilder::AddModel(GameObject& itemObject, const ItemDefinition& item) {
    // One mesh per colour keeps the draw count low while the item keeps its colours.
    std::vector<ColourMesh> meshes;
    for (const ItemModelPart& part : item.model) {
        // Points into the vector, so it is good only until the next push_back and is looked up
        // afresh for each part.
        ColourMesh* target = nullptr;
        for (ColourMesh& m : meshes)
            if (m.color == part.color) target = &m;
        if (!target) {
            meshes.push_back({part.color, std::make_shared<Mesh>()});
            target = &meshes.back();
            target->mesh->name = item.itemName + " " + std::to_string(meshes.size());
        }
        AppendPart(*target->mesh, part);
    }

    for (std::size_t i = 0; i < meshes.size(); ++i) {
        meshes[i].mesh->MarkChanged();
        GameObject* holder = &itemObject;
        if (i > 0) {
            // Index 1 makes "Model 2", the same number its mesh carries in its name.
            holder = GameObject::Create("Model " + std::to_string(i + 1), itemObject.transform());
            holder->SetLayer(itemObject.layer());
        }
        auto* renderer = holder->AddComponent<MeshRenderer>();
        renderer->mesh = meshes[i].mesh;
        renderer->materials = {Material::Create(ShaderKind::Lit, meshes[i].color)};
    }
}

void ItemModelBuilder::AddBody(GameObject& itemObject, const ItemDefinition& item) {
    auto* body = itemObject.AddComponent<Rigidbody>();
    body->mass = item.mass;
    auto* collider = itemObject.AddComponent<BoxCollider>();
    // The box comes from the definition and is not measured, so a changed model needs its collider
    // figures changed too.
    collider->center = item.colliderCenter;
    collider->size = item.colliderSize;
}

}  // namespace bidtown
