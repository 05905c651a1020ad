#include "support/EngineTest.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/File.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> FolderListing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
}

std::string Read(const std::string& path) {
    std::string text;
    EXPECT_TRUE(File::ReadAllText(path, text)) << path;
    return text;
}

struct FaultGuard {
    ~FaultGuard() { File::SetFaultHook(nullptr); }
};

}  // namespace

TEST_F(EngineTest, FailingWriteStepsLeaveTheOldFileOrTheNewOne) {
    // Like SQLite's I/O tests: the Nth step of a save fails, once (then the save is tried again)
    // or for good, for every N until a save gets through without reaching step N.
    FaultGuard guard;
    const std::string path = DataFolder::File("auctionData.json");
    const std::string oldText = "{\"old\": true}\n";
    const std::string newText = std::string(5000, 'n') + "\n";  // long enough for several writes
    const int errors[] = {ENOSPC, EIO, EROFS};
    for (bool persistent : {false, true}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE((persistent ? "for good, step " : "once, step ") + std::to_string(n));
            File::SetFaultHook(nullptr);
            ASSERT_TRUE(File::WriteAllText(path, oldText));
            int step = 0;
            bool reached = false;
            File::SetFaultHook([&](FileOp op) {
                ++step;
                // Every other write comes out short, so the loop has to carry on.
                if (step < n) return op == FileOp::Write && step % 2 == 0 ? File::kShortWrite : 0;
                if (step > n && !persistent) return 0;
                reached = true;
                return errors[n % 3];
            });
            log.Clear();
            bool saved = File::WriteAllText(path, newText);
            std::string now = Read(path);
            if (saved) {
                EXPECT_EQ(now, newText) << "reported success must mean the new content";
            } else {
                EXPECT_EQ(now, oldText) << "a failed save must leave the old file byte for byte";
                EXPECT_TRUE(log.Contains(LogLevel::Error, "auctionData.json")) << "the failure is logged";
            }
            EXPECT_EQ(FolderListing(DataFolder::Path()), std::vector<std::string>{"auctionData.json"})
                << "no temporary file may stay behind";
            if (!persistent && !saved) {
                EXPECT_TRUE(File::WriteAllText(path, newText)) << "the retry succeeds";
                EXPECT_EQ(Read(path), newText);
            }
            if (!reached) {
                EXPECT_TRUE(saved);
                EXPECT_GT(n, 6) << "open, several writes, fsync, close, rename and folder sync";
                break;
            }
        }
    }
}

TEST_F(EngineTest, FilesReadWriteExistDelete) {
    const std::string path = DataFolder::File("notes.txt");
    EXPECT_FALSE(File::Exists(path));
    std::string text = "kept";
    EXPECT_FALSE(File::ReadAllText(path, text));
    EXPECT_EQ(text, "kept") << "a failed read leaves the output alone";
    ASSERT_TRUE(File::WriteAllText(path, std::string("a\0b", 3)));
    EXPECT_EQ(Read(path), std::string("a\0b", 3));
    ASSERT_TRUE(File::WriteAllText(path, ""));
    EXPECT_EQ(Read(path), "");
    EXPECT_TRUE(File::Delete(path));
    EXPECT_FALSE(File::Exists(path));
    EXPECT_TRUE(File::Delete(path)) << "deleting what is gone is fine";

    // A folder that is not there: a clear error, nothing created.
    EXPECT_FALSE(File::WriteAllText(dataDir + "/missing/inner.json", "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing/inner.json"));
    EXPECT_FALSE(fs::exists(dataDir + "/missing"));
}

TEST_F(EngineTest, DataFolderOverrideHoldsConfigAndDataAndIsCreated) {
    std::string root = dataDir + "/nested/deeper";
    DataFolder::SetOverride(root + "/");
    EXPECT_EQ(DataFolder::Path(), root);
    EXPECT_EQ(DataFolder::ConfigPath(), root);
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_EQ(DataFolder::File("auctionData.json"), root + "/auctionData.json");

    // A folder that can't be made (its parent is a file): one error, the game goes on.
    ASSERT_TRUE(File::WriteAllText(dataDir + "/plain", "file"));
    DataFolder::SetOverride(dataDir + "/plain/sub");
    DataFolder::Path();
    DataFolder::Path();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(File::WriteAllText(DataFolder::File("x.json"), "x"));
}

// What is not a plain file of sane size is refused at once with the reason, never read: a FIFO
// would block the game and a device like /dev/zero would be read until memory ran out.
TEST_F(EngineTest, ReadingRefusesWhatIsNotAPlainFileOfSaneSize) {
    const std::string fifo = dataDir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(dataDir + "/folder");
    fs::create_symlink(fifo, dataDir + "/link-to-fifo");
    fs::create_symlink("/dev/zero", dataDir + "/link-to-device");
    fs::create_symlink(dataDir + "/loop", dataDir + "/loop");
    {
        std::ofstream big(dataDir + "/big");
        big.flush();
    }
    fs::resize_file(dataDir + "/big", File::kMaxReadBytes + 1);  // sparse: costs no disk

    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", "it is a FIFO, not a file"},
        {"link-to-fifo", "it is a FIFO, not a file"},
        {"link-to-device", "it is a device, not a file"},
        {"folder", "it is a folder, not a file"},
        {"big", "it is larger than 16 MB"},
        {"loop", "Too many levels of symbolic links"},
        {"missing", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "kept";
        EXPECT_FALSE(File::ReadAllText(dataDir + "/" + c.name, text));
        EXPECT_EQ(text, "kept");
        EXPECT_NE(File::lastError().find(c.reason), std::string::npos) << File::lastError();
    }

    ASSERT_TRUE(File::WriteAllText(dataDir + "/ten", "0123456789"));
    std::string text;
    EXPECT_TRUE(File::ReadAllText(dataDir + "/ten", text, 10));
    EXPECT_FALSE(File::ReadAllText(dataDir + "/ten", text, 9)) << "one byte past the limit";
}

// A save killed mid-write leaves "<file>.tmp-<pid>-<n>"; the next process to write the file
// clears those of dead processes, and only those.
TEST_F(EngineTest, WritingAFileFirstRemovesTemporariesOfDeadWriters) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string path = dataDir + "/save.json";
    const std::vector<std::string> kept = {
        "save.json.tmp-" + std::to_string(::getppid()) + "-1",  // its writer still runs
        "save.json.tmp-" + std::to_string(::getpid()) + "-99",  // ours: another thread may be writing it
        "other.json.tmp-" + dead + "-0",                        // another file's
        "save.json.tmp-" + dead + "-x",                         // not a name the writer makes
    };
    for (const std::string& name : kept) std::ofstream(dataDir + "/" + name) << "x";
    std::ofstream(path + ".tmp-" + dead + "-0") << "half a save";

    ASSERT_TRUE(File::WriteAllText(path, "whole"));
    EXPECT_FALSE(fs::exists(path + ".tmp-" + dead + "-0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Removed '" + path + ".tmp-" + dead + "-0'"));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dataDir + "/" + name)) << name;
    EXPECT_EQ(Read(path), "whole");
}
