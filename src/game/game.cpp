// The program's entry into the game: the first mode, then the title loop for ever.
#include "game/game.h"

#include "game/information_screens.h"
#include "game/run_controller.h"
#include "game/title_menu.h"
#include "platform/platform.h"

namespace wendle {

void runProgram(Platform& platform, GameSession& session, const GameOptions& options) {
    platform.screen().setScreenMode(ScreenMode::Mode640x480x16);
    // Nothing leaves this loop normally: a finished run or text page comes back to the title menu,
    // and only an exception gets out.
    for (;;) {
        switch (runTitleMenu(platform)) {
            case MenuChoice::Play:
                // Tests whether a level is present, not its number, so shared level 0 counts; a
                // shared level takes precedence over `warpLevel`.
                if (options.sharedLevel) {
                    runOneLevel(platform, session, static_cast<float>(*options.sharedLevel));
                } else {
                    runGame(platform, session, static_cast<float>(options.warpLevel));
                }
                break;
            case MenuChoice::Instructions: showInstructions(platform); break;
            case MenuChoice::Other: showOtherScreen(platform); break;
            // Needs no break, because endProgram throws instead of returning.
            case MenuChoice::Exit: platform.endProgram();
        }
    }
}

}  // namespace wendle
