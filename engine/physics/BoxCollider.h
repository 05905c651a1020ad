#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box around `center`.
class BoxCollider : public Collider {
public:
    /// Full edge lengths in local space, metres (scaled by the object's scale).
    Vector3 size{1.0f};

protected:
    btCollisionShape* MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const override;
};

}  // namespace engine
