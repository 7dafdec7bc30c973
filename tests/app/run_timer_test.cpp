// The run timer: its clock text, the times it reads from the outcome log, the bests it
// keeps per level and difficulty (never an assisted run's) and what a crash leaves of them.
#include "app/run_timer.h"

#include "app/editing/bests_file.h"

#include "app/par_frames.h"

#include <gtest/gtest.h>

#include <fstream>

#include "share/run_code.h"
#include "support/crash_every_step.h"
#include "support/crash_file_system.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

// A timer test builds a RunLog by hand, gives it to a RunTimer and reads the result as lines, as
// JSON or as the bests written out. The timer keeps looking at that same log, so tests append
// events or move gameStart afterwards; update() then offers new completions to the store. Levels
// count from 0 in the log and the calls, from 1 in the files and the shown lines. Kept bests load
// from the real folder while saves land in a CrashFileSystem, so one can be seeded and the other
// inspected. The crash tests call the save functions without a timer.
constexpr int Normal = 1;
constexpr int UltraHard = 2;

// There are 200 frames to the second, and what is left under a hundredth is cut off, not rounded:
// 199 frames are 0.995 s and show as 0:00.99. Minutes run on past an hour, so 720000 frames give
// 60:00.00.
TEST(ClockText, FramesAsMinutesSecondsAndHundredths) {
    const std::pair<int, const char*> cases[] = {
        {0, "0:00.00"},     {1, "0:00.00"},       {2, "0:00.01"},     {199, "0:00.99"},
        {200, "0:01.00"},   {472, "0:02.36"},     {11999, "0:59.99"}, {12000, "1:00.00"},
        {12828, "1:04.14"}, {720000, "60:00.00"}, {-202, "-0:01.01"},
    };
    for (const auto& [frames, text] : cases) EXPECT_EQ(clockText(frames), text) << frames;
    // A difference has a sign even at zero, where clockText marks just the negative ones.
    EXPECT_EQ(clockDifference(0), "+0:00.00");
    EXPECT_EQ(clockDifference(30), "+0:00.15");
    EXPECT_EQ(clockDifference(-30), "-0:00.15");
}

// `frame` is the time already spent in the attempt still being played, which has no event yet.
// gameStart keeps its default, so all the events belong to one game.
RunLog logOf(std::vector<OutcomeEvent> events, int frame = 0) {
    RunLog log;
    log.events = std::move(events);
    log.frame = frame;
    return log;
}

TEST(RunClock, FailedAttemptsCountToTheLevelAndEveryFrameToTheRun) {
    const RunLog log = logOf({{0, 1, LevelOutcome::Completed, 472, Normal},
                              {1, 1, LevelOutcome::Died, 100, Normal},
                              {1, 2, LevelOutcome::LostRace, 50, Normal},
                              {1, 3, LevelOutcome::Completed, 472, Normal},
                              {2, 3, LevelOutcome::Died, 30, Normal}},
                             7);
    const RunClock clock = runClockOf(log);
    ASSERT_EQ(clock.levels.size(), 2u);
    EXPECT_EQ(clock.levels[0].frames, 472);
    EXPECT_EQ(clock.levels[1].level, 1);
    // The died attempt's 100, the lost race's 50 and the completing 472 add up to 622.
    EXPECT_EQ(clock.levels[1].frames, 622);
    // Level 2 is not completed, so it has no entry in `levels`; its time so far is the lost
    // attempt's 30 frames plus the 7 now running.
    EXPECT_EQ(clock.level, 37);
    EXPECT_EQ(clock.run, 472 + 622 + 37);
    EXPECT_EQ(runClockOf(RunLog{}).run, 0);
}

TEST(LevelBests, KeptPerLevelAndDifficultyOnlyWhenBeaten) {
    LevelBests bests;
    EXPECT_TRUE(bests.offer(3, Normal, 1200));
    EXPECT_FALSE(bests.offer(3, Normal, 1200));  // a tie is no new best
    EXPECT_FALSE(bests.offer(3, Normal, 1300));
    EXPECT_TRUE(bests.offer(3, Normal, 1198));
    EXPECT_TRUE(bests.offer(3, UltraHard, 1500));
    EXPECT_TRUE(bests.offer(4, Normal, 600));
    // Valid levels are 0 to 21, so 22 is the first index past the end. A time of 0 is refused
    // below as well, so it cannot become a best that nothing beats.
    EXPECT_FALSE(bests.offer(22, Normal, 10));  // no such level
    EXPECT_FALSE(bests.offer(5, Normal, 0));
    EXPECT_EQ(bests.best(3, Normal), 1198);
    EXPECT_EQ(bests.best(3, UltraHard), 1500);
    EXPECT_EQ(bests.best(4, Normal), 600);
    EXPECT_EQ(bests.best(4, UltraHard), std::nullopt);
    EXPECT_EQ(LevelBests::parse(bests.text()), bests);
    // Level 3 is written as 4, and the lines go by level, then difficulty. The newline that opens
    // the searched text makes sure the 4 starts its line and is not the end of a longer number.
    EXPECT_NE(bests.text().find("\n4 1 1198\n4 2 1500\n5 1 600\n"), std::string::npos) << bests.text();
}

