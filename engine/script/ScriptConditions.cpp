/*
 * Decides whether a parsed script condition holds now and, on request, words what was seen.
 * Evaluate picks one private method by the condition's kind and calls itself for the operands of
 * Not, And and Or. Controls are found through ScriptControls, state values through StateReader,
 * places through Places, and log lines through `log_`, a reference that must outlive this object.
 * Nothing is stored between calls, so a poll can repeat Evaluate until the condition holds.
 * Lookups that fail put their reason in `seen` even when `describe` is false.
 */
#include "engine/script/ScriptConditions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Places.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/script/ScriptControls.h"
#include "engine/script/ScriptSubject.h"
#include "engine/script/StateReader.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string ListNames(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return list;
}

}  // namespace

// Other types use their JSON form, so true reads as `true` and a missing value as `null`. Compare
// relies on this to match values of different types.
std::string ScriptConditions::Text(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return NumberText::Format(value.get<float>());
    return value.dump();
}

bool ScriptConditions::Compare(const nlohmann::json& value, CompareOp op, const nlohmann::json& literal, std::string& why) {
    // An array needs one whole element equal to the literal, while a string needs only a part:
    // ["Shop", "Map"] does not contain "Sho", but "Shop" does. Other types contain nothing.
    if (op == CompareOp::Contains) {
        if (value.is_array()) {
            for (const auto& item : value)
                if (Text(item) == Text(literal)) return true;
            return false;
        }
        return value.is_string() && value.get<std::string>().find(Text(literal)) != std::string::npos;
    }
    const bool numbers = value.is_number() && literal.is_number();
    if (op == CompareOp::Equal || op == CompareOp::NotEqual) {
        // Numbers compare as the floats the game keeps, so 0.1 matches 0.1f.
        const bool equal = numbers ? value.get<float>() == literal.get<float>() : Text(value) == Text(literal);
        // NotEqual is the exact opposite of Equal: with unequal values `equal` is false, and false
        // == false gives true.
        return equal == (op == CompareOp::Equal);
    }
    // A null state lands here too: `vehicle.speed < 10` does not hold while the player walks, and
    // `why` says the value has no order.
    if (!numbers) {
        why = "it is not a number, so it has no order";
        return false;
    }
    const float a = value.get<float>(), b = literal.get<float>();
    switch (op) {
        case CompareOp::Less: return a < b;
        case CompareOp::LessEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        // Contains, Equal and NotEqual have returned by now, so this is >=. An operator added to
        // CompareOp without its own case would also compare as >=.
        default: return a >= b;
    }
}

ConditionResult ScriptConditions::Evaluate(const ScriptCondition& c, bool describe) const {
    using K = ScriptCondition::Kind;
    switch (c.kind) {
        case K::Visible: return Visible(c.name, true, describe);
        case K::Hidden: return Visible(c.name, false, describe);
        case K::Text: return Text(c, describe);
        case K::State: return State(c, describe);
        case K::LogContains: return Log(c, describe);
        case K::Near: return Near(c, describe);
        case K::Scene: return Scene(c, describe);
        case K::Not: {
            ConditionResult inner = Evaluate(c.operands[0], describe);
            // Only the outcome flips; `seen` still tells what the inner test found.
            return {!inner.holds, inner.seen};
        }
        case K::And:
        case K::Or: {
            ConditionResult a = Evaluate(c.operands[0], describe);
            const bool isAnd = c.kind == K::And;
            // One rule serves both kinds: a failing side settles And, a holding side settles Or.
            // For `false or true`, a.holds equals isAnd (both false), so the right side is
            // evaluated, and it decides because true != false. If neither side decides, the result
            // is isAnd itself: true for And, false for Or.
            if (a.holds != isAnd) return a;  // decided by the left side
            ConditionResult b = Evaluate(c.operands[1], describe);
            if (b.holds != isAnd) return b;
            return {isAnd, describe ? a.seen + "; " + b.seen : std::string()};
        }
    }
    return {};
}

ConditionResult ScriptConditions::Visible(const std::string& control, bool wantVisible, bool describe) const {
    ControlLookup found = ScriptControls::Resolve(control);
    if (!found.object) {
        // A control that is not there is not seen; an ambiguous one decides nothing.
        return {found.missing && !wantVisible, found.problem};
    }
    const std::string why = ScriptControls::WhyHidden(found.object);
    // An empty `why` means visible, so a hidden control with wantVisible false compares false ==
    // false and holds.
    if (!describe) return {why.empty() == wantVisible, {}};
    const std::string name = "'" + ScriptControls::PathOf(found.object) + "'";
    if (why.empty()) return {wantVisible, name + " is visible"};
    return {!wantVisible, name + " is " + why};
}

