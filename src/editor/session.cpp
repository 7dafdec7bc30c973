// The editing session's commands. What the disk holds is tracked as grids: the level is
// "saved" while the grid equals the one last read or written, and "proven" while it
// equals the one the last proof was made on.
#include "editor/session.h"

#include <algorithm>

#include "demo/demo_script.h"
#include "editor/file_system.h"
#include "levels/level_text.h"
#include "editor/link_page.h"
#include "demo/proof_replayer.h"
#include "editor/save.h"
#include "editor/shown_numbers.h"
#include "levels/scratch_data_folder.h"
#include "editor/status.h"
#include "editor/status_text.h"
#include "game/game.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/keystrokes.h"

namespace wendle {

namespace {

constexpr std::string_view DemoFolder = "demos";
constexpr std::string_view WholeGameDemo = "whole_game.demo";
constexpr std::string_view EnterKey = "\r";
constexpr std::string_view BackspaceKey = "\b";
// Two digits cover the prompt's 1-22, and the cap also keeps the std::stoi in answerLevelPrompt
// far from overflow.
constexpr std::size_t MostLevelDigits = 2;

std::filesystem::path levelPath(const DataFolder& data, std::string_view fileName) {
    try {
        return data.resolve(fileName);
    } catch (const FatalError&) {
        return gameNamePath(data.root(), fileName);  // a new file, written where the game will look
    }
}

// A run that ended without an outcome is reported as "Escape", both in the status and in the
// message.
std::string outcomeText(const TestPlayResult& result) {
    return result.outcome ? levelOutcomeName(*result.outcome) : "Escape";
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    // The separator goes in only once some text is there, so {"a", "b"} with ", " gives "a, b" and
    // an empty list gives an empty string, which the callers test for.
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
    return text;
}

// A proof file read once into the steps every check replays; nothing for a file no demo
// reads, which proves nothing.
std::optional<std::vector<DemoStep>> readProof(const std::string& text) {
    try {
        return parseDemo(text, "the proof");
    } catch (const DemoError&) {
        return std::nullopt;
    }
}

std::string tileName(char code) {
    switch (code) {
        case '1': return "grass";
        case '2': return "lava";
        case '3': return "road";
        case '4': return "border";
        case '5': return "water";
        default: return "empty";
    }
}

// Counts the places where the two grids differ; the fill message needs the number before
// changeCells replaces the old cells.
int changedCells(const GridCells& before, const GridCells& after) {
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i] ? 1 : 0;
    return changed;
}

}  // namespace

// The initialisers build on one another: path_ needs fileName_, and recovery_ needs path_. Members
// are initialised in the order the class declares them, so reordering the declarations would hand
// a later one an unbuilt value.
EditorSession::EditorSession(Platform& platform, GameSession& game, EditorStatus& status, const EditorSetup& setup)
    : platform_(platform),
      game_(game),
      status_(status),
      setup_(setup),
      fileName_(levelFileName(static_cast<float>(setup.level))),
      path_(levelPath(platform.data(), fileName_)),
      proofPath_(platform.data().root() / DemoFolder / levelDemoName(setup.level)),
      recovery_(setup.recoveryFolder, path_),
      grid_(grassGrid()),
      backdrop_(EditorBackdrop::draw(platform, setup.level)) {
    status_.active = true;
    status_.level = setup.level;
    status_.file = path_.lexically_relative(platform.data().root()).generic_string();
    // open() settles editable_ and unreadable_, which applyImport reads, so an import has to come
    // after it. The closing update() then publishes the result of both to the status and the
    // window title.
    open();
    if (setup.imported) applyImport(*setup.imported);
    update();
}

