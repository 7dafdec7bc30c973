// Opening the level, its edits and the recovery file. Neither an empty grid nor a
// conversion may ever replace a file nobody could read.
#include "editor/level_document.h"

#include "editor/file_system.h"
#include "editor/joined_text.h"
#include "editor/messages.h"
#include "demo/demo_script.h"
#include "demo/proof_replayer.h"
#include "editor/shown_numbers.h"
#include "editor/status.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "levels/level_text.h"
#include "platform/data_folder.h"
#include "platform/game_names.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr std::string_view DemoFolder = "demos";

// Tries the data folder's own lookup first. Its FatalError is caught here so that a level with no
// file yet still gets a path and can be opened as new instead of ending the editor.
std::filesystem::path levelPath(const DataFolder& data, std::string_view fileName) {
    try {
        return data.resolve(fileName);
    } catch (const FatalError&) {
        return gameNamePath(data.root(), fileName);  // a new file, written where the game will look
    }
}

}  // namespace

// Members are initialised in the header's order, and three of them depend on it: path_ is built
// from fileName_, proofPath_ from data, and recovery_ from path_. Moving those declarations would
// hand an unbuilt value to the next one.
LevelDocument::LevelDocument(const DataFolder& data, const EditorSetup& setup, EditorMessages& messages)
    : data_(data),
      setup_(setup),
      messages_(messages),
      fileName_(levelFileName(static_cast<float>(setup.level))),
      path_(levelPath(data, fileName_)),
      proofPath_(data.root() / DemoFolder / levelDemoName(setup.level)),
      recovery_(setup.recoveryFolder, path_),
      grid_(grassGrid()) {}

void LevelDocument::open() {
    const std::optional<std::string> text = setup_.files->read(path_);
    // Read before openText, which replays openedProof_ against the level. openedProof_ keeps the
    // text for the .bak, while proofOnDisk_ follows later saves.
    openedProof_ = setup_.files->read(proofPath_);
    proofOnDisk_ = openedProof_;
    // A failed read means a new level only if nothing exists at the path. When something does,
    // returning here leaves the document neither editable nor convertible, so save, convert and
    // import all refuse it.
    if (!text && setup_.files->exists(path_)) {
        editable_ = false;
        unreadable_ = true;
        messages_.say("Cannot read " + path_.filename().string() + "; nothing is written.");
        return;
    }
    if (text) {
        openText(*text);
    } else {
        messages_.say(path_.filename().string() + " is new: grass. s writes it.");
    }
    if (setup_.copyFrom) copyLevelIn(*setup_.copyFrom);
}

void LevelDocument::openText(const std::string& text) {
    // Kept exactly as read, since the first save writes this text to the .bak.
    openedLevel_ = text;
    check_ = checkLevelFile(text);
    if (check_.editable()) {
        grid_.reset(check_.cells);
        // Set only for a file the grid can hold. An odd file leaves it empty, so the grid counts
        // as unsaved as soon as it is converted.
        savedCells_ = check_.cells;
        checkExistingProof(text);
    } else {
        editable_ = false;
        oddText_ = text;
        messages_.say("Can't edit: " + joinedText(check_.problems, "; ") +
                      ". c converts: " + joinedText(check_.conversionDrops, "; ") + ".");
    }
    const std::string failing = failingDemos(text);
    if (!failing.empty()) messages_.add("Failing demos: " + failing + ".");
}

std::optional<std::vector<DemoStep>> LevelDocument::proofSteps(const std::string& text) {
    try {
        return parseDemo(text, "the proof");
    } catch (const DemoError&) {
        return std::nullopt;
    }
}

// Runs after grid_ holds the file's cells, because the proof is tied to them. The true marks it as
// already on disk, so saving the unchanged level does not write it again.
void LevelDocument::checkExistingProof(const std::string& fileText) {
    if (setup_.replayer == nullptr || !openedProof_) return;
    const std::optional<std::vector<DemoStep>> steps = proofSteps(*openedProof_);
    if (steps && setup_.replayer->completes(setup_.level, fileText, *steps)) {
        proof_ = Proof{grid_.cells(), ProofDemo{*steps, *openedProof_}, true};
    }
}

std::optional<Recovery> LevelDocument::recoveryOffer() const {
    if (unreadable_) return std::nullopt;
    std::optional<Recovery> kept = recovery_.read(*setup_.files);
    // The comparison with the grid counts only while editable: for an odd file the grid is still
    // the starting grass, so the kept cells are offered whatever they are.
    if (!kept || (editable_ && kept->cells == grid_.cells())) return std::nullopt;
    return kept;
}

void LevelDocument::restore(const Recovery& kept) {
    // Converting first leaves two steps for u: the first takes back the restored edits, the second
    // the conversion.
    if (!editable_) convert();
    changeCells(kept.cells, "Restored the edits of " + kept.written + "; s saves them.");
}

// The code's cells are a change like any other: the file stays as it was until `s`,
// and `u` takes them back in one step. A file the grid could not hold gives way whole.
void LevelDocument::applyImport(const SharedImport& imported) {
    if (unreadable_) return;
    if (!editable_) {
        // converted_ stays false on this path, so u does not lead back to the odd file as it does
        // after c.
        grid_.reset(imported.cells);
        editable_ = true;
    } else {
        grid_.change(imported.cells);
    }
    std::string message = "Imported a shared level; s saves it.";
    if (imported.proof && setup_.replayer != nullptr) {
        // Replayed on the text a save would write, since the file on disk does not hold these
        // cells yet.
        if (setup_.replayer->completes(setup_.level, levelFileText(imported.cells), imported.proof->steps)) {
            proof_ = Proof{imported.cells, *imported.proof};
            message = "Imported a shared level, proven; s saves it.";
        } else {
            message = "Imported a shared level; its proof fails here.";
        }
    }
    messages_.say(message);
}

