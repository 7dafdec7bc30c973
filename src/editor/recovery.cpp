// A recovery file is three lines of header (what it is, whose grid, when) and the grid
// in the editor's own form; it is named after the level file and a hash of its full
// path, so that two data folders never share one.
#include "editor/recovery.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include "editor/file_check.h"
#include "levels/level_text.h"
#include "editor/save.h"
#include "platform/escaped_text.h"
#include "platform/file_system.h"
#include "platform/read_limits.h"

namespace wendle {

namespace {

constexpr std::string_view Heading = "wendle level editor recovery\n";
constexpr std::string_view FileLabel = "file: ";
constexpr std::string_view WrittenLabel = "written: ";
constexpr std::string_view Suffix = ".recovery";

// FNV-1a, 64 bits: stable from run to run, unlike std::hash.
std::uint64_t pathHash(std::string_view text) {
    constexpr std::uint64_t Offset = 14695981039346656037ULL;
    constexpr std::uint64_t Prime = 1099511628211ULL;
    std::uint64_t hash = Offset;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= Prime;
    }
    return hash;
}

std::string hexOf(std::uint64_t value) {
    constexpr std::string_view Digits = "0123456789abcdef";
    constexpr int HexDigits = 16;
    std::string text(HexDigits, '0');
    for (int i = HexDigits - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = Digits[value & 0xF];
    return text;
}

// The next line of `text` from `at`, without its line feed; moves `at` past it.
std::optional<std::string_view> nextLine(std::string_view text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

}  // namespace

std::optional<Recovery> recoveryInText(std::string_view text, const std::filesystem::path& levelFile) {
    if (text.size() > read_limits::Recovery.bytes || !text.starts_with(Heading)) return std::nullopt;
    std::size_t at = Heading.size();
    const auto file = nextLine(text, at);
    const auto written = nextLine(text, at);
    if (!file || !written || !file->starts_with(FileLabel) || !written->starts_with(WrittenLabel)) return std::nullopt;
    if (file->substr(FileLabel.size()) != levelFile.string()) return std::nullopt;
    const LevelFileCheck check = checkLevelFile(text.substr(at));
    if (!check.editable()) return std::nullopt;
    // The time is shown in the editor's prompt: a byte the font would draw as a symbol, or
    // a terminal take as a command, is shown escaped.
    return Recovery{check.cells, escapedText(written->substr(WrittenLabel.size()))};
}

RecoveryFile::RecoveryFile(const std::filesystem::path& folder, const std::filesystem::path& levelFile)
    : levelFile_(std::filesystem::absolute(levelFile).lexically_normal()) {
    if (folder.empty()) return;
    path_ =
        folder / (levelFile_.filename().string() + "-" + hexOf(pathHash(levelFile_.string())) + std::string(Suffix));
}

std::optional<Recovery> RecoveryFile::read(FileSystem& files) const {
    if (!kept()) return std::nullopt;
    const std::optional<std::string> text = files.read(path_);
    if (!text) return std::nullopt;
    return recoveryInText(*text, levelFile_);
}

std::optional<std::string> RecoveryFile::write(FileSystem& files, const GridCells& cells, std::string_view when) const {
    if (!kept()) return "no folder for recovery files";
    const std::string text = std::string(Heading) + std::string(FileLabel) + levelFile_.string() + "\n" +
                             std::string(WrittenLabel) + std::string(when) + "\n" + levelFileText(cells);
    // Its name is one anybody can work out: a link found there is not ours to follow.
    return saveAtomically(files, path_, text, false, AtLink::Replace);
}

void RecoveryFile::remove(FileSystem& files) const {
    if (kept() && files.exists(path_)) files.remove(path_);
}

std::string timeNowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

}  // namespace wendle
