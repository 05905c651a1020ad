#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/world/BuildList.h"

int main(int argc, char** argv) {
    CLI::App app{"Bid Town: storage-unit auctions in a small town"};
    bool headless = false;
    float seconds = 0.0f;
    bool verbose = false;
    app.add_flag("--headless", headless, "Run without a window, sound or GPU (tests, automation)");
    app.add_option("--seconds", seconds, "Stop after this many seconds of play (headless: required)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("-v,--verbose", verbose, "Write every log line to stderr, not only warnings and errors");
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetVerbose(verbose);
    if (!headless) {
        std::cerr << "bidtown: this build has no window yet; run it with --headless --seconds S\n";
        return 2;
    }
    if (seconds <= 0.0f) {
        std::cerr << "bidtown: --headless needs --seconds S (how long to run)\n";
        return 2;
    }

    bidtown::ItemGroupLibrary::RegisterAll();
    bidtown::BuildList::Register();
    engine::SceneManager::LoadScene(0);
    engine::HeadlessRunner::RunSeconds(seconds);
    engine::Log::Info("Ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
    engine::Engine::Reset();
    return 0;
}
