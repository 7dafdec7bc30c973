// The session's share links: `l` and `--import`, kept beside the other commands.
#include "editor/session.h"

#include "levels/level_text.h"
#include "demo/proof_replayer.h"
#include "editor/status.h"
#include "platform/platform.h"

namespace wendle {

// The code's cells are a change like any other: the file stays as it was until `s`,
// and `u` takes them back in one step. A file the grid could not hold gives way whole.
void EditorSession::applyImport(const SharedImport& imported) {
    if (unreadable_) return;  // nothing may ever replace a file nobody could read
    if (!editable_) {
        grid_.reset(imported.cells);
        editable_ = true;
    } else {
        grid_.change(imported.cells);
    }
    std::string message = "Imported a shared level; s saves it.";
    if (imported.proof && setup_.replayer != nullptr) {
        if (setup_.replayer->completes(setup_.level, levelFileText(imported.cells), imported.proof->steps)) {
            proof_ = Proof{imported.cells, *imported.proof};
            message = "Imported a shared level, proven; s saves it.";
        } else {
            message = "Imported a shared level; its proof fails here.";
        }
    }
    say(message);
}

void EditorSession::showLink() {
    if (refuseUnlessEditable("share")) return;
    if (setup_.linker == nullptr) {
        say("This build makes no links.");
        return;
    }
    update();
    const std::vector<DemoStep>* proof = status_.proven ? &proof_->demo.steps : nullptr;
    status_.link = setup_.linker->linkOf(setup_.level, grid_.cells(), proof);
    linkCopied_ = platform_.copyText(*status_.link);
    say(std::string(status_.proven ? "Link with its proof" : "Link without a proof") +
        (linkCopied_ ? " copied." : " in the state file."));
    mode_ = Mode::Link;
}

}  // namespace wendle