TEST(LevelBests, LinesThatCannotBeUsedAreLeftOut) {
    // A level of 23 or 0, a difficulty of 3, a time that is zero, signed or no number, and a
    // missing or extra word each cost their own line, and reading goes on after them. The last
    // line repeats level 1 with a slower time, and the 472 stays.
    const LevelBests bests = LevelBests::parse(
        "# a comment\n1 1 472\n23 1 5\n0 1 5\n2 3 5\n2 1 0\n2 1 x\n2 1 +5\n2 1\n2 1 5 6\n\n3 2 900\n1 1 500\n");
    LevelBests expected;
    expected.offer(0, Normal, 472);
    expected.offer(2, UltraHard, 900);
    EXPECT_EQ(bests, expected);
}

// Each store() call builds a BestsFile over a new, empty CrashFileSystem and points `disk` at it.
// The store owns that file system, so `disk` may be read just as long as the store, or the timer
// it was moved into, is alive.
struct TimerFiles {
    testing::TempDataFolder folder;
    std::filesystem::path path = folder.path() / "state" / "bests";
    testing::CrashFileSystem* disk = nullptr;

    std::unique_ptr<BestsStore> store() {
        auto files = std::make_unique<testing::CrashFileSystem>();
        // Taken before the move, which leaves `files` empty.
        disk = files.get();
        return std::make_unique<BestsFile>(path, std::move(files));
    }
};

TEST(RunTimer, BeatenTimesAreWrittenAndAnAssistedRunsNever) {
    for (const bool assisted : {false, true}) {
        // Made anew for each pass, so the assisted run starts without the bests of the run before
        // it.
        TimerFiles files;
        RunLog log;
        RunTimer timer(log, files.store(), assisted);
        log.events.push_back({0, 1, LevelOutcome::Completed, 500, Normal});
        log.events.push_back({1, 1, LevelOutcome::Completed, 480, UltraHard});
        timer.update();
        // No value means that no file was ever written, which is stricter than an empty list of
        // bests.
        const std::optional<std::string> written = files.disk->contents(files.path);
        const nlohmann::ordered_json state = timer.json();
        if (assisted) {
            EXPECT_EQ(written, std::nullopt);
            EXPECT_EQ(state["best"], nullptr);
        } else {
            ASSERT_TRUE(written.has_value());
            EXPECT_EQ(LevelBests::parse(*written).best(0, Normal), 500);
            EXPECT_EQ(LevelBests::parse(*written).best(1, UltraHard), 480);
            EXPECT_EQ(state["best"], 480);
        }
        // The dump is compared as text, so the order of the keys counts too. `run` is 500 + 480,
        // and `best` and `par` are those of the level completed last, index 1.
        EXPECT_EQ(state.dump(), assisted ? R"({"levels":[500,480],"run":980,"best":null,"par":472})"
                                         : R"({"levels":[500,480],"run":980,"best":480,"par":472})");
    }
}

