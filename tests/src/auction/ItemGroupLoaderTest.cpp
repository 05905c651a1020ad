// Bad item group files: each is reported by file and field, and its group counts as missing.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemGroupFile.h"
#include "src/auction/ItemGroupLibrary.h"
#include "support/EngineTest.h"

using namespace bidtown;
using namespace engine;
using nlohmann::json;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

/// A scratch copy of the shipped group files, removed afterwards.
class ItemGroupLoaderTest : public EngineTest {
protected:
    // Copies the shipped group files into a folder of its own, so a test can delete or damage them
    // while the shipped files stay as they are. The tests then pass this folder to RegisterAll.
    void SetUp() override {
        EngineTest::SetUp();
        folder = fs::temp_directory_path() / ("bidtown-groups-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(ItemGroupLibrary::DefaultFolder()))
            fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    // The registered groups are shared state that outlives a test, so the library is filled again
    // from its default folder once the damaged copies are gone.
    void TearDown() override {
        fs::remove_all(folder);
        // Later tests expect the real groups.
        ItemGroupLibrary::RegisterAll();
        EngineTest::TearDown();
    }

    fs::path File(int number) const { return folder / ("ItemsGroup" + std::to_string(number) + ".json"); }
    // json::parse throws on broken text, so read a file through this before damaging it.
    json ReadJson(int number) const {
        std::ifstream in(File(number));
        return json::parse(in);
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before a following RegisterAll reads it.
    void Write(int number, const std::string& text) const { std::ofstream(File(number), std::ios::trunc) << text; }

    // The random number in its name keeps test processes that run at the same time out of each
    // other's files.
    fs::path folder;
};

/// A one-item group with every field set; rows of the table below break one thing in it.
json GoodGroup() {
    // The sold flag and the collider are left out because they are optional;
    // GroupFileDefaultsAndWarnings relies on that to see their defaults.
    return json::parse(R"({
      "items": [{
        "_itemName": "Crate", "_baseMarketPrice": 40, "_category": "Household", "_rarity": "Common",
        "_itemSprite": "items/crate", "_rarityHeaderSprite": "rarity_header/common", "_itemID": 7,
        "body": {"mass": 2},
        "model": [{"shape": "box", "size": [0.5, 0.4, 0.5], "offset": [0, 0.2, 0], "color": "#AA7744"}]
      }]
    })");
}

}  // namespace

// Three kinds of damage in one run: an absent file, text that breaks off, and valid JSON lacking a
// required field. The other seven of the ten groups must still register.
TEST_F(ItemGroupLoaderTest, MissingBrokenOrIncompleteFilesLeaveTheirGroupMissing) {
    fs::remove(File(3));
    // The text ends right after the key, where a value is due. The error must still name the entry
    // and field being read at that point.
    Write(4, "{ \"items\": [ { \"_itemName\": ");
    json group5 = ReadJson(5);
    // Index 1 in the array is "item 2" in the message, since messages count from 1.
    group5["items"][1].erase("_itemID");
    Write(5, group5.dump());

    EXPECT_EQ(ItemGroupLibrary::RegisterAll(folder), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup3.json: item group file not found"));
    // The expected text stops at "column", so the exact column the JSON library reports is not
    // pinned.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup4.json: items entry 1, field \"_itemName\" is not valid JSON (parse error at line 1, column"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup5.json: item 2 (Drum Kit), field \"_itemID\" is missing", true));

    for (int number : {3, 4, 5}) {
        std::string name = "ItemsGroup" + std::to_string(number);
        EXPECT_EQ(ItemFactory::CreateItemGroup(name), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab not found at ItemGroupPrefabs/" + name, true));
    }
    EXPECT_NE(ItemFactory::CreateItemGroup("ItemsGroup6"), nullptr) << "good groups still load";
}

// What stands in place of a group file gets its real reason; only an absent file is "not found".
// A number past the double range, even in a field nobody reads, once ended the game.
TEST_F(ItemGroupLoaderTest, EachUnusableFileGetsItsOwnReason) {
    json group1 = ReadJson(1);
    // 1e999 has to be spliced in as text, as no double can hold it. The dump starts with "{", so
    // position 1 is just inside the top-level object.
    std::string text = group1.dump();
    text.insert(1, "\"note\": 1e999, ");
    Write(1, text);
    // The file has to go first: a directory, FIFO or link cannot be created under a name that is
    // still taken.
    fs::remove(File(2));
    fs::create_directory(File(2));
    fs::remove(File(3));
    // Opening a FIFO for reading normally waits until something opens it for writing. Nothing does
    // here, so a loader that opened the file without checking its type would hang the test.
    ASSERT_EQ(::mkfifo(File(3).c_str(), 0644), 0);
    fs::remove(File(4));
    // The link points at itself, so resolving it never reaches a file and the system gives up with
    // its "too many levels" error.
    fs::create_symlink(File(4), File(4));
    bool root = ::geteuid() == 0;  // root reads whatever the permissions say
    if (!root) fs::permissions(File(5), fs::perms::none);

    // Five of the ten files are unusable, which leaves 5. For root, file 5 stays readable, which
    // leaves 6.
    EXPECT_EQ(ItemGroupLibrary::RegisterAll(folder), root ? 6 : 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup1.json: field \"note\" holds a number beyond the range of numbers"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup2.json: could not be read from " + File(2).string() +
                                                  ": it is a folder, not a file", true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup3.json: could not be read from " + File(3).string() +
                                                  ": it is a FIFO, not a file", true));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup4.json: could not be read from " + File(4).string() +
                                                  ": Too many levels of symbolic links", true));
    if (!root) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup5.json: could not be read from " + File(5).string() +
                                                      ": Permission denied", true));
    }
    // Searches the whole log, so do not ask for one of the bad groups before this line:
    // CreateItemGroup logs "Prefab not found" for a missing group and would fail the check.
    EXPECT_FALSE(log.Contains("not found"));
}

