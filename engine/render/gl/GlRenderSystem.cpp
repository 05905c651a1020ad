/*
 * Draws a frame from the loaded scenes and bakes pictures of models into the sprite atlas.
 * DrawFrame() serves picture requests, then FindDrawn() collects components into found_,
 * UpdateEnvironment() sets light and fog, and GatherViews() turns both cameras and renderers into
 * plain view records that the scene renderer draws in camera order. World canvases follow the
 * scene of each view, and screen canvases come last. Mesh copies live in meshes_, and the views
 * point into them, so entries are dropped only after drawing. Init() has to succeed before
 * anything is drawn.
 */
#include "engine/render/gl/GlRenderSystem.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/host/PictureRequests.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Interface layout measured with the fonts that draw it, so what fits is what shows.
class FontMetrics : public TextMetrics {
public:
    explicit FontMetrics(const GlyphAtlas& atlas) : atlas_(atlas) {}
    float Advance(std::string_view utf8, float fontSize, bool bold) const override {
        return atlas_.Advance(utf8, fontSize, bold);
    }
    float LineHeight(float fontSize) const override { return atlas_.LineHeight(fontSize); }

private:
    // Borrowed: the atlas has to outlive the installed metrics, which Shutdown() takes out again.
    const GlyphAtlas& atlas_;
};

/// A ball of radius 0.5 split at its equator by `stretch` metres (0: a sphere; 1: the 2 m
/// capsule), in few rings and segments. Triangles wind clockwise seen from outside.
MeshGeometry CoarseRound(float stretch) {
    MeshGeometry g;
    // Gives 9 rows of 15 vertices (135) for the sphere, and 10 rows (150) for the capsule with its
    // doubled equator.
    constexpr int rings = 8, segments = 14;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / rings;
        const float phi = v * 3.14159265f;
        const float y = std::cos(phi) * 0.5f, ring = std::sin(phi) * 0.5f;
        // The equator ring is doubled, one copy on each side of the stretch.
        for (int copy = 0; copy < (r == rings / 2 && stretch > 0.0f ? 2 : 1); ++copy) {
            // A stretch of 1 moves the upper half up by 0.5 and the lower half down by 0.5; with
            // the radius of 0.5 the ends lie at +1 and -1.
            const float shift = stretch * 0.5f * (r < rings / 2 || (r == rings / 2 && copy == 0) ? 1.0f : -1.0f);
            // The last column repeats the first one's position, so the quads below can take a + 1
            // without wrapping round.
            for (int sgm = 0; sgm <= segments; ++sgm) {
                const float theta = static_cast<float>(sgm) / segments * 6.2831853f;
                // The normal ignores the stretch. Both equator rows therefore point straight
                // outwards, and the wall between them is shaded as a cylinder.
                const Vector3 n{std::cos(theta) * std::sin(phi), std::cos(phi), std::sin(theta) * std::sin(phi)};
                g.positions.push_back({std::cos(theta) * ring, y + shift, std::sin(theta) * ring});
                g.normals.push_back(n);
            }
        }
    }
    // Counted from the vertices, not from rings, because a doubled equator adds a row.
    const auto rows = static_cast<std::uint32_t>(g.positions.size() / (segments + 1));
    for (std::uint32_t r = 0; r + 1 < rows; ++r)
        for (std::uint32_t sgm = 0; sgm < segments; ++sgm) {
            const std::uint32_t a = r * (segments + 1) + sgm, b = a + 1, c = a + segments + 1, d = c + 1;
            for (auto tri : {std::array<std::uint32_t, 3>{a, b, c}, std::array<std::uint32_t, 3>{b, d, c}}) {
                const Vector3 &p0 = g.positions[tri[0]], &p1 = g.positions[tri[1]], &p2 = g.positions[tri[2]];
                const Vector3 out = g.normals[tri[0]] + g.normals[tri[1]] + g.normals[tri[2]];
                // The summed normals point outwards. A triangle whose cross product points the
                // other way has two corners swapped, so all faces wind alike whatever order a, b,
                // c, d came in. Triangles collapsed at a pole give about zero either way and cover
                // no area.
                if (glm::dot(glm::cross(p1 - p0, p2 - p0), out) < 0.0f) std::swap(tri[1], tri[2]);
                g.indices.insert(g.indices.end(), tri.begin(), tri.end());
            }
        }
    return g;
}

}  // namespace