// A level one of whose attempts rewound is practice: its time shows, but is no best, in the
// file or among the run's own; the other levels' times are.
TEST(RunTimer, ALevelPlayedWithRewindKeepsNoBestTheOthersDo) {
    TimerFiles files;
    RunLog log;
    RunTimer timer(log, files.store(), false);
    // The last field marks an attempt that rewound. Here it is the lost one; the attempt that
    // completes the level is clean, yet the split of 100 + 400 = 500 still counts as practice.
    log.events.push_back({0, 1, LevelOutcome::Died, 100, Normal, true});
    log.events.push_back({0, 2, LevelOutcome::Completed, 400, Normal});
    log.events.push_back({1, 2, LevelOutcome::Completed, 480, Normal});
    timer.update();
    ASSERT_TRUE(files.disk->contents(files.path).has_value());
    const LevelBests written = LevelBests::parse(*files.disk->contents(files.path));
    EXPECT_EQ(written.best(0, Normal), std::nullopt);
    EXPECT_EQ(written.best(1, Normal), 480);
    EXPECT_EQ(timer.lines().back(), "Best 0:02.40  this run");

    log.events.push_back({0, 2, LevelOutcome::Completed, 300, Normal, true});
    timer.update();
    // Searching backwards from position 0 can match at the very start alone, so any other result
    // means the last line is not a best.
    EXPECT_NE(timer.lines().back().rfind("Best", 0), 0u) << timer.lines().back();  // none of level 1 to show
    // Playing level 0 again adds a third split and leaves the first as it was.
    EXPECT_EQ(timer.json()["levels"], nlohmann::json::array({500, 480, 300}));
    EXPECT_EQ(timer.json()["best"], nullptr);
    EXPECT_EQ(LevelBests::parse(*files.disk->contents(files.path)).best(0, Normal), std::nullopt);
    // The page keeps bests of its own: it is told which splits are none.
    EXPECT_EQ(timer.jsonWithSplitLevels()["splitLevels"].dump(),
              R"([{"level":0,"difficulty":1,"assisted":true},{"level":1,"difficulty":1},)"
              R"({"level":0,"difficulty":1,"assisted":true}])");
}

TEST(RunTimer, LinesShowEverySplitWithItsParThenTheLastOnesBest) {
    TimerFiles files;
    std::filesystem::create_directories(files.path.parent_path());
    // Written to the real folder, where BestsFile loads from; the CrashFileSystem given to it
    // below starts empty.
    std::ofstream(files.path) << "1 1 450\n";
    RunLog log = logOf({{0, 1, LevelOutcome::Completed, 500, Normal}}, 210);
    const RunTimer timer(log, std::make_unique<BestsFile>(files.path, std::make_unique<testing::CrashFileSystem>()),
                         false);
    // The run is 500 + 210 = 710 frames, or 3.55 s. The par of 2.22 s is 444 frames, so the split
    // is 56 frames over, shown as +0:00.28. The best of 450 comes from the file, hence no "this
    // run".
    EXPECT_EQ(timer.lines(), (std::vector<std::string>{"Run 0:03.55  Level 0:01.05",
                                                       "Level 1 0:02.50 par 0:02.22 +0:00.28", "Best 0:02.25"}));
    EXPECT_EQ(timer.json()["best"], 450);
    // No update() follows, so the lines must come from the log itself. Level 2 has no kept best,
    // and its 400 frames show as this run's own; 72 frames under the par of 472 give -0:00.36.
    log.events.push_back({1, 1, LevelOutcome::Completed, 400, Normal});
    log.frame = 0;
    EXPECT_EQ(timer.lines(),
              (std::vector<std::string>{"Run 0:04.50  Level 0:00.00", "Level 1 0:02.50 par 0:02.22 +0:00.28",
                                        "Level 2 0:02.00 par 0:02.36 -0:00.36", "Best 0:02.00  this run"}));
}

// A game lost back to the title, then a new one: the log keeps both, the clock only the new.
TEST(RunClock, ANewGameStartsTheRunsTimeAgain) {
    RunLog log = logOf({{0, 1, LevelOutcome::Completed, 472, UltraHard},
                        {1, 1, LevelOutcome::Died, 100, UltraHard},
                        {0, 1, LevelOutcome::Died, 30, Normal}},
                       7);
    // gameStart is an index into the events: the two before it are skipped, which leaves the 30
    // frames of the new game's lost attempt and the 7 running.
    log.gameStart = 2;
    const RunClock clock = runClockOf(log);
    EXPECT_TRUE(clock.levels.empty());
    EXPECT_EQ(clock.run, 37);
    EXPECT_EQ(clock.level, 37);
    // An index equal to the number of events is valid and leaves just the running frame count.
    log.gameStart = 3;  // the new game before its first outcome
    EXPECT_EQ(runClockOf(log).run, 7);
}

// The new game's completions are offered to the bests from its first, however many the
// lost game had.
TEST(RunTimer, ANewGamesTimesAreOfferedToTheBests) {
    TimerFiles files;
    RunLog log = logOf({{0, 1, LevelOutcome::Completed, 500, UltraHard},
                        {1, 1, LevelOutcome::Completed, 480, UltraHard},
                        {2, 1, LevelOutcome::Died, 10, UltraHard}});
    RunTimer timer(log, files.store(), false);
    timer.update();
    // Set before the new event is appended, so that the event lands exactly at gameStart. Two
    // completions were already offered and the new game has one, so a count carried over from the
    // lost game would pass over it.
    log.gameStart = log.events.size();
    log.events.push_back({0, 1, LevelOutcome::Completed, 450, UltraHard});
    timer.update();
    const std::optional<std::string> written = files.disk->contents(files.path);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(LevelBests::parse(*written).best(0, UltraHard), 450);
    EXPECT_EQ(timer.json()["levels"], nlohmann::json::array({450}));
}

