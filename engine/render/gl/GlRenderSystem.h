#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/gl/GlSceneRenderer.h"
#include "engine/render/gl/GlUiRenderer.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/RenderList.h"

namespace engine {

/// Time spent in the last frame's drawing, for the frame statistics.
struct RenderStats {
    double gatherMs = 0.0;
    double drawMs = 0.0;
    int meshes = 0;
    int uiElements = 0;
};

/// The windowed build's renderer: at the render point of each frame it turns the loaded
/// scenes' cameras, renderers, lights, particles and canvases into draw lists and draws
/// them into the current GL context. Lives only while a window does.
class GlRenderSystem : public EngineSystem {
public:
    GlRenderSystem();
    ~GlRenderSystem() override;

    /// Compiles shaders and loads the fonts; false with a one-line `error` on failure.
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

    GlyphAtlas& glyphs() { return glyphs_; }
    GlSceneRenderer& scene() { return *scene_; }
    GlUiRenderer& ui() { return *ui_; }
    Environment& environment() { return environment_; }
    const RenderStats& stats() const { return stats_; }

private:
    void GatherViews(std::vector<RenderView>& views);
    void DrawInterface();

    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlUiRenderer> ui_;
    GlyphAtlas glyphs_;
    Environment environment_;
    RenderStats stats_;
    std::vector<RenderView> views_;
    int width_ = 1280, height_ = 720;
    bool ready_ = false;
};

}  // namespace engine