GlRenderSystem::GlRenderSystem() = default;
GlRenderSystem::~GlRenderSystem() { Shutdown(); }

bool GlRenderSystem::Init(std::string& error) {
    // Fonts and sprites survive Shutdown(), so a later Init() reuses them and rebuilds only the
    // renderers.
    if (!glyphs_.loaded() && !glyphs_.Load(error)) return false;
    if (sprites_.Names().empty()) sprites_.Build(glyphs_);
    scene_ = std::make_unique<GlSceneRenderer>();
    ui_ = std::make_unique<GlUiRenderer>();
    if (!scene_->Init(error) || !ui_->Init(error)) {
        // Drops whichever renderer did come up, so a failed Init() leaves none behind.
        Shutdown();
        return false;
    }
    canvases_ = std::make_unique<GlCanvasDrawer>(*ui_, glyphs_, sprites_);
    // Forgets what an earlier interface renderer was given: the new one needs its own upload of
    // the atlas, which DrawFrame() makes when the versions differ.
    uploadedSprites_ = 0;
    TextMetrics::Install(std::make_unique<FontMetrics>(glyphs_));
    ready_ = true;
    return true;
}

void GlRenderSystem::Shutdown() {
    // ready_ is set at the end of Init(), after the metrics are installed, so a first Init() that
    // fails does not touch them here.
    if (ready_) TextMetrics::Install(nullptr);
    // The canvas drawer holds a reference to the interface renderer, so it goes first.
    canvases_.reset();
    scene_.reset();
    ui_.reset();
    ready_ = false;
}

void GlRenderSystem::SetTargetSize(int width, int height) {
    // Stored even when zero or negative: DrawFrame() reads these and skips the frame while the
    // window has no area.
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0) return;  // minimised: keep the last layout
    if (Screen::width() != width || Screen::height() != height) Screen::SetSize(width, height);
    const Vector2 size(static_cast<float>(width), static_cast<float>(height));
    if (UISystem::Get().screenSize() != size) UISystem::Get().SetScreenSize(size);
}

void GlRenderSystem::Render() { DrawFrame(); }

const MeshGeometry* GlRenderSystem::Geometry(const std::shared_ptr<const Mesh>& mesh) {
    // Null means there is nothing to draw, and the callers skip the renderer.
    if (!mesh || mesh->indices.empty()) return nullptr;
    CachedMesh& c = meshes_[mesh.get()];
    // Keeps the entry through the next sweep at the end of DrawFrame().
    c.used = true;
    // A new entry holds no mesh, so it fails the second test and is filled; an edited mesh fails
    // the first. Otherwise the copy is reused as it is.
    if (c.version != mesh->version() || c.mesh != mesh) {
        c.mesh = mesh;  // held, so its address is not reused while cached
        c.version = mesh->version();
        c.geometry.positions = mesh->vertices;
        c.geometry.normals = mesh->normals;
        c.geometry.indices = mesh->indices;
        // The address stays the same when the contents change, so the revision is what tells an
        // old copy from a new one.
        ++c.geometry.revision;
    }
    return &c.geometry;
}

const MeshGeometry* GlRenderSystem::Coarse(const Mesh* mesh) {
    // The coarse shapes are built once, on first use, and kept.
    if (!sphere_) {
        sphere_ = Mesh::Primitive(PrimitiveType::Sphere).get();
        capsule_ = Mesh::Primitive(PrimitiveType::Capsule).get();
        coarseSphere_ = CoarseRound(0.0f);
        coarseCapsule_ = CoarseRound(1.0f);
    }
    if (mesh == sphere_) return &coarseSphere_;
    if (mesh == capsule_) return &coarseCapsule_;
    return nullptr;
}

