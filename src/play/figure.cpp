// A box lying down when the figure faces right or left, standing when it faces up or down.
#include "play/figure.h"

#include <array>

#include "levels/run_state.h"
#include "platform/display.h"

namespace wendle {

namespace {

constexpr FigureBox Lying{10, 5};
constexpr FigureBox Standing{5, 10};

struct CharacterColour {
    float character;
    int colour;
};

constexpr std::array<CharacterColour, 3> CharacterColours{{
    {1, 5},   // Wendle: magenta
    {2, 7},   // Pibbles: light grey
    {3, 10},  // Hill Marsh Newt: light green
}};

// A character outside the three (only a state never set by the character choice)
// draws in black, as an unset colour would.
constexpr int UnknownCharacterColour = 0;

}  // namespace

FigureBox figureBox(float direction) {
    return (direction == FacingUp || direction == FacingDown) ? Standing : Lying;
}

int figureColour(float character) {
    for (const CharacterColour& entry : CharacterColours) {
        if (entry.character == character) return entry.colour;
    }
    return UnknownCharacterColour;
}

void drawFigure(Display& display, const RunState& run) {
    const FigureBox box = figureBox(run.direction);
    display.fillBox(run.figureX, run.figureY, run.figureX + box.width, run.figureY + box.height,
                    figureColour(run.character));
}

}  // namespace wendle
