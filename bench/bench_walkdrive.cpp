// The game's logic per frame (no drawing) in the real town, with the player walking and with
// the truck driving through the game's handling override.
#include <benchmark/benchmark.h>

#include "bench/TownBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"
#include "engine/ui/InputState.h"
#include "src/game/GameManager.h"
#include "src/world/TownRecord.h"

using namespace engine;
using namespace bidtown;

namespace {

void BM_TownWalking(benchmark::State& state) {
    Log::SetVerbose(false);
    bench_support::StartTown({.tutorialDone = state.range(0) != 0});
    auto* input = TownRecord::Instance()->player->GetComponent<InputState>();
    int frame = 0;
    for (auto _ : state) {
        // Walk in a slow square so the player never leaves the parking lot.
        const int side = (frame++ / 60) % 4;
        input->MoveInput(side == 0 ? Vector2(0, 1) : side == 1 ? Vector2(1, 0) : side == 2 ? Vector2(0, -1) : Vector2(-1, 0));
        HeadlessRunner::RunFrames(1);
    }
    Engine::Reset();
}
BENCHMARK(BM_TownWalking)->Arg(1)->Arg(0)->ArgName("tutorialDone")->Unit(benchmark::kMicrosecond);

void BM_TownDriving(benchmark::State& state) {
    bench_support::StartTown();
    VehicleController* truck = GameManager::Instance()->vehicleController.Get();
    GameObject* pedals = GameObject::Create("BenchPedals");
    auto* gas = pedals->AddComponent<VehicleButton>();
    auto* right = GameObject::Create("Right", pedals->transform())->AddComponent<VehicleButton>();
    truck->gasButton = gas;
    truck->rightButton = right;
    truck->driver = pedals;
    gas->SetHeld(true);
    right->SetHeld(true);
    HeadlessRunner::RunFrames(1);
    for (auto _ : state) HeadlessRunner::RunFrames(1);
    Engine::Reset();
}
BENCHMARK(BM_TownDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
