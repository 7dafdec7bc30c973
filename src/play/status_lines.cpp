// The tips as a table keyed by level; the tip names in the texts are the game's own
// and do not follow the level numbers from level 16 on.
#include "play/status_lines.h"

#include <array>
#include <string_view>

#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr int StatusColour = palette::Green;
// Well below rows 1 and 2, so the count does not overwrite a tip.
constexpr int AttemptRow = 22;
constexpr int FirstColumn = 1;
constexpr float NewtCharacter = 3;

struct Tip {
    float level;
    int row;
    bool newtOnly;  // printed only for Hill Marsh Newt, over the line before it
    std::string_view text;
};

// Levels count from 0 here, so level 0 prints "Level 1". A newtOnly entry must follow the plain
// line it replaces, because the later print on the same row wins. The two level 0 texts are
// equally long, so the second covers the first completely.
constexpr std::array<Tip, 24> Tips{{
    {0, 1, false, "Level 1: Follow the Yellow Brick Road!"},
    {0, 1, true, "Level 1: Follow the Yellow Brick Toad!"},
    {1, 1, false, "Level 2: No, Seriously; Follow it."},
    {2, 1, false, "Level 3: Water makes you slide."},
    {3, 1, false, "Level 4: Go with the flow!"},
    {3, 2, false, "Use Border to stop your movement!"},
    {4, 1, false, "Level 5: Amazing!"},
    {5, 1, false, "Level 6: Tranquil?"},
    {6, 1, false, "Level 7: The Final Frontier!"},
    {7, 1, false, "Level 8: Evade the red Snail"},
    {8, 1, false, "Level 9: New Arena."},
    {9, 1, false, "Level 10: A-Maze-in Fight."},
    {10, 1, false, "Level 11: Use the water?"},
    {11, 1, false, "Level 12: Beat the snail to the pelet!"},
    {12, 1, false, "Level 13: Beat the snail to the pelet!"},
    {13, 1, false, "Level 14: Time your run through lazers"},
    {14, 1, false, "Level 15: Double Trouble."},
    {15, 1, false, "Level 16: Race and Pace."},
    {16, 1, false, "Level 16: Use the Lazer to your advantae!"},
    {17, 1, false, "Level 17: Use the Lazer to your advantae!"},
    {18, 1, false, "Level 18: You can now Jump! Press Space!"},
    {19, 1, false, "Level 19: Hot Dog, Jumping Frog!"},
    {20, 1, false, "Level 20: Escape!"},
    {21, 1, false, "Level 20: Use this to your advantage!"},
}};

// Level and character are floats compared exactly, which works for whole numbers. A level that
// matches no entry gets no tip.
bool tipApplies(const Tip& tip, const RunState& run) {
    return tip.level == run.level && (!tip.newtOnly || run.character == NewtCharacter);
}

}  // namespace

void printStatusLines(Display& display, const RunState& run) {
    display.setTextColour(StatusColour);
    for (const Tip& tip : Tips) {
        // The search does not stop at the first match: level 3 prints two rows, and level 0 with
        // character 3 prints its row twice.
        if (!tipApplies(tip, run)) continue;
        display.locate(tip.row, FirstColumn);
        display.printText(tip.text, true);
    }
    // The cursor is placed afresh because the tips leave it in different places, depending on how
    // many were printed.
    display.locate(AttemptRow, FirstColumn);
    // The count is printed in three pieces that continue from one another, so their order is the
    // order on the screen. Neither text has a space next to the number.
    display.printText("You've had:", false);
    display.printNumber(run.attempts);
    display.printText("attempt(s)!", true);
}

}  // namespace wendle
