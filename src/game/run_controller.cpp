// The run controller: the two prompts, the run start and the level loop in the game's order.
#include "game/run_controller.h"

#include <optional>
#include <span>
#include <string>

#include "game/ending_screen.h"
#include "game/game.h"
#include "game/shared_level_game.h"
#include "game/text_lines.h"
#include "game/tunes.h"
#include "levels/level_setup.h"
#include "platform/platform.h"
#include "play/play_loop.h"

namespace wendle {

namespace {

struct KeyChoice {
    std::string_view key;
    float value;
};

constexpr std::array<KeyChoice, 3> CharacterKeys{{{"1", 1}, {"2", 2}, {"3", 3}}};
constexpr float UltraHard = 2;
constexpr std::array<KeyChoice, 4> DifficultyKeys{{{"y", UltraHard}, {"Y", UltraHard}, {"n", 1}, {"N", 1}}};

constexpr float FirstAttempt = 1;
constexpr float UltraHardLostAt = 2;  // the attempt an ultra-hard run never gets
constexpr int LevelPauseSeconds = 1;

struct OutcomeEffect {
    LevelOutcome outcome;
    std::string_view tune;  // empty: silent
    float levelStep;
    float attemptStep;
};

constexpr std::array<OutcomeEffect, 3> OutcomeEffects{{
    {LevelOutcome::Completed, LevelCompleteTune, 1, 0},
    {LevelOutcome::Died, DeathTune, 0, 1},
    {LevelOutcome::LostRace, "", 0, 1},
}};

std::optional<float> choiceFor(std::span<const KeyChoice> choices, const std::string& key) {
    for (const KeyChoice& choice : choices) {
        if (key == choice.key) return choice.value;
    }
    return std::nullopt;
}

float chooseCharacter(Platform& platform) {
    Display& screen = platform.screen();
    screen.clearScreen();
    screen.setScreenMode(ScreenMode::Mode640x350x16);
    printLines(screen, CharacterLines);
    for (;;) {
        if (auto character = choiceFor(CharacterKeys, platform.pollKey())) return *character;
    }
}

// The prompt is printed again before every poll, over the character screen's title.
float chooseDifficulty(Platform& platform) {
    Display& screen = platform.screen();
    for (;;) {
        screen.setTextColour(PromptColour);
        screen.locate(1, 1);
        screen.printText(DifficultyPrompt, true);
        if (auto difficulty = choiceFor(DifficultyKeys, platform.pollKey())) return *difficulty;
    }
}

void recordOutcome(RunLog& log, const RunState& run, LevelOutcome outcome) {
    log.events.push_back({static_cast<int>(run.level), static_cast<int>(run.attempts), outcome, log.frame});
    log.frame = 0;
}

void applyOutcome(Platform& platform, RunState& run, LevelOutcome outcome) {
    for (const OutcomeEffect& effect : OutcomeEffects) {
        if (effect.outcome != outcome) continue;
        if (!effect.tune.empty()) platform.playTune(effect.tune);
        run.level += effect.levelStep;
        run.attempts += effect.attemptStep;
    }
}

bool lostUltraHardRun(const RunState& run) { return run.attempts == UltraHardLostAt && run.difficulty == UltraHard; }

// The run's start: the two prompts, then the play mode with the first attempt at `level`.
void startRun(Platform& platform, RunState& run, float level) {
    run.character = chooseCharacter(platform);
    run.difficulty = chooseDifficulty(platform);
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    run.attempts = FirstAttempt;
    run.level = level;
}

}  // namespace

LevelOutcome playLevelAttempt(Platform& platform, GameSession& session) {
    RunState& run = session.run;
    // The last level stays on the screen during the pause; a key cuts it short
    // and is read by the first frame of the next attempt.
    platform.sleepSeconds(LevelPauseSeconds);
    resetForLevel(run);
    platform.screen().clearScreen();
    setUpLevel(platform, run);
    const LevelOutcome outcome = playLevel(platform, run, session.log);
    recordOutcome(session.log, run, outcome);
    applyOutcome(platform, run, outcome);
    return outcome;
}

void runGame(Platform& platform, GameSession& session, float startLevel) {
    RunState& run = session.run;
    startRun(platform, run, startLevel);
    for (;;) {
        // A lost ultra-hard run goes back to the title before anything else, even the pause.
        if (lostUltraHardRun(run)) return;
        if (run.level == CompletedGame) showEnding(platform, run.difficulty);
        playLevelAttempt(platform, session);
    }
}

void runOneLevel(Platform& platform, GameSession& session, float level) {
    RunState& run = session.run;
    startRun(platform, run, level);
    for (;;) {
        if (lostUltraHardRun(run)) return;
        if (playLevelAttempt(platform, session) != LevelOutcome::Completed) continue;
        showSharedLevelCompleted(platform, static_cast<int>(level), run.attempts);
        run.level = level;
        run.attempts = FirstAttempt;
    }
}

}  // namespace wendle
