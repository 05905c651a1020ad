// Platform costs the game pays often: number text on every bid label, and the preference
// store's save after a change.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

// The fixed seed gives every run the same 4096 values, so figures from different runs can be
// compared.
std::vector<float> SampleFloats() {
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> money(0.0f, 100000.0f);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::vector<float> values;
    // Odd slots hold money-sized amounts, even slots random bit patterns. The mask clears the sign
    // bit and the lowest exponent bit, so the exponent can't be all ones and no infinity or NaN
    // appears: 0xFFFFFFFF becomes 0x7F7FFFFF, the largest finite float.
    for (int i = 0; i < 4096; ++i) values.push_back(i % 2 ? money(rng) : std::bit_cast<float>(bits(rng) & 0x7F7FFFFFu));
    return values;
}

void BM_FloatTextRoundTrip(benchmark::State& state) {
    std::vector<float> values = SampleFloats();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index, as 4096 & 4095 is 0. It must stay one less than the sample
        // count, which must be a power of two.
        float v = values[i++ & 4095];
        std::string text = engine::NumberText::Format(v);
        float back = 0.0f;
        engine::NumberText::TryParse(text, back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_FloatTextRoundTrip);

/// Arg 0: the system's temporary folder (a disk here, so fsync waits for it); arg 1: /dev/shm,
/// where fsync returns at once and only the store's own work is left.
void BM_PrefsSaveTwelveKeys(benchmark::State& state) {
    std::filesystem::path base = state.range(0) == 1 ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string dir = (base / "bidtown-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X characters in place, so from here dir names the new
    // folder.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::DataFolder::SetOverride(dir);
    engine::PlayerPrefs::Reload();
    const char* keys[] = {"soundMuted", "hapticEnabled", "totalCash", "playerCurrentXP", "usedItemGroupNumber",
                          "isTutorialCompleted", "selectedAuctionAreaNumber", "isAuctionSelected",
                          "auctionArea1WonUnitNumbers", "auctionArea2WonUnitNumbers", "auctionArea3WonUnitNumbers"};
    int n = 0;
    for (auto _ : state) {
        // A new n gives the keys different values from the previous round, so each save follows a
        // change.
        ++n;
        for (const char* key : keys) engine::PlayerPrefs::SetInt(key, n);
        // The twelfth key, after the eleven integers above.
        engine::PlayerPrefs::SetFloat("sensitivityValue", 10.0f + static_cast<float>(n));
        if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    engine::PlayerPrefs::Reload();
    engine::DataFolder::SetOverride("");
    std::filesystem::remove_all(dir);
}
// Waiting on fsync uses little CPU time, so wall time is measured instead.
BENCHMARK(BM_PrefsSaveTwelveKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// Written out in place of BENCHMARK_MAIN so that logging is off before any benchmark starts.
int main(int argc, char** argv) {
    engine::Log::SetStderrEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
