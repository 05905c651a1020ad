/*
 * Holds the GLSL text of the scene programs as string constants. Data flows from per-instance
 * attributes through the vertex stage to the fragment stage. The lit program squares colours to
 * linear light at the vertices, adds light and haze there in linear terms, and takes the square
 * root as its last step; the sky ends the same way, while outlines and particles stay in screen
 * colours throughout. Mesh programs share attribute locations: 0 position, 1 normal, 2 to 5 model
 * matrix, 6 colour, 7 emission. A change to one of these must be made in every program and in the
 * vertex setup that feeds them.
 */
#include "engine/render/gl/GlSceneShaders.h"

namespace engine::GlSceneShaders {

// Colours are given as they look on screen; lighting works on linear light. A gamma of 2
// (square and square root) looks the same as 2.2 to the eye and is far cheaper per pixel on
// the software renderer.
const char* const kCommon = R"(
vec3 ToLinear(vec3 c) { c = max(c, vec3(0.0)); return c * c; }
vec3 ToScreen(vec3 c) { return sqrt(max(c, vec3(0.0))); }
)";

// The per-instance model matrix, as PackInstance lays it out; every instanced program reads it.
const char* const kInstanceModel = R"(
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
mat4 InstanceModel() { return mat4(iModel0, iModel1, iModel2, iModel3); }
)";

// SHADOWS and UNLIT pick the program: the software renderer runs every branch of a shader on
// every pixel, so what a mesh does not need is left out of its program, not skipped at run
// time.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
// An instance's colours are the same at every vertex: flat, they cost no interpolation.
flat out vec4 vColor;
flat out vec4 vEmission;
#ifdef SHADOWS
// The sun's projection is orthographic: no w to divide by.
out vec3 vLight;
#endif
void main() {
    mat4 model = InstanceModel();
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The model matrix itself turns normals: exact for rotations, uniform scale and boxes
    // scaled along their axes, and close enough for stretched round shapes. An inverse per
    // vertex costs the software renderer more than the whole lighting.
    vNormal = mat3(model) * aNormal;
    vColor = vec4(ToLinear(iColor.rgb), iColor.a);
    vEmission = vec4(ToLinear(iEmission.rgb) * max(iEmission.a, 0.0), 1.0);
#ifdef SHADOWS
    vLight = (uLightViewProj * world).xyz;
#endif
    gl_Position = uViewProj * world;
}
)";

// Sunlight, specular and shadow multiply together, so a shadowed point loses its highlight too,
// while ambient, rim and emission stay. Points outside the shadow map count as lit. The bias grows
// from 0.0006 for a face square to the sun to 0.0031 for one edge-on or turned away. Back faces
// flip their normal, so open meshes are lit from both sides. UNLIT skips the lighting but still
// gets emission and haze. Haze follows the squared distance: with density 0.01, a point 100 metres
// away has d = 1 and takes 63% of the fog colour.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vEmission;
#ifdef SHADOWS
in vec3 vLight;
#endif
uniform vec3 uToSun;
uniform vec3 uSunLight;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

#ifdef SHADOWS
float Shadow(vec3 n) {
    vec3 p = vLight * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Slope-scaled bias keeps faces that turn away from the sun free of acne.
    float slope = clamp(1.0 - dot(n, uToSun), 0.0, 1.0);
    float ref = p.z - (0.0006 + 0.0025 * slope);
    // Four bilinear compare taps round the point make a soft edge about four texels wide.
    float s = texture(uShadowMap, vec3(p.xy + vec2(-1.5, -0.5) * uShadowTexel, ref));
    s += texture(uShadowMap, vec3(p.xy + vec2(0.5, -1.5) * uShadowTexel, ref));
    s += texture(uShadowMap, vec3(p.xy + vec2(1.5, 0.5) * uShadowTexel, ref));
    s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 1.5) * uShadowTexel, ref));
    return s * 0.25;
}
#endif

void main() {
#ifdef UNLIT
    vec3 color = vColor.rgb;
#else
    vec3 base = vColor.rgb;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, uToSun), 0.0);
#ifdef SHADOWS
    sun *= Shadow(n);
#endif
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 toEye = normalize(uEye - vWorld);
    vec3 halfway = normalize(toEye + uToSun);
    float h = max(dot(n, halfway), 0.0);
    h *= h; h *= h; h *= h; h *= h; h *= h;  // ^32
    float specular = h * 0.12 * sun;
    // A touch of rim light lifts silhouettes off the ground.
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * 0.08;
    vec3 color = base * (ambient + uSunLight * sun) + uSunLight * specular + uSkyAmbient * rim;
