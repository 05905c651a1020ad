#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/GlSceneShaders.h"

namespace engine {
namespace {

constexpr int kInstanceFloats = 24;  // model matrix, colour, emission

// Screen colour to linear light, as the shaders' ToLinear.
Vector3 Sq(const Vector3& c) { return c * c; }

void PackInstance(float* out, const Matrix4& model, const Color& color, const Color& emission) {
    std::memcpy(out, &model[0][0], 16 * sizeof(float));
    std::memcpy(out + 16, &color[0], 4 * sizeof(float));
    std::memcpy(out + 20, &emission[0], 4 * sizeof(float));
}

/// Whether the triangles close a volume with every face wound outwards (cross(b - a, c - a)
/// out of the surface): each edge runs once each way, matched by position, and the volume is
/// positive. Triangles folded to nothing are left out.
bool IsClosed(const MeshGeometry& g) {
    if (g.indices.empty()) return false;
    using Key = std::array<std::int64_t, 3>;
    auto key = [](const Vector3& p) {
        return Key{std::llround(p.x * 1e4), std::llround(p.y * 1e4), std::llround(p.z * 1e4)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    double volume = 0.0;
    for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        const Vector3& a = g.positions[g.indices[t]];
        const Vector3& b = g.positions[g.indices[t + 1]];
        const Vector3& c = g.positions[g.indices[t + 2]];
        volume += glm::dot(a, glm::cross(b, c));
        const Key k[3] = {key(a), key(b), key(c)};
        // Triangles folded to a line or a point (at a sphere's poles) cover nothing.
        if (k[0] == k[1] || k[1] == k[2] || k[2] == k[0]) continue;
        for (int e = 0; e < 3; ++e) ++edges[{k[e], k[(e + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return volume > 0.0;
}

/// The largest stretch of a model matrix along any axis.
float MaxScale(const Matrix4& model) {
    return std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
}

/// Whether a sphere reaches into what `viewProj` maps to clip space (its six planes, taken from
/// the matrix's rows). Cheap next to the software renderer shading vertices nobody sees.
bool SphereInView(const Matrix4& viewProj, const Vector3& centre, float radius) {
    const Matrix4 rows = glm::transpose(viewProj);
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            const Vector4 plane = rows[3] + side * rows[axis];
            if (glm::dot(Vector3(plane), centre) + plane.w < -radius * glm::length(Vector3(plane))) return false;
        }
    return true;
}

}  // namespace

struct GlSceneRenderer::GpuMesh {
    unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
    int indexCount = 0;
    /// Farthest vertex from the origin, and the box round the vertices; object space.
    float radius = 0.0f;
    Vector3 boundsMin{0.0f}, boundsMax{0.0f};
    /// Every edge joins two triangles wound the same way, outwards: its faces turned from the
    /// light are hidden behind those facing it.
    bool closed = false;
    unsigned revision = ~0u;
    bool used = true;
    ~GpuMesh() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

GlSceneRenderer::GlSceneRenderer() = default;

GlSceneRenderer::~GlSceneRenderer() {
    meshes_.clear();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTexture_);
}

bool GlSceneRenderer::Init(std::string& error) {
    using namespace GlSceneShaders;
    std::string common = kCommon;
    const std::string instanced = kInstanceModel;
    const char* defines[kLitPrograms] = {"#define UNLIT\n", "", "#define SHADOWS\n"};
    for (int p = 0; p < kLitPrograms; ++p)
        if (!lit_[p].Build("lit", defines[p] + common + instanced + kLitVertex, defines[p] + common + kLitFragment, error))
            return false;
    if (!depth_.Build("shadow", instanced + kDepthVertex, kDepthFragment, error)) return false;
    if (!sky_.Build("sky", kSkyVertex, common + kSkyFragment, error)) return false;
    if (!outline_.Build("outline", instanced + kOutlineVertex, kOutlineFragment, error)) return false;
    if (!particle_.Build("particle", kParticleVertex, kParticleFragment, error)) return false;

    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);

    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }

    // One unit quad for particles, with a per-instance stream beside it.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &particleBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    const GLsizei stride = sizeof(ParticleInstance);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleInstance, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleInstance, rotation)));
    for (int a = 1; a <= 3; ++a) glVertexAttribDivisor(a, 1);
    glBindVertexArray(0);
    return true;
}

GlSceneRenderer::GpuMesh& GlSceneRenderer::Mesh(const MeshGeometry& g) {
    auto& slot = meshes_[g.uid];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vertexBuffer);
        glGenBuffers(1, &slot->indexBuffer);
    }
    GpuMesh& mesh = *slot;
    mesh.used = true;
    if (mesh.revision != g.revision) {
        mesh.revision = g.revision;
        std::vector<float> vertices;
        vertices.reserve(g.positions.size() * 6);
        for (std::size_t i = 0; i < g.positions.size(); ++i) {
            const Vector3 n = i < g.normals.size() ? g.normals[i] : Vector3{0.0f, 1.0f, 0.0f};
            vertices.insert(vertices.end(), {g.positions[i].x, g.positions[i].y, g.positions[i].z, n.x, n.y, n.z});
        }
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, g.indices.size() * sizeof(std::uint32_t), g.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<int>(g.indices.size());
        mesh.radius = 0.0f;
        mesh.boundsMin = mesh.boundsMax = g.positions.empty() ? Vector3(0.0f) : g.positions.front();
        for (const Vector3& p : g.positions) {
            mesh.radius = std::max(mesh.radius, glm::length(p));
            mesh.boundsMin = glm::min(mesh.boundsMin, p);
            mesh.boundsMax = glm::max(mesh.boundsMax, p);
        }
        mesh.closed = IsClosed(g);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (int a = 2; a <= 7; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
    }
    return mesh;
}

void GlSceneRenderer::BindInstanceData(const float* data, int count) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh buffer each draw: the driver need not wait for the last draw that read it.
    const auto bytes = static_cast<GLsizeiptr>(count) * kInstanceFloats * sizeof(float);
    glBufferData(GL_ARRAY_BUFFER, bytes, data, GL_STREAM_DRAW);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (int a = 0; a < 6; ++a)
        glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(a * 4 * sizeof(float)));
}

void GlSceneRenderer::DrawInstances(const MeshGeometry& geometry, const float* data, int count) {
    if (count <= 0 || geometry.indices.empty()) return;
    GpuMesh& mesh = Mesh(geometry);
    glBindVertexArray(mesh.vao);
    BindInstanceData(data, count);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
}

void GlSceneRenderer::CollectUnused() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second->used) {
            it = meshes_.erase(it);
        } else {
            it->second->used = false;
            ++it;
        }
    }
}

