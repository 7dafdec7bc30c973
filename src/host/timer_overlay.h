// The run timer as the window shows it: its lines in the game's font, one box under
// another, over the window's border above the picture (or the left border, or the
// picture's top left corner when neither is wide enough), never in the game's screen.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/view_geometry.h"
#include "host/window_note.h"

namespace wendle {

// The lines stacked in one picture as wide as the widest; none gives an empty picture.
NotePicture drawNoteLines(const std::vector<std::string>& lines);

// Where the timer of that size goes in a window of that size whose picture lies at `picture`.
ViewRect timerPlace(int windowWidth, int windowHeight, const ViewRect& picture, int width, int height);

// How many times lines `width` pixels wide are enlarged in a window of that size: as
// notes are, but never wider than the window (a long line is drawn smaller, not cut off).
int noteLinesScale(int windowWidth, int windowHeight, int width);

// The lines the timer shows: all of them when they fit a border beside the picture, else
// the first (the clocks) and as many of the last (the latest splits) as fit there; over
// the picture's corner, where no border has room, no more than TimerCornerLines.
inline constexpr std::size_t TimerCornerLines = 4;
std::vector<std::string> timerLinesThatFit(const std::vector<std::string>& lines, int windowWidth, int windowHeight,
                                           const ViewRect& picture);

}  // namespace wendle
