// One editing session: the grid, what is on disk, the proof, the cursor and the screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "editor/file_check.h"
#include "editor/grid.h"
#include "editor/keys.h"
#include "demo/proof_replayer.h"
#include "editor/recovery.h"
#include "editor/screen.h"
#include "editor/test_play.h"
#include "platform/pointer.h"

namespace wendle {

class EditorSession {
public:
    EditorSession(Platform& platform, GameSession& game, EditorStatus& status, const EditorSetup& setup);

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
    enum class Mode { Editing, Help, SavePrompt, ClearPrompt, RestorePrompt, LevelPrompt, Link };
    enum class TestStart { LevelStart, LastSafeSpot, Cursor };

    // A test-play that completed and replayed from the title: written with the level.
    struct Proof {
        GridCells cells{};
        ProofDemo demo;
        bool written = false;  // already on disk: a second save would only wear out the .bak
    };

    // The last test-play's death: marked on the grid until the next test-play or edit.
    struct Death {
        CellPlace cell;
        FigureSpot lastSafe;
        bool fromLevelStart = true;  // lastSafe is the level's own start: t is a restart
    };

    void open();
    void offerRecovery();
    void copyLevelIn(int other);
    void checkExistingProof(const std::string& fileText);
    void command(const EditorKey& key);
    void answerPrompt(const std::string& keystroke);
    void answerSavePrompt(SaveAnswer answer);
    void answerLevelPrompt(const std::string& keystroke);
    void moveCursor(int columns, int rows);
    void setCell(CellPlace place, char code, bool continuesStroke);
    void changeCells(const GridCells& after, const std::string& done);
    void rectangle();
    void undoOrRedo(bool undo);
    void unconvert();
    void runTestPlay(TestStart start);
    void reportTestPlay(const TestPlayResult& result, bool proofCounts, const std::string& text);
    void proveCompletion(const std::vector<std::string>& polls, const std::string& levelText);
    bool save();
    void saveProof();
    std::string failingDemos(const std::string& levelText) const;
    void convert();
    void applyImport(const SharedImport& imported);
    void showLink();
    [[noreturn]] void leave();
    bool refuseUnlessEditable(std::string_view what);
    std::string levelText() const;
    void say(std::string message);
    void add(const std::string& message);
    void update();

    Platform& platform_;
    GameSession& game_;
    EditorStatus& status_;
    EditorSetup setup_;
    std::string fileName_;  // the catalogue's name of the level file
    std::filesystem::path path_;
    std::filesystem::path proofPath_;
    RecoveryFile recovery_;
    EditorGrid grid_;
    LevelFileCheck check_;
    std::string oddText_;  // the file as it is, while it waits for a conversion
    bool editable_ = true;
    bool unreadable_ = false;
    bool converted_ = false;    // the grid is a conversion not yet saved: u can take it back
    bool unconverted_ = false;  // a conversion was taken back: r makes it again
    std::optional<GridCells> savedCells_;
    // The files as they were when the session opened them: their .bak, written at the
    // first save and kept through every later one.
    std::optional<std::string> openedLevel_;
    std::optional<std::string> openedProof_;
    std::optional<std::vector<DemoStep>> openedProofSteps_;  // none: no proof file, or one no demo reads
    bool levelBackedUp_ = false;
    bool proofBackedUp_ = false;
    std::optional<Recovery> offered_;
    bool recoveryKept_ = false;
    std::optional<Proof> proof_;
    std::optional<Death> death_;
    std::optional<CellPlace> mark_;
    CellPlace cursor_;
    char chosen_ = GrassCell;
    std::string typedLevel_;
    bool closeAsked_ = false;
    bool overlay_ = true;
    Mode mode_ = Mode::Editing;
    EditorBackdrop backdrop_;
    std::string title_;
    bool dirty_ = true;
    bool screenCovered_ = true;  // a test-play or the key page was drawn over the editor
    bool linkCopied_ = false;    // the link page's link is on the clipboard
};

}  // namespace wendle
