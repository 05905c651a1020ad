/*
 * Reads and saves whole files so that a failed save leaves the previous content in place.
 * WriteAllText fills a temporary beside the target, syncs it and renames it over the target;
 * ReadAllText accepts only regular files up to a size limit. Failures leave their reason in a
 * per-thread string that lastError returns. A fault hook can make the steps of a save fail on
 * demand.
 */
#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

File::FaultHook& Hook() {
    static File::FaultHook hook;
    return hook;
}

// Kept per thread, so a failure elsewhere cannot overwrite it. Success does not clear it, so it
// tells something only right after a failed call.
std::string& LastError() {
    thread_local std::string error;
    return error;
}

// Without a hook the answer is 0 and the real call goes ahead. Otherwise a non-zero answer is
// taken as the errno of a failed step, except for kShortWrite during a write.
int Inject(FileOp op) { return Hook() ? Hook()(op) : 0; }

std::string ErrnoText(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    // The temporary shares the target's folder, which keeps the later rename within one directory.
    // Process id and counter keep names apart between processes and threads; TempOwner parses this
    // same format, so the two must change together.
    name << path << ".tmp-" << getpid() << "-" << counter++;
    return name.str();
}

// Returns false so that a caller can log, record the reason and leave in one statement.
bool Fail(const std::string& path, const std::string& step, int error) {
    LastError() = step + ": " + ErrnoText(error);
    Log::Error("Can't save '" + path + "' (" + LastError() + "); the previous file is kept");
    return false;
}

bool Refuse(std::string reason) {
    LastError() = std::move(reason);
    return false;
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

std::string TooLarge(std::size_t maxBytes) {
    // Shifting by 20 bits turns bytes into whole megabytes: 67108864 shows as 64.
    return "it is larger than " + std::to_string(maxBytes >> 20) + " MB, more than any file of the game";
}

/// The process id in "<name>.tmp-<pid>-<n>", or 0 when `entry` is not a temporary of `name`.
pid_t TempOwner(const std::string& entry, const std::string& name) {
    std::string prefix = name + ".tmp-";
    // For the name save.json, the entry save.json.tmp-412-0 gives 412, while save.json.tmp-412 and
    // save.json.tmp-412-0x give 0, so files that merely look similar are not removed.
    if (entry.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* p = entry.c_str() + prefix.size();
    char* end = nullptr;
    long pid = std::strtol(p, &end, 10);
    if (end == p || *end != '-' || pid <= 0) return 0;
    const char* n = end + 1;
    std::strtoul(n, &end, 10);
    if (end == n || *end != '\0') return 0;
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only asks whether the process exists. EPERM means it does, but
// belongs to another user.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

/// Removes the temporaries of `path` whose writer is gone. Ours are left alone: another thread
/// may be writing one right now.
void RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    std::string name = fs::path(path).filename().string();
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(path), ec)) {
        std::string entryName = entry.path().filename().string();
        pid_t owner = TempOwner(entryName, name);
        if (owner == 0 || owner == getpid() || Running(owner)) continue;
        if (::unlink(entry.path().c_str()) == 0)
            Log::Info("Removed '" + entry.path().string() + "', left by an unfinished save of process " +
                      std::to_string(owner));
    }
}

/// True the first time a path is written in this process.
bool FirstWrite(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> written;
    std::lock_guard<std::mutex> lock(mutex);
    // The insert reports true only for a path not yet in the set, and the lock lets just one
    // thread get that answer.
    return written.insert(path).second;
}

}  // namespace

void File::SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }
const std::string& File::lastError() { return LastError(); }

