#include "engine/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {
namespace {

File::FaultHook& Hook() {
    static File::FaultHook hook;
    return hook;
}

std::string& LastError() {
    thread_local std::string error;
    return error;
}

int Inject(FileOp op) { return Hook() ? Hook()(op) : 0; }

std::string ErrnoText(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    std::ostringstream name;
    name << path << ".tmp-" << getpid() << "-" << counter++;
    return name.str();
}

bool Fail(const std::string& path, const std::string& step, int error) {
    LastError() = step + ": " + ErrnoText(error);
    Log::Error("Can't save '" + path + "' (" + LastError() + "); the previous file is kept");
    return false;
}

}  // namespace

void File::SetFaultHook(FaultHook hook) { Hook() = std::move(hook); }
const std::string& File::lastError() { return LastError(); }

bool File::ReadAllText(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LastError() = ErrnoText(errno);
        return false;
    }
    std::string result;
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            LastError() = ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        result.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    text = std::move(result);
    return true;
}

bool File::WriteAllText(const std::string& path, std::string_view text) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempNameFor(path);
        if (int injected = Inject(FileOp::Open)) {
            errno = injected;
        } else {
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        }
        if (fd < 0 && errno != EEXIST) return Fail(path, "create " + temp, errno);
    }
    if (fd < 0) return Fail(path, "create " + temp, EEXIST);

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
        if (injected == kShortWrite) want = (want + 1) / 2;
        ssize_t n = ::write(fd, text.data() + done, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write", errno);
        }
        if (n == 0) return abandon("write", EIO);
        done += static_cast<std::size_t>(n);
    }
    if (int injected = Inject(FileOp::Sync)) return abandon("fsync", injected);
    if (::fsync(fd) != 0) return abandon("fsync", errno);
    int injectedClose = Inject(FileOp::Close);
    int closed = ::close(fd);
    fd = -1;
    if (injectedClose) return abandon("close", injectedClose);
    if (closed != 0) return abandon("close", errno);
    if (int injected = Inject(FileOp::Rename)) return abandon("rename", injected);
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
    if (injected) Log::Warning("Saved '" + path + "' but could not sync its folder: " + ErrnoText(injected));
    return true;
}

bool File::Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool File::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LastError() = ErrnoText(errno);
    Log::Error("Can't delete '" + path + "': " + LastError());
    return false;
}

}  // namespace engine
