#include "src/game/AuctionDataFormat.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bidtown {

namespace {

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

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
    ordered items = ordered::array();
    if (d.auctionItemDatas)
        for (const auto& i : *d.auctionItemDatas)
            items.push_back(ordered{{"auctionItemID", i.auctionItemID}, {"isAuctionItemSold", i.isAuctionItemSold}});
    return ordered{{"auctionAreaNumber", d.auctionAreaNumber},
                   {"auctionItemID", d.auctionItemID},
                   {"auctionUnitsWon", std::move(won)},
                   {"auctionUnitsNotCompleted", std::move(notCompleted)},
                   {"auctionItemDatas", std::move(items)}};
}

// Readers: an absent or null member keeps the default; anything else must have the right type.
const json* Member(const json& object, const char* name) {
    if (!object.is_object()) throw std::runtime_error("expected an object holding \"" + std::string(name) + "\"");
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

void ReadInt(const json& object, const char* name, int& out) {
    const json* v = Member(object, name);
    if (!v) return;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            throw std::runtime_error("\"" + std::string(name) + "\" is out of range");
        out = static_cast<int>(u);
    } else if (v->is_number_integer()) {
        auto i = v->get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            throw std::runtime_error("\"" + std::string(name) + "\" is out of range");
        out = static_cast<int>(i);
    } else {
        throw std::runtime_error("\"" + std::string(name) + "\" is not a whole number");
    }
}

void ReadBool(const json& object, const char* name, bool& out) {
    const json* v = Member(object, name);
    if (!v) return;
    if (!v->is_boolean()) throw std::runtime_error("\"" + std::string(name) + "\" is not true or false");
    out = v->get<bool>();
}

template <class T, class F>
void ReadList(const json& object, const char* name, std::vector<T>& out, F readEntry) {
    const json* v = Member(object, name);
    if (!v) return;
    if (!v->is_array()) throw std::runtime_error("\"" + std::string(name) + "\" is not a list");
    for (const json& entry : *v) {
        if (!entry.is_object()) throw std::runtime_error("an entry of \"" + std::string(name) + "\" is not an object");
        T t;
        readEntry(entry, t);
        out.push_back(t);
    }
}

AuctionData FromJson(const json& j) {
    AuctionData d;
    ReadInt(j, "auctionAreaNumber", d.auctionAreaNumber);
    ReadInt(j, "auctionItemID", d.auctionItemID);
    ReadList(j, "auctionUnitsWon", *d.auctionUnitsWon, [](const json& e, AuctionUnitWonData& u) {
        ReadInt(e, "auctionUnitNumberWon", u.auctionUnitNumberWon);
        ReadInt(e, "itemGroupNumberWon", u.itemGroupNumberWon);
    });
    ReadList(j, "auctionUnitsNotCompleted", *d.auctionUnitsNotCompleted, [](const json& e, AuctionUnitNotCompletedData& u) {
        ReadInt(e, "auctionUnitNumberNotCompleted", u.auctionUnitNumberNotCompleted);
        ReadInt(e, "itemGroupNumberNotCompleted", u.itemGroupNumberNotCompleted);
    });
    ReadList(j, "auctionItemDatas", *d.auctionItemDatas, [](const json& e, AuctionItemData& i) {
        ReadInt(e, "auctionItemID", i.auctionItemID);
        ReadBool(e, "isAuctionItemSold", i.isAuctionItemSold);
    });
    return d;
}

}  // namespace

std::string AuctionDataFormat::Write(const AuctionDataListWrapper& wrapper) {
    ordered list = ordered::array();
    for (const auto& d : wrapper.auctionDataList) list.push_back(ToJson(d));
    return ordered{{"auctionDataList", std::move(list)}}.dump(4) + "\n";
}

std::optional<AuctionDataListWrapper> AuctionDataFormat::Read(std::string_view text, std::string* error) {
    try {
        json root = json::parse(text);
        if (!root.is_object()) throw std::runtime_error("the file is not a JSON object");
        AuctionDataListWrapper wrapper;
        ReadList(root, "auctionDataList", wrapper.auctionDataList,
                 [](const json& e, AuctionData& d) { d = FromJson(e); });
        return wrapper;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace bidtown
