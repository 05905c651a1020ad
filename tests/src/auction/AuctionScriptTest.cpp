/*
 * Plays scripted auctions in the Town scene and checks both the scripts' exit codes and the save
 * file they leave behind. SetUp() writes a preferences file that marks the tutorial done, then
 * each test runs one or more script pieces and reads area 1's record back. A second run in the
 * same test stands for a restart, because it finds the data folder as the first run left it. The
 * order of runs and reads therefore matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "support/GameScriptTest.h"

namespace {

/// Whole auctions in the town through the on-screen controls, on a store past the tutorial.
/// A restart of the scene is a second run on the same data folder.
class AuctionScriptTest : public testing_support::GameScriptTest {
protected:
    void SetUp() override {
        GameScriptTest::SetUp();
        // Written after the base SetUp(), since the path comes from the data folder.
        Store(R"("isTutorialCompleted": {"int": 1})");
    }

    /// Writes the store with these entries.
    void Store(const std::string& entries) {
        // Replaces the whole file, so entries from an earlier call are lost and must be repeated
        // if still wanted.
        ASSERT_TRUE(engine::File::WriteAllText(dataDir() + "prefs.json", "{" + entries + "}"));
    }

    int Run(const std::string& name) { return GameScriptTest::Run("auction", name, "--scene Town"); }

    int RunPieces(const std::vector<std::string>& names, const std::string& then = "") {
        return GameScriptTest::RunPieces("auction", names, "--scene Town", then);
    }

    /// A check, played after a restart's script, that the cash is what the last run ended on.
    std::string CashKept() const { return "expect state cash == " + std::to_string(LastLoggedCash()) + "\n"; }

    /// Area 1's record in the save file.
    nlohmann::json FirstArea() const {
        std::string text;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void. A missing file leaves the text empty; parsing is told not to throw, so the result
        // has no list and the method returns null.
        EXPECT_TRUE(engine::File::ReadAllText(dataDir() + "auctionData.json", text)) << "no save file";
        const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
        if (!file.contains("auctionDataList")) return {};
        // Areas are numbered from 0 in the file, so area 1 is 0. A record without a number reads
        // as -1 and never matches.
        for (const auto& area : file["auctionDataList"])
            if (area.value("auctionAreaNumber", -1) == 0) return area;
        return {};
    }

    // Collects one number per entry so a list can be compared whole. An entry lacking the field
    // gives -1, which shows up as a mismatch instead of an exception.
    static nlohmann::json Units(const nlohmann::json& list, const char* field) {
        nlohmann::json units = nlohmann::json::array();
        for (const auto& entry : list) units.push_back(entry.value(field, -1));
        return units;
    }
};

TEST_F(AuctionScriptTest, ANewGameChoosesAreaOneDrivesThereOutbidsBothRivalsAndKeepsTheUnitAfterARestart) {
    ASSERT_EQ(RunPieces({"choose_area1", "../town/walk_drive_to_area1", "win_in_area1"}), 0) << errors;
    const nlohmann::json area = FirstArea();
    // Units count from 0 too: 12 here is unit 13.
    EXPECT_EQ(Units(area["auctionUnitsWon"], "auctionUnitNumberWon"), nlohmann::json::array({12}));
    EXPECT_TRUE(area["auctionUnitsNotCompleted"].empty());
    EXPECT_TRUE(area["auctionUnitsLost"].empty());
    // CashKept() is evaluated before the second run starts, so it carries the cash of the first
    // run.
    EXPECT_EQ(RunPieces({"after_win"}, CashKept()), 0) << errors;
}

TEST_F(AuctionScriptTest, AWonLotIsCarriedOntoTheTruckDrivenToThePawnShopAndAllButOneSoldWhichARestartRebuilds) {
    ASSERT_EQ(RunPieces({"choose_area1", "../town/walk_drive_to_area1", "win_in_area1", "carry_lot", "sell_at_shop"}), 0)
        << errors;
    // The five sold items of unit 13 are recorded as sold; the chair (101) is not.
    std::string text;
    // Must stop the test on failure, because the parse below throws on text that is not JSON.
    ASSERT_TRUE(engine::File::ReadAllText(dataDir() + "auctionData.json", text));
    const nlohmann::json file = nlohmann::json::parse(text);
    std::vector<int> sold;
    for (const auto& record : file["auctionDataList"])
        for (const auto& flag : record["auctionItemDatas"])
            if (record["auctionAreaNumber"] == 0 && flag["auctionUnitNumber"] == 12 && flag["isAuctionItemSold"] == true)
                sold.push_back(flag["auctionItemID"]);
    // Sorted so that the order of the records in the file does not matter.
    std::sort(sold.begin(), sold.end());
    EXPECT_EQ(sold, (std::vector<int>{102, 103, 104, 105, 106})) << text;
    EXPECT_EQ(RunPieces({"after_sales"}, CashKept()), 0) << errors;
}

TEST_F(AuctionScriptTest, ALostAuctionChargesNothingTakesTheLotAwayAndIsNotRebuiltAfterARestart) {
    ASSERT_EQ(RunPieces({"choose_area1", "lose_in_area1"}), 0) << errors;
    const nlohmann::json area = FirstArea();
    EXPECT_TRUE(area["auctionUnitsWon"].empty());
    EXPECT_EQ(Units(area["auctionUnitsLost"], "auctionUnitNumberLost"), nlohmann::json::array({12}));
    EXPECT_EQ(Run("after_loss"), 0) << errors;
}

TEST_F(AuctionScriptTest, TooLittleCashForAFeeOrABidShowsTheAlertAndChangesNothing) {
    // Repeats the tutorial flag, since this replaces the file SetUp() wrote.
    Store(R"("isTutorialCompleted": {"int": 1}, "totalCash": {"int": 150}, "playerCurrentXP": {"int": 80})");
    EXPECT_EQ(Run("short_of_cash"), 0) << errors;
}

TEST_F(AuctionScriptTest, ARestartBetweenPayingAndStartingResumesTheSameUnitWithoutChargingAgain) {
    ASSERT_EQ(RunPieces({"choose_area1"}), 0) << errors;
    const nlohmann::json chosen = FirstArea()["auctionUnitsNotCompleted"];
    // Pins the first choice to 12; otherwise a fresh draw after the restart could go unnoticed.
    ASSERT_EQ(Units(chosen, "auctionUnitNumberNotCompleted"), nlohmann::json::array({12}));
    // This seed picks unit 9 for a fresh choice.
    seed = 1;
    EXPECT_EQ(Run("resume_after_restart"), 0) << errors;
    // Compares the complete entries, not just the unit number, with the copy taken before the
    // restart.
    EXPECT_EQ(FirstArea()["auctionUnitsNotCompleted"], chosen);
}

}  // namespace
