// Fuzz target: the level editor on a random level file, driven by random keys and mouse
// presses, over a file system in memory whose steps fail on request, with no proof
// replays. Whatever happens, the level file is always one whole version: the one it
// started as or a complete file in the editor's form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/file_check.h"
#include "levels/level_text.h"
#include "editor/status.h"
#include "editor_input.h"
#include "game/game.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;

// The disk as a map; a step fails when the input asked for it.
class MemoryFileSystem : public FileSystem {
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
        if (failing() || files_.count(path) != 0) return false;
        open_ = path;
        files_[path].clear();
        return true;
    }
    bool write(std::string_view bytes) override {
        if (!open_ || failing()) return false;
        files_[*open_] += bytes;
        return true;
    }
    bool writeAt(std::uint64_t offset, std::string_view bytes) override {
        if (!open_ || failing() || offset + bytes.size() > files_[*open_].size()) return false;
        files_[*open_].replace(offset, bytes.size(), bytes);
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
    bool renameNoReplace(const fs::path& from, const fs::path& to) override {
        return files_.count(to) == 0 && rename(from, to);
    }
    bool syncFolder(const fs::path&) override { return !failing(); }
    void remove(const fs::path& path) override { files_.erase(path); }
    std::string freshText() override { return std::to_string(++fresh_); }
    std::vector<std::string> names(const fs::path& folder) override {
        std::vector<std::string> inFolder;
        for (const auto& entry : files_) {
            if (entry.first.parent_path() == folder) inFolder.push_back(entry.first.filename().string());
        }
        return inFolder;
    }
    std::optional<fs::file_time_type> modified(const fs::path& path) override {
        if (files_.count(path) == 0) return std::nullopt;
        return fs::file_time_type{};
    }
    fs::path linkTarget(const fs::path& path) override { return path; }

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
    int fresh_ = 0;
    std::optional<fs::path> open_;
    bool failNext_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepScratchFoldersInMemory();
    return 0;
}

// The first byte picks the level, the next two the length of the level file that follows;
// the rest are the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<fuzz::EditorInput> input = fuzz::splitEditorInput(data, size, 0);
    if (!input) return 0;
    MemoryFileSystem files;
    fuzz::EditorFuzzHost host(input->events, input->eventBytes, [&files] { files.failNext(); });
    Platform platform(host, DataFolder(fuzz::DataRoot));
    GameSession session;
    EditorStatus status;
    files.levelPath = fuzz::levelPathOf(input->level);
    files.original = input->levelFile;
    files.put(files.levelPath, input->levelFile);
    try {
        EditorSetup setup;
        setup.level = input->level;
        setup.files = &files;
        runEditor(platform, session, status, setup);
    } catch (const ProgramEnd&) {
    } catch (const FatalError&) {}
    if (!files.exists(files.levelPath)) std::abort();  // the level file never goes missing
    return 0;
}
