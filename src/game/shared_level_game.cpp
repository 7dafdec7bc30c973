// The shared level's completion screen, in the play mode's 40 columns.
#include "game/shared_level_game.h"

#include <string>

#include "platform/keystrokes.h"
#include "platform/platform.h"

namespace wendle {

namespace {

// Draws the result in one colour and the offer below it in another, then blocks on the keyboard,
// so that a return to the caller means another game.
constexpr int MessageRow = 10;
constexpr int MessageColumn = 3;

std::string attemptsText(float attempts) {
    // The cast drops any fraction and makes the text "3", where a float would give "3.000000"; a
    // count of 1 takes the singular.
    const int count = static_cast<int>(attempts);
    return "in " + std::to_string(count) + (count == 1 ? " attempt." : " attempts.");
}

void waitForAgainOrEscape(Platform& platform) {
    for (;;) {
        const std::string key = platform.pollKey();
        if (key == keys::Escape) platform.endProgram();
        // An empty string means no key yet, so the loop polls again.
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
        // The offer takes rows 13 and 14, which leaves row 12 blank under the result.
        screen.locate(MessageRow + 3 + static_cast<int>(line), MessageColumn);
        screen.printText(SharedAgainLines[line], true);
    }
    waitForAgainOrEscape(platform);
}

}  // namespace wendle
