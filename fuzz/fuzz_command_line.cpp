// Fuzz target: the command line, as lines of the input standing for arguments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"

namespace {

using namespace wendle;

constexpr int BadCommandLine = 2;
constexpr int LowestWarp = 0, HighestWarp = 21;  // the game's levels: --warp 1 to 22 give 0 to 21
constexpr int LowestScale = 1, HighestScale = 16;

std::vector<std::string> argumentsOf(std::string_view text) {
    std::vector<std::string> args{"wendle"};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        args.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return args;
}

// What was accepted is within the ranges the game relies on.
void checkAccepted(const CommandLine& line) {
    const bool editValid = !line.editLevel || (*line.editLevel >= LowestWarp && *line.editLevel <= HighestWarp);
    const bool valid = line.warpLevel >= LowestWarp && line.warpLevel <= HighestWarp && editValid &&
                       line.framesPerSecond >= 0 && line.scale >= LowestScale && line.scale <= HighestScale &&
                       line.timeLimitSeconds > 0;
    if (!valid) std::abort();
}

// A refusal is status 2 with one line of error; help and version are status 0 with output.
void checkExit(const CommandLineExit& exit) {
    if (exit.status == BadCommandLine) {
        if (exit.error.empty() || exit.error.find('\n') != std::string::npos) std::abort();
    } else if (exit.status != 0 || exit.output.empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = parseCommandLine(argumentsOf({reinterpret_cast<const char*>(data), size}));
    if (const auto* line = std::get_if<CommandLine>(&result)) {
        checkAccepted(*line);
    } else {
        checkExit(std::get<CommandLineExit>(result));
    }
    return 0;
}
