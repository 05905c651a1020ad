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
}

std::vector<std::unique_ptr<EngineSystem>>& Engine::Systems() {
    static std::vector<std::unique_ptr<EngineSystem>> systems;
    return systems;
}

void Engine::Frame(float realDeltaSeconds) {
    FrameClock::BeginFrame(realDeltaSeconds);
    Lifecycle::RunPendingStarts();

    fixedAccumulator += std::min(Time::deltaTime(), kMaxFrameGameTime);
    while (fixedAccumulator + 1e-7 >= Time::kFixedStep) {
        fixedAccumulator -= Time::kFixedStep;
        FrameClock::BeginFixedStep();
        Lifecycle::FixedUpdate();
        for (auto& s : Systems()) s->FixedStep(Time::kFixedStep);
        FrameClock::EndFixedStep();
    }

    for (auto& s : Systems()) s->RoutePointers();
    Lifecycle::Update();
    RoutineScheduler::Tick();
    DelayedCalls::Tick();
    Lifecycle::TickDelayedDestroys();
    TweenManager::Tick();
    Lifecycle::LateUpdate();
    for (auto& s : Systems()) s->Render();
    SceneManager::ProcessLoads();
    for (auto& s : Systems()) s->FrameEnd();
    Lifecycle::ReleaseDestroyed();
    SceneManager::ReleaseUnloaded();
}

void Engine::NotifySceneUnloading(Scene& scene) {
    for (auto& s : Systems()) s->SceneUnloading(scene);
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
