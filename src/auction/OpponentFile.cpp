#include "src/auction/OpponentFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

using nlohmann::json;
using engine::Color;

namespace bidtown {
namespace {

/// Collects the problems of one file, each with the file and the field's path.
class Reader {
public:
    explicit Reader(std::string fileName) : file_(std::move(fileName)) {}

    bool ok() const { return errors_ == 0; }

    void Error(const std::string& field, const std::string& problem) {
        ++errors_;
        engine::Log::Error(file_ + ": field \"" + field + "\" " + problem);
    }

    void WarnUnknown(const json& obj, const std::string& prefix, std::initializer_list<std::string_view> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                engine::Log::Warning(file_ + ": field \"" + prefix + it.key() + "\" is not a known field and is ignored");
    }

    /// The member, or null (an error when `required`).
    const json* Member(const json& obj, const std::string& field, const std::string& path, bool required) {
        auto it = obj.find(field);
        if (it != obj.end()) return &*it;
        if (required) Error(path, "is missing");
        return nullptr;
    }

    /// The object member `field`, or null with an error.
    const json* Object(const json& obj, const std::string& field) {
        const json* v = Member(obj, field, field, true);
        if (v && !v->is_object()) {
            Error(field, "must be an object");
            return nullptr;
        }
        return v;
    }

    std::string Text(const json& obj, const std::string& field, const std::string& path, bool nonEmpty) {
        const json* v = Member(obj, field, path, true);
        if (!v) return {};
        if (!v->is_string()) {
            Error(path, "must be text");
            return {};
        }
        std::string text = v->get<std::string>();
        if (nonEmpty && text.empty()) Error(path, "must not be empty");
        return text;
    }

