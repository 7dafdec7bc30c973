// Each prompt says its question on the status line and takes the keys of its answer;
// the work an answer asks for is the session's.
#include "editor/prompts.h"

#include "editor/keys.h"
#include "editor/messages.h"
#include "levels/level_numbers.h"
#include "platform/keystrokes.h"

namespace wendle {

namespace {

// Runs the editor's questions as a small state machine: an ask method sets mode_ and says the
// question, and answer() then hands later keystrokes to the handler for that mode. Once a question
// is settled, mode_ goes back to Editing and the returned PromptAnswer names the work left to the
// caller, or None. closeAsked_, offered_ and typedLevel_ carry what is needed from the question to
// its answer.
constexpr std::string_view EnterKey = "\r";
constexpr std::string_view BackspaceKey = "\b";
// Also keeps the typed text short enough that std::stoi in answerLevel cannot overflow.
constexpr std::size_t MostLevelDigits = 2;
constexpr std::string_view LevelQuestion = "Copy the cells of level (1-22), Enter:";

bool isDigit(const std::string& keystroke) {
    return keystroke.size() == 1 && keystroke[0] >= '0' && keystroke[0] <= '9';
}

PromptAnswer asking(PromptAnswer::Action action) {
    PromptAnswer answer;
    answer.action = action;
    return answer;
}

}  // namespace

void EditorPrompts::askToSave(bool closing) {
    mode_ = EditorMode::SavePrompt;
    // Set on each call, so a prompt not raised by the close button clears an earlier true.
    closeAsked_ = closing;
    messages_.say(closing ? "Save? Y/N (closing again leaves without saving)" : "Save? Y/N");
}

void EditorPrompts::askToClear(std::string_view tile) {
    mode_ = EditorMode::ClearPrompt;
    messages_.say("Clear every cell to " + std::string(tile) + "? Y/N");
}

void EditorPrompts::askToRestore(Recovery offered) {
    offered_ = std::move(offered);
    mode_ = EditorMode::RestorePrompt;
    // Reads offered_, since the parameter has just been moved from.
    messages_.say("Restore the unsaved edits of " + offered_->written + "? Y/N");
}

void EditorPrompts::askAboutNewerCopy(const std::string& question) {
    mode_ = EditorMode::NewerCopyPrompt;
    messages_.say(question);
}

void EditorPrompts::askForLevel() {
    mode_ = EditorMode::LevelPrompt;
    // Digits left from an earlier prompt would otherwise stand in front of the new ones.
    typedLevel_.clear();
    messages_.say(std::string(LevelQuestion));
}

PromptAnswer EditorPrompts::answer(const std::string& keystroke) {
    switch (mode_) {
        case EditorMode::Editing: return {};
        case EditorMode::Help:
        // The key is used up by closing the page and does nothing else.
        case EditorMode::Link: mode_ = EditorMode::Editing; return {};
        case EditorMode::LevelPrompt: return answerLevel(keystroke);
        // The four Y/N modes; a mode added to EditorMode without its own case lands here too.
        default: return answerSave(keystroke);
    }
}

// The Y/N prompts.
PromptAnswer EditorPrompts::answerSave(const std::string& keystroke) {
    // Copied because mode_ is overwritten before the branches below compare it.
    const EditorMode mode = mode_;
    const SaveAnswer answer = saveAnswerFor(keystroke);
    const bool askedUntilAnswered = mode == EditorMode::RestorePrompt || mode == EditorMode::NewerCopyPrompt;
    // Returns before mode_ changes, so the question stays up; in the save and clear prompts Stay
    // cancels instead.
    if (askedUntilAnswered && answer == SaveAnswer::Stay) return {};
    mode_ = EditorMode::Editing;
    if (mode == EditorMode::NewerCopyPrompt) {
        return asking(answer == SaveAnswer::Yes ? PromptAnswer::Action::RestoreNewerCopy
                                                : PromptAnswer::Action::DropNewerCopy);
    }
    if (mode == EditorMode::SavePrompt) {
        if (answer == SaveAnswer::Yes) return asking(PromptAnswer::Action::SaveAndLeave);
        if (answer == SaveAnswer::No) return asking(PromptAnswer::Action::Leave);
        closeAsked_ = false;
        messages_.say("Still editing.");
        return {};
    }
    if (mode == EditorMode::ClearPrompt) {
        if (answer == SaveAnswer::Yes) return asking(PromptAnswer::Action::Clear);
        messages_.say("Not cleared.");
        return {};
    }
    // Only RestorePrompt gets this far. The exchange leaves offered_ empty on either answer, where
    // a plain move would leave it holding a moved-from Recovery.
    std::optional<Recovery> offered = std::exchange(offered_, std::nullopt);
    if (answer == SaveAnswer::Yes) {
        PromptAnswer restore = asking(PromptAnswer::Action::Restore);
        restore.restored = std::move(offered);
        return restore;
    }
    messages_.say("The recovery file stays until the next save.");
    return {};
}

PromptAnswer EditorPrompts::answerLevel(const std::string& keystroke) {
    if (keystroke == EnterKey) {
        mode_ = EditorMode::Editing;
        // std::stoi throws on an empty string, so Enter with nothing typed counts as 0, below the
        // 1-22 the question offers; "07" reads as 7.
        const int shown = typedLevel_.empty() ? 0 : std::stoi(typedLevel_);
        if (shown >= FirstShownLevel && shown <= LastShownLevel) {
            PromptAnswer copy = asking(PromptAnswer::Action::CopyLevel);
            copy.level = levelOfShown(shown);
            return copy;
        }
        messages_.say("Nothing copied: " + shownLevelRange() + ".");
        return {};
    }
    if (keystroke == keys::Escape) {
        mode_ = EditorMode::Editing;  // the line keeps what was typed
    } else if (keystroke == BackspaceKey) {
        if (!typedLevel_.empty()) typedLevel_.pop_back();
    } else if (isDigit(keystroke) && typedLevel_.size() < MostLevelDigits) {
        // With "2" typed, another "2" gives "22"; a third digit is ignored.
        typedLevel_ += keystroke;
    }
    messages_.say(std::string(LevelQuestion) + " " + typedLevel_);
    return {};
}

}  // namespace wendle
