#include "engine/host/SdlWindowRunner.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/host/SdlMixerBackend.h"
#include "engine/host/DesktopControls.h"
#include "engine/host/SdlInput.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/GlRenderSystem.h"
#include "engine/render/gl/GlScreenshot.h"

namespace engine {
namespace {

FrameTimings timings;
bool quitRequested = false;
std::string requestedScreenshot;

/// The value `fraction` of the way up the sorted values (0.5: the median).
double Percentile(std::vector<double> v, double fraction) {
    if (v.empty()) return 0.0;
    const auto at = v.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

std::string TimestampedName() {
    char name[64];
    std::snprintf(name, sizeof name, "bidtown-%u.png", static_cast<unsigned>(SDL_GetTicks()));
    return name;
}

}  // namespace

const FrameTimings& SdlWindowRunner::lastTimings() { return timings; }
void SdlWindowRunner::RequestQuit() { quitRequested = true; }
void SdlWindowRunner::RequestScreenshot(std::string path) { requestedScreenshot = std::move(path); }

int SdlWindowRunner::Run(const WindowRunOptions& options) {
    // The frame's big lists (the drawn instances, the software renderer's bins) are made and
    // freed every frame; from the heap they are reused, from fresh pages each costs a fault
    // per page and a clearing.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    timings = {};
    quitRequested = false;
    requestedScreenshot.clear();
    SdlWindow window;
    std::string error;
    if (!window.Open(options.window, error)) {
        std::fprintf(stderr, "bidtown: %s\n", error.c_str());
        return 3;
    }
    auto& renderer = Engine::System<GlRenderSystem>();
    if (!renderer.Init(error)) {
        std::fprintf(stderr, "bidtown: %s\n", error.c_str());
        return 3;
    }
    // The GL objects go before the context does, whatever happens to the system later.
    struct ShutdownRenderer {
        GlRenderSystem& r;
        ~ShutdownRenderer() { r.Shutdown(); }
    } shutdownRenderer{renderer};
    // No sound is no reason to refuse play: the silent backend stays and the game goes on.
    auto mixer = std::make_unique<SdlMixerBackend>();
    if (mixer->Open(error))
        Audio::SetBackend(std::move(mixer));
    else
        Log::Warning("Playing without sound: " + error);
    // The device closes with the window; sources that outlive the run talk to a silent backend.
    struct SilenceAtEnd {
        ~SilenceAtEnd() { Audio::SetBackend(nullptr); }
    } silenceAtEnd;
    Log::Info("Window open: " + window.rendererName() + (window.hasVsync() ? ", vsync" : ", paced to 60 fps"));
    if (options.onStart) options.onStart();

    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    auto last = begin;
    std::vector<double> frameMs, logicMs, drawMs, swapMs;
    bool running = true;
    bool screenshotNow = false;
    SdlInput input;
    int exitCode = 0;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (!input.Handle(event, window.handle())) running = false;
        if (input.TakeScreenshotRequest()) screenshotNow = true;
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        renderer.SetTargetSize(w, h);

        const auto frameStart = Clock::now();
        // A stall (a dragged window, a breakpoint) must not turn into a burst of catch-up.
        const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), 0.25f);
        last = frameStart;
        if (options.beforeFrame && !options.beforeFrame()) break;
        input.BeginFrame(dt);
        Engine::Frame(dt);
        const auto afterFrame = Clock::now();

        const double elapsed = std::chrono::duration<double>(afterFrame - begin).count();
        const bool timeUp = options.seconds > 0.0f && elapsed >= options.seconds;
        if ((timeUp && !options.screenshotPath.empty()) || screenshotNow || !requestedScreenshot.empty()) {
            glFinish();
            Picture picture = GlScreenshot::Capture(w, h);
            const std::string path = !requestedScreenshot.empty() ? requestedScreenshot
                                     : screenshotNow             ? TimestampedName()
                                                                 : options.screenshotPath;
            requestedScreenshot.clear();
            if (!GlScreenshot::WritePng(picture, path, error)) {
                std::fprintf(stderr, "bidtown: %s\n", error.c_str());
                exitCode = 4;
            } else {
                Log::Info("Screenshot written to " + path);
            }
            screenshotNow = false;
        }
        window.Swap();
        const auto afterSwap = Clock::now();

        const double frame = std::chrono::duration<double, std::milli>(afterSwap - frameStart).count();
        frameMs.push_back(frame);
        drawMs.push_back(renderer.stats().gatherMs + renderer.stats().drawMs);
        logicMs.push_back(std::chrono::duration<double, std::milli>(afterFrame - frameStart).count() - drawMs.back());
        swapMs.push_back(std::chrono::duration<double, std::milli>(afterSwap - afterFrame).count());
        if (timeUp || quitRequested) running = false;

        // Without vsync (Xvfb, some drivers) keep to about 60 frames a second; minimised
        // windows draw nothing and need not spin.
        if (!window.hasVsync() || w <= 0 || h <= 0) {
            const double spent = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
            if (spent < 16.0) SDL_Delay(static_cast<Uint32>(16.0 - spent));
        }
    }
    timings.frames = static_cast<int>(frameMs.size());
    timings.medianFrameMs = Median(frameMs);
    timings.p90FrameMs = Percentile(frameMs, 0.9);
    timings.logicMs = Median(logicMs);
    timings.drawMs = Median(drawMs);
    timings.swapMs = Median(swapMs);
    if (options.onQuit) options.onQuit();
    DesktopControls::Reset();
    return exitCode;
}

}  // namespace engine
