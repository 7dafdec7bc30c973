// The title menu: drawn over the current screen, then read key by key.
#pragma once

namespace wendle {

class Platform;

enum class MenuChoice { Play, Instructions, Other, Exit };

// Draws the title picture, plays the title tune, adds the specks, menu and its box,
// and returns the first menu key the player types.
MenuChoice runTitleMenu(Platform& platform);

}  // namespace wendle
