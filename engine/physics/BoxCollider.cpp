#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsRuntime.h"

namespace engine {

btCollisionShape* BoxCollider::MakeShape(const Vector3& scale, detail::ColliderRuntime&) const {
    Vector3 half = glm::abs(size * scale) * 0.5f;
    // A flat box still needs some thickness for the solver.
    half = glm::max(half, Vector3(0.005f));
    auto* shape = new btBoxShape(btVector3(half.x, half.y, half.z));
    // Bullet keeps the margin inside a box; small boxes need a smaller one.
    float smallest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(0.04f, smallest * 0.5f));
    return shape;
}

}  // namespace engine
