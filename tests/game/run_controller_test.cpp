// A run through the real levels code: the prompts, the level loop's order and its ends.
#include "game/run_controller.h"

#include "game/ending_screen.h"
#include "game_rig.h"

namespace wendle::testing {
namespace {

void typeAll(RecordingHost& host, std::initializer_list<const char*> keys) {
    for (const char* key : keys) host.type(key);
}

void typeRepeated(RecordingHost& host, const char* key, int times) {
    for (int i = 0; i < times; ++i) host.type(key);
}

// From (100, 52) on an all-road level: turn down, walk to y = 139, turn right and walk
// until the pellet is in front; the colour test fires in the frame after the last key.
void typeRouteToPellet(RecordingHost& host) {
    // The first a only turns the figure. The other 29 take it from y = 52 to 139, 3 pixels each.
    typeRepeated(host, "a", 1 + 29);
    // Again one key for the turn, then 33 steps to the right.
    typeRepeated(host, "p", 1 + 33);
    // Empty keys keep the session alive for a few more polls. With the queue empty the host would
    // end the run as a demo, perhaps before the pellet is noticed.
    typeRepeated(host, "", 5);
}

TEST(RunController, CharacterScreenWaitsForOneToThree) {
    GameRig rig(gameFixture("blank_title"));
    // The 1 leaves the title; the other four are no player numbers. The y would answer the
    // difficulty prompt, so it also shows that the program has not gone on to it.
    typeAll(rig.host, {"1", "4", "0", "a", "y"});
    EXPECT_EQ(rig.runProgram().reason, EndReason::Demo);
    const ScreenShot shot = shoot(rig.platform.screen());
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x350x16, 1, 1, "Choose a Player!", 15));
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x350x16, 4, 1, "1) Wendle Fat Worm = Wendle was brought up", 15));
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x350x16, 18, 1, "had to eat slug pelets!", 15));
    // The page fills 18 rows and the cursor waits below it, so no refused key printed anything or
    // moved the page on.
    EXPECT_EQ(shot.row, 19);
    EXPECT_EQ(rig.session.run.character, 0);
}

TEST(RunController, DifficultyPromptIsPrintedBeforeEveryPoll) {
    GameRig rig(gameFixture("blank_title"));
    // 1 and 2 answer the title and the character page. The last four are no answers to the
    // difficulty prompt; even the 1 is refused there.
    typeAll(rig.host, {"1", "2", "x", "", "q", "1"});
    struct Seen {
        int row, column, colour;
    };
    std::vector<Seen> seen;
    Display& screen = rig.platform.screen();
    // Called before each key is taken, so it records what the program left since the last poll and
    // then spoils it. The title has another mode and is left alone, but the character page shares
    // this one.
    rig.host.onPoll = [&] {
        seen.push_back({screen.cursorRow(), screen.cursorColumn(), screen.textColour()});
        if (screen.mode() == ScreenMode::Mode640x350x16) {
            screen.locate(10, 5);  // a prompt printed only once would leave the cursor here
            screen.setTextColour(15);
        }
    };
    EXPECT_EQ(rig.runProgram().reason, EndReason::Demo);
    EXPECT_EQ(rig.session.run.character, 2);
    // Four refused keys and the poll that finds the queue empty make five polls at the prompt. The
    // check also keeps the unsigned size() - 5 below from wrapping round.
    ASSERT_GE(seen.size(), 5u);
    for (std::size_t i = seen.size() - 5; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].row, 2) << "poll " << i;
        EXPECT_EQ(seen[i].column, 1) << "poll " << i;
        EXPECT_EQ(seen[i].colour, PromptColour) << "poll " << i;
    }
    const ScreenShot shot = shoot(screen);
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x350x16, 1, 1, DifficultyPrompt, PromptColour));
    // The prompt replaces row 1 only: the white rule under it still stands, so the page was not
    // cleared.
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x350x16, 2, 1, "================", 15));
}

struct DifficultyCase {
    const char* key;
    float difficulty;
};

class DifficultyKeys : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyKeys, StartTheRunOnLevelZero) {
    GameRig rig(gameFixture("open_road"));
    typeAll(rig.host, {"1", "3", GetParam().key});
    EXPECT_EQ(rig.runProgram().reason, EndReason::Demo);  // in the first frame of level 0
    const RunState& run = rig.session.run;
    EXPECT_EQ(run.character, 3);
    EXPECT_EQ(run.difficulty, GetParam().difficulty);
    // The count starts at 1 for the first try, not at 0 until a death.
    EXPECT_EQ(run.attempts, 1);
    EXPECT_EQ(run.level, 0);
    EXPECT_EQ(run.figureY, 52);
    // Both start values lie far outside the 320 by 200 screen.
    EXPECT_EQ(run.chaserX, 100000000);
    EXPECT_EQ(run.racerY, -100000000);
    EXPECT_EQ(rig.platform.screen().mode(), ScreenMode::Mode320x200x256);
}

