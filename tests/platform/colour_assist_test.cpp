// Colour assist against simulated dichromat vision: with it on, lava (its base and its
// speckles) stands apart from grass (its base and its marks) by a CIE76 colour
// difference of at least 40 under both red-green deficiencies, where the plain palette
// falls short; only the light of the kill colours' entries changes, never an index.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/colour_assist.h"
#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {
namespace {

constexpr double LeastDifference = 40;

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
struct Deficiency {
    const char* name;
    Matrix simulation;
};

const Deficiency Deficiencies[] = {
    {"Deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"Protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
};

void PrintTo(const Deficiency& deficiency, std::ostream* out) { *out << deficiency.name; }

double linear(std::uint8_t value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

struct Lab {
    double l, a, b;
};

// CIE L*a*b* of a linear sRGB colour, D65 white.
Lab labOf(const std::array<double, 3>& rgb) {
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    constexpr double Edge = 6.0 / 29.0;
    const auto f = [](double t) { return t > Edge * Edge * Edge ? std::cbrt(t) : t / (3 * Edge * Edge) + 4.0 / 29.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Lab seenAs(Rgb colour, const Matrix& simulation) {
    const std::array<double, 3> in{linear(colour.r), linear(colour.g), linear(colour.b)};
    std::array<double, 3> out{};
    for (std::size_t row = 0; row < 3; ++row) {
        const double sum = simulation[row][0] * in[0] + simulation[row][1] * in[1] + simulation[row][2] * in[2];
        out[row] = std::clamp(sum, 0.0, 1.0);
    }
    return labOf(out);
}

double difference(Rgb first, Rgb second, const Matrix& simulation) {
    const Lab a = seenAs(first, simulation);
    const Lab b = seenAs(second, simulation);
    return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

constexpr int LavaColours[] = {palette::Red, palette::LightRed};
constexpr int GrassColours[] = {palette::Green, palette::DarkGreen};

// The smallest difference between a lava colour and a grass colour, as the display shows them.
double closestLavaToGrass(bool assisted, const Matrix& simulation) {
    Display display;
    display.setColourAssist(assisted);
    display.setScreenMode(ScreenMode::Mode320x200x256);
    double closest = 1e9;
    for (const int lava : LavaColours) {
        for (const int grass : GrassColours)
            closest = std::min(closest, difference(display.palette()[lava], display.palette()[grass], simulation));
    }
    return closest;
}

class ColourAssistVision : public ::testing::TestWithParam<Deficiency> {};

TEST_P(ColourAssistVision, SetsLavaApartFromGrass) {
    EXPECT_GE(closestLavaToGrass(true, GetParam().simulation), LeastDifference);
}

TEST_P(ColourAssistVision, PlainPaletteLeavesThemClose) {
    EXPECT_LT(closestLavaToGrass(false, GetParam().simulation), LeastDifference);
}

INSTANTIATE_TEST_SUITE_P(Dichromats, ColourAssistVision, ::testing::ValuesIn(Deficiencies),
                         [](const auto& info) { return std::string(info.param.name); });

bool sameRgb(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ColourAssist, ChangesOnlyTheKillColoursLight) {
    for (const ScreenMode mode : {ScreenMode::Mode320x200x256, ScreenMode::Mode640x350x16}) {
        Display plain;
        plain.setScreenMode(mode);
        Display assisted;
        assisted.setColourAssist(true);
        assisted.setScreenMode(mode);
        for (int index = 0; index < 256; ++index) {
            const bool kill = index == palette::Red || index == palette::LightRed;
            EXPECT_EQ(sameRgb(plain.palette()[index], assisted.palette()[index]), !kill) << index;
        }
    }
}

TEST(ColourAssist, TurnedOnInAModeShowsAtOnceAndKeepsThePixels) {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.fillBox(0, 0, 9, 9, palette::Red);
    const auto pixels = display.pixels();
    const auto before = display.revision();
    display.setColourAssist(true);
    EXPECT_GT(display.revision(), before);  // a host shows the new light
    EXPECT_TRUE(sameRgb(display.palette()[palette::Red], AssistedKillColours[0].shown));
    EXPECT_EQ(display.pixels(), pixels);
    display.setColourAssist(false);
    EXPECT_TRUE(sameRgb(display.palette()[palette::Red], toRgb(VgaDefaultPalette[palette::Red])));
}

}  // namespace
}  // namespace wendle
