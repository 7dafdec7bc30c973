// The game's own level start and play loop for a level whose cells came in a share code;
// what differs from a run is only what follows a completion.
#include "game/shared_level_game.h"

#include <string>

#include "game/game.h"
#include "game/information_screens.h"
#include "game/run_controller.h"
#include "game/title_menu.h"
#include "platform/keystrokes.h"
#include "platform/platform.h"

namespace wendle {

namespace {

constexpr int MessageRow = 10;
constexpr int MessageColumn = 3;

std::string attemptsText(float attempts) {
    const int count = static_cast<int>(attempts);
    return "in " + std::to_string(count) + (count == 1 ? " attempt." : " attempts.");
}

void waitForAgainOrEscape(Platform& platform) {
    for (;;) {
        const std::string key = platform.pollKey();
        if (key == keys::Escape) platform.endProgram();
        if (!key.empty()) return;
    }
}

}  // namespace

void showSharedLevelCompleted(Platform& platform, int level, float attempts) {
    Display& screen = platform.screen();
    screen.clearScreen();
    screen.setTextColour(SharedCompletedColour);
    screen.locate(MessageRow, MessageColumn);
    screen.printText("Shared level " + std::to_string(level + 1) + " completed", true);
    screen.locate(MessageRow + 1, MessageColumn);
    screen.printText(attemptsText(attempts), true);
    screen.setTextColour(SharedPromptColour);
    for (std::size_t line = 0; line < SharedAgainLines.size(); ++line) {
        screen.locate(MessageRow + 3 + static_cast<int>(line), MessageColumn);
        screen.printText(SharedAgainLines[line], true);
    }
    waitForAgainOrEscape(platform);
}

void runSharedLevelProgram(Platform& platform, GameSession& session, int level) {
    const LevelCompleted completed = [level](Platform& shown, float attempts) {
        showSharedLevelCompleted(shown, level, attempts);
    };
    platform.screen().setScreenMode(ScreenMode::Mode640x480x16);
    for (;;) {
        switch (runTitleMenu(platform)) {
            case MenuChoice::Play: runOneLevel(platform, session, static_cast<float>(level), completed); break;
            case MenuChoice::Instructions: showInstructions(platform); break;
            case MenuChoice::Other: showOtherScreen(platform); break;
            case MenuChoice::Exit: platform.endProgram();
        }
    }
}

}  // namespace wendle
