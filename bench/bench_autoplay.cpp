// The bot's play headless: two auctions in the real town, from a store past the tutorial, and
// the same stretch of game time in the idle town, so the bot's own share shows; and a new
// player's whole game, the tutorial and twenty auctions. The figure to read is game_per_real:
// game seconds played per second of wall time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/TownBench.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "src/bot/AutoplaySession.h"

using namespace engine;
using namespace bidtown;

namespace {

/// Game seconds of the idle run: about what two auctions take.
constexpr double kIdleSeconds = 160.0;

void Autoplay(benchmark::State& state, bool pastTutorial, int auctions) {
    Log::SetVerbose(false);
    for (auto _ : state) {
        bench_support::StartTown({.tutorialDone = pastTutorial, .seed = 5, .frames = 0});
        AutoplaySession session({.auctions = auctions}, 5, "");
        session.Start({});
        session.RunHeadless();
        const nlohmann::json summary = session.Summary();
        state.counters["game_seconds"] = summary["gameSeconds"].get<double>();
        state.counters["game_per_real"] = summary["ratio"].get<double>();
        state.counters["auctions"] = summary["auctions"].get<double>();
        if (summary["result"] != "reached") state.SkipWithError("the bot did not reach its goal");
    }
    Engine::Reset();
}

void BM_AutoplayTwoAuctions(benchmark::State& state) { Autoplay(state, true, 2); }
BENCHMARK(BM_AutoplayTwoAuctions)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_AutoplayTutorialAndTwentyAuctions(benchmark::State& state) { Autoplay(state, false, 20); }
BENCHMARK(BM_AutoplayTutorialAndTwentyAuctions)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_IdleTownSameGameTime(benchmark::State& state) {
    Log::SetVerbose(false);
    for (auto _ : state) {
        bench_support::StartTown({.seed = 5, .frames = 0});
        const auto start = std::chrono::steady_clock::now();
        HeadlessRunner::RunSeconds(static_cast<float>(kIdleSeconds));
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_per_real"] = kIdleSeconds / real;
    }
    Engine::Reset();
}
BENCHMARK(BM_IdleTownSameGameTime)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
