#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/gl/GlCanvasDrawer.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/RenderList.h"
#include "engine/render/gl/SpriteAtlas.h"

namespace engine {

class Camera;
class GameObject;
class Light;
class Mesh;
class MeshRenderer;
class ParticleSystem;

/// Time spent in the last frame's drawing, for the frame statistics.
struct RenderStats {
    double gatherMs = 0.0;
    double drawMs = 0.0;
    int meshes = 0;
    int uiElements = 0;
};

/// The windowed build's renderer: at the render point of each frame it turns the loaded
/// scenes' cameras, mesh renderers, sun, particles and canvases into draw lists and draws
/// them into the current GL context. Lives only while a window does.
class GlRenderSystem : public EngineSystem {
public:
    GlRenderSystem();
    ~GlRenderSystem() override;

    /// Loads the fonts, paints the sprites, compiles the shaders and installs the fonts'
    /// metrics for interface layout; false with a one-line `error` on failure.
    bool Init(std::string& error);
    /// Frees the GL objects; call while the context is still current (before the window
    /// closes). Drawing does nothing afterwards.
    void Shutdown();
    bool ready() const { return ready_; }
    /// Size of the drawable the frame goes into, pixels.
    void SetTargetSize(int width, int height);
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }

    void Render() override;
    /// Draws the frame now (Render calls it; tests call it after changing the scene).
    void DrawFrame();

    /// Renders `model` (an object tree, a template too) once into the sprite `name`: seen from
    /// the front, a little from the left and above, lit by the sun, on a clear background.
    /// The item pictures and bidder avatars come from here. False when nothing in it draws or
    /// the atlas is full.
    bool RenderPicture(const std::string& name, const GameObject& model);

    GlyphAtlas& glyphs() { return glyphs_; }
    SpriteAtlas& sprites() { return sprites_; }
    GlSceneRenderer& scene() { return *scene_; }
    GlUiRenderer& ui() { return *ui_; }
    /// The sun, sky and haze; the sun follows the scene's directional light each frame.
    Environment& environment() { return environment_; }
    const RenderStats& stats() const { return stats_; }

private:
    struct CachedMesh {
        std::shared_ptr<const Mesh> mesh;
        MeshGeometry geometry;
        unsigned version = ~0u;
        bool used = true;
    };
    const MeshGeometry* Geometry(const std::shared_ptr<const Mesh>& mesh);
    /// A coarser stand-in for a round primitive that covers few pixels, or null.
    const MeshGeometry* Coarse(const Mesh* mesh);
    /// Lists this frame's enabled renderers, particle systems and cameras (by depth) and the
    /// sun into `found_`.
    void FindDrawn();
    void GatherViews();
    /// Follows `sun` (none: keeps the last sun) and the active scene's haze.
    void UpdateEnvironment(const Light* sun);

    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlUiRenderer> ui_;
    std::unique_ptr<GlCanvasDrawer> canvases_;
    GlyphAtlas glyphs_;
    SpriteAtlas sprites_;
    unsigned uploadedSprites_ = 0;
    Environment environment_;
    RenderStats stats_;
    std::vector<RenderView> views_;
    std::vector<const void*> viewCameras_;
    std::unordered_map<const Mesh*, CachedMesh> meshes_;
    struct Found {
        std::vector<MeshRenderer*> renderers;
        std::vector<ParticleSystem*> particles;
        std::vector<Camera*> cameras;
        Light* sun = nullptr;
    } found_;
    const Mesh* sphere_ = nullptr;
    const Mesh* capsule_ = nullptr;
    MeshGeometry coarseSphere_, coarseCapsule_;
    int width_ = 1280, height_ = 720;
    bool ready_ = false;
};

}  // namespace engine
