/*
 * Checks camera projection, viewport mapping, the choice of the main camera and the way a rig
 * drives its camera from virtual views. Pixel values rest on a 1920 by 1080 screen unless a test
 * sets another size. Projection is tested in both directions, so an error in one shows up as a
 * mismatch with the other. The rig moves its output camera while frames run, so a change to the
 * views needs at least one frame before it can be checked.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
    GameObject* go = GameObject::Create("Cam");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
}

}  // namespace

TEST_F(EngineTest, ScreenCentreRayRunsAlongTheCameraForward) {
    Camera* cam = MakeCamera({1, 2, 3}, {20, 45, 0});
    EXPECT_EQ(cam->pixelWidth(), 1920);
    EXPECT_EQ(cam->pixelHeight(), 1080);
    Ray ray = cam->ScreenPointToRay({960, 540, 0});
    Vector3 forward = cam->transform()->forward();
    ExpectNear(ray.direction, forward, 1e-5f, "direction");
    // Rays start on the near plane, not at the camera's position, hence the added step along
    // forward.
    ExpectNear(ray.origin, Vector3(1, 2, 3) + forward * cam->nearClipPlane, 1e-5f, "origin on the near plane");
}

TEST_F(EngineTest, WorldToScreenAndScreenRayAgree) {
    Camera* cam = MakeCamera({0, 1.6f, -5}, {10, -30, 0});
    // A point right of and above the view centre lands right of and above the screen centre
    // (screen y grows upwards), and the ray through that pixel passes through the point.
    const Vector3 points[] = {{0, 1.6f, 0}, {1.5f, 2.5f, 2}, {-3, 0, 10}, {0.2f, 1.0f, -1}};
    for (const Vector3& p : points) {
        Vector3 s = cam->WorldToScreenPoint(p);
        // The z of a screen point is its depth. It must be positive, since a point behind the
        // camera has no pixel to compare.
        ASSERT_GT(s.z, 0.0f);
        Ray ray = cam->ScreenPointToRay(s);
        Vector3 toPoint = p - ray.origin;
        // With a unit direction the dot product is the distance along the ray to the spot nearest
        // the point. If that spot is the point itself, the ray passes through it.
        Vector3 closest = ray.GetPoint(glm::dot(toPoint, ray.direction));
        ExpectNear(closest, p, 1e-3f, "ray misses the projected point");
        // This works only because s still carries the depth; x and y alone name a whole ray.
        ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, "screen to world");
    }
    Camera* straight = MakeCamera({0, 0, 0}, {0, 0, 0});
    Vector3 s = straight->WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(s.x, 960.0f);
    EXPECT_GT(s.y, 540.0f);
    // Depth is measured along the camera's forward axis, not as distance: the point is about 10.1
    // units away but 10 deep.
    EXPECT_FLOAT_EQ(s.z, 10.0f);
    // The camera must follow the new size at once: a point on its axis moves from x 960 to 400.
    Screen::SetSize(800, 600);
    EXPECT_NEAR(straight->WorldToScreenPoint({0, 0, 4}).x, 400.0f, 1e-3f);
    // The screen size is shared state, so it is put back for later tests.
    Screen::Reset();
}

TEST_F(EngineTest, AViewportCameraMapsItsOwnPartOfTheScreen) {
    // The right half of the screen, lower two thirds: 960x720 pixels from (960, 0).
    Camera* cam = MakeCamera({1, 2, 3}, {20, 45, 0});
    cam->rect = {0.5f, 0.0f, 0.5f, 2.0f / 3.0f};
    EXPECT_EQ(cam->pixelRect(), (ViewportRect{960, 0, 960, 720}));
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 720.0f) << "the projection must follow the viewport's shape";
    // The viewport's centre in screen pixels is 960 + 960/2 = 1440 and 720/2 = 360.
    Ray centre = cam->ScreenPointToRay({1440, 360, 0});
    ExpectNear(centre.direction, cam->transform()->forward(), 1e-5f, "the viewport's centre looks straight ahead");
    Vector3 ahead = cam->WorldToScreenPoint(Vector3(1, 2, 3) + cam->transform()->forward() * 10.0f);
    ExpectNear(ahead, Vector3(1440, 360, 10), 1e-2f, "a point ahead lands on the viewport's centre");
    // Points round trip inside the viewport; the screen's centre is its left edge.
    for (const Vector3& local : {Vector3(1.5f, 0.5f, 9), Vector3(-2, -1, 7)}) {
        // The offsets are given in the camera's own axes and turned into world space. Both stay in
        // view: at depth 7 the view reaches about 5.4 units to each side, and the point is 2 to
        // the left.
        const Vector3 p = Vector3(1, 2, 3) + cam->transform()->rotation() * local;
        Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_GE(s.x, 960.0f);
        ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, "screen to world in the viewport");
    }
    Ray edge = cam->ScreenPointToRay({960, 360, 0});
    // The vertical half angle is 30 degrees. Widened by the 4:3 shape, the horizontal one is
    // atan(0.577 * 1.333), about 37.6 degrees, and the left edge must lie at that angle.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(edge.direction, cam->transform()->forward()))),
                glm::degrees(std::atan(std::tan(glm::radians(30.0f)) * 960.0f / 720.0f)), 1e-2f);

    struct Row {
        const char* name;
        ViewportRect rect, pixels;
    } rows[] = {
        {"whole screen by default", {}, {0, 0, 1920, 1080}},
        {"cut at the screen's edge", {0.75f, -0.5f, 0.5f, 1.0f}, {1440, 0, 480, 540}},
        {"off screen", {1.2f, 0.0f, 0.5f, 1.0f}, {1920, 0, 0, 1080}},
        {"negative size", {0.0f, 0.0f, -1.0f, 1.0f}, {0, 0, 0, 1080}},
    };
    // The rect is clipped to the screen: 0.75 to 1.25 across becomes 1440 to 1920, 480 pixels
    // wide. The last two rows end with no width, and the aspect must still be finite.
    for (const Row& row : rows) {
        cam->rect = row.rect;
        EXPECT_EQ(cam->pixelRect(), row.pixels) << row.name;
        EXPECT_TRUE(std::isfinite(cam->aspect())) << row.name;
    }
}

TEST_F(EngineTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera({}, {});
    Camera* disabled = MakeCamera({}, {});
    disabled->gameObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    Camera* tagged = MakeCamera({}, {});
    tagged->gameObject()->SetTag("MainCamera");
    // The disabled camera was tagged first, yet it is passed over.
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The lower depth puts this camera first in the list. Of the three cameras made, the disabled
    // one is left out.
    untagged->depth = -1;
    tagged->gameObject()->SetActive(true);
    std::vector<Camera*> order = Camera::allCameras();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], untagged);
}

TEST_F(EngineTest, CameraRigFollowsTheHighestPriorityLiveView) {
    Camera* output = MakeCamera({}, {});
    // The rig sits on the output camera's object and overwrites its position and field of view
    // from the chosen view.
    auto* rig = output->gameObject()->AddComponent<CameraRig>();
    auto makeView = [](const char* name, Vector3 pos, int priority, float fov) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        return v;
    };
    VirtualCamera* walk = makeView("Walk", {0, 2, 0}, 10, 60);
    VirtualCamera* shop = makeView("Shop", {5, 3, 5}, 20, 40);
    Frames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), shop);
    ExpectNear(output->transform()->position(), {5, 3, 5}, 1e-6f, "higher priority wins");
    EXPECT_FLOAT_EQ(output->fieldOfView, 40.0f);

    shop->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), walk);
    ExpectNear(output->transform()->position(), {0, 2, 0}, 1e-6f, "falls back when the view goes");

    // Equal priority: the view activated last takes over.
    VirtualCamera* other = makeView("Other", {9, 9, 9}, 10, 60);
    Frames(1);
    EXPECT_EQ(rig->ActiveVirtualCamera(), other);

    // With a blend, half way through the output is between the two views.
    other->gameObject()->SetActive(false);
    Frames(1);
    // Set only now, so the switches above took effect within a single frame.
    rig->blendSeconds = 1.0f;
    shop->gameObject()->SetActive(true);
    Seconds(0.5f);
    // The blend runs from Walk at x 0 to Shop at x 5. The wide bounds accept an eased curve as
    // well as a straight one.
    float x = output->transform()->position().x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 4.5f);
    // Together 1.1 seconds, past the one-second blend, so the output must sit on the view itself.
    Seconds(0.6f);
    ExpectNear(output->transform()->position(), {5, 3, 5}, 1e-5f, "blend ends on the view");
}
