// Ghosts through the real program and game: played with the proof's own keys the ghost
// stands on the figure in every frame of every level; the state carries it only with
// --ghost, the screen never shows it, and it assists nothing; a run link's keys, then a
// shared level's proof, are raced before the shipped demo; a shipped demo that is missing
// or does not read leaves the level without a ghost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ghost_race.h"
#include "app/ghost_sources.h"
#include "app/shared_levels.h"
#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "game/game.h"
#include "host/headless/headless_host.h"
#include "levels/level_catalogue.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "share/run_code.h"
#include "share/share_link.h"
#include "support/file_bytes.h"
#include "support/run_wendle.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::runWendle;
using testing::WendleRun;

const std::filesystem::path GhostData = WENDLE_SOURCE_DATA;
constexpr std::size_t GhostStartSteps = 3;  // "1 1 n": play, first character, normal mode

std::vector<DemoStep> levelDemoSteps(int level) { return loadDemo(levelDemoPath(GhostData, level)); }

// The level's demo cut after the given share of its steps: the run ends in the level's play.
std::string cutDemo(int level, double share) {
    std::vector<DemoStep> steps = levelDemoSteps(level);
    steps.resize(GhostStartSteps +
                 static_cast<std::size_t>(share * static_cast<double>(steps.size() - GhostStartSteps)));
    return demoTextOf(steps);
}

// Compares the ghost with the figure at each poll of the level's play.
class FigureOnGhost : public PollTap {
public:
    FigureOnGhost(const GameSession& session, const GhostRace& ghost, int level)
        : session_(session), ghost_(ghost), level_(static_cast<float>(level)) {}
    void polled(const std::string&) override {
        if (session_.log.frame == 0 || session_.run.level != level_ || !session_.log.events.empty()) return;
        const std::optional<FigureAt> at = ghost_.spot();
        const RunState& run = session_.run;
        if (!at || at->x != run.figureX || at->y != run.figureY || at->direction != run.direction) {
            if (firstMiss_ == 0) firstMiss_ = session_.log.frame;
        }
        ++frames_;
    }
    int frames() const { return frames_; }
    int firstMiss() const { return firstMiss_; }

private:
    const GameSession& session_;
    const GhostRace& ghost_;
    float level_;
    int frames_ = 0;
    int firstMiss_ = 0;  // the first frame the ghost was not on the figure; 0: none
};

class GhostOnLevelDemo : public ::testing::TestWithParam<int> {};

TEST_P(GhostOnLevelDemo, StandsOnTheFigureInEveryFrameOfPlay) {
    const int level = GetParam();
    HeadlessHost host(HeadlessOptions{200, 600}, DemoPlayer(levelDemoSteps(level)));
    Platform platform(host, DataFolder(GhostData));
    GameSession session;
    const GhostRace ghost(session, GhostData, ghostSources(GhostData, nullptr, nullptr));
    FigureOnGhost watch(session, ghost, level);
    platform.setPollTap(&watch);
    try {
        runProgram(platform, session, GameOptions{level});
    } catch (const ProgramEnd&) {
    } catch (const FatalError&) {}
    platform.setPollTap(nullptr);
    ASSERT_FALSE(session.log.events.empty());
    const OutcomeEvent& outcome = session.log.events.front();
    ASSERT_EQ(outcome.outcome, LevelOutcome::Completed);
    // Every frame but the completing one, which ends before its poll.
    EXPECT_EQ(watch.frames(), outcome.frame - 1);
    EXPECT_EQ(watch.firstMiss(), 0);
}

