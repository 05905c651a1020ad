#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// World axes: +X right, +Y up, +Z forward (left-handed). Rotations use the usual
// rotation matrices on these coordinates, so a positive turn about Y takes forward to right
// and a positive turn about X pitches forward down.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
/// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

namespace Math {

inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline const Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};

/// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
/// Euler angles in degrees (each in [0, 360)) that Euler() turns back into `q`.
Vector3 EulerAngles(const Quaternion& q);
/// Rotation of `degrees` about `axis`.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
/// A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);

float Lerp(float a, float b, float t);
bool IsFinite(const Vector3& v);
bool IsFinite(const Quaternion& q);

}  // namespace Math
}  // namespace engine
