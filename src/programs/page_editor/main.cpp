// The level editor in the page, a program of its own so that the play page does not
// carry it: the page's parameters arrive as a command line with --edit, the editor's
// saves are kept in the page's localStorage, and its proofs are replayed on a headless
// host inside this same program.
#include <algorithm>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "app/command_line.h"
#include "app/editing/editor_wiring.h"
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

constexpr std::string_view RecoveryFolder = "recovery";

// The page has no signals to stop it. It may be closed or reloaded at any moment and
// nothing says so: the unsaved grid is kept after every change, in a folder of the kept
// files, and offered when the level next opens. It always names itself as the links' base.
[[noreturn]] void runPageEditor(Platform& platform, GameSession& session, EditorStatus& editor, const CommandLine& line,
                                const SharedLevel* imported) {
    const EditorWiring wiring(line, makeStoredFileSystem(line.dataFolder),
                              line.shareBase.value_or(std::string(DefaultShareBase)), imported);
    EditorSetup setup = wiring.setup();
    setup.recoveryFolder = line.dataFolder / RecoveryFolder;
    setup.recoverEveryChange = true;
    runEditor(platform, session, editor, setup);
}

constexpr std::string_view EditOption = "--edit";
constexpr std::string_view ImportOption = "--import";

// The page's command line, and the code it imports when it has read it.
struct PageEdit {
    std::vector<std::string> args;
    std::optional<SharedLevel> imported;
};

// ?edit=CODE arrives as --import CODE alone: the code names its level (1 to 22, as
// --edit counts), which --edit opens; the code read here is the one the editor imports.
// A bad code is left for the import's own check.
PageEdit withCodesLevel(std::vector<std::string> args) {
    const auto import = std::find(args.begin(), args.end(), ImportOption);
    if (import == args.end() || import + 1 == args.end()) return {std::move(args), std::nullopt};
    if (std::find(args.begin(), args.end(), EditOption) != args.end()) return {std::move(args), std::nullopt};
    std::optional<SharedLevel> imported;
    try {
        imported = readShareCode(shareCodeInText(*(import + 1)));
        args.insert(args.end(), {std::string(EditOption), std::to_string(imported->level)});
    } catch (const ShareCodeError&) {
        args.insert(args.end(), {std::string(EditOption), "1"});  // the import's check then says why
    }
    return {std::move(args), std::move(imported)};
}

}  // namespace

int runPage(const std::vector<std::string>& given) {
    const PageEdit page = withCodesLevel(given);
    const std::vector<std::string>& args = page.args;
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
    ApplicationParts parts;
    parts.runEditor = &runPageEditor;
    if (page.imported) parts.imported = &*page.imported;
    return runWatched(args, window, parts);
}

}  // namespace wendle

int main(int argc, char** argv) { return wendle::pageMain(argc, argv); }
