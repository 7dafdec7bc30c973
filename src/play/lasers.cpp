// Each block of the level counts the one countdown down by itself, so level 14's two
// blocks take it down by 10 a frame, the second seeing the value the first left.
#include "play/lasers.h"

#include <array>

#include "levels/run_state.h"
#include "platform/display.h"

namespace wendle {

namespace {

constexpr int Green = 2;
constexpr int Red = 4;
constexpr int Yellow = 14;

constexpr std::array<LaserBlock, 6> LaserBlocks{{
    {21, 200, 80, 220, 130, Green, Red, 200},
    {16, 100, 100, 220, 150, Green, Red, 200},
    {15, 100, 100, 220, 105, Yellow, Red, 500},
    {13, 100, 100, 220, 105, Green, Red, 500},
    {14, 100, 60, 220, 70, Green, Red, 500},
    {14, 100, 100, 220, 105, Red, Green, 500},
}};

constexpr float CountdownStep = 5;
constexpr float CountdownRestartBelow = 2;
constexpr float CountdownRestart = 1000;

void runBlock(Display& display, const LaserBlock& block, RunState& run) {
    if (run.laserTimer > 0) run.laserTimer = run.laserTimer - CountdownStep;
    if (run.laserTimer > block.threshold) {
        display.fillBox(block.left, block.top, block.right, block.bottom, block.colourAbove);
    }
    if (run.laserTimer < block.threshold) {
        display.fillBox(block.left, block.top, block.right, block.bottom, block.colourBelow);
    }
    if (run.laserTimer < CountdownRestartBelow) run.laserTimer = CountdownRestart;
}

}  // namespace

std::span<const LaserBlock> laserBlocks() { return LaserBlocks; }

void updateLasers(Display& display, RunState& run) {
    for (const LaserBlock& block : LaserBlocks) {
        if (block.level == run.level) runBlock(display, block, run);
    }
}

}  // namespace wendle
