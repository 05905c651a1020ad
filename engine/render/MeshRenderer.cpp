/*
 * Creates primitive objects, lists the enabled renderers and splits off materials. Primitives of
 * one type share a mesh, but each gets its own material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Material* MeshRenderer::MakeMaterialUnique(int index) {
    if (index < 0 || index >= static_cast<int>(materials.size()) || !materials[index]) return nullptr;
    // Copies on every call, even if nothing else holds the material, so keep the returned pointer
    // rather than calling again for each change.
    materials[index] = std::make_shared<Material>(*materials[index]);
    return materials[index].get();
}

GameObject* MeshRenderer::CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    // Fetched before the object exists because its name is the fallback for an empty `name`.
    std::shared_ptr<const Mesh> mesh = Mesh::Primitive(type);
    GameObject* go = GameObject::Create(name.empty() ? mesh->name : std::move(name), parent);
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->materials.push_back(Material::Create());
    return go;
}

std::vector<MeshRenderer*> MeshRenderer::All() {
    std::vector<MeshRenderer*> found;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>())
        if (r->isActiveAndEnabled()) found.push_back(r);
    return found;
}

}  // namespace engine
