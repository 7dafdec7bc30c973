// The program's options: what the player, the tests and the tools can ask for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/option_help.h"
#include "platform/frame_rate.h"

namespace wendle {

struct CommandLine {
    std::filesystem::path dataFolder;
    int framesPerSecond = DefaultFramesPerSecond;  // 0: unpaced
    // The game's level numbers, 0 to 21: --warp N and --edit N count as the screen does and give N - 1.
    int warpLevel = 0;
    std::optional<int> editLevel;           // --edit: the level editor on this level instead of the title
    std::optional<int> copyFrom;            // --from: with --edit, the level whose cells are copied in
    std::optional<int> shareLevel;          // --share: print the link of this level (0 to 21) and end
    std::optional<std::string> playShared;  // --play-shared: a share code or link to play alone
    bool watchProof = false;                // --watch-proof: the keys come from the code's proof
    std::optional<std::string> shareBase;   // --share-base: the page's address in links
    std::optional<std::string> playRun;     // --play-run: a run code or link to check, then its level alone
    bool runLinks = false;                  // --run-links: the state carries the last completed attempt's link
    std::optional<std::string> importCode;  // --import: with --edit, start from a code's cells
    std::optional<std::filesystem::path> demo;
    std::optional<std::filesystem::path> record;
    bool headless = false;
    double timeLimitSeconds = 3600;
    std::optional<std::filesystem::path> screen;
    std::optional<std::filesystem::path> state;
    std::optional<std::filesystem::path> audio;
    int scale = 3;
    bool scaleGiven = false;  // --scale was on the command line: it wins over the settings
    bool fullscreen = false;
    bool squarePixels = false;
    bool mute = false;
    bool keysByPosition = false;          // --keys-by-position: keys read at their QWERTY place
    bool colourAssist = false;            // --colour-assist: the kill colours shown apart from grass
    int speedPercent = FullSpeedPercent;  // --speed: below full speed the run is assisted

    bool assisted() const { return speedPercent < FullSpeedPercent; }
    bool timer = false;                          // --timer: the run timer, and its object in the state
    bool ghost = false;                          // --ghost: the proof's figure raced, and its object in the state
    bool rewind = false;                         // --rewind: Backspace in play goes back a second
    std::optional<std::filesystem::path> bests;  // --bests: where the level bests are kept
    std::optional<std::string> replay;           // --replay: a demo file, share code or run code to view
    std::optional<std::string> seek;             // --seek: a frame from 1, or "end", to stand paused at
};

// The status of a command line the program cannot take, as shells and their tools read it.
inline constexpr int BadCommandLine = 2;

// The program stops before the game starts: --help, --version or a bad command line.
struct CommandLineExit {
    int status = 0;
    std::string output;  // for standard output (help, version)
    std::string error;   // one line for standard error
};

// What the program is, in a few words, for --help and the manual page.
inline constexpr const char* ProgramPurpose = "a keyboard maze game";

// Every option, in --help's order, read from the table --help is made of.
std::vector<OptionHelp> describeOptions();

// args holds the program name first, as argv does. builtInData is the data folder the
// program falls back on (see app/installed_data.h).
std::variant<CommandLine, CommandLineExit> parseCommandLine(const std::vector<std::string>& args,
                                                            const std::filesystem::path& builtInData = {});

}  // namespace wendle
