// The document's side of a save cut short: the newer copy it left is offered before the
// recovery file, and gone once answered, whatever the answer.
#include "editor/file_system.h"
#include "editor/level_document.h"
#include "editor/messages.h"

namespace wendle {

std::optional<NewerCopy> LevelDocument::newerCopyOffer() {
    std::optional<NewerCopy> copy = clearLeftovers(*setup_.files, path_);
    if (copy && editable_ && copy->cells == grid_.cells()) {
        setup_.files->remove(copy->path);  // nothing in it the level lacks
        copy.reset();
    }
    return copy;
}

void LevelDocument::takeNewerCopy(const NewerCopy& copy, bool restore) {
    const std::string name = path_.filename().string();
    if (restore) {
        if (!editable_) convert();
        changeCells(copy.cells, "Restored the newer copy of " + name + "; s saves it.");
    } else {
        messages_.say("The newer copy of " + name + " is dropped.");
    }
    setup_.files->remove(copy.path);
}

}  // namespace wendle
