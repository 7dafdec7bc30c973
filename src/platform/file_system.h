// The file operations every writer is made of (the editor's levels and proofs, the
// settings file, screenshots), one step at a time, so that a test can make any step fail
// or stop there as a crash would, and look at what a crash leaves. The desktop hands its
// users the real disk (src/host/disk_file_system.h); nothing above the hosts touches it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file, or nothing when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& path) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    virtual bool createFolders(const std::filesystem::path& folder) = 0;

    // One file at a time: created (or emptied), written, flushed to the disk, closed.
    // Bytes written but not flushed may be lost in a power cut.
    virtual bool open(const std::filesystem::path& path) = 0;
    virtual bool write(std::string_view bytes) = 0;
    virtual bool flush() = 0;
    virtual bool close() = 0;

    // Replaces `to` with `from` in one step: a reader sees the old file or the new one.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // The same, but only while nothing is named `to`: false, and nothing moved, when it is.
    virtual bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes the renames in the folder last through a power cut.
    virtual bool syncFolder(const std::filesystem::path& folder) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
};

// The editor's name for it, from before the settings and screenshots shared it.
using EditorFileSystem = FileSystem;

}  // namespace wendle
