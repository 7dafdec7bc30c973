// Memory files mirrored into localStorage. A flush is what makes a file last: it stores
// the file's whole bytes under its own name; a rename then moves that stored copy, so the
// kept files follow the same steps (temporary file, flush, rename) as on a disk, and a
// page closed half-way through a save keeps the old level whole.
#include "programs/page_editor/stored_file_system.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "host/disk_file_system.h"
#include "platform/read_limits.h"
#include "programs/page_editor/page_storage.h"

namespace wendle {

namespace {

constexpr std::string_view KeyPrefix = "wendle.file:";
constexpr std::string_view TemporarySuffix = ".tmp";

// The kept name of a file: its path under the data folder, or nothing outside it.
std::optional<std::string> keyOf(const std::filesystem::path& dataFolder, const std::filesystem::path& path) {
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(dataFolder.lexically_normal());
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        if (part == ".." || part == ".") return std::nullopt;
    }
    return std::string(KeyPrefix) + relative.generic_string();
}

// A kept name read back: a plain relative path of letters, digits and ._- parts only.
std::optional<std::filesystem::path> pathOfKey(std::string_view key) {
    key.remove_prefix(KeyPrefix.size());
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-' || c == '/';
    };
    if (key.empty() || key.front() == '/' || !std::all_of(key.begin(), key.end(), allowed)) return std::nullopt;
    const std::filesystem::path path{std::string(key)};
    for (const auto& part : path) {
        if (part == ".." || part == "." || part.empty()) return std::nullopt;
    }
    return path;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

class StoredFileSystem final : public FileSystem {
public:
    explicit StoredFileSystem(std::filesystem::path dataFolder)
        : memory_(makeDiskFileSystem()), dataFolder_(std::move(dataFolder)) {}

    std::optional<std::string> read(const std::filesystem::path& path) override { return memory_->read(path); }
    bool exists(const std::filesystem::path& path) override { return memory_->exists(path); }
    bool createFolders(const std::filesystem::path& folder) override { return memory_->createFolders(folder); }

    bool open(const std::filesystem::path& path) override {
        openPath_ = path;
        written_.clear();
        return memory_->open(path);
    }

    bool write(std::string_view bytes) override {
        if (!memory_->write(bytes)) return false;
        written_ += bytes;
        return true;
    }

    bool writeAt(std::uint64_t offset, std::string_view bytes) override {
        if (offset + bytes.size() > written_.size() || !memory_->writeAt(offset, bytes)) return false;
        written_.replace(offset, bytes.size(), bytes);
        return true;
    }

    bool flush() override {
        if (!memory_->flush()) return false;
        const std::optional<std::string> key = keyOf(dataFolder_, openPath_);
        return !key || page_storage::store(*key, written_);
    }

    bool close() override { return memory_->close(); }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return moveKept(from, to) && memory_->rename(from, to);
    }

    // The page runs one program at a time on one thread: nothing can take `to` between
    // the look and the move.
    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (memory_->exists(to)) return false;
        return moveKept(from, to) && memory_->rename(from, to);
    }

    bool syncFolder(const std::filesystem::path&) override { return true; }

    void remove(const std::filesystem::path& path) override {
        if (const std::optional<std::string> key = keyOf(dataFolder_, path)) page_storage::forget(*key);
        memory_->remove(path);
    }

    int error() const override { return memory_->error(); }
    std::string freshText() override { return memory_->freshText(); }
    std::vector<std::string> names(const std::filesystem::path& folder) override { return memory_->names(folder); }
    std::optional<std::filesystem::file_time_type> modified(const std::filesystem::path& path) override {
        return memory_->modified(path);
    }
    // The page keeps no links: a stored file is always a plain one.
    std::filesystem::path linkTarget(const std::filesystem::path& path) override { return path; }

private:
    // The kept copy of `from` becomes `to`'s: stored under the new name before the old
    // one is forgotten, so a page closed in between keeps the file under both.
    bool moveKept(const std::filesystem::path& from, const std::filesystem::path& to) {
        const std::optional<std::string> fromKey = keyOf(dataFolder_, from);
        const std::optional<std::string> toKey = keyOf(dataFolder_, to);
        if (!fromKey || !toKey) return true;
        const std::optional<std::string> bytes = page_storage::load(*fromKey);
        if (!bytes || !page_storage::store(*toKey, *bytes)) return false;
        page_storage::forget(*fromKey);
        return true;
    }

    std::unique_ptr<FileSystem> memory_;
    std::filesystem::path dataFolder_;
    std::filesystem::path openPath_;
    std::string written_;
};

}  // namespace

std::unique_ptr<FileSystem> makeStoredFileSystem(const std::filesystem::path& dataFolder) {
    return std::make_unique<StoredFileSystem>(dataFolder);
}

void restoreStoredFiles(const std::filesystem::path& dataFolder) {
    for (const std::string& key : page_storage::keysStartingWith(KeyPrefix)) {
        const std::optional<std::filesystem::path> relative = pathOfKey(key);
        if (!relative || endsWith(key, TemporarySuffix)) {
            page_storage::forget(key);
            continue;
        }
        const std::optional<std::string> bytes = page_storage::load(key);
        if (!bytes) continue;
        if (bytes->size() > read_limits::StoredFile.bytes) {
            std::cerr << "wendle: " << key << " in the page's storage is larger than "
                      << sizeText(read_limits::StoredFile.bytes) << ", more than " << read_limits::StoredFile.kind
                      << " holds; it is left out\n";
            continue;
        }
        const std::filesystem::path path = dataFolder / *relative;
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream(path, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    }
}

}  // namespace wendle
