#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/world/BuildList.h"

int main(int argc, char** argv) {
    CLI::App app{"Bid Town: storage-unit auctions in a small town"};
    bool headless = false;
    float seconds = 0.0f;
    bool verbose = false;
    std::uint64_t seed = 0;
    std::string dataDir;
    app.add_flag("--headless", headless, "Run without a window, sound or GPU (tests, automation)");
    app.add_option("--seconds", seconds, "Stop after this many seconds of play (headless: required)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("-v,--verbose", verbose, "Write every log line to stderr, not only warnings and errors");
    auto* seedOption = app.add_option("--seed", seed, "Fix the random generator's seed, so a run can be repeated");
    app.add_option("--data-dir", dataDir, "Keep preferences, saves and the log in DIR instead of the user's folders")
        ->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetVerbose(verbose);
    if (seedOption->count() > 0) engine::Random::InitState(seed);
    if (!dataDir.empty()) engine::DataFolder::SetOverride(dataDir);
    engine::Log::OpenFile(engine::DataFolder::File("bidtown.log"));
    if (!headless) {
        std::cerr << "bidtown: this build has no window yet; run it with --headless --seconds S\n";
        return 2;
    }
    if (seconds <= 0.0f) {
        std::cerr << "bidtown: --headless needs --seconds S (how long to run)\n";
        return 2;
    }

    // Automation runs open no browser windows.
    engine::Links::SetLaunchEnabled(false);
    bidtown::ItemGroupLibrary::RegisterAll();
    bidtown::BuildList::Register();
    engine::SceneManager::LoadScene(0);
    engine::HeadlessRunner::RunSeconds(seconds);
    engine::Log::Info("Ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
    engine::PlayerPrefs::Save();
    engine::Engine::Reset();
    engine::Log::CloseFile();
    return 0;
}
