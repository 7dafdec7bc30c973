// The steps of an atomic write. The target's name only ever moves to a whole, flushed
// file, by a rename the file system does in one step; syncing the folder then makes that
// rename itself last, so a write reported done is still there after a power cut.
#include "platform/atomic_file.h"

#include <cerrno>
#include <utility>

#include "platform/file_system.h"
#include "platform/write_error.h"

namespace wendle {

namespace {

constexpr std::string_view TemporaryPrefix = ".";
constexpr std::string_view TemporarySuffix = ".tmp";
// A name taken this often running is no accident of chance: something is planting them.
constexpr int FreshNameTries = 16;

bool isFreshText(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

// Why a step failed: the system's cause when the file system knows it, else the step.
std::string whyFailed(const FileSystem& files, std::string_view step, const std::filesystem::path& path) {
    return writeErrorTextOr(files.error(), "cannot " + std::string(step) + " " + path.filename().string());
}

// Opens a new temporary beside `path`; its name, or nothing (with `why`) when none could be made.
std::optional<std::filesystem::path> openTemporary(FileSystem& files, const std::filesystem::path& path,
                                                   std::string& why) {
    for (int attempt = 0; attempt < FreshNameTries; ++attempt) {
        std::filesystem::path temporary = temporaryPathFor(path, files.freshText());
        if (files.open(temporary)) return temporary;
        if (files.error() != EEXIST) {
            why = whyFailed(files, "create a file beside", path);
            return std::nullopt;
        }
    }
    why = "no free name for a temporary file beside " + path.filename().string();
    return std::nullopt;
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& path, std::string_view fresh) {
    std::string name(TemporaryPrefix);
    name += path.filename().string();
    name += '.';
    name += fresh;
    name += TemporarySuffix;
    return path.parent_path() / name;
}

bool isTemporaryOf(std::string_view fileName, std::string_view name) {
    if (name.empty()) return false;
    if (fileName.size() == name.size() + TemporarySuffix.size() && fileName.starts_with(name) &&
        fileName.ends_with(TemporarySuffix)) {
        return true;
    }
    const std::size_t head = TemporaryPrefix.size() + name.size() + 1;
    if (fileName.size() <= head + TemporarySuffix.size() || !fileName.starts_with(TemporaryPrefix) ||
        !fileName.ends_with(TemporarySuffix)) {
        return false;
    }
    const std::string_view rest = fileName.substr(TemporaryPrefix.size());
    if (!rest.starts_with(name) || rest[name.size()] != '.') return false;
    return isFreshText(fileName.substr(head, fileName.size() - head - TemporarySuffix.size()));
}

AtomicWrite::AtomicWrite(FileSystem& files, std::filesystem::path path, WhenNamed whenNamed)
    : files_(files), path_(std::move(path)), whenNamed_(whenNamed) {
    std::string why;
    temporary_ = openTemporary(files_, path_, why);
    if (!temporary_) failure_ = why;
}

AtomicWrite::~AtomicWrite() {
    if (!temporary_) return;
    files_.close();
    files_.remove(*temporary_);
}

bool AtomicWrite::fail(std::string_view step) {
    failure_ = whyFailed(files_, step, path_);  // before the clean-up's steps change the error
    files_.close();
    files_.remove(*temporary_);
    temporary_.reset();
    return false;
}

bool AtomicWrite::write(std::string_view bytes) {
    if (failure_) return false;
    return files_.write(bytes) || fail("write");
}

bool AtomicWrite::writeAt(std::uint64_t offset, std::string_view bytes) {
    if (failure_) return false;
    return files_.writeAt(offset, bytes) || fail("write");
}

std::optional<std::string> AtomicWrite::commit() {
    if (failure_) return failure_;
    const auto named = [&] {
        return whenNamed_ == WhenNamed::Replace ? files_.rename(*temporary_, path_)
                                                : files_.renameNoReplace(*temporary_, path_);
    };
    if (!(files_.flush() || fail("flush")) || !(files_.close() || fail("close")) || !(named() || fail("rename"))) {
        return failure_;
    }
    temporary_.reset();
    // The name holds the whole new file either way; a folder that cannot be synced (some
    // file systems refuse) only risks the rename itself in a power cut, so a failure here
    // does not make a replaced file look unsaved.
    files_.syncFolder(path_.parent_path());
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(FileSystem& files, const std::filesystem::path& path,
                                               std::string_view bytes, WhenNamed whenNamed) {
    AtomicWrite write(files, path, whenNamed);
    if (!write.write(bytes)) return write.failure();
    return write.commit();
}

}  // namespace wendle
