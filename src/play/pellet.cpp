// The pellet is drawn after the outcome tests, so a repaint hides it until the next frame.
#include "play/pellet.h"

#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr int PelletColour = palette::Turquoise;
constexpr float PelletExtent = 10;

constexpr float StripLevel = 20;
constexpr int StripColour = palette::Green;
constexpr float StripLeft = 240;
constexpr float StripTop = 90;
constexpr float StripRight = 260;
constexpr float StripBottom = 170;

}  // namespace

void drawPellet(Display& display, const RunState& run) {
    display.fillBox(run.pelletX, run.pelletY, run.pelletX + PelletExtent, run.pelletY + PelletExtent, PelletColour);
}

void drawLevelStrip(Display& display, const RunState& run) {
    if (run.level == StripLevel) display.fillBox(StripLeft, StripTop, StripRight, StripBottom, StripColour);
}

}  // namespace wendle
