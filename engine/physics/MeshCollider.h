#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A static triangle mesh (terrain, kerbs, buildings). Bullet cannot simulate a concave mesh,
/// so it never joins a body: under a Rigidbody it stays static, with an error line.
class MeshCollider : public Collider {
public:
    /// Vertices in local space, metres.
    std::vector<Vector3> vertices;
    /// Three indices per triangle into `vertices`.
    std::vector<int> triangles;

protected:
    btCollisionShape* MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const override;
};

}  // namespace engine
