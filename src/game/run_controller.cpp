// The run controller: the two prompts, the run start and the level loop in the game's order.
#include "game/run_controller.h"

#include <optional>
#include <span>
#include <string>

#include "game/ending_screen.h"
#include "game/game_session.h"
#include "game/level_attempt.h"
#include "game/shared_level_game.h"
#include "game/text_lines.h"
#include "game/tunes.h"
#include "platform/platform.h"

namespace wendle {

namespace {

struct KeyChoice {
    std::string_view key;
    float value;
};

constexpr std::array<KeyChoice, 3> CharacterKeys{{{"1", 1}, {"2", 2}, {"3", 3}}};
constexpr float UltraHard = 2;
constexpr std::array<KeyChoice, 4> DifficultyKeys{
    {{"y", UltraHard}, {"Y", UltraHard}, {"n", NormalDifficulty}, {"N", NormalDifficulty}}};

constexpr float UltraHardLostAt = 2;  // the attempt an ultra-hard run never gets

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
void startRun(Platform& platform, GameSession& session, float level) {
    RunState& run = session.run;
    run.character = chooseCharacter(platform);
    run.difficulty = chooseDifficulty(platform);
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    run.attempts = FirstAttempt;
    run.level = level;
    session.log.gameStart = session.log.events.size();
}

}  // namespace

void runGame(Platform& platform, GameSession& session, float startLevel) {
    RunState& run = session.run;
    startRun(platform, session, startLevel);
    for (;;) {
        // A lost ultra-hard run goes back to the title before anything else, even the pause.
        if (lostUltraHardRun(run)) return;
        if (run.level == CompletedGame) showEnding(platform, run.difficulty);
        applyOutcome(platform, run, attemptLevel(platform, run, session.log));
    }
}

void runOneLevel(Platform& platform, GameSession& session, float level) {
    RunState& run = session.run;
    startRun(platform, session, level);
    for (;;) {
        if (lostUltraHardRun(run)) return;
        const LevelOutcome outcome = attemptLevel(platform, run, session.log);
        applyOutcome(platform, run, outcome);
        if (outcome != LevelOutcome::Completed) continue;
        showSharedLevelCompleted(platform, static_cast<int>(level), run.attempts);
        run.level = level;
        run.attempts = FirstAttempt;
    }
}

}  // namespace wendle