ConditionResult ScriptConditions::Text(const ScriptCondition& c, bool describe) const {
    ControlLookup found = ScriptControls::Resolve(c.name);
    if (!found.object) return {false, found.problem};
    auto* label = found.object->GetComponent<TextLabel>();
    // The object's own label comes first, then one below it, so a script can name a button and
    // test its caption.
    if (!label) label = found.object->GetComponentInChildren<TextLabel>();
    const std::string name = describe ? "'" + ScriptControls::PathOf(found.object) + "'" : std::string();
    if (!label) return {false, name + " has no text"};
    const std::string shown = label->PlainText();
    // get_ref throws when the JSON value is not a string, so a text condition must carry a string
    // literal. Log and Scene depend on the same.
    const std::string& want = c.value.get_ref<const std::string&>();
    bool holds = false;
    if (c.op == CompareOp::Contains) holds = shown.find(want) != std::string::npos;
    else holds = (shown == want) == (c.op == CompareOp::Equal);
    return {holds, describe ? "the text of " + name + " is " + Quoted(shown) : std::string()};
}

// A term with a state name uses the value read now and ignores its `number`. With a state `cash`
// at 500, the terms `cash` and minus 120 give 380. One value that is not a number gives up the
// whole sum, and no terms at all give 0.
nlohmann::json ScriptConditions::Sum(const std::vector<ScriptSumTerm>& terms, std::string& why) {
    double total = 0.0;
    for (const ScriptSumTerm& term : terms) {
        double v = term.number;
        if (!term.state.empty()) {
            const nlohmann::json read = StateReader::Value(term.state);
            if (!read.is_number()) {
                why = "state " + term.state + " is " + Text(read) + ", which does not add up";
                return nullptr;
            }
            v = read.get<double>();
        }
        total += term.subtract ? -v : v;
    }
    return total;
}

ConditionResult ScriptConditions::State(const ScriptCondition& c, bool describe) const {
    const nlohmann::json value = StateReader::Value(c.name);
    std::string why;
    const nlohmann::json other = c.sum.empty() ? c.value : Sum(c.sum, why);
    // The null check must come before Compare: a sum that could not be worked out would otherwise
    // differ from the value as text, and a NotEqual test would hold.
    const bool holds = !other.is_null() && Compare(value, c.op, other, why);
    if (!describe) return {holds, {}};
    std::string seen = "state " + c.name + " is " + (value.is_string() ? Quoted(Text(value)) : Text(value));
    // A sum shows what it came to, so a wrong charge reads as the difference.
    if (!c.sum.empty() && !other.is_null()) seen += ", the sum " + Text(other);
    if (!why.empty()) seen += " (" + why + ")";
    return {holds, seen};
}

ConditionResult ScriptConditions::Log(const ScriptCondition& c, bool describe) const {
    const std::string& want = c.value.get_ref<const std::string&>();
    const bool holds = log_.Contains(want);
    if (!describe) return {holds, {}};
    return {holds, holds ? "the log has a line containing " + Quoted(want) : "no log line contains " + Quoted(want)};
}

ConditionResult ScriptConditions::Near(const ScriptCondition& c, bool describe) const {
    std::optional<Place> place = Places::Find(c.name);
    if (!place) return {false, "no place '" + c.name + "' (places: " + ListNames(Places::Names()) + ")"};
    std::string why;
    Transform* subject = ScriptSubject::Current(why);
    if (!subject) return {false, why};
    // The distance is taken in all three dimensions, so height counts, and a subject exactly
    // `metres` away is near.
    const float distance = glm::length(subject->position() - place->position);
    if (!describe) return {distance <= c.metres, {}};
    // Rounding touches only the message: 5.004 m is reported as 5 yet fails a limit of 5.
    return {distance <= c.metres, ScriptSubject::Describe(subject) + " is " + NumberText::Format(NumberText::Round(distance, 2)) +
                                      " m from '" + c.name + "'"};
}

ConditionResult ScriptConditions::Scene(const ScriptCondition& c, bool describe) const {
    // The qualifier is needed because inside this class plain `Scene` names the member function.
    engine::Scene* scene = SceneManager::GetActiveScene();
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function. Without an active scene the name is empty, so it is compared as an empty
    // string and reported as unnamed.
    const std::string& name = scene ? scene->name() : std::string();
    const bool equal = name == c.value.get_ref<const std::string&>();
    if (!describe) return {equal == (c.op == CompareOp::Equal), {}};
    return {equal == (c.op == CompareOp::Equal), "the scene is " + (name.empty() ? std::string("unnamed") : name)};
}

}  // namespace engine
