// The link in lines of the 40-column screen; one too long for the page is cut there, and
// the clipboard and the state file keep it whole.
#include "editor/link_page.h"

#include <string>

#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr int TitleRow = 1;
constexpr int LinkRow = 4;
constexpr int LastLinkRow = 20;
constexpr int Column = 2;
constexpr std::size_t LineWidth = 38;

void printAt(Display& display, int row, std::string_view text) {
    display.locate(row, Column);
    display.printText(text, false);
}

}  // namespace

void paintLinkPage(Display& display, const LinkPage& page) {
    display.clearScreen();
    display.setTextColour(palette::Yellow);
    printAt(display, TitleRow,
            "Level " + std::to_string(page.level + 1) + (page.proven ? ", proven" : ", not proven") + ": its link");
    display.setTextColour(palette::White);
    int row = LinkRow;
    std::size_t at = 0;
    for (; at < page.link.size() && row <= LastLinkRow; at += LineWidth)
        printAt(display, row++, page.link.substr(at, LineWidth));
    if (at < page.link.size()) printAt(display, row++, "... (the rest in the clipboard)");
    display.setTextColour(palette::LightGrey);
    printAt(display, row + 1, page.copied ? "Copied to the clipboard." : "No clipboard: see the state file.");
    printAt(display, row + 2, "Any key goes back.");
}

}  // namespace wendle
