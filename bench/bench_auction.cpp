// A whole auction in the gameplay town without a window, from choosing area 1 to the result
// panel: the player taps the area panel, stands at the chosen unit, starts, and bids whenever
// a rival leads. "x_real_time" is the game time the auction covers over the wall time it
// takes; building the town is left out.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/TownBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Log.h"
#include "engine/script/ScriptSubject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"

using namespace engine;

namespace {

bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

/// Plays one auction; false when a step did not take.
bool PlayAuction() {
    auto* hub = bidtown::UIManager::Instance();
    auto* director = bidtown::GameManager::Instance();
    if (!PointerDriver::Tap("auctionsBtn")) return false;
    HeadlessRunner::RunFrames(1);
    if (!PointerDriver::Tap("areaCard1/Face/auctionAreaLockStatusInfoPanel/auctionAreaSelectionBtn")) return false;
    HeadlessRunner::RunFrames(1);
    if (!PointerDriver::Tap("auctionSelectionPanelBackBtn")) return false;
    std::string why;
    const auto start = Places::Find("Area1Unit" + std::to_string(director->currentAuctionUnitNumber + 1) + "Start");
    Transform* player = ScriptSubject::Current(why);
    if (!start || !player) return false;
    ScriptSubject::MoveTo(player, *start);
    for (int frame = 0; frame < 60 && !Shown(hub->opponentsPanelScreen); ++frame) HeadlessRunner::RunFrames(1);
    if (!PointerDriver::Tap("auctionStartBtn")) return false;
    // Ten minutes of play at most.
    for (int frame = 0; frame < 60 * 600 && !Shown(hub->auctionFinsihPanelUI); ++frame) {
        HeadlessRunner::RunFrames(1);
        if (Shown(hub->biddingScreenUI) && hub->playerBidBtn->interactable()) PointerDriver::Tap("playerBidBtn");
    }
    return Shown(hub->auctionFinsihPanelUI);
}

void BM_WholeAuction(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fixed seed, so that every auction is the same.
        bench_support::StartTown({.seed = 3});
        const double before = Time::time();
        state.ResumeTiming();
        if (!PlayAuction()) {
            state.SkipWithError("the auction did not reach its result");
            break;
        }
        gameSeconds += Time::time() - before;
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    Engine::Reset();
}
BENCHMARK(BM_WholeAuction)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