bool File::ReadAllText(const std::string& path, std::string& text, std::size_t maxBytes) {
    // Told by the path first, so a FIFO or device is never opened (opening one can block or act).
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return Refuse(ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) return Refuse(KindOf(st.st_mode));
    // Non-blocking and no controlling terminal, in case the path was swapped since.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Refuse(ErrnoText(errno));
    // The reason arrives as a finished string, so whatever close does to errno cannot change it.
    auto refuse = [&](std::string reason) {
        ::close(fd);
        return Refuse(std::move(reason));
    };
    // Type and size are asked again of the open descriptor, so they describe the file that is
    // about to be read.
    if (::fstat(fd, &st) != 0) return refuse(ErrnoText(errno));
    if (!S_ISREG(st.st_mode)) return refuse(KindOf(st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refuse(TooLarge(maxBytes));
    std::string result;
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            return refuse(ErrnoText(errno));
        }
        if (n == 0) break;
        result.append(buffer, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (result.size() > maxBytes) return refuse(TooLarge(maxBytes));
    }
    ::close(fd);
    // The caller's string changes only here, so a refused read leaves it as it was.
    text = std::move(result);
    return true;
}

bool File::WriteAllText(const std::string& path, std::string_view text) {
    // Leftovers are looked for only before the first write to a path, so later saves do not scan
    // the folder.
    if (FirstWrite(path)) RemoveStaleTemporaries(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempNameFor(path);
        if (int injected = Inject(FileOp::Open)) {
            errno = injected;
        } else {
            // O_EXCL makes the open fail when the name exists, so a temporary of another writer is
            // never truncated.
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        }
        // Only a name already taken leads to another try, with the next counter value. Other
        // errors end the save at once.
        if (fd < 0 && errno != EEXIST) return Fail(path, "create " + temp, errno);
    }
    if (fd < 0) return Fail(path, "create " + temp, EEXIST);

    // Ends a save after the temporary exists: closes it if still open, removes it and reports the
    // step. The error is passed by value because close and unlink may change errno.
    auto abandon = [&](const std::string& step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, step, error);
    };

    std::size_t done = 0;
    while (done < text.size()) {
        std::size_t want = text.size() - done;
        int injected = Inject(FileOp::Write);
        if (injected > 0) return abandon("write", injected);
        // A simulated short write asks for half the rest, rounded up: 5 bytes become 3 and 1 stays
        // 1, so the loop still advances.
        if (injected == kShortWrite) want = (want + 1) / 2;
        ssize_t n = ::write(fd, text.data() + done, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write", errno);
        }
        if (n == 0) return abandon("write", EIO);
        // A write may take fewer bytes than asked, so the next round continues from here.
        done += static_cast<std::size_t>(n);
    }
    if (int injected = Inject(FileOp::Sync)) return abandon("fsync", injected);
    // The data has to reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an incomplete file.
    if (::fsync(fd) != 0) return abandon("fsync", errno);
    // The hook is asked first but its answer is used after the real close, so a simulated failure
    // does not leak the descriptor.
    int injectedClose = Inject(FileOp::Close);
    int closed = ::close(fd);
    // Keeps abandon from closing the number again, which by then may belong to a file opened by
    // another thread.
    fd = -1;
    if (injectedClose) return abandon("close", injectedClose);
    if (closed != 0) return abandon("close", errno);
    if (int injected = Inject(FileOp::Rename)) return abandon("rename", injected);
    // The rename replaces the target in one step: someone opening the path gets either the old
    // file or the whole new one.
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("rename", errno);

    // The new content is in place; syncing the folder only makes the rename survive a power
    // cut. A failure here is worth a warning, not a failed save.
    std::string folder = FolderOf(path);
    int injected = Inject(FileOp::SyncFolder);
    int dirFd = injected ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        if (::fsync(dirFd) != 0) injected = errno;
        ::close(dirFd);
    } else if (!injected) {
        injected = errno;
    }
    // By now this holds a simulated or a real error alike; 0 means the folder was synced.
    if (injected) Log::Warning("Saved '" + path + "' but could not sync its folder: " + ErrnoText(injected));
    return true;
}

bool File::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string File::FreeBadName(const std::string& path) {
    // lstat, so a dangling link of that name counts as taken too.
    struct stat st;
    std::string bad = path + ".bad";
    // Tries save.json.bad, then save.json.bad.1, save.json.bad.2 and so on until a name is free.
    for (int i = 1; ::lstat(bad.c_str(), &st) == 0; ++i) bad = path + ".bad." + std::to_string(i);
    return bad;
}

// Returns the new name, or an empty string with the reason in lastError; nothing is logged here.
std::string File::MoveAside(const std::string& path) {
    std::string bad = FreeBadName(path);
    if (::rename(path.c_str(), bad.c_str()) == 0) return bad;
    LastError() = ErrnoText(errno);
    return {};
}

bool File::Delete(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LastError() = ErrnoText(errno);
    Log::Error("Can't delete '" + path + "': " + LastError());
    return false;
}

}  // namespace engine
