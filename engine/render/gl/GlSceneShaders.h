#pragma once

/// GLSL sources of the 3D renderer's programs, kept GLSL ES 3.0 compatible and without a
/// #version line (GlShader adds it). Pieces are joined before compiling: `kCommon` goes in
/// front of the programs that convert colours, `kInstanceModel` in front of the vertex
/// programs that draw instances.
namespace engine::GlSceneShaders {

/// `ToLinear` and `ToScreen`: screen colour to linear light and back, with a gamma of 2.
extern const char* const kCommon;
/// The per-instance model matrix attributes (locations 2 to 5) and `InstanceModel()`.
extern const char* const kInstanceModel;

/// Lit and unlit meshes: sun, sky and ground ambient, specular, rim, haze. With SHADOWS
/// defined the sun is shadowed from the shadow map; with UNLIT the colour is drawn as it is.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
/// The shadow map's depth pass.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// The sky: one full-screen triangle, a gradient and the sun's disc and glow.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Glow outlines: a hull pushed out from the mesh centre, width in the emission's alpha.
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
/// Camera-facing particle quads: soft dots, or flat squares for spinning systems.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace engine::GlSceneShaders
