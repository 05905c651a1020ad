/*
 * Checks the component that keeps auction progress both in memory and in a save file. A test makes
 * the manager, which loads the file, changes records through its Save and Clear calls, and
 * compares memory, file and log. A restart is played by destroying the manager's object and making
 * another, so data gets across only through the file. The log and the data folder come with the
 * ProgressTest base.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "src/game/AuctionDataManager.h"
#include "support/ProgressTest.h"

using namespace bidtown;
using namespace engine;
using testing_support::ProgressTest;

namespace {

class AuctionDataManagerTest : public ProgressTest {
protected:
    /// A manager made as the scene makes it: it loads the file at creation.
    AuctionDataManager* Make() {
        return GameObject::Create("AuctionData")->AddComponent<AuctionDataManager>();
    }
    // Binary mode keeps the bytes as they are for exact comparisons. A file that cannot be opened
    // gives empty text, so comparing with non-empty text also proves that the file exists.
    std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces whatever the file held. The temporary stream closes at the end of the statement, so
    // the text is on disk before a manager is made.
    void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // parse throws on text that is not whole JSON, so a missing or half-written file fails the
    // test here.
    nlohmann::json File() { return nlohmann::json::parse(Read(AuctionDataManager::FilePath())); }
};

}  // namespace

TEST_F(AuctionDataManagerTest, AFreshGameWarnsAndStartsEmptyWithoutWriting) {
    AuctionDataManager* m = Make();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No auction data file found.", true));
    EXPECT_TRUE(m->auctionDataList.empty());
    // A lookup without a record gives an empty list and not null, for areas and items alike.
    EXPECT_TRUE(m->GetAuctionUnitsWonByArea(2)->empty());
    EXPECT_TRUE(m->GetAuctionItemData(7)->empty());
    EXPECT_TRUE(m->auctionDataList.empty()) << "a lookup adds no record";
    EXPECT_FALSE(std::filesystem::exists(AuctionDataManager::FilePath()));
}

TEST_F(AuctionDataManagerTest, AnAuctionFromChoiceToEndSurvivesARestart) {
    AuctionDataManager* m = Make();
    // The arguments are area, unit, item group and whether the auction has ended with a win: false
    // lists the unit as unfinished, true as won.
    m->SaveAuctionData(1, 2, 5, false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Auction data saved.", true));

    // The lifecycle holds the list; the turn cycle empties it in place when the auction ends.
    AuctionUnitsNotCompletedList pending = m->GetAuctionUnitsNotCompletedByArea(1);
    ASSERT_EQ(pending->size(), 1u);
    // Forty new item records grow the list, which may move the area record in memory; pending must
    // still refer to that area's own list afterwards.
    for (int id = 1; id <= 40; ++id) m->SaveAuctionItemData(id, true);  // records move around it
    // This changes the manager's own list through the shared handle and writes nothing; the file
    // follows with the next save.
    pending->clear();
    m->SaveAuctionData(1, 2, 5, true);
    m->SaveAuctionData(1, 2, 6, true);  // the same unit again: updated, not duplicated

    nlohmann::json file = File();
    const auto& area = file["auctionDataList"][0];
    EXPECT_EQ(area["auctionAreaNumber"], 1);
    EXPECT_TRUE(area["auctionUnitsNotCompleted"].empty());
    EXPECT_EQ(area["auctionUnitsWon"], nlohmann::json::parse(R"([{"auctionUnitNumberWon":2,"itemGroupNumberWon":6}])"));

    Destroy(m->gameObject());
    log.Clear();
    AuctionDataManager* again = Make();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Auction data loaded.", true));
    EXPECT_EQ(*again->GetAuctionUnitsWonByArea(1), (std::vector<AuctionUnitWonData>{{2, 6}}));
    EXPECT_TRUE(again->GetAuctionUnitsNotCompletedByArea(1)->empty());
    EXPECT_EQ(*again->GetAuctionItemData(40), (std::vector<AuctionItemData>{{40, true}}));
    // One area record and forty item records: saving the same unit twice added none.
    EXPECT_EQ(again->auctionDataList.size(), 41u);
}

// An end's record of what the store takes from it survives a restart, and the next choice (made
// only once the store took that end) drops it from the file.
TEST_F(AuctionDataManagerTest, TheLastEndIsKeptUntilTheNextChoice) {
    AuctionDataManager* m = Make();
    // While writes are held, changes gather in memory only, so the file gets neither the won unit
    // nor the end before the release.
    m->HoldWrites();
    m->SaveAuctionData(1, 2, 5, true);
    m->SaveAuctionEnd({1, 2, true, 650, 10, 5});
    EXPECT_FALSE(std::filesystem::exists(AuctionDataManager::FilePath())) << "held with the unit's end";
    m->ReleaseWrites();
    EXPECT_EQ(File()["lastAuctionEnd"]["pricePaid"], 650);

    Destroy(m->gameObject());
    AuctionDataManager* again = Make();
    EXPECT_EQ(again->lastAuctionEnd, (AuctionEndData{1, 2, true, 650, 10, 5}));
    // A save with false is a new choice. It drops the stored end even though it names another area
    // and unit than that end did.
    again->SaveAuctionData(0, 1, 6, false);
    EXPECT_FALSE(again->lastAuctionEnd);
    EXPECT_FALSE(File().contains("lastAuctionEnd"));
}

// An undone choice or an ended auction clears the area's unfinished units whether or not it has
// any; only a clear that forgets one writes the file.
TEST_F(AuctionDataManagerTest, ClearingUnfinishedUnitsWritesOnlyWhenOneIsForgotten) {
    AuctionDataManager* m = Make();
    m->ClearAuctionUnitsNotCompleted(1);
    EXPECT_FALSE(std::filesystem::exists(AuctionDataManager::FilePath())) << "no area record";

    // Area 1's only unit is won and area 2's is unfinished. Their records get index 0 and 1 in the
    // order of these two saves, which the file checks below rely on.
    m->SaveAuctionData(1, 3, 4, true);
    m->SaveAuctionData(2, 5, 6, false);
    // The saves above logged the same message, so its absence means something only after the log
    // is emptied.
    log.Clear();
    m->ClearAuctionUnitsNotCompleted(1);
    m->ClearAuctionUnitsNotCompleted(7);
    EXPECT_FALSE(log.Contains("Auction data saved.")) << "area 1 has no unfinished units, area 7 no record";
    EXPECT_FALSE(File()["auctionDataList"][1]["auctionUnitsNotCompleted"].empty());

    m->ClearAuctionUnitsNotCompleted(2);
    EXPECT_TRUE(log.Contains("Auction data saved."));
    EXPECT_TRUE(File()["auctionDataList"][1]["auctionUnitsNotCompleted"].empty());
    log.Clear();
    m->ClearAuctionUnitsNotCompleted(2);
    EXPECT_FALSE(log.Contains("Auction data saved.")) << "already cleared";
}

TEST_F(AuctionDataManagerTest, ItemRecordsAreFoundByFirstMatchAndFlippedInPlace) {
    AuctionDataManager* m = Make();
    // The new area record keeps its default item ID of 0, which makes it a match for item 0
    // further down.
    m->SaveAuctionData(0, 0, 3, false);
    m->SaveAuctionItemData(12, true);
    m->SaveAuctionItemData(12, false);
    ASSERT_EQ(m->auctionDataList.size(), 2u) << "selling a known item adds no second record";
    EXPECT_EQ(*m->GetAuctionItemData(12), (std::vector<AuctionItemData>{{12, false}}));

    // Item 0 matches the first area record, whose item ID is 0, and reads back from there.
    m->SaveAuctionItemData(0, true);
    ASSERT_EQ(m->auctionDataList.size(), 2u);
    EXPECT_EQ(*m->auctionDataList[0].auctionItemDatas, (std::vector<AuctionItemData>{{0, true}}));
    EXPECT_EQ(*m->GetAuctionItemData(0), (std::vector<AuctionItemData>{{0, true}}));

    // Holds the file's text from before the refused ID, to show that the refusal left the content
    // as it was.
    std::string before = Read(AuctionDataManager::FilePath());
    m->SaveAuctionItemData(-1, true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid itemID provided.", true));
    EXPECT_EQ(Read(AuctionDataManager::FilePath()), before);
}

TEST_F(AuctionDataManagerTest, AnUnreadableFileIsMovedAsideBeforeAnythingIsWritten) {
    const std::string path = AuctionDataManager::FilePath();
    // The text stops inside the won list, as a write that was cut short would leave it.
    const std::string broken = R"({"auctionDataList": [{"auctionAreaNumber": 1, "auctionUnitsWon": [)";
    Write(path, broken);
    // Takes the first name for a moved file, so the broken one has to go to the next free name,
    // .bad.1.
    Write(path + ".bad", "an older one");

    AuctionDataManager* m = Make();
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(m->auctionDataList.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Read(path + ".bad"), "an older one") << "an earlier copy is not replaced";
    EXPECT_EQ(Read(path + ".bad.1"), broken);

    m->SaveAuctionData(0, 1, 2, true);
    EXPECT_EQ(Read(path + ".bad.1"), broken) << "saving must not destroy the player's data";
    EXPECT_EQ(File()["auctionDataList"].size(), 1u);
}

// Files a hostile or unlucky player may leave: each is unreadable, moved aside as it was, and the
// next save writes a new file instead of overwriting the player's.
TEST_F(AuctionDataManagerTest, AFileThatCannotBeTrustedIsMovedAsideAndNeverOverwritten) {
    namespace fs = std::filesystem;
    const std::string path = AuctionDataManager::FilePath();
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // The text is valid to a parser that lets the last of two equal names win; such a load would
    // give an empty list and lose won unit 2.
    const std::string twice = R"({"auctionDataList": [{"auctionAreaNumber": 1, "auctionUnitsWon": )"
                              R"([{"auctionUnitNumberWon": 2}]}], "auctionDataList": []})";
    // Opening a FIFO for reading can wait for a writer and /dev/zero has no end, so the manager
    // has to learn the kind of file before it reads. The functions capture path and twice by
    // reference and run only in the loop below, while both still exist.
    const Case cases[] = {
        {"list given twice", [&] { Write(path, twice); }, "field \"auctionDataList\" appears twice"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "it is a FIFO"},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, "it is a device"},
        {"past 16 MB",
         [&] {
             // Only the size matters here: the two bytes are stretched with zeros to one byte past
             // the limit.
             Write(path, "{}");
             fs::resize_file(path, engine::File::kMaxReadBytes + 1);
         },
         "larger than 16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left, above all its .bad file, which would push this case's
        // file to .bad.1. For a link, fs::remove deletes the link and not its target.
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove(entry.path());
        c.make();
        log.Clear();
        AuctionDataManager* m = Make();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        EXPECT_TRUE(m->auctionDataList.empty());
        // symlink_status looks at the link itself and not at its target. So a moved link is found
        // here, and a link still standing at the old path would fail the regular-file check below.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".bad"))) << "moved aside";
        m->SaveAuctionData(0, 1, 2, true);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << "a new file, not written into the old";
        Destroy(m->gameObject());
    }
    // The last case's file is still under .bad at its full size, so it was moved whole. With that
    // name taken, the next unreadable file goes to .bad.1.
    EXPECT_EQ(Read(path + ".bad").size(), engine::File::kMaxReadBytes + 1);
    Write(path, twice);
    Make();
    EXPECT_EQ(Read(path + ".bad.1"), twice) << "the player's lists are kept for repair";
}

TEST_F(AuctionDataManagerTest, AFailedWriteIsLoggedAndTheChangeStaysInMemory) {
    AuctionDataManager* m = Make();
    // The data folder vanishes under the game and a plain file takes its name.
    std::filesystem::remove_all(dataDir);
    // With a plain file under the folder's name, nothing can be created below it, so the saves
    // that follow must fail.
    Write(dataDir, "not a folder");

    m->SaveAuctionItemData(5, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error saving auction item data for itemID 5: "));
    EXPECT_FALSE(log.Contains("Auction data saved."));
    // The failed write does not roll the change back, so the game goes on with the flag it just
    // set.
    EXPECT_EQ(*m->GetAuctionItemData(5), (std::vector<AuctionItemData>{{5, true}}));

    m->SaveAuctionData(2, 0, 1, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error saving auction data: "));
    EXPECT_EQ(m->GetAuctionUnitsNotCompletedByArea(2)->size(), 1u);
}

TEST_F(AuctionDataManagerTest, SoldFlagsAreKeptPerUnitAndAnEndedAuctionDropsItsUnitsFlags) {
    AuctionDataManager* m = Make();
    // A flag is identified by item ID, area and unit together. Item 101 is saved for two units and
    // once without a unit, which gives three entries in its one record; the missing area and unit
    // are stored as -1.
    m->SaveAuctionItemData(101, true, 0, 1);
    m->SaveAuctionItemData(101, true, 0, 2);
    m->SaveAuctionItemData(101, false, 0, 1);  // the same unit's flag again: updated
    m->SaveAuctionItemData(101, true);         // as earlier versions wrote it
    m->SaveAuctionItemData(102, true, 0, 1);
    ASSERT_EQ(m->auctionDataList.size(), 2u) << "one record per item ID";
    EXPECT_EQ(*m->GetAuctionItemData(101),
              (std::vector<AuctionItemData>{{101, false, 0, 1}, {101, true, 0, 2}, {101, true, -1, -1}}));

    m->SaveAuctionData(0, 1, 4, false);
    EXPECT_EQ(m->GetAuctionItemData(101)->size(), 3u) << "choosing the unit is not yet a new lot";
    // Ending unit 1's auction in area 0 removes that unit's flags under both items: 101 goes from
    // three entries to two, 102 from one to none.
    m->SaveAuctionData(0, 1, 4, true);
    Destroy(m->gameObject());
    AuctionDataManager* again = Make();  // a restart reads what was written
    EXPECT_EQ(*again->GetAuctionItemData(101), (std::vector<AuctionItemData>{{101, true, 0, 2}, {101, true, -1, -1}}))
        << "unit 1's flags go; another unit's and the unit-less one stay";
    EXPECT_TRUE(again->GetAuctionItemData(102)->empty());
}
