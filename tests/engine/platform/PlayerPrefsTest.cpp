/*
 * Runs PlayerPrefs against a real prefs.json in the fixture's data folder, covering typed values,
 * save timing, failed saves and damaged files. Set calls change memory, the end of a frame or Save
 * writes the file, and Reload drops the memory so that the next access reads from disk, which is
 * how these tests imitate a restart. Failures are forced through File's fault hook or by putting
 * odd content at the store's path. An unreadable store is renamed to the first free name among
 * .bad, .bad.1, .bad.2 and so on.
 */
#include "support/EngineTest.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

TEST_F(EngineTest, PrefsKeepTypedValuesAcrossARestart) {
    EXPECT_EQ(PlayerPrefs::FilePath(), dataDir + "/prefs.json");
    EXPECT_FALSE(PlayerPrefs::HasKey("totalCash"));
    EXPECT_EQ(PlayerPrefs::GetInt("totalCash"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivityValue"), 0.0f);
    PlayerPrefs::SetInt("totalCash", 5000);
    PlayerPrefs::SetInt("min", INT32_MIN);
    PlayerPrefs::SetFloat("sensitivityValue", 0.1f);
    // JSON has no literal for NaN, so the store needs its own way to write it. The string below
    // likewise needs its quotes and line break escaped.
    PlayerPrefs::SetFloat("odd", NAN);
    PlayerPrefs::SetString("name", "Ünit \"3\"\n");
    EXPECT_EQ(PlayerPrefs::GetFloat("totalCash", -1.0f), -1.0f) << "another type reads as the default";
    EXPECT_FALSE(File::Exists(PlayerPrefs::FilePath())) << "saved at the end of the frame";
    Frames(1);
    ASSERT_TRUE(File::Exists(PlayerPrefs::FilePath()));

    PlayerPrefs::Reload();  // as a new run would
    EXPECT_EQ(PlayerPrefs::GetInt("totalCash"), 5000);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivityValue"), 0.1f) << "floats come back exactly";
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("odd")));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünit \"3\"\n");

    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteAll();
    // The deletion has to reach the disk before Reload, or the old file would bring the keys back.
    Frames(1);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("totalCash"));
    EXPECT_EQ(PlayerPrefs::GetInt("totalCash"), 0);
}

TEST_F(EngineTest, PrefsSaveAtMostOnceAFrameAndAtShutdown) {
    int writes = 0;
    // The hook sees each file operation: returning 0 lets it go on, an errno value makes it fail.
    // A save ends in one rename onto the store, so counting renames counts saves.
    File::SetFaultHook([&](FileOp op) {
        if (op == FileOp::Rename) ++writes;
        return 0;
    });
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetInt("counter", i);
    // Fifty changes in one frame make one write, and the two further frames add none because
    // nothing is left to save.
    Frames(3);
    EXPECT_EQ(writes, 1);
    PlayerPrefs::SetInt("counter", 49);  // unchanged: no write
    Frames(1);
    EXPECT_EQ(writes, 1);
    // No frame runs after this change, so only the shutdown can write it.
    PlayerPrefs::SetInt("late", 1);
    Engine::Reset();  // the app's shutdown
    EXPECT_EQ(writes, 2);
    // The hook refers to the local counter and must not outlive it.
    File::SetFaultHook(nullptr);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("late"), 1);
}

