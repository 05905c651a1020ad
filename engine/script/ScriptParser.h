#pragma once

#include <string>
#include <string_view>

#include "engine/script/ScriptStep.h"

namespace engine {

/// Reads the script language (one step a line, `#` comments; see docs/scripts.md) into steps.
/// Pure text work: it touches no engine state, so it can be fed anything. Names of controls,
/// places and state values are checked later against the loaded scene (ScriptRunner::Check).
class ScriptParser {
public:
    /// The steps of `text`; false with the first malformed line in `error`.
    static bool Parse(std::string_view text, Script& script, ScriptError& error);
    /// Reads and parses a file; a missing or unreadable file is an error of line 0.
    static bool ParseFile(const std::string& path, Script& script, ScriptError& error);

    /// Seconds an `until` without a timeout waits.
    static constexpr float kDefaultUntilTimeout = 10.0f;
    /// Timeouts of `aim`, `walkto` and `driveto` when left out, seconds.
    static constexpr float kDefaultAimTimeout = 5.0f;
    static constexpr float kDefaultWalkTimeout = 30.0f;
    static constexpr float kDefaultDriveTimeout = 90.0f;
    /// How close `walkto` and `driveto` come when the metres are left out.
    static constexpr float kDefaultWalkMetres = 1.0f;
    static constexpr float kDefaultDriveMetres = 4.0f;
    /// A condition nests at most this deep in parentheses and `not`s, and joins at most
    /// kMaxConditionTerms terms with `and`, `or` and a sum's `+` and `-`, so that reading,
    /// checking and evaluating it stays within the stack and time.
    static constexpr int kMaxConditionDepth = 32;
    static constexpr int kMaxConditionTerms = 64;
    /// Fingers are 0 to kFingers - 1.
    static constexpr int kFingers = 10;
};

}  // namespace engine
