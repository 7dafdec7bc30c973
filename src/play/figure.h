// The figure the player steers: its box by direction and its colour by character.
#pragma once

#include "levels/run_state.h"

namespace wendle {

class Display;

struct FigureBox {
    float width;   // added to figureX for the far corner
    float height;  // added to figureY
};

FigureBox figureBox(float direction);
int figureColour(float character);

void drawFigure(Display& display, const RunState& run);

// Moves the figure `distance` pixels the way it faces: keys, jumps and water all move it so.
void stepFigure(RunState& run, float distance);

}  // namespace wendle
