#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "support/TestDataFolder.h"

namespace testing_support {

/// A fresh engine per test: no scenes, no routines, clocks at zero, 60 fps headless frames,
/// a capture of the log, and an empty data folder of its own (`dataDir`) that holds the
/// preference store and every saved file. The objects a test made are destroyed in TearDown,
/// with their OnDisable and OnDestroy: whatever those write to must outlive the test body
/// (make it a member of the fixture, not a local).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::HeadlessRunner::SetFrameTime(1.0f / 60.0f);
        dataDir = TestDataFolder::Begin();
        engine::Haptics::ResetCount();
        engine::Links::ClearOpened();
    }
    void TearDown() override {
        engine::Engine::Reset();
        TestDataFolder::End();
    }

    static void Frames(int n) { engine::HeadlessRunner::RunFrames(n); }
    static void Seconds(float s) { engine::HeadlessRunner::RunSeconds(s); }

    engine::LogCapture log;
    std::string dataDir;
};

}  // namespace testing_support
