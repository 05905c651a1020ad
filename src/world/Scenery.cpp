#include "src/world/Scenery.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace bidtown {
namespace {

const Color kWindow{0.55f, 0.78f, 0.92f, 1.0f};
const Color kFrame{0.95f, 0.95f, 0.92f, 1.0f};
const Color kTyre{0.12f, 0.12f, 0.13f, 1.0f};

/// The colour darkened by `factor`, still opaque.
Color Shade(const Color& c, float factor) { return {c.x * factor, c.y * factor, c.z * factor, c.w}; }

}  // namespace

GameObject* Scenery::Block(Transform* parent, const std::string& name, PrimitiveType type, Vector3 at, Vector3 size,
                           Color color) {
    GameObject* go = MeshRenderer::CreatePrimitive(type, name, parent);
    go->transform()->SetLocalPosition(at);
    // The cylinder and capsule meshes are 2 m tall: halve Y so `size` is the full extent.
    const bool tall = type == PrimitiveType::Cylinder || type == PrimitiveType::Capsule;
    go->transform()->SetLocalScale(tall ? Vector3(size.x, size.y * 0.5f, size.z) : size);
    go->GetComponent<MeshRenderer>()->material()->SetColor(color);
    return go;
}

GameObject* Scenery::Piece(Transform* parent, const std::string& name, Vector3 at, float yaw) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return go;
}

void Scenery::House(Transform* parent, Vector3 at, float yaw, Vector3 size, Color walls, Color roof) {
    Transform* t = Piece(parent, "House", at, yaw)->transform();
    const float w = size.x, h = size.y, d = size.z;
    Block(t, "Walls", PrimitiveType::Box, {0.0f, h * 0.5f, 0.0f}, size, walls);
    // Two slabs leaning together make the pitched roof.
    const float slope = 32.0f, half = d * 0.5f + 0.3f;
    const float slab = half / std::cos(glm::radians(slope));
    for (int side : {-1, 1}) {
        GameObject* s = Block(t, "Roof", PrimitiveType::Box,
                              {0.0f, h + std::tan(glm::radians(slope)) * half * 0.5f, side * half * 0.5f},
                              {w + 0.5f, 0.18f, slab}, roof);
        s->transform()->SetLocalEulerAngles({side * slope, 0.0f, 0.0f});
    }
    Block(t, "Door", PrimitiveType::Box, {0.0f, 1.05f, d * 0.5f + 0.03f}, {1.0f, 2.1f, 0.06f}, Shade(roof, 0.8f));
    for (int side : {-1, 1}) {
        const float x = side * w * 0.3f;
        Block(t, "WindowFrame", PrimitiveType::Box, {x, h * 0.55f, d * 0.5f + 0.03f}, {1.3f, 1.2f, 0.05f}, kFrame);
        Block(t, "Window", PrimitiveType::Box, {x, h * 0.55f, d * 0.5f + 0.06f}, {1.1f, 1.0f, 0.05f}, kWindow);
    }
}

void Scenery::Tree(Transform* parent, Vector3 at, float height) {
    Transform* t = Piece(parent, "Tree", at, 0.0f)->transform();
    Block(t, "Trunk", PrimitiveType::Cylinder, {0.0f, height * 0.25f, 0.0f}, {0.35f, height * 0.5f, 0.35f},
          {0.45f, 0.30f, 0.18f, 1.0f});
    Block(t, "Crown", PrimitiveType::Sphere, {0.0f, height * 0.65f, 0.0f}, Vector3(height * 0.55f),
          {0.30f, 0.58f, 0.25f, 1.0f});
    Block(t, "CrownTop", PrimitiveType::Sphere, {0.2f, height * 0.85f, -0.1f}, Vector3(height * 0.38f),
          {0.36f, 0.66f, 0.28f, 1.0f});
}

void Scenery::Hill(Transform* parent, Vector3 at, Vector3 size, Color color) {
    Block(parent, "Hill", PrimitiveType::Sphere, at, {size.x, size.y * 2.0f, size.z}, color);
}

