/*
 * Runs the engine one frame at a time over a shared list of systems and a store of unspent game
 * time. Frame adds to that store, spends it in whole fixed steps, then runs the per-frame phases
 * once each; the remainder waits for the next frame. Reset clears both, along with the schedulers
 * and scenes.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/TweenManager.h"

namespace engine {
namespace {
double fixedAccumulator = 0.0;

// By index: a handler run from a system (a button press, a sound) may make another system,
// and a push_back would invalidate a range-for's iterator.
template <class F>
void EachSystem(std::vector<std::unique_ptr<EngineSystem>>& systems, F&& call) {
    // The size is read again on each pass, so a system added meanwhile is called in the same
    // round.
    for (std::size_t i = 0; i < systems.size(); ++i) call(*systems[i]);
}
}

std::vector<std::unique_ptr<EngineSystem>>& Engine::Systems() {
    static std::vector<std::unique_ptr<EngineSystem>> systems;
    return systems;
}

void Engine::Frame(float realDeltaSeconds) {
    FrameClock::BeginFrame(realDeltaSeconds);
    Lifecycle::RunPendingStarts();

    fixedAccumulator += std::min(Time::deltaTime(), kMaxFrameGameTime);
    // With a step of 0.02, say, 0.05 in store runs two steps and leaves 0.01. The 1e-7 lets a sum
    // that rounding left just short of a step still count, so the store can dip slightly below
    // zero.
    while (fixedAccumulator + 1e-7 >= Time::kFixedStep) {
        fixedAccumulator -= Time::kFixedStep;
        FrameClock::BeginFixedStep();
        Lifecycle::FixedUpdate();
        EachSystem(Systems(), [](EngineSystem& s) { s.FixedStep(Time::kFixedStep); });
        FrameClock::EndFixedStep();
    }

    EachSystem(Systems(), [](EngineSystem& s) { s.RoutePointers(); });
    Lifecycle::Update();
    RoutineScheduler::Tick();
    DelayedCalls::Tick();
    Lifecycle::TickDelayedDestroys();
    TweenManager::Tick();
    Lifecycle::LateUpdate();
    EachSystem(Systems(), [](EngineSystem& s) { s.Render(); });
    SceneManager::ProcessLoads();
    EachSystem(Systems(), [](EngineSystem& s) { s.FrameEnd(); });
    Lifecycle::ReleaseDestroyed();
    SceneManager::ReleaseUnloaded();
}

void Engine::NotifySceneUnloading(Scene& scene) {
    EachSystem(Systems(), [&](EngineSystem& s) { s.SceneUnloading(scene); });
}

void Engine::Reset() {
    RoutineScheduler::Reset();
    DelayedCalls::Reset();
    TweenManager::Reset();
    Resources::ClearCache();
    SceneManager::Reset();
    Lifecycle::Reset();
    Systems().clear();
    FrameClock::Reset();
    fixedAccumulator = 0.0;
}

}  // namespace engine
