// The mode palettes against the reference table of the VGA default palette.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/display.h"
#include "platform/vga_palette.h"

namespace wendle {
namespace {

// Checks the VGA colours in three stages. The CSV fixture is read into entries and compared with
// VgaDefaultPalette in raw DAC units, toRgb is tried on a handful of levels, and setScreenMode is
// shown to load the scaled colours into a Display.
struct CsvEntry {
    int index, r, g, b;
};

std::vector<CsvEntry> readPaletteCsv() {
    std::ifstream in(std::string(WENDLE_FIXTURES) + "/vga_palette.csv");
    std::vector<CsvEntry> entries;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        CsvEntry entry{};
        char comma = 0;
        fields >> entry.index >> comma >> entry.r >> comma >> entry.g >> comma >> entry.b;
        entries.push_back(entry);
    }
    return entries;
}

TEST(VgaPalette, MatchesTheReferenceTable) {
    const std::vector<CsvEntry> entries = readPaletteCsv();
    // Stops the test unless all 256 rows were read. A fixture that fails to open yields no rows,
    // and the loop below would then pass without comparing anything.
    ASSERT_EQ(entries.size(), 256u);
    for (const CsvEntry& entry : entries) {
        const DacColour colour = VgaDefaultPalette[static_cast<std::size_t>(entry.index)];
        EXPECT_EQ(colour.r, entry.r) << entry.index;
        EXPECT_EQ(colour.g, entry.g) << entry.index;
        EXPECT_EQ(colour.b, entry.b) << entry.index;
    }
}

TEST(VgaPalette, SixBitValuesScaleToEightBits) {
    struct Case {
        std::uint8_t dac;
        std::uint8_t shown;
    };
    // The scale is 255/63 with the fraction dropped: 21 gives exactly 85, while 16 gives 64.76 and
    // must come out as 64, not 65.
    const Case cases[] = {{0, 0}, {21, 85}, {42, 170}, {63, 255}, {16, 64}};
    for (const Case& c : cases) EXPECT_EQ(toRgb({c.dac, c.dac, c.dac}).r, c.shown) << int(c.dac);
}

TEST(VgaPalette, ModesLoadTheirPalettes) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    const Rgb darkGreen = display.palette()[192];
    EXPECT_EQ(darkGreen.r, 0);
    EXPECT_EQ(darkGreen.g, 64);
    EXPECT_EQ(darkGreen.b, 0);
    const Rgb cyan = display.palette()[3];
    EXPECT_EQ(cyan.g, 170);
    EXPECT_EQ(cyan.b, 170);
    display.setScreenMode(ScreenMode::Mode640x350x16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(display.palette()[i].r, toRgb(VgaDefaultPalette[i]).r) << i;
        EXPECT_EQ(display.palette()[i].b, toRgb(VgaDefaultPalette[i]).b) << i;
    }
    const Rgb brown = display.palette()[6];
    // Green 85 is DAC level 21, half of the usual 42; at 42 (170) this colour would be dark
    // yellow, not brown.
    EXPECT_EQ(brown.g, 85);
}

}  // namespace
}  // namespace wendle
