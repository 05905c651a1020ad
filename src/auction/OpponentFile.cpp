#include "src/auction/OpponentFile.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"

using engine::Color;
using engine::JsonReader;
using engine::JsonValue;
using nlohmann::json;

namespace bidtown {
namespace {

// The empty-text error is raised only for a real string. A value of the wrong type also ends up as
// empty text here, and "must not be empty" would be misleading for it.
std::string Text(const JsonValue& obj, std::string_view field, bool nonEmpty) {
    JsonValue v = obj.Required(field);
    if (!v) return {};
    std::string text = v.Text().value_or(std::string());
    if (nonEmpty && v.json().is_string() && text.empty()) v.Error("must not be empty");
    return text;
}

// An optional field that is absent quietly takes the fallback.
bool Bool(const JsonValue& obj, std::string_view field, bool required, bool fallback) {
    JsonValue v = required ? obj.Required(field) : obj.Member(field);
    return v ? v.Flag().value_or(fallback) : fallback;
}

// Both limits are allowed: a height of 2.1 passes and 2.2 is an error. On failure the minimum is
// returned just to keep the reading going.
float Number(const JsonValue& obj, std::string_view field, float min, float max) {
    JsonValue v = obj.Required(field);
    if (!v) return min;
    std::optional<float> f = v.Float();
    if (!f) return min;
    if (*f < min || *f > max) {
        std::ostringstream range;
        range << "must be from " << min << " to " << max;
        v.Error(range.str());
        return min;
    }
    return *f;
}

// White stands in for a colour that is absent or cannot be read.
Color Colour(const JsonValue& obj, std::string_view field, bool required = true) {
    const JsonValue v = required ? obj.Required(field) : obj.Member(field);
    return v ? v.Colour().value_or(Color(1.0f)) : Color(1.0f);
}

// Names must match exactly, in lower case: "Bun" gives nothing.
std::optional<HairStyle> ParseHairStyle(const std::string& name) {
    if (name == "short") return HairStyle::Short;
    if (name == "long") return HairStyle::Long;
    if (name == "bun") return HairStyle::Bun;
    if (name == "bald") return HairStyle::Bald;
    return std::nullopt;
}

void ReadBody(const JsonValue& root, OpponentDefinition& o) {
    JsonValue body = root.Required("body");
    // Without a usable body object the definition keeps its default height, build and skin.
    if (!body || !body.Object()) return;
    body.WarnUnknown({"height", "build", "skin"});
    o.height = Number(body, "height", 1.4f, 2.1f);
    o.build = Number(body, "build", 0.7f, 1.4f);
    o.skin = Colour(body, "skin");
}

void ReadHair(const JsonValue& root, OpponentDefinition& o) {
    JsonValue hair = root.Required("hair");
    if (!hair || !hair.Object()) return;
    hair.WarnUnknown({"style", "color"});
    // The style is read before the colour because it decides whether a colour is required. An
    // unknown style such as "curly" leaves the default Short in place, so the colour is still
    // asked for.
    const std::string style = Text(hair, "style", false);
    if (auto parsed = ParseHairStyle(style)) o.hairStyle = *parsed;
    else if (hair.Member("style").json().is_string())
        hair.Member("style").Error("\"" + style + "\" is not one of short, long, bun, bald");
    // A bald head needs no hair colour.
    o.hair = Colour(hair, "color", o.hairStyle != HairStyle::Bald);
}

void ReadClothes(const JsonValue& root, OpponentDefinition& o) {
    JsonValue clothes = root.Required("clothes");
    if (!clothes || !clothes.Object()) return;
    clothes.WarnUnknown({"top", "bottom", "shoes", "hat", "glasses"});
    o.top = Colour(clothes, "top");
    o.bottom = Colour(clothes, "bottom");
    o.shoes = Colour(clothes, "shoes");
    // The presence of "hat" is itself the switch, and its value is the hat's colour; without it
    // the opponent is bareheaded.
    o.hasHat = static_cast<bool>(clothes.Member("hat"));
    if (o.hasHat) o.hat = Colour(clothes, "hat");
    o.glasses = Bool(clothes, "glasses", false, false);
}

void ReadTriggers(const JsonValue& root, OpponentDefinition& o) {
    JsonValue triggers = root.Required("triggers");
    if (!triggers) return;
    const json& list = triggers.json();
    // Each entry is checked to be a string first, because get<std::string>() below throws on any
    // other type. An empty list passes here and fails the needed-trigger check at the end.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const json& t) { return t.is_string(); })) {
        triggers.Error("must be a list of trigger names");
        return;
    }
    // Two names are allowed, repeats are refused and both names are needed, so an accepted list
    // holds exactly those two, in either order.
    for (const json& t : list) {
        const std::string name = t.get<std::string>();
        if (name != OpponentFile::kHandRaise && name != OpponentFile::kHandPointing)
            triggers.Error("\"" + name + "\" is not a trigger an opponent can play (" + OpponentFile::kHandRaise + ", " +
                           OpponentFile::kHandPointing + ")");
        else if (std::find(o.triggers.begin(), o.triggers.end(), name) != o.triggers.end())
            triggers.Error("\"" + name + "\" is listed twice");
        else o.triggers.push_back(name);
    }
    // The bid and the auctioneer fire both on every opponent.
    for (const char* needed : {OpponentFile::kHandRaise, OpponentFile::kHandPointing})
        if (std::find(o.triggers.begin(), o.triggers.end(), needed) == o.triggers.end())
            triggers.Error(std::string("must include \"") + needed + "\"");
}

std::optional<OpponentDefinition> ReadOpponent(JsonReader& reader, std::string_view text, const std::string& fileName) {
    if (!reader.Parse(text)) return std::nullopt;
    JsonValue root = reader.Root();
    if (!root.json().is_object()) {
        root.Member("bidderName").Error("cannot be read: the file must hold one JSON object");
        return std::nullopt;
    }
    root.WarnUnknown({"bidderName", "bidderRemark", "isMaleBidder", "body", "hair", "clothes", "triggers"});

    OpponentDefinition o;
    o.file = fileName;
    // "baker.json" gives the id "baker", which later names the template, so renaming the file
    // renames the opponent.
    o.id = std::filesystem::path(fileName).stem().string();
    o.bidderName = Text(root, "bidderName", true);
    o.bidderRemark = Text(root, "bidderRemark", false);
    // Required both ways: a missing flag would silently give every such bidder one voice.
    o.isMaleBidder = Bool(root, "isMaleBidder", true, false);
    // These run even when an earlier field failed, so that their problems are reported in the same
    // run.
    ReadBody(root, o);
    ReadHair(root, o);
    ReadClothes(root, o);
    ReadTriggers(root, o);
    if (!reader.ok()) return std::nullopt;
    return o;
}

}  // namespace

std::optional<OpponentDefinition> OpponentFile::Read(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::string text;
    // Only a file known to be absent is "not found"; a folder, FIFO or unreadable file in its
    // place gets the real reason from the read.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) {
        engine::Log::Error(name + ": opponent file not found at " + file.string());
        return std::nullopt;
    }
    if (!engine::File::ReadAllText(file.string(), text)) {
        engine::Log::Error(name + ": could not be read from " + file.string() + ": " + engine::File::lastError());
        return std::nullopt;
    }
    return Parse(text, name);
}

std::optional<OpponentDefinition> OpponentFile::Parse(std::string_view text, const std::string& fileName) {
    JsonReader reader(fileName);
    std::optional<OpponentDefinition> o = ReadOpponent(reader, text, fileName);
    // Logged whether or not an opponent came out, so a good file's warnings about unknown fields
    // are shown too.
    reader.LogProblems();
    return o;
}

}  // namespace bidtown