void LevelDocument::keepForRecovery() {
    if (recoveryKept_) return;
    // Set before the write, so a second call does nothing even if the first one failed.
    recoveryKept_ = true;
    if (saved()) return;
    if (auto failed = recovery_.write(*setup_.files, grid_.cells(), timeNowText())) {
        messages_.say("Stopped: the unsaved edits are lost (" + *failed + ").");
    } else {
        messages_.say("Stopped: the unsaved edits are kept in " + recovery_.path().string() + ".");
    }
}

std::optional<GridCells> LevelDocument::unsavedCells() const {
    // An empty savedCells_ equals no grid, so a new level counts as unsaved from the start, even
    // as untouched grass.
    if (!editable_ || savedCells_ == grid_.cells()) return std::nullopt;
    return grid_.cells();
}

// Quietly: a copy that cannot be kept leaves the grid as it is, and a save says why.
void LevelDocument::keepUnsavedCopy() {
    const std::optional<GridCells> unsaved = unsavedCells();
    if (unsaved == copyKept_) return;
    // Noted before the write and whatever its outcome, so a failed copy is tried again only once
    // the cells differ from these.
    copyKept_ = unsaved;
    if (unsaved) {
        recovery_.write(*setup_.files, *unsaved, timeNowText());
    } else {
        recovery_.remove(*setup_.files);
    }
}

bool LevelDocument::refuseUnlessEditable(std::string_view what) {
    if (editable_) return false;
    messages_.say("Cannot " + std::string(what) + " before c converts the file.");
    return true;
}

void LevelDocument::setCell(CellPlace place, char code, bool continuesStroke) {
    if (refuseUnlessEditable("edit")) return;
    if (continuesStroke) {
        grid_.extend(place, code);
    } else {
        grid_.set(place, code);
    }
}

void LevelDocument::changeCells(const GridCells& after, const std::string& done) {
    messages_.say(done + (grid_.change(after) ? " u takes it back." : " Nothing changed."));
}

void LevelDocument::copyLevelIn(int other) {
    if (refuseUnlessEditable("copy")) return;
    const std::string otherName(levelFileName(static_cast<float>(other)));
    const std::filesystem::path otherPath = levelPath(data_, otherName);
    const std::optional<std::string> text = setup_.files->read(otherPath);
    if (!text) {
        messages_.say("Cannot read " + otherPath.filename().string() + " of " + levelName(other) + "; nothing copied.");
        return;
    }
    const LevelFileCheck otherCheck = checkLevelFile(*text);
    std::string done = "Copied the cells of " + levelName(other) + " (" + otherPath.filename().string() + ")";
    // An odd source is not refused: the cells its conversion would give are copied, and the
    // message lists what that drops. The other level's file is only read.
    if (!otherCheck.editable()) done += ", converted: " + joinedText(otherCheck.conversionDrops, "; ");
    changeCells(otherCheck.cells, done + ".");
}

// The grid's own history goes first and the conversion lies beneath it. After c and one edit, u
// takes back the edit and a second u the conversion; r then converts again and a second r repeats
// the edit. A save clears both flags, so u then stops at the converted cells.
void LevelDocument::undoOrRedo(bool undo) {
    if (undo) {
        if (editable_ && grid_.undo()) return;
        if (editable_ && converted_) {
            unconvert();
            return;
        }
    } else {
        if (editable_ && grid_.redo()) return;
        if (!editable_ && unconverted_) {
            convert();
            return;
        }
    }
    if (refuseUnlessEditable(undo ? "undo" : "redo")) return;
    messages_.say(undo ? "Nothing to undo." : "Nothing to redo.");
}

// The grid keeps its history, so r (or c) puts the conversion and its redo steps back.
void LevelDocument::unconvert() {
    editable_ = false;
    converted_ = false;
    unconverted_ = true;
    messages_.say("Conversion taken back: the file as it is. c or r converts again.");
}

void LevelDocument::convert() {
    if (editable_ || unreadable_) {
        messages_.say(unreadable_ ? "Cannot convert a file that cannot be read." : "Nothing to convert.");
        return;
    }
    // Only a first conversion loads the cells. After one was taken back the grid still holds them
    // with their redo steps, which a reset would lose.
    if (!unconverted_) grid_.reset(check_.cells);
    editable_ = true;
    converted_ = true;
    unconverted_ = false;
    messages_.say("Converted: " + joinedText(check_.conversionDrops, "; ") + ". u takes it back; s writes it.");
}

std::string LevelDocument::levelText() const { return editable_ ? levelFileText(grid_.cells()) : oddText_; }

void LevelDocument::report(EditorStatus& status) const {
    status.editable = editable_;
    status.saved = saved();
    status.proven = proven();
    for (std::size_t i = 0; i < status.cells.size(); ++i) {
        // While the file waits for a conversion the grid does not represent it, so the status
        // shows the items the file check found instead.
        status.cells[i] = editable_ ? std::string(1, grid_.cells()[i]) : check_.items[i];
    }
}

}  // namespace wendle
