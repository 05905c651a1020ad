#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Quad };

/// Triangle geometry in an object's local space. Triangles wind clockwise seen from their
/// front (left-handed world), i.e. cross(b - a, c - a) points out of the surface.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    /// One unit normal per vertex.
    std::vector<Vector3> normals;
    /// One texture coordinate per vertex, 0..1.
    std::vector<Vector2> uv;
    /// Three per triangle, into `vertices`.
    std::vector<std::uint32_t> indices;

    /// The shared, unchanging mesh of a primitive. Box: 1 m cube; Sphere: 1 m across;
    /// Cylinder and Capsule: 2 m tall along Y, 1 m across; Plane: 10x10 m on XZ facing +Y;
    /// Quad: 1x1 m on XY facing -Z (towards a camera that looks along +Z). All centred.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// Axis-aligned bounds of the vertices (both zero for an empty mesh).
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    /// Recomputes smooth normals from the triangles.
    void RecalculateNormals();
    /// Rises whenever the owner changes the data and calls MarkChanged; the renderer
    /// re-uploads on a change.
    unsigned version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    unsigned version_ = 0;
};

}  // namespace engine
