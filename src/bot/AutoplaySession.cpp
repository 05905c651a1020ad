/*
 * Ties the bot to a script runner and turns the outcome into a JSON summary and an exit code.
 * Start has to come first: it creates the runner that BeforeFrame or RunHeadless then drives.
 * Finish closes the run by writing what Summary gathers from both the bot and the runner.
 */
#include "src/bot/AutoplaySession.h"

#include <iostream>

#include "engine/platform/File.h"
#include "engine/script/StateReader.h"

namespace bidtown {

namespace {

// Unknown and Playing both read as "unfinished".
const char* TutorialText(TutorialRun run) {
    switch (run) {
        case TutorialRun::Done: return "done";
        case TutorialRun::Skipped: return "skipped";
        default: return "unfinished";
    }
}

}  // namespace

AutoplaySession::AutoplaySession(AutoplayGoal goal, std::uint64_t seed, std::string summaryPath)
    : bot_(goal, seed), summaryPath_(std::move(summaryPath)) {}

AutoplaySession::~AutoplaySession() = default;

// Real time counts from here, so loading done earlier does not lower the ratio. The runner works
// on bot_ itself, which cannot be copied and is declared first, so it outlives the runner.
void AutoplaySession::Start(engine::ScriptHost host) {
    realStart_ = std::chrono::steady_clock::now();
    runner_ = std::make_unique<engine::ScriptRunner>(bot_, std::move(host));
}

bool AutoplaySession::BeforeFrame() { return runner_ && runner_->BeforeFrame(); }

void AutoplaySession::RunHeadless() {
    if (runner_) runner_->RunHeadless();
}

nlohmann::json AutoplaySession::Summary() const {
    const AutoplayProgress p = bot_.Progress();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    nlohmann::json failures = nlohmann::json::array();
    // Two sources of failure: the bot giving up on a phase, and the runner failing a step the bot
    // made.
    if (bot_.failure()) failures.push_back({{"phase", bot_.PhaseName()}, {"seen", *bot_.failure()}});
    if (runner_ && runner_->failure())
        failures.push_back({{"phase", bot_.PhaseName()}, {"step", runner_->failure()->step}, {"seen", runner_->failure()->seen},
                            {"log", runner_->failure()->lastLog}});
    const bool done = bot_.goalReached() && failures.empty();
    // A run without failures is "unfinished" while the runner still goes. The ratio is game time
    // per real time: 600 game seconds in 60 real ones give 10.
    return {{"result", done ? "reached" : (runner_ && !runner_->finished() ? "unfinished" : "failed")},
            {"auctions", p.auctions},
            {"won", p.won},
            {"lost", p.lost},
            {"tutorial", TutorialText(p.tutorial)},
            {"cash", p.cash ? nlohmann::json(*p.cash) : nlohmann::json()},
            {"level", p.level ? nlohmann::json(*p.level) : nlohmann::json()},
            {"gameSeconds", engine::StateReader::Number(p.gameSeconds)},
            {"realSeconds", engine::StateReader::Number(real)},
            {"ratio", engine::StateReader::Number(real > 0.0 ? p.gameSeconds / real : 0.0)},
            {"phase", bot_.PhaseName()},
            {"failures", failures}};
}

int AutoplaySession::Finish() {
    const nlohmann::json summary = Summary();
    if (runner_ && runner_->failure())
        std::cerr << "bidtown: autoplay: in phase '" << bot_.PhaseName() << "': " << runner_->failure()->Describe() << "\n";
    // A summary file that cannot be written turns even a reached goal into exit code 1.
    int code = summary["result"] == "reached" ? 0 : 1;
    const std::string text = summary.dump(2) + "\n";
    if (summaryPath_.empty()) {
        std::cout << text << std::flush;
    } else if (!engine::File::WriteAllText(summaryPath_, text)) {
        std::cerr << "bidtown: cannot write the autoplay summary " << summaryPath_ << ": " << engine::File::lastError() << "\n";
        code = 1;
    }
    return code;
}

}  // namespace bidtown
