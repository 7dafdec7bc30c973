// The crash model's steps: each changes the live state, and only flush and syncFolder
// carry a change into what lasts.
#include "support/crash_file_system.h"

#include <cerrno>
#include <chrono>

namespace wendle::testing {

namespace {

// Keeps each file as a record with its present and its lasting bytes, while two maps, of live and
// of lasting names, point to the records by index. Records are never erased, so an index stays
// good through renames, removals and crashes. Changing calls go through failing() before they take
// effect, which counts the step and may crash or fail it. One file at most is open, and write,
// writeAt and flush return false without counting a step when none is.
void addFolders(std::set<std::filesystem::path>& folders, const std::filesystem::path& folder) {
    // Stops at the first folder already known, since its parents were added along with it. The
    // root is its own parent and ends the climb.
    for (std::filesystem::path at = folder; !at.empty() && folders.insert(at).second; at = at.parent_path()) {
        if (at == at.parent_path()) break;
    }
}

}  // namespace

void CrashFileSystem::put(const std::filesystem::path& path, std::string_view bytes) {
    addFolders(folders_, path.parent_path());
    files_.push_back({std::string(bytes), std::string(bytes), ++clock_});
    names_[path] = static_cast<int>(files_.size() - 1);
    lastingNames_[path] = names_[path];
}

std::optional<std::string> CrashFileSystem::contents(const std::filesystem::path& path) const {
    const auto found = names_.find(path);
    if (found == names_.end()) return std::nullopt;
    return files_[found->second].bytes;
}

std::vector<std::string> CrashFileSystem::names(const std::filesystem::path& folder) const {
    std::vector<std::string> inFolder;
    for (const auto& [path, file] : names_) {
        if (path.parent_path() == folder) inFolder.push_back(path.filename().string());
    }
    return inFolder;
}

void CrashFileSystem::crash() {
    names_ = lastingNames_;
    for (File& file : files_) file.bytes = file.lasting;
    open_.reset();
}

bool CrashFileSystem::failing() {
    ++steps_;
    // Counting starts at 1, so a crashAt_ or failAt_ of 0 never matches. The crash comes before
    // the caller's change, so that step leaves no trace.
    if (steps_ == crashAt_) {
        crash();
        throw Crash{};
    }
    if (steps_ != failAt_) return false;
    error_ = failError_;
    return true;
}

std::optional<std::string> CrashFileSystem::read(const std::filesystem::path& path) { return contents(path); }

bool CrashFileSystem::exists(const std::filesystem::path& path) { return isFolder(path) || names_.count(path) != 0; }

bool CrashFileSystem::createFolders(const std::filesystem::path& folder) {
    if (failing() || names_.count(folder) != 0) return false;
    addFolders(folders_, folder);
    return true;
}

bool CrashFileSystem::open(const std::filesystem::path& path) {
    if (failing()) return false;
    if (isFolder(path) || names_.count(path) != 0) {
        error_ = EEXIST;
        return false;
    }
    if (!isFolder(path.parent_path())) {
        error_ = ENOENT;
        return false;
    }
    // The name goes into names_ only, so until syncFolder a crash loses the file even if its bytes
    // were flushed.
    files_.push_back(File{{}, {}, ++clock_});
    open_ = static_cast<int>(files_.size() - 1);
    names_[path] = *open_;
    return true;
}

bool CrashFileSystem::write(std::string_view bytes) {
    if (!open_) return false;
    if (failing()) {
        // Half is rounded down: of 5 bytes, 2 arrive.
        files_[*open_].bytes += bytes.substr(0, bytes.size() / 2);
        return false;
    }
    files_[*open_].bytes += bytes;
    files_[*open_].written = ++clock_;
    return true;
}

bool CrashFileSystem::writeAt(std::uint64_t offset, std::string_view bytes) {
    if (!open_) return false;
    std::string& now = files_[*open_].bytes;
    // Overwrites only bytes that exist and never grows the file: in 10 bytes, 2 fit at offset 8
    // but 3 do not.
    if (failing() || offset + bytes.size() > now.size()) return false;
    now.replace(offset, bytes.size(), bytes);
    files_[*open_].written = ++clock_;
    return true;
}

bool CrashFileSystem::flush() {
    if (!open_ || failing()) return false;
    files_[*open_].lasting = files_[*open_].bytes;
    return true;
}

bool CrashFileSystem::close() {
    const bool failed = failing();
    // The file counts as closed even when the step fails, and its unflushed bytes still do not
    // last.
    open_.reset();
    return !failed;
}

bool CrashFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (failing() || names_.count(from) == 0 || isFolder(to) || !isFolder(to.parent_path())) return false;
    // A file already named `to` keeps its record, and lastingNames_ still points there, so a crash
    // before the sync brings the old contents back.
    names_[to] = names_[from];
    if (to != from) names_.erase(from);
    return true;
}

bool CrashFileSystem::renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (names_.count(to) != 0 || isFolder(to)) {
        // Called for its count and a possible crash; the answer is false either way.
        failing();
        return false;
    }
    return rename(from, to);
}

bool CrashFileSystem::syncFolder(const std::filesystem::path& folder) {
    if (failing() || !isFolder(folder)) return false;
    const auto inFolder = [&](const auto& entry) { return entry.first.parent_path() == folder; };
    // Clearing the folder's lasting names first makes removals and renames last along with new
    // names. Only direct children are touched, so a move between folders needs both synced.
    std::erase_if(lastingNames_, inFolder);
    for (const auto& entry : names_) {
        if (inFolder(entry)) lastingNames_.insert(entry);
    }
    return true;
}

std::optional<std::filesystem::file_time_type> CrashFileSystem::modified(const std::filesystem::path& path) {
    const auto found = names_.find(path);
    if (found == names_.end()) return std::nullopt;
    return std::filesystem::file_time_type{} + std::chrono::seconds(files_[found->second].written);
}

void CrashFileSystem::remove(const std::filesystem::path& path) {
    if (!failing()) names_.erase(path);
}

}  // namespace wendle::testing