TEST(RunTimer, AGivenParStandsForTheTables) {
    const RunLog log = logOf({{0, 1, LevelOutcome::Completed, 500, Normal}});
    // A timer takes a null store. A par function that is given replaces the table entirely: when
    // it has no value the par is null and the table is not asked.
    EXPECT_EQ(RunTimer(log, nullptr, false, [](int) { return std::optional<int>(382); }).json()["par"], 382);
    EXPECT_EQ(RunTimer(log, nullptr, false, [](int) { return std::optional<int>(); }).json()["par"], nullptr);
    EXPECT_EQ(RunTimer(log, nullptr, false).json()["par"], parFrames(0));
}

// Bests that are there but cannot be read, kept by a store that counts its saves.
class UnreadableBests : public BestsStore {
public:
    // The counter belongs to the test, because the store itself is moved into the timer and out of
    // the test's reach.
    explicit UnreadableBests(int& saves) : saves_(saves) {}
    LevelBests load() override { throw std::runtime_error("cannot read the bests"); }
    std::optional<std::string> save(const LevelBests&) override {
        ++saves_;
        // No value means the save succeeded, the same convention that the crash tests check for
        // saveBests.
        return std::nullopt;
    }

private:
    int& saves_;
};

TEST(RunTimer, AFileThatCannotBeReadIsNotWrittenOver) {
    TimerFiles files;
    std::filesystem::create_directories(files.path);  // a folder where the file would be
    // Shows that the real store reports such a path by throwing, which is the behaviour
    // UnreadableBests imitates below.
    EXPECT_THROW(files.store()->load(), std::runtime_error);
    int saves = 0;
    RunLog log;
    RunTimer timer(log, std::make_unique<UnreadableBests>(saves), false);
    log.events.push_back({0, 1, LevelOutcome::Completed, 500, Normal});
    // The failed load must not escape from the timer. Were it taken for an empty list, 500 would
    // be a first best, and saving it would wipe out the bests that could not be read.
    timer.update();
    EXPECT_EQ(saves, 0);
}

// A crash at any step of a kept file's save leaves its old text or the new one, whether
// there was one before or not.
template <class Save>
void expectOldOrNewAfterACrash(const std::filesystem::path& path, const std::string& old, const std::string& next,
                               Save save) {
    for (const bool existed : {false, true}) {
        testing::CrashFileSystem files;
        if (existed) files.put(path, old);
        // Without an earlier file this has no value, so after a crash "no file" counts as the old
        // state.
        const std::optional<std::string> before = files.contents(path);
        testing::crashAtEveryStep(
            files, [&](testing::CrashFileSystem& on) { EXPECT_EQ(save(on), std::nullopt); },
            [&](const testing::CrashFileSystem& after, bool returned) {
                const std::optional<std::string> now = after.contents(path);
                // Once the save has returned, the old text is no longer acceptable: the new one
                // must last through the crash.
                if (returned) {
                    EXPECT_EQ(now, next);
                } else {
                    EXPECT_TRUE(now == before || now == next) << now.value_or("(none)");
                }
            });
    }
}

TEST(SaveBests, ACrashAtAnyStepLeavesTheOldBestsOrTheNew) {
    const std::filesystem::path path = "/state/wendle/bests";
    LevelBests old;
    old.offer(0, Normal, 500);
    LevelBests beaten = old;
    // One time is beaten and one is added, so a file holding half of the change would match
    // neither text.
    beaten.offer(0, Normal, 472);
    beaten.offer(7, UltraHard, 900);
    expectOldOrNewAfterACrash(path, old.text(), beaten.text(),
                              [&](testing::CrashFileSystem& on) { return saveBests(on, path, beaten); });
}

TEST(SaveBestRuns, ACrashAtAnyStepLeavesTheOldRunsOrTheNew) {
    const std::filesystem::path path = bestRunsPath("/state/wendle/bests");
    EXPECT_EQ(path, "/state/wendle/bests.runs");
    BestRuns old;
    old.keep(0, Normal, "R1.old");
    BestRuns beaten = old;
    // keep() is given no time to compare; whether a run deserves its place is for the caller to
    // decide.
    beaten.keep(0, Normal, "R1.new");
    beaten.keep(21, UltraHard, "R1.last");
    expectOldOrNewAfterACrash(path, old.text(), beaten.text(),
                              [&](testing::CrashFileSystem& on) { return saveBestRuns(on, path, beaten); });
}

