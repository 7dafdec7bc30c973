// The program's entry into the game and the title loop: picture, tune, specks, menu.
#include <array>
#include <string_view>

#include "game/game.h"
#include "game/information_screens.h"
#include "game/run_controller.h"
#include "game/title_picture.h"
#include "game/tunes.h"
#include "platform/platform.h"
#include "platform/backdrops.h"

namespace wendle {

namespace {

enum class MenuChoice { Play, Instructions, Other, Exit };

struct MenuLine {
    int row;
    int column;
    std::string_view text;
    std::string_view key;
    MenuChoice choice;
};

constexpr std::array<MenuLine, 4> Menu{{
    {14, 14, "1) Play", "1", MenuChoice::Play},
    {15, 14, "2) Instructs", "2", MenuChoice::Instructions},
    {16, 14, "3) Other", "3", MenuChoice::Other},
    {17, 14, "4) Exit", "4", MenuChoice::Exit},
}};

constexpr float SpeckSize = 0;  // single pixels
constexpr float SpeckColour = 15;

struct Outline {
    float x1, y1, x2, y2;
    int colour;
};
constexpr Outline MenuBox{100, 100, 200, 150, 2};

// The menu lines use whatever text colour is in force: white after a mode change,
// the status lines' green after a lost run.
void drawTitle(Platform& platform) {
    drawTitlePicture(platform);
    platform.playTune(TitleTune);
    Display& screen = platform.screen();
    drawSquareSpecks(screen, platform.random(), SpeckSize, SpeckColour);
    for (const MenuLine& line : Menu) {
        screen.locate(line.row, line.column);
        screen.printText(line.text, true);
    }
    screen.drawBox(MenuBox.x1, MenuBox.y1, MenuBox.x2, MenuBox.y2, MenuBox.colour);
}

// A busy poll: keys typed while the title was drawn are read first, one per poll.
MenuChoice waitForChoice(Platform& platform) {
    for (;;) {
        const std::string key = platform.pollKey();
        for (const MenuLine& line : Menu) {
            if (key == line.key) return line.choice;
        }
    }
}

}  // namespace

void runProgram(Platform& platform, GameSession& session, const GameOptions& options) {
    platform.screen().setScreenMode(ScreenMode::Mode640x480x16);
    for (;;) {
        drawTitle(platform);
        switch (waitForChoice(platform)) {
            case MenuChoice::Play: runGame(platform, session, static_cast<float>(options.warpLevel)); break;
            case MenuChoice::Instructions: showInstructions(platform); break;
            case MenuChoice::Other: showOtherScreen(platform); break;
            case MenuChoice::Exit: platform.endProgram();
        }
    }
}

}  // namespace wendle
