// Prints the ending page with its colours, then plays the ending music and ends the program.
#include "game/ending_screen.h"

#include "game/tunes.h"
#include "platform/platform.h"

namespace wendle {

namespace {

bool shown(const EndingLine& line, float difficulty) {
    return line.shows == EndingShows::Always || difficulty == NormalDifficulty;
}

void printEndingLines(Display& screen, float difficulty) {
    for (const EndingLine& line : EndingLines) {
        if (line.colour != KeepColour) screen.setTextColour(line.colour);
        if (shown(line, difficulty)) screen.printText(line.text, true);
    }
}

}  // namespace

void showEnding(Platform& platform, float difficulty) {
    platform.screen().setScreenMode(ScreenMode::Mode640x480x16);
    platform.screen().clearScreen();
    printEndingLines(platform.screen(), difficulty);
    // The second pair sounds two octaves lower: EndingTuneA leaves the octave two down.
    const std::array<std::string_view, 5> music{EndingOctaveTune, EndingTuneA, EndingTuneB, EndingTuneA, EndingTuneB};
    for (std::string_view tune : music) platform.playTune(tune);
    platform.endProgram();
}

}  // namespace wendle