bool GlSceneRenderer::ShadowMapHolds(const Matrix4& lightViewProj, const std::vector<ShadowCaster>& casters,
                                     float tolerance) const {
    if (lightViewProj != shadowLightViewProj_ || casters.size() != shadowCasters_.size()) return false;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const ShadowCaster& now = casters[i];
        const ShadowCaster& drawn = shadowCasters_[i];
        if (now.uid != drawn.uid || now.revision != drawn.revision) return false;
        // The mesh lies inside its box, so no point moved farther than a corner of the box.
        const Matrix4 change = now.model - drawn.model;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{corner & 1 ? now.boundsMax.x : now.boundsMin.x, corner & 2 ? now.boundsMax.y : now.boundsMin.y,
                            corner & 4 ? now.boundsMax.z : now.boundsMin.z};
            if (glm::length(Vector3(change * Vector4(p, 1.0f))) > tolerance) return false;
        }
    }
    return true;
}

void GlSceneRenderer::DrawShadows(const RenderView& view, const Environment& env, Matrix4& lightViewProj) {
    // The shadowed square sits ahead of the camera, where the player looks.
    Vector3 forward = view.forward;
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-4f) forward = {0.0f, 0.0f, 1.0f};
    const float range = env.shadowRange;
    Vector3 focus = view.eye + glm::normalize(forward) * (range * 0.6f);
    // Whole steps of a tenth of the range: walking redraws the map now and then, not each frame.
    const float step = range * 0.1f;
    focus = {std::round(focus.x / step) * step, 0.0f, std::round(focus.z / step) * step};

    const Vector3 dir = glm::normalize(env.sunDirection);
    const Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3{0.0f, 0.0f, 1.0f} : Vector3{0.0f, 1.0f, 0.0f};
    Matrix4 lightView = glm::lookAt(focus - dir * (range * 2.0f), focus, up);
    // Snap the focus to whole texels so shadow edges do not crawl as the camera moves.
    const float texel = 2.0f * range / kShadowSize;
    Vector4 origin = lightView * Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    const Vector3 snap{std::round(origin.x / texel) * texel - origin.x, std::round(origin.y / texel) * texel - origin.y, 0.0f};
    lightView = glm::translate(Matrix4(1.0f), snap) * lightView;
    const Matrix4 lightProj = glm::ortho(-range, range, -range, range, 0.1f, range * 4.0f);
    lightViewProj = lightProj * lightView;

    std::vector<ShadowCaster> casters;
    for (const auto& m : view.meshes) {
        if (!m.castShadows || !m.geometry || m.color.w <= 0.5f) continue;
        const MeshGeometry* g = m.shadowGeometry ? m.shadowGeometry : m.geometry;
        // Only what stands in the shadowed square can darken it.
        const GpuMesh& mesh = Mesh(*g);
        if (!SphereInView(lightViewProj, Vector3(m.model[3]), mesh.radius * MaxScale(m.model))) continue;
        casters.push_back({g, g->uid, g->revision, m.model, mesh.boundsMin, mesh.boundsMax});
    }
    std::sort(casters.begin(), casters.end(), [](const ShadowCaster& a, const ShadowCaster& b) { return a.uid < b.uid; });

    // Most frames move nothing that casts, or move it by less than a texel (a parked car
    // rocking on its springs), which the soft edges hide: the map from an earlier frame holds.
    if (shadowValid_ && ShadowMapHolds(lightViewProj, casters, texel)) return;
    shadowCasters_ = casters;
    shadowLightViewProj_ = lightViewProj;
    shadowValid_ = true;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Closed meshes need only their faces towards the light (half the texels to fill); thin
    // and open shapes (planes) cast from both sides. The light's view does not mirror, so a
    // face towards it winds counter-clockwise.
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.Use();
    depth_.Set("uViewProj", lightViewProj);
    for (std::size_t i = 0; i < casters.size();) {
        std::size_t j = i;
        scratch_.clear();
        while (j < casters.size() && casters[j].geometry == casters[i].geometry) {
            scratch_.resize(scratch_.size() + kInstanceFloats);
            PackInstance(scratch_.data() + scratch_.size() - kInstanceFloats, casters[j].model, Color(1.0f), Color(0.0f));
            ++j;
        }
        if (Mesh(*casters[i].geometry).closed) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        DrawInstances(*casters[i].geometry, scratch_.data(), static_cast<int>(j - i));
        i = j;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSceneRenderer::DrawSky(const RenderView& view, const Environment& env) {
    // At the far plane, tested against the depth of what is already there.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    sky_.Use();
    sky_.Set("uInverseViewProj", glm::inverse(view.projection * view.view));
    sky_.Set("uZenith", Sq(Vector3(env.skyZenith)));
    sky_.Set("uHorizon", Sq(Vector3(env.skyHorizon)));
    sky_.Set("uToSun", -glm::normalize(env.sunDirection));
    sky_.Set("uSunLight", Sq(Vector3(env.sunColor)) * env.sunIntensity);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlSceneRenderer::SetLitUniforms(const RenderView& view, const Environment& env, const Matrix4& lightViewProj) {
    const Vector3 linearSky = Sq(Vector3(env.skyAmbient));
    for (const GlShader& lit : lit_) {
        // A uniform a program left out is ignored.
        lit.Use();
        lit.Set("uViewProj", view.projection * view.view);
        lit.Set("uLightViewProj", lightViewProj);
        lit.Set("uToSun", -glm::normalize(env.sunDirection));
        lit.Set("uSunLight", Sq(Vector3(env.sunColor)) * env.sunIntensity);
        lit.Set("uSkyAmbient", linearSky * env.ambientIntensity);
        lit.Set("uGroundAmbient", Sq(Vector3(env.groundAmbient)) * env.ambientIntensity);
        lit.Set("uFogColor", Sq(Vector3(env.skyHorizon)));
        lit.Set("uFogDensity", env.fogDensity);
        lit.Set("uEye", view.eye);
        lit.Set("uShadowTexel", 1.0f / kShadowSize);
        lit.Set("uShadowMap", 0);
    }
}

void GlSceneRenderer::DrawView(const RenderView& view, const Environment& env) {
    if (view.viewportWidth <= 0 || view.viewportHeight <= 0) return;
    Matrix4 lightViewProj(1.0f);
    const bool shadows = view.shadows && !view.meshes.empty();
    if (shadows) DrawShadows(view, env, lightViewProj);

    glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
    glViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    glScissor(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    glEnable(GL_SCISSOR_TEST);
    if (view.clearToColor) {
        glClearColor(view.clearColor.x, view.clearColor.y, view.clearColor.z, view.clearColor.w);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (view.clearDepth) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Matrix4 viewProj = view.projection * view.view;
    SetLitUniforms(view, env, lightViewProj);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound for the engine's left-handed axes; the projection mirrors them.
    glFrontFace(GL_CW);

    // Opaque: batched by program and by mesh.
    struct Opaque {
        const MeshInstance* m;
        /// Ground-sized.
        bool huge;
        LitProgram program;
        float distance;
    };
    std::vector<Opaque> opaque;
    std::vector<std::pair<const MeshInstance*, LitProgram>> blended;
    // Pixels a metre covers at a metre's distance: what is smaller than a pixel is not drawn.
    const float pixelsPerRadian = 0.5f * static_cast<float>(view.viewportHeight) * view.projection[1][1];
    for (const auto& m : view.meshes) {
        if (!m.geometry) continue;
        const Vector3 centre(m.model[3]);
        const float radius = Mesh(*m.geometry).radius * MaxScale(m.model);
        if (!SphereInView(viewProj, centre, radius)) continue;
        const float distance = glm::length(centre - view.eye);
        if (radius * pixelsPerRadian < 0.6f * distance) continue;
        // What stands outside the shadow map's box gets no shadow from it: no taps to pay.
        const LitProgram program = m.unlit                                                       ? kUnlit
                                   : shadows && SphereInView(lightViewProj, centre, radius) ? kLitShadowed
                                                                                            : kLit;
        if (m.color.w >= 0.999f) opaque.push_back({&m, radius > 20.0f, program, distance});
        else blended.push_back({&m, program});
    }
    // Ground-sized meshes go last, so the depth test skips shading what stands on them; the
    // rest is batched by mesh, nearest first within a batch.
    std::sort(opaque.begin(), opaque.end(), [](const Opaque& a, const Opaque& b) {
        if (a.huge != b.huge) return b.huge;
        if (a.program != b.program) return a.program < b.program;
        if (a.m->geometry->uid != b.m->geometry->uid) return a.m->geometry->uid < b.m->geometry->uid;
        return a.distance < b.distance;
    });
    for (std::size_t i = 0; i < opaque.size();) {
        const MeshInstance& first = *opaque[i].m;
        std::size_t j = i;
        scratch_.clear();
        while (j < opaque.size() && opaque[j].m->geometry == first.geometry && opaque[j].program == opaque[i].program) {
            const MeshInstance& m = *opaque[j].m;
            scratch_.resize(scratch_.size() + kInstanceFloats);
            PackInstance(scratch_.data() + scratch_.size() - kInstanceFloats, m.model, m.color, m.emission);
            ++j;
        }
        if (i == 0 || opaque[i].program != opaque[i - 1].program) lit_[opaque[i].program].Use();
        DrawInstances(*first.geometry, scratch_.data(), static_cast<int>(j - i));
        i = j;
    }

    // The software renderer starts filling in what it was handed on a flush, on its own
    // threads: the opaque pass, most of the frame, is then drawn while this thread hands it
    // the sky and the interface instead of after.
    if (!opaque.empty()) glFlush();
    // The sky goes behind what was drawn: only uncovered pixels pay for it.
    if (view.drawSky) {
        DrawSky(view, env);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }

    // Glow outlines: the back faces of a grown hull show as a rim around the object.
    if (!view.outlines.empty()) {
        outline_.Use();
        outline_.Set("uViewProj", viewProj);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glCullFace(GL_FRONT);
        for (const auto& o : view.outlines) {
            if (!o.geometry || o.color.w <= 0.002f) continue;
            float packed[kInstanceFloats];
            Color emission = o.emission;
            emission.w = o.width;
            PackInstance(packed, o.model, o.color, emission);
            DrawInstances(*o.geometry, packed, 1);
        }
        glCullFace(GL_BACK);
        glDepthMask(GL_TRUE);
    }

    // Transparent: far to near, one at a time, so overlapping glass blends right.
    if (!blended.empty()) {
        std::sort(blended.begin(), blended.end(), [&](const auto& a, const auto& b) {
            return glm::length(Vector3(a.first->model[3]) - view.eye) > glm::length(Vector3(b.first->model[3]) - view.eye);
        });
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const auto& [m, program] : blended) {
            float packed[kInstanceFloats];
            PackInstance(packed, m->model, m->color, m->emission);
            lit_[program].Use();
            DrawInstances(*m->geometry, packed, 1);
        }
        glDepthMask(GL_TRUE);
    }

    if (!view.particles.empty()) {
        const Matrix4 cameraToWorld = glm::inverse(view.view);
        particle_.Use();
        particle_.Set("uViewProj", viewProj);
        particle_.Set("uCameraRight", Vector3(cameraToWorld[0]));
        particle_.Set("uCameraUp", Vector3(cameraToWorld[1]));
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
        const auto bytes = static_cast<GLsizeiptr>(view.particles.size() * sizeof(ParticleInstance));
        glBufferData(GL_ARRAY_BUFFER, bytes, view.particles.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(view.particles.size()));
        glDepthMask(GL_TRUE);
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