TEST(BestRuns, ReadsWhatItWritesAndLeavesOutLinesItCannotUse) {
    BestRuns runs;
    runs.keep(0, Normal, "R1.AQB");
    runs.keep(21, UltraHard, "R1.Fw");
    EXPECT_EQ(BestRuns::parse(runs.text()), runs);
    const std::string tooLong(MaxRunCodeLength + 1, 'A');
    const std::pair<const char*, std::string> unusable[] = {
        {"level 0", "0 1 R1.x\n"},
        {"level 23", "23 1 R1.x\n"},
        {"difficulty 3", "5 3 R1.x\n"},
        {"no code", "5 1\n"},
        {"a word more", "5 1 R1.x y\n"},
        {"a sign", "+5 1 R1.x\n"},
        {"a code too long", "5 1 " + tooLong + "\n"},
    };
    for (const auto& [name, line] : unusable) {
        // The good line after the bad one shows that reading goes on. File levels count from 1, so
        // "5 1" would be found at index 4, and "6 2" is at index 5.
        const BestRuns read = BestRuns::parse("# comment\n" + line + "6 2 R1.kept\n");
        EXPECT_EQ(read.code(4, Normal), std::nullopt) << name;
        EXPECT_EQ(read.code(5, UltraHard), "R1.kept") << name;
    }
}

TEST(RunTimer, ABeatenBestKeepsItsAttemptsCodeAndNoOtherTimeDoes) {
    TimerFiles files;
    std::filesystem::create_directories(files.path.parent_path());
    // Both files are seeded in the real folder and saves go elsewhere, so the second pass loads
    // the same kept best and code as the first.
    std::ofstream(files.path) << "2 1 400\n";
    std::ofstream(bestRunsPath(files.path)) << "2 1 R1.kept\n";
    for (const bool assisted : {false, true}) {
        RunLog log;
        RunTimer timer(log, files.store(), assisted);
        // The function is asked for a completion by its number, counted from 0, and may have no
        // code for it, as for number 2 here.
        timer.keepRunsFrom([](std::size_t completion) {
            return completion == 2 ? std::nullopt : std::optional<std::string>("R1.c" + std::to_string(completion));
        });
        log.events.push_back({0, 1, LevelOutcome::Completed, 500, Normal});  // a first best
        log.events.push_back({1, 1, LevelOutcome::Completed, 450, Normal});  // slower than the kept 400
        log.events.push_back({2, 1, LevelOutcome::Completed, 480, Normal});  // a best with no code
        timer.update();
        const std::optional<std::string> written = files.disk->contents(bestRunsPath(files.path));
        if (assisted) {
            EXPECT_EQ(written, std::nullopt);
            continue;
        }
        ASSERT_TRUE(written.has_value());
        const BestRuns runs = BestRuns::parse(*written);
        EXPECT_EQ(runs.code(0, Normal), "R1.c0");
        // The save writes the whole file, so the code loaded for level 1 has to be carried over
        // into it.
        EXPECT_EQ(runs.code(1, Normal), "R1.kept");
        EXPECT_EQ(runs.code(2, Normal), std::nullopt);
        EXPECT_EQ(timer.keptRun(0, Normal), "R1.c0");
    }
}

// The recorder numbers the completions of the whole run, so a new game's best keeps the
// code of its own attempt, not of the lost game's attempt at the same place.
TEST(RunTimer, ANewGamesBestKeepsItsOwnAttemptsCode) {
    TimerFiles files;
    RunLog log = logOf({{0, 1, LevelOutcome::Completed, 500, Normal}, {1, 1, LevelOutcome::Died, 10, Normal}});
    RunTimer timer(log, files.store(), false);
    timer.keepRunsFrom(
        [](std::size_t completion) { return std::optional<std::string>("R1.c" + std::to_string(completion)); });
    timer.update();
    log.gameStart = log.events.size();
    log.events.push_back({0, 1, LevelOutcome::Completed, 450, Normal});
    timer.update();
    // The lost game's completion is number 0 and its died attempt takes no number, so the new
    // game's completion is number 1, though it is the first of its own game.
    EXPECT_EQ(timer.keptRun(0, Normal), "R1.c1");
}

}  // namespace
}  // namespace wendle
