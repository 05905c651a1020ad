#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center`, upright along the local Y axis.
class CapsuleCollider : public Collider {
public:
    /// Metres. Negative is refused.
    float radius = 0.5f;
    /// Total height including both caps, metres; never less than twice the radius.
    float height = 2.0f;

protected:
    btCollisionShape* MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const override;
};

}  // namespace engine
