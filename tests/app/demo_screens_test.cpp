// The screens the shipped demos leave, pixel for pixel: each level's demo stopped in
// mid-play (tiles, frame, figure, trails, lasers and snails all on the screen) and the
// whole game at its end. The checksums were taken from the drawing as it was before
// the fast painting paths, so any change of a single pixel shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_wendle.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using testing::runWendle;
using testing::shippedDemo;
using testing::WendleRun;

constexpr const char* MidPlaySeconds = "2";       // on the virtual clock, at the default pace
constexpr const char* WholeGameSeconds = "3600";  // past the end of the demo

// FNV-1a over the picture's size and its palette indices.
std::uint64_t screenChecksum(const WendleRun& run) {
    constexpr std::uint64_t Offset = 14695981039346656037ULL;
    constexpr std::uint64_t Prime = 1099511628211ULL;
    std::uint64_t hash = Offset;
    const auto add = [&](std::uint8_t byte) { hash = (hash ^ byte) * Prime; };
    for (const int size : {run.width, run.height}) {
        for (int shift = 0; shift < 32; shift += 8) add(static_cast<std::uint8_t>(size >> shift));
    }
    for (const std::uint8_t pixel : run.screen) add(pixel);
    return hash;
}

struct ScreenCase {
    const char* demo;
    int warp = 1;  // --warp, as the screen numbers the levels
    const char* timeLimit = MidPlaySeconds;
    std::uint64_t checksum = 0;
};

const ScreenCase ScreenCases[] = {
    {.demo = "level01.demo", .warp = 1, .checksum = 0x5f4e2884566c9a28},
    {.demo = "level02.demo", .warp = 2, .checksum = 0x2f23190891725dc6},
    {.demo = "level03.demo", .warp = 3, .checksum = 0xc6ef4e9982d84e5f},
    {.demo = "level04.demo", .warp = 4, .checksum = 0x879a5a4c57d897ca},
    {.demo = "level05.demo", .warp = 5, .checksum = 0x61e380ff52292c1a},
    {.demo = "level06.demo", .warp = 6, .checksum = 0x9310cc8beb1984f8},
    {.demo = "level07.demo", .warp = 7, .checksum = 0xb5738377567addce},
    {.demo = "level08.demo", .warp = 8, .checksum = 0x7c02a5972ccf5c03},
    {.demo = "level09.demo", .warp = 9, .checksum = 0x23fc0a7427051fcb},
    {.demo = "level10.demo", .warp = 10, .checksum = 0x72d97faeea654f2e},
    {.demo = "level11.demo", .warp = 11, .checksum = 0xb3b426e364ccc8a4},
    {.demo = "level12.demo", .warp = 12, .checksum = 0x30cbb316c5844b11},
    {.demo = "level13.demo", .warp = 13, .checksum = 0x3e54f0456a377ca8},
    {.demo = "level14.demo", .warp = 14, .checksum = 0x003277a96c3fe1f4},
    {.demo = "level15.demo", .warp = 15, .checksum = 0xd272e919eea4bb15},
    {.demo = "level16.demo", .warp = 16, .checksum = 0x511e52d2f39e4eb4},
    {.demo = "level17.demo", .warp = 17, .checksum = 0x3835bfec2029ae01},
    {.demo = "level18.demo", .warp = 18, .checksum = 0xca6ec0509387274e},
    {.demo = "level19.demo", .warp = 19, .checksum = 0xb0e5194f6646b21d},
    {.demo = "level20.demo", .warp = 20, .checksum = 0x2b91e1811d0701d5},
    {.demo = "level21.demo", .warp = 21, .checksum = 0x0867c0f4c4e0da32},
    {.demo = "level22.demo", .warp = 22, .checksum = 0xa09776998c366950},
    {.demo = "whole_game.demo", .timeLimit = WholeGameSeconds, .checksum = 0xa68df9f68c170779},
};

TEST(DemoScreens, MatchTheScreensTheDrawingAlwaysLeft) {
    for (const ScreenCase& c : ScreenCases) {
        const WendleRun run = runWendle(shippedDemo(c.demo), {"--data", WENDLE_SOURCE_DATA, "--warp",
                                                              std::to_string(c.warp), "--time-limit", c.timeLimit});
        ASSERT_EQ(run.status, 0) << c.demo << ": " << run.errors;
        char hex[32];
        std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(screenChecksum(run)));
        EXPECT_EQ(screenChecksum(run), c.checksum) << c.demo << " after " << c.timeLimit << " s: " << hex;
    }
}

}  // namespace
}  // namespace wendle
