/*
 * Turns the JSON text of one item group into an `ItemGroupDefinition`, or into nothing when a
 * problem was reported. The small field readers give a fallback for a bad value and let reading go
 * on, so one pass can report several problems. `ReadGroup` asks the reader for its verdict before
 * it returns, which keeps a half-valid group from getting out. Within an item the model has to be
 * read before the body, because the default collider is measured from the model's parts.
 */
#include "src/auction/ItemGroupFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"

using engine::JsonReader;
using engine::JsonValue;
using nlohmann::json;
using engine::Color;
using engine::Vector3;

namespace bidtown {
namespace {

/// A whole number of at least `min` that fits 32 bits.
std::int32_t WholeNumber(const JsonValue& obj, std::string_view field, std::int64_t min) {
    // Both callers pass a `min` of 1, so 0 can only mean that no valid number was read. The
    // duplicate check in `ReadGroup` relies on this when it skips ID 0.
    JsonValue v = obj.Required(field);
    if (!v) return 0;
    return static_cast<std::int32_t>(v.Whole(min, std::numeric_limits<std::int32_t>::max()).value_or(0));
}

// `required` only selects the lookup; either way a missing or non-text value gives `fallback`.
// Empty text is not treated as missing here, so a caller that needs content must test for it, as
// `ReadItem` does for the name.
std::string String(const JsonValue& obj, std::string_view field, bool required, std::string fallback = {}) {
    JsonValue v = required ? obj.Required(field) : obj.Member(field);
    if (!v) return fallback;
    return v.Text().value_or(fallback);
}

bool Bool(const JsonValue& obj, std::string_view field, bool fallback) {
    JsonValue v = obj.Member(field);
    return v ? v.Flag().value_or(fallback) : fallback;
}

float Number(const JsonValue& obj, std::string_view field, bool required, float fallback, bool positive) {
    JsonValue v = required ? obj.Required(field) : obj.Member(field);
    if (!v) return fallback;
    std::optional<float> f = v.Float();
    if (!f) return fallback;
    // The negated comparison also refuses NaN, which a plain `<= 0` test would let through.
    if (positive && !(*f > 0.0f)) {
        v.Error("must be above 0");
        return fallback;
    }
    return *f;
}

// The result is all or nothing: one bad component gives the whole `fallback`. With [1, 2, "x"] the
// caller gets `fallback`, not a vector that starts with 1 and 2.
Vector3 Vec3(const JsonValue& obj, std::string_view field, bool required, Vector3 fallback, bool positive = false) {
    JsonValue v = required ? obj.Required(field) : obj.Member(field);
    if (!v) return fallback;
    const json& list = v.json();
    if (!list.is_array() || list.size() != 3) {
        v.Error("must be a list of three numbers");
        return fallback;
    }
    Vector3 out;
    for (int i = 0; i < 3; ++i) {
        const json& c = list[i];
        // The test is made on the converted float because a valid JSON number can be too large for
        // it: 1e39 exceeds the float maximum of about 3.4e38 and becomes infinite.
        if (!c.is_number() || !std::isfinite(c.get<float>())) {
            v.Error("must be a list of three numbers");
            return fallback;
        }
        out[i] = c.get<float>();
        // Checking after the conversion also refuses a positive number too small for a float, such
        // as 1e-60, which turns into 0.
        if (positive && !(out[i] > 0.0f)) {
            v.Error("must have every value above 0");
            return fallback;
        }
    }
    return out;
}

Color HexColor(const JsonValue& obj, std::string_view field) {
    // White when the part names no colour.
    const JsonValue v = obj.Member(field);
    return v ? v.Colour().value_or(Color(1.0f)) : Color(1.0f);
}

/// True when `field` of `obj` is text (so a failed lookup of it is worth its own message).
bool IsText(const JsonValue& obj, std::string_view field) { return obj.Member(field).json().is_string(); }

// Names match in lower case only, so "Box" gives nothing. A new shape needs a line here and a
// place in the error text of `ReadModel`.
std::optional<ItemPartShape> ParseShape(const std::string& name) {
    if (name == "box") return ItemPartShape::Box;
    if (name == "sphere") return ItemPartShape::Sphere;
    if (name == "cylinder") return ItemPartShape::Cylinder;
    if (name == "capsule") return ItemPartShape::Capsule;
    return std::nullopt;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Axis-aligned bounds of the model in item space, rotated parts included.
void ModelBounds(const std::vector<ItemModelPart>& parts, Vector3& center, Vector3& size) {
    // The bounds start inverted so that the first corner sets both. An empty list would leave them
    // inverted, which is why `ReadBody` calls this only when the model has parts.
    Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const ItemModelPart& part : parts) {
        engine::Quaternion r = engine::Math::Euler(part.rotation);
        // Every shape is measured by the eight corners of its box, so a rotated round part gets
        // bounds wider than itself: a sphere of size 1 turned 45 degrees about Y counts as about
        // 1.41 along X and Z.
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of `corner` choose the side along X, Y and Z. For size (2, 4, 6),
            // corner 5 has bits 0 and 2 set and gives (1, -2, 3).
            Vector3 c((corner & 1 ? 0.5f : -0.5f) * part.size.x, (corner & 2 ? 0.5f : -0.5f) * part.size.y,
                      (corner & 4 ? 0.5f : -0.5f) * part.size.z);
            // The corner is turned about the part's own centre first and moved second; the other
            // order would swing the offset around the item's origin.
            Vector3 p = r * c + part.offset;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // A single unrotated part of size (2, 4, 6) at offset (0, 2, 0) spans 0 to 4 in Y, giving
    // centre (0, 2, 0) and the same size back.
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

void ReadModel(const JsonValue& itemJson, ItemDefinition& item) {
    JsonValue model = itemJson.Required("model");
    if (!model) return;
    if (!model.json().is_array() || model.Size() == 0) {
        model.Error("must be a list of at least one part");
        return;
    }
    for (std::size_t i = 0; i < model.Size(); ++i) {
        JsonValue partJson = model.Element(i, "model part " + std::to_string(i + 1));
        if (!partJson.json().is_object()) {
            partJson.Error("must be an object");
            // Moving on to the next part lets its problems be reported in the same run.
            continue;
        }
        partJson.WarnUnknown({"name", "shape", "size", "offset", "rotation", "color"});
        ItemModelPart part;
        // Unnamed parts are numbered by their place in the list, counted from 1, so the second one
        // becomes "Part2".
        part.name = String(partJson, "name", false, "Part" + std::to_string(i + 1));
        std::string shape = String(partJson, "shape", true);
        if (auto parsed = ParseShape(shape)) part.shape = *parsed;
        else if (IsText(partJson, "shape"))
            partJson.Member("shape").Error("\"" + shape + "\" is not one of box, sphere, cylinder, capsule");
        part.size = Vec3(partJson, "size", true, Vector3(1.0f), true);
        part.offset = Vec3(partJson, "offset", false, Vector3(0.0f));
        part.rotation = Vec3(partJson, "rotation", false, Vector3(0.0f));
        part.color = HexColor(partJson, "color");
        // A part with a bad field is still added, with fallback values; the reported problem stops
        // the group later.
        item.model.push_back(part);
    }
}

void ReadBody(const JsonValue& itemJson, ItemDefinition& item) {
    JsonValue body = itemJson.Required("body");
    if (!body) return;
    if (!body.Object()) return;
    body.WarnUnknown({"mass", "collider"});
    item.mass = Number(body, "mass", true, 1.0f, true);
    // The measured box is stored first and serves as the default for the optional `collider`
    // below. Without any parts, the defaults of `ItemDefinition` stay in place.
    if (!item.model.empty()) {
        ModelBounds(item.model, item.colliderCenter, item.colliderSize);
        // Parts each within the float range can still reach past it together; the physics and
        // the renderer would get an infinite box.
        if (!Finite(item.colliderCenter) || !Finite(item.colliderSize))
            itemJson.Member("model").Error("must fit in a box of finite size");
    }
    JsonValue collider = body.Member("collider");
    if (!collider || !collider.Object()) return;
    collider.WarnUnknown({"center", "size"});
    // Each field falls back to the value already in `item`, so a collider that gives only "size"
    // keeps the measured centre, and one that gives only "center" keeps the measured size.
    item.colliderCenter = Vec3(collider, "center", false, item.colliderCenter);
    item.colliderSize = Vec3(collider, "size", false, item.colliderSize, true);
}

void ReadCarry(const JsonValue& itemJson, ItemDefinition& item) {
    JsonValue carry = itemJson.Member("carry");
    // Without `carry` the item keeps the zero vectors and false set in `ItemDefinition`. The
    // fields below use the same fallbacks, so an empty object reads the same as none.
    if (!carry || !carry.Object()) return;
    carry.WarnUnknown({"itemPickedUpPosition", "itemPickedUpRotation", "overrideItmePos", "truckOffset"});
    item.itemPickedUpPosition = Vec3(carry, "itemPickedUpPosition", false, Vector3(0.0f));
    item.itemPickedUpRotation = Vec3(carry, "itemPickedUpRotation", false, Vector3(0.0f));
    item.overrideItmePos = Bool(carry, "overrideItmePos", false);
    item.truckOffset = Vec3(carry, "truckOffset", false, Vector3(0.0f));
}

void ReadItem(const JsonValue& itemJson, ItemDefinition& item) {
    itemJson.WarnUnknown({"_itemName", "_baseMarketPrice", "_category", "_rarity", "_itemSprite",
                          "_rarityHeaderSprite", "_itemID", "_isItemSold", "position", "rotation", "body", "carry",
                          "model"});
    item.itemName = String(itemJson, "_itemName", true);
    if (IsText(itemJson, "_itemName") && item.itemName.empty()) itemJson.Member("_itemName").Error("must not be empty");
    item.baseMarketPrice = WholeNumber(itemJson, "_baseMarketPrice", 1);
    // ID 0 would share its save record with the area records, so IDs start at 1.
    item.itemID = WholeNumber(itemJson, "_itemID", 1);

    std::string category = String(itemJson, "_category", true);
    // An unknown name leaves the enum's default in `item`, and the error reported beside it keeps
    // that default from being used.
    if (auto parsed = ParseItemCategory(category)) item.category = *parsed;
    else if (IsText(itemJson, "_category")) itemJson.Member("_category").Error("\"" + category + "\" is not a category");
    std::string rarity = String(itemJson, "_rarity", true);
    if (auto parsed = ParseItemRarity(rarity)) item.rarity = *parsed;
    else if (IsText(itemJson, "_rarity"))
        itemJson.Member("_rarity").Error("\"" + rarity + "\" is not Common, Rare or Special");

    // Both sprite fields must be present, but unlike the name they are not checked for empty text
    // here.
    item.itemSprite = String(itemJson, "_itemSprite", true);
    item.rarityHeaderSprite = String(itemJson, "_rarityHeaderSprite", true);
    item.isItemSold = Bool(itemJson, "_isItemSold", false);
    item.position = Vec3(itemJson, "position", false, Vector3(0.0f));
    item.rotation = Vec3(itemJson, "rotation", false, Vector3(0.0f));

    ReadModel(itemJson, item);
    ReadBody(itemJson, item);
    ReadCarry(itemJson, item);
}

/// What messages call item `index` of the list: its number and, when it has one, its name.
std::string ItemPlace(const JsonValue& items, std::size_t index) {
    // Works on the raw JSON because the label is needed before the item is read. Index 1 with the
    // name "Lamp" gives "item 2 (Lamp)", and an entry without a text name gives just "item 2".
    std::string place = "item " + std::to_string(index + 1);
    const json& name = items.json()[index];
    if (name.is_object() && name.contains("_itemName") && name["_itemName"].is_string())
        place += " (" + name["_itemName"].get<std::string>() + ")";
    return place;
}

std::optional<ItemGroupDefinition> ReadGroup(JsonReader& reader, std::string_view text, const std::string& fileName,
                                             int number) {
    if (!reader.Parse(text)) return std::nullopt;
    JsonValue root = reader.Root();
    if (!root.json().is_object()) {
        root.Member("items").Error("cannot be read: the file must hold one JSON object");
        return std::nullopt;
    }
    root.WarnUnknown({"description", "items"});

    ItemGroupDefinition group;
    group.number = number;
    group.file = fileName;
    group.description = String(root, "description", false);
    JsonValue items = root.Required("items");
    if (items && (!items.json().is_array() || items.Size() == 0)) items.Error("must be a list of at least one item");
    // Reading stops here on a bad list because the loop below needs an array.
    if (!reader.ok() || !items) return std::nullopt;

    for (std::size_t i = 0; i < items.Size(); ++i) {
        JsonValue itemJson = items.Element(i, ItemPlace(items, i));
        if (!itemJson.json().is_object()) {
            itemJson.Member("items").Error("entry must be an object");
            continue;
        }
        ItemDefinition item;
        ReadItem(itemJson, item);
        // Items with bad fields are kept as well, so the duplicate check below still covers their
        // IDs.
        group.items.push_back(std::move(item));
    }

    // Sold flags are saved by item ID alone, so an ID may appear once.
    for (std::size_t i = 0; i < group.items.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (group.items[i].itemID != 0 && group.items[i].itemID == group.items[j].itemID)
                reader.Report(true, reader.Describe("item " + std::to_string(i + 1), "_itemID",
                                                    std::to_string(group.items[i].itemID) + " is already used by item " +
                                                        std::to_string(j + 1)));

    // Problems found inside the items do not stop the loop, so this is where they reject the
    // group.
    if (!reader.ok()) return std::nullopt;
    return group;
}

}  // namespace

std::optional<ItemGroupDefinition> ItemGroupFile::Read(const std::filesystem::path& file, int number) {
    std::string name = file.filename().string();
    std::string text;
    // Only a file known to be absent is "not found"; a folder, FIFO or unreadable file in its
    // place gets the real reason from the read.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) && !ec) {
        engine::Log::Error(name + ": item group file not found at " + file.string());
        return std::nullopt;
    }
    if (!engine::File::ReadAllText(file.string(), text)) {
        engine::Log::Error(name + ": could not be read from " + file.string() + ": " + engine::File::lastError());
        return std::nullopt;
    }
    return Parse(text, name, number);
}

std::optional<ItemGroupDefinition> ItemGroupFile::Parse(std::string_view text, const std::string& fileName, int number) {
    JsonReader reader(fileName);
    std::optional<ItemGroupDefinition> group = ReadGroup(reader, text, fileName, number);
    // Logging here covers every early return of `ReadGroup`, and it runs for an accepted group
    // too, so that warnings are written.
    reader.LogProblems();
    return group;
}

}  // namespace bidtown
