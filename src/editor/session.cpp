// The editing session's commands: a key or a press is a prompt's answer, a move of the
// cursor or a drawing tool, or goes to the document or to test-play.
#include "editor/session.h"

#include <algorithm>

#include "editor/help_page.h"
#include "editor/link_page.h"
#include "editor/shown_numbers.h"
#include "editor/status.h"
#include "editor/status_text.h"
#include "platform/platform.h"

namespace wendle {

namespace {

int changedCells(const GridCells& before, const GridCells& after) {
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i] ? 1 : 0;
    return changed;
}

}  // namespace

EditorSession::EditorSession(Platform& platform, GameSession& game, EditorStatus& status, const EditorSetup& setup)
    : platform_(platform),
      status_(status),
      setup_(setup),
      messages_(status),
      prompts_(messages_),
      document_(platform.data(), setup_, messages_),
      tests_(platform, game, status, messages_, setup_),
      backdrop_(EditorBackdrop::draw(platform, setup.level)) {
    status_.active = true;
    status_.level = setup.level;
    status_.file = document_.path().lexically_relative(platform.data().root()).generic_string();
    document_.open();
    if (setup.imported) document_.applyImport(*setup.imported);
    // Last, so that the offer is what the screen says and the key it waits for answers it;
    // a kept copy equal to the grid as opened (an import reopened) is not offered.
    newerCopy_ = document_.newerCopyOffer();
    if (newerCopy_) {
        prompts_.askAboutNewerCopy(newerCopyQuestion(document_.path()));
    } else {
        offerRecovery();
    }
    document_.takeKeptCopyAsCurrent();
    update();
}

void EditorSession::handleKey(const std::string& keystroke) {
    dirty_ = true;
    if (prompts_.mode() != EditorMode::Editing) {
        carryOut(prompts_.answer(keystroke));
    } else if (auto key = editorKeyFor(keystroke)) {
        command(*key);
    }
    update();
}

void EditorSession::handlePointer(const PointerPress& press) {
    if (prompts_.mode() != EditorMode::Editing) return;
    dirty_ = true;
    if (auto code = paletteCodeAt(press.x, press.y)) {
        if (!press.held) chosen_ = *code;
    } else if (auto place = gridCellAt(press.x, press.y)) {
        cursor_ = *place;
        document_.setCell(*place, press.button == PointerButton::Left ? chosen_ : EmptyCell, press.held);
    }
    update();
}

void EditorSession::closeRequested() {
    dirty_ = true;
    if (prompts_.closeAskedTwice()) leave();  // the second close: the edits go
    if (document_.saved()) leave();
    prompts_.askToSave(true);
    update();
}

void EditorSession::stopForSignal() {
    keepForRecovery();
    leave();
}

void EditorSession::keepForRecovery() {
    document_.keepForRecovery();
    update();
}

// The recovery file's offer follows the newer copy's.
void EditorSession::offerRecovery() {
    if (std::optional<Recovery> kept = document_.recoveryOffer()) prompts_.askToRestore(std::move(*kept));
}

void EditorSession::command(const EditorKey& key) {
    switch (key.command) {
        case EditorCommand::Up: moveCursor(0, -1); break;
        case EditorCommand::Down: moveCursor(0, 1); break;
        case EditorCommand::Left: moveCursor(-1, 0); break;
        case EditorCommand::Right: moveCursor(1, 0); break;
        case EditorCommand::SetCell:
            chosen_ = key.code;
            document_.setCell(cursor_, key.code, false);
            break;
        case EditorCommand::Undo: undoOrRedo(true); break;
        case EditorCommand::Redo: undoOrRedo(false); break;
        case EditorCommand::TestPlay: runTestPlay(TestStart::LastSafeSpot); break;
        case EditorCommand::RestartTest: runTestPlay(TestStart::LevelStart); break;
        case EditorCommand::TestFromCursor: runTestPlay(TestStart::Cursor); break;
        case EditorCommand::Fill: fill(); break;
        case EditorCommand::Rectangle: rectangle(); break;
        case EditorCommand::Clear:
            if (!document_.refuseUnlessEditable("clear")) prompts_.askToClear(chosenName());
            break;
        case EditorCommand::CopyLevel:
            if (!document_.refuseUnlessEditable("copy")) prompts_.askForLevel();
            break;
        case EditorCommand::ToggleOverlay:
            overlay_ = !overlay_;
            screenCovered_ = true;  // the overlay may reach beyond the grid
            messages_.say(overlay_ ? "Start, lasers and snails shown." : "Start, lasers and snails hidden.");
            break;
        case EditorCommand::Save: document_.save(); break;
        case EditorCommand::Convert: document_.convert(); break;
        case EditorCommand::Help: prompts_.showPage(EditorMode::Help); break;
        case EditorCommand::ShareLink: showLink(); break;
        case EditorCommand::Leave:
            if (mark_) {
                mark_.reset();
                messages_.say("Box mark dropped.");
                break;
            }
            if (document_.saved()) leave();
            prompts_.askToSave(false);
            break;
    }
}

