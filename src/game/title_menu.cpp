// Placeholder: the title loop is being written.
#include "game/game.h"
#include "platform/platform.h"

namespace wendle {
void runProgram(Platform& platform, GameSession&, const GameOptions&) {
    platform.screen().setScreenMode(ScreenMode::Mode640x480x16);
    platform.endProgram();
}
}  // namespace wendle
