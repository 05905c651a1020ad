#include <gtest/gtest.h>

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "support/GameScriptTest.h"

namespace {

/// `bidtown --autoplay --headless` in a folder of its own, from the main menu, on a store past
/// the tutorial or (no store) a new player's; the summary is read back. The seed is one whose
/// first auctions are won.
class AutoplayTest : public testing_support::GameScriptTest {
protected:
    int Autoplay(const std::string& store, const std::string& goal) {
        if (!store.empty()) {
            EXPECT_TRUE(engine::File::WriteAllText(dataDir() + "prefs.json", store));
        }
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
    static nlohmann::json ReadJson(const std::string& path) {
        std::string text;
        EXPECT_TRUE(engine::File::ReadAllText(path, text)) << path;
        return nlohmann::json::parse(text, nullptr, false);
    }
    /// The won lots' items in the save file, and how many of them were sold.
    std::pair<int, int> ItemsAndSold() const {
        const nlohmann::json file = ReadJson(dataDir() + "auctionData.json");
        int items = 0, sold = 0;
        if (file.is_object())
            for (const auto& record : file["auctionDataList"])
                for (const auto& flag : record["auctionItemDatas"]) {
                    ++items;
                    sold += flag["isAuctionItemSold"] == true ? 1 : 0;
                }
        return {items, sold};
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
    EXPECT_EQ(summary["tutorial"], "skipped");
    // The store holds what the HUD showed.
    EXPECT_EQ(ReadJson(dataDir() + "prefs.json")["totalCash"]["int"], summary["cash"]);
    // Every item of the won lots went onto the truck and was sold: none is left unsold.
    const auto [items, sold] = ItemsAndSold();
    EXPECT_GT(items, 0);
    EXPECT_EQ(sold, items);
}

TEST_F(AutoplayTest, OnANewPlayersStoreTheBotPlaysTheTutorialThroughAndThenThreeAuctions) {
    ASSERT_EQ(Autoplay("", "--auctions 3"), 0) << errors;
    ASSERT_TRUE(summary.is_object()) << "no summary; stderr: " << errors;
    EXPECT_EQ(summary["result"], "reached");
    EXPECT_EQ(summary["tutorial"], "done");
    EXPECT_TRUE(summary["failures"].empty()) << summary.dump(2);
    // The tutorial's auction is not one of the three.
    EXPECT_EQ(summary["auctions"], 3);
    EXPECT_EQ(summary["won"].get<int>() + summary["lost"].get<int>(), 3);
    const std::size_t tutorialLine = errors.find("(the tutorial is done)");
    ASSERT_NE(tutorialLine, std::string::npos) << errors;
    EXPECT_LT(tutorialLine, errors.find("autoplay: 1 auctions")) << errors;
    EXPECT_EQ(Count(errors, "autoplay: "), 4) << "the tutorial's line and one per auction: " << errors;
    // The tutorial is stored as done, and the store holds the cash the HUD showed.
    const nlohmann::json store = ReadJson(dataDir() + "prefs.json");
    EXPECT_EQ(store["isTutorialCompleted"]["int"], 1);
    EXPECT_EQ(store["totalCash"]["int"], summary["cash"]);
    // The tutorial's lot, six items, was won, carried and sold with the rest.
    const auto [items, sold] = ItemsAndSold();
    EXPECT_GE(items, 6);
    EXPECT_EQ(sold, items);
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
