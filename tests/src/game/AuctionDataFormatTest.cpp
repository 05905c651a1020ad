/*
 * Checks how the auction save data turns into JSON text and back. Write takes a wrapper with its
 * records and an optional last end; Read returns an optional wrapper, which is empty on refusal,
 * with the reason in the error string passed to it. Sample supplies the small wrapper for the
 * writing and round-trip tests, and ManyEntries builds large texts for the entry limit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "src/game/AuctionDataFormat.h"

using namespace bidtown;

namespace {

// Two kinds of record share one type: the first is about area 1, with one won and one unfinished
// unit, the second about item 12. Members not set here keep their defaults, which lets the tests
// see how empty lists are written.
AuctionDataListWrapper Sample() {
    AuctionDataListWrapper w;
    AuctionData area;
    area.auctionAreaNumber = 1;
    area.auctionUnitsWon->push_back({3, 7});
    area.auctionUnitsNotCompleted->push_back({4, 2});
    AuctionData item;
    item.auctionItemID = 12;
    item.auctionItemDatas->push_back({12, true, 1, 3});
    w.auctionDataList = {area, item};
    return w;
}

}  // namespace

TEST(AuctionDataFormat, WritesMembersInRecordOrderWithEmptyListsPresent) {
    std::string text = AuctionDataFormat::Write(Sample());
    // ordered_json keeps members in the order of the text; plain nlohmann::json would sort the
    // keys and hide a change of order.
    auto root = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(root.size(), 1u);
    const auto& list = root.at("auctionDataList");
    ASSERT_EQ(list.size(), 2u);

    // The item record sets only two of its six members, yet all six must appear.
    std::vector<std::string> keys;
    for (auto& [k, v] : list[1].items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"auctionAreaNumber", "auctionItemID", "auctionUnitsWon",
                                              "auctionUnitsNotCompleted", "auctionItemDatas",
                                              "auctionUnitsLost"}));
    EXPECT_TRUE(list[1].at("auctionUnitsWon").is_array());
    EXPECT_TRUE(list[1].at("auctionUnitsWon").empty());
    // dump() without an indent gives compact text, so these comparisons fix the names, order and
    // value types of the inner members but not their layout. The search at the end looks at the
    // layout.
    EXPECT_EQ(list[0].at("auctionUnitsWon")[0].dump(), R"({"auctionUnitNumberWon":3,"itemGroupNumberWon":7})");
    EXPECT_EQ(list[1].at("auctionItemDatas")[0].dump(), R"({"auctionItemID":12,"isAuctionItemSold":true,"auctionAreaNumber":1,"auctionUnitNumber":3})");
    // pretty-printed: one member per line
    EXPECT_NE(text.find("\n            \"auctionAreaNumber\": 1,\n"), std::string::npos) << text;
}

// The note's example of the save file is what the writer writes, inner entries included.
TEST(AuctionDataFormat, TheDocumentedFileIsTheWritersText) {
    // The path is joined to the BIDTOWN_SOURCE_DIR literal when compiling. If the note is moved or
    // renamed, the text stays empty and the first search below fails.
    std::ifstream in(BIDTOWN_SOURCE_DIR "/docs/progress-and-sound.md");
    std::ostringstream note;
    note << in.rdbuf();
    std::string text = note.str();
    std::size_t start = text.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // Skips the eight characters of the opening fence, its line break included, so that the
    // comparison starts with the example itself.
    start += 8;
    std::size_t end = text.find("```", start);
    ASSERT_NE(end, std::string::npos);

    AuctionDataListWrapper w = Sample();
    // The note shows the area without an unfinished unit. Sample() makes new lists on each call,
    // so emptying this one touches no other test.
    w.auctionDataList[0].auctionUnitsNotCompleted->clear();
    // Compared character by character, so a change to the writer's indentation or line breaks
    // calls for the same change in the note.
    EXPECT_EQ(text.substr(start, end - start), AuctionDataFormat::Write(w));
}

TEST(AuctionDataFormat, RoundTripsEveryRecord) {
    auto back = AuctionDataFormat::Read(AuctionDataFormat::Write(Sample()));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->auctionDataList.size(), 2u);
    const AuctionData& area = back->auctionDataList[0];
    EXPECT_EQ(area.auctionAreaNumber, 1);
    // The lists sit behind pointers; the star compares their contents, since a list that was read
    // back is a different object from the one written.
    EXPECT_EQ(*area.auctionUnitsWon, (std::vector<AuctionUnitWonData>{{3, 7}}));
    EXPECT_EQ(*area.auctionUnitsNotCompleted, (std::vector<AuctionUnitNotCompletedData>{{4, 2}}));
    EXPECT_EQ(*back->auctionDataList[1].auctionItemDatas, (std::vector<AuctionItemData>{{12, true, 1, 3}}));
}

// The last auction's end is written only while there is one, so a file without it is the text
// older versions wrote, and a file with it reads back whole.
TEST(AuctionDataFormat, TheLastEndIsWrittenOnlyWhileThereIsOneAndReadsBack) {
    AuctionDataListWrapper w = Sample();
    EXPECT_EQ(nlohmann::ordered_json::parse(AuctionDataFormat::Write(w)).count("lastAuctionEnd"), 0u);
    auto none = AuctionDataFormat::Read(AuctionDataFormat::Write(w));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->lastAuctionEnd);

    // The six values are area, unit, won, price, experience and item group, in the order the file
    // names them.
    w.lastAuctionEnd = AuctionEndData{1, 3, true, 650, 10, 7};
    auto root = nlohmann::ordered_json::parse(AuctionDataFormat::Write(w));
    EXPECT_EQ(root.at("lastAuctionEnd").dump(), R"({"auctionAreaNumber":1,"auctionUnitNumber":3,"isAuctionWon":true,)"
                                                R"("pricePaid":650,"xpGained":10,"itemGroupNumber":7})");
    auto back = AuctionDataFormat::Read(AuctionDataFormat::Write(w));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lastAuctionEnd, w.lastAuctionEnd);
    EXPECT_EQ(back->auctionDataList.size(), 2u);

    // An explicit null counts as no end, while an object with members missing is an end whose gaps
    // are 0 or false. The second text also lacks auctionDataList, which Read accepts.
    auto null = AuctionDataFormat::Read(R"({"auctionDataList": [], "lastAuctionEnd": null})");
    ASSERT_TRUE(null);
    EXPECT_FALSE(null->lastAuctionEnd);
    auto partial = AuctionDataFormat::Read(R"({"lastAuctionEnd": {"auctionAreaNumber": 2}})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->lastAuctionEnd, (AuctionEndData{2, 0, false, 0, 0, 0}));
}

// Read is lenient about what is left out: an unknown member such as "extra" is skipped, and an
// absent or null list becomes an empty list instead of a null pointer, so the result can be
// dereferenced without a check.
TEST(AuctionDataFormat, AbsentAndNullMembersTakeDefaults) {
    auto back = AuctionDataFormat::Read(R"({"auctionDataList": [
        {"auctionAreaNumber": 2, "auctionUnitsWon": [{"auctionUnitNumberWon": 5}]},
        {"auctionItemID": 9, "auctionItemDatas": [{"auctionItemID": 9}], "auctionUnitsNotCompleted": null, "extra": "x"},
        {}
    ]})");
    ASSERT_TRUE(back);
    const auto& list = back->auctionDataList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].auctionItemID, 0);
    EXPECT_EQ(*list[0].auctionUnitsWon, (std::vector<AuctionUnitWonData>{{5, 0}}));
    ASSERT_TRUE(list[0].auctionUnitsNotCompleted);
    EXPECT_TRUE(list[0].auctionUnitsNotCompleted->empty());
    // The area and unit missing from the text take the type's own defaults, as they do in the
    // expected value.
    EXPECT_EQ(*list[1].auctionItemDatas, (std::vector<AuctionItemData>{{9, false}}));
    ASSERT_TRUE(list[1].auctionUnitsNotCompleted);
    EXPECT_TRUE(list[2].auctionItemDatas && list[2].auctionItemDatas->empty());

    auto empty = AuctionDataFormat::Read("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->auctionDataList.empty());
}

// Refusal covers the whole file: one wrong field, however deep, means no wrapper at all.
// 4294967296 is 2 to the power 32, one more than 32 bits can hold.
TEST(AuctionDataFormat, RefusesTextItCannotTrust) {
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        {"not JSON", "{\"auctionDataList\": ["},
        {"empty file", ""},
        {"root is a list", "[]"},
        {"list is an object", R"({"auctionDataList": {}})"},
        {"number as text", R"({"auctionDataList": [{"auctionAreaNumber": "1"}]})"},
        {"fractional number", R"({"auctionDataList": [{"auctionItemID": 1.5}]})"},
        {"past 32 bits", R"({"auctionDataList": [{"auctionItemID": 4294967296}]})"},
        {"sold flag as number", R"({"auctionDataList": [{"auctionItemDatas": [{"isAuctionItemSold": 1}]}]})"},
        {"entry not an object", R"({"auctionDataList": [3]})"},
        // The parser's own failures, which once escaped as exceptions and ended the game.
        {"number past the double range in an unknown member", R"({"auctionDataList": [{"note": 1e400}]})"},
        // The second list would replace the first, and the next save would destroy it.
        {"list given twice", R"({"auctionDataList": [{"auctionAreaNumber": 1}], "auctionDataList": []})"},
        {"member given twice", R"({"auctionDataList": [{"auctionItemID": 1, "auctionItemID": 2}]})"},
        {"last end not an object", R"({"auctionDataList": [], "lastAuctionEnd": 650})"},
        {"price as text", R"({"auctionDataList": [], "lastAuctionEnd": {"pricePaid": "650"}})"},
        {"won flag as number", R"({"auctionDataList": [], "lastAuctionEnd": {"isAuctionWon": 1}})"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a reason left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(AuctionDataFormat::Read(c.text, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    // The message counts entries from 1: the faulty record has index 1 and is named entry 2, its
    // won unit has index 0 and is named entry 1.
    AuctionDataFormat::Read(R"({"auctionDataList": [{}, {"auctionUnitsWon": [{"itemGroupNumberWon": 1.5}]}]})", &error);
    EXPECT_EQ(error, "auctionData.json: auctionDataList entry 2, auctionUnitsWon entry 1, field \"itemGroupNumberWon\" "
                     "must be a whole number");
}

// Any JSON writer may write a whole number as 3.0; within range it is the whole number.
TEST(AuctionDataFormat, ReadsWholeValuedNumbersWrittenWithAFraction) {
    // The parser hands over 3.0 and 2e0 as floating-point numbers, so Read has to judge the value
    // and not the JSON type: 3.0 passes, while 1.5 is refused.
    auto back = AuctionDataFormat::Read(
        R"({"auctionDataList": [{"auctionAreaNumber": 3.0, "auctionUnitsWon": [{"auctionUnitNumberWon": 2e0}]}]})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->auctionDataList[0].auctionAreaNumber, 3);
    EXPECT_EQ(*back->auctionDataList[0].auctionUnitsWon, (std::vector<AuctionUnitWonData>{{2, 0}}));
}

namespace {

/// A save file of `records` records, the first holding `won` won units.
std::string ManyEntries(std::size_t records, std::size_t won) {
    // ManyEntries(2, 1) gives a list of one record with one won unit, followed by {}.
    std::string text = R"({"auctionDataList": [{"auctionUnitsWon": [)";
    for (std::size_t i = 0; i < won; ++i) text += std::string(i ? "," : "") + R"({"auctionUnitNumberWon": 1})";
    text += "]}";
    // Starts at 1 because the record with the won units is already in the text; asking for 0
    // records would still give that one.
    for (std::size_t i = 1; i < records; ++i) text += ",{}";
    return text + "]}";
}

}  // namespace

// A 16 MB file of empty records once took 2 GB to read, and its pretty-printed copy outgrew
// what the next start reads, which then moved the player's progress aside.
TEST(AuctionDataFormat, RefusesMoreEntriesThanAGameCanMake) {
    // Records and won units count toward one shared limit. At 20000, 10000 records with 10000 won
    // units just fit, while 10000 with 10001 are refused although neither count is large by
    // itself.
    const std::size_t max = AuctionDataFormat::kMaxEntries;
    struct Row {
        const char* name;
        std::size_t records, won;
        bool reads;
    };
    const Row rows[] = {
        {"records at the limit", max, 0, true},
        {"records and won units at the limit", max / 2, max / 2, true},
        {"one record past the limit", max + 1, 0, false},
        {"one won unit past the limit", max / 2, max / 2 + 1, false},
    };
    for (const Row& row : rows) {
        std::string error;
        auto read = AuctionDataFormat::Read(ManyEntries(row.records, row.won), &error);
        ASSERT_EQ(read.has_value(), row.reads) << row.name << ": " << error;
        if (!read) {
            // The number is spelled out in the expected text, so it has to follow when the limit
            // and its message change.
            EXPECT_NE(error.find("more than the 20000 a game can make"), std::string::npos) << error;
            continue;
        }
        // What the game writes back from it stays well within what it reads at the next start.
        const std::string written = AuctionDataFormat::Write(*read);
        // 8 MB is half of the 16 MB past which a save file is refused. The margin is needed
        // because writing enlarges the text: a record read from {} comes back with six members,
        // one to a line.
        EXPECT_LT(written.size(), std::size_t{8} << 20) << row.name;
        EXPECT_TRUE(AuctionDataFormat::Read(written, &error)) << row.name << ": " << error;
    }
}
