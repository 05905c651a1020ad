// Building and valuing a lot, as the auction does when a unit is chosen.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Log.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/auction/ItemsPriceCalculationHandler.h"

using namespace bidtown;

// Each iteration runs the whole registration again, and DoNotOptimize keeps the compiler from
// dropping its result.
static void BM_LoadGroupFiles(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) benchmark::DoNotOptimize(ItemGroupLibrary::RegisterAll());
}
BENCHMARK(BM_LoadGroupFiles)->Unit(benchmark::kMillisecond);

static void BM_CreateAndValueLot(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Engine::Reset();
    // Registration happens once, ahead of the loop, so its cost stays out of the per-lot figure.
    ItemGroupLibrary::RegisterAll();
    int number = 1;
    for (auto _ : state) {
        AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup" + std::to_string(number));
        ItemsPriceCalculationHandler::CalculateBiddingRange(lot);
        ItemsPriceCalculationHandler::CalculateItemSellingPrice(lot);
        ItemsPriceCalculationHandler::CalculateItemsProfit(lot);
        lot->RemoveItem();
        // This frame runs inside the timed loop, so the figure covers one engine frame as well as
        // the lot work.
        engine::HeadlessRunner::RunFrames(1);  // frees the destroyed lot
        // Steps through 1 to kGroupCount and wraps: at kGroupCount the remainder is 0, so the next
        // number is 1, never 0.
        number = number % ItemGroupLibrary::kGroupCount + 1;
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_CreateAndValueLot)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
