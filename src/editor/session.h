// One editing session: the grid, what is on disk, the proof, the cursor and the screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "editor/file_check.h"
#include "editor/grid.h"
#include "editor/keys.h"
#include "editor/screen.h"
#include "platform/pointer.h"

namespace wendle {

class EditorSession {
public:
    EditorSession(Platform& platform, GameSession& game, EditorStatus& status, const EditorSetup& setup);

    void handleKey(const std::string& keystroke);
    void handlePointer(const PointerPress& press);
    // Repaints when something changed since the last call.
    void show();

private:
    enum class Mode { Editing, Help, SavePrompt, Link };

    // A test-play that completed and replayed from the title: written with the level.
    struct Proof {
        GridCells cells{};
        std::string demoText;
        bool written = false;  // already on disk: a second save would only wear out the .bak
    };

    void open();
    void checkExistingProof(const std::string& fileText);
    void command(const EditorKey& key);
    void answerSavePrompt(const std::string& keystroke);
    void moveCursor(int columns, int rows);
    void setCell(CellPlace place, char code);
    void undoOrRedo(bool undo);
    void runTestPlay();
    void proveCompletion(const std::vector<std::string>& polls, const std::string& levelText);
    bool save();
    void saveProof();
    void checkSharingLevels(const std::string& levelText);
    void convert();
    void applyImport(const SharedImport& imported);
    void showLink();
    [[noreturn]] void leave();
    bool refuseUnlessEditable(std::string_view what);
    std::string levelText() const;
    void say(std::string message);
    void update();

    Platform& platform_;
    GameSession& game_;
    EditorStatus& status_;
    EditorSetup setup_;
    std::string fileName_;  // the catalogue's name of the level file
    std::filesystem::path path_;
    std::filesystem::path proofPath_;
    EditorGrid grid_;
    LevelFileCheck check_;
    std::string oddText_;  // the file as it is, while it waits for a conversion
    bool editable_ = true;
    bool unreadable_ = false;
    std::optional<GridCells> savedCells_;
    std::optional<Proof> proof_;
    CellPlace cursor_;
    char chosen_ = GrassCell;
    Mode mode_ = Mode::Editing;
    EditorBackdrop backdrop_;
    bool dirty_ = true;
    bool screenCovered_ = true;  // a test-play or the key page was drawn over the editor
    bool linkCopied_ = false;    // the link page's link is on the clipboard
};

}  // namespace wendle
