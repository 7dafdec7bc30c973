// Shows a text page, waits for a key and hands the 320 x 200 mode back to the title.
#include "game/information_screens.h"

#include "game/text_lines.h"
#include "platform/platform.h"

namespace wendle {

namespace {

constexpr int UntilKeyPressed = 0;

// The key that ends the wait is left in the queue: the title menu reads it at once.
void waitAndReturnToTitleMode(Platform& platform) {
    platform.sleepSeconds(UntilKeyPressed);
    platform.screen().clearScreen();
    platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
}

}  // namespace

void showInstructions(Platform& platform) {
    platform.screen().clearScreen();
    platform.screen().setScreenMode(ScreenMode::Mode640x350x16);
    printLines(platform.screen(), InstructionLines);
    waitAndReturnToTitleMode(platform);
}

void showOtherScreen(Platform& platform) {
    platform.screen().setScreenMode(ScreenMode::Mode640x350x16);
    printLines(platform.screen(), OtherLines);
    waitAndReturnToTitleMode(platform);
}

}  // namespace wendle
