#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "support/GameScriptTest.h"

namespace {

/// `bidtown --autoplay --headless` in a folder of its own, from the main menu, on a store past
/// the tutorial; the summary is read back. The seed is one whose first auctions are won.
class AutoplayTest : public testing_support::GameScriptTest {
protected:
    int Autoplay(const std::string& store, const std::string& goal) {
        EXPECT_TRUE(engine::File::WriteAllText(dataDir() + "prefs.json", store));
        const std::string err = dir + "stderr.txt";
        const std::string cmd = std::string(BIDTOWN_BINARY) + " --autoplay --headless --seed 4 --data-dir " + dataDir() + " " +
                                goal + " --autoplay-out " + dir + "summary.json >/dev/null 2>" + err;
        const int status = std::system(cmd.c_str());
        engine::File::ReadAllText(err, errors);
        std::string text;
        if (engine::File::ReadAllText(dir + "summary.json", text)) summary = nlohmann::json::parse(text, nullptr, false);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    nlohmann::json summary;
};

constexpr const char* kPastTutorial = R"({"isTutorialCompleted": {"int": 1}})";

}  // namespace

TEST_F(AutoplayTest, TheBotPlaysThreeAuctionsCarriesEveryWonLotToTheTruckAndSellsIt) {
    ASSERT_EQ(Autoplay(kPastTutorial, "--auctions 3"), 0) << errors;
    ASSERT_TRUE(summary.is_object()) << "no summary; stderr: " << errors;
    EXPECT_EQ(summary["result"], "reached");
    EXPECT_EQ(summary["auctions"], 3);
    EXPECT_EQ(summary["won"].get<int>() + summary["lost"].get<int>(), 3);
    ASSERT_GE(summary["won"].get<int>(), 1) << "this seed wins, so the lot is carried and sold";
    EXPECT_TRUE(summary["failures"].empty()) << summary.dump(2);
    EXPECT_GE(summary["level"].get<int>(), 1);
    // An auction's turns alone take half a minute of play; carrying and selling more.
    EXPECT_GT(summary["gameSeconds"].get<double>(), 90.0);
    EXPECT_GT(summary["ratio"].get<double>(), 1.0);
    EXPECT_EQ(Count(errors, "autoplay: "), 3) << "a progress line per auction: " << errors;
    // The store holds what the HUD showed.
    std::string store;
    ASSERT_TRUE(engine::File::ReadAllText(dataDir() + "prefs.json", store));
    EXPECT_EQ(nlohmann::json::parse(store)["totalCash"]["int"], summary["cash"]);
    // Every item of the won lots went onto the truck and was sold: none is left unsold.
    std::string saved;
    ASSERT_TRUE(engine::File::ReadAllText(dataDir() + "auctionData.json", saved));
    const nlohmann::json file = nlohmann::json::parse(saved);
    int items = 0, sold = 0;
    for (const auto& record : file["auctionDataList"])
        for (const auto& flag : record["auctionItemDatas"]) {
            ++items;
            sold += flag["isAuctionItemSold"] == true ? 1 : 0;
        }
    EXPECT_GT(items, 0) << saved;
    EXPECT_EQ(sold, items) << saved;
}

TEST_F(AutoplayTest, ABotThatCannotGoOnOrGetsNowhereFailsNamingThePhaseAndWhatItSaw) {
    struct Row {
        const char* name;
        std::string store;
        std::string goal;
        const char* phase;
        std::vector<std::string> seen;
    };
    const Row rows[] = {
        {"no area it can pay for", R"({"isTutorialCompleted": {"int": 1}, "totalCash": {"int": 40}})", "--auctions 1",
         "choose area", {"it cannot go on", "no open area it can pay for", "cash 40"}},
        {"a scene without a play button", kPastTutorial, "--auctions 1 --scene RenderTest", "menu",
         {"no headway in 60 s of game time", "scene RenderTest"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Autoplay(row.store, row.goal), 1) << row.name << ": " << errors;
        ASSERT_TRUE(summary.is_object()) << row.name << ": no summary; stderr: " << errors;
        EXPECT_EQ(summary["result"], "failed") << row.name;
        ASSERT_EQ(summary["failures"].size(), 1u) << row.name;
        EXPECT_EQ(summary["failures"][0]["phase"], row.phase) << row.name;
        const std::string seen = summary["failures"][0]["seen"];
        for (const std::string& part : row.seen) EXPECT_NE(seen.find(part), std::string::npos) << row.name << ": " << seen;
        EXPECT_NE(errors.find(std::string("stuck: phase '") + row.phase + "'"), std::string::npos) << row.name << ": " << errors;
    }
}

TEST_F(AutoplayTest, AutoplayWantsAGoal) {
    EXPECT_EQ(Autoplay(kPastTutorial, ""), 2);
    EXPECT_NE(errors.find("--autoplay needs a goal"), std::string::npos) << errors;
}
