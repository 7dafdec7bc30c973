// The parts of the program that the desktop builds carry and the browser page leaves
// out: the player's settings file and the level editor with its proof replay.
#include <memory>

#include "app/application.h"
#include "app/command_line.h"
#include "app/desktop/editor_proof_replay.h"
#include "app/settings_file.h"
#include "app/window_settings.h"
#include "editor/editor.h"
#include "editor/status.h"
#include "host/disk_file_system.h"

namespace wendle {

namespace {

std::unique_ptr<WindowOptionSource> openSettingsFile() {
    return std::make_unique<WindowSettings>(settingsPath(), makeDiskFileSystem());
}

[[noreturn]] void runLevelEditor(Platform& platform, GameSession& session, EditorStatus& editor,
                                 const CommandLine& line) {
    const std::unique_ptr<FileSystem> files = makeDiskFileSystem();
    const HeadlessProofReplayer replayer(line.dataFolder);
    runEditor(platform, session, editor, EditorSetup{*line.editLevel, files.get(), &replayer});
}

}  // namespace

ApplicationParts desktopParts() { return ApplicationParts{&openSettingsFile, &runLevelEditor, {}}; }

}  // namespace wendle
