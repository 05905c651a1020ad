#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/script/ScriptRunner.h"

namespace engine {

/// A script run of the `bidtown` program: reads the file, checks it against the first scene,
/// runs it headless or frame by frame in the window, prints the outcome on stderr and writes
/// the summary. Exit codes: 0 the script ended, 1 a step failed, 2 the script is malformed.
class ScriptSession {
public:
    /// `summaryPath` empty writes no summary.
    ScriptSession(std::string scriptPath, std::string summaryPath);
    ~ScriptSession();

    /// Reads and parses the script; false (the reason on stderr, exit 2) when it cannot run.
    bool Load();
    /// Once the first scene is loaded: checks the names the script uses and makes it ready.
    /// False (the reason on stderr) when one is unknown; then nothing runs.
    bool Start(ScriptHost host);
    /// Before each frame in the window; false once the script is over (or never started).
    bool BeforeFrame();
    /// Runs the whole script headless.
    void RunHeadless();
    /// Prints the failure, writes the summary, returns the exit code.
    int Finish();

private:
    std::string scriptPath_;
    std::string summaryPath_;
    Script script_;
    std::unique_ptr<ScriptRunner> runner_;
    std::optional<ScriptError> malformed_;
};

}  // namespace engine
