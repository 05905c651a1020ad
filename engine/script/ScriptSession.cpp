/*
 * Takes one script file from loading to a process exit code. Load parses it, Start checks it
 * against the loaded scene and creates the runner, the frames then go to that runner, and Finish
 * reports. An error in Load or Start is kept in malformed_ and leaves runner_ null, which Finish
 * turns into its own result.
 */
#include "engine/script/ScriptSession.h"

#include <iostream>

#include "engine/platform/File.h"
#include "engine/script/ScriptParser.h"

namespace engine {

ScriptSession::ScriptSession(std::string scriptPath, std::string summaryPath)
    : scriptPath_(std::move(scriptPath)), summaryPath_(std::move(summaryPath)) {}

ScriptSession::~ScriptSession() = default;

bool ScriptSession::Load() {
    ScriptError error;
    if (ScriptParser::ParseFile(scriptPath_, script_, error)) return true;
    malformed_ = error;
    std::cerr << "bidtown: " << scriptPath_ << ": " << error.Describe() << "\n";
    return false;
}

bool ScriptSession::Start(ScriptHost host) {
    // Printed first, because the script is moved into the runner just below.
    for (const std::string& note : script_.notes) std::cerr << "bidtown: " << scriptPath_ << ": " << note << "\n";
    auto runner = std::make_unique<ScriptRunner>(std::move(script_), std::move(host));
    ScriptError error;
    if (!runner->Check(error)) {
        malformed_ = error;
        std::cerr << "bidtown: " << scriptPath_ << ": " << error.Describe() << "\n";
        return false;
    }
    // Stored only after the check passes, so a failed one leaves BeforeFrame returning false.
    runner_ = std::move(runner);
    return true;
}

bool ScriptSession::BeforeFrame() { return runner_ && runner_->BeforeFrame(); }

void ScriptSession::RunHeadless() {
    if (runner_) runner_->RunHeadless();
}

// Returns 0 for a pass, 1 for a failed or unfinished run or an unwritten summary, and 2 when no
// runner was created.
int ScriptSession::Finish() {
    int code = 0;
    nlohmann::json summary;
    if (!runner_) {
        code = 2;
        nlohmann::json failure = {{"line", malformed_ ? malformed_->line : 0},
                                  {"seen", malformed_ ? malformed_->message : std::string("the script did not start")}};
        summary = {{"result", "malformed"}, {"failures", nlohmann::json::array({failure})}};
    } else {
        summary = runner_->Summary();
        if (runner_->failure()) {
            code = 1;
            std::cerr << "bidtown: " << scriptPath_ << ": " << runner_->failure()->Describe() << "\n";
        } else if (!runner_->finished()) {
            // The window closed before the script ended.
            code = 1;
            std::cerr << "bidtown: " << scriptPath_ << ": the run stopped before the script ended\n";
        }
    }
    summary["script"] = scriptPath_;
    if (!summaryPath_.empty() && !File::WriteAllText(summaryPath_, summary.dump(2) + "\n")) {
        std::cerr << "bidtown: cannot write the script summary " << summaryPath_ << ": " << File::lastError() << "\n";
        // A failed write does not hide an earlier 1 or 2.
        if (code == 0) code = 1;
    }
    return code;
}

}  // namespace engine
