// The file operations the editor's saving is made of, one step at a time, so that a
// test can make any step fail (or stop there, as a crash would) and look at the disk.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class EditorFileSystem {
public:
    virtual ~EditorFileSystem() = default;

    // The whole file, or nothing when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& path) = 0;
    virtual bool exists(const std::filesystem::path& path) = 0;
    virtual bool createFolders(const std::filesystem::path& folder) = 0;

    // One file at a time: created (or emptied), written, flushed to the disk, closed.
    virtual bool open(const std::filesystem::path& path) = 0;
    virtual bool write(std::string_view bytes) = 0;
    virtual bool flush() = 0;
    virtual bool close() = 0;

    // Replaces `to` with `from` in one step: a reader sees the old file or the new one.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes the renames in the folder last through a power cut.
    virtual bool syncFolder(const std::filesystem::path& folder) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
};

// The real disk, through POSIX calls.
std::unique_ptr<EditorFileSystem> makeDiskFileSystem();

}  // namespace wendle
