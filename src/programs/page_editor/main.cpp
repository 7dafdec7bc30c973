// The level editor in the page, a program of its own so that the play page does not
// carry it: the page's parameters arrive as a command line with --edit, the editor's
// saves are kept in the page's localStorage, and its proofs are replayed on a headless
// host inside this same program.
#include <algorithm>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/desktop/editor_level_linker.h"
#include "app/desktop/editor_proof_replay.h"
#include "editor/editor.h"
#include "editor/status.h"
#include "host/web/web_page.h"
#include "host/web/web_editor_host.h"
#include "programs/page/page_entry.h"
#include "programs/page_editor/stored_file_system.h"
#include "share/share_code.h"
#include "share/share_link.h"

namespace wendle {
namespace {

[[noreturn]] void runPageEditor(Platform& platform, GameSession& session, EditorStatus& editor,
                                const CommandLine& line) {
    const std::unique_ptr<FileSystem> files = makeStoredFileSystem(line.dataFolder);
    const HeadlessProofReplayer replayer(line.dataFolder);
    // The page always names itself as the links' base.
    const EditorLevelLinker linker(line.shareBase.value_or(std::string(DefaultShareBase)));
    std::optional<SharedImport> imported;
    if (line.importCode) imported = importOf(*line.importCode);
    // The page has no signals to stop it and no recovery folder: its saves are kept at once.
    EditorSetup setup{.level = *line.editLevel, .files = files.get(), .replayer = &replayer};
    setup.copyFrom = line.copyFrom;
    setup.linker = &linker;
    setup.imported = imported;
    runEditor(platform, session, editor, setup);
}

constexpr std::string_view EditOption = "--edit";
constexpr std::string_view ImportOption = "--import";

// ?edit=CODE arrives as --import CODE alone: the code names its level (1 to 22, as
// --edit counts), which --edit opens. A bad code is left for the import's own check.
std::vector<std::string> withCodesLevel(std::vector<std::string> args) {
    const auto import = std::find(args.begin(), args.end(), ImportOption);
    if (import == args.end() || import + 1 == args.end()) return args;
    if (std::find(args.begin(), args.end(), EditOption) != args.end()) return args;
    try {
        const int level = readShareCode(shareCodeInText(*(import + 1))).level;
        args.insert(args.end(), {std::string(EditOption), std::to_string(level)});
    } catch (const ShareCodeError&) {
        args.insert(args.end(), {std::string(EditOption), "1"});  // the import's check then says why
    }
    return args;
}

}  // namespace

int runPage(const std::vector<std::string>& given) {
    const std::vector<std::string> args = withCodesLevel(given);
    int status = 0;
    const std::optional<CommandLine> line = pageCommandLine(args, status);
    if (!line) return status;
    if (!line->editLevel) {
        web_page::showMessage("The editor's page needs a level to edit.");
        return BadCommandLine;
    }
    restoreStoredFiles(line->dataFolder);
    const WebEditorWindowHosting window;
    // The page keeps no settings file: the editor is the one part it carries.
    return runWatched(args, window, ApplicationParts{nullptr, &runPageEditor});
}

}  // namespace wendle

int main(int argc, char** argv) { return wendle::pageMain(argc, argv); }