// Sold flags are saved by ID alone, so a clash would sell an item of another lot.
TEST_F(ItemGroupLoaderTest, DuplicateItemIdAcrossFilesNamesBothAndDropsTheLater) {
    json group7 = ReadJson(7);
    group7["items"][0]["_itemID"] = 203;  // the television's ID in group 2
    Write(7, group7.dump());

    // Group 2 is registered before group 7 and keeps the ID. Group 7 is refused as a whole, not
    // just its clashing item, so 9 of 10 remain.
    EXPECT_EQ(ItemGroupLibrary::RegisterAll(folder), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemsGroup7.json: item \"Vintage Jukebox\" has _itemID 203, already used in "
                                              "ItemsGroup2.json"));
    EXPECT_EQ(ItemGroupLibrary::Group(7), nullptr);
    EXPECT_NE(ItemGroupLibrary::Group(2), nullptr);
    EXPECT_EQ(ItemFactory::CreateItemGroup("ItemsGroup7"), nullptr);
}

// Each row damages one field of a fresh good group and sends it through Parse as text, so no files
// are needed. Parse must refuse it, and the log must name both the item and the rule that was
// broken.
TEST_F(EngineTest, EachBadFieldIsNamed) {
    struct Row {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* expected;
    };
    // Two limits matter in these rows. 3000000000 is above the 32-bit maximum of 2147483647. The
    // largest float is about 3.4e38: a size of 3e38 and an offset of 3e38 each fit, but the part
    // then reaches 3e38 + 1.5e38 = 4.5e38, which does not.
    const Row rows[] = {
        {"zero price", [](json& i) { i["_baseMarketPrice"] = 0; }, "\"_baseMarketPrice\" must be a whole number from 1"},
        {"fractional price", [](json& i) { i["_baseMarketPrice"] = 12.5; }, "\"_baseMarketPrice\" must be a whole number"},
        {"price past 32 bits", [](json& i) { i["_baseMarketPrice"] = 3000000000LL; }, "\"_baseMarketPrice\" must be a whole number from 1"},
        {"ID zero", [](json& i) { i["_itemID"] = 0; }, "\"_itemID\" must be a whole number from 1"},
        {"price as text", [](json& i) { i["_baseMarketPrice"] = "40"; }, "\"_baseMarketPrice\" must be a whole number"},
        {"unknown category", [](json& i) { i["_category"] = "Toys"; }, "\"_category\" \"Toys\" is not a category"},
        {"unknown rarity", [](json& i) { i["_rarity"] = "Epic"; }, "\"_rarity\" \"Epic\" is not Common, Rare or Special"},
        {"empty name", [](json& i) { i["_itemName"] = ""; }, "\"_itemName\" must not be empty"},
        {"no sprite", [](json& i) { i.erase("_itemSprite"); }, "\"_itemSprite\" is missing"},
        {"no body", [](json& i) { i.erase("body"); }, "\"body\" is missing"},
        {"weightless", [](json& i) { i["body"]["mass"] = 0; }, "\"body.mass\" must be above 0"},
        // Finite as JSON, infinite as a float: the physics would get an infinite body.
        {"mass past float range", [](json& i) { i["body"]["mass"] = 1e39; }, "\"body.mass\" must be a number"},
        {"size past float range", [](json& i) { i["model"][0]["size"] = {1e39, 0.4, 0.5}; },
         "\"size\" must be a list of three numbers"},
        {"parts reaching past float range together",
         [](json& i) { i["model"][0]["size"] = {3e38, 0.4, 0.5}, i["model"][0]["offset"] = {3e38, 0, 0}; },
         "\"model\" must fit in a box of finite size"},
        {"no model", [](json& i) { i["model"] = json::array(); }, "\"model\" must be a list of at least one part"},
        {"unknown shape", [](json& i) { i["model"][0]["shape"] = "torus"; }, "model part 1, field \"shape\" \"torus\" is not one of"},
        {"flat part", [](json& i) { i["model"][0]["size"] = {0.5, 0, 0.5}; }, "\"size\" must have every value above 0"},
        {"short vector", [](json& i) { i["model"][0]["offset"] = {0, 1}; }, "\"offset\" must be a list of three numbers"},
        {"bad colour", [](json& i) { i["model"][0]["color"] = "orange"; }, "\"color\" must be a colour written #RRGGBB"},
        {"sold flag as text", [](json& i) { i["_isItemSold"] = "no"; }, "\"_isItemSold\" must be true or false"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this, an error left by an earlier row could satisfy the checks of this one.
        log.Clear();
        json group = GoodGroup();
        row.breakIt(group["items"][0]);
        EXPECT_FALSE(ItemGroupFile::Parse(group.dump(), "G.json", 1).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("G.json: item 1")))
            << (log.Lines().empty() ? "no line" : log.Lines().front().message);
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.expected))
            << (log.Lines().empty() ? "no line" : log.Lines().front().message);
    }
}