// Sorts the level file into four cases: unreadable, new, editable, or in need of conversion. A new
// file leaves savedCells_ empty, which equals no grid, so even untouched grass counts as unsaved
// until the first save.
void EditorSession::open() {
    const std::optional<std::string> text = setup_.files->read(path_);
    // The proof file is read before the level is checked because checkExistingProof replays the
    // steps parsed here; its text is also kept for the backup made when a new proof replaces it.
    openedProof_ = setup_.files->read(proofPath_);
    if (openedProof_) openedProofSteps_ = readProof(*openedProof_);
    if (!text && setup_.files->exists(path_)) {
        // Neither an empty grid nor a conversion may ever replace a file nobody could read.
        editable_ = false;
        unreadable_ = true;
        say("Cannot read " + path_.filename().string() + "; nothing is written.");
        return;
    }
    if (!text) {
        say(path_.filename().string() + " is new: grass. s writes it.");
    } else {
        openedLevel_ = *text;
        check_ = checkLevelFile(*text);
        if (check_.editable()) {
            // A reset rather than a change: these cells are where the session starts, and setting
            // savedCells_ to the same value makes the level begin as saved.
            grid_.reset(check_.cells);
            savedCells_ = check_.cells;
            checkExistingProof(*text);
        } else {
            editable_ = false;
            oddText_ = *text;
            say("Can't edit: " + joined(check_.problems, "; ") +
                ". c converts: " + joined(check_.conversionDrops, "; ") + ".");
        }
        const std::string failing = failingDemos(*text);
        if (!failing.empty()) add("Failing demos: " + failing + ".");
    }
    // The copy waits until the file's own check is done, since it is refused while the file needs
    // a conversion. Recovery comes last because it is compared with the grid as it then stands.
    if (setup_.copyFrom) copyLevelIn(*setup_.copyFrom);
    offerRecovery();
}

// Kept edits equal to the current grid are not offered, as restoring them would change nothing.
// While the file still needs a conversion they are offered regardless, since the grid does not yet
// hold the level.
void EditorSession::offerRecovery() {
    std::optional<Recovery> kept = recovery_.read(*setup_.files);
    if (!kept || (editable_ && kept->cells == grid_.cells())) return;
    offered_ = std::move(kept);
    mode_ = Mode::RestorePrompt;
    say("Restore the unsaved edits of " + offered_->written + "? Y/N");
}

// Takes the other level's cells as its file holds them on disk and puts them into this grid as one
// change. A file that would need converting is still accepted, and the message lists what the
// conversion drops. Nothing is written here.
void EditorSession::copyLevelIn(int other) {
    if (refuseUnlessEditable("copy")) return;
    const std::string otherName(levelFileName(static_cast<float>(other)));
    const std::filesystem::path otherPath = levelPath(platform_.data(), otherName);
    const std::optional<std::string> text = setup_.files->read(otherPath);
    if (!text) {
        say("Cannot read " + otherPath.filename().string() + " of " + levelName(other) + "; nothing copied.");
        return;
    }
    const LevelFileCheck otherCheck = checkLevelFile(*text);
    std::string done = "Copied the cells of " + levelName(other) + " (" + otherPath.filename().string() + ")";
    if (!otherCheck.editable()) done += ", converted: " + joined(otherCheck.conversionDrops, "; ");
    changeCells(otherCheck.cells, done + ".");
}

// The proof on disk counts only if replaying it on the text just read completes the level. It is
// then tied to the current cells and marked as written, so the next save does not write the same
// proof again.
void EditorSession::checkExistingProof(const std::string& fileText) {
    if (setup_.replayer == nullptr || !openedProofSteps_) return;
    if (setup_.replayer->completes(setup_.level, fileText, *openedProofSteps_)) {
        proof_ = Proof{grid_.cells(), ProofDemo{*openedProofSteps_, *openedProof_}, true};
    }
}

// The mode decides who gets the key. On the help and link pages any key just returns to the editor
// and is not also run as a command; in a prompt the key is an answer.
void EditorSession::handleKey(const std::string& keystroke) {
    dirty_ = true;
    if (mode_ == Mode::Help || mode_ == Mode::Link) {
        mode_ = Mode::Editing;
    } else if (mode_ != Mode::Editing) {
        answerPrompt(keystroke);
    } else if (auto key = editorKeyFor(keystroke)) {
        command(*key);
    }
    update();
}

// The pointer is ignored outside plain editing, so a click cannot change the grid or the chosen
// tile while a prompt is waiting for its answer.
void EditorSession::handlePointer(const PointerPress& press) {
    if (mode_ != Mode::Editing) return;
    dirty_ = true;
    if (auto code = paletteCodeAt(press.x, press.y)) {
        // A press dragged onto the palette leaves the chosen tile alone, so a stroke that strays
        // off the grid keeps its tile.
        if (!press.held) chosen_ = *code;
    } else if (auto place = gridCellAt(press.x, press.y)) {
        cursor_ = *place;
        // The left button paints the chosen tile and any other button empties the cell. While the
        // button is held, the cell extends the running stroke instead of starting a new one.
        setCell(*place, press.button == PointerButton::Left ? chosen_ : EmptyCell, press.held);
    }
    update();
}

