#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/host/SdlWindow.h"
#include "engine/render/gl/GlRenderSystem.h"
#include "engine/render/gl/GlScreenshot.h"
#include "support/EngineTest.h"
#include "support/XvfbDisplay.h"

namespace testing_support {

/// A fresh engine with a renderer on a hidden window of the program's Xvfb. The window is
/// opened once for the program (GL start-up is the slow part); each test gets a new
/// renderer system. Skips, saying why, where there is no Xvfb or no GL 3.3.
class GlTest : public EngineTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        EngineTest::SetUp();
        if (!XvfbDisplay::Available()) GTEST_SKIP() << "window tests skipped: " << XvfbDisplay::Reason();
        static std::string openError;
        static std::unique_ptr<engine::SdlWindow> window;
        if (!window && openError.empty()) {
            window = std::make_unique<engine::SdlWindow>();
            engine::WindowOptions o;
            o.width = kWidth;
            o.height = kHeight;
            o.hidden = true;
            o.vsync = false;
            if (!window->Open(o, openError)) window.reset();
        }
        if (!window) GTEST_SKIP() << "window tests skipped: " << openError;
        renderer = &engine::Engine::System<engine::GlRenderSystem>();
        std::string error;
        ASSERT_TRUE(renderer->Init(error)) << error;
        renderer->SetTargetSize(kWidth, kHeight);
    }

    /// Draws the current scene and reads the frame back.
    engine::Picture Draw() {
        renderer->DrawFrame();
        return engine::GlScreenshot::Capture(kWidth, kHeight);
    }

    engine::GlRenderSystem* renderer = nullptr;
};

}  // namespace testing_support
