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

namespace {
/// A box hovering over a ground slab, seen from above, under a sun slanting towards +X: the
/// box's shadow falls on the ground east of it.
class ShadowScene {
public:
    ShadowScene() {
        view.eye = {0.0f, 12.0f, 0.0f};
        view.forward = {0.0f, -1.0f, 0.0f};
        view.view = glm::lookAtLH(view.eye, Vector3{0.0f}, Vector3{0.0f, 0.0f, 1.0f});
        view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 100.0f);
        view.viewportWidth = kWidth;
        view.viewportHeight = kHeight;
        view.clearToColor = true;
        view.drawSky = false;
        MeshInstance ground;
        ground.geometry = &box;
        ground.model = glm::scale(Matrix4(1.0f), Vector3{30.0f, 0.1f, 30.0f});
        ground.color = {0.8f, 0.8f, 0.8f, 1.0f};
        ground.castShadows = false;  // lies under everything
        view.meshes.push_back(ground);
        MeshInstance caster;
        caster.geometry = &box;
        caster.color = {0.8f, 0.2f, 0.2f, 1.0f};
        view.meshes.push_back(caster);
        PlaceCaster(0.0f);
    }
    /// The box's middle 1 m over the ground at `x`.
    void PlaceCaster(float x, float height = 1.0f) {
        view.meshes[1].model = glm::translate(Matrix4(1.0f), Vector3{x, height, 0.0f});
    }
    /// Looks straight down at the ground from `height` metres over `x`.
    void LookDownAt(float x, float height) {
        view.eye = {x, height, 0.0f};
        view.view = glm::lookAtLH(view.eye, Vector3{x, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 1.0f});
    }
    /// The drawn brightness of the ground's top at `x` (z = 0).
    int GroundAt(const Picture& p, float x) const {
        const Vector4 clip = view.projection * view.view * Vector4(x, 0.05f, 0.0f, 1.0f);
        const int px = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
        const int py = static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * kHeight);
        return p.At(px, py)[1];
    }
    MeshGeometry box = Box();
    RenderView view;
    // The window's size in the tests.
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
};
}  // namespace

namespace {
TEST_F(GlSceneRendererTest, AShadowFollowsItsCasterButNotItsTremble) {
    ShadowScene s;
    Environment env = renderer->environment();
    env.sunDirection = glm::normalize(Vector3{1.0f, -1.0f, 0.0f});
    auto draw = [&] {
        renderer->scene().DrawView(s.view, env);
        return GlScreenshot::Capture(kWidth, kHeight);
    };
    // The box spans 0.5 to 1.5 m up, so its shadow lies from about 0 to 2 m east of its middle.
    Picture first = draw();
    const int lit = s.GroundAt(first, -3.0f);
    EXPECT_LT(s.GroundAt(first, 1.5f), lit - 40) << "no shadow east of the box";
    EXPECT_GT(s.GroundAt(first, 4.0f), lit - 15);
    // A tremble of a few millimetres leaves the shadow where it is.
    s.PlaceCaster(0.004f);
    Picture trembled = draw();
    EXPECT_LT(s.GroundAt(trembled, 1.5f), lit - 40);
    // Moved three metres east, the shadow goes with it: the map is drawn afresh.
    s.PlaceCaster(3.0f);
    Picture moved = draw();
    EXPECT_GT(s.GroundAt(moved, 1.5f), lit - 15) << "the shadow stayed where the box was";
    EXPECT_LT(s.GroundAt(moved, 4.5f), lit - 40) << "no shadow east of the moved box";
}
}  // namespace

namespace {
TEST_F(GlSceneRendererTest, ClosedCastersDarkenFromTheirLitSideAndOpenOnesFromBoth) {
    Environment env = renderer->environment();
    env.sunDirection = glm::normalize(Vector3{1.0f, -1.0f, 0.0f});
    auto draw = [&](const RenderView& view) {
        renderer->scene().DrawView(view, env);
        return GlScreenshot::Capture(kWidth, kHeight);
    };
    // A box standing on the ground: right beside its shaded side the ground is in its shadow.
    // Kept from the faces turned away from the sun, the map would let light in there.
    ShadowScene standing;
    standing.PlaceCaster(0.0f, 0.55f);
    standing.LookDownAt(0.8f, 2.0f);
    Picture p = draw(standing.view);
    const int lit = standing.GroundAt(p, 1.4f + 0.9f);
    EXPECT_LT(standing.GroundAt(p, 0.56f), lit - 40) << "light leaks under the box's shadow side";

    // A single quad over the ground, its front face turned from the sun, still casts.
    MeshGeometry quad;
    quad.positions = {{-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}};
    quad.normals.assign(4, Vector3{0.0f, -1.0f, 0.0f});
    quad.indices = {0, 1, 2, 0, 2, 3};
    ShadowScene open;
    open.view.meshes[1].geometry = &quad;
    open.PlaceCaster(0.0f);
    Picture q = draw(open.view);
    EXPECT_LT(open.GroundAt(q, 1.0f), open.GroundAt(q, -3.0f) - 40) << "an open quad cast no shadow from its back";
}
}  // namespace