    bool Bool(const json& obj, const std::string& field, const std::string& path, bool required, bool fallback) {
        const json* v = Member(obj, field, path, required);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Error(path, "must be true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    float Number(const json& obj, const std::string& field, const std::string& path, float min, float max) {
        const json* v = Member(obj, field, path, true);
        if (!v) return min;
        // Checked as a float: a value past the float range turns infinite on conversion.
        if (!v->is_number() || !std::isfinite(v->get<float>())) {
            Error(path, "must be a number");
            return min;
        }
        const float f = v->get<float>();
        if (f < min || f > max) {
            std::ostringstream range;
            range << "must be from " << min << " to " << max;
            Error(path, range.str());
            return min;
        }
        return f;
    }

    Color Colour(const json& obj, const std::string& field, const std::string& path, bool required = true) {
        const json* v = Member(obj, field, path, required);
        if (!v) return Color(1.0f);
        const std::string text = v->is_string() ? v->get<std::string>() : std::string();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        bool valid = text.size() == 7 && text[0] == '#';
        for (std::size_t i = 1; valid && i < 7; ++i) valid = hex(text[i]) >= 0;
        if (!valid) {
            Error(path, "must be a colour written #RRGGBB");
            return Color(1.0f);
        }
        auto channel = [&](std::size_t at) { return static_cast<float>(hex(text[at]) * 16 + hex(text[at + 1])) / 255.0f; };
        return Color(channel(1), channel(3), channel(5), 1.0f);
    }

private:
    std::string file_;
    int errors_ = 0;
};

std::optional<HairStyle> ParseHairStyle(const std::string& name) {
    if (name == "short") return HairStyle::Short;
    if (name == "long") return HairStyle::Long;
    if (name == "bun") return HairStyle::Bun;
    if (name == "bald") return HairStyle::Bald;
    return std::nullopt;
}

void ReadBody(Reader& r, const json& root, OpponentDefinition& o) {
    const json* body = r.Object(root, "body");
    if (!body) return;
    r.WarnUnknown(*body, "body.", {"height", "build", "skin"});
    o.height = r.Number(*body, "height", "body.height", 1.4f, 2.1f);
    o.build = r.Number(*body, "build", "body.build", 0.7f, 1.4f);
    o.skin = r.Colour(*body, "skin", "body.skin");
}

void ReadHair(Reader& r, const json& root, OpponentDefinition& o) {
    const json* hair = r.Object(root, "hair");
    if (!hair) return;
    r.WarnUnknown(*hair, "hair.", {"style", "color"});
    const std::string style = r.Text(*hair, "style", "hair.style", false);
    if (auto parsed = ParseHairStyle(style)) o.hairStyle = *parsed;
    else if (hair->contains("style") && (*hair)["style"].is_string())
        r.Error("hair.style", "\"" + style + "\" is not one of short, long, bun, bald");
    // A bald head needs no hair colour.
    o.hair = r.Colour(*hair, "color", "hair.color", o.hairStyle != HairStyle::Bald);
}

void ReadClothes(Reader& r, const json& root, OpponentDefinition& o) {
    const json* clothes = r.Object(root, "clothes");
    if (!clothes) return;
    r.WarnUnknown(*clothes, "clothes.", {"top", "bottom", "shoes", "hat", "glasses"});
    o.top = r.Colour(*clothes, "top", "clothes.top");
    o.bottom = r.Colour(*clothes, "bottom", "clothes.bottom");
    o.shoes = r.Colour(*clothes, "shoes", "clothes.shoes");
    o.hasHat = clothes->contains("hat");
    if (o.hasHat) o.hat = r.Colour(*clothes, "hat", "clothes.hat");
    o.glasses = r.Bool(*clothes, "glasses", "clothes.glasses", false, false);
}

void ReadTriggers(Reader& r, const json& root, OpponentDefinition& o) {
    const json* triggers = r.Member(root, "triggers", "triggers", true);
    if (!triggers) return;
    if (!triggers->is_array()) {
        r.Error("triggers", "must be a list of trigger names");
        return;
    }
    for (const json& t : *triggers) {
        if (!t.is_string()) {
            r.Error("triggers", "must be a list of trigger names");
            return;
        }
        const std::string name = t.get<std::string>();
        if (name != OpponentFile::kHandRaise && name != OpponentFile::kHandPointing)
            r.Error("triggers", "\"" + name + "\" is not a trigger an opponent can play (" + OpponentFile::kHandRaise +
                                    ", " + OpponentFile::kHandPointing + ")");
        else if (std::find(o.triggers.begin(), o.triggers.end(), name) != o.triggers.end())
            r.Error("triggers", "\"" + name + "\" is listed twice");
        else o.triggers.push_back(name);
    }
    // The bid and the auctioneer fire both on every opponent.
    for (const char* needed : {OpponentFile::kHandRaise, OpponentFile::kHandPointing})
        if (std::find(o.triggers.begin(), o.triggers.end(), needed) == o.triggers.end() &&
            std::all_of(triggers->begin(), triggers->end(), [](const json& t) { return t.is_string(); }))
            r.Error("triggers", std::string("must include \"") + needed + "\"");
}

}  // namespace

std::optional<OpponentDefinition> OpponentFile::Read(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Error(name + ": opponent file not found at " + file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        engine::Log::Error(name + ": could not be read from " + file.string());
        return std::nullopt;
    }
    return Parse(text.str(), name);
}

std::optional<OpponentDefinition> OpponentFile::Parse(std::string_view text, const std::string& fileName) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        engine::Log::Error(fileName + ": is not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
    Reader r(fileName);
    if (!root.is_object()) {
        r.Error("bidderName", "cannot be read: the file must hold one JSON object");
        return std::nullopt;
    }
    r.WarnUnknown(root, "", {"bidderName", "bidderRemark", "isMaleBidder", "body", "hair", "clothes", "triggers"});

    OpponentDefinition o;
    o.file = fileName;
    o.id = std::filesystem::path(fileName).stem().string();
    o.bidderName = r.Text(root, "bidderName", "bidderName", true);
    o.bidderRemark = r.Text(root, "bidderRemark", "bidderRemark", false);
    // Required both ways: a missing flag would silently give every such bidder one voice.
    o.isMaleBidder = r.Bool(root, "isMaleBidder", "isMaleBidder", true, false);
    ReadBody(r, root, o);
    ReadHair(r, root, o);
    ReadClothes(r, root, o);
    ReadTriggers(r, root, o);
    if (!r.ok()) return std::nullopt;
    return o;
}

}  // namespace bidtown
