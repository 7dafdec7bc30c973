// The title: picture, tune, specks and menu, then the player's choice.
#include "game/title_menu.h"

#include <array>
#include <string_view>

#include "game/title_picture.h"
#include "game/tunes.h"
#include "platform/platform.h"
#include "platform/backdrops.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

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
constexpr float SpeckColour = palette::White;

constexpr BoxOutline MenuBox{.x1 = 100, .y1 = 100, .x2 = 200, .y2 = 150, .colour = palette::Green};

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

MenuChoice runTitleMenu(Platform& platform) {
    drawTitle(platform);
    return waitForChoice(platform);
}

}  // namespace wendle
