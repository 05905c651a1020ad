/*
 * Maps between world space, the camera's view and screen pixels. The conversions share the same
 * whole-pixel viewport and aspect, so a point projected to the screen and one cast back from it
 * agree. Camera lookups search the scene on each call and keep no list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
/// A normalised span [start, start + size) of `pixels`, rounded to whole pixels and cut to it.
void PixelSpan(float start, float size, int pixels, float& outStart, float& outSize) {
    if (!std::isfinite(start) || !std::isfinite(size) || size < 0.0f) start = size = 0.0f;
    const float lo = std::clamp(std::round(start * pixels), 0.0f, static_cast<float>(pixels));
    // Rounds both edges rather than the size, so neighbouring viewports meet without a gap: two
    // halves of 1001 pixels become 0 to 501 and 501 to 1001.
    const float hi = std::clamp(std::round((start + size) * pixels), 0.0f, static_cast<float>(pixels));
    outStart = lo;
    outSize = std::max(0.0f, hi - lo);
}
}  // namespace

ViewportRect Camera::pixelRect() const {
    ViewportRect r;
    PixelSpan(rect.x, rect.width, Screen::width(), r.x, r.width);
    PixelSpan(rect.y, rect.height, Screen::height(), r.y, r.height);
    return r;
}

// At least 1 even for an empty viewport, because the aspect and the screen conversions divide by
// these sizes.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(pixelRect().width)); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(pixelRect().height)); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4 Camera::worldToCameraMatrix() const {
    // Scale never reaches the view: a scaled parent must not squash the picture.
    Matrix4 world = glm::translate(Matrix4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::inverse(world);
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

// On a full 1920 pixel wide screen x = 960 gives 0 and x = 1440 gives 0.5. Nothing is clamped, so
// points outside the viewport go past -1 or 1.
Vector2 Camera::ScreenToNormalised(const Vector3& screenPoint) const {
    const ViewportRect r = pixelRect();
    return {2.0f * (screenPoint.x - r.x) / static_cast<float>(pixelWidth()) - 1.0f,
            2.0f * (screenPoint.y - r.y) / static_cast<float>(pixelHeight()) - 1.0f};
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vector2 n = ScreenToNormalised(screenPoint);
    const float nx = n.x, ny = n.y;
    Vector3 view{nx * halfHeight * aspect(), ny * halfHeight, 1.0f};
    Quaternion rotation = transform()->rotation();
    Ray ray;
    // `view` has z = 1, so scaling it by the near distance lands on the near plane. This must use
    // the vector before normalising, whose z would be shorter away from the centre.
    ray.origin = transform()->position() + rotation * (view * nearClipPlane);
    ray.direction = glm::normalize(rotation * view);
    return ray;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    Vector4 view = worldToCameraMatrix() * Vector4(worldPoint, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    const ViewportRect r = pixelRect();
    // Clip w equals the view depth, so it is zero for points in the camera's own plane, where the
    // divide has no result; the viewport's centre stands in.
    if (std::abs(clip.w) < 1e-12f) return {r.x + pixelWidth() * 0.5f, r.y + pixelHeight() * 0.5f, view.z};
    float nx = clip.x / clip.w;
    float ny = clip.y / clip.w;
    // Behind the camera w is negative and mirrors x and y, so callers must check the sign of z
    // before using them.
    return {r.x + (nx + 1.0f) * 0.5f * pixelWidth(), r.y + (ny + 1.0f) * 0.5f * pixelHeight(), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const Vector2 n = ScreenToNormalised(screenPoint);
    const float nx = n.x, ny = n.y;
    // The offsets grow with z, which is depth along the view axis and not distance along the ray;
    // z = 0 gives the camera's position.
    Vector3 view{nx * halfHeight * aspect() * screenPoint.z, ny * halfHeight * screenPoint.z, screenPoint.z};
    return transform()->position() + transform()->rotation() * view;
}

Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        for (Camera* camera : go->GetComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // A stable sort keeps cameras of equal depth in the order the search found them.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace engine
