#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/host/DesktopControls.h"

namespace engine {

/// How a condition compares what it reads with what the script wrote.
enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

/// One term of a sum a state value is compared with: a number, or another state value.
struct ScriptSumTerm {
    /// The state value read; empty for a number.
    std::string state;
    double number = 0.0;
    bool subtract = false;
};

/// A test of the game's state, as a tree: `visible X and not hidden Y`.
struct ScriptCondition {
    enum class Kind { Visible, Hidden, Text, State, LogContains, Near, Scene, And, Or, Not };
    Kind kind = Kind::Visible;
    /// The control, state value, place or scene named.
    std::string name;
    CompareOp op = CompareOp::Equal;
    /// The right-hand side: a string for text, log and scene tests; any JSON scalar for state.
    nlohmann::json value;
    /// A state test's right-hand side when it adds up (`4900 - state auction.lastPrice`), in
    /// the order written; empty when `value` is the right-hand side.
    std::vector<ScriptSumTerm> sum;
    /// Distance of a near test, metres.
    float metres = 0.0f;
    /// Two for and/or, one for not.
    std::vector<ScriptCondition> operands;
};

/// One line of a script that does something.
struct ScriptStep {
    enum class Kind {
        Tap, Press, Release, Hold, Stick, Look, Key, Wait, Frames, Until, Expect, Dump, Screenshot, Warp,
        Aim, WalkTo, DriveTo
    };
    Kind kind = Kind::Wait;
    /// 1-based line in the script file.
    int line = 0;
    /// The line as written, without its comment and surrounding spaces.
    std::string text;
    /// The finger a pointer step uses when written as `finger N ...`; such a step starts its
    /// gesture and lets the script go on while the finger works.
    std::optional<int> finger;
    /// The control (tap, press, release, hold), place (warp) or file (dump, screenshot).
    std::string target;
    DesktopKey key = DesktopKey::Count;
    /// Stick push (-1..1 each way) or look drag (pixels).
    Vector2 vector{0.0f};
    /// The places or objects an aim, walk or drive goes to, in order (an aim has one).
    std::vector<std::string> route;
    /// How close a walk or drive must come to its last place, metres.
    float metres = 0.0f;
    /// Duration or timeout, seconds; `hasSeconds` false where the step left it out (look, key,
    /// until, aim, walkto, driveto).
    float seconds = 0.0f;
    bool hasSeconds = false;
    int frames = 0;
    ScriptCondition condition;
};

/// A parsed script: its steps in order, and notes worth telling the reader (defaults taken).
struct Script {
    std::vector<ScriptStep> steps;
    std::vector<std::string> notes;
};

/// Why a script cannot run: the line (0 for the file itself) and the reason.
struct ScriptError {
    int line = 0;
    std::string message;
    /// "script line N: message", or the message alone for line 0.
    std::string Describe() const;
};

}  // namespace engine
