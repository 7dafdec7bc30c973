// The overlay shows what the level's setup does before the figure moves: it is drawn from
// the run state the level start leaves, with the snails moved as the game moves them.
#include "editor/overlay.h"

#include <algorithm>

#include "editor/screen_measures.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/palette_colours.h"
#include "play/lasers.h"
#include "play/snails.h"

namespace wendle {

namespace {

// The overlay's colours, chosen to stand out on every tile.
constexpr int StartColour = palette::White;
constexpr int LaserColour = palette::LightCyan;
constexpr int ChaserPathColour = palette::LightMagenta;
constexpr int RacerPathColour = palette::LightGreen;
constexpr int MarkColour = palette::Yellow;
constexpr int DeathColour = palette::LightRed;  // the outline; the cross is white, to show on lava too
constexpr int DeathCrossColour = palette::White;

constexpr float FigureCentre = 5;
constexpr int ArrowLength = 4;
constexpr int ArrowHead = 2;
constexpr int SnailPathFrames = 20000;
constexpr int SnailPathDotEvery = 40;  // frames between dots: 4 pixels at a tenth a frame
constexpr float SnailExtent = 10;

float cellLeft(CellPlace cell) { return GridLeft + static_cast<float>(cell.column * CellSize); }
float cellTop(CellPlace cell) { return GridTop + static_cast<float>(cell.row * CellSize); }

// Every other pixel of a box's outline, so the tiles below still show.
void dashedBox(Display& display, float left, float top, float right, float bottom, int colour) {
    const auto width = static_cast<int>(right - left);
    const auto height = static_cast<int>(bottom - top);
    for (int dx = 0; dx <= width; dx += 2) {
        display.plot(left + static_cast<float>(dx), top, colour);
        display.plot(left + static_cast<float>(dx), bottom, colour);
    }
    for (int dy = 0; dy <= height; dy += 2) {
        display.plot(left, top + static_cast<float>(dy), colour);
        display.plot(right, top + static_cast<float>(dy), colour);
    }
}

void paintStart(Display& display, const RunState& start) {
    const float x = start.figureX + FigureCentre;
    const float y = start.figureY + FigureCentre;
    float dx = 0, dy = 0;
    if (start.direction == FacingRight) dx = 1;
    if (start.direction == FacingLeft) dx = -1;
    if (start.direction == FacingDown) dy = 1;
    if (start.direction == FacingUp) dy = -1;
    for (int step = -ArrowLength; step <= ArrowLength; ++step) {
        display.plot(x + dx * static_cast<float>(step), y + dy * static_cast<float>(step), StartColour);
    }
    // The arrow's head: two pixels back from its tip on either side.
    const float tipX = x + dx * ArrowLength, tipY = y + dy * ArrowLength;
    for (int steps = 1; steps <= ArrowHead; ++steps) {
        const auto back = static_cast<float>(steps);
        display.plot(tipX - dx * back + dy * back, tipY - dy * back + dx * back, StartColour);
        display.plot(tipX - dx * back - dy * back, tipY - dy * back - dx * back, StartColour);
    }
}

void paintLasers(Display& display, float level) {
    for (const LaserBlock& block : laserBlocks()) {
        if (block.level == level) dashedBox(display, block.left, block.top, block.right, block.bottom, LaserColour);
    }
}

// The snails' ways as the game moves them, with the figure standing at its start: the
// chaser heads for the figure, the racer for the pellet.
void paintSnailPaths(Display& display, const RunState& start) {
    RunState run = start;
    const RunState parked = [] {
        RunState none;
        resetForLevel(none);
        return none;
    }();
    const bool chaser = run.chaserX != parked.chaserX;
    const bool racer = run.racerX != parked.racerX;
    if (!chaser && !racer) return;
    if (chaser)
        dashedBox(display, run.chaserX, run.chaserY, run.chaserX + SnailExtent, run.chaserY + SnailExtent,
                  ChaserPathColour);
    if (racer)
        dashedBox(display, run.racerX, run.racerY, run.racerX + SnailExtent, run.racerY + SnailExtent, RacerPathColour);
    const auto dot = [&display](float x, float y, int colour) {
        display.fillBox(x + FigureCentre - 1, y + FigureCentre - 1, x + FigureCentre, y + FigureCentre, colour);
    };
    for (int frame = 0; frame < SnailPathFrames; ++frame) {
        if (frame % SnailPathDotEvery == 0) {
            if (chaser) dot(run.chaserX, run.chaserY, ChaserPathColour);
            if (racer) dot(run.racerX, run.racerY, RacerPathColour);
        }
        moveSnails(run);
    }
}

}  // namespace

void paintOverlay(Display& display, const RunState& start) {
    paintLasers(display, start.level);
    paintSnailPaths(display, start);
    paintStart(display, start);
}

void paintMarks(Display& display, const std::optional<CellPlace>& mark, CellPlace cursor,
                const std::optional<CellPlace>& death) {
    if (mark) {
        const CellPlace a = *mark, b = cursor;
        const CellPlace low{std::min(a.column, b.column), std::min(a.row, b.row)};
        const CellPlace high{std::max(a.column, b.column), std::max(a.row, b.row)};
        dashedBox(display, cellLeft(low), cellTop(low), cellLeft(high) + TileExtent, cellTop(high) + TileExtent,
                  MarkColour);
    }
    if (death) {
        const float x = cellLeft(*death), y = cellTop(*death);
        for (int step = 1; step < TileExtent; ++step) {
            const auto along = static_cast<float>(step);
            display.plot(x + along, y + along, DeathCrossColour);
            display.plot(x + TileExtent - along, y + along, DeathCrossColour);
        }
        display.drawBox(x, y, x + TileExtent, y + TileExtent, DeathColour);
    }
}

}  // namespace wendle
