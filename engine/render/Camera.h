#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

/// A rectangle on the screen: its lower-left corner and size. A camera's `rect` is normalised
/// (0..1 of the screen's width and height); its `pixelRect()` is in whole pixels.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

/// What a camera does to the target before it draws.
enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

/// A perspective view of the scene. Cameras draw in ascending `depth`, each only the layers
/// in its `cullingMask`; a DepthOnly camera draws over the ones before it (the held item).
/// Screen coordinates are pixels from the bottom-left corner of the screen; a camera draws
/// into its `rect` of it.
class Camera final : public Component {
public:
    /// Vertical field of view, degrees.
    float fieldOfView = 60.0f;
    /// Near clip distance, metres.
    float nearClipPlane = 0.3f;
    /// Far clip distance, metres.
    float farClipPlane = 1000.0f;
    /// Bit i set draws layer i; all layers by default.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Draw order; lower first.
    float depth = 0.0f;
    CameraClear clearFlags = CameraClear::Skybox;
    /// Used by SolidColor (and as the sky tint).
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    /// The part of the screen drawn into, normalised; the whole screen by default. The part
    /// outside the screen is cut off.
    ViewportRect rect;

    /// `rect` in whole pixels of the screen (Screen, 1920x1080 headless), cut to the screen;
    /// its width or height is 0 when nothing of it is on screen.
    ViewportRect pixelRect() const;
    /// The viewport's size in pixels, at least 1.
    int pixelWidth() const;
    int pixelHeight() const;
    /// The viewport's width over its height.
    float aspect() const;

    /// World to view: the camera at the origin looking along +Z, +Y up (left-handed).
    Matrix4 worldToCameraMatrix() const;
    /// View to clip, OpenGL depth range (-1..1 after the divide).
    Matrix4 projectionMatrix() const;

    /// The ray from the near plane through a screen point (z ignored); points outside the
    /// viewport give rays outside the view.
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    /// Pixels from the bottom-left corner; z is the distance in front of the camera, metres
    /// (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    /// The world point at screen (x, y), z metres in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    /// Layer `layer` is drawn by this camera.
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    /// The first enabled camera of an active object tagged "MainCamera"; null when none.
    static Camera* main();
    /// Every enabled camera of the loaded scenes, in drawing order (depth, then tree order).
    static std::vector<Camera*> allCameras();

private:
    /// A screen point in the viewport's -1..1 range.
    Vector2 ScreenToNormalised(const Vector3& screenPoint) const;
};

}  // namespace engine
