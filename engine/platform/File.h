#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The steps of an atomic write, for fault injection in tests.
enum class FileOp { Open, Write, Sync, Close, Rename, SyncFolder };

/// Whole-file text access. Every save of the game goes through WriteAllText, which replaces a
/// file atomically: readers (and a crash at any moment) see the old content or the new one,
/// never a mix, an empty file or a stray temporary.
class File {
public:
    /// The most ReadAllText reads: no file of the game comes near it.
    static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

    /// The whole file into `text`; false when it is missing or unreadable (reason in lastError).
    /// Only a regular file (or a link to one) of at most `maxBytes` is read: a FIFO or device
    /// could block or never end, so each is refused without reading it.
    static bool ReadAllText(const std::string& path, std::string& text, std::size_t maxBytes = kMaxReadBytes);
    /// Writes `text` to a unique temporary file beside `path`, syncs it, renames it over `path`
    /// and syncs the folder. On failure the old file is left byte for byte, the temporary is
    /// removed, the reason is logged as an error and false is returned. The first write of a
    /// path in a process first removes the temporaries of that path left by processes that are
    /// no longer running (a crash or kill mid-write), with a log line.
    static bool WriteAllText(const std::string& path, std::string_view text);
    /// Renames `path` to the first free "<path>.bad", "<path>.bad.1", ... so an unreadable file
    /// is kept for repair and never overwritten; the new path, or empty (reason in lastError).
    static std::string MoveAside(const std::string& path);
    /// The first free name MoveAside would use.
    static std::string FreeBadName(const std::string& path);
    static bool Exists(const std::string& path);
    /// Removes a file; true when it is gone afterwards (also when it never existed).
    static bool Delete(const std::string& path);
    /// Why the last failing call of this thread failed.
    static const std::string& lastError();

    /// Test hook, called before each step of a write: return an errno value to make the step
    /// fail with it, 0 to let it run, or kShortWrite to make a write step write half its bytes.
    using FaultHook = std::function<int(FileOp)>;
    static void SetFaultHook(FaultHook hook);
    static constexpr int kShortWrite = -1;
};

}  // namespace engine
