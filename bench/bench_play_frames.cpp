// Play-loop frames, unpaced, on a full 120-code level: with a repaint from the file
// after every key, and without one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "levels/level_setup.h"
#include "levels/run_state.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "play/play_loop.h"

namespace {

using namespace wendle;

// Hands out the same key for a fixed number of polls, then ends the attempt as an
// exhausted demo would. Frames are not paced.
class RepeatingHost : public Host {
public:
    RepeatingHost(std::string key, long polls) : key_(std::move(key)), polls_(polls) {}
    void attach(const Display&, Sequencer&) override {}
    void service() override {}
    std::optional<std::string> takeKeystroke() override {
        if (polls_-- <= 0) throw ProgramEnd{0, EndReason::Demo, {}};
        return key_;
    }
    void clearKeystrokes() override {}
    void waitForKeyPress(double) override {}
    void idle(double) override {}
    void endFrame() override {}
    double clockSeconds() const override { return 0; }

private:
    std::string key_;
    long polls_;
};

// A data folder holding level 0's file: 120 codes of every tile, then the end code.
std::filesystem::path benchData() {
    static const std::filesystem::path root = [] {
        auto path = std::filesystem::temp_directory_path() / ("wendle-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "old");
        std::ofstream file(path / "old" / "LVl1.LVL", std::ios::binary);
        for (int i = 0; i < 120; ++i) file << (i % 12 == 0 ? '1' : static_cast<char>('1' + (i % 3) * 2)) << "\r\n";
        file << "6\r\n";
        return path;
    }();
    return root;
}

constexpr long FramesPerRun = 2000;

// "q" keeps the figure facing up without moving it across the grid: a repaint every
// frame. "" never repaints after the first frame.
void playFrames(benchmark::State& state, const std::string& key) {
    long frames = 0;
    for (auto _ : state) {
        RepeatingHost host(key, FramesPerRun);
        Platform platform(host, DataFolder(benchData()));
        platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
        RunState run;
        run.character = 1;
        run.attempts = 1;
        resetForLevel(run);
        run.figureY = 60;
        setUpLevel(platform, run);
        run.direction = 2;
        RunLog log;
        try {
            playLevel(platform, run, log);
        } catch (const ProgramEnd&) {}
        frames += log.frame;
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_FramesWithRepaint(benchmark::State& state) { playFrames(state, "q"); }
void BM_FramesWithoutRepaint(benchmark::State& state) { playFrames(state, ""); }

BENCHMARK(BM_FramesWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramesWithoutRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
