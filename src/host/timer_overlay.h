// The run timer as the window shows it: its lines in the game's font, one box under
// another, over the window's border above the picture (or the left border, or the
// picture's top left corner when neither is wide enough), never in the game's screen.
#pragma once

#include <string>
#include <vector>

#include "host/view_geometry.h"
#include "host/window_note.h"

namespace wendle {

// The lines stacked in one picture as wide as the widest; none gives an empty picture.
NotePicture drawNoteLines(const std::vector<std::string>& lines);

// Where the timer of that size goes in a window of that size whose picture lies at `picture`.
ViewRect timerPlace(int windowWidth, int windowHeight, const ViewRect& picture, int width, int height);

}  // namespace wendle