TEST_P(GhostOnLevelDemo, TheStateSaysWhereItStandsWhenTheRunEndsInPlay) {
    const int level = GetParam();
    for (const double share : {0.3, 0.7}) {
        const WendleRun run = runWendle(cutDemo(level, share), {"--warp", std::to_string(level + 1), "--ghost"});
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_GT(run.state["frame"], 0) << share;
        ASSERT_TRUE(run.state["ghost"].is_object()) << share << ": " << run.state.dump();
        EXPECT_EQ(run.state["ghost"]["x"], run.state["run"]["figureX"]) << share;
        EXPECT_EQ(run.state["ghost"]["y"], run.state["run"]["figureY"]) << share;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, GhostOnLevelDemo, ::testing::Range(0, LevelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param + 1);
                         });

TEST(GhostProgram, OffByDefaultNeverOnTheScreenAndNoAssistance) {
    const std::string demo = cutDemo(4, 0.5);
    const WendleRun plain = runWendle(demo, {"--warp", "5"});
    const WendleRun raced = runWendle(demo, {"--warp", "5", "--ghost"});
    ASSERT_EQ(plain.status, 0) << plain.errors;
    ASSERT_EQ(raced.status, 0) << raced.errors;
    EXPECT_FALSE(plain.state.contains("ghost"));
    EXPECT_TRUE(raced.state["ghost"].is_object());
    EXPECT_FALSE(raced.state.contains("assisted"));
    EXPECT_EQ(raced.screen, plain.screen);
    nlohmann::json rest = raced.state;
    rest.erase("ghost");
    for (auto* state : {&rest, const_cast<nlohmann::json*>(&plain.state)}) state->erase("wallSeconds");
    EXPECT_EQ(rest, plain.state);
}

TEST(GhostProgram, NoGhostOutsidePlayNorPastTheProofsCompletion) {
    // At the title, and standing at the start of level 5 longer than its demo takes.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {"--ghost"}},
        {"1 1 n\n.2000\n", {"--warp", "5", "--ghost"}},
    };
    for (const auto& [demo, args] : cases) {
        const WendleRun run = runWendle(demo, args);
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_TRUE(run.state.contains("ghost")) << demo;
        EXPECT_TRUE(run.state["ghost"].is_null()) << demo << ": " << run.state["ghost"];
    }
}

TEST(GhostProgram, AShippedDemoMissingOrUnreadIsNoGhostAndTheGameGoesOn) {
    const testing::TempDataFolder data;
    data.copyFrom(GhostData);
    const std::filesystem::path demo = levelDemoPath(data.path(), 4);
    const std::string played = cutDemo(4, 0.5);
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"no demo", std::nullopt},
        {"a token no demo holds", "1 1 n\n<no-such-key>\n"},
    };
    for (const auto& [what, demoText] : cases) {
        std::filesystem::remove(demo);
        if (demoText) data.write("demos/" + demo.filename().string(), *demoText);
        const WendleRun run = runWendle(played, {"--data", data.path().string(), "--warp", "5", "--ghost"});
        ASSERT_EQ(run.status, 0) << what << ": " << run.errors;
        ASSERT_GT(run.state["frame"], 0) << what;
        EXPECT_TRUE(run.state["ghost"].is_null()) << what << ": " << run.state["ghost"];
    }
}

// A level's demo with an empty poll after the start keys: a run that trails the demo by
// a frame. Cut as cutDemo cuts, or whole as a run link's keys.
std::vector<DemoStep> trailingDemo(int level, double share) {
    const std::vector<DemoStep> cut = parseDemo(cutDemo(level, share), "cut");
    std::vector<DemoStep> steps(cut.begin(), cut.begin() + GhostStartSteps);
    appendStep(steps, DemoStep{DemoStep::Kind::Empty, "", 1});
    for (auto step = cut.begin() + GhostStartSteps; step != cut.end(); ++step) appendStep(steps, *step);
    return steps;
}

