/*
 * Turns the auction records into JSON text and back. Writing passes each record through a ToJson
 * overload into one ordered tree, which is dumped in one go. Reading parses the text, counts its
 * records and entries against a cap, then fills default-built structs field by field through
 * ReadInt, ReadBool and ReadList. Those helpers return nothing: a bad value leaves its field at
 * the default and the problem stays with the reader, so Read can run to the end and decide once,
 * from reader.ok(), whether the caller gets records.
 */
#include "src/game/AuctionDataFormat.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/JsonReader.h"

namespace bidtown {

namespace {

using ordered = nlohmann::ordered_json;
using engine::JsonValue;

// The lists are held by pointer, so each is tested first; a null list is written as an empty
// array, just like a list without entries. The ordered JSON type keeps members in insertion order,
// where nlohmann's plain json type would sort them by key.
ordered ToJson(const AuctionData& d) {
    ordered won = ordered::array();
    if (d.auctionUnitsWon)
        for (const auto& u : *d.auctionUnitsWon)
            won.push_back(ordered{{"auctionUnitNumberWon", u.auctionUnitNumberWon},
                                  {"itemGroupNumberWon", u.itemGroupNumberWon}});
    ordered notCompleted = ordered::array();
    if (d.auctionUnitsNotCompleted)
        for (const auto& u : *d.auctionUnitsNotCompleted)
            notCompleted.push_back(ordered{{"auctionUnitNumberNotCompleted", u.auctionUnitNumberNotCompleted},
                                           {"itemGroupNumberNotCompleted", u.itemGroupNumberNotCompleted}});
    ordered lost = ordered::array();
    if (d.auctionUnitsLost)
        for (const auto& u : *d.auctionUnitsLost) lost.push_back(ordered{{"auctionUnitNumberLost", u.auctionUnitNumberLost}});
    ordered items = ordered::array();
    if (d.auctionItemDatas)
        for (const auto& i : *d.auctionItemDatas)
            items.push_back(ordered{{"auctionItemID", i.auctionItemID},
                                    {"isAuctionItemSold", i.isAuctionItemSold},
                                    {"auctionAreaNumber", i.auctionAreaNumber},
                                    {"auctionUnitNumber", i.auctionUnitNumber}});
    return ordered{{"auctionAreaNumber", d.auctionAreaNumber},
                   {"auctionItemID", d.auctionItemID},
                   {"auctionUnitsWon", std::move(won)},
                   {"auctionUnitsNotCompleted", std::move(notCompleted)},
                   {"auctionItemDatas", std::move(items)},
                   {"auctionUnitsLost", std::move(lost)}};
}

ordered ToJson(const AuctionEndData& e) {
    return ordered{{"auctionAreaNumber", e.auctionAreaNumber}, {"auctionUnitNumber", e.auctionUnitNumber},
                   {"isAuctionWon", e.isAuctionWon},           {"pricePaid", e.pricePaid},
                   {"xpGained", e.xpGained},                   {"itemGroupNumber", e.itemGroupNumber}};
}

// Readers: an absent or null member keeps the default; anything else must have the right type.
// Each check reports to the reader, which names the file and the field.
void ReadInt(const JsonValue& object, const char* name, int& out) {
    JsonValue v = object.Member(name);
    if (v.IsNull()) return;
    // Whole yields nothing for a number beyond the int limits, so the cast cannot cut a value
    // short; out then keeps what it held before the call.
    if (auto n = v.Whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) out = static_cast<int>(*n);
}

void ReadBool(const JsonValue& object, const char* name, bool& out) {
    JsonValue v = object.Member(name);
    if (v.IsNull()) return;
    if (auto b = v.Flag()) out = *b;
}

// Builds a fresh T for each element before readEntry fills it, so a member missing from one entry
// gets T's default and not the previous entry's value. Entries are appended and out is not
// cleared, which is why the callers pass lists of newly built objects.
template <class T, class F>
void ReadList(const JsonValue& object, const char* name, std::vector<T>& out, F readEntry) {
    JsonValue v = object.Member(name);
    if (v.IsNull() || !v.List()) return;
    for (std::size_t i = 0; i < v.Size(); ++i) {
        JsonValue entry = v.Element(i);
        // A wrong element is skipped and the loop goes on, but the error stays with the reader, so
        // Read still refuses the file.
        if (!entry.Object()) continue;
        T t;
        readEntry(entry, t);
        out.push_back(t);
    }
}

// The four lists are dereferenced without a test, so a default-built AuctionData must come with
// its lists allocated.
AuctionData FromJson(const JsonValue& j) {
    AuctionData d;
    ReadInt(j, "auctionAreaNumber", d.auctionAreaNumber);
    ReadInt(j, "auctionItemID", d.auctionItemID);
    ReadList(j, "auctionUnitsWon", *d.auctionUnitsWon, [](const JsonValue& e, AuctionUnitWonData& u) {
        ReadInt(e, "auctionUnitNumberWon", u.auctionUnitNumberWon);
        ReadInt(e, "itemGroupNumberWon", u.itemGroupNumberWon);
    });
    ReadList(j, "auctionUnitsNotCompleted", *d.auctionUnitsNotCompleted,
             [](const JsonValue& e, AuctionUnitNotCompletedData& u) {
                 ReadInt(e, "auctionUnitNumberNotCompleted", u.auctionUnitNumberNotCompleted);
                 ReadInt(e, "itemGroupNumberNotCompleted", u.itemGroupNumberNotCompleted);
             });
    ReadList(j, "auctionUnitsLost", *d.auctionUnitsLost, [](const JsonValue& e, AuctionUnitLostData& u) {
        ReadInt(e, "auctionUnitNumberLost", u.auctionUnitNumberLost);
    });
    ReadList(j, "auctionItemDatas", *d.auctionItemDatas, [](const JsonValue& e, AuctionItemData& i) {
        ReadInt(e, "auctionItemID", i.auctionItemID);
        ReadBool(e, "isAuctionItemSold", i.isAuctionItemSold);
        ReadInt(e, "auctionAreaNumber", i.auctionAreaNumber);
        ReadInt(e, "auctionUnitNumber", i.auctionUnitNumber);
    });
    return d;
}

std::optional<AuctionEndData> ReadEnd(const JsonValue& root) {
    JsonValue v = root.Member("lastAuctionEnd");
    // Both cases return nothing, yet they differ: an absent end is normal, while a value of
    // another type leaves an error that makes Read fail.
    if (v.IsNull() || !v.Object()) return std::nullopt;
    AuctionEndData e;
    ReadInt(v, "auctionAreaNumber", e.auctionAreaNumber);
    ReadInt(v, "auctionUnitNumber", e.auctionUnitNumber);
    ReadBool(v, "isAuctionWon", e.isAuctionWon);
    ReadInt(v, "pricePaid", e.pricePaid);
    ReadInt(v, "xpGained", e.xpGained);
    ReadInt(v, "itemGroupNumber", e.itemGroupNumber);
    return e;
}

/// The records and the entries of their lists, counted on the parsed text before anything is
/// built from it.
std::size_t Entries(const JsonValue& list) {
    // Needs an array. Arrays inside a record count whatever their name: two records, one with 3
    // won units and 1 sold flag, the other with empty lists, give 2 + 4 = 6.
    std::size_t n = list.Size();
    for (const auto& record : list.json())
        if (record.is_object())
            for (const auto& member : record.items())
                if (member.value().is_array()) n += member.value().size();
    return n;
}

}  // namespace

std::string AuctionDataFormat::Write(const AuctionDataListWrapper& wrapper) {
    ordered list = ordered::array();
    for (const auto& d : wrapper.auctionDataList) list.push_back(ToJson(d));
    ordered root{{"auctionDataList", std::move(list)}};
    // Appended after the list, so it comes last in the text; without an end the key is left out,
    // which ReadEnd takes as none.
    if (wrapper.lastAuctionEnd) root["lastAuctionEnd"] = ToJson(*wrapper.lastAuctionEnd);
    return root.dump(4) + "\n";
}

std::optional<AuctionDataListWrapper> AuctionDataFormat::Read(std::string_view text, std::string* error) {
    engine::JsonReader reader(kFileName);
    AuctionDataListWrapper wrapper;
    if (reader.Parse(text)) {
        JsonValue root = reader.Root();
        if (root.Object()) {
            JsonValue list = root.Member("auctionDataList");
            // The cap is tested before ReadList builds anything: 20000 passes, 20001 is refused. A
            // list that is absent or of another type counts as 0 and goes on to ReadList, which
            // takes the first as empty and reports the second.
            if (const std::size_t n = list.json().is_array() ? Entries(list) : 0; n > kMaxEntries)
                list.Error("holds " + std::to_string(n) + " records and list entries, more than the " +
                           std::to_string(kMaxEntries) + " a game can make");
            else
                ReadList(root, "auctionDataList", wrapper.auctionDataList,
                         [](const JsonValue& e, AuctionData& d) { d = FromJson(e); });
            wrapper.lastAuctionEnd = ReadEnd(root);
        }
    }
    // One error discards the whole wrapper, including records that read well, so a caller cannot
    // mistake part of a file for all of it.
    if (reader.ok()) return wrapper;
    if (error) *error = reader.FirstError();
    return std::nullopt;
}

}  // namespace bidtown
