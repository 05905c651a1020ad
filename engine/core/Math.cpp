/*
 * Builds quaternions from angles or directions and reads the angles back in degrees. EulerAngles
 * undoes exactly the Y * X * Z product that Euler composes, so the order can't change in one
 * without the other. Degenerate axes and directions give Identity.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine::Math {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len <= 0.0f || !std::isfinite(len)) return Identity;
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion Euler(const Vector3& d) {
    return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward);
}

namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    // A tiny negative such as -1e-6 rounds to exactly 360 in this addition, so the next test folds
    // it to 0.
    if (w < 0.0f) w += 360.0f;
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    // Columns of the rotation matrix are the rotated axes; for R = Ry * Rx * Rz the entries
    // used below isolate each angle.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sinX = -m[2][1];  // row 1, column 2
    sinX = glm::clamp(sinX, -1.0f, 1.0f);
    // asin covers only -90 to 90, so Euler(100, 0, 0) reads back as (80, 180, 180), the same
    // rotation.
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about the vertical into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        // Only the combined turn can be told here: Euler(90, 30, 10) reads back as about (90, 20,
        // 0).
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f || !std::isfinite(len)) return Identity;
    Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    // An up that is zero or parallel to forward gives no right vector, so another axis stands in,
    // such as Right when looking straight up.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? Up : Right, f);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine::Math
