/*
 * Reads the command line, turns down combinations that cannot run, then plays the game headless or
 * in an SDL window. Options are checked first, the folder overrides are set before the log is
 * opened, and the game is registered before a scene is looked up by name. A script or a bot may
 * drive the run, never both, and its Finish then supplies the exit code. That code is 2 for
 * refused options and 3 for a scene that refuses to start.
 */
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <regex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessRunner.h"
#include "engine/host/SdlWindowRunner.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/script/ScriptSession.h"
#include "engine/time/Time.h"
#include "src/bot/AutoplaySession.h"
#include "src/game/SavedDataCheck.h"
#include "src/world/RegisterGame.h"
#include "src/world/SceneCheck.h"

namespace {

/// Loads the named scene, or the first of the build list when no name is given.
void StartScene(const std::string& name) {
    if (name.empty()) engine::SceneManager::LoadScene(0);
    else engine::SceneManager::LoadScene(name);
}

/// A scene that refused to start says why on stderr; the exit code tells scripts.
int RefusedScene() {
    // Asked only after StartScene has run. An empty list gives 0, so callers can use the result
    // directly as a condition.
    const auto& problems = bidtown::SceneCheck::Refusal();
    if (problems.empty()) return 0;
    std::cerr << "bidtown: the scene refuses to start; it lacks:\n";
    for (const std::string& p : problems) std::cerr << "  " << p << "\n";
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bid Town: storage-unit auctions in a small town"};
    bool headless = false;
    float seconds = 0.0f;
    bool verbose = false;
    bool fullscreen = false;
    std::string size = "1280x720";
    std::string scene;
    std::string screenshot;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string scriptPath;
    std::string scriptOut;
    app.add_flag("--headless", headless, "Run without a window, sound or GPU (tests, automation)");
    // Zero and not given mean the same from here on: the checks below test for seconds <= 0.
    app.add_option("--seconds", seconds, "Stop after this many seconds of play (headless: required without --script)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--scene", scene, "Start this scene (by name) instead of the first of the build list");
    app.add_option("--size", size, "Window size WxH in pixels (default 1280x720)");
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file (with --seconds)");
    app.add_flag("-v,--verbose", verbose, "Write every log line to stderr, not only warnings and errors");
    // The option itself is kept because its count() tells "--seed 0" from no seed at all, which
    // the value alone cannot.
    auto* seedOption = app.add_option("--seed", seed, "Fix the random generator's seed, so a run can be repeated");
    auto* dataDirOption =
        app.add_option("--data-dir", dataDir, "Keep preferences, saves and the log in DIR instead of the user's folders")
            ->type_name("DIR");
    std::string contentDir;
    auto* contentDirOption =
        app.add_option("--content-dir", contentDir, "Read the game's content from DIR instead of beside the program")
            ->type_name("DIR");
    app.add_option("--script", scriptPath, "Play the steps of this script through the on-screen controls, then quit")
        ->type_name("FILE");
    app.add_option("--script-out", scriptOut, "Write a JSON summary of the script run here")->type_name("FILE");
    bool autoplay = false;
    bidtown::AutoplayGoal goal;
    std::string autoplayOut;
    app.add_flag("--autoplay", autoplay, "Let the bot play through the on-screen controls until a goal (--until-level, --auctions, --seconds)");
    app.add_option("--until-level", goal.untilLevel, "Autoplay: stop at this level")->check(CLI::PositiveNumber);
    app.add_option("--auctions", goal.auctions, "Autoplay: stop after this many auctions")->check(CLI::PositiveNumber);
    app.add_option("--autoplay-out", autoplayOut, "Autoplay: write the JSON summary here instead of stdout")->type_name("FILE");
    std::string checkDir;
    app.add_option("--check-data", checkDir, "Check that DIR's preference store and save file parse, print what they hold as JSON, and quit")
        ->type_name("DIR");
    // The macro returns from main on a parse error or --help, so nothing below sees half-read
    // options.
    CLI11_PARSE(app, argc, argv);

    // Runs before any override, log or registration, so the other options have no effect on a
    // check.
    if (!checkDir.empty()) {
        const nlohmann::json report = bidtown::SavedDataCheck::Check(checkDir);
        std::cout << report.dump(2) << "\n";
        return report["ok"].get<bool>() ? 0 : 1;
    }

    engine::Log::SetVerbose(verbose);
    if (seedOption->count() > 0) engine::Random::InitState(seed);
    // An empty folder would silently mean the user's real folders, or no content.
    if (dataDirOption->count() > 0 && dataDir.empty()) {
        std::cerr << "bidtown: --data-dir wants a folder (got an empty name)\n";
        return 2;
    }
    // An empty name is no directory either, so this one test also covers the empty case that
    // --data-dir tests by itself.
    if (contentDirOption->count() > 0 && !std::filesystem::is_directory(contentDir)) {
        std::cerr << "bidtown: --content-dir wants a folder of the game's content (no folder at \"" << contentDir << "\")\n";
        return 2;
    }
    // Has to come before Log::OpenFile below, which asks DataFolder where bidtown.log lives.
    if (!dataDir.empty()) engine::DataFolder::SetOverride(dataDir);
    if (!contentDir.empty()) engine::ContentFolder::SetOverride(contentDir);
    std::smatch m;
    // At most five digits a side keeps std::stoi from overflowing, and the || order keeps it away
    // from groups that did not match. "123456x720" fails the pattern; "0x720" matches it and is
    // caught by the < 1 test. The groups in m point into size, so size must stay unchanged until
    // the window options read them.
    if (!std::regex_match(size, m, std::regex(R"((\d{1,5})x(\d{1,5}))")) || std::stoi(m[1]) < 1 || std::stoi(m[2]) < 1) {
        std::cerr << "bidtown: --size wants WxH in pixels, such as 1280x720 (got \"" << size << "\")\n";
        return 2;
    }
    // The picture is of the last frame, so the run needs a set end as well as a window.
    if (!screenshot.empty() && (headless || seconds <= 0.0f)) {
        std::cerr << "bidtown: --screenshot needs a window and --seconds S (when to take it)\n";
        return 2;
    }
    // Copied before goal.Any() is asked, so that "--autoplay --seconds 60" counts as having a
    // goal.
    goal.seconds = seconds;
    if (autoplay && (!goal.Any() || !scriptPath.empty())) {
        std::cerr << "bidtown: --autoplay needs a goal (--until-level N, --auctions N or --seconds S) and no --script\n";
        return 2;
    }
    // An autoplay run without a goal has already been turned away, so here autoplay alone is
    // enough to give the run an end.
    if (headless && seconds <= 0.0f && scriptPath.empty() && !autoplay) {
        std::cerr << "bidtown: --headless needs --seconds S (how long to run) or --script FILE\n";
        return 2;
    }
    // Script and bot belong to main and are destroyed when it returns, after Engine::Reset on the
    // ways out that play.
    std::unique_ptr<engine::ScriptSession> script;
    if (!scriptPath.empty()) {
        script = std::make_unique<engine::ScriptSession>(scriptPath, scriptOut);
        // A script that does not load ends the program before the game is registered or the log
        // opened, so there is nothing to tear down.
        if (!script->Load()) return script->Finish();
    }

    std::unique_ptr<bidtown::AutoplaySession> bot;
    // With --seed the bot gets the same number as the game's generator, so both repeat; without it
    // the bot draws a fresh seed and the game's generator is left as it is.
    if (autoplay) bot = std::make_unique<bidtown::AutoplaySession>(goal, seedOption->count() > 0 ? seed : std::random_device{}(), autoplayOut);

    bidtown::RegisterGame();
    if (!scene.empty() && !engine::SceneManager::HasScene(scene)) {
        std::cerr << "bidtown: no scene named \"" << scene << "\"\n";
        return 2;
    }
    engine::Log::OpenFile(engine::DataFolder::File("bidtown.log"));

    if (headless) {
        // Automation runs open no browser windows.
        engine::Links::SetLaunchEnabled(false);
        StartScene(scene);
        // Leaves before a session starts and without saving the preferences. The log is closed
        // last, so that it is still open during the reset.
        if (const int refused = RefusedScene()) {
            engine::Engine::Reset();
            engine::Log::CloseFile();
            return refused;
        }
        int code = 0;
        if (bot) {
            bot->Start({});
            bot->RunHeadless();
            code = bot->Finish();
        } else if (!script) {
            engine::HeadlessRunner::RunSeconds(seconds);
        } else {
            // Finish is called even when Start returns false, since the exit code comes from it. A
            // --seconds value does not limit a headless script.
            if (script->Start({})) script->RunHeadless();
            code = script->Finish();
        }
        engine::Log::Info("Ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
        // Saved after the session has finished and before the reset, so its last changes are in
        // the store.
        engine::PlayerPrefs::Save();
        engine::Engine::Reset();
        engine::Log::CloseFile();
        return code;
    }

    engine::WindowRunOptions options;
    options.window.width = std::stoi(m[1]);
    options.window.height = std::stoi(m[2]);
    options.window.fullscreen = fullscreen;
    // An autoplay goal in seconds is the bot's to keep.
    options.seconds = bot ? 0.0f : seconds;
    options.screenshotPath = screenshot;
    // Script and bot are captured by reference, which holds because Run returns before main's
    // locals go away.
    options.onStart = [scene, &script, &bot] {
        StartScene(scene);
        // Returning here leaves the session unstarted, and the exit code below then skips its
        // Finish.
        if (!bidtown::SceneCheck::Refusal().empty()) {
            engine::SdlWindowRunner::RequestQuit();
            return;
        }
        // The window's input moves the desktop controls; the script's screenshots come from it.
        if (script) script->Start({[](const std::string& path) { engine::SdlWindowRunner::RequestScreenshot(path); }, false});
        if (bot) bot->Start({[](const std::string& path) { engine::SdlWindowRunner::RequestScreenshot(path); }, false});
    };
    // At most one of the two sessions exists, so the second assignment cannot replace the first.
    if (script) options.beforeFrame = [&script] { return script->BeforeFrame(); };
    if (bot) options.beforeFrame = [&bot] { return bot->BeforeFrame(); };
    // Closing the window keeps the player's progress.
    options.onQuit = [] { engine::PlayerPrefs::Save(); };
    int code = engine::SdlWindowRunner::Run(options);
    // A refusal outranks the runner's own code. Finish is asked only when the window run returned
    // 0, so a failure there is not overwritten by the session's result.
    if (const int refused = RefusedScene()) code = refused;
    else if (script && code == 0) code = script->Finish();
    else if (bot && code == 0) code = bot->Finish();
    const auto& t = engine::SdlWindowRunner::lastTimings();
    if (t.frames > 0)
        engine::Log::Info("Ran " + std::to_string(t.frames) + " frames, median " + std::to_string(t.medianFrameMs) +
                          " ms (logic " + std::to_string(t.logicMs) + ", drawing " + std::to_string(t.drawMs) + ", swap " +
                          std::to_string(t.swapMs) + ")");
    engine::Engine::Reset();
    engine::Log::CloseFile();
    return code;
}