#endif
    color += vEmission.rgb;
    float d = length(vWorld - uEye) * uFogDensity;
    color = mix(color, uFogColor, 1.0 - exp(-d * d));
    fragColor = vec4(ToScreen(color), vColor.w);
}
)";

// Needs kInstanceModel in front. It must place a vertex just as kLitVertex does with its light
// matrix: the lit pass compares its own depth with the one stored here, and any difference would
// detach shadows from their casters.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * InstanceModel() * vec4(aPosition, 1.0);
}
)";

// Only depth is kept: no colour to work out per texel.
const char* const kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), one
// triangle that covers the whole screen. With z and w both 1 it lies at depth 1.0, the far plane,
// so against a depth buffer cleared to 1.0 it passes GL_LEQUAL but not GL_LESS.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The view ray, worked out at the three corners and interpolated: cheaper than per pixel.
    vec4 a = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInverseViewProj * vec4(p, 1.0, 1.0);
    vRay = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root in the gradient lifts the zenith colour quickly: at dir.y = 0.25 the mix is
// already half way. The darkening below the horizon is complete at dir.y = -1/3. Repeated squaring
// stands in for pow: s^1024 falls to half about 2 degrees from the sun and makes the disc, s^24 at
// about 14 degrees and makes the glow.
const char* const kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunLight;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, sqrt(up));
    // Below the horizon the haze thickens a little towards the ground.
    if (dir.y < 0.0) color = mix(uHorizon, uHorizon * 0.86, clamp(-dir.y * 3.0, 0.0, 1.0));
    float s = max(dot(dir, uToSun), 0.0);
    float s8 = s * s; s8 *= s8; s8 *= s8;
    float s1024 = s8 * s8; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024;
    color += uSunLight * (s1024 * 4.0 + s8 * s8 * s8 * 0.18);
    fragColor = vec4(ToScreen(color), 1.0);
}
)";

// The push happens in world space, after the model's scale, so a large and a small mesh get the
// same width. It runs along the line from the centre: a unit cube's corner pushed by 0.05 moves
// only 0.029 on each axis, so flat sides grow by less than the width. The length test avoids
// dividing by zero for a vertex at the centre.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
uniform mat4 uViewProj;
out vec4 vColor;
out vec4 vEmission;
void main() {
    mat4 model = InstanceModel();
    vec3 centre = model[3].xyz;
    vec3 world = (model * vec4(aPosition, 1.0)).xyz;
    // Primitives are centred on their origin, so pushing away from the centre grows a hull
    // that stays closed at a cube's corners (face normals would split it there). The width in
    // metres comes in the emission's alpha.
    vec3 out_ = world - centre;
    float len = length(out_);
    if (len > 1e-5) world += out_ / len * iEmission.w;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Works on screen colours as they come, so it needs no kCommon. The brightening is capped at 1,
// and an instance alpha of 0.625 or more comes out opaque (0.625 * 1.6 = 1).
const char* const kOutlineFragment = R"(
in vec4 vColor;
in vec4 vEmission;
out vec4 fragColor;
void main() {
    vec3 color = mix(vColor.rgb, vEmission.rgb, 0.5) * 1.25;
    fragColor = vec4(min(color, vec3(1.0)), clamp(vColor.w * 1.6, 0.0, 1.0));
}
)";

// Must not be joined with kInstanceModel, whose locations 2 and 3 are used here for other data.
// The corner is turned first, by radians, and then laid along the camera's axes, so particles spin
// in the screen plane. vCorner stays unrotated, which makes no difference to a round dot.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec2 iRotationShape;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
flat out float vShape;
void main() {
    float c = cos(iRotationShape.x), s = sin(iRotationShape.x);
    vec2 corner = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y);
    vec3 world = iPositionSize.xyz + (uCameraRight * corner.x + uCameraUp * corner.y) * iPositionSize.w;
    vCorner = aCorner;
    vColor = iColor;
    vShape = iRotationShape.y;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
flat in float vShape;
out vec4 fragColor;
void main() {
    float alpha = vColor.w;
    if (vShape < 0.5) alpha *= clamp(1.0 - length(vCorner) * 2.0, 0.0, 1.0) * 1.5;
    if (alpha <= 0.003) discard;
    fragColor = vec4(vColor.rgb, min(alpha, 1.0));
}
)";

}  // namespace engine::GlSceneShaders