void GlRenderSystem::FindDrawn() {
    // The lists hold plain pointers into the scene, so they are refilled every frame and mean
    // nothing after it.
    found_.renderers.clear();
    found_.particles.clear();
    found_.cameras.clear();
    found_.sun = nullptr;
    // One walk of the loaded trees for everything a frame draws: each walk costs about as
    // much as the next, whatever it looks for. The four classes are final, so their exact type
    // tells them, cheaper than a cast that fails for every other component.
    static_assert(std::is_final_v<MeshRenderer> && std::is_final_v<ParticleSystem> && std::is_final_v<Camera> &&
                  std::is_final_v<Light>);
    detail::VisitLoadedRoots([&](GameObject* root) {
        root->Visit([&](GameObject* go) {
            for (const auto& c : go->components()) {
                if (!c->isActiveAndEnabled()) continue;
                Component* component = c.get();
                const std::type_info& type = typeid(*component);
                if (type == typeid(MeshRenderer)) {
                    found_.renderers.push_back(static_cast<MeshRenderer*>(component));
                } else if (type == typeid(ParticleSystem)) {
                    found_.particles.push_back(static_cast<ParticleSystem*>(component));
                } else if (type == typeid(Camera)) {
                    found_.cameras.push_back(static_cast<Camera*>(component));
                } else if (type == typeid(Light)) {
                    auto* light = static_cast<Light*>(component);
                    // The first active directional light met on the walk is the sun; later ones
                    // are ignored.
                    if (!found_.sun && light->type == LightType::Directional) found_.sun = light;
                }
            }
            return true;
        }, false);
        return true;
    });
    // Cameras of lower depth draw first and higher ones over them. The sort is stable, so equal
    // depths keep the order of the walk.
    std::stable_sort(found_.cameras.begin(), found_.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void GlRenderSystem::UpdateEnvironment(const Light* sun) {
    // Without a sun the direction, colour and intensity keep their previous values.
    if (sun) {
        environment_.sunDirection = glm::normalize(sun->direction());
        environment_.sunColor = sun->color;
        environment_.sunIntensity = sun->intensity * 1.15f;
    }
    const RenderSettings* settings = SceneManager::GetActiveScene()->FindExtension<RenderSettings>();
    // A scene without settings gets the default density of the struct.
    environment_.fogDensity = settings ? settings->fogDensity : RenderSettings{}.fogDensity;
    const Color a = Light::ambientColor;
    // One ambient colour becomes a brighter sky and a warmer ground: grey 0.2 gives 0.29 for the
    // sky and (0.22, 0.20, 0.17) for the ground.
    environment_.skyAmbient = Color(Vector3(a) * 1.45f, 1.0f);
    environment_.groundAmbient = Color(Vector3(a) * Vector3(1.1f, 1.0f, 0.85f), 1.0f);
}

void GlRenderSystem::GatherViews() {
    // Both lists grow together, one entry per camera drawn, so index i means the same camera in
    // each; DrawFrame() relies on it.
    views_.clear();
    viewCameras_.clear();
    const auto& renderers = found_.renderers;
    const auto& systems = found_.particles;
    for (Camera* cam : found_.cameras) {
        const ViewportRect area = cam->pixelRect();
        if (area.width <= 0.0f || area.height <= 0.0f) continue;  // entirely off screen
        RenderView v;
        v.view = cam->worldToCameraMatrix();
        v.projection = cam->projectionMatrix();
        v.eye = cam->transform()->position();
        v.forward = cam->transform()->forward();
        v.viewportX = static_cast<int>(area.x);
        v.viewportY = static_cast<int>(area.y);
        v.viewportWidth = static_cast<int>(area.width);
        v.viewportHeight = static_cast<int>(area.height);
        v.drawSky = cam->clearFlags == CameraClear::Skybox;
        v.clearToColor = cam->clearFlags == CameraClear::SolidColor;
        v.clearColor = cam->backgroundColor;
        v.clearDepth = cam->clearFlags != CameraClear::Nothing;
        // A camera drawn over another (the held item) borrows the scene's light unshadowed.
        v.shadows = cam->clearFlags == CameraClear::Skybox || cam->clearFlags == CameraClear::SolidColor;
        // Pixels covered by a length equal to its distance from the eye, at the middle of the
        // view. A viewport 1080 high with a 60 degree field gives 540 / 0.577, about 935.
        const float pixelsPerRadian = v.viewportHeight * 0.5f / std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        for (MeshRenderer* r : renderers) {
            if (!cam->DrawsLayer(r->gameObject()->layer())) continue;
            const MeshGeometry* g = Geometry(r->mesh);
            if (!g) continue;
            const Matrix4 model = r->transform()->localToWorldMatrix();
            // Round primitives that cover few pixels need few vertices: the software renderer
            // shades vertices on one thread.
            // Shadows, a few centimetres a texel, always take the coarse one.
            const MeshGeometry* coarse = Coarse(r->mesh.get());
            if (coarse) {
                // The longest of the three axes, so an object scaled unevenly is judged by its
                // widest side.
                const float size = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                             glm::length(Vector3(model[2]))});
                const float distance = glm::length(Vector3(model[3]) - v.eye);
                // At 935 pixels per radian an unscaled sphere turns coarse beyond about 13.4 m
                // (935 / 70). The test for zero distance keeps the division valid and leaves full
                // detail when the eye is at the centre.
                if (distance > 0.0f && size / distance * pixelsPerRadian < 70.0f) g = coarse;
            }
            // Each material adds one instance of the whole mesh, so two materials draw it twice.
            for (const auto& mat : r->materials) {
                if (!mat) continue;
                // Outlines go into a list of their own and, by the continue, never into meshes, so
                // they cast no shadow and are not counted as meshes.
                if (mat->shader == ShaderKind::GlowOutline) {
                    OutlineInstance o;
                    o.geometry = g;
                    o.model = model;
                    o.color = mat->GetColor("_Color");
                    o.emission = mat->GetColor("_EmissionColor");
                    const float w = mat->GetFloat("_OutlineWidth");
                    // A width that is zero or negative falls back to 0.03.
                    o.width = w > 0.0f ? w : 0.03f;
                    v.outlines.push_back(o);
                    continue;
                }
                MeshInstance m;
                m.geometry = g;
                m.model = model;
                m.color = mat->color();
                m.emission = mat->emission();
                m.unlit = mat->shader == ShaderKind::Unlit;
                m.castShadows = !m.unlit && r->castShadows;
                // Null for meshes that have no coarse form.
                m.shadowGeometry = coarse;
                v.meshes.push_back(m);
            }
        }
        for (ParticleSystem* ps : systems) {
            if (!cam->DrawsLayer(ps->gameObject()->layer())) continue;
            // Particles simulated in world space already have world positions; the others move
            // with their transform.
            const Matrix4 toWorld = ps->worldSpace ? Matrix4(1.0f) : ps->transform()->localToWorldMatrix();
            // Spinning particles are confetti: flat squares. Still ones are soft glowing dots.
            const float shape = ps->startSpin.max != 0.0f || ps->startSpin.min != 0.0f ? 1.0f : 0.0f;
            for (const Particle& p : ps->particles()) {
                ParticleInstance q;
                // Only the position goes through the matrix; the size is passed on unscaled.
                q.position = Vector3(toWorld * Vector4(p.position, 1.0f));
                q.size = p.size;
                q.color = p.color;
                q.rotation = glm::radians(p.rotation);
                q.shape = shape;
                v.particles.push_back(q);
            }
        }
        views_.push_back(std::move(v));
        viewCameras_.push_back(cam);
    }
}

