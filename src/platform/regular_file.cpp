// Opened without blocking (a FIFO's open would wait for a writer), looked at through the
// open descriptor (nothing can swap the file between the look and the read), then read
// in chunks until the end or one byte past the cap.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/byte_sizes.h"

namespace wendle {

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void refuse(const std::filesystem::path& path, std::string why) {
    throw FileReadError(path, std::move(why));
}

std::string systemReason(int error) { return std::strerror(error); }  // NOLINT(concurrency-mt-unsafe)

const char* kindOfNonFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "a device, not a file";
}

[[noreturn]] void refuseOverLimit(const std::filesystem::path& path, ReadLimit limit) {
    refuse(path, "larger than " + sizeText(limit.bytes) + ", more than " + std::string(limit.kind) + " holds");
}

}  // namespace

std::string sizeText(std::size_t bytes) {
    if (bytes % MiB == 0) return std::to_string(bytes / MiB) + " MiB";
    if (bytes % KiB == 0) return std::to_string(bytes / KiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string readRegularFile(const std::filesystem::path& path, ReadLimit limit) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) refuse(path, systemReason(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) refuse(path, systemReason(errno));
    if (!S_ISREG(info.st_mode)) refuse(path, kindOfNonFile(info.st_mode));
    if (static_cast<std::uintmax_t>(info.st_size) > limit.bytes) refuseOverLimit(path, limit);
    // The size seen above is only a hint (a file can grow while it is read): the reads ask
    // for it and one byte more, then go on in chunks up to one byte past the cap.
    const auto hint = static_cast<std::size_t>(info.st_size);
    std::string bytes;
    while (bytes.size() <= limit.bytes) {
        const std::size_t at = bytes.size();
        const std::size_t wanted = std::min(at <= hint ? hint - at + 1 : ChunkBytes, limit.bytes + 1 - at);
        bytes.resize(at + wanted);
        const ssize_t got = ::read(file.get(), bytes.data() + at, wanted);
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0) refuse(path, systemReason(errno));
        bytes.resize(at + static_cast<std::size_t>(got));
        if (got == 0) return bytes;
    }
    refuseOverLimit(path, limit);
}

}  // namespace wendle