void EditorSession::carryOut(const PromptAnswer& answer) {
    switch (answer.action) {
        case PromptAnswer::Action::None: break;
        case PromptAnswer::Action::SaveAndLeave:
            if (document_.save()) leave();
            break;
        case PromptAnswer::Action::Leave: leave();
        case PromptAnswer::Action::Clear: {
            GridCells cleared{};
            cleared.fill(chosen_);
            document_.changeCells(cleared, "Cleared every cell to " + chosenName() + ".");
            break;
        }
        case PromptAnswer::Action::Restore: document_.restore(*answer.restored); break;
        case PromptAnswer::Action::RestoreNewerCopy:
        case PromptAnswer::Action::DropNewerCopy:
            document_.takeNewerCopy(*newerCopy_, answer.action == PromptAnswer::Action::RestoreNewerCopy);
            newerCopy_.reset();
            offerRecovery();
            break;
        case PromptAnswer::Action::CopyLevel: document_.copyLevelIn(answer.level); break;
    }
}

void EditorSession::moveCursor(int columns, int rows) {
    cursor_.column = std::clamp(cursor_.column + columns, 0, GridColumns - 1);
    cursor_.row = std::clamp(cursor_.row + rows, 0, GridRows - 1);
}

void EditorSession::fill() {
    if (document_.refuseUnlessEditable("fill")) return;
    const GridCells after = floodFilled(document_.cells(), cursor_, chosen_);
    document_.changeCells(after, "Filled " + std::to_string(changedCells(document_.cells(), after)) + " cells from " +
                                     cellName(cursor_) + " with " + chosenName() + ".");
}

void EditorSession::rectangle() {
    if (document_.refuseUnlessEditable("draw a box")) return;
    if (!mark_) {
        mark_ = cursor_;
        messages_.say("Box from " + cellName(cursor_) + ": move, b fills it; Esc drops it.");
        return;
    }
    const CellPlace from = *mark_;
    mark_.reset();
    document_.changeCells(rectangleFilled(document_.cells(), from, cursor_, chosen_),
                          "Box " + cellName(from) + " to " + cellName(cursor_) + " filled with " + chosenName() + ".");
}

void EditorSession::undoOrRedo(bool undo) {
    document_.undoOrRedo(undo);
    if (!document_.editable()) mark_.reset();  // a conversion taken back: the grid's box goes too
}

void EditorSession::runTestPlay(TestStart start) {
    if (document_.refuseUnlessEditable("test-play")) return;
    const TestPlayInterruption interruption = tests_.run(start, document_, backdrop_.start(), cursor_);
    screenCovered_ = true;
    if (interruption == TestPlayInterruption::StopRequested) stopForSignal();
    if (interruption == TestPlayInterruption::CloseRequested) closeRequested();
}

void EditorSession::showLink() {
    if (document_.refuseUnlessEditable("share")) return;
    if (setup_.linker == nullptr) {
        messages_.say("This build makes no links.");
        return;
    }
    update();
    status_.link = document_.linkOf(*setup_.linker);
    linkCopied_ = platform_.copyText(*status_.link);
    messages_.say(std::string(status_.proven ? "Link with its proof" : "Link without a proof") +
                  (linkCopied_ ? " copied." : " in the state file."));
    prompts_.showPage(EditorMode::Link);
}

void EditorSession::leave() {
    update();
    platform_.endProgram();
}

std::string EditorSession::chosenName() const { return std::string(tileName(chosen_)); }

void EditorSession::update() {
    status_.cursor = cursor_;
    document_.report(status_);
    if (setup_.recoverEveryChange) document_.keepUnsavedCopy();
    std::string title = "wendle: " + levelName(setup_.level) + " (" + document_.path().filename().string() + ")";
    if (!status_.saved) title += " *";
    if (title != title_) {
        title_ = title;
        platform_.setWindowTitle(title_);
    }
}

void EditorSession::show() {
    if (!dirty_) return;
    dirty_ = false;
    Display& display = platform_.screen();
    if (prompts_.mode() == EditorMode::Help) {
        paintEditorHelp(display);
        screenCovered_ = true;
        return;
    }
    if (prompts_.mode() == EditorMode::Link) {
        paintLinkPage(display, LinkPage{setup_.level, *status_.link, status_.proven, linkCopied_});
        screenCovered_ = true;
        return;
    }
    const std::string text = document_.levelText();
    EditorView view{.level = setup_.level,
                    .levelText = text,
                    .fileName = document_.fileName(),
                    .cursor = cursor_,
                    .chosen = chosen_,
                    .statusRows = statusRows(status_, document_.path().filename().string()),
                    .messageRows = statusMessageRows(status_),
                    .mark = mark_,
                    .death = tests_.deathCell(),
                    .overlay = overlay_ ? &backdrop_.start() : nullptr};
    paintEditorScreen(display, backdrop_, view, screenCovered_);
    screenCovered_ = false;
}

}  // namespace wendle
