#include "src/auction/ItemGroupFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

using nlohmann::json;
using engine::Color;
using engine::Vector3;

namespace bidtown {
namespace {

/// Collects the problems of one file, each with where it was found.
class Reader {
public:
    explicit Reader(std::string fileName) : file_(std::move(fileName)) {}

    void SetPlace(std::string place) { place_ = std::move(place); }
    bool ok() const { return errors_ == 0; }

    void Error(const std::string& field, const std::string& problem) {
        ++errors_;
        engine::Log::Error(Where(field) + problem);
    }
    void Warn(const std::string& field, const std::string& problem) { engine::Log::Warning(Where(field) + problem); }

    /// The member `field` of `obj`, or null (and an error when `required`).
    const json* Member(const json& obj, const std::string& field, bool required) {
        auto it = obj.find(field);
        if (it != obj.end()) return &*it;
        if (required) Error(field, "is missing");
        return nullptr;
    }

    void WarnUnknown(const json& obj, std::initializer_list<std::string_view> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found = false;
            for (std::string_view k : known) found = found || k == it.key();
            if (!found) Warn(it.key(), "is not a known field and is ignored");
        }
    }

    std::string String(const json& obj, const std::string& field, bool required, std::string fallback = {}) {
        const json* v = Member(obj, field, required);
        if (!v) return fallback;
        if (!v->is_string()) {
            Error(field, "must be text");
            return fallback;
        }
        return v->get<std::string>();
    }

    /// A whole number of at least `min` that fits 32 bits.
    std::int32_t WholeNumber(const json& obj, const std::string& field, std::int64_t min) {
        const json* v = Member(obj, field, true);
        if (!v) return 0;
        if (!v->is_number_integer()) {
            Error(field, "must be a whole number");
            return 0;
        }
        std::int64_t n = v->is_number_unsigned() && v->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()
                             ? std::numeric_limits<std::int64_t>::max()
                             : v->get<std::int64_t>();
        if (n < min || n > std::numeric_limits<std::int32_t>::max()) {
            Error(field, "must be a whole number from " + std::to_string(min) + " to " +
                             std::to_string(std::numeric_limits<std::int32_t>::max()));
            return 0;
        }
        return static_cast<std::int32_t>(n);
    }

