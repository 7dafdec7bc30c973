// The file operations every writer is made of (the editor's levels and proofs, the
// settings file, screenshots, a run's own outputs), one step at a time, so that a test can
// make any step fail or stop there as a crash would, and look at what a crash leaves. The
// desktop hands its users the real disk (src/host/disk_file_system.h); nothing above the
// hosts touches it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file, or nothing when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& path) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    virtual bool createFolders(const std::filesystem::path& folder) = 0;

    // One file at a time: made new, written, flushed to the disk, closed. Opening never
    // goes through a link and never reuses a name: anything with the name (a file, a link,
    // a dangling link) makes it fail with error() EEXIST. Bytes written but not flushed
    // may be lost in a power cut.
    virtual bool open(const std::filesystem::path& path) = 0;
    virtual bool write(std::string_view bytes) = 0;
    // Writes over bytes the open file already has (a header only complete at the end).
    virtual bool writeAt(std::uint64_t offset, std::string_view bytes) = 0;
    virtual bool flush() = 0;
    virtual bool close() = 0;

    // Replaces `to` with `from` in one step: a reader sees the old file or the new one.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // The same, but only while nothing is named `to`: false, and nothing moved, when it is.
    virtual bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes the renames in the folder last through a power cut.
    virtual bool syncFolder(const std::filesystem::path& folder) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;

    // Why the last step that failed failed, as the system's error number; 0 when the
    // file system cannot tell.
    virtual int error() const { return 0; }
    // A short text of letters and digits nobody can guess, new each time: what makes the
    // names of temporary files unpredictable.
    virtual std::string freshText() = 0;
    // The names in a folder (files and links alike), in no order; none when it cannot be read.
    virtual std::vector<std::string> names(const std::filesystem::path& folder) = 0;
    // When the file was last written; nothing when it is missing.
    virtual std::optional<std::filesystem::file_time_type> modified(const std::filesystem::path& path) = 0;
    // The file a name ends at through any links, made absolute; the name itself when it is
    // no link or its links cannot be followed.
    virtual std::filesystem::path linkTarget(const std::filesystem::path& path) = 0;
};

// The editor's name for it, from before the settings and screenshots shared it.
using EditorFileSystem = FileSystem;

}  // namespace wendle