INSTANTIATE_TEST_SUITE_P(RunController, DifficultyKeys,
                         ::testing::Values(DifficultyCase{"y", 2}, DifficultyCase{"Y", 2}, DifficultyCase{"n", 1},
                                           DifficultyCase{"N", 1}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(RunController, UltraHardRunGoesBackToTheTitleAfterItsFirstDeath) {
    GameRig rig(gameFixture("lava_ahead"));
    // Three keys start the run, the three p go to the level, and 4 is left for the title.
    // EndProgram rather than Demo therefore proves that the title came back and took it.
    typeAll(rig.host, {"1", "1", "y", "p", "p", "p", "4"});
    EXPECT_EQ(rig.runProgram().reason, EndReason::EndProgram);
    const RunState& run = rig.session.run;
    EXPECT_EQ(run.attempts, 2);
    EXPECT_EQ(run.level, 0);
    ASSERT_EQ(rig.session.log.events.size(), 1u);
    EXPECT_EQ(rig.session.log.events[0].outcome, LevelOutcome::Died);
    // The event keeps the number of the try that died, while run.attempts has already gone on to
    // 2.
    EXPECT_EQ(rig.session.log.events[0].attempt, 1);
    EXPECT_EQ(rig.session.log.frame, 0);
    EXPECT_EQ(rig.host.waits, 1);  // the pause before the level, none after the death

    const ScreenShot shot = shoot(rig.platform.screen());
    EXPECT_EQ(shot.mode, ScreenMode::Mode320x200x256);
    // The title lands on the level without clearing it, and its menu keeps the status
    // lines' green.
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode320x200x256, 14, 14, "1) Play", 2));
    EXPECT_EQ(shot.pixel(155, 85), 4);  // lava from the level, above the menu box
}

TEST(RunController, NormalRunRetriesTheLevelWithAttemptsGrowing) {
    GameRig rig(gameFixture("lava"));
    typeAll(rig.host, {"1", "1", "n"});
    // The host throws when waits exceeds the limit, so the fifth pause stops the program. By then
    // four tries have died and the fifth is counted, hence 4 events but 5 attempts. The level
    // kills before it polls, so the empty key queue does not end the run as a demo.
    rig.host.waitLimit = 4;  // four level pauses, then the program is stopped
    EXPECT_EQ(rig.runProgram().reason, EndReason::Limit);
    const auto& events = rig.session.log.events;
    // An assertion, as the loop below indexes four events.
    ASSERT_EQ(events.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(events[i].level, 0);
        EXPECT_EQ(events[i].attempt, i + 1);
        EXPECT_EQ(events[i].outcome, LevelOutcome::Died);
        EXPECT_EQ(events[i].frame, 1);
    }
    EXPECT_EQ(rig.session.run.attempts, 5);
    EXPECT_EQ(rig.session.run.level, 0);
}

struct CompletionCase {
    const char* name;
    const char* difficultyKey;
    // Whether row 2 invites the player to the harder mode; a run that was already ultra hard
    // leaves it out.
    bool superHardLine;
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, LevelTwentyOneLeadsToTheEndingAndTheProgramEnd) {
    GameRig rig(gameFixture("open_road"));
    typeAll(rig.host, {"1", "1", GetParam().difficultyKey});
    typeRouteToPellet(rig.host);
    // The 21 is the level the run starts on, so one completed level is enough to reach the ending.
    EXPECT_EQ(rig.runProgram({21}).reason, EndReason::EndProgram);
    const RunState& run = rig.session.run;
    EXPECT_EQ(run.level, 22);
    EXPECT_EQ(run.attempts, 1);
    ASSERT_EQ(rig.session.log.events.size(), 1u);
    EXPECT_EQ(rig.session.log.events[0].level, 21);
    EXPECT_EQ(rig.session.log.events[0].outcome, LevelOutcome::Completed);
    EXPECT_EQ(rig.host.waits, 1);  // no pause before the ending

    const ScreenShot shot = shoot(rig.platform.screen());
    EXPECT_EQ(shot.mode, ScreenMode::Mode640x480x16);
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x480x16, 1, 1, "CONGRATS! You Completed The Entire Game!", 4));
    // The rule is on row 3 below the extra line, else on row 2. From there both pages are alike,
    // so the cursor ends 16 rows further down: 19 or 18.
    const int ruleRow = GetParam().superHardLine ? 3 : 2;
    if (GetParam().superHardLine) {
        EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x480x16, 2, 1, "Now Try Super Hard Mode!!", 4));
    }
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x480x16, ruleRow, 1, std::string(41, '='), 4));
    EXPECT_EQ(shot.row, ruleRow + 16);
}

INSTANTIATE_TEST_SUITE_P(RunController, Completion,
                         ::testing::Values(CompletionCase{"normal", "n", true},
                                           CompletionCase{"ultraHard", "y", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RunController, WarpStartsEveryRunAtTheGivenLevel) {
    GameRig rig(gameFixture("open_road"));
    typeAll(rig.host, {"1", "2", "n"});
    // The keys run out once the difficulty is chosen, so the run is stopped on its starting level
    // before it can complete it.
    EXPECT_EQ(rig.runProgram({20}).reason, EndReason::Demo);
    EXPECT_EQ(rig.session.run.level, 20);
}

}  // namespace
}  // namespace wendle::testing
