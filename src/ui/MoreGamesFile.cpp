/*
 * Turns JSON text into a list of GameInfo records, dropping faulty entries one by one instead of
 * rejecting the list. Read and Parse differ just in where the text comes from; both pass a loaded
 * reader to Games, which checks the outer shape and calls Entry for each element. Problems gather
 * in the reader while this runs and are logged once at the end.
 */
#include "src/ui/MoreGamesFile.h"

#include <filesystem>
#include <optional>

#include "engine/platform/ContentFolder.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Links.h"

using engine::JsonReader;
using engine::JsonValue;

namespace bidtown {
namespace {

/// The member's text, or nothing (with a warning) when it is absent, not text or empty.
std::optional<std::string> Text(const JsonValue& entry, std::string_view field) {
    JsonValue v = entry.Member(field);
    if (!v) {
        v.Warn("is missing: the entry is skipped");
        return std::nullopt;
    }
    // The type test has to come first, because get_ref throws when the value is not a string.
    if (!v.json().is_string() || v.json().get_ref<const std::string&>().empty()) {
        v.Warn("must be non-empty text: the entry is skipped");
        return std::nullopt;
    }
    return v.json().get<std::string>();
}

// Messages count from one, so index 0 is reported as "game entry 1".
std::optional<GameInfo> Entry(const JsonValue& list, std::size_t index, const MoreGamesFile::PictureCheck& hasPicture) {
    const std::string place = "game entry " + std::to_string(index + 1);
    JsonValue bare = list.Element(index, place);
    if (!bare.json().is_object()) {
        bare.Warn("must be an object: it is skipped");
        return std::nullopt;
    }
    const JsonValue nameValue = bare.Member("name");
    const bool named = nameValue.json().is_string() && !nameValue.json().get_ref<const std::string&>().empty();
    // Messages name the game as well as its place, so a reader finds it either way.
    JsonValue entry = named ? list.Element(index, place + " \"" + nameValue.json().get<std::string>() + "\"") : bare;
    entry.WarnUnknown({"name", "picture", "link"});
    // All three fields are read before any is tested, so an entry lacking both picture and link
    // gets both warnings in one pass.
    std::optional<std::string> name = Text(entry, "name");
    std::optional<std::string> picture = Text(entry, "picture");
    std::optional<std::string> link = Text(entry, "link");
    if (!name || !picture || !link) return std::nullopt;
    if (!engine::Links::IsOpenable(*link)) {
        entry.Member("link").Warn("is not an http or https link: the entry is skipped");
        return std::nullopt;
    }
    if (!hasPicture(*picture)) {
        entry.Member("picture").Warn("names a picture the game does not draw: the entry is skipped");
        return std::nullopt;
    }
    return GameInfo{*name, *picture, *link};
}

std::vector<GameInfo> Games(JsonReader& reader, const MoreGamesFile::PictureCheck& hasPicture) {
    std::vector<GameInfo> games;
    JsonValue root = reader.Root();
    if (!root.Object()) return games;
    root.WarnUnknown({"games"});
    JsonValue list = root.Required("games");
    // An absent list and a member that is not a list both end here with no games.
    if (!list) return games;
    if (!list.List()) return games;
    for (std::size_t i = 0; i < list.Size(); ++i)
        if (std::optional<GameInfo> game = Entry(list, i, hasPicture)) games.push_back(std::move(*game));
    return games;
}

}  // namespace

std::vector<GameInfo> MoreGamesFile::Read(const std::string& path, const PictureCheck& hasPicture) {
    // Messages carry the bare file name, without its folders.
    JsonReader reader(std::filesystem::path(path).filename().string());
    std::vector<GameInfo> games;
    if (reader.Load(path)) games = Games(reader, hasPicture);
    // Runs whether or not the load succeeded, so the reason for an empty result still reaches the
    // log.
    reader.LogProblems();
    return games;
}

std::vector<GameInfo> MoreGamesFile::Parse(std::string_view text, const std::string& fileName,
                                          const PictureCheck& hasPicture) {
    JsonReader reader(fileName);
    std::vector<GameInfo> games;
    if (reader.Parse(text)) games = Games(reader, hasPicture);
    reader.LogProblems();
    return games;
}

std::string MoreGamesFile::DefaultPath() {
    return (std::filesystem::path(engine::ContentFolder::Path()) / "more_games.json").string();
}

}  // namespace bidtown
