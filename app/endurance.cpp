// The bot's long run in one process: auction after auction headless, sampling after each one the
// live objects and components, the heap and the resident memory, checking the data folder's
// files with the game's readers and the game's state values for NaN and infinity. One JSON line
// per auction goes to --out; the exit code says whether the run held (0) or not (1).
#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/script/StateReader.h"
#include "src/bot/AutoplaySession.h"
#include "src/game/SavedDataCheck.h"
#include "src/world/RegisterGame.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BIDTOWN_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BIDTOWN_ASAN 1
#endif
#ifdef BIDTOWN_ASAN
// The sanitizer's allocator counts its own heap (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using nlohmann::json;

namespace {

/// Bytes the program has allocated and not freed.
std::uint64_t HeapBytes() {
#ifdef BIDTOWN_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

/// A "VmRSS" or "VmHWM" line of /proc/self/status, in kB.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

/// Dotted names of the values in `value` that are NaN or infinite.
void NonFinite(const json& value, const std::string& name, std::vector<std::string>& out) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) out.push_back(name);
    if (value.is_object())
        for (const auto& [key, v] : value.items()) NonFinite(v, name.empty() ? key : name + "." + key, out);
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) NonFinite(value[i], name + "[" + std::to_string(i) + "]", out);
}

json Sample(int auctions, const json& summary, const std::string& dir) {
    std::vector<std::string> nonFinite;
    NonFinite(engine::StateReader::Dump(), "", nonFinite);
    const json files = bidtown::SavedDataCheck::Check(dir);
    return {{"auction", auctions},
            {"objects", engine::Object::LiveCount()},
            {"components", engine::Component::LiveCount()},
            {"heapBytes", HeapBytes()},
            {"rssKb", StatusKb("VmRSS")},
            {"peakRssKb", StatusKb("VmHWM")},
            {"gameSeconds", summary["gameSeconds"]},
            {"realSeconds", summary["realSeconds"]},
            {"cash", summary["cash"]},
            {"filesOk", files["ok"]},
            {"fileProblems", files["problems"]},
            {"nonFinite", nonFinite}};
}

/// The least of `field` over samples [from, to): the floor a leak would raise, whatever lots
/// happen to stand in the town at one auction's end.
double Floor(const std::vector<json>& samples, std::size_t from, std::size_t to, const char* field) {
    double least = samples.at(from)[field].get<double>();
    for (std::size_t i = from; i < to && i < samples.size(); ++i) least = std::min(least, samples[i][field].get<double>());
    return least;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bid Town endurance: the bot's auctions in one process, checked after each"};
    std::string dir;
    std::string out;
    int auctions = 200;
    int baseline = 20;
    std::uint64_t seed = 5;
    double growth = 0.05;
    app.add_option("--data-dir", dir, "Data folder (its store should be past the tutorial, with cash)")->required();
    app.add_option("--out", out, "Write one JSON line per auction here")->required();
    app.add_option("--auctions", auctions, "Auctions to play")->check(CLI::PositiveNumber);
    app.add_option("--baseline", baseline, "Compare the last auctions with those from this one")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the game's dice and the bot's");
    app.add_option("--growth", growth, "Growth of objects or heap allowed past the baseline (0.05 is 5%)");
    CLI11_PARSE(app, argc, argv);

    engine::Random::InitState(seed);
    engine::DataFolder::SetOverride(dir);
    bidtown::RegisterGame();
    engine::Log::OpenFile(engine::DataFolder::File("bidtown.log"));
    engine::Links::SetLaunchEnabled(false);
    std::ofstream lines(out);
    bidtown::AutoplaySession session({.auctions = auctions}, seed, dir + "/autoplay-summary.json");
    engine::SceneManager::LoadScene(0);
    session.Start({});

    std::vector<json> samples;
    bool held = true;
    long frames = 0;
    while (session.BeforeFrame()) {
        engine::Engine::Frame(engine::HeadlessRunner::frameTime());
        if (++frames % 30 != 0) continue;
        const json summary = session.Summary();
        const int done = summary["auctions"].get<int>();
        if (done <= static_cast<int>(samples.size())) continue;
        json s = Sample(done, summary, dir);
        if (!s["filesOk"].get<bool>() || !s["nonFinite"].empty()) held = false;
        lines << s.dump() << std::endl;
        std::cerr << "endurance: " << s.dump() << "\n";
        samples.push_back(std::move(s));
    }
    const int code = session.Finish();
    if (code != 0) held = false;

    // The floors of the ten auctions from the baseline and of the last ten.
    const std::size_t n = samples.size();
    const std::size_t from = static_cast<std::size_t>(baseline - 1);
    if (n >= from + 2) {
        const std::size_t window = std::min<std::size_t>(10, (n - from) / 2);
        for (const char* field : {"objects", "components", "heapBytes"}) {
            const double early = Floor(samples, from, from + window, field);
            const double late = Floor(samples, n - window, n, field);
            const bool grew = late > early * (1.0 + growth);
            std::cerr << "endurance: " << field << " floor " << early << " at auctions " << from + 1 << "-" << from + window
                      << ", " << late << " at " << n - window + 1 << "-" << n << (grew ? ": GREW" : "") << "\n";
            if (grew) held = false;
        }
    }
    engine::PlayerPrefs::Save();
    engine::Engine::Reset();
    engine::Log::CloseFile();
    std::cerr << "endurance: " << n << " auctions, " << (held ? "held" : "FAILED") << "\n";
    return held ? 0 : 1;
}
