#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/RenderList.h"

namespace engine {

/// Draws 3D views: a sun shadow map, the sky, lit and emissive meshes batched by mesh, glow
/// outlines, transparent meshes back to front, and billboard particles. Needs a current GL 3.3
/// core context for its whole life.
class GlSceneRenderer {
public:
    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    /// Compiles the shaders and makes the shadow map; false with `error` set on failure.
    bool Init(std::string& error);
    /// Draws one view into the bound framebuffer. `time` (seconds) moves nothing but the sky's
    /// sun shimmer, so a still scene gives the same picture.
    void DrawView(const RenderView& view, const Environment& env);
    /// Forgets GPU copies of meshes that were not drawn since the last call (meshes that died).
    void CollectUnused();

    /// Side of the square shadow map in texels.
    static constexpr int kShadowSize = 2048;

private:
    struct GpuMesh;
    /// A mesh drawn into the shadow map, as it was drawn.
    struct ShadowCaster {
        const MeshGeometry* geometry;
        std::uint64_t uid;
        unsigned revision;
        Matrix4 model;
        /// The box round the mesh's vertices, object space.
        Vector3 boundsMin, boundsMax;
    };
    GpuMesh& Mesh(const MeshGeometry& geometry);
    void DrawShadows(const RenderView& view, const Environment& env, Matrix4& lightViewProj);
    /// Whether the shadow map drawn last still shows these casters under this light: none
    /// came or went, and none moved any point by more than `tolerance` metres.
    bool ShadowMapHolds(const Matrix4& lightViewProj, const std::vector<ShadowCaster>& casters, float tolerance) const;
    void DrawSky(const RenderView& view, const Environment& env);
    void DrawInstances(const MeshGeometry& geometry, const float* data, int count);
    void BindInstanceData(const float* data, int count);

    /// Programs of the lit shader, by what a mesh needs.
    enum LitProgram { kUnlit, kLit, kLitShadowed, kLitPrograms };
    /// Sets the view's camera, sun, sky and haze on every lit program.
    void SetLitUniforms(const RenderView& view, const Environment& env, const Matrix4& lightViewProj);

    GlShader lit_[kLitPrograms];
    GlShader depth_, sky_, outline_, particle_;
    unsigned instanceBuffer_ = 0;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    unsigned emptyVao_ = 0;
    unsigned quadVao_ = 0, quadBuffer_ = 0, particleBuffer_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<GpuMesh>> meshes_;
    std::vector<float> scratch_;
    std::vector<ShadowCaster> shadowCasters_;
    Matrix4 shadowLightViewProj_{1.0f};
    bool shadowValid_ = false;
};

}  // namespace engine
