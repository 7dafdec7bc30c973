// Test-play from the editor: where it starts (the level's start, the last safe spot
// after a death, the cursor), what it reports, the death it marks on the grid and the
// proof a completion from the level's start offers the document.
#pragma once

#include <optional>
#include <string>

#include "editor/grid.h"
#include "editor/test_play.h"

namespace wendle {

class EditorMessages;
class LevelDocument;
struct EditorSetup;
struct EditorStatus;
struct RunState;

enum class TestStart { LevelStart, LastSafeSpot, Cursor };

class TestPlayer {
public:
    // All of these outlive the player.
    TestPlayer(Platform& platform, GameSession& game, EditorStatus& status, EditorMessages& messages,
               const EditorSetup& setup);

    // Plays the document's level; `levelStart` is the run state the level's setup leaves.
    // A signal's stop ends it before anything is reported.
    TestPlayInterruption run(TestStart start, LevelDocument& document, const RunState& levelStart, CellPlace cursor);
    // Marked until the next test-play that ends in an outcome.
    std::optional<CellPlace> deathCell() const;

private:
    // The last test-play's death.
    struct Death {
        CellPlace cell;
        FigureSpot lastSafe;
        bool fromLevelStart = true;  // lastSafe is the level's own start: t is a restart
    };

    void report(const TestPlayResult& result, bool proofCounts, const std::string& text, LevelDocument& document);
    void reportDeath(const TestPlayResult& result, bool proofCounts, const std::string& ended);

    Platform& platform_;
    GameSession& game_;
    EditorStatus& status_;
    EditorMessages& messages_;
    const EditorSetup& setup_;
    std::optional<Death> death_;
};

}  // namespace wendle
