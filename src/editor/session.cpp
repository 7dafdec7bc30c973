// The editing session's commands. What the disk holds is tracked as grids: the level is
// "saved" while the grid equals the one last read or written, and "proven" while it
// equals the one the last proof was made on.
#include "editor/session.h"

#include <algorithm>

#include "editor/file_system.h"
#include "editor/level_text.h"
#include "editor/link_page.h"
#include "editor/proof.h"
#include "editor/save.h"
#include "levels/scratch_data_folder.h"
#include "editor/status.h"
#include "editor/status_text.h"
#include "editor/test_play.h"
#include "game/game.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr std::string_view DemoFolder = "demos";

std::filesystem::path levelPath(const DataFolder& data, std::string_view fileName) {
    try {
        return data.resolve(fileName);
    } catch (const FatalError&) {
        return gameNamePath(data.root(), fileName);  // a new file, written where the game will look
    }
}

std::string outcomeText(const TestPlayResult& result) {
    return result.outcome ? levelOutcomeName(*result.outcome) : "Escape";
}

}  // namespace

EditorSession::EditorSession(Platform& platform, GameSession& game, EditorStatus& status, const EditorSetup& setup)
    : platform_(platform),
      game_(game),
      status_(status),
      setup_(setup),
      fileName_(levelFileName(static_cast<float>(setup.level))),
      grid_(grassGrid()) {
    path_ = levelPath(platform.data(), fileName_);
    proofPath_ = platform.data().root() / DemoFolder / levelDemoName(setup.level);
    backdrop_ = EditorBackdrop::draw(platform, setup.level);
    status_.active = true;
    status_.level = setup.level;
    status_.file = path_.lexically_relative(platform.data().root()).generic_string();
    open();
    if (setup.imported) applyImport(*setup.imported);
    update();
}

void EditorSession::open() {
    const std::optional<std::string> text = setup_.files->read(path_);
    if (!text && setup_.files->exists(path_)) {
        // Neither an empty grid nor a conversion may ever replace a file nobody could read.
        editable_ = false;
        unreadable_ = true;
        say("Cannot read " + path_.filename().string() + "; nothing is written.");
        return;
    }
    if (!text) {
        say(path_.filename().string() + " is new: grass. s writes it.");
        return;
    }
    check_ = checkLevelFile(*text);
    if (!check_.editable()) {
        editable_ = false;
        oddText_ = *text;
        say("Can't edit: " + check_.problems.front() + ". c converts: " + check_.conversionDrops.front() + ".");
        return;
    }
    grid_.reset(check_.cells);
    savedCells_ = check_.cells;
    checkExistingProof(*text);
}

void EditorSession::checkExistingProof(const std::string& fileText) {
    if (setup_.replayer == nullptr) return;
    const std::optional<std::string> demo = setup_.files->read(proofPath_);
    if (demo && setup_.replayer->completes(setup_.level, fileText, *demo)) proof_ = Proof{grid_.cells(), *demo, true};
}

void EditorSession::handleKey(const std::string& keystroke) {
    dirty_ = true;
    switch (mode_) {
        case Mode::Help:
        case Mode::Link: mode_ = Mode::Editing; break;
        case Mode::SavePrompt: answerSavePrompt(keystroke); break;
        case Mode::Editing:
            if (auto key = editorKeyFor(keystroke)) command(*key);
            break;
    }
    update();
}

void EditorSession::handlePointer(const PointerPress& press) {
    if (mode_ != Mode::Editing) return;
    dirty_ = true;
    if (auto code = paletteCodeAt(press.x, press.y)) {
        chosen_ = *code;
    } else if (auto place = gridCellAt(press.x, press.y)) {
        cursor_ = *place;
        setCell(*place, press.button == PointerButton::Left ? chosen_ : EmptyCell);
    }
    update();
}

void EditorSession::command(const EditorKey& key) {
    switch (key.command) {
        case EditorCommand::Up: moveCursor(0, -1); break;
        case EditorCommand::Down: moveCursor(0, 1); break;
        case EditorCommand::Left: moveCursor(-1, 0); break;
        case EditorCommand::Right: moveCursor(1, 0); break;
        case EditorCommand::SetCell: setCell(cursor_, key.code); break;
        case EditorCommand::Undo: undoOrRedo(true); break;
        case EditorCommand::Redo: undoOrRedo(false); break;
        case EditorCommand::TestPlay: runTestPlay(); break;
        case EditorCommand::Save: save(); break;
        case EditorCommand::Convert: convert(); break;
        case EditorCommand::Help: mode_ = Mode::Help; break;
        case EditorCommand::ShareLink: showLink(); break;
        case EditorCommand::Leave:
            if (status_.saved) leave();
            mode_ = Mode::SavePrompt;
            say("Save? Y/N");
            break;
    }
}

