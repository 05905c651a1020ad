#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Triangles of one mesh in object space. The renderer uploads it once per `revision`.
struct MeshGeometry {
    MeshGeometry() : uid(NextUid()) {}
    // A copy is a different mesh to the GPU cache.
    MeshGeometry(const MeshGeometry& o) : positions(o.positions), normals(o.normals), indices(o.indices), uid(NextUid()) {}
    MeshGeometry& operator=(const MeshGeometry& o) {
        positions = o.positions, normals = o.normals, indices = o.indices;
        ++revision;
        return *this;
    }

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    /// Bump after editing the arrays so the GPU copy is refreshed.
    unsigned revision = 0;
    /// Never reused, so a new mesh at a freed address is not taken for the old one.
    std::uint64_t uid;

private:
    static std::uint64_t NextUid() {
        static std::uint64_t next = 0;
        return ++next;
    }
};

/// One drawn copy of a mesh with its material's colours.
struct MeshInstance {
    const MeshGeometry* geometry = nullptr;
    Matrix4 model{1.0f};
    /// "_Color": base colour; alpha below 1 draws it blended.
    Color color{1.0f};
    /// "_EmissionColor": light of its own, added after lighting.
    Color emission{0.0f, 0.0f, 0.0f, 0.0f};
    bool castShadows = true;
    /// A coarser mesh for the shadow map, where one will do; null uses `geometry`.
    const MeshGeometry* shadowGeometry = nullptr;
    /// Unlit (sky-independent) colour, for markers and effects.
    bool unlit = false;
};

/// The glow outline around a mesh: a hull pushed out by `width` metres, `color.a` its strength.
struct OutlineInstance {
    const MeshGeometry* geometry = nullptr;
    Matrix4 model{1.0f};
    Color color{0.0f, 1.0f, 0.0f, 0.5f};
    Color emission{0.0f, 1.0f, 0.0f, 1.0f};
    float width = 0.04f;
};

/// A camera-facing particle.
struct ParticleInstance {
    Vector3 position{0.0f};
    float size = 0.1f;
    Color color{1.0f};
    /// Turn in the view plane, radians.
    float rotation = 0.0f;
    /// 0: soft round dot, 1: flat square (confetti).
    float shape = 0.0f;
};

/// What one camera sees.
struct RenderView {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 eye{0.0f};
    /// Where the camera looks (world space, unit length): shadows are kept ahead of it.
    Vector3 forward{0.0f, 0.0f, 1.0f};
    /// The framebuffer drawn into; 0 is the window.
    unsigned framebuffer = 0;
    /// Pixels, origin at the bottom left of the drawable.
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    /// Clear to sky (a base camera) or only clear depth (a camera drawn over another).
    bool drawSky = true;
    bool clearDepth = true;
    /// Fill the viewport with `clearColor` first (a solid-colour camera).
    bool clearToColor = false;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Shadows are cast into this view's sun shadow map.
    bool shadows = true;
    std::vector<MeshInstance> meshes;
    std::vector<OutlineInstance> outlines;
    std::vector<ParticleInstance> particles;
};

/// The sun, the sky and the haze: one per frame.
struct Environment {
    /// Direction the sunlight travels (from the sun towards the ground).
    Vector3 sunDirection = glm::normalize(Vector3{-0.45f, -0.8f, 0.4f});
    Color sunColor{1.0f, 0.95f, 0.86f, 1.0f};
    float sunIntensity = 1.15f;
    Color skyZenith{0.25f, 0.50f, 0.86f, 1.0f};
    Color skyHorizon{0.72f, 0.83f, 0.93f, 1.0f};
    /// Light from above and from the ground on every lit surface.
    Color skyAmbient{0.50f, 0.60f, 0.78f, 1.0f};
    Color groundAmbient{0.42f, 0.38f, 0.33f, 1.0f};
    float ambientIntensity = 0.55f;
    /// Exponential-squared haze density per metre (0: none).
    float fogDensity = 0.012f;
    /// Half the side of the square the sun's shadows cover around the focus, metres.
    float shadowRange = 40.0f;
};

}  // namespace engine
