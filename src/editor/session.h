// One editing session: the cursor, the chosen tile and the screen, wired to the level
// document, the prompts and test-play.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/keys.h"
#include "editor/level_document.h"
#include "editor/messages.h"
#include "editor/prompts.h"
#include "editor/screen.h"
#include "editor/setup.h"
#include "editor/test_player.h"
#include "platform/pointer.h"

namespace wendle {

struct EditorStatus;

class EditorSession {
public:
    EditorSession(Platform& platform, GameSession& game, EditorStatus& status, const EditorSetup& setup);
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    void handleKey(const std::string& keystroke);
    void handlePointer(const PointerPress& press);
    // The window's close button: asks to save as Escape does; a second close discards.
    void closeRequested();
    // A signal cannot wait for an answer: the unsaved grid goes to the recovery file
    // and the program ends at once.
    [[noreturn]] void stopForSignal();
    // The recovery file alone, for a program that is ending anyway.
    void keepForRecovery();
    // Repaints when something changed since the last call.
    void show();

private:
    void command(const EditorKey& key);
    void carryOut(const PromptAnswer& answer);
    void offerRecovery();
    void moveCursor(int columns, int rows);
    void fill();
    void rectangle();
    void undoOrRedo(bool undo);
    void runTestPlay(TestStart start);
    void showLink();
    [[noreturn]] void leave();
    std::string chosenName() const;
    void update();

    Platform& platform_;
    EditorStatus& status_;
    EditorSetup setup_;
    EditorMessages messages_;
    EditorPrompts prompts_;
    LevelDocument document_;
    TestPlayer tests_;
    std::optional<CellPlace> mark_;       // a box's first corner
    std::optional<NewerCopy> newerCopy_;  // offered until answered
    CellPlace cursor_;
    char chosen_ = GrassCell;
    bool overlay_ = true;
    EditorBackdrop backdrop_;
    std::string title_;
    bool dirty_ = true;
    bool screenCovered_ = true;  // a test-play or the key page was drawn over the editor
    bool linkCopied_ = false;    // the link page's link is on the clipboard
};

}  // namespace wendle
