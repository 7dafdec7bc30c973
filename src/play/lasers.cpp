// Each block of the level counts the one countdown down by itself, so level 14's two
// blocks take it down by 10 a frame, the second seeing the value the first left.
#include "play/lasers.h"

#include <array>

#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

using palette::Green;
using palette::Red;
using palette::Yellow;

// Order counts only for level 14, whose two blocks share the countdown. After a restart at 1000
// the upper block sees 995, 985 and so on, and the lower one 990, 980. Their colours are swapped,
// so one is green while the other is red, apart from the frame where the lower block sees exactly
// 500 and paints nothing.
constexpr std::array<LaserBlock, 6> LaserBlocks{{
    {.level = 21,
     .left = 200,
     .top = 80,
     .right = 220,
     .bottom = 130,
     .colourAbove = Green,
     .colourBelow = Red,
     .threshold = 200},
    {.level = 16,
     .left = 100,
     .top = 100,
     .right = 220,
     .bottom = 150,
     .colourAbove = Green,
     .colourBelow = Red,
     .threshold = 200},
    {.level = 15,
     .left = 100,
     .top = 100,
     .right = 220,
     .bottom = 105,
     .colourAbove = Yellow,
     .colourBelow = Red,
     .threshold = 500},
    {.level = 13,
     .left = 100,
     .top = 100,
     .right = 220,
     .bottom = 105,
     .colourAbove = Green,
     .colourBelow = Red,
     .threshold = 500},
    {.level = 14,
     .left = 100,
     .top = 60,
     .right = 220,
     .bottom = 70,
     .colourAbove = Green,
     .colourBelow = Red,
     .threshold = 500},
    {.level = 14,
     .left = 100,
     .top = 100,
     .right = 220,
     .bottom = 105,
     .colourAbove = Red,
     .colourBelow = Green,
     .threshold = 500},
}};

constexpr float CountdownStep = 5;
// Counting from 1000 in fives passes 5, which is not below 2, and then reaches 0, which is.
constexpr float CountdownRestartBelow = 2;
constexpr float CountdownRestart = 1000;

// With one block at threshold 200, a restart at 1000 gives 159 frames of the upper colour (995
// down to 205), one frame unpainted at 200, and 40 of the lower colour (195 down to 0).
void runBlock(Display& display, const LaserBlock& block, RunState& run) {
    if (run.laserTimer > 0) run.laserTimer = run.laserTimer - CountdownStep;
    if (run.laserTimer > block.threshold) {
        display.fillBox(block.left, block.top, block.right, block.bottom, block.colourAbove);
    }
    if (run.laserTimer < block.threshold) {
        display.fillBox(block.left, block.top, block.right, block.bottom, block.colourBelow);
    }
    // Restarting after the painting lets the frame that reaches 0 still show the lower colour. The
    // next block to run counts 1000 down to 995 before it paints.
    if (run.laserTimer < CountdownRestartBelow) run.laserTimer = CountdownRestart;
}

}  // namespace

std::span<const LaserBlock> laserBlocks() { return LaserBlocks; }

void updateLasers(Display& display, RunState& run) {
    for (const LaserBlock& block : LaserBlocks) {
        // The loop goes on after a match because a level may own several blocks. On a level
        // without one the countdown stands still.
        if (block.level == run.level) runBlock(display, block, run);
    }
}

}  // namespace wendle
