// The replay viewer's seek bar as a window shows it: where the shown frame lies in the
// replay, whether it stands paused, the speed and the keys read in the frame. It is drawn
// over the window after the picture, so the game's screen never holds it.
#pragma once

#include <string>
#include <vector>

#include "host/view_geometry.h"

namespace wendle {

struct ReplayBar {
    int frame = 0;  // the frame shown, from 1; 0 before the first play frame ends
    int end = 1;    // the replay's last frame
    bool paused = false;
    std::string speed;  // "1x", "0.25x", ...
    std::string keys;   // the keys the game read in the shown frame, as a person names them

    bool operator==(const ReplayBar&) const = default;
};

// The bar covers the bottom rows of the screen's picture: a press on them seeks.
inline constexpr int ReplayBarRows = 8;

// The frame a press at column x of a screen `width` pixels wide stands for: the bar's left
// end is frame 1, its right end the last frame.
int frameAtBar(int x, int width, int end);

// Whether a press at row y of a screen `height` pixels high is on the bar.
bool onReplayBar(int y, int height);

// The bar's strip in a window whose picture (of a screen `screenHeight` pixels high) lies at `picture`.
ViewRect replayBarStrip(const ViewRect& picture, int screenHeight);

// The part of the strip that is played: as wide as the frame is far into the replay.
ViewRect replayBarPlayed(const ViewRect& strip, const ReplayBar& bar);

// The lines shown above the bar: "frame F / E  1x  paused", then "keys: ...".
std::vector<std::string> replayBarLines(const ReplayBar& bar);

// Where those lines go: just above the strip, at the picture's left.
ViewRect replayLinesPlace(int windowWidth, int windowHeight, const ViewRect& picture, int width, int height);

}  // namespace wendle
