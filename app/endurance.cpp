// The bot's long run in one process: auction after auction headless, sampling after each one the
// live objects and components, the heap and the resident memory, checking the data folder's
// files with the game's readers and the game's state values for NaN and infinity. One JSON line
// per auction goes to --out; the exit code says whether the run held (0) or not (1).
#include <CLI/CLI.hpp>
#include <cxxabi.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/script/StateReader.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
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

/// Components of a tree, and its objects: game objects and components.
std::pair<long, long> TreeCounts(const engine::GameObject& root) {
    long components = 0;
    long objects = 0;
    root.Visit([&](engine::GameObject* go) {
        components += static_cast<long>(go->components().size());
        objects += 1 + static_cast<long>(go->components().size());
        return true;
    });
    return {components, objects};
}

/// The player's items standing in the town: in a lot (a won unit's, or the lot just auctioned),
/// on the truck, or lying loose where the player put them down; and what their trees hold.
struct StandingItems {
    long inLots = 0;
    long onTruck = 0;
    long loose = 0;
    long objects = 0;
    long components = 0;
    long lots = 0;
};

StandingItems CountItems() {
    StandingItems items;
    for (const bidtown::AuctionItem* item : engine::FindObjectsOfType<bidtown::AuctionItem>()) {
        const engine::Transform* parent = item->transform()->parent();
        if (!parent) ++items.loose;
        else if (parent->gameObject()->GetComponentInParent<bidtown::AuctionGroup>()) ++items.inLots;
        else ++items.onTruck;
        const auto [components, objects] = TreeCounts(*item->gameObject());
        items.components += components;
        items.objects += objects;
    }
    items.lots = static_cast<long>(engine::FindObjectsOfType<bidtown::AuctionGroup>().size());
    return items;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

/// Counts of the loaded scenes' and the templates' objects by scene and name ("Town go Wheel")
/// and of their components by scene and class ("Town c engine::Rigidbody"), the parts of an
/// item's tree marked "[item]"; "outside the scenes" counts live objects no tree holds.
json Census() {
    std::map<std::string, long> counts;
    long walked = 0;
    std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
    scenes.push_back(engine::SceneManager::TemplateScene());
    for (const engine::Scene* scene : scenes)
        for (const engine::GameObject* root : scene->GetRootGameObjects())
            root->Visit([&](engine::GameObject* go) {
                const std::string mark = go->GetComponentInParent<bidtown::AuctionItem>() ? "[item] " : "";
                ++counts[scene->name() + " go " + mark + go->name()];
                for (const auto& c : go->components()) ++counts[scene->name() + " c " + mark + Demangled(typeid(*c))];
                walked += 1 + static_cast<long>(go->components().size());
                return true;
            });
    counts["outside the scenes"] = static_cast<long>(engine::Object::LiveCount()) - walked;
    return counts;
}

void WriteCensus(const std::string& prefix, int auctions) {
    std::ofstream(prefix + "." + std::to_string(auctions) + ".json") << Census().dump(1) << "\n";
}

json Sample(int auctions, const json& summary, const std::string& dir, double itemObjectBytes) {
    std::vector<std::string> nonFinite;
    NonFinite(engine::StateReader::Dump(), "", nonFinite);
    const json files = bidtown::SavedDataCheck::Check(dir);
    const StandingItems items = CountItems();
    const auto objects = static_cast<long>(engine::Object::LiveCount());
    const auto components = static_cast<long>(engine::Component::LiveCount());
    const std::uint64_t heap = HeapBytes();
    return {{"auction", auctions},
            {"objects", objects},
            {"components", components},
            {"heapBytes", heap},
            {"rssKb", StatusKb("VmRSS")},
            {"peakRssKb", StatusKb("VmHWM")},
            {"items", items.inLots + items.onTruck + items.loose},
            {"itemsInLots", items.inLots},
            {"itemsOnTruck", items.onTruck},
            {"itemsLoose", items.loose},
            {"lots", items.lots},
            {"itemObjects", items.objects},
            {"itemComponents", items.components},
            {"netObjects", objects - items.objects},
            {"netComponents", components - items.components},
            {"netHeapBytes", static_cast<double>(heap) - itemObjectBytes * static_cast<double>(items.objects)},
            {"gameSeconds", summary["gameSeconds"]},
            {"realSeconds", summary["realSeconds"]},
            {"cash", summary["cash"]},
            {"filesOk", files["ok"]},
            {"fileProblems", files["problems"]},
            {"nonFinite", nonFinite}};
}

/// What the growth check reads of an auction's line.
struct Figures {
    double netObjects;
    double netComponents;
    double netHeapBytes;
};
constexpr std::pair<const char*, double Figures::*> kJudged[] = {{"netObjects", &Figures::netObjects},
                                                                 {"netComponents", &Figures::netComponents},
                                                                 {"netHeapBytes", &Figures::netHeapBytes}};

/// The least of `field` over samples [from, to): the floor a leak would raise, whatever lots
/// happen to stand in the town at one auction's end.
double Floor(const std::vector<Figures>& samples, std::size_t from, std::size_t to, double Figures::*field) {
    double least = samples.at(from).*field;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) least = std::min(least, samples[i].*field);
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
    // heaptrack put the standing items' share of the heap (their copies of the templates, their
    // physics bodies and contacts, their glow materials) at 480 to 520 bytes an object from
    // auction 20 to 130 or 190; a little under that, so that what grows with them beyond it shows.
    double itemObjectBytes = 450.0;
    std::string census;
    bool noTeardown = false;
    app.add_option("--data-dir", dir, "Data folder (its store should be past the tutorial, with cash)")->required();
    app.add_option("--out", out, "Write one JSON line per auction here")->required();
    app.add_option("--auctions", auctions, "Auctions to play")->check(CLI::PositiveNumber);
    app.add_option("--baseline", baseline, "Compare the last auctions with those from this one")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Seed of the game's dice and the bot's");
    app.add_option("--growth", growth, "Growth of objects, components or heap (net of the standing items) allowed past the baseline (0.05 is 5%)");
    app.add_option("--item-object-bytes", itemObjectBytes, "Heap an object of a standing item's tree is taken to cost");
    app.add_option("--census", census,
                   "Write counts of objects by name and components by class to PREFIX.N.json after auction N, the baseline and the last");
    app.add_flag("--no-teardown", noTeardown,
                 "End at once after the last auction, without freeing anything, so a heap profiler's leak report lists what the game holds then");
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

    std::vector<Figures> samples;
    bool held = true;
    long frames = 0;
    while (session.BeforeFrame()) {
        engine::Engine::Frame(engine::HeadlessRunner::frameTime());
        if (++frames % 30 != 0) continue;
        const json summary = session.Summary();
        const int done = summary["auctions"].get<int>();
        if (done <= static_cast<int>(samples.size())) continue;
        const json s = Sample(done, summary, dir, itemObjectBytes);
        if (!s["filesOk"].get<bool>() || !s["nonFinite"].empty()) held = false;
        lines << s.dump() << std::endl;
        std::cerr << "endurance: " << s.dump() << "\n";
        // Only the judged figures are kept: whole lines would grow the heap being watched.
        samples.push_back({s["netObjects"].get<double>(), s["netComponents"].get<double>(), s["netHeapBytes"].get<double>()});
        if (!census.empty() && done == baseline) WriteCensus(census, done);
    }
    if (!census.empty() && !samples.empty()) WriteCensus(census, static_cast<int>(samples.size()));
    if (noTeardown) std::_Exit(held ? 0 : 1);
    const int code = session.Finish();
    if (code != 0) held = false;

    // The floors of the ten auctions from the baseline and of the last ten.
    const std::size_t n = samples.size();
    const std::size_t from = static_cast<std::size_t>(baseline - 1);
    if (n >= from + 2) {
        const std::size_t window = std::min<std::size_t>(10, (n - from) / 2);
        for (const auto& [name, field] : kJudged) {
            const double early = Floor(samples, from, from + window, field);
            const double late = Floor(samples, n - window, n, field);
            const bool grew = late > early * (1.0 + growth);
            std::cerr << "endurance: " << name << " floor " << early << " at auctions " << from + 1 << "-" << from + window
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