TEST(GhostProgram, ARunLinkIsRacedBeforeTheShippedDemo) {
    // Level 1's route has no timing a frame later breaks.
    std::vector<DemoStep> keys = trailingDemo(0, 1);
    keys.erase(keys.begin(), keys.begin() + GhostStartSteps);
    const std::string link = runLinkOf("https://runs.example.org/", runCodeOf(RunCode{1, std::nullopt, keys}));
    const std::string trailing = demoTextOf(trailingDemo(0, 0.5));
    const WendleRun linked = runWendle(trailing, {"--play-run", link, "--ghost"});
    const WendleRun shipped = runWendle(trailing, {"--warp", "1", "--ghost"});
    ASSERT_EQ(linked.status, 0) << linked.errors;
    ASSERT_EQ(linked.state["run_check"]["completed"], true);
    EXPECT_EQ(linked.state["ghost"]["x"], linked.state["run"]["figureX"]);
    EXPECT_EQ(linked.state["ghost"]["y"], linked.state["run"]["figureY"]);
    EXPECT_NE(shipped.state["ghost"], linked.state["ghost"]);
}

TEST(GhostProgram, ThePlayersBestIsRacedBeforeTheShippedDemoAndKeptOnlyWhenBeatenUnassisted) {
    const std::filesystem::path bests =
        std::filesystem::temp_directory_path() / ("wendle_ghost_bests_" + std::to_string(::getpid()));
    const std::filesystem::path runs = bests.string() + ".runs";
    const std::vector<std::string> keep{"--warp", "1", "--bests", bests.string()};
    auto with = [&keep](std::vector<std::string> more) {
        more.insert(more.begin(), keep.begin(), keep.end());
        return more;
    };
    const std::string trailing = demoTextOf(trailingDemo(0, 0.5));
    // A slower attempt than the level's demo becomes the first best.
    ASSERT_EQ(runWendle(demoTextOf(trailingDemo(0, 1)), keep).status, 0);
    const std::string slower = testing::fileBytes(runs);
    const WendleRun behind = runWendle(trailing, with({"--ghost"}));
    EXPECT_EQ(behind.state["ghost"]["x"], behind.state["run"]["figureX"]);
    EXPECT_EQ(behind.state["ghost"]["y"], behind.state["run"]["figureY"]);
    // The demo's faster attempt, assisted, keeps nothing; unassisted it is the new best.
    const std::string demo = testing::fileBytes(levelDemoPath(GhostData, 0));
    ASSERT_EQ(runWendle(demo, with({"--speed", "50"})).status, 0);
    EXPECT_EQ(testing::fileBytes(runs), slower);
    ASSERT_EQ(runWendle(demo, keep).status, 0);
    EXPECT_NE(testing::fileBytes(runs), slower);
    const WendleRun ahead = runWendle(trailing, with({"--ghost"}));
    const WendleRun shipped = runWendle(trailing, {"--warp", "1", "--ghost"});
    EXPECT_EQ(ahead.state["ghost"], shipped.state["ghost"]);
    EXPECT_NE(ahead.state["ghost"], behind.state["ghost"]);
    std::filesystem::remove(bests);
    std::filesystem::remove(runs);
}

TEST(GhostProgram, ASharedLevelRacesItsProofAndNeverTheShippedDemo) {
    const std::string withProof = shareLevelOfData(GhostData, 6).code;
    SharedLevel cellsOnly = readShareCode(withProof);
    cellsOnly.proof.reset();
    const std::string demo = cutDemo(5, 0.5);
    const WendleRun proven = runWendle(demo, {"--play-shared", withProof, "--ghost"});
    const WendleRun unproven = runWendle(demo, {"--play-shared", shareCodeOf(cellsOnly), "--ghost"});
    ASSERT_EQ(proven.status, 0) << proven.errors;
    ASSERT_EQ(unproven.status, 0) << unproven.errors;
    EXPECT_EQ(proven.state["ghost"]["x"], proven.state["run"]["figureX"]);
    EXPECT_EQ(proven.state["ghost"]["y"], proven.state["run"]["figureY"]);
    EXPECT_TRUE(unproven.state["ghost"].is_null());
}

}  // namespace
}  // namespace wendle
