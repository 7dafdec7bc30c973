// The session's side of a save cut short: the newer copy it left is offered before the
// recovery file, and gone once answered, whatever the answer.
#include "editor/file_system.h"
#include "editor/session.h"

namespace wendle {

void EditorSession::offerNewerCopy() {
    newerCopy_ = clearLeftovers(*setup_.files, path_);
    if (newerCopy_ && editable_ && newerCopy_->cells == grid_.cells()) {
        setup_.files->remove(newerCopy_->path);  // nothing in it the level lacks
        newerCopy_.reset();
    }
    if (!newerCopy_) {
        offerRecovery();
        return;
    }
    mode_ = Mode::NewerCopyPrompt;
    say(newerCopyQuestion(path_));
}

void EditorSession::answerNewerCopy(bool restore) {
    mode_ = Mode::Editing;
    if (restore) {
        if (!editable_) convert();
        changeCells(newerCopy_->cells, "Restored the newer copy of " + path_.filename().string() + "; s saves it.");
    } else {
        say("The newer copy of " + path_.filename().string() + " is dropped.");
    }
    setup_.files->remove(newerCopy_->path);
    newerCopy_.reset();
    offerRecovery();
}

}  // namespace wendle