// With nothing unsaved this ends the program at once, and leave() does not return. Otherwise the
// first close asks and sets closeAsked_, and a second close while that prompt is still open
// discards the edits. A save prompt opened by Escape has closeAsked_ false, so a close there asks
// again first.
void EditorSession::closeRequested() {
    dirty_ = true;
    if (mode_ == Mode::SavePrompt && closeAsked_) leave();  // the second close: the edits go
    if (!editable_ || savedCells_ == grid_.cells()) leave();
    mode_ = Mode::SavePrompt;
    closeAsked_ = true;
    say("Save? Y/N (closing again leaves without saving)");
    update();
}

void EditorSession::stopForSignal() {
    keepForRecovery();
    leave();
}

// The flag is set before any work, so this runs once per session: a later call neither writes
// again nor replaces the message. A grid equal to the saved one, or a file not yet converted, has
// no edits to keep.
void EditorSession::keepForRecovery() {
    if (recoveryKept_) return;
    recoveryKept_ = true;
    if (!editable_ || savedCells_ == grid_.cells()) return;
    if (auto failed = recovery_.write(*setup_.files, grid_.cells(), timeNowText())) {
        say("Stopped: the unsaved edits are lost (" + *failed + ").");
    } else {
        say("Stopped: the unsaved edits are kept in " + recovery_.path().string() + ".");
    }
    update();
}

void EditorSession::command(const EditorKey& key) {
    switch (key.command) {
        case EditorCommand::Up: moveCursor(0, -1); break;
        case EditorCommand::Down: moveCursor(0, 1); break;
        case EditorCommand::Left: moveCursor(-1, 0); break;
        case EditorCommand::Right: moveCursor(1, 0); break;
        case EditorCommand::SetCell:
            // Typing a tile also chooses it, so later fills, boxes, clears and left clicks use the
            // same one.
            chosen_ = key.code;
            setCell(cursor_, key.code, false);
            break;
        case EditorCommand::Undo: undoOrRedo(true); break;
        case EditorCommand::Redo: undoOrRedo(false); break;
        case EditorCommand::TestPlay: runTestPlay(TestStart::LastSafeSpot); break;
        case EditorCommand::RestartTest: runTestPlay(TestStart::LevelStart); break;
        case EditorCommand::TestFromCursor: runTestPlay(TestStart::Cursor); break;
        case EditorCommand::Fill: {
            if (refuseUnlessEditable("fill")) break;
            // The filled grid is computed first and applied afterwards, so the message can count
            // the cells that differ from the grid still in place.
            const GridCells after = floodFilled(grid_.cells(), cursor_, chosen_);
            changeCells(after, "Filled " + std::to_string(changedCells(grid_.cells(), after)) + " cells from " +
                                   cellName(cursor_) + " with " + tileName(chosen_) + ".");
            break;
        }
        case EditorCommand::Rectangle: rectangle(); break;
        case EditorCommand::Clear:
            if (refuseUnlessEditable("clear")) break;
            // The tile named in the question is the tile used on Yes: until the answer, keys go to
            // the prompt and the pointer is ignored, so chosen_ cannot change in between.
            mode_ = Mode::ClearPrompt;
            say("Clear every cell to " + tileName(chosen_) + "? Y/N");
            break;
        case EditorCommand::CopyLevel:
            if (refuseUnlessEditable("copy")) break;
            mode_ = Mode::LevelPrompt;
            // Digits left from an earlier prompt would otherwise run into the new number.
            typedLevel_.clear();
            say("Copy the cells of level (1-22), Enter:");
            break;
        case EditorCommand::ToggleOverlay:
            overlay_ = !overlay_;
            screenCovered_ = true;  // the overlay may reach beyond the grid
            say(overlay_ ? "Start, lasers and snails shown." : "Start, lasers and snails hidden.");
            break;
        case EditorCommand::Save: save(); break;
        case EditorCommand::Convert: convert(); break;
        case EditorCommand::Help: mode_ = Mode::Help; break;
        case EditorCommand::ShareLink: showLink(); break;
        case EditorCommand::Leave:
            // Escape drops a pending box mark first, so leaving with a mark set takes a second
            // Escape.
            if (mark_) {
                mark_.reset();
                say("Box mark dropped.");
                break;
            }
            // status_.saved was refreshed by the update() that ended the previous key. It is also
            // true for a file awaiting conversion, so that one is left without a question.
            if (status_.saved) leave();
            mode_ = Mode::SavePrompt;
            closeAsked_ = false;
            say("Save? Y/N");
            break;
    }
}

