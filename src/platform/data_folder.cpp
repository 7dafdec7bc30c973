// Resolving game file names: drive dropped, backslashes as separators, case-insensitive fallback.
#include "platform/data_folder.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/game_names.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

// The entry of `folder` called `part`, as written or else in any case.
std::optional<std::filesystem::path> findEntry(const std::filesystem::path& folder, const std::string& part) {
    std::error_code error;
    std::filesystem::path exact = folder / part;
    if (std::filesystem::exists(exact, error)) return exact;
    // The non-throwing increment: a folder that cannot be listed just holds no match.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (sameIgnoringCase(it->path().filename().string(), part)) return it->path();
    }
    return std::nullopt;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root, DataChanges changes) : root_(std::move(root)) {
    if (changes == DataChanges::Never) readBefore_ = std::make_shared<std::vector<ReadBefore>>();
}

std::filesystem::path DataFolder::resolve(std::string_view gameName) const {
    const std::vector<std::string> parts = gameNameParts(gameName);
    // Built only on failure: the level file is resolved on every repaint.
    const auto missing = [gameName](const char* message, const char* kind, const std::filesystem::path& path) {
        return FatalError(message, "opening " + std::string(gameName), std::string("no ") + kind + " " + path.string());
    };
    if (parts.empty() || memory_) throw missing("File not found", "file name in", root_);
    std::filesystem::path current = root_;
    std::error_code error;
    // A name that exists as written is what the walk below would find part by part,
    // for one look-up instead of two per part: the level file is opened on every repaint.
    std::filesystem::path exact = root_;
    for (const std::string& part : parts) exact /= part;
    if (std::filesystem::is_regular_file(exact, error)) return exact;
    if (!std::filesystem::is_directory(current, error)) throw missing("Path not found", "folder", current);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto next = findEntry(current, parts[i]);
        if (!next || !std::filesystem::is_directory(*next, error))
            throw missing("Path not found", "folder", current / parts[i]);
        current = *next;
    }
    auto file = findEntry(current, parts.back());
    if (!file || !std::filesystem::is_regular_file(*file, error))
        throw missing("File not found", "file", current / parts.back());
    return *file;
}

std::string DataFolder::read(std::string_view gameName, ReadLimit limit, const char* refusal) const {
    if (memory_) return memory_->read(gameName, limit, refusal);
    if (readBefore_) {
        for (const ReadBefore& read : *readBefore_) {
            if (read.gameName == gameName && read.limit == limit.bytes) return read.bytes;
        }
    }
    const std::filesystem::path path = resolve(gameName);
    std::string bytes;
    try {
        bytes = readRegularFile(path, limit);
    } catch (const FileReadError& error) {
        throw FatalError(refusal, "opening " + std::string(gameName), error.what());
    }
    if (readBefore_) readBefore_->push_back({std::string(gameName), limit.bytes, bytes});
    return bytes;
}

}  // namespace wendle
