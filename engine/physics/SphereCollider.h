#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere around `center`.
class SphereCollider : public Collider {
public:
    /// Metres, scaled by the largest axis of the object's scale. Negative is refused.
    float radius = 0.5f;

protected:
    btCollisionShape* MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const override;
};

}  // namespace engine
