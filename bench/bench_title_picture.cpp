// Time to read and paint the title picture the game ships, and to read its fields alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "game/title_picture.h"
#include "game/title_picture_reader.h"
#include "platform/null_host.h"
#include "platform/platform.h"

namespace {

// Counting stops at the first field equal to this; 999 is exact in a float, so comparing with !=
// is sound.
constexpr float EndMarker = 999;

void BM_ReadAndPaintTitlePicture(benchmark::State& state) {
    wendle::NullHost host;
    wendle::Platform platform(host, wendle::DataFolder(WENDLE_SOURCE_DATA));
    // Host and platform are made once, outside the timing, so each pass paints over the last one's
    // screen.
    for (auto _ : state) wendle::drawTitlePicture(platform);
    benchmark::DoNotOptimize(platform.screen().pixels().data());
}
BENCHMARK(BM_ReadAndPaintTitlePicture)->Unit(benchmark::kMillisecond);

void BM_ReadTitlePictureFields(benchmark::State& state) {
    std::ifstream file(std::string(WENDLE_SOURCE_DATA) + "/wendle.PED", std::ios::binary);
    // Loaded before the timed loop, so the passes measure the reader without the disk.
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::int64_t fields = 0;
    for (auto _ : state) {
        wendle::TitlePictureReader reader(text, "bench");
        while (reader.next() != EndMarker) ++fields;
    }
    // The total over all passes, end markers left out: 3 passes of 10 fields give 30, which the
    // library turns into a rate.
    state.SetItemsProcessed(fields);
}
BENCHMARK(BM_ReadTitlePictureFields)->Unit(benchmark::kMillisecond);

}  // namespace
