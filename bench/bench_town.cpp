// Cost of the gameplay town without a window: building it, and running it while the truck
// drives (the speed-up over real time is the "x_real_time" counter).
#include <benchmark/benchmark.h>

#include "bench/TownBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"
#include "src/game/GameManager.h"
#include "src/world/TownRecord.h"

using namespace engine;

namespace {

void BM_TownBuild(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    bench_support::StartTown({.tutorialDone = false, .frames = 0});
    for (auto _ : state) {
        SceneManager::LoadScene("Town");
        HeadlessRunner::RunFrames(1);
    }
    Engine::Reset();
}
BENCHMARK(BM_TownBuild)->Unit(benchmark::kMillisecond);

/// One second of play (60 frames) with the player driving the truck in circles round its
/// parking lot, so every second costs the same.
void BM_TownSecondOfDriving(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    bench_support::StartTown({.tutorialDone = false, .frames = 30});
    bidtown::GameManager* director = bidtown::GameManager::Instance();
    if (!director || !director->VehicleController()) {
        state.SkipWithError("the town did not start (content missing or a scene check refused it)");
        Engine::Reset();
        return;
    }
    VehicleController* truck = director->VehicleController();
    for (auto* button : {&truck->gasButton, &truck->leftButton}) {
        auto* held = GameObject::Create("Button")->AddComponent<VehicleButton>();
        held->SetHeld(true);
        *button = held;
    }
    truck->maxSteerAngle = 40.0f;
    truck->topSpeed = 30.0f;
    truck->driver = bidtown::TownRecord::Instance()->player;
    for (auto _ : state) HeadlessRunner::RunFrames(60);
    state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Shows the truck was really driving, not parked, while the frames were timed.
    state.counters["km_h"] = truck->speed;
    Engine::Reset();
}
BENCHMARK(BM_TownSecondOfDriving)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
