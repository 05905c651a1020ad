#include "engine/render/gl/GlRenderSystem.h"

#include <epoxy/gl.h>

#include <chrono>

namespace engine {
namespace {
double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

GlRenderSystem::GlRenderSystem() = default;
GlRenderSystem::~GlRenderSystem() { Shutdown(); }

bool GlRenderSystem::Init(std::string& error) {
    if (!glyphs_.Load(error)) return false;
    scene_ = std::make_unique<GlSceneRenderer>();
    ui_ = std::make_unique<GlUiRenderer>();
    if (!scene_->Init(error) || !ui_->Init(error)) {
        Shutdown();
        return false;
    }
    ready_ = true;
    return true;
}

void GlRenderSystem::Shutdown() {
    scene_.reset();
    ui_.reset();
    ready_ = false;
}

void GlRenderSystem::SetTargetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void GlRenderSystem::Render() { DrawFrame(); }

void GlRenderSystem::DrawFrame() {
    if (!ready_ || width_ <= 0 || height_ <= 0) return;
    const auto start = std::chrono::steady_clock::now();
    views_.clear();
    GatherViews(views_);
    stats_.gatherMs = MsSince(start);

    const auto drawStart = std::chrono::steady_clock::now();
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(environment_.skyHorizon.x, environment_.skyHorizon.y, environment_.skyHorizon.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.meshes = 0;
    for (const RenderView& v : views_) {
        scene_->DrawView(v, environment_);
        stats_.meshes += static_cast<int>(v.meshes.size());
    }
    scene_->CollectUnused();
    DrawInterface();
    stats_.drawMs = MsSince(drawStart);
}

void GlRenderSystem::GatherViews(std::vector<RenderView>&) {}

void GlRenderSystem::DrawInterface() {}

}  // namespace engine
