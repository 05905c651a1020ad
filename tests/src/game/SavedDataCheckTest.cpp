/*
 * Writes preference and save files into the test's data folder, some whole and some damaged, and
 * reads the JSON report that SavedDataCheck makes of them. The report has an ok flag, a list of
 * problems and the values it found. One test covers the healthy folder, empty and filled; the
 * other puts in one damaged file at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/File.h"
#include "src/game/SavedDataCheck.h"
#include "support/EngineTest.h"

using namespace bidtown;
using nlohmann::json;
using testing_support::EngineTest;

namespace {

class SavedDataCheckTest : public EngineTest {
protected:
    // A failed write ends only this helper, not the test that called it, though the test is still
    // marked as failed.
    void Put(const std::string& name, const std::string& text) { ASSERT_TRUE(engine::File::WriteAllText(dataDir + "/" + name, text)); }
    json Check() const { return SavedDataCheck::Check(dataDir); }
};

// One area with one unit in each list. The unit numbers differ (3 won, 4 not completed, 2 lost),
// so a report that mixes up the lists is noticed.
constexpr const char* kSave = R"({"auctionDataList": [
    {"auctionAreaNumber": 1, "auctionUnitsWon": [{"auctionUnitNumberWon": 3, "itemGroupNumberWon": 7}],
     "auctionUnitsNotCompleted": [{"auctionUnitNumberNotCompleted": 4, "itemGroupNumberNotCompleted": 2}],
     "auctionUnitsLost": [{"auctionUnitNumberLost": 2}]}],
    "lastAuctionEnd": {"auctionAreaNumber": 1, "auctionUnitNumber": 3, "isAuctionWon": true, "pricePaid": 650,
                       "xpGained": 10, "itemGroupNumber": 7}})";

}  // namespace

TEST_F(SavedDataCheckTest, AFreshFolderIsFineAndReadFilesReportWhatTheyHold) {
    json fresh = Check();
    EXPECT_TRUE(fresh["ok"]) << fresh.dump();
    EXPECT_TRUE(fresh["cash"].is_null());
    EXPECT_TRUE(fresh["won"].empty());
    EXPECT_TRUE(fresh["lastEnd"].is_null());

    Put("prefs.json", R"({"totalCash": {"int": 4200}, "isAuctionSelected": {"int": 1}, "selectedAuctionAreaNumber": {"int": 1},
                          "auctionArea2WonUnitNumbers": {"int": 3}, "sensitivityValue": {"float": 10.0}})");
    Put("auctionData.json", kSave);
    Put("auctionData.json.tmp-99-0", "{\"auctionDa");
    json report = Check();
    EXPECT_TRUE(report["ok"]) << report.dump();
    EXPECT_EQ(report["cash"], 4200);
    EXPECT_EQ(report["auctionSelected"], 1);
    EXPECT_EQ(report["selectedArea"], 1);
    EXPECT_EQ(report["won"], json::parse("[[1, 3]]"));
    EXPECT_EQ(report["lost"], json::parse("[[1, 2]]"));
    EXPECT_EQ(report["notCompleted"], json::parse("[[1, 4]]"));
    // The counts come from the preferences and the won list from the save. They disagree here, a
    // win in area 1 against a count of 3 for area 2, and the report is still ok: the two are not
    // held against each other.
    EXPECT_EQ(report["wonCounts"], json::parse("[0, 3, 0]"));
    EXPECT_EQ(report["lastEnd"], json::parse(R"({"area": 1, "unit": 3, "won": true, "price": 650, "xp": 10, "itemGroup": 7})"));
    EXPECT_EQ(report["leftovers"], json::parse(R"(["auctionData.json.tmp-99-0"])")) << "a cut-short save is listed, not a fault";
}

TEST_F(SavedDataCheckTest, EveryKindOfDamageIsAProblemNamingItsFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* mentions;
    };
    // Each row gives a file, its content and a word the first problem must contain. In the last
    // row the content itself is sound; it is the presence of a .bad file that has to be reported.
    const Case cases[] = {
        {"prefs.json", "{\"totalCash\": {\"int\": 4", "prefs.json"},
        {"prefs.json", R"({"totalCash": {"int": -5}})", "negative"},
        {"prefs.json", R"({"sensitivityValue": {"float": "NaN"}})", "sensitivityValue"},
        {"prefs.json", R"({"totalCash": {"int": "lots"}})", "totalCash"},
        {"auctionData.json", R"({"auctionDataList": [{"auctionAreaNumber": "one"}]})", "auctionAreaNumber"},
        {"auctionData.json", "not json", "auctionData.json"},
        {"auctionData.json.bad", kSave, "auctionData.json.bad"},
    };
    for (const Case& c : cases) {
        // All three files go before each case, or the damage of the previous row would still be
        // there and could take first place in the problems.
        engine::File::Delete(dataDir + "/prefs.json");
        engine::File::Delete(dataDir + "/auctionData.json");
        engine::File::Delete(dataDir + "/auctionData.json.bad");
        Put(c.file, c.text);
        const json report = Check();
        EXPECT_FALSE(report["ok"]) << c.file << ": " << c.text;
        // Has to stop the test on an empty list, because the next line reads element 0 without a
        // check.
        ASSERT_FALSE(report["problems"].empty()) << c.text;
        EXPECT_NE(report["problems"][0].get<std::string>().find(c.mentions), std::string::npos) << report.dump();
    }
}
