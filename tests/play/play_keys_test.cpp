// The key table: turning before moving, the jump from level 18, lower case only.
#include "play/play_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/run_state.h"

namespace wendle {
namespace {

// Runs applyKey on one fresh run per table row, then compares the returned effect, the figure's
// place and its direction. The figure starts at (100, 52) each time, so expected coordinates read
// as offsets from there. A direction key moves the figure by 3 only if it already faces that way;
// otherwise it just turns it.
struct KeyCase {
    std::string key;
    float level;
    float direction;
    KeyEffect effect;
    float figureX, figureY, directionAfter;
};

// Directions are 1 right, 2 up, 3 down, 4 left. A jump covers 25, so level 21 facing up ends at y
// = 52 - 25 = 27. The two-character keys need an explicit length: a plain literal would stop at
// its leading null and test the empty key.
const std::vector<KeyCase> KeyCases{
    {"p", 0, 1, KeyEffect::Repaint, 103, 52, 1},
    {"p", 0, 2, KeyEffect::Repaint, 100, 52, 1},
    {"q", 0, 2, KeyEffect::Repaint, 100, 49, 2},
    {"q", 0, 1, KeyEffect::Repaint, 100, 52, 2},
    {"a", 0, 3, KeyEffect::Repaint, 100, 55, 3},
    {"a", 0, 4, KeyEffect::Repaint, 100, 52, 3},
    {"o", 0, 4, KeyEffect::Repaint, 97, 52, 4},
    {"o", 0, 1, KeyEffect::Repaint, 100, 52, 4},
    {" ", 17, 1, KeyEffect::None, 100, 52, 1},
    {" ", 18, 1, KeyEffect::Repaint, 125, 52, 1},
    {" ", 21, 2, KeyEffect::Repaint, 100, 27, 2},
    {" ", 19, 3, KeyEffect::Repaint, 100, 77, 3},
    {" ", 20, 4, KeyEffect::Repaint, 75, 52, 4},
    {"P", 0, 1, KeyEffect::None, 100, 52, 1},
    {"Q", 0, 1, KeyEffect::None, 100, 52, 1},
    {"A", 0, 1, KeyEffect::None, 100, 52, 1},
    {"O", 0, 1, KeyEffect::None, 100, 52, 1},
    {std::string("\0H", 2), 0, 1, KeyEffect::None, 100, 52, 1},
    {std::string("\0M", 2), 0, 1, KeyEffect::None, 100, 52, 1},
    {"", 0, 1, KeyEffect::None, 100, 52, 1},
    {"\x1b", 0, 1, KeyEffect::EndProgram, 100, 52, 1},
};

TEST(PlayKeys, ActByTheKeyTable) {
    for (const KeyCase& c : KeyCases) {
        RunState run;
        run.level = c.level;
        run.direction = c.direction;
        run.figureX = 100;
        run.figureY = 52;
        // This call changes the run, so the checks below must follow it.
        EXPECT_EQ(applyKey(c.key, run), c.effect) << "key '" << c.key << "' level " << c.level;
        EXPECT_EQ(run.figureX, c.figureX) << "key '" << c.key << "'";
        EXPECT_EQ(run.figureY, c.figureY) << "key '" << c.key << "'";
        EXPECT_EQ(run.direction, c.directionAfter) << "key '" << c.key << "'";
    }
}

}  // namespace
}  // namespace wendle
