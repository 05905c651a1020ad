// What the script harness costs a headless frame of the render test scene. Without a script no
// harness code runs at all (the headless loop has no hook, the window's is a null check), so
// the first figure is the plain frame; the others run a script's steps before every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Log.h"
#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"
#include "src/world/BuildList.h"

using namespace engine;

namespace {

void LoadRenderTest() {
    Engine::Reset();
    Log::SetStderrEnabled(false);
    bidtown::BuildList::Register();
    SceneManager::LoadScene("RenderTest");
    HeadlessRunner::RunFrames(600);  // ten seconds in, so the particles are at their steady rate
}

std::unique_ptr<ScriptRunner> Runner(const char* text) {
    Script script;
    ScriptError error;
    if (!ScriptParser::Parse(text, script, error)) return nullptr;
    return std::make_unique<ScriptRunner>(std::move(script));
}

void BM_FrameWithoutScript(benchmark::State& state) {
    LoadRenderTest();
    const float dt = HeadlessRunner::frameTime();
    for (auto _ : state) Engine::Frame(dt);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithoutScript)->Unit(benchmark::kMicrosecond);

// Runs the script's steps before every frame; a script that does not parse skips the figure.
void FramesWithScript(benchmark::State& state, const char* text) {
    LoadRenderTest();
    auto runner = Runner(text);
    if (!runner) {
        state.SkipWithError("script does not parse");
        Engine::Reset();
        return;
    }
    const float dt = HeadlessRunner::frameTime();
    for (auto _ : state) {
        runner->BeforeFrame();
        Engine::Frame(dt);
    }
    state.counters["running"] = runner->finished() ? 0 : 1;
    runner.reset();
    Engine::Reset();
}

// A script that waits: the cheapest running step.
void BM_FrameWaiting(benchmark::State& state) { FramesWithScript(state, "wait 1000000\n"); }
BENCHMARK(BM_FrameWaiting)->Unit(benchmark::kMicrosecond);

// Waiting for a state value, as most scripts do between their taps.
void BM_FramePollingState(benchmark::State& state) {
    FramesWithScript(state, "until state frame < 0 1000000\n");
}
BENCHMARK(BM_FramePollingState)->Unit(benchmark::kMicrosecond);

// A busy script: one finger holding a button while an until looks the controls up by name,
// reads their text and a state value every frame.
void BM_FrameHoldingAndPolling(benchmark::State& state) {
    FramesWithScript(state,
                     "finger 1 hold BidButton 1000000\n"
                     "until hidden BidButton or text TimerText == \"0\" or state frame < 0 1000000\n");
}
BENCHMARK(BM_FrameHoldingAndPolling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
