/*
 * Makes coloured meshes, solid blocks, trigger volumes, signs and templates as game objects placed
 * in their parent's space. Box and LowPoly go through Primitive, Block adds a collider to a Box,
 * and Trigger and Sign start from an unscaled Node. The few-sided sphere and cylinder are revolved
 * from ring profiles once and then shared, while colour is set on the object's own material. Apart
 * from those two cached meshes the functions keep no state.
 */
#include "src/world/WorldKit.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace bidtown {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265f;
// A full turn is cut into steps of 40 degrees.
constexpr int kLowSegments = 9;

/// A ring of a profile revolved about Y: distance from the axis, height, and the normal's
/// radial and vertical parts.
struct Ring {
    float radius, y, normalRadial, normalY;
};

// Appends the surface between successive rings to `m`. Indices are offset by the vertices already
// there, so several profiles can share one mesh. The rings must follow the profile in order; fewer
// than two add no triangles.
void Revolve(Mesh& m, const std::vector<Ring>& rings) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const Ring& r : rings)
        for (int j = 0; j <= kLowSegments; ++j) {
            // The last step repeats the first position after a full turn, so that u can end at 1
            // there instead of jumping back to 0. A ring is therefore 10 vertices.
            const float a = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(kLowSegments);
            m.vertices.push_back({r.radius * std::cos(a), r.y, r.radius * std::sin(a)});
            m.normals.push_back(glm::normalize(Vector3{r.normalRadial * std::cos(a), r.normalY, r.normalRadial * std::sin(a)}));
            m.uv.push_back({static_cast<float>(j) / static_cast<float>(kLowSegments), 0.0f});
        }
    const std::uint32_t stride = kLowSegments + 1;
    for (std::uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kLowSegments); ++j) {
            // `b` is the vertex beside `a` on the next ring. With base 0, i = 1 and j = 2 they are
            // 12 and 22, and the quad splits into (12, 22, 23) and (12, 23, 13).
            const std::uint32_t a = base + i * stride + j, b = a + stride;
            for (std::array<std::uint32_t, 3> t : {std::array<std::uint32_t, 3>{a, b, b + 1}, std::array<std::uint32_t, 3>{a, b + 1, a + 1}}) {
                const Vector3 n = glm::cross(m.vertices[t[1]] - m.vertices[t[0]], m.vertices[t[2]] - m.vertices[t[0]]);
                // Where a ring has radius zero, one triangle of the quad has no area. The test
                // leaves a margin because the cosine at a pole does not come out as exactly zero
                // in floats.
                if (glm::dot(n, n) < 1e-12f) continue;  // the poles
                // Front faces wind clockwise seen from outside: the cross product points out.
                if (glm::dot(n, m.normals[t[0]] + m.normals[t[1]] + m.normals[t[2]]) < 0.0f) std::swap(t[1], t[2]);
                m.indices.insert(m.indices.end(), t.begin(), t.end());
            }
        }
}

std::shared_ptr<const Mesh> BuildLowPoly(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    if (type == PrimitiveType::Sphere) {
        m->name = "LowSphere";
        std::vector<Ring> rings;
        constexpr int kRings = 6;
        for (int i = 0; i <= kRings; ++i) {
            // Seven rings from -90 to 90 degrees of latitude in steps of 30: i = 1 is -60 degrees,
            // with radius 0.25 and height -0.433.
            const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / kRings;
            rings.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
        }
        Revolve(*m, rings);
    } else {
        m->name = "LowCylinder";
        // Side, top and bottom are separate profiles, so the rim's vertices are doubled, once with
        // a sideways normal and once with a vertical one. Sharing them would shade the rim as if
        // it were rounded.
        Revolve(*m, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}});
        Revolve(*m, {{0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 1.0f}});
        Revolve(*m, {{0.5f, -1.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f, -1.0f}});
    }
    return m;
}

}  // namespace

// The first request for a sphere or a cylinder builds both, and later calls hand out the same two
// meshes. They are const because a change would show on every object that uses them.
std::shared_ptr<const Mesh> WorldKit::LowPolyMesh(PrimitiveType type) {
    if (type != PrimitiveType::Sphere && type != PrimitiveType::Cylinder) return Mesh::Primitive(type);
    static const std::shared_ptr<const Mesh> sphere = BuildLowPoly(PrimitiveType::Sphere);
    static const std::shared_ptr<const Mesh> cylinder = BuildLowPoly(PrimitiveType::Cylinder);
    return type == PrimitiveType::Sphere ? sphere : cylinder;
}