void Scenery::Road(Transform* parent, Vector3 at, float yaw, float length, float width) {
    Transform* t = Piece(parent, "Road", at, yaw)->transform();
    Block(t, "Asphalt", PrimitiveType::Box, {0.0f, 0.01f, 0.0f}, {width, 0.02f, length}, {0.26f, 0.27f, 0.29f, 1.0f});
    for (int side : {-1, 1})
        Block(t, "Pavement", PrimitiveType::Box, {side * (width * 0.5f + 1.0f), 0.06f, 0.0f}, {2.0f, 0.12f, length},
              {0.74f, 0.72f, 0.68f, 1.0f});
    for (float z = -length * 0.5f + 2.0f; z < length * 0.5f - 1.0f; z += 6.0f)
        Block(t, "Marking", PrimitiveType::Box, {0.0f, 0.025f, z}, {0.18f, 0.02f, 3.0f}, {0.97f, 0.93f, 0.75f, 1.0f});
}

void Scenery::StorageRow(Transform* parent, Vector3 at, float yaw, int units, Color doors) {
    Transform* t = Piece(parent, "StorageRow", at, yaw)->transform();
    const float pitch = 4.0f, width = units * pitch;
    Block(t, "Block", PrimitiveType::Box, {0.0f, 1.6f, 0.0f}, {width, 3.2f, 4.0f}, {0.84f, 0.82f, 0.77f, 1.0f});
    Block(t, "Roof", PrimitiveType::Box, {0.0f, 3.3f, 0.3f}, {width + 0.4f, 0.2f, 4.8f}, {0.42f, 0.45f, 0.50f, 1.0f});
    for (int i = 0; i < units; ++i) {
        const float x = -width * 0.5f + pitch * (i + 0.5f);
        Block(t, "Door", PrimitiveType::Box, {x, 1.3f, 2.03f}, {3.0f, 2.6f, 0.06f}, doors);
        for (float y = 0.4f; y < 2.6f; y += 0.45f)
            Block(t, "Rib", PrimitiveType::Box, {x, y, 2.07f}, {3.0f, 0.05f, 0.03f}, Shade(doors, 0.82f));
    }
}

void Scenery::Truck(Transform* parent, Vector3 at, float yaw, Color body) {
    Transform* t = Piece(parent, "Truck", at, yaw)->transform();
    Block(t, "Chassis", PrimitiveType::Box, {0.0f, 0.75f, 0.0f}, {1.9f, 0.6f, 5.0f}, body);
    Block(t, "Cab", PrimitiveType::Box, {0.0f, 1.45f, 0.9f}, {1.8f, 0.9f, 1.7f}, body);
    Block(t, "Windscreen", PrimitiveType::Box, {0.0f, 1.5f, 1.76f}, {1.6f, 0.6f, 0.04f}, kWindow);
    for (int side : {-1, 1})
        Block(t, "BedSide", PrimitiveType::Box, {side * 0.9f, 1.25f, -1.3f}, {0.1f, 0.4f, 2.4f}, Shade(body, 0.85f));
    for (int side : {-1, 1})
        for (float z : {1.5f, -1.6f}) {
            GameObject* wheel = Block(t, "Wheel", PrimitiveType::Cylinder, {side * 0.95f, 0.42f, z}, {0.84f, 0.3f, 0.84f},
                                      kTyre);
            wheel->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        }
}

void Scenery::Lamp(Transform* parent, Vector3 at) {
    Transform* t = Piece(parent, "Lamp", at, 0.0f)->transform();
    Block(t, "Post", PrimitiveType::Cylinder, {0.0f, 2.0f, 0.0f}, {0.14f, 4.0f, 0.14f}, {0.22f, 0.24f, 0.27f, 1.0f});
    GameObject* head = Block(t, "Light", PrimitiveType::Sphere, {0.0f, 4.1f, 0.0f}, Vector3(0.42f), {1.0f, 0.93f, 0.7f, 1.0f});
    head->GetComponent<MeshRenderer>()->material()->SetColor("_EmissionColor", {0.6f, 0.55f, 0.35f, 1.0f});
}

}  // namespace bidtown
