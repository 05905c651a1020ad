#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/script/ScriptRunner.h"
#include "src/bot/AutoplayBot.h"

namespace bidtown {

/// An autoplay run of the `bidtown` program: the bot feeding a script runner, headless or
/// frame by frame in the window; progress lines on stderr, and a JSON summary at the end
/// (auctions, won, lost, the tutorial played or skipped, cash, level, game and real seconds, their ratio, failures) to a
/// file or stdout. Exit codes: 0 the goal was reached, 1 the bot got stuck or a step failed.
class AutoplaySession {
public:
    /// `summaryPath` empty writes the summary to stdout.
    AutoplaySession(AutoplayGoal goal, std::uint64_t seed, std::string summaryPath);
    ~AutoplaySession();

    /// Once the first scene is loaded.
    void Start(engine::ScriptHost host);
    /// Before each frame in the window; false once the run is over.
    bool BeforeFrame();
    void RunHeadless();
    /// Writes the summary and returns the exit code.
    int Finish();
    /// The summary as it stands.
    nlohmann::json Summary() const;

private:
    AutoplayBot bot_;
    std::string summaryPath_;
    std::unique_ptr<engine::ScriptRunner> runner_;
    std::chrono::steady_clock::time_point realStart_;
};

}  // namespace bidtown
