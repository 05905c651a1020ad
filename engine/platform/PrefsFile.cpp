/*
 * Translates between preference values and their JSON text, without touching the disk. Reading has
 * two levels of failure: text that isn't a JSON object gives no contents at all, while a bad entry
 * only puts its key on the dropped list and the rest is kept. Writing tags each value with its
 * type, so that a float 3 doesn't come back as an int.
 */
#include "engine/platform/PrefsFile.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/platform/JsonReader.h"

namespace engine {
namespace {

bool ReadEntry(const JsonValue& entry, PrefsFile::Value& out) {
    // Exactly one member is allowed, since its name is the type; {"int": 3, "float": 3} is refused
    // as ambiguous.
    if (!entry.json().is_object() || entry.Size() != 1) return false;
    const std::string& type = entry.json().begin().key();
    JsonValue v = entry.Member(type);
    if (type == "int" && v.json().is_number()) {
        auto i = v.Whole(INT32_MIN, INT32_MAX);
        if (!i) return false;
        out = static_cast<int>(*i);
    } else if (type == "float" && v.json().is_number()) {
        // A number without a fraction is accepted too, so {"float": 1} reads as 1.0.
        out = v.json().get<float>();
    } else if (type == "float" && v.json().is_string()) {
        const std::string& t = v.json().get_ref<const std::string&>();
        // Only the three spellings that Write produces are accepted, and the case must match.
        if (t == "NaN") out = NAN;
        else if (t == "Infinity") out = INFINITY;
        else if (t == "-Infinity") out = -INFINITY;
        else return false;
    } else if (type == "string" && v.json().is_string()) {
        out = v.json().get<std::string>();
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<PrefsFile::Contents> PrefsFile::Read(std::string_view text, std::string* error) {
    JsonReader reader("prefs.json");
    if (!reader.Parse(text) || !reader.Root().json().is_object()) {
        // When parsing succeeded but the root is, say, an array, the reader has no error of its
        // own to report.
        if (error) *error = reader.ok() ? "not a JSON object" : reader.FirstError();
        return std::nullopt;
    }
    JsonValue root = reader.Root();
    Contents contents;
    for (auto it = root.json().begin(); it != root.json().end(); ++it) {
        Value v;
        if (ReadEntry(root.Member(it.key()), v)) contents.values.emplace(it.key(), std::move(v));
        else contents.dropped.push_back(it.key());
    }
    return contents;
}

std::string PrefsFile::Write(const Values& values) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            // The library turns a braced list of name and value pairs into an object, here {"int":
            // 3}.
            root[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            if (std::isfinite(*f)) root[key] = {{"float", *f}};
            else root[key] = {{"float", std::isnan(*f) ? "NaN" : (*f > 0 ? "Infinity" : "-Infinity")}};
        } else {
            root[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    std::string text = root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    return text;
}

}  // namespace engine
