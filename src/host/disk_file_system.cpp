// The file steps on the real disk: write, fsync and rename through POSIX.
#include "host/disk_file_system.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/read_limits.h"

namespace wendle {

namespace {

// Nobody else may read a file while it is being written; once whole, it gets the mode
// every file the program writes has.
constexpr mode_t WritingMode = 0600;
constexpr mode_t FileMode = 0644;
// 32 symbols, so each random byte picks one without favouring any.
constexpr std::string_view FreshAlphabet = "abcdefghijklmnopqrstuvwxyz234567";
// Each symbol carries 5 bits, so a text holds 60 random bits.
constexpr std::size_t FreshLength = 12;

// The process's umask, read once: reading it means setting it, so never again while
// other threads might be making files.
mode_t processUmask() {
    static const mode_t mask = [] {
        // umask can only be read by setting it. Until the old value is back, a file made by
        // another thread would get no masking at all.
        const mode_t old = ::umask(0);
        ::umask(old);
        return old;
    }();
    return mask;
}

// Holds at most one open file, in fd_, which open() sets and the write, flush and close steps use.
// A step that fails through failed() leaves its errno in error_ and returns false. Success does
// not clear error_, so it means something only right after a failure. The lookups, such as read,
// exists and names, report through their results and leave error_ alone.
class DiskFileSystem final : public FileSystem {
public:
    explicit DiskFileSystem(std::function<std::string()> freshText) : freshText_(std::move(freshText)) {
        // Reads the umask at construction, so that flush() later finds it cached and does not
        // touch the process's setting while other threads run.
        processUmask();
    }
    // A file still open is closed here, and a failure to close it goes unreported.
    ~DiskFileSystem() override { closeFile(); }

    std::optional<std::string> read(const std::filesystem::path& path) override {
        try {
            // Only a FileReadError becomes an empty result; other exceptions pass to the caller.
            return readRegularFile(path, read_limits::EditorFile);
        } catch (const FileReadError&) {
            return std::nullopt;
        }
    }

    bool exists(const std::filesystem::path& path) override {
        std::error_code error;
        return std::filesystem::exists(path, error);
    }

    bool createFolders(const std::filesystem::path& folder) override {
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        std::error_code looked;
        // Success is judged by the folder being there at the end, so one that already existed is
        // fine. ENOTDIR stands in when creation gave no error and yet the path is no folder.
        if (std::filesystem::is_directory(folder, looked)) return true;
        return failed(made ? made.value() : ENOTDIR);
    }

    bool open(const std::filesystem::path& path) override {
        closeFile();
        // O_EXCL makes the call fail when the name is taken, so an existing file is never
        // truncated or written over. O_CLOEXEC keeps the descriptor out of programs started later.
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, WritingMode);
        return fd_ >= 0 || failed(errno);
    }

    bool write(std::string_view bytes) override {
        // The system may take fewer bytes than offered, so the rest goes round again. An
        // interrupted call is retried with the same bytes, and a count of zero is treated as a
        // full disk, which keeps the loop from spinning.
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return failed(errno);
            if (written == 0) return failed(ENOSPC);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool writeAt(std::uint64_t offset, std::string_view bytes) override {
        for (auto at = static_cast<off_t>(offset); !bytes.empty();) {
            // pwrite does not move the file position, so a later write() goes on from where the
            // last one stopped. The offset has to be advanced by hand here.
            const ssize_t written = ::pwrite(fd_, bytes.data(), bytes.size(), at);
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return failed(errno);
            if (written == 0) return failed(ENOSPC);
            bytes.remove_prefix(static_cast<std::size_t>(written));
            at += written;
        }
        return true;
    }

    bool flush() override {
        // fchmod ignores the umask, so it is applied by hand: 0644 under a umask of 027 gives
        // 0640. It comes before fsync so that the new mode is flushed along with the bytes.
        if (::fchmod(fd_, FileMode & ~processUmask()) != 0) return failed(errno);
        return ::fsync(fd_) == 0 || failed(errno);
    }

    bool close() override { return closeFile(); }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 || failed(errno);
    }

    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        // EINVAL and ENOSYS mean the flag is not supported here, so the link route below is tried.
        // Other errors, such as EEXIST for a taken name, are final.
        if (errno != EINVAL && errno != ENOSYS) return failed(errno);
#endif
        // Where the file system cannot rename without replacing: a second name that fails
        // when taken, then the first one dropped.
        if (::link(from.c_str(), to.c_str()) != 0) return failed(errno);
        return ::unlink(from.c_str()) == 0 || failed(errno);
    }

    bool syncFolder(const std::filesystem::path& folder) override {
        // A rename changes the folder's entries, and syncing the file alone does not put those on
        // disk.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return failed(errno);
        // errno is saved before the close below, which could overwrite it.
        const bool synced = ::fsync(fd) == 0 || failed(errno);
        ::close(fd);
        return synced;
    }

    void remove(const std::filesystem::path& path) override {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    int error() const override { return error_; }

    // An empty function, the default of makeDiskFileSystem, selects the system's random source.
    std::string freshText() override { return freshText_ ? freshText_() : systemFreshText(); }

    std::vector<std::string> names(const std::filesystem::path& folder) override {
        std::vector<std::string> found;
        std::error_code error;
        // An error ends the walk and keeps the names found so far, so a folder that cannot be
        // opened gives an empty list. The order of the names is unspecified.
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            found.push_back(entry->path().filename().string());
        }
        return found;
    }

    std::optional<std::filesystem::file_time_type> modified(const std::filesystem::path& path) override {
        std::error_code error;
        const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
        if (error) return std::nullopt;
        return time;
    }

    std::filesystem::path linkTarget(const std::filesystem::path& path) override {
        std::error_code error;
        // symlink_status looks at the link itself, where status would follow it. A path that is no
        // link comes back unchanged.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
        std::filesystem::path target = std::filesystem::canonical(path, error);
        // A link whose target does not exist cannot be resolved, so the link's own path is
        // returned.
        return error ? path : target;
    }

private:
    // Keeps why a step failed; false, for the step to return.
    bool failed(int errorNumber) {
        error_ = errorNumber;
        return false;
    }

    bool closeFile() {
        if (fd_ < 0) return true;
        const int fd = fd_;
        // Cleared before closing so that the descriptor is closed once even if close fails; its
        // number may by then belong to another file.
        fd_ = -1;
        return ::close(fd) == 0 || failed(errno);
    }

    std::function<std::string()> freshText_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace

std::unique_ptr<FileSystem> makeDiskFileSystem(std::function<std::string()> freshText) {
    return std::make_unique<DiskFileSystem>(std::move(freshText));
}

std::string systemFreshText() {
    unsigned char random[FreshLength];
    if (::getentropy(random, sizeof random) != 0) {
        throw std::system_error(errno, std::generic_category(), "no random numbers from the system");
    }
    std::string text;
    // A byte of 77 leaves 13 after division by 32, which picks "n".
    for (const unsigned char byte : random) text += FreshAlphabet[byte % FreshAlphabet.size()];
    return text;
}

}  // namespace wendle
