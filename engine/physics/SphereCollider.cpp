/*
 * Builds the Bullet sphere for a collider, or returns null after logging when the radius is
 * unusable.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/platform/Log.h"

namespace engine {

btCollisionShape* SphereCollider::MakeShape(const Vector3& scale, detail::ColliderRuntime&) const {
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        Log::Error("SphereCollider on '" + name() + "' has an invalid radius; it collides with nothing");
        return nullptr;
    }
    Vector3 s = glm::abs(scale);
    // A radius of 0.5 under scale (1, -3, 2) gives 1.5.
    return new btSphereShape(std::max(0.001f, radius * std::max({s.x, s.y, s.z})));
}

}  // namespace engine
