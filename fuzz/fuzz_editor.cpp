// Fuzz target: the level editor on a random level file, driven by random keys and mouse
// presses, with file steps that fail on request. Whatever happens, the level file is
// always one whole version: the one it started as or a complete file in the editor's form.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/file_check.h"
#include "editor/file_system.h"
#include "editor/level_text.h"
#include "editor/status.h"
#include "game/game.h"
#include "levels/level_catalogue.h"
#include "null_host.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;

// A data folder that is never on the disk, so that only the file system below holds it.
const fs::path DataRoot = "/nonexistent/wendle-fuzz-data";

// The disk as a map; a step fails when the input asked for it.
class MemoryFileSystem : public EditorFileSystem {
public:
    std::optional<std::string> read(const fs::path& path) override {
        if (failing()) return std::nullopt;
        auto found = files_.find(path);
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }
    bool exists(const fs::path& path) override { return files_.count(path) != 0; }
    bool createFolders(const fs::path&) override { return !failing(); }
    bool open(const fs::path& path) override {
        if (failing()) return false;
        open_ = path;
        files_[path].clear();
        return true;
    }
    bool write(std::string_view bytes) override {
        if (!open_ || failing()) return false;
        files_[*open_] += bytes;
        return true;
    }
    bool flush() override { return !failing(); }
    bool close() override {
        open_.reset();
        return !failing();
    }
    bool rename(const fs::path& from, const fs::path& to) override {
        if (failing() || files_.count(from) == 0) return false;
        files_[to] = files_[from];
        files_.erase(from);
        if (to == levelPath) checkWhole(files_[to]);
        return true;
    }
    bool syncFolder(const fs::path&) override { return !failing(); }
    void remove(const fs::path& path) override { files_.erase(path); }

    void put(const fs::path& path, std::string bytes) { files_[path] = std::move(bytes); }
    void failNext() { failNext_ = true; }

    fs::path levelPath;
    std::string original;

private:
    bool failing() {
        const bool fail = failNext_;
        failNext_ = false;
        return fail;
    }
    // Only a whole file in the editor's form ever takes the level's name.
    void checkWhole(const std::string& bytes) const {
        const LevelFileCheck check = checkLevelFile(bytes);
        if (!check.editable() || levelFileText(check.cells) != bytes) std::abort();
    }

    std::map<fs::path, std::string> files_;
    std::optional<fs::path> open_;
    bool failNext_ = false;
};

constexpr std::string_view Keys[] = {"\0H", "\0P", "\0K", "\0M", "0", "1",    "2",   "3", "4", "5", "6", "u", "r", "t",
                                     "s",   "c",   "h",   "y",   "n", "\x1b", "\0;", "x", "p", "q", "a", "o", " ", ""};
constexpr std::uint8_t PointerByte = 0xFE;
constexpr std::uint8_t FaultByte = 0xFF;

// Keys and mouse presses from the input's bytes; the end of the input ends the program.
class FuzzHost : public fuzz::NullHost {
public:
    FuzzHost(const std::uint8_t* data, std::size_t size, MemoryFileSystem& files)
        : data_(data), size_(size), files_(files) {}

    std::optional<std::string> takeKeystroke() override {
        while (at_ < size_) {
            const std::uint8_t byte = data_[at_++];
            if (byte == FaultByte) {
                files_.failNext();
            } else if (byte == PointerByte && at_ + 2 < size_) {
                presses_.push_back({data_[at_] * 320 / 256, data_[at_ + 1] * 200 / 256,
                                    data_[at_ + 2] % 2 == 0 ? PointerButton::Left : PointerButton::Right});
                at_ += 3;
            } else {
                return std::string(Keys[byte % std::size(Keys)]);
            }
        }
        throw ProgramEnd{0, EndReason::Demo, {}};
    }
    std::optional<PointerPress> takePointerPress() override {
        if (presses_.empty()) return std::nullopt;
        PointerPress press = presses_.front();
        presses_.pop_front();
        return press;
    }
    void waitForKeyPress(double) override {}

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    MemoryFileSystem& files_;
    std::deque<PointerPress> presses_;
};

}  // namespace

// "c:\old\" before the file's own name in the catalogue.
constexpr std::size_t FolderPrefix = 7;

// The first byte picks the level, the next two the length of the level file that follows;
// the rest are the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int level = data[0] % 22;
    const std::size_t length = std::min<std::size_t>(size - 3, data[1] | (data[2] << 8));
    const std::string levelFile(reinterpret_cast<const char*>(data + 3), length);
    MemoryFileSystem files;
    FuzzHost host(data + 3 + length, size - 3 - length, files);
    Platform platform(host, DataFolder(DataRoot));
    GameSession session;
    EditorStatus status;
    files.levelPath = DataRoot / "old" / std::string(levelFileName(static_cast<float>(level)).substr(FolderPrefix));
    files.original = levelFile;
    files.put(files.levelPath, levelFile);
    try {
        EditorSetup setup;
        setup.level = level;
        setup.files = &files;
        runEditor(platform, session, status, setup);
    } catch (const ProgramEnd&) {
    } catch (const FatalError&) {}
    if (!files.exists(files.levelPath)) std::abort();  // the level file never goes missing
    return 0;
}