// The mode is copied and set back to Editing before the answer is handled, so whatever the answer
// does, the prompt is closed. The level prompt returns earlier because it takes several keys and
// closes itself.
void EditorSession::answerPrompt(const std::string& keystroke) {
    const Mode mode = mode_;
    if (mode == Mode::LevelPrompt) {
        answerLevelPrompt(keystroke);
        return;
    }
    const SaveAnswer answer = saveAnswerFor(keystroke);
    if (mode == Mode::RestorePrompt && answer == SaveAnswer::Stay) return;  // asked until answered
    mode_ = Mode::Editing;
    switch (mode) {
        case Mode::SavePrompt: answerSavePrompt(answer); break;
        case Mode::ClearPrompt: {
            if (answer != SaveAnswer::Yes) {
                say("Not cleared.");
                break;
            }
            GridCells cleared{};
            cleared.fill(chosen_);
            changeCells(cleared, "Cleared every cell to " + tileName(chosen_) + ".");
            break;
        }
        case Mode::RestorePrompt:
            if (answer == SaveAnswer::Yes) {
                // The recovered cells can only go into an editable grid, so the conversion comes
                // first. The two stay separate steps: one u takes the restored edits back, the
                // next takes the conversion back.
                if (!editable_) convert();
                changeCells(offered_->cells, "Restored the edits of " + offered_->written + "; s saves them.");
            } else {
                say("The recovery file stays until the next save.");
            }
            offered_.reset();
            break;
        default: break;
    }
}

void EditorSession::answerSavePrompt(SaveAnswer answer) {
    switch (answer) {
        case SaveAnswer::Yes:
            // A failed save falls back to editing with the reason in the message, so the edits are
            // still there to try again.
            if (save()) leave();
            break;
        // leave() does not return, so this case does not run on into the next.
        case SaveAnswer::No: leave();
        case SaveAnswer::Stay:
            closeAsked_ = false;
            say("Still editing.");
            break;
    }
}

// Collects the number one key at a time: 1, then 2 gives "12", and a third digit is ignored. Any
// other key just repeats the question with what has been typed so far.
void EditorSession::answerLevelPrompt(const std::string& keystroke) {
    if (keystroke == keys::Escape) {
        mode_ = Mode::Editing;
        say("Nothing copied.");
    } else if (keystroke == BackspaceKey) {
        if (!typedLevel_.empty()) typedLevel_.pop_back();
    } else if (keystroke == EnterKey) {
        mode_ = Mode::Editing;
        // Enter with nothing typed counts as 0, which lies below the range and is refused like any
        // other number outside it. std::stoi sees digits alone, so it has nothing to throw on.
        const int shown = typedLevel_.empty() ? 0 : std::stoi(typedLevel_);
        if (shown < FirstShownLevel || shown > LastShownLevel) {
            say("Nothing copied: " + shownLevelRange() + ".");
        } else {
            copyLevelIn(levelOfShown(shown));
        }
        return;
    } else if (keystroke.size() == 1 && keystroke[0] >= '0' && keystroke[0] <= '9' &&
               typedLevel_.size() < MostLevelDigits) {
        typedLevel_ += keystroke;
    }
    say("Copy the cells of level (1-22), Enter: " + typedLevel_);
}

// The cursor stops at the edges instead of wrapping: at column 0, a step left gives -1, which is
// clamped back to 0.
void EditorSession::moveCursor(int columns, int rows) {
    cursor_.column = std::clamp(cursor_.column + columns, 0, GridColumns - 1);
    cursor_.row = std::clamp(cursor_.row + rows, 0, GridRows - 1);
}

void EditorSession::setCell(CellPlace place, char code, bool continuesStroke) {
    if (refuseUnlessEditable("edit")) return;
    if (continuesStroke) {
        grid_.extend(place, code);
    } else {
        grid_.set(place, code);
    }
}

