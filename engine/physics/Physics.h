#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

/// Scene queries against the physics worlds of the loaded scenes.
class Physics {
public:
    /// Every layer.
    static constexpr int kAllLayers = ~0;
    /// The layer mask bit of `layer` (0 to 31).
    static constexpr int LayerBit(int layer) { return 1 << layer; }

    /// The nearest hit along the ray within `maxDistance` on the layers of `layerMask`.
    /// Triggers are hit unless `hitTriggers` is false; colliders the ray starts inside are not.
    /// A zero or non-finite direction, or a non-positive distance, hits nothing.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = kAllLayers, bool hitTriggers = true);
    /// Whether a sphere touches any collider on the layers of `layerMask`. A negative or
    /// non-finite radius touches nothing (an error line).
    static bool CheckSphere(const Vector3& centre, float radius, int layerMask = kAllLayers,
                            bool ignoreTriggers = false);

    /// -9.81 on Y.
    static Vector3 gravity() { return {0.0f, -9.81f, 0.0f}; }
};

}  // namespace engine
