// A completion counts as a proof only from the level's own start: from a safe spot or
// the cursor it shows that a part plays, not that the level does.
#include "editor/test_player.h"

#include "editor/level_document.h"
#include "editor/messages.h"
#include "editor/setup.h"
#include "editor/shown_numbers.h"
#include "editor/status.h"
#include "levels/run_state.h"

namespace wendle {

namespace {

// A result without an outcome reads "Escape", also when the window's close button ended the play.
std::string outcomeText(const TestPlayResult& result) {
    return result.outcome ? levelOutcomeName(*result.outcome) : "Escape";
}

}  // namespace

TestPlayer::TestPlayer(Platform& platform, GameSession& game, EditorStatus& status, EditorMessages& messages,
                       const EditorSetup& setup)
    : platform_(platform), game_(game), status_(status), messages_(messages), setup_(setup) {}

TestPlayInterruption TestPlayer::run(TestStart start, LevelDocument& document, const RunState& levelStart,
                                     CellPlace cursor) {
    // Stays empty for a start at the level's own beginning; report takes that emptiness as the
    // condition for a proof.
    std::optional<FigureSpot> from;
    // With no death to go on from, or one that came before the figure left the level's start, this
    // becomes a plain restart, and a completion can then count as proof.
    if (start == TestStart::LastSafeSpot && death_ && !death_->fromLevelStart) from = death_->lastSafe;
    if (start == TestStart::Cursor) from = spotAtCell(cursor, levelStart.direction);
    // Kept in a local because the request holds only a view of it, and because the proof must be
    // offered with the very text that was played.
    const std::string text = document.levelText();
    const TestPlayResult result =
        testPlay(platform_, game_,
                 TestPlayRequest{.level = setup_.level,
                                 .levelText = text,
                                 .from = from,
                                 .levelStart = {levelStart.figureX, levelStart.figureY, levelStart.direction},
                                 .stopRequested = setup_.stopRequested});
    // Leaves before the status is touched, so the outcome, frame and message of the test-play
    // before it remain. A close request goes on and is reported first.
    if (result.interruption == TestPlayInterruption::StopRequested) return result.interruption;
    status_.outcome = outcomeText(result);
    status_.frame = result.frame;
    report(result, !from, text, document);
    return result.interruption;
}

std::optional<CellPlace> TestPlayer::deathCell() const {
    return death_ ? std::optional<CellPlace>(death_->cell) : std::nullopt;
}

void TestPlayer::report(const TestPlayResult& result, bool proofCounts, const std::string& text,
                        LevelDocument& document) {
    const std::string where = proofCounts ? "" : " from " + cellName(cellOfSpot(result.start));
    const std::string ended =
        "Test-play" + where + ": " + outcomeText(result) + " in frame " + std::to_string(result.frame);
    if (result.death) {
        reportDeath(result, proofCounts, ended);
        return;
    }
    messages_.say(ended + ".");
    // Escape and a close request have no outcome and keep the earlier death, so its mark stays and
    // `t` can still go on from its last safe spot.
    if (result.outcome) {
        death_.reset();
        status_.deathCell.reset();
        status_.deathCause.clear();
    }
    if (result.outcome == LevelOutcome::LostRace) messages_.add("The brown snail reached the pellet first.");
    if (result.outcome != LevelOutcome::Completed) return;
    // The first reason that applies is the only one given: a start elsewhere, then slow play, then
    // a rewind. The document is offered the recorded polls only when none holds.
    if (!proofCounts) {
        messages_.add("Not from the level's start: no proof.");
    } else if (setup_.assisted) {
        messages_.add("Played slowed down: no proof.");
    } else if (result.rewound) {
        messages_.add("Rewound: no proof.");
    } else {
        document.proveCompletion(result.polls, text);
    }
}

// Needs result.death to be set; report checks that before calling.
void TestPlayer::reportDeath(const TestPlayResult& result, bool proofCounts, const std::string& ended) {
    // Both conditions matter: dying at the cursor before any move also leaves lastSafe equal to
    // start, but that is not the level's start, so `t` must go on from there. The floats can be
    // compared exactly because an unmoved figure's spot is a plain copy.
    death_ = Death{result.death->cell, result.lastSafe, proofCounts && result.lastSafe == result.start};
    status_.deathCell = result.death->cell;
    status_.deathCause = result.death->cause;
    messages_.say(ended + ": " + result.death->cause + " at " + cellName(result.death->cell) + ".");
    messages_.add(death_->fromLevelStart ? "t or T restarts."
                                         : "t goes on from " + cellName(cellOfSpot(result.lastSafe)) + ", T restarts.");
}

}  // namespace wendle
