// The parts of the program that the desktop builds carry and the browser page leaves
// out: the player's settings file and the level editor with its proof replay.
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/application.h"
#include "app/command_line.h"
#include "app/editing/bests_file.h"
#include "app/editing/editor_level_linker.h"
#include "app/editing/editor_wiring.h"
#include "app/editing/recovery_folder.h"
#include "app/settings_file.h"
#include "app/shared_levels.h"
#include "app/window_settings.h"
#include "editor/editor.h"
#include "editor/status.h"
#include "host/disk_file_system.h"
#include "host/output_file.h"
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
                                 const CommandLine& line, const SharedLevel* imported) {
    const EditorWiring wiring(line, makeDiskFileSystem(), desktopShareBase(line), imported);
    const StopSignalWatch signals(true);
    EditorSetup setup = wiring.setup();
    setup.recoveryFolder = recoveryFolder().value_or(std::filesystem::path());
    setup.stopRequested = [&signals] { return signals.requested(); };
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

// A run's outputs on the disk, through the one safe writer.
class DiskRunOutputs final : public RunOutputs {
public:
    void check(const std::filesystem::path& path) override { checkOutputWritable(*disk_, path, ""); }
    void write(const std::filesystem::path& path, std::string_view bytes, std::string_view what) override {
        writeOutputFile(*disk_, path, bytes, what);
    }

private:
    std::unique_ptr<FileSystem> disk_ = makeDiskFileSystem();
};

std::unique_ptr<RunOutputs> openRunOutputs() { return std::make_unique<DiskRunOutputs>(); }

}  // namespace

ApplicationParts desktopParts() {
    ApplicationParts parts{&openSettingsFile, &runLevelEditor, {}, &printShareLink, &openRunOutputs};
    parts.openBests = &openBestsFile;
    return parts;
}

}  // namespace wendle
