// Runs the real program headless on a demo and hands back what it ended with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wendle::testing {

// The status of a command line the program refuses.
inline constexpr int BadCommandLine = 2;

struct WendleRun {
    int status = -1;
    nlohmann::json state;              // the --state file
    int width = 0, height = 0;         // the --screen picture
    std::vector<std::uint8_t> screen;  // palette indices, row by row
    std::string errors;                // standard error
    long peakKilobytes = -1;           // the child's peak resident size

    int pixel(int x, int y) const { return screen.at(static_cast<std::size_t>(y * width + x)); }
};

// Writes `demo` to a temporary file and runs the wendle binary with --headless --demo
// --state --screen plus `extraArgs` (for example {"--data", fixtures, "--warp", "11"}).
WendleRun runWendle(const std::string& demo, const std::vector<std::string>& extraArgs = {});

// As runWendle with --replay `replay` (a demo file, a share code or a run code) in place of --demo.
WendleRun runWendleReplay(const std::string& replay, const std::vector<std::string>& extraArgs = {});

// As runWendle, also writing --audio to a file of its own: once that file holds more
// than `audioSeconds` of sound (the run is that far on its virtual clock, so certainly
// under way), sends the program `signal`, then waits for it to end.
WendleRun runWendleAndSignal(const std::string& demo, int signal, double audioSeconds,
                             const std::vector<std::string>& extraArgs = {});

// Runs the wendle binary with exactly `args` (nothing added), its output thrown away;
// returns the exit status (128 + the signal when it was killed).
int runWendleQuietly(const std::vector<std::string>& args);

// A fixture folder path under tests/fixtures.
std::string fixturePath(const std::string& relative);

}  // namespace wendle::testing
