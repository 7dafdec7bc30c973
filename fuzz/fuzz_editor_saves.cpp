// Fuzz target: the level editor's saves under the crash model. The editor runs on a
// random level file with random keys over a file system that keeps written bytes only
// once flushed and names only once their folder is synced, and the power goes at a step
// the input chooses (or after the run). What is left must be whole: the level file as it
// was or a complete file in the editor's form, and its .bak missing, as it was, or whole.
// At each fault, files are planted at the next names the writer's temporaries would take
// (as another program might): every one must be left as planted.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/file_check.h"
#include "levels/level_text.h"
#include "editor/status.h"
#include "editor_input.h"
#include "game/game.h"
#include "platform/atomic_file.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/crash_file_system.h"

namespace {

using namespace wendle;

// A file the editor wrote: exactly what it writes for the cells it holds.
bool editorsForm(const std::string& bytes) {
    const LevelFileCheck check = checkLevelFile(bytes);
    return check.editable() && levelFileText(check.cells) == bytes;
}

void checkWhole(const std::optional<std::string>& now, const std::string& original, bool mayBeMissing) {
    if (!now) {
        if (!mayBeMissing) std::abort();  // the level file never goes missing
        return;
    }
    if (*now != original && !editorsForm(*now)) std::abort();
}

// The causes a failing step gives, as a disk would.
constexpr int FaultErrors[] = {0, ENOSPC, EROFS, EACCES, EIO};
constexpr std::uint8_t PlantedBytes = 0x7;  // how many names are taken beforehand
constexpr const char* Planted = "planted, not ours";

// Files at the next `count` names the crash model's fresh texts give, beside the level
// and its .bak.
void plantAhead(testing::CrashFileSystem& files, const std::filesystem::path& level, int count,
                std::vector<std::filesystem::path>& planted) {
    for (int n = files.freshTextsGiven() + 1; n <= files.freshTextsGiven() + count; ++n) {
        for (const std::filesystem::path& file : {level, std::filesystem::path(level.string() + ".bak")}) {
            planted.push_back(temporaryPathFor(file, "t" + std::to_string(n)));
            files.put(planted.back(), Planted);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::keepScratchFoldersInMemory();
    return 0;
}

// The first byte is the step the power goes at (0: after the run); the second, how many
// names a fault plants (its low bits) and the cause a failing step gives (the rest); then
// the level, the level file and the keys as fuzz_editor reads them. A fault byte makes
// the next step fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<fuzz::EditorInput> input = fuzz::splitEditorInput(data, size, 2);
    if (!input) return 0;
    testing::CrashFileSystem files;
    const std::filesystem::path levelPath = fuzz::levelPathOf(input->level);
    files.put(levelPath, input->levelFile);
    files.crashAtStep(data[0]);
    const int cause = FaultErrors[(data[1] >> 3) % std::size(FaultErrors)];
    const int plants = data[1] & PlantedBytes;
    std::vector<std::filesystem::path> planted;
    fuzz::EditorFuzzHost host(input->events, input->eventBytes, [&] {
        plantAhead(files, levelPath, plants, planted);
        files.failAtStep(files.steps() + 1, cause);
    });
    Platform platform(host, DataFolder(fuzz::DataRoot));
    GameSession session;
    EditorStatus status;
    try {
        runEditor(platform, session, status, EditorSetup{.level = input->level, .files = &files});
    } catch (const ProgramEnd&) {
    } catch (const FatalError&) {
    } catch (const testing::Crash&) {}
    files.crash();  // a no-op after a crash at a step: only what lasts is left either way
    checkWhole(files.contents(levelPath), input->levelFile, false);
    checkWhole(files.contents(levelPath.string() + ".bak"), input->levelFile, true);
    for (const auto& path : planted) {
        if (files.contents(path) != Planted) std::abort();
    }
    return 0;
}