TEST_F(EngineTest, GroupFileDefaultsAndWarnings) {
    json group = GoodGroup();
    group["items"][0]["_isItemsold"] = true;  // a typo of an optional field
    group["items"].push_back(group["items"][0]);
    group["items"][1]["_itemID"] = 7;

    // Duplicate ID inside one file.
    EXPECT_FALSE(ItemGroupFile::Parse(group.dump(), "G.json", 1).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "G.json: item 2, field \"_itemID\" 7 is already used by item 1", true));

    log.Clear();
    // With the copy gone ID 7 is unique again and the group parses. The misspelt field is still
    // there and must only warn.
    group["items"].erase(1);
    auto parsed = ItemGroupFile::Parse(group.dump(), "G.json", 1);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"_isItemsold\" is not a known field"));
    const ItemDefinition& item = parsed->items[0];
    EXPECT_FALSE(item.isItemSold);
    // Without a collider in the file the box is fitted around the model.
    EXPECT_EQ(item.colliderCenter, Vector3(0, 0.2f, 0));
    // The single part is 0.4 high and centred at y 0.2, so it spans y 0 to 0.4, and the fitted box
    // takes over its centre and size.
    EXPECT_EQ(item.colliderSize, Vector3(0.5f, 0.4f, 0.5f));
    // #AA7744 gives the bytes 170, 119 and 68, each divided by 255. The file gives no alpha, so it
    // is 1.
    EXPECT_EQ(item.model[0].color, Color(0xAA / 255.0f, 0x77 / 255.0f, 0x44 / 255.0f, 1.0f));
}

// The three texts are parsed under different file names, so one log can hold all the errors and
// each check still finds its own.
TEST_F(EngineTest, GroupFileThatIsNotAnObjectOrHasNoItems) {
    EXPECT_FALSE(ItemGroupFile::Parse("[1, 2]", "G.json", 1).has_value());
    EXPECT_FALSE(ItemGroupFile::Parse("{\"items\": []}", "H.json", 1).has_value());
    EXPECT_FALSE(ItemGroupFile::Parse("", "I.json", 1).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "G.json: field \"items\" cannot be read"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "H.json: field \"items\" must be a list of at least one item"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "I.json: is not valid JSON"));
}

// Two lots are made from the same group. Its six items must reach the decorator once, so a count
// of 12 would mean it ran for each lot.
TEST_F(EngineTest, DecoratorsSeeEveryItemOfABuiltTemplate) {
    ItemGroupLibrary::RegisterAll();
    std::vector<std::string> seen;
    ItemGroupLibrary::AddItemDecorator([&seen](GameObject& item, const ItemDefinition& data) {
        EXPECT_TRUE(item.CompareTag("pickableItem"));
        EXPECT_EQ(item.name(), data.itemName);
        seen.push_back(data.itemName);
    });
    AuctionGroup* lot = ItemFactory::CreateItemGroup("ItemsGroup1");
    ItemFactory::CreateItemGroup("ItemsGroup1");
    // The decorator holds a reference to the local vector, so it must be removed before the test
    // returns. It stands ahead of the ASSERT because a failing ASSERT leaves the function at once.
    ItemGroupLibrary::ClearItemDecorators();
    ASSERT_NE(lot, nullptr);
    EXPECT_EQ(seen.size(), 6u) << "once per item, when the template is built, not per lot";
}