void GlRenderSystem::DrawFrame() {
    // Returns before the requests are taken, so pictures asked for while the window has no area
    // wait for a frame that draws.
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    // Pictures go first for two reasons: a new one changes the atlas, which is uploaded further
    // down in this same frame, and RenderPicture() overwrites environment_, which is set again
    // below for the views.
    for (const auto& request : PictureRequests::Take())
        if (GameObject* model = request.model.Get(); model && !RenderPicture(request.sprite, *model))
            Log::Warning("No picture for sprite \"" + request.sprite + "\": its model draws nothing or the atlas is full");
    const auto start = std::chrono::steady_clock::now();
    // The next two calls read found_, so the walk has to come before them.
    FindDrawn();
    UpdateEnvironment(found_.sun);
    GatherViews();
    stats_.gatherMs = MsSince(start);

    const auto drawStart = std::chrono::steady_clock::now();
    // The whole atlas is uploaded, but only when its version has moved on.
    if (uploadedSprites_ != sprites_.version()) {
        ui_->SetSpriteAtlas(sprites_.pixels().data(), SpriteAtlas::kSize, SpriteAtlas::kSize);
        uploadedSprites_ = sprites_.version();
    }
    glViewport(0, 0, width_, height_);
    // An enabled scissor would confine the clear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(environment_.skyHorizon.x, environment_.skyHorizon.y, environment_.skyHorizon.z, 1.0f);
    // Views clear the depth of their own viewports; one that keeps it needs a cleared start.
    const bool viewsClearDepth =
        std::all_of(views_.begin(), views_.end(), [](const RenderView& v) { return v.clearDepth; });
    // glClear leaves the depth buffer alone while depth writes are off, so they are switched on
    // first.
    glDepthMask(GL_TRUE);
    glClear(viewsClearDepth ? GL_COLOR_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.meshes = 0;
    stats_.uiElements = 0;
    auto& ui = UISystem::Get();
    const auto worldCanvases = ui.WorldCanvases();
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const RenderView& v = views_[i];
        // The scene comes before this view's world canvases, which are tested against its depth,
        // and both come before the next view, which may clear that depth.
        scene_->DrawView(v, environment_);
        stats_.meshes += static_cast<int>(v.meshes.size());
        const auto* cam = static_cast<const Camera*>(viewCameras_[i]);
        for (Canvas* canvas : worldCanvases) {
            Transform* target = canvas->worldCamera.Get();
            // A canvas without a camera of its own shows in each view that draws its layer.
            if (target && target != cam->transform()) continue;
            if (!cam->DrawsLayer(canvas->gameObject()->layer())) continue;
            // Pixels per canvas unit where the canvas stands, so its text is baked to size.
            const Vector3 at = canvas->transform()->position();
            // Not below the near plane, so a canvas at the eye does not divide by zero.
            const float distance = std::max(glm::length(at - v.eye), cam->nearClipPlane);
            const float pixelsPerMetre = v.viewportHeight / (2.0f * std::tan(glm::radians(cam->fieldOfView) * 0.5f) * distance);
            // At 5 m, a viewport 1080 high with a 60 degree field has about 187 pixels per metre;
            // a canvas scaled to 0.01 then bakes its text at 1.87 pixels per unit. The clamp
            // bounds the baked size for canvases very far or very near.
            const float ppu = std::clamp(pixelsPerMetre * canvas->transform()->lossyScale().x, 0.05f, 8.0f);
            stats_.uiElements += canvases_->Draw(*canvas, v.projection * v.view, true, ppu);
        }
    }
    scene_->CollectUnused();
    // Drops meshes that nobody asked for since the last sweep, along with the reference that kept
    // them alive, and clears the mark on the rest. It has to follow the drawing, because the views
    // point into these entries.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.used) {
            it = meshes_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }

    // Views have viewports of their own, so the whole target is set again for the screen canvases.
    glViewport(0, 0, width_, height_);
    // One unit is one pixel, with the origin at the bottom left.
    const Matrix4 screen = glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1000.0f, 1000.0f);
    for (Canvas* canvas : ui.ScreenCanvases())
        stats_.uiElements += canvases_->Draw(*canvas, screen, false, canvas->scaleFactor());
    stats_.drawMs = MsSince(drawStart);
}

