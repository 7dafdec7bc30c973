// The parts of the program that the desktop builds carry and the browser page leaves
// out: the player's settings file and the level editor with its proof replay.
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/application.h"
#include "app/command_line.h"
#include "app/desktop/bests_file.h"
#include "app/desktop/editor_level_linker.h"
#include "app/desktop/editor_proof_replay.h"
#include "app/desktop/recovery_folder.h"
#include "app/settings_file.h"
#include "app/shared_levels.h"
#include "app/window_settings.h"
#include "editor/editor.h"
#include "editor/status.h"
#include "host/disk_file_system.h"
#include "host/stop_signals.h"
#include "levels/level_numbers.h"
#include "share/share_link.h"

namespace wendle {

namespace {

std::unique_ptr<WindowOptionSource> openSettingsFile() {
    return std::make_unique<WindowSettings>(settingsPath(), makeDiskFileSystem());
}

// The editor hears SIGTERM, SIGINT and SIGHUP itself, in a window too: installed after
// the window host, the watch stands in for the handlers SDL put in, until the editor ends.
[[noreturn]] void runLevelEditor(Platform& platform, GameSession& session, EditorStatus& editor,
                                 const CommandLine& line) {
    const std::unique_ptr<FileSystem> files = makeDiskFileSystem();
    const HeadlessProofReplayer replayer(line.dataFolder);
    const EditorLevelLinker linker(desktopShareBase(line));
    std::optional<SharedImport> imported;
    if (line.importCode) imported = importOf(*line.importCode);
    const StopSignalWatch signals(true);
    const EditorSetup setup{.level = *line.editLevel,
                            .files = files.get(),
                            .replayer = &replayer,
                            .recoveryFolder = recoveryFolder().value_or(std::filesystem::path()),
                            .stopRequested = [&signals] { return signals.requested(); },
                            .copyFrom = line.copyFrom,
                            .linker = &linker,
                            .imported = imported};
    runEditor(platform, session, editor, setup);
}

// --share N: the link on standard output, what became of the proof on standard error.
int printShareLink(const CommandLine& line) {
    LevelShare share;
    try {
        share = shareLevelOfData(line.dataFolder, shownLevel(*line.shareLevel));
    } catch (const std::runtime_error& error) {
        std::cerr << "wendle: " << error.what() << '\n';
        return BadCommandLine;
    }
    std::cout << shareLinkOf(desktopShareBase(line), share.code) << '\n';
    if (share.proofFrame) {
        std::cerr << "wendle: level " << shownLevel(*line.shareLevel) << " proven: its demo completes it in frame "
                  << *share.proofFrame << " (" << share.code.size() << " characters)\n";
    } else {
        std::cerr << "wendle: level " << shownLevel(*line.shareLevel) << " shared with " << share.proofNote << '\n';
    }
    return 0;
}

}  // namespace

ApplicationParts desktopParts() {
    return ApplicationParts{&openSettingsFile, &runLevelEditor, {}, &printShareLink, &openBestsFile};
}

}  // namespace wendle
