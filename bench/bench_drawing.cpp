// Cost of the drawing and text operations that every play-loop frame makes.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/display.h"
#include "platform/drawing_macro.h"

namespace {

using wendle::Display;
using wendle::ScreenMode;

// Times single drawing and text calls on a display, then a whole repainted frame that combines
// them. Each benchmark takes its own display from graphicsScreen before its loop, so setting the
// screen mode is not timed, and every pass paints over the last one's result. Handing the pixels
// or the read value to DoNotOptimize keeps the compiler from dropping the work as unused. The grid
// constants serve the full-frame case, whose tiles span 100,40 to 220,140.
constexpr int TileSize = 10;
constexpr int TileColumns = 12;
constexpr int TileRows = 10;
constexpr float PlayfieldLeft = 100;
constexpr float PlayfieldTop = 40;

Display graphicsScreen() {
    Display display;
    display.setScreenMode(ScreenMode::Mode320x200x256);
    return display;
}

void BM_FillBoxTile(benchmark::State& state) {
    Display display = graphicsScreen();
    for (auto _ : state) display.fillBox(100, 50, 110, 60, 4);
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_FillBoxTile);

void BM_FillBoxWholeScreen(benchmark::State& state) {
    Display display = graphicsScreen();
    for (auto _ : state) display.fillBox(0, 0, 319, 199, 4);
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_FillBoxWholeScreen);

void BM_DrawBoxFrame(benchmark::State& state) {
    Display display = graphicsScreen();
    for (auto _ : state) display.drawBox(95, 35, 225, 145, 7);
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_DrawBoxFrame);

// Fifteen nested outlines, as the playfield frame paints every frame.
void BM_DrawBoxNested(benchmark::State& state) {
    Display display = graphicsScreen();
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            const auto grow = static_cast<float>(i);
            // Grows by one pixel on each side per step: i = 0 gives 99,49 to 221,151 and i = 14
            // gives 85,35 to 235,165.
            display.drawBox(99 - grow, 49 - grow, 221 + grow, 151 + grow, 7);
        }
    }
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_DrawBoxNested);

// One tile's seven marks with a parsed two-step stroke each.
void BM_DrawMarksTile(benchmark::State& state) {
    Display display = graphicsScreen();
    constexpr std::array<wendle::PixelOffset, 7> Marks{{{10, 2}, {2, 2}, {4, 7}, {7, 1}, {3, 1}, {8, 8}, {3, 10}}};
    // Being constexpr, the stroke is parsed at compile time, so the loop times only the drawing.
    constexpr wendle::CompiledMacro<1> UpRun{"u2"};
    for (auto _ : state) display.drawMarks(100, 50, Marks, 192, UpRun.strokes());
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_DrawMarksTile);

void BM_PrintTextLine(benchmark::State& state) {
    Display display = graphicsScreen();
    const std::string line(40, 'W');
    for (auto _ : state) {
        // Set again on every pass so that each one prints at the same place instead of carrying on
        // from where the last text ended.
        display.locate(22, 1);
        display.printText(line, false);
    }
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_PrintTextLine);

void BM_PrintNumber(benchmark::State& state) {
    Display display = graphicsScreen();
    for (auto _ : state) {
        display.locate(22, 12);
        display.printNumber(123);
    }
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_PrintNumber);

void BM_ReadPixel(benchmark::State& state) {
    Display display = graphicsScreen();
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(display.readPixel(x, 100.5f));
        // Steps 0, 1.5, 3 and so on up to 330, then starts over, so whole and half coordinates
        // alternate and the probes from 321 up fall beyond the 320-pixel width.
        x = x < 330 ? x + 1.5f : 0;
    }
}
BENCHMARK(BM_ReadPixel);

// A repainted frame: 120 tiles with a mark each, the frame bands, two probes and the
// status lines.
void BM_PlayfieldFrame(benchmark::State& state) {
    Display display = graphicsScreen();
    for (auto _ : state) {
        for (int row = 0; row < TileRows; ++row) {
            for (int column = 0; column < TileColumns; ++column) {
                const float x = PlayfieldLeft + static_cast<float>(column * TileSize);
                const float y = PlayfieldTop + static_cast<float>(row * TileSize);
                // Adjacent tiles share an edge coordinate: the first spans x 100 to 110, the
                // second starts at 110. Colours alternate like a chessboard, 192 where row +
                // column is even.
                display.fillBox(x, y, x + TileSize, y + TileSize, (row + column) % 2 ? 4 : 192);
                display.plot(x + 5, y + 5, 12);
                // Takes no coordinates, so it depends on the position the display holds; keep it
                // right after the plot at the tile's centre.
                display.drawMacro("u2");
            }
        }
        for (int band = 0; band < 3; ++band) {
            const float inset = static_cast<float>(band);
            // Each band lies one pixel inside the last: 97,37 to 223,143 in colour 7, ending with
            // 99,39 to 221,141 in colour 9.
            display.drawBox(PlayfieldLeft - 3 + inset, PlayfieldTop - 3 + inset, 223 - inset, 143 - inset, 7 + band);
        }
        benchmark::DoNotOptimize(display.readPixel(150.5f, 90));
        benchmark::DoNotOptimize(display.readPixel(151, 89.5f));
        display.locate(22, 1);
        display.printText("You've had:", false);
        display.printNumber(3);
        display.printText("attempt(s)!", true);
    }
    benchmark::DoNotOptimize(display.pixels().data());
}
BENCHMARK(BM_PlayfieldFrame);

}  // namespace
