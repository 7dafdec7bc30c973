// A box lying down when the figure faces right or left, standing when it faces up or down.
#include "play/figure.h"

#include <array>

#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr FigureBox Lying{10, 5};
constexpr FigureBox Standing{5, 10};

struct CharacterColour {
    float character;
    int colour;
};

constexpr std::array<CharacterColour, 3> CharacterColours{{
    {.character = 1, .colour = palette::Magenta},     // Wendle
    {.character = 2, .colour = palette::LightGrey},   // Pibbles
    {.character = 3, .colour = palette::LightGreen},  // Hill Marsh Newt
}};

// Only a state the character choice never sets has another character.
constexpr int UnknownCharacterColour = palette::Black;

// Which way each direction moves the figure: -1, 0 or 1 times the distance on each
// axis, which single precision adds exactly as a plain sum or difference.
struct DirectionStep {
    float direction;
    float dx;
    float dy;
};

constexpr std::array<DirectionStep, 4> DirectionSteps{{
    {FacingRight, 1, 0},
    {FacingUp, 0, -1},
    {FacingDown, 0, 1},
    {FacingLeft, -1, 0},
}};

}  // namespace

FigureBox figureBox(float direction) { return (direction == FacingUp || direction == FacingDown) ? Standing : Lying; }

int figureColour(float character) {
    for (const CharacterColour& entry : CharacterColours) {
        if (entry.character == character) return entry.colour;
    }
    return UnknownCharacterColour;
}

void stepFigure(RunState& run, float distance) {
    for (const DirectionStep& step : DirectionSteps) {
        if (step.direction != run.direction) continue;
        run.figureX = run.figureX + step.dx * distance;
        run.figureY = run.figureY + step.dy * distance;
    }
}

void drawFigure(Display& display, const RunState& run) {
    const FigureBox box = figureBox(run.direction);
    display.fillBox(run.figureX, run.figureY, run.figureX + box.width, run.figureY + box.height,
                    figureColour(run.character));
}

}  // namespace wendle