// Every whole-grid edit in this file comes through here: fill, box, clear, copy and restore. The
// grid tells whether anything differed, and undo is promised only if it did.
void EditorSession::changeCells(const GridCells& after, const std::string& done) {
    if (grid_.change(after)) {
        say(done + " u takes it back.");
    } else {
        say(done + " Nothing changed.");
    }
}

// One key does both halves: the first press sets the mark, the second fills from the mark to the
// cursor. The mark is copied and dropped before the fill, so the next press starts a new box.
void EditorSession::rectangle() {
    if (refuseUnlessEditable("draw a box")) return;
    if (!mark_) {
        mark_ = cursor_;
        say("Box from " + cellName(cursor_) + ": move, b fills it; Esc drops it.");
        return;
    }
    const CellPlace from = *mark_;
    mark_.reset();
    changeCells(rectangleFilled(grid_.cells(), from, cursor_, chosen_),
                "Box " + cellName(from) + " to " + cellName(cursor_) + " filled with " + tileName(chosen_) + ".");
}

// The grid's own history goes first, and the conversion counts as the step beneath it. On a file
// converted with c and then edited once, u takes back the edit and a second u the conversion; r
// then converts again and a second r brings the edit back.
void EditorSession::undoOrRedo(bool undo) {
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
    say(undo ? "Nothing to undo." : "Nothing to redo.");
}

// The grid keeps its history, so r (or c) puts the conversion and its redo steps back.
void EditorSession::unconvert() {
    editable_ = false;
    converted_ = false;
    unconverted_ = true;
    // A mark left behind would make the next Escape drop it instead of leaving, although no box
    // can be drawn until the file is converted again.
    mark_.reset();
    say("Conversion taken back: the file as it is. c or r converts again.");
}

void EditorSession::runTestPlay(TestStart start) {
    if (refuseUnlessEditable("test-play")) return;
    // Empty means the level's own start, and only such a run can count as a proof. t starts there
    // too when there is no death to go on from, or when the last safe spot was the start itself.
    std::optional<FigureSpot> from;
    if (start == TestStart::LastSafeSpot && death_ && !death_->fromLevelStart) from = death_->lastSafe;
    const RunState& levelStart = backdrop_.start();
    if (start == TestStart::Cursor) from = spotAtCell(cursor_, levelStart.direction);
    // The text is taken once, so the level that was played is the very one the proof is replayed
    // on.
    const std::string text = levelText();
    const TestPlayResult result =
        testPlay(platform_, game_,
                 TestPlayRequest{.level = setup_.level,
                                 .levelText = text,
                                 .from = from,
                                 .levelStart = {levelStart.figureX, levelStart.figureY, levelStart.direction},
                                 .stopRequested = setup_.stopRequested});
    screenCovered_ = true;
    // This does not return: unsaved edits go to the recovery file and the program ends, with no
    // report on the run.
    if (result.interruption == TestPlayInterruption::StopRequested) stopForSignal();
    status_.outcome = outcomeText(result);
    status_.frame = result.frame;
    reportTestPlay(result, !from, text);
    // The close is handled after the report, because a completed run may save its proof there and
    // closeRequested may end the program.
    if (result.interruption == TestPlayInterruption::CloseRequested) closeRequested();
}

void EditorSession::reportTestPlay(const TestPlayResult& result, bool proofCounts, const std::string& text) {
    const std::string where = proofCounts ? "" : " from " + cellName(cellOfSpot(result.start));
    const std::string ended =
        "Test-play" + where + ": " + outcomeText(result) + " in frame " + std::to_string(result.frame);
    if (!result.death) say(ended + ".");
    if (result.death) {
        // t counts as a restart only if the run began at the level's start and its last safe spot
        // is still that start. After a run from the cursor, t goes on from the last safe spot.
        death_ = Death{result.death->cell, result.lastSafe, proofCounts && result.lastSafe == result.start};
        status_.deathCell = result.death->cell;
        status_.deathCause = result.death->cause;
        say(ended + ": " + result.death->cause + " at " + cellName(result.death->cell) + ".");
        add(death_->fromLevelStart ? "t or T restarts."
                                   : "t goes on from " + cellName(cellOfSpot(result.lastSafe)) + ", T restarts.");
        return;
    }
    // A run that ended otherwise clears the old death. One broken off without an outcome keeps it,
    // so t still goes on from that earlier safe spot.
    if (result.outcome) {
        death_.reset();
        status_.deathCell.reset();
        status_.deathCause.clear();
    }
    if (result.outcome == LevelOutcome::LostRace) add("The brown snail reached the pellet first.");
    if (result.outcome != LevelOutcome::Completed) return;
    if (proofCounts) {
        proveCompletion(result.polls, text);
    } else {
        add("Not from the level's start: no proof.");
    }
}

