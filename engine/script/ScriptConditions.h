#pragma once

#include <string>
#include <vector>

#include "engine/script/ScriptStep.h"

namespace engine {

class LogCapture;

/// A condition's outcome and what it saw, for the failure message.
struct ConditionResult {
    bool holds = false;
    std::string seen;
};

/// Evaluates script conditions on the running game.
class ScriptConditions {
public:
    /// `log` holds the lines `log contains` searches (those of the run).
    explicit ScriptConditions(const LogCapture& log) : log_(log) {}
    /// With `describe` false only `holds` is worked out (a poll that will likely come again).
    ConditionResult Evaluate(const ScriptCondition& condition, bool describe = true) const;

    /// A JSON value as a script writes it: strings bare, numbers in plain text.
    static std::string Text(const nlohmann::json& value);
    /// `value OP literal` as a state test reads; false with `why` for an order test on text.
    static bool Compare(const nlohmann::json& value, CompareOp op, const nlohmann::json& literal, std::string& why);
    /// What a sum's terms add up to now; null with `why` when a state value in it is no number.
    static nlohmann::json Sum(const std::vector<ScriptSumTerm>& terms, std::string& why);

private:
    ConditionResult Visible(const std::string& control, bool wantVisible, bool describe) const;
    ConditionResult Text(const ScriptCondition& c, bool describe) const;
    ConditionResult State(const ScriptCondition& c, bool describe) const;
    ConditionResult Log(const ScriptCondition& c, bool describe) const;
    ConditionResult Near(const ScriptCondition& c, bool describe) const;
    ConditionResult Scene(const ScriptCondition& c, bool describe) const;

    const LogCapture& log_;
};

}  // namespace engine
