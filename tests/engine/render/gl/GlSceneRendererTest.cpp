#include <glm/gtc/matrix_transform.hpp>

#include "support/GlTest.h"

namespace {

using namespace engine;

MeshGeometry Box() {
    MeshGeometry g;
    // Six faces, clockwise seen from outside.
    const Vector3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& normal : n) {
        Vector3 u = std::abs(normal.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        Vector3 v = glm::cross(normal, u);
        auto base = static_cast<std::uint32_t>(g.positions.size());
        for (Vector2 c : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
            g.positions.push_back(normal * 0.5f + u * (c.x * 0.5f) + v * (c.y * 0.5f));
            g.normals.push_back(normal);
        }
        g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return g;
}

class GlSceneRendererTest : public testing_support::GlTest {};

}  // namespace

namespace {
TEST_F(GlSceneRendererTest, GlowOutlineDrawsARimOutsideTheMesh) {
    MeshGeometry box = Box();
    RenderView view;
    const Vector3 eye{0.0f, 0.0f, -3.0f};
    view.eye = eye;
    view.view = glm::scale(Matrix4(1.0f), Vector3{1, 1, -1}) * glm::translate(Matrix4(1.0f), -eye);
    view.projection = glm::perspective(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 100.0f);
    view.viewportWidth = kWidth;
    view.viewportHeight = kHeight;
    view.shadows = true;
    MeshInstance m;
    m.geometry = &box;
    m.color = {0.2f, 0.2f, 0.2f, 1.0f};
    view.meshes.push_back(m);
    OutlineInstance o;
    o.geometry = &box;
    o.color = {0.0f, 1.0f, 0.0f, 0.6f};
    o.width = 0.15f;
    view.outlines.push_back(o);
    renderer->scene().DrawView(view, renderer->environment());
    Picture p = GlScreenshot::Capture(kWidth, kHeight);
    // The box's front face is 2.5 m away; the rim starts just outside its right edge.
    const int boxHalf = static_cast<int>(0.5f / (2.5f * std::tan(glm::radians(30.0f))) * kHeight / 2);
    const unsigned char* rim = p.At(kWidth / 2 + boxHalf + 4, kHeight / 2);
    EXPECT_GT(rim[1], 100) << "no green rim beside the box";
    EXPECT_LT(rim[0], 80);
}
}  // namespace
