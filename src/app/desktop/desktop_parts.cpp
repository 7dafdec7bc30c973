// The parts of the program that the desktop builds carry and the browser page leaves
// out: the player's settings file and the level editor with its proof replay.
#include <memory>

#include "app/application.h"
#include "app/command_line.h"
#include "app/desktop/editor_level_linker.h"
#include "app/desktop/editor_proof_replay.h"
#include "app/settings_file.h"
#include "app/window_settings.h"
#include "editor/editor.h"
#include "editor/file_system.h"
#include "editor/status.h"

namespace wendle {

namespace {

std::unique_ptr<WindowOptionSource> openSettingsFile() { return std::make_unique<WindowSettings>(settingsPath()); }

[[noreturn]] void runLevelEditor(Platform& platform, GameSession& session, EditorStatus& editor,
                                 const CommandLine& line) {
    const std::unique_ptr<EditorFileSystem> files = makeDiskFileSystem();
    const HeadlessProofReplayer replayer(line.dataFolder);
    const EditorLevelLinker linker(editorShareBase(line));
    std::optional<SharedImport> imported;
    if (line.importCode) imported = importOf(*line.importCode);
    runEditor(platform, session, editor, EditorSetup{*line.editLevel, files.get(), &replayer, &linker, imported});
}

}  // namespace

ApplicationParts desktopParts() { return ApplicationParts{&openSettingsFile, &runLevelEditor}; }

}  // namespace wendle