TEST_F(EngineTest, UnreadablePrefsFileIsMovedAsideNeverOverwritten) {
    const std::string path = dataDir + "/prefs.json";
    // In turn: text that is not JSON, valid JSON whose top level is not an object, and bytes that
    // are not UTF-8.
    const char* bad[] = {"{not json", "[1, 2]", "\xff\xfe"};
    for (const char* text : bad) {
        ASSERT_TRUE(File::WriteAllText(path, text));
        PlayerPrefs::Reload();
        // Reload does not read the file itself; the HasKey below does. Clearing the log between
        // them leaves just the error of this load.
        log.Clear();
        EXPECT_FALSE(PlayerPrefs::HasKey("x"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json")) << text;
        EXPECT_FALSE(File::Exists(path));
    }
    std::string first;
    ASSERT_TRUE(File::ReadAllText(path + ".bad", first));
    EXPECT_EQ(first, "{not json") << "an earlier .bad file is never overwritten";
    EXPECT_TRUE(File::Exists(path + ".bad.1"));
    EXPECT_TRUE(File::Exists(path + ".bad.2"));

    // Entries of a readable file that make no sense are skipped, the rest kept.
    ASSERT_TRUE(File::WriteAllText(path, R"({"a": {"int": 3}, "b": {"int": 1e40}, "c": 7, "d": {"string": "ok"}})"));
    PlayerPrefs::Reload();
    // Entry b is beyond the int range and c is a bare number without a type, so both are dropped
    // while a and d survive.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "ok");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'c'"));
}

TEST_F(EngineTest, PrefsThatCannotBeSavedStayInMemory) {
    PlayerPrefs::SetInt("totalCash", 100);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Every write fails as if the disk were full, while other file operations go through.
    File::SetFaultHook([](FileOp op) { return op == FileOp::Write ? ENOSPC : 0; });
    PlayerPrefs::SetInt("totalCash", 200);
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
    EXPECT_EQ(PlayerPrefs::GetInt("totalCash"), 200) << "the game goes on with the new value";
    Frames(5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "no retry every frame";
    File::SetFaultHook(nullptr);
    // No value has changed since the failed attempt, so this works only if the store still counts
    // as unsaved.
    EXPECT_TRUE(PlayerPrefs::Save()) << "a later save writes what was kept";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("totalCash"), 200);
}

// Tab-indented, the store's text is larger than the text it was read from: a file near the read
// limit once came back past it, and the next start moved every preference aside.
TEST_F(EngineTest, PrefsNeverWriteAFileTooLargeToReadBack) {
    PlayerPrefs::SetInt("totalCash", 100);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The string alone fills the read limit, so the key and the JSON around it push the text past
    // it.
    PlayerPrefs::SetString("note", std::string(File::kMaxReadBytes, 'x'));
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
    EXPECT_EQ(PlayerPrefs::GetString("note").size(), File::kMaxReadBytes) << "the value stays in memory";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("totalCash"), 100) << "the last file that fits is kept";
    EXPECT_FALSE(PlayerPrefs::HasKey("note"));
}

// A repeated key, a FIFO or an endless device where the store should be: unreadable, moved
// aside, never read until memory runs out or overwritten by the next save.
TEST_F(EngineTest, PrefsFileThatCannotBeTrustedIsMovedAsideWithoutHanging) {
    const std::string path = dataDir + "/prefs.json";
    // Many JSON readers silently keep one of two equal keys. Here the whole file is refused, so
    // neither amount is picked.
    const std::string twice = R"({"totalCash": {"int": 900000}, "totalCash": {"int": 0}})";
    ASSERT_TRUE(File::WriteAllText(path, twice));
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("totalCash"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field \"totalCash\" appears twice"));
    PlayerPrefs::SetInt("totalCash", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string kept;
    ASSERT_TRUE(File::ReadAllText(path + ".bad", kept));
    EXPECT_EQ(kept, twice);

    // The store saved above must go first, since mkfifo fails when the path exists.
    ASSERT_TRUE(File::Delete(path));
    // Opening a FIFO for reading normally blocks until a writer appears, so the load has to look
    // at the file type before it reads.
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("totalCash"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is a FIFO"));
    struct stat st;
    // lstat looks at the directory entry without opening it, so the test cannot block on the FIFO
    // either.
    ASSERT_EQ(::lstat((path + ".bad.1").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "moved aside as it was";

    // The device never reaches an end, so a read to the end would not return. The path is free
    // again because the FIFO was moved aside.
    fs::create_symlink("/dev/zero", path);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("totalCash"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is a device"));
    // The link itself is renamed; its target stays where it is.
    EXPECT_TRUE(fs::is_symlink(path + ".bad.2"));
}

// Dropping an unreadable entry loses it at the next save, so the file as it was is kept first,
// once: the store is rewritten without the entry and later starts make no more copies.
TEST_F(EngineTest, PrefsKeepTheWholeFileAsideTheFirstTimeAnEntryIsDropped) {
    const std::string path = dataDir + "/prefs.json";
    const std::string text = R"({"a": {"int": 3.0}, "b": {"int": 2.5}, "c": {"float": true}, "d": {"string": "ok"}})";
    ASSERT_TRUE(File::WriteAllText(path, text));
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3) << "a whole-valued number is a whole number";
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetString("d"), "ok");
    std::string kept;
    ASSERT_TRUE(File::ReadAllText(path + ".bad", kept));
    EXPECT_EQ(kept, text);

    // The test sets nothing here, so this frame saves only because dropping entries marks the
    // store as changed.
    Frames(1);
    PlayerPrefs::Reload();
    log.Clear();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "ok");
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "skipped")) << "the file was rewritten without the entries";
    EXPECT_FALSE(File::Exists(path + ".bad.1"));
}
