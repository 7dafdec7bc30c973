// The editor's words for tiles, as the palette labels them and the messages name them.
#include "editor/shown_numbers.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

TEST(EditorShownNumbers, NamesEveryTileAsThePaletteDoes) {
    struct Case {
        char code;
        const char* name;
    };
    const Case cases[] = {
        {.code = '1', .name = "grass"},  {.code = '2', .name = "lava"},  {.code = '3', .name = "road"},
        {.code = '4', .name = "border"}, {.code = '5', .name = "water"}, {.code = EmptyCell, .name = "empty"},
        {.code = '6', .name = "empty"},  // the end code holds no tile
    };
    for (const Case& c : cases) EXPECT_EQ(tileName(c.code), c.name) << c.code;
}

}  // namespace
}  // namespace wendle
