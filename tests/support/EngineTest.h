#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Log.h"

namespace testing_support {

/// A fresh engine per test: no scenes, no routines, clocks at zero, 60 fps headless frames,
/// and a capture of the log. The objects a test made are destroyed in TearDown, with their
/// OnDisable and OnDestroy: whatever those write to must outlive the test body (make it a
/// member of the fixture, not a local).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::HeadlessRunner::SetFrameTime(1.0f / 60.0f);
    }
    void TearDown() override { engine::Engine::Reset(); }

    static void Frames(int n) { engine::HeadlessRunner::RunFrames(n); }
    static void Seconds(float s) { engine::HeadlessRunner::RunSeconds(s); }

    engine::LogCapture log;
};

}  // namespace testing_support
