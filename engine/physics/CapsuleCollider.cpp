/*
 * Builds a Bullet capsule from the scaled radius and height, or returns null after logging when
 * they are unusable.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/platform/Log.h"

namespace engine {

btCollisionShape* CapsuleCollider::MakeShape(const Vector3& scale, detail::ColliderRuntime&) const {
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !std::isfinite(height)) {
        Log::Error("CapsuleCollider on '" + name() + "' has an invalid radius or height; it collides with nothing");
        return nullptr;
    }
    Vector3 s = glm::abs(scale);
    float r = std::max(0.001f, radius * std::max(s.x, s.z));
    // Bullet wants the height without caps: radius 0.5 and height 2 leave 1; doubling X scale
    // leaves 0, a sphere.
    float cylinder = std::max(0.0f, height * s.y - 2.0f * r);
    return new btCapsuleShape(r, cylinder);
}

}  // namespace engine
