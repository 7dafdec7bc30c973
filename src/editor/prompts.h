// The questions the editor asks over the grid and the pages it shows instead of it: what
// is asked, the keys that answer, and what an answer asks the session to do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/recovery.h"

namespace wendle {

class EditorMessages;

enum class EditorMode { Editing, Help, Link, SavePrompt, ClearPrompt, RestorePrompt, NewerCopyPrompt, LevelPrompt };

struct PromptAnswer {
    enum class Action { None, SaveAndLeave, Leave, Clear, Restore, RestoreNewerCopy, DropNewerCopy, CopyLevel };
    Action action = Action::None;
    int level = 0;                     // CopyLevel: the game's number of the level typed
    std::optional<Recovery> restored;  // Restore: the edits taken back
};

class EditorPrompts {
public:
    explicit EditorPrompts(EditorMessages& messages) : messages_(messages) {}

    EditorMode mode() const { return mode_; }
    // The key page or the link page: any key goes back to the grid.
    void showPage(EditorMode page) { mode_ = page; }
    // closing: asked by the window's close button, which a second close answers with No.
    void askToSave(bool closing);
    bool closeAskedTwice() const { return mode_ == EditorMode::SavePrompt && closeAsked_; }
    void askToClear(std::string_view tile);
    // Asked until it is answered Y or N: the edits a signal kept.
    void askToRestore(Recovery offered);
    // Asked until it is answered Y or N: a copy a save cut short left behind.
    void askAboutNewerCopy(const std::string& question);
    void askForLevel();

    // A key while a prompt or a page is up.
    PromptAnswer answer(const std::string& keystroke);

private:
    PromptAnswer answerSave(const std::string& keystroke);
    PromptAnswer answerLevel(const std::string& keystroke);

    EditorMessages& messages_;
    EditorMode mode_ = EditorMode::Editing;
    bool closeAsked_ = false;
    std::optional<Recovery> offered_;
    std::string typedLevel_;
};

}  // namespace wendle