    bool Bool(const json& obj, const std::string& field, bool fallback) {
        const json* v = Member(obj, field, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Error(field, "must be true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    float Number(const json& obj, const std::string& field, bool required, float fallback, bool positive) {
        const json* v = Member(obj, field, required);
        if (!v) return fallback;
        // Checked as a float: a value past the float range turns infinite on conversion.
        if (!v->is_number() || !std::isfinite(v->get<float>())) {
            Error(field, "must be a number");
            return fallback;
        }
        auto f = v->get<float>();
        if (positive && !(f > 0.0f)) {
            Error(field, "must be above 0");
            return fallback;
        }
        return f;
    }

    Vector3 Vec3(const json& obj, const std::string& field, bool required, Vector3 fallback, bool positive = false) {
        const json* v = Member(obj, field, required);
        if (!v) return fallback;
        if (!v->is_array() || v->size() != 3) {
            Error(field, "must be a list of three numbers");
            return fallback;
        }
        Vector3 out;
        for (int i = 0; i < 3; ++i) {
            const json& c = (*v)[i];
            if (!c.is_number() || !std::isfinite(c.get<float>())) {
                Error(field, "must be a list of three numbers");
                return fallback;
            }
            out[i] = c.get<float>();
            if (positive && !(out[i] > 0.0f)) {
                Error(field, "must have every value above 0");
                return fallback;
            }
        }
        return out;
    }

    Color HexColor(const json& obj, const std::string& field) {
        std::string text = String(obj, field, false, "#FFFFFF");
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        bool valid = text.size() == 7 && text[0] == '#';
        for (std::size_t i = 1; valid && i < 7; ++i) valid = hex(text[i]) >= 0;
        if (!valid) {
            Error(field, "must be a colour written #RRGGBB");
            return Color(1.0f);
        }
        auto channel = [&](std::size_t at) { return static_cast<float>(hex(text[at]) * 16 + hex(text[at + 1])) / 255.0f; };
        return Color(channel(1), channel(3), channel(5), 1.0f);
    }

private:
    std::string Where(const std::string& field) const {
        std::string where = file_ + ": ";
        if (!place_.empty()) where += place_ + ", ";
        return where + "field \"" + field + "\" ";
    }

    std::string file_;
    std::string place_;
    int errors_ = 0;
};

std::optional<ItemPartShape> ParseShape(const std::string& name) {
    if (name == "box") return ItemPartShape::Box;
    if (name == "sphere") return ItemPartShape::Sphere;
    if (name == "cylinder") return ItemPartShape::Cylinder;
    if (name == "capsule") return ItemPartShape::Capsule;
    return std::nullopt;
}

/// Axis-aligned bounds of the model in item space, rotated parts included.
void ModelBounds(const std::vector<ItemModelPart>& parts, Vector3& center, Vector3& size) {
    Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const ItemModelPart& part : parts) {
        engine::Quaternion r = engine::Math::Euler(part.rotation);
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 c((corner & 1 ? 0.5f : -0.5f) * part.size.x, (corner & 2 ? 0.5f : -0.5f) * part.size.y,
                      (corner & 4 ? 0.5f : -0.5f) * part.size.z);
            Vector3 p = r * c + part.offset;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

void ReadModel(Reader& r, const json& itemJson, ItemDefinition& item, const std::string& place) {
    const json* model = r.Member(itemJson, "model", true);
    if (!model) return;
    if (!model->is_array() || model->empty()) {
        r.Error("model", "must be a list of at least one part");
        return;
    }
    for (std::size_t i = 0; i < model->size(); ++i) {
        const json& partJson = (*model)[i];
        r.SetPlace(place + ", model part " + std::to_string(i + 1));
        if (!partJson.is_object()) {
            r.Error("model", "part must be an object");
            continue;
        }
        r.WarnUnknown(partJson, {"name", "shape", "size", "offset", "rotation", "color"});
        ItemModelPart part;
        part.name = r.String(partJson, "name", false, "Part" + std::to_string(i + 1));
        std::string shape = r.String(partJson, "shape", true);
        if (auto parsed = ParseShape(shape)) {
            part.shape = *parsed;
        } else if (partJson.contains("shape") && partJson["shape"].is_string()) {
            r.Error("shape", "\"" + shape + "\" is not one of box, sphere, cylinder, capsule");
        }
        part.size = r.Vec3(partJson, "size", true, Vector3(1.0f), true);
        part.offset = r.Vec3(partJson, "offset", false, Vector3(0.0f));
        part.rotation = r.Vec3(partJson, "rotation", false, Vector3(0.0f));
        part.color = r.HexColor(partJson, "color");
        item.model.push_back(part);
    }
    r.SetPlace(place);
}

void ReadItem(Reader& r, const json& itemJson, ItemDefinition& item, const std::string& place) {
    r.SetPlace(place);
    r.WarnUnknown(itemJson, {"_itemName", "_baseMarketPrice", "_category", "_rarity", "_itemSprite",
                             "_rarityHeaderSprite", "_itemID", "_isItemSold", "position", "rotation", "body",
                             "carry", "model"});
    item.itemName = r.String(itemJson, "_itemName", true);
    if (itemJson.contains("_itemName") && itemJson["_itemName"].is_string() && item.itemName.empty())
        r.Error("_itemName", "must not be empty");
    item.baseMarketPrice = r.WholeNumber(itemJson, "_baseMarketPrice", 1);
    // ID 0 would share its save record with the area records, so IDs start at 1.
    item.itemID = r.WholeNumber(itemJson, "_itemID", 1);

    std::string category = r.String(itemJson, "_category", true);
    if (auto parsed = ParseItemCategory(category)) item.category = *parsed;
    else if (itemJson.contains("_category") && itemJson["_category"].is_string())
        r.Error("_category", "\"" + category + "\" is not a category");
    std::string rarity = r.String(itemJson, "_rarity", true);
    if (auto parsed = ParseItemRarity(rarity)) item.rarity = *parsed;
    else if (itemJson.contains("_rarity") && itemJson["_rarity"].is_string())
        r.Error("_rarity", "\"" + rarity + "\" is not Common, Rare or Special");

    item.itemSprite = r.String(itemJson, "_itemSprite", true);
    item.rarityHeaderSprite = r.String(itemJson, "_rarityHeaderSprite", true);
    item.isItemSold = r.Bool(itemJson, "_isItemSold", false);
    item.position = r.Vec3(itemJson, "position", false, Vector3(0.0f));
    item.rotation = r.Vec3(itemJson, "rotation", false, Vector3(0.0f));

    ReadModel(r, itemJson, item, place);

    if (const json* body = r.Member(itemJson, "body", true)) {
        if (!body->is_object()) {
            r.Error("body", "must be an object");
        } else {
            r.WarnUnknown(*body, {"mass", "collider"});
            item.mass = r.Number(*body, "mass", true, 1.0f, true);
            if (!item.model.empty()) ModelBounds(item.model, item.colliderCenter, item.colliderSize);
            if (const json* collider = r.Member(*body, "collider", false)) {
                if (!collider->is_object()) {
                    r.Error("collider", "must be an object");
                } else {
                    r.WarnUnknown(*collider, {"center", "size"});
                    item.colliderCenter = r.Vec3(*collider, "center", false, item.colliderCenter);
                    item.colliderSize = r.Vec3(*collider, "size", false, item.colliderSize, true);
                }
            }
        }
    }

    if (const json* carry = r.Member(itemJson, "carry", false)) {
        if (!carry->is_object()) {
            r.Error("carry", "must be an object");
        } else {
            r.WarnUnknown(*carry, {"itemPickedUpPosition", "itemPickedUpRotation", "overrideItmePos", "truckOffset"});
            item.itemPickedUpPosition = r.Vec3(*carry, "itemPickedUpPosition", false, Vector3(0.0f));
            item.itemPickedUpRotation = r.Vec3(*carry, "itemPickedUpRotation", false, Vector3(0.0f));
            item.overrideItmePos = r.Bool(*carry, "overrideItmePos", false);
            item.truckOffset = r.Vec3(*carry, "truckOffset", false, Vector3(0.0f));
        }
    }
}

}  // namespace

std::optional<ItemGroupDefinition> ItemGroupFile::Read(const std::filesystem::path& file, int number) {
    std::string name = file.filename().string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::Error(name + ": item group file not found at " + file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        engine::Log::Error(name + ": could not be read from " + file.string());
        return std::nullopt;
    }
    return Parse(text.str(), name, number);
}

std::optional<ItemGroupDefinition> ItemGroupFile::Parse(std::string_view text, const std::string& fileName, int number) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        engine::Log::Error(fileName + ": is not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
    Reader r(fileName);
    if (!root.is_object()) {
        r.Error("items", "cannot be read: the file must hold one JSON object");
        return std::nullopt;
    }
    r.WarnUnknown(root, {"description", "items"});

    ItemGroupDefinition group;
    group.number = number;
    group.file = fileName;
    group.description = r.String(root, "description", false);
    const json* items = r.Member(root, "items", true);
    if (items && (!items->is_array() || items->empty())) r.Error("items", "must be a list of at least one item");
    if (!r.ok() || !items) return std::nullopt;

    for (std::size_t i = 0; i < items->size(); ++i) {
        const json& itemJson = (*items)[i];
        std::string place = "item " + std::to_string(i + 1);
        if (itemJson.is_object() && itemJson.contains("_itemName") && itemJson["_itemName"].is_string())
            place += " (" + itemJson["_itemName"].get<std::string>() + ")";
        if (!itemJson.is_object()) {
            r.SetPlace(place);
            r.Error("items", "entry must be an object");
            continue;
        }
        ItemDefinition item;
        ReadItem(r, itemJson, item, place);
        group.items.push_back(std::move(item));
    }

    // Sold flags are saved by item ID alone, so an ID may appear once.
    for (std::size_t i = 0; i < group.items.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (group.items[i].itemID != 0 && group.items[i].itemID == group.items[j].itemID) {
                r.SetPlace("item " + std::to_string(i + 1));
                r.Error("_itemID", std::to_string(group.items[i].itemID) + " is already used by item " +
                                        std::to_string(j + 1));
            }

    if (!r.ok()) return std::nullopt;
    return group;
}

}  // namespace bidtown