void EditorSession::answerSavePrompt(const std::string& keystroke) {
    mode_ = Mode::Editing;
    switch (saveAnswerFor(keystroke)) {
        case SaveAnswer::Yes:
            if (save()) leave();
            break;
        case SaveAnswer::No: leave();
        case SaveAnswer::Stay: say("Still editing."); break;
    }
}

void EditorSession::moveCursor(int columns, int rows) {
    cursor_.column = std::clamp(cursor_.column + columns, 0, GridColumns - 1);
    cursor_.row = std::clamp(cursor_.row + rows, 0, GridRows - 1);
}

void EditorSession::setCell(CellPlace place, char code) {
    if (refuseUnlessEditable("edit")) return;
    grid_.set(place, code);
}

void EditorSession::undoOrRedo(bool undo) {
    if (refuseUnlessEditable(undo ? "undo" : "redo")) return;
    const bool done = undo ? grid_.undo() : grid_.redo();
    if (!done) say(undo ? "Nothing to undo." : "Nothing to redo.");
}

void EditorSession::runTestPlay() {
    if (refuseUnlessEditable("test-play")) return;
    const std::string text = levelText();
    const TestPlayResult result = testPlay(platform_, game_, setup_.level, text);
    screenCovered_ = true;
    status_.outcome = outcomeText(result);
    status_.frame = result.frame;
    say("Test-play: " + outcomeText(result) + " in frame " + std::to_string(result.frame) + ".");
    if (result.outcome == LevelOutcome::Completed) proveCompletion(result.polls, text);
}

void EditorSession::proveCompletion(const std::vector<std::string>& polls, const std::string& levelText) {
    if (setup_.replayer == nullptr) return;
    std::string demo = setup_.replayer->demoFor(setup_.level, fileName_, polls);
    if (!setup_.replayer->completes(setup_.level, levelText, demo)) {
        say(status_.message + " From the title it fails: not proven.");
        return;
    }
    proof_ = Proof{grid_.cells(), std::move(demo)};
    if (savedCells_ == grid_.cells()) {
        saveProof();
    } else {
        say(status_.message + " Proven; s saves it with the level.");
    }
}

bool EditorSession::save() {
    if (refuseUnlessEditable("save")) return false;
    if (auto failed = saveAtomically(*setup_.files, path_, levelText(), true)) {
        say("Not saved: " + *failed + ".");
        return false;
    }
    savedCells_ = grid_.cells();
    say("Saved " + path_.filename().string() + ".");
    if (proof_ && proof_->cells == grid_.cells() && !proof_->written) saveProof();
    checkSharingLevels(levelText());
    return true;
}

// The levels that share the file play the new ground too: their demos tell whether
// they still can.
void EditorSession::checkSharingLevels(const std::string& levelText) {
    if (setup_.replayer == nullptr) return;
    std::string broken;
    for (const int other : levelsSharingFile(setup_.level)) {
        const std::optional<std::string> demo = setup_.files->read(proofPath_.parent_path() / levelDemoName(other));
        if (demo && !setup_.replayer->completes(other, levelText, *demo))
            broken += " " + std::to_string(shownLevel(other));
    }
    if (!broken.empty()) say(status_.message + " Demos of levels" + broken + " now fail.");
}

void EditorSession::saveProof() {
    if (auto failed = saveAtomically(*setup_.files, proofPath_, proof_->demoText, true)) {
        say(status_.message + " Proof not saved: " + *failed + ".");
        return;
    }
    proof_->written = true;
    say(status_.message + " Proof " + proofPath_.filename().string() + " saved.");
}

void EditorSession::convert() {
    if (editable_ || unreadable_) {
        say(unreadable_ ? "Cannot convert a file that cannot be read." : "Nothing to convert.");
        return;
    }
    grid_.reset(check_.cells);
    editable_ = true;
    say("Converted (" + check_.conversionDrops.front() + "); s writes it.");
}

void EditorSession::leave() {
    update();
    platform_.endProgram();
}

bool EditorSession::refuseUnlessEditable(std::string_view what) {
    if (editable_) return false;
    say("Cannot " + std::string(what) + " before c converts the file.");
    return true;
}

std::string EditorSession::levelText() const { return editable_ ? levelFileText(grid_.cells()) : oddText_; }

void EditorSession::say(std::string message) {
    status_.message = std::move(message);
    dirty_ = true;
}

void EditorSession::update() {
    status_.cursor = cursor_;
    status_.editable = editable_;
    status_.saved = editable_ ? savedCells_ == grid_.cells() : true;
    status_.proven = editable_ && proof_ && proof_->cells == grid_.cells();
    for (std::size_t i = 0; i < status_.cells.size(); ++i) {
        status_.cells[i] = editable_ ? std::string(1, grid_.cells()[i]) : check_.items[i];
    }
}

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
                    .statusRows = statusRows(status_, path_.filename().string())};
    paintEditorScreen(display, backdrop_, view, screenCovered_);
    screenCovered_ = false;
}

}  // namespace wendle
