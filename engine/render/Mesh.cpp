/*
 * Builds the primitive meshes and offers bounds and normal calculation for any mesh. Primitive
 * calls Build on the first request for a type and hands out the cached result afterwards. Build
 * appends quads, revolved profiles or a grid to one mesh, then Tidy cleans up the index list, so
 * the helpers may leave empty or reversed triangles behind. They work only by appending, which
 * lets several calls share a mesh.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Adds a rectangle with edges `u` and `v` about `centre`. The corner order makes cross(v, u) the
// front side, so callers pick the order of the two edges to match `normal`; for the box's +Z face
// that is Y, then X. Vertices are not shared between quads, which keeps box edges sharp.
void AddQuad(Mesh& m, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    const std::array<Vector2, 4> corners{Vector2{-0.5f, -0.5f}, Vector2{-0.5f, 0.5f}, Vector2{0.5f, 0.5f}, Vector2{0.5f, -0.5f}};
    for (const Vector2& c : corners) {
        m.vertices.push_back(centre + u * c.x + v * c.y);
        m.normals.push_back(normal);
        m.uv.push_back(c + Vector2(0.5f));
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

/// A point of a profile revolved about Y: distance from the axis, height and the normal's
/// radial and vertical parts.
struct ProfilePoint {
    float radius, y, normalRadial, normalY;
};

// Sweeps the profile about Y, one row of vertices per point. The strip needs at least two points,
// as the texture height divides by rows - 1.
void Revolve(Mesh& m, const std::vector<ProfilePoint>& strip, int segments) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    int rows = static_cast<int>(strip.size());
    for (int i = 0; i < rows; ++i) {
        // One column more than there are segments: the last repeats the first one's place but has
        // texture coordinate 1 instead of 0, so the texture doesn't run backwards across the seam.
        // 24 segments give 25 vertices a row.
        for (int j = 0; j <= segments; ++j) {
            float a = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
            float cs = std::cos(a), sn = std::sin(a);
            const ProfilePoint& p = strip[i];
            m.vertices.push_back({p.radius * cs, p.y, p.radius * sn});
            m.normals.push_back(glm::normalize(Vector3{p.normalRadial * cs, p.normalY, p.normalRadial * sn}));
            m.uv.push_back({static_cast<float>(j) / segments, static_cast<float>(i) / (rows - 1)});
        }
    }
    auto at = [&](int i, int j) { return base + static_cast<std::uint32_t>(i * (segments + 1) + j); };
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j < segments; ++j)
            for (std::uint32_t k : {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)})
                m.indices.push_back(k);
}

/// Drops triangles without area (the poles of revolved strips) and turns every triangle to
/// face the way its vertex normals point.
void Tidy(Mesh& m) {
    std::vector<std::uint32_t> kept;
    kept.reserve(m.indices.size());
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        Vector3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // `n` is twice the triangle's area long, and its square is compared, so lengths under 1e-7
        // count as empty. The tolerance matters because the cosine at a pole is not exactly 0 in
        // floats. Vertices stay in place even if no triangle uses them any more.
        if (glm::dot(n, n) < 1e-14f) continue;
        // Swapping two corners reverses the winding. The sum of the three normals decides, so
        // normals must be filled in before this runs.
        if (glm::dot(n, m.normals[a] + m.normals[b] + m.normals[c]) < 0.0f) std::swap(b, c);
        kept.insert(kept.end(), {a, b, c});
    }
    m.indices = std::move(kept);
}

std::shared_ptr<const Mesh> Build(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    constexpr int kSegments = 24;
    switch (type) {
        case PrimitiveType::Box: {
            m->name = "Box";
            const Vector3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
            AddQuad(*m, Z * 0.5f, Y, X, Z);
            AddQuad(*m, -Z * 0.5f, X, Y, -Z);
            AddQuad(*m, X * 0.5f, Z, Y, X);
            AddQuad(*m, -X * 0.5f, Y, Z, -X);
            AddQuad(*m, Y * 0.5f, X, Z, Y);
            AddQuad(*m, -Y * 0.5f, Z, X, -Y);
            break;
        }
        case PrimitiveType::Sphere: {
            m->name = "Sphere";
            std::vector<ProfilePoint> strip;
            constexpr int kRings = 16;
            for (int i = 0; i <= kRings; ++i) {
                // Runs from the bottom pole to the top. The 16 bands of 24 cells give 768
                // triangles; each pole loses 24 empty ones, leaving 720.
                float a = -kPi * 0.5f + kPi * static_cast<float>(i) / kRings;
                strip.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
            }
            Revolve(*m, strip, kSegments);
            break;
        }
        case PrimitiveType::Cylinder: {
            m->name = "Cylinder";
            // Wall and caps are separate strips, so the rim has its own vertices for the sideways
            // and the vertical normals and shades as a hard edge. Both caps leave Revolve facing
            // inwards and rely on Tidy to turn them.
            Revolve(*m, {{0.5f, -1.0f, 1, 0}, {0.5f, 1.0f, 1, 0}}, kSegments);
            Revolve(*m, {{0.0f, 1.0f, 0, 1}, {0.5f, 1.0f, 0, 1}}, kSegments);
            Revolve(*m, {{0.5f, -1.0f, 0, -1}, {0.0f, -1.0f, 0, -1}}, kSegments);
            break;
        }
        case PrimitiveType::Capsule: {
            m->name = "Capsule";
            std::vector<ProfilePoint> strip;
            constexpr int kCapRings = 8;
            for (int i = 0; i <= kCapRings; ++i) {
                float a = -kPi * 0.5f + 0.5f * kPi * static_cast<float>(i) / kCapRings;
                strip.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a), std::cos(a), std::sin(a)});
            }
            // The lower half ends at radius 0.5, height -0.5 and this one begins at radius 0.5,
            // height 0.5. Both rings are kept, and the band Revolve puts between them is the
            // straight wall.
            for (int i = 0; i <= kCapRings; ++i) {
                float a = 0.5f * kPi * static_cast<float>(i) / kCapRings;
                strip.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a), std::cos(a), std::sin(a)});
            }
            Revolve(*m, strip, kSegments);
            break;
        }
        case PrimitiveType::Plane: {
            m->name = "Plane";
            constexpr int kCells = 10;
            for (int i = 0; i <= kCells; ++i)
                for (int j = 0; j <= kCells; ++j) {
                    m->vertices.push_back({-5.0f + j, 0.0f, -5.0f + i});
                    m->normals.push_back({0, 1, 0});
                    m->uv.push_back({static_cast<float>(j) / kCells, static_cast<float>(i) / kCells});
                }
            for (int i = 0; i < kCells; ++i)
                for (int j = 0; j < kCells; ++j) {
                    auto a = static_cast<std::uint32_t>(i * (kCells + 1) + j);
                    // The vertex one row further along Z. A row has 11 vertices, so the first cell
                    // has a = 0 and b = 11 and gives triangles 0, 11, 12 and 0, 12, 1.
                    auto b = a + kCells + 1;
                    m->indices.insert(m->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
                }
            break;
        }
        case PrimitiveType::Quad:
            m->name = "Quad";
            AddQuad(*m, Vector3(0.0f), Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, -1});
            break;
    }
    Tidy(*m);
    return m;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's value, one slot per type: a new type needs a larger array as well as a
    // case in Build.
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) slot = Build(type);
    return slot;
}

Vector3 Mesh::boundsMin() const {
    if (vertices.empty()) return Vector3(0.0f);
    // Starting from a vertex rather than zero keeps the origin out of the bounds of a mesh that
    // lies away from it.
    Vector3 lo = vertices[0];
    for (const Vector3& v : vertices) lo = glm::min(lo, v);
    return lo;
}

Vector3 Mesh::boundsMax() const {
    if (vertices.empty()) return Vector3(0.0f);
    Vector3 hi = vertices[0];
    for (const Vector3& v : vertices) hi = glm::max(hi, v);
    return hi;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0.0f));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Left unnormalised on purpose of weighting: its length grows with the area, so large
        // triangles pull a shared vertex's normal more than slivers. Vertices that only coincide
        // in place are not merged, so seams and hard edges stay.
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex without any triangle area has a zero sum, which cannot be normalised; it gets
    // straight up instead.
    for (Vector3& n : normals) n = glm::dot(n, n) > 0.0f ? glm::normalize(n) : Vector3{0, 1, 0};
    MarkChanged();
}

}  // namespace engine