bool GlRenderSystem::RenderPicture(const std::string& name, const GameObject& model) {
    if (!ready_) return false;
    RenderView v;
    // An inside-out box: the first corner replaces both ends.
    Vector3 lo(1e30f), hi(-1e30f);
    for (MeshRenderer* r : model.GetComponentsInChildren<MeshRenderer>(true)) {
        const MeshGeometry* g = Geometry(r->mesh);
        if (!g) continue;
        const Matrix4 world = r->transform()->localToWorldMatrix();
        const Vector3 bmin = r->mesh->boundsMin(), bmax = r->mesh->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick min or max per axis: 5 is binary 101, so x and z take
            // the max and y the min. All eight are transformed because a rotated box can have its
            // extremes at any of them.
            const Vector3 p{corner & 1 ? bmax.x : bmin.x, corner & 2 ? bmax.y : bmin.y, corner & 4 ? bmax.z : bmin.z};
            const Vector3 w = Vector3(world * Vector4(p, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
        for (const auto& mat : r->materials) {
            if (!mat || mat->shader == ShaderKind::GlowOutline) continue;
            MeshInstance m;
            m.geometry = g;
            m.model = world;
            m.color = mat->GetColor("_Color");
            m.emission = mat->HasColor("_EmissionColor") ? mat->GetColor("_EmissionColor") : Color(0.0f);
            m.unlit = mat->shader == ShaderKind::Unlit;
            v.meshes.push_back(m);
        }
    }
    // Leaves before any GL object is created, so there is nothing to release.
    if (v.meshes.empty()) return false;

    // Twice the cell's size, averaged down afterwards: smooth edges without multisampling.
    constexpr int kSize = SpriteAtlas::kCell * 2;
    const Vector3 centre = (lo + hi) * 0.5f;
    // Half the diagonal is the radius of a sphere around the box, so the model fits from any
    // direction. The floor keeps the distance above zero for a box without extent.
    const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.01f);
    const float fov = 30.0f;
    // The distance at which the sphere touches the sides of the view, plus 5 percent. Radius 1
    // gives 1 / 0.259 * 1.05, about 4.06; the near and far planes then lie at 0.2 and 12.2, well
    // around the sphere's 3.06 to 5.06.
    const float distance = radius / std::sin(glm::radians(fov * 0.5f)) * 1.05f;
    const Vector3 dir = glm::normalize(Vector3{0.45f, -0.4f, 1.0f});  // looking along +Z, down and right
    v.eye = centre - dir * distance;
    v.forward = dir;
    v.view = glm::lookAtLH(v.eye, centre, Vector3{0.0f, 1.0f, 0.0f});
    v.projection = glm::perspectiveLH_NO(glm::radians(fov), 1.0f, distance * 0.05f, distance * 3.0f);
    v.viewportWidth = v.viewportHeight = kSize;
    v.drawSky = false;
    v.clearToColor = true;
    // Alpha 0 marks the pixels the model leaves uncovered; the averaging below depends on it.
    v.clearColor = {0.0f, 0.0f, 0.0f, 0.0f};
    v.shadows = false;

    unsigned fbo = 0, color = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<unsigned char> big(static_cast<std::size_t>(kSize) * kSize * 4);
    if (complete) {
        v.framebuffer = fbo;
        // No walk has been made for this picture, so the sun is looked up directly instead of
        // taken from found_.
        UpdateEnvironment(Light::Sun());
        // A picture is a close-up whatever the model's size: the distance haze of the scene
        // would wash out large models framed from far away.
        Environment clear = environment_;
        // Changed on a copy, so environment_ keeps the fog of the scene.
        clear.fogDensity = 0.0f;
        scene_->DrawView(v, clear);
        // glReadPixels reads the bound framebuffer, so this one is bound again whatever the
        // drawing left bound.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        // Rows are written without padding, which is how big is sized and indexed.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, big.data());
    }
    // Released before the test for completeness, so the failing path frees them too.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
    if (!complete) return false;

    // Average 2x2 blocks (colour weighted by alpha, so edges do not darken) and flip to rows
    // from the top.
    constexpr int kCell = SpriteAtlas::kCell;
    std::vector<unsigned char> cell(static_cast<std::size_t>(kCell) * kCell * 4);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const unsigned char* p = &big[((2 * y + dy) * kSize + 2 * x + dx) * 4];
                    const float a = p[3] / 255.0f;
                    // With one opaque pixel of red 200 and three empty ones, the colour sum is 200
                    // and the alpha sum 1: the result is red 200, not 50, with alpha 1 / 4 * 255,
                    // rounded to 64.
                    for (int k = 0; k < 3; ++k) sum[k] += p[k] * a;
                    sum[3] += a;
                }
            // GL rows start at the bottom, so row 0 goes to the last row of the cell.
            unsigned char* out = &cell[((kCell - 1 - y) * kCell + x) * 4];
            // A block with no coverage has a zero alpha sum and is written as black instead of
            // being divided.
            for (int k = 0; k < 3; ++k) out[k] = static_cast<unsigned char>(sum[3] > 0.0f ? std::lround(sum[k] / sum[3]) : 0);
            out[3] = static_cast<unsigned char>(std::lround(sum[3] / 4.0f * 255.0f));
        }
    return sprites_.AddPicture(name, cell);
}

}  // namespace engine