// Completing a test-play is not enough: its polls are turned into a demo, and that demo has to
// complete the level when replayed. Without a replayer nothing is proven.
void EditorSession::proveCompletion(const std::vector<std::string>& polls, const std::string& levelText) {
    if (setup_.replayer == nullptr) return;
    ProofDemo demo = setup_.replayer->demoFor(setup_.level, fileName_, polls);
    if (!setup_.replayer->completes(setup_.level, levelText, demo.steps)) {
        say(status_.message + " From the title it fails: not proven.");
        return;
    }
    proof_ = Proof{grid_.cells(), std::move(demo)};
    // If the disk already holds these cells, the proof is written now; otherwise it waits for
    // save(), so that the stored proof belongs to the stored level.
    if (savedCells_ == grid_.cells()) {
        saveProof();
    } else {
        say(status_.message + " Proven; s saves it with the level.");
    }
}

bool EditorSession::save() {
    if (refuseUnlessEditable("save")) return false;
    // The backup is made before the first overwrite, and a failed backup stops the save. The flag
    // is set only after success, so a later attempt tries again, while further saves leave the
    // opened file's backup alone. A new file has nothing to back up.
    if (openedLevel_ && !levelBackedUp_) {
        if (auto failed = saveBackup(*setup_.files, path_, *openedLevel_)) {
            say("Not saved: " + *failed + ".");
            return false;
        }
        levelBackedUp_ = true;
    }
    if (auto failed = saveAtomically(*setup_.files, path_, levelText(), false)) {
        say("Not saved: " + *failed + ".");
        return false;
    }
    // From here on the disk holds the grid, so the conversion can no longer be taken back with u,
    // and the recovery file goes only now, when its edits are not needed.
    savedCells_ = grid_.cells();
    converted_ = false;
    unconverted_ = false;
    recovery_.remove(*setup_.files);
    say("Saved " + path_.filename().string() + ".");
    // A proof is written only if it was made on exactly these cells and is not on disk yet. This
    // comes before failingDemos, which reads the demo files from disk and so judges the new proof,
    // not the one it replaced.
    if (proof_ && proof_->cells == grid_.cells() && !proof_->written) saveProof();
    const std::string failing = failingDemos(levelText());
    if (!failing.empty()) add("Failing demos: " + failing + ".");
    return true;
}

// The levels that share the file play the new ground too, and the whole-game demo plays
// them all: their demos tell whether they still can.
std::string EditorSession::failingDemos(const std::string& levelText) const {
    if (setup_.replayer == nullptr) return {};
    std::vector<int> levels{setup_.level};
    for (const int other : levelsSharingFile(setup_.level)) levels.push_back(other);
    std::sort(levels.begin(), levels.end());
    std::vector<int> failing;
    for (const int level : levels) {
        const std::optional<std::string> demo = setup_.files->read(proofPath_.parent_path() / levelDemoName(level));
        // A level without a demo is passed over, whereas a demo that cannot be parsed counts as
        // failing.
        if (!demo) continue;
        const std::optional<std::vector<DemoStep>> steps = readProof(*demo);
        if (!steps || !setup_.replayer->completes(level, levelText, *steps)) failing.push_back(level);
    }
    std::vector<std::string> parts;
    if (!failing.empty()) parts.push_back(levelNames(failing));
    const std::optional<std::string> whole = setup_.files->read(proofPath_.parent_path() / WholeGameDemo);
    const std::optional<std::vector<DemoStep>> wholeSteps = whole ? readProof(*whole) : std::nullopt;
    if (whole && (!wholeSteps || !setup_.replayer->wholeGameCompletes(setup_.level, levelText, *wholeSteps))) {
        parts.push_back("whole game");
    }
    return joined(parts, ", ");
}

