/*
 * Builds a Bullet triangle mesh shape from the collider's vertices and indices, scaled, after
 * checking that the indices can be used.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/platform/Log.h"

namespace engine {

btCollisionShape* MeshCollider::MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const {
    const int vertexCount = static_cast<int>(vertices.size());
    bool valid = !triangles.empty() && triangles.size() % 3 == 0;
    // One index out of range rejects the whole mesh, as Bullet would read past the vertex array.
    for (int i : triangles) valid = valid && i >= 0 && i < vertexCount;
    if (!valid) {
        Log::Error("MeshCollider on '" + name() + "' has no usable triangles; it collides with nothing");
        return nullptr;
    }
    runtime.meshVertices.clear();
    for (const Vector3& v : vertices) {
        btVector3 p = bt::ToBt(v * scale);
        runtime.meshVertices.insert(runtime.meshVertices.end(), {p.x(), p.y(), p.z()});
    }
    runtime.meshIndices = triangles;
    // Bullet stores pointers to these arrays and does not copy them, so they live in the runtime
    // and must stay unchanged while the shape exists. Twelve indices make 4 triangles.
    runtime.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles.size() / 3), runtime.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
        vertexCount, runtime.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    return new btBvhTriangleMeshShape(runtime.meshInterface.get(), true);
}

}  // namespace engine
