/*
 * Keeps one table of named functions that are called when a value is asked for, so answers are
 * read fresh and not stored. Dump calls them in name order and nests the results by the dots in
 * their names.
 */
#include "engine/script/StateReader.h"

#include <map>

#include "engine/platform/NumberText.h"

namespace engine {
namespace {

std::map<std::string, StateReader::Read, std::less<>>& Readers() {
    // Built on first use, so other static initialisers can register readers. The transparent
    // comparison lets a string_view be looked up without making a string.
    static std::map<std::string, StateReader::Read, std::less<>> readers;
    return readers;
}

}  // namespace

void StateReader::Add(std::string name, Read read) { Readers()[std::move(name)] = std::move(read); }

void StateReader::Remove(std::string_view name) {
    auto it = Readers().find(name);
    if (it != Readers().end()) Readers().erase(it);
}

bool StateReader::Has(std::string_view name) { return Readers().find(name) != Readers().end(); }

nlohmann::json StateReader::Value(std::string_view name) {
    auto it = Readers().find(name);
    // Null also comes back for an unknown name; Has tells that from a reader that returned null.
    return it == Readers().end() ? nlohmann::json() : it->second();
}

std::vector<std::string> StateReader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, read] : Readers()) names.push_back(name);
    return names;
}

nlohmann::json StateReader::Dump() {
    nlohmann::json dump = nlohmann::json::object();
    for (const auto& [name, read] : Readers()) {
        // A name that is also the group of longer names ("player" and "player.x") keeps its
        // value under "" inside the group.
        nlohmann::json* at = &dump;
        std::size_t start = 0;
        for (std::size_t dot; (dot = name.find('.', start)) != std::string::npos; start = dot + 1) {
            nlohmann::json& part = (*at)[name.substr(start, dot - start)];
            // A prefix sorts before its longer names, so its value is already here: "player" 5,
            // then "player.x" 2, gives {"player": {"": 5, "x": 2}}.
            if (!part.is_object()) part = part.is_null() ? nlohmann::json::object() : nlohmann::json{{"", part}};
            at = &part;
        }
        nlohmann::json& leaf = (*at)[name.substr(start)];
        if (leaf.is_object()) leaf[""] = read();
        else leaf = read();
    }
    return dump;
}

nlohmann::json StateReader::Number(double value) {
    const std::string text = NumberText::Format(static_cast<float>(value));
    // Reading the text back gives the double nearest the printed decimal, not the float's widened
    // digits.
    return std::stod(text);
}

}  // namespace engine