// Callers make sure proof_ is set. Failures are added to the message and leave written false, so
// the next save tries again; the level itself is already saved by then.
void EditorSession::saveProof() {
    if (openedProof_ && !proofBackedUp_) {
        if (auto failed = saveBackup(*setup_.files, proofPath_, *openedProof_)) {
            add("Proof not saved: " + *failed + ".");
            return;
        }
        proofBackedUp_ = true;
    }
    if (auto failed = saveAtomically(*setup_.files, proofPath_, proof_->demo.text, false)) {
        add("Proof not saved: " + *failed + ".");
        return;
    }
    proof_->written = true;
    add("Proof " + proofPath_.filename().string() + " saved.");
}

void EditorSession::convert() {
    if (editable_ || unreadable_) {
        say(unreadable_ ? "Cannot convert a file that cannot be read." : "Nothing to convert.");
        return;
    }
    // After a conversion was taken back the grid still holds it along with the redo steps, and a
    // reset would replace them. Only the first conversion loads the cells of the check.
    if (!unconverted_) grid_.reset(check_.cells);
    editable_ = true;
    converted_ = true;
    unconverted_ = false;
    say("Converted: " + joined(check_.conversionDrops, "; ") + ". u takes it back; s writes it.");
}

// The status is brought up to date first, since endProgram does not come back and callers count on
// nothing after this running.
void EditorSession::leave() {
    update();
    platform_.endProgram();
}

// Returns true when the command must stop, having already put the reason in the message; callers
// just return.
bool EditorSession::refuseUnlessEditable(std::string_view what) {
    if (editable_) return false;
    say("Cannot " + std::string(what) + " before c converts the file.");
    return true;
}

std::string EditorSession::levelText() const { return editable_ ? levelFileText(grid_.cells()) : oddText_; }

// Replaces the message, while add() appends to it after a space. A command therefore starts with
// say(), or its notes would follow the previous command's text.
void EditorSession::say(std::string message) {
    status_.message = std::move(message);
    dirty_ = true;
}

void EditorSession::add(const std::string& message) {
    say(status_.message.empty() ? message : status_.message + " " + message);
}

void EditorSession::update() {
    status_.cursor = cursor_;
    status_.editable = editable_;
    // Saved and proven are worked out by comparing cells, not by flags, so undoing back to the
    // saved or proven grid restores them. A file awaiting conversion counts as saved, as it holds
    // no edits.
    status_.saved = editable_ ? savedCells_ == grid_.cells() : true;
    status_.proven = editable_ && proof_ && proof_->cells == grid_.cells();
    // Until a conversion, the status shows the file's own items as the check read them, not the
    // cells a conversion would give.
    for (std::size_t i = 0; i < status_.cells.size(); ++i) {
        status_.cells[i] = editable_ ? std::string(1, grid_.cells()[i]) : check_.items[i];
    }
    std::string title = "wendle: " + levelName(setup_.level) + " (" + path_.filename().string() + ")";
    if (!status_.saved) title += " *";
    if (title != title_) {
        title_ = title;
        platform_.setWindowTitle(title_);
    }
}

// Does nothing unless something was marked dirty since the last call. The help and link pages draw
// over the editor and set screenCovered_, which tells the next editor paint that the screen no
// longer holds its own picture; that paint clears it.
void EditorSession::show() {
    if (!dirty_) return;
    dirty_ = false;
    Display& display = platform_.screen();
    if (mode_ == Mode::Help) {
        paintEditorHelp(display);
        screenCovered_ = true;
        return;
    }
    if (mode_ == Mode::Link) {
        // The link is set by then, because showLink stores it before it switches to this mode.
        paintLinkPage(display, LinkPage{setup_.level, *status_.link, status_.proven, linkCopied_});
        screenCovered_ = true;
        return;
    }
    const std::string text = levelText();
    EditorView view{.level = setup_.level,
                    .levelText = text,
                    .fileName = fileName_,
                    .cursor = cursor_,
                    .chosen = chosen_,
                    .statusRows = statusRows(status_, path_.filename().string()),
                    .messageRows = statusMessageRows(status_),
                    .mark = mark_,
                    .death = death_ ? std::optional<CellPlace>(death_->cell) : std::nullopt,
                    .overlay = overlay_ ? &backdrop_.start() : nullptr};
    paintEditorScreen(display, backdrop_, view, screenCovered_);
    screenCovered_ = false;
}

}  // namespace wendle
