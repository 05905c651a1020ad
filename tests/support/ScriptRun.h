#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/script/ScriptParser.h"
#include "engine/script/ScriptRunner.h"

namespace testing_support {

/// Parses, checks and runs `text` headless in this process to its end; a parse or check error
/// fails the test.
inline std::unique_ptr<engine::ScriptRunner> RunScript(const std::string& text) {
    engine::Script script;
    engine::ScriptError error;
    EXPECT_TRUE(engine::ScriptParser::Parse(text, script, error)) << error.Describe();
    auto runner = std::make_unique<engine::ScriptRunner>(std::move(script));
    EXPECT_TRUE(runner->Check(error)) << error.Describe();
    runner->RunHeadless();
    return runner;
}

/// Empty when the run finished and passed, else the failing step and what it saw.
inline std::string ProblemOf(const engine::ScriptRunner& runner) {
    if (!runner.finished()) return "did not finish";
    return runner.passed() ? "" : runner.failure()->step + ": " + runner.failure()->seen;
}

}  // namespace testing_support
