// The level being edited and what the disk holds of it: the level file and its .bak, the
// level's proof and the recovery file. The level is "saved" while the grid equals the one
// last read or written, and "proven" while it equals the one the last proof was made on.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/file_check.h"
#include "editor/grid.h"
#include "editor/leftovers.h"
#include "editor/recovery.h"
#include "editor/setup.h"
#include "demo/proof_replayer.h"

namespace wendle {

class DataFolder;
class EditorMessages;
struct EditorStatus;

class LevelDocument {
public:
    // `setup` and `messages` outlive the document.
    LevelDocument(const DataFolder& data, const EditorSetup& setup, EditorMessages& messages);

    // Reads the level file and its proof, and copies --from's cells in; says what it found.
    void open();
    // The edits a signal kept, unless there are none, they are the grid as opened or the
    // file could not be read.
    std::optional<Recovery> recoveryOffer() const;
    // Clears what saves cut short left beside the level; a copy newer than it, with edits
    // the level lacks, is kept to be offered (and removed once answered).
    std::optional<NewerCopy> newerCopyOffer();
    void takeNewerCopy(const NewerCopy& copy, bool restore);
    void restore(const Recovery& kept);
    // --import: the code's cells as an unsaved change, proven when its proof holds here.
    void applyImport(const SharedImport& imported);
    // The unsaved grid to the recovery file, once, for a program that is ending.
    void keepForRecovery();
    // For a program that can end without warning: the recovery file follows every change
    // while the grid is unsaved, and goes once it is saved again.
    void keepUnsavedCopy();
    // A recovery file from before stays for its prompt until the grid first changes.
    void takeKeptCopyAsCurrent() { copyKept_ = unsavedCells(); }

    // Says why and returns true while the file waits for a conversion.
    bool refuseUnlessEditable(std::string_view what);
    void setCell(CellPlace place, char code, bool continuesStroke);
    // One step to undo, `done` said with what u does about it.
    void changeCells(const GridCells& after, const std::string& done);
    void copyLevelIn(int other);
    void undoOrRedo(bool undo);
    void convert();

    bool save();
    // A test-play from the level's start completed with `polls` on `levelText`: proven
    // when the replay from the title completes it too.
    void proveCompletion(const std::vector<std::string>& polls, const std::string& levelText);
    std::string linkOf(const LevelLinker& linker) const;

    const GridCells& cells() const { return grid_.cells(); }
    bool editable() const { return editable_; }
    bool saved() const { return !editable_ || savedCells_ == grid_.cells(); }
    bool proven() const { return editable_ && proof_ && proof_->cells == grid_.cells(); }
    // What is written and played: the grid in the game's form, or the odd file as it is.
    std::string levelText() const;
    const std::filesystem::path& path() const { return path_; }
    const std::string& fileName() const { return fileName_; }
    // Whether it is editable, saved and proven, and its cells.
    void report(EditorStatus& status) const;

private:
    // A test-play that completed and replayed from the title: written with the level.
    struct Proof {
        GridCells cells{};
        ProofDemo demo;
        bool written = false;  // already on disk: a second save would only wear out the .bak
    };

    // A proof file read into the steps every check replays; nothing for a file no demo
    // reads, which proves nothing.
    static std::optional<std::vector<DemoStep>> proofSteps(const std::string& text);
    void openText(const std::string& text);
    void checkExistingProof(const std::string& fileText);
    void unconvert();
    void keepProofThatStillCompletes(const std::string& text);
    void saveProof();
    std::string failingDemos(const std::string& levelText) const;
    std::optional<GridCells> unsavedCells() const;

    const DataFolder& data_;
    const EditorSetup& setup_;
    EditorMessages& messages_;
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
    std::optional<std::string> proofOnDisk_;  // what the level's proof file holds now
    bool levelBackedUp_ = false;
    bool proofBackedUp_ = false;
    bool recoveryKept_ = false;
    std::optional<GridCells> copyKept_;  // what keepUnsavedCopy last left in the recovery file
    std::optional<Proof> proof_;
};

}  // namespace wendle
