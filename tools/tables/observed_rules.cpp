// Every figure here is read back from the game's own functions: draw on a blank screen
// and find what was painted, or act on a run state and see what changed.
#include "observed_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "levels/level_catalogue.h"
#include "levels/level_file_reader.h"
#include "levels/run_state.h"
#include "levels/tile_renderer.h"
#include "platform/display.h"
#include "play/colour_probes.h"
#include "play/figure.h"
#include "play/lasers.h"
#include "play/level_outcome.h"
#include "play/pellet.h"
#include "play/play_keys.h"
#include "play/playfield_frame.h"
#include "play/snails.h"

namespace wendle::tables {

namespace {

using nlohmann::json;

constexpr int Colours = 256;
constexpr float Directions[] = {FacingRight, FacingUp, FacingDown, FacingLeft};
constexpr int Characters = 3;
// A place for the figure well inside the screen and away from the pellet.
constexpr float OpenX = 20;
constexpr float OpenY = 20;
// Beyond any pellet's box, so the scan for its edge always ends.
constexpr int LongestPelletSpan = 40;

Display blankScreen() {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.clearScreen();
    return display;
}

void fillScreen(Display& display, int colour) {
    display.fillBox(0, 0, static_cast<float>(display.width() - 1), static_cast<float>(display.height() - 1), colour);
}

// The box around every painted pixel and the colour of its first one; nothing when
// nothing was painted.
std::optional<json> paintedBox(const Display& display) {
    int left = display.width(), top = display.height(), right = -1, bottom = -1, colour = 0;
    for (int y = 0; y < display.height(); ++y) {
        for (int x = 0; x < display.width(); ++x) {
            const int pixel = display.pixels()[static_cast<std::size_t>(y * display.width() + x)];
            if (pixel == 0) continue;
            if (right < 0) colour = pixel;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return json{{"box", {left, top, right, bottom}}, {"colour", colour}};
}

// A painted box moved so that (x, y) is its origin.
json relativeTo(json painted, float x, float y) {
    json& box = painted["box"];
    box = {box[0].get<float>() - x, box[1].get<float>() - y, box[2].get<float>() - x, box[3].get<float>() - y};
    return painted;
}

RunState openRun(float direction, float level = 0) {
    RunState run;
    run.level = level;
    run.character = 1;
    run.direction = direction;
    resetForLevel(run);
    run.direction = direction;
    run.figureX = OpenX;
    run.figureY = OpenY;
    return run;
}

// The pellet as drawn from its corner, and its box test: the figure's corner completes
// the level strictly between the pellet's corner and that corner + span.
json pellet() {
    RunState run = openRun(FacingUp);  // facing up, a probe on the pellet's colour does nothing
    run.pelletX = OpenX * 3;
    run.pelletY = OpenY * 3;
    Display display = blankScreen();
    drawPellet(display, run);
    json drawn = relativeTo(*paintedBox(display), run.pelletX, run.pelletY);
    const Display blank = blankScreen();
    run.figureY = run.pelletY + 1;
    int span = 1;
    for (; span < LongestPelletSpan; ++span) {
        run.figureX = run.pelletX + static_cast<float>(span);
        if (checkOutcome(blank, run) != LevelOutcome::Completed) break;
    }
    drawn["span"] = span;
    return drawn;
}

json strips() {
    json list = json::array();
    for (int level = 0; level < LevelCount; ++level) {
        Display display = blankScreen();
        drawLevelStrip(display, openRun(FacingRight, static_cast<float>(level)));
        if (auto painted = paintedBox(display)) {
            (*painted)["level"] = level;
            list.push_back(*painted);
        }
    }
    return list;
}

json snail(bool chaser) {
    RunState run = openRun(FacingRight);
    float& x = chaser ? run.chaserX : run.racerX;
    float& y = chaser ? run.chaserY : run.racerY;
    x = OpenX;
    y = OpenY;
    Display display = blankScreen();
    drawSnails(display, run);
    json drawn = relativeTo(*paintedBox(display), OpenX, OpenY);
    // From 0, so the step is read back as the game holds it.
    x = 0;
    y = 0;
    run.figureX = OpenX;
    run.figureY = OpenY;
    run.pelletX = OpenX;
    run.pelletY = OpenY;
    moveSnails(run);
    drawn["step"] = x;
    return drawn;
}

// How each direction moves the figure, per pixel of a step.
json directionSteps() {
    json steps = json::object();
    for (const float direction : Directions) {
        RunState run = openRun(direction);
        run.figureX = 0;
        run.figureY = 0;
        stepFigure(run, 1);
        steps[std::to_string(static_cast<int>(direction))] = {run.figureX, run.figureY};
    }
    return steps;
}

// The laser countdown, from a level whose only block runs it once a frame: its step,
// the value it restarts at and the value it restarts below.
json laserCountdown() {
    constexpr float SingleBlockLevel = 13;
    constexpr float Full = 1000;
    constexpr int LowestChecked = 40;
    Display display = blankScreen();
    RunState run = openRun(FacingRight, SingleBlockLevel);
    run.laserTimer = Full;
    updateLasers(display, run);
    const float step = Full - run.laserTimer;
    run.laserTimer = 0;
    updateLasers(display, run);
    const float restart = run.laserTimer;
    int lowestKept = 0;
    for (int timer = LowestChecked; timer > 0; --timer) {
        run.laserTimer = static_cast<float>(timer);
        updateLasers(display, run);
        if (run.laserTimer == restart) break;
        lowestKept = timer;
    }
    return {{"step", step}, {"restart", restart}, {"restartBelow", static_cast<float>(lowestKept) - step}};
}

json figure() {
    json colours = json::object(), boxes = json::object();
    for (int character = 1; character <= Characters; ++character) {
        colours[std::to_string(character)] = figureColour(static_cast<float>(character));
    }
    for (const float direction : Directions) {
        const FigureBox box = figureBox(direction);
        boxes[std::to_string(static_cast<int>(direction))] = {box.width, box.height};
    }
    return {{"colours", colours}, {"boxes", boxes}};
}

// The frame's innermost outline, found from the middle of the grid, and its bands from
// the inside out along the left side.
json frame() {
    Display display = blankScreen();
    drawPlayfieldFrame(display);
    const int middleX = display.width() / 2, middleY = display.height() / 2;
    const auto at = [&](int x, int y) { return display.pixels()[static_cast<std::size_t>(y * display.width() + x)]; };
    int left = middleX, top = middleY, right = middleX, bottom = middleY;
    while (left > 0 && at(left, middleY) == 0) --left;
    while (top > 0 && at(middleX, top) == 0) --top;
    while (right < display.width() - 1 && at(right, middleY) == 0) ++right;
    while (bottom < display.height() - 1 && at(middleX, bottom) == 0) ++bottom;
    json bands = json::array();
    for (int x = left; x >= 0 && at(x, middleY) != 0; --x) bands.push_back(at(x, middleY));
    return {{"inner", {left, top, right, bottom}}, {"bands", bands}};
}

// Where the probes sit from the figure's corner, by direction.
json probes() {
    json outcome = json::object(), water = json::object();
    for (const float direction : Directions) {
        RunState run = openRun(direction);
        const ProbePoint o = outcomeProbe(run), w = waterProbe(run);
        outcome[std::to_string(static_cast<int>(direction))] = {o.x - OpenX, o.y - OpenY};
        water[std::to_string(static_cast<int>(direction))] = {w.x - OpenX, w.y - OpenY};
    }
    return {{"outcome", outcome}, {"water", water}};
}

// What each colour under the outcome probe does, by direction; colours that do nothing
// are left out.
json colourOutcomes() {
    json byDirection = json::object();
    Display display = blankScreen();
    for (const float direction : Directions) {
        json outcomes = json::object();
        for (int colour = 0; colour < Colours; ++colour) {
            fillScreen(display, colour);
            if (auto outcome = checkOutcome(display, openRun(direction))) {
                outcomes[std::to_string(colour)] = levelOutcomeName(*outcome);
            }
        }
        byDirection[std::to_string(static_cast<int>(direction))] = outcomes;
    }
    return byDirection;
}

// The colours that carry the figure and how far, in the order the game tests them.
json waterSteps() {
    json steps = json::array();
    Display display = blankScreen();
    for (int colour = 0; colour < Colours; ++colour) {
        fillScreen(display, colour);
        RunState run = openRun(FacingRight);
        run.figureX = 0;
        slideOnWater(display, run);
        if (run.figureX != 0) steps.push_back({{"colour", colour}, {"step", run.figureX}});
    }
    return steps;
}

// The keys that turn the figure, the step of a key pressed facing its way, and the
// levels that jump and how far.
json keys() {
    json turns = json::object();
    float keyStep = 0;
    for (char key = 'a'; key <= 'z'; ++key) {
        RunState run = openRun(FacingRight);
        run.direction = 0;  // no direction, so every movement key turns the figure
        if (applyKey(std::string(1, key), run) != KeyEffect::Repaint) continue;
        turns[std::string(1, key)] = run.direction;
        RunState again = openRun(run.direction);
        applyKey(std::string(1, key), again);
        keyStep = std::max(keyStep, std::abs(again.figureX - OpenX) + std::abs(again.figureY - OpenY));
    }
    json jumpLevels = json::array();
    float jump = 0;
    for (int level = 0; level < LevelCount; ++level) {
        RunState run = openRun(FacingRight, static_cast<float>(level));
        if (applyKey(" ", run) != KeyEffect::Repaint) continue;
        jumpLevels.push_back(level);
        jump = run.figureX - OpenX;
    }
    return {{"turns", turns}, {"step", keyStep}, {"jump", {{"key", " "}, {"levels", jumpLevels}, {"distance", jump}}}};
}

// The grid from the tile renderer: where the first cell is, how far apart cells are,
// how many make a row, and how far a tile reaches from its corner.
json grid() {
    Display display = blankScreen();
    RunState run;
    const auto paint = [&](const std::string& file) {
        ByteViewBuffer bytes(file);
        LevelFileReader reader(bytes);
        display.clearScreen();
        paintTiles(display, reader, run, "grid");
    };
    paint("6\r\n");
    const float left = run.tileX, top = run.tileY;
    paint("1\r\n6\r\n");
    const float cell = run.tileX - left;
    const json tile = relativeTo(*paintedBox(display), left, top);
    std::string file;
    int columns = 0;
    do {
        file += "1\r\n";
        ++columns;
        paint(file + "6\r\n");
    } while (run.tileY == top && columns < display.width());
    return {{"left", left}, {"top", top}, {"cell", cell}, {"columns", columns}, {"tileBox", tile["box"]}};
}

}  // namespace

json observedRules() {
    return {{"grid", grid()},
            {"frame", frame()},
            {"figure", figure()},
            {"pellet", pellet()},
            {"chaser", snail(true)},
            {"racer", snail(false)},
            {"probes", probes()},
            {"directionSteps", directionSteps()},
            {"laserCountdown", laserCountdown()},
            {"colourOutcomes", colourOutcomes()},
            {"waterSteps", waterSteps()},
            {"keys", keys()},
            {"strips", strips()}};
}

}  // namespace wendle::tables
