// The figure the player steers: its box by direction and its colour by character.
#pragma once

namespace wendle {

class Display;
struct RunState;

// The values of RunState::direction.
inline constexpr float FacingRight = 1;
inline constexpr float FacingUp = 2;
inline constexpr float FacingDown = 3;
inline constexpr float FacingLeft = 4;

struct FigureBox {
    float width;   // added to figureX for the far corner
    float height;  // added to figureY
};

FigureBox figureBox(float direction);
int figureColour(float character);

void drawFigure(Display& display, const RunState& run);

}  // namespace wendle