GameObject* WorldKit::LowPoly(PrimitiveType type, const std::string& name, Transform* parent, Vector3 position, Vector3 scale,
                              Color color, Vector3 euler) {
    GameObject* go = Primitive(type, name, parent, position, scale, color, euler);
    // Only the mesh is swapped; the placement and colour set by Primitive stay.
    go->GetComponent<MeshRenderer>()->mesh = LowPolyMesh(type);
    return go;
}

GameObject* WorldKit::Primitive(PrimitiveType type, const std::string& name, Transform* parent, Vector3 position,
                                Vector3 scale, Color color, Vector3 euler) {
    GameObject* go = MeshRenderer::CreatePrimitive(type, name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->material()->SetColor(color);
    return go;
}

GameObject* WorldKit::Block(const std::string& name, Transform* parent, Vector3 position, Vector3 size, Color color,
                            Vector3 euler) {
    GameObject* go = Box(name, parent, position, size, color, euler);
    // The collider is the unit cube; the object's scale makes it the block's size.
    go->AddComponent<BoxCollider>();
    return go;
}

GameObject* WorldKit::Box(const std::string& name, Transform* parent, Vector3 position, Vector3 size, Color color,
                          Vector3 euler) {
    return Primitive(PrimitiveType::Box, name, parent, position, size, color, euler);
}

GameObject* WorldKit::Node(const std::string& name, Transform* parent, Vector3 position, Vector3 euler) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    return go;
}

GameObject* WorldKit::Trigger(const std::string& name, Transform* parent, Vector3 position, Vector3 size,
                              const std::string& tag) {
    GameObject* go = Node(name, parent, position);
    go->SetTag(tag);
    auto* volume = go->AddComponent<BoxCollider>();
    // The size goes to the collider and not, as in Block, to the object's scale, so children of
    // the trigger are not stretched.
    volume->size = size;
    volume->isTrigger = true;
    return go;
}

GameObject* WorldKit::Sign(const std::string& name, Transform* parent, Vector3 position, float width, float height,
                           const std::string& text, Color boardColor, Color textColor, Vector3 euler) {
    GameObject* sign = Node(name, parent, position, euler);
    // The board's front face lies at z = 0.04 - 0.03 = 0.01 and the text plane at -0.005, so the
    // text stands 0.015 in front and does not fight the board for depth.
    Box("Board", sign->transform(), {0.0f, 0.0f, 0.04f}, {width, height, 0.06f}, boardColor);
    // A canvas unit is a centimetre, so the text is laid out at a size the glyphs bake well.
    GameObject* canvasObject = GameObject::Create("Label", sign->transform(), std::make_unique<RectTransform>());
    canvasObject->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::World);
    auto* rect = static_cast<RectTransform*>(canvasObject->transform());
    // A sign of 2 by 0.5 gets a canvas of 200 by 50, which the scale of 0.01 brings back to 2 by
    // 0.5.
    rect->SetSizeDelta({width * 100.0f, height * 100.0f});
    rect->SetLocalPosition({0.0f, 0.0f, -0.005f});
    rect->SetLocalScale(Vector3(0.01f));
    GameObject* textObject = GameObject::Create("Text", canvasObject->transform(), std::make_unique<RectTransform>());
    auto* textRect = static_cast<RectTransform*>(textObject->transform());
    textRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The text area is narrower than the board by a fifth of the height, 10 canvas units at height
    // 0.5. The font size depends on the height alone, 28 there, whatever the width or the length
    // of the text.
    textRect->SetSizeDelta({-height * 20.0f, 0.0f});
    auto* label = textObject->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(height * 100.0f * 0.56f);
    label->SetAlignment(TextAlignment::Center);
    label->SetColor(textColor);
    return sign;
}

GameObject* WorldKit::Template(const std::string& name, const std::function<void(GameObject*)>& build) {
    // This must be a named local: it lives until the function returns, so the scope also covers
    // whatever `build` creates.
    Scene::CreationScope templates(SceneManager::TemplateScene());
    GameObject* root = GameObject::Create(name);
    build(root);
    return root;
}

// Channels are divided but not clamped: 51 gives 0.2 and 255 gives 1. `alpha` is already a
// fraction and passes through unchanged.
Color WorldKit::Rgb(int r, int g, int b, float alpha) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, alpha};
}

}  // namespace bidtown
