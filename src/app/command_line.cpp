// Command-line parsing through CLI11.
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

#include "app/help_text.h"
#include "app/installed_data.h"
#include "app/strict_numbers.h"
#include "app/speed_option.h"
#include "levels/level_numbers.h"
#include "platform/data_folder.h"
#include "share/share_link.h"

namespace wendle {

namespace {

constexpr int MaxFramesPerSecond = 100000;
constexpr int MaxScale = 16;
const std::string ProgramSummary = std::string("wendle: ") + ProgramPurpose;

// CLI11 itself takes "0x10", " 5" and "1e400"; every number here is read strictly.

// Seconds of the virtual clock, a thousand million of them (tests write that for "no
// limit"): a limit is always a number the clock reaches.
constexpr double MaxSeconds = 1'000'000'000;

std::string positiveSeconds(const std::string& text) {
    if (strictSeconds(text, MaxSeconds)) return {};
    return "Value " + text + " is not a number of seconds above 0 and at most " +
           std::to_string(static_cast<int>(MaxSeconds)) + ", such as 2 or 0.5";
}

CLI::Validator wholeNumber(int low, int high) {
    return {[low, high](const std::string& text) -> std::string {
                if (strictWhole(text, low, high)) return {};
                return "Value " + text + " is not a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high);
            },
            "INT in [" + std::to_string(low) + " - " + std::to_string(high) + "]"};
}

// A level as people count it, 1 to 22, handed on as the game's level, 0 to 21.
std::string gameLevelOfShown(std::string& text) {
    const std::optional<int> shown = strictWhole(text, FirstShownLevel, LastShownLevel);
    if (!shown) return shownLevelRange();
    text = std::to_string(levelOfShown(*shown));
    return {};
}

CLI::Validator levelNumber() {
    return {gameLevelOfShown,
            "INT in [" + std::to_string(FirstShownLevel) + " - " + std::to_string(LastShownLevel) + "]"};
}

// A link's address is pasted into messages and pages: one word of visible characters.
std::string nonEmptyAddress(std::string& text) {
    if (text.empty()) return "The page's address is empty";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f')
            return "The page's address has a space or control character";
    }
    return {};
}

// The viewer's frames count from 1; "end" is the last, whatever its number.
constexpr int MaxSeekFrame = 1'000'000'000;

std::string seekTarget(const std::string& text) {
    if (text == "end" || strictWhole(text, 1, MaxSeekFrame)) return {};
    return "Value " + text + " is not a frame from 1 to " + std::to_string(MaxSeekFrame) + " or end";
}

// The viewer replays what these options would play or record itself.
void addReplayOptions(CLI::App& app, CommandLine& line) {
    auto* replay = app.add_option("--replay", line.replay,
                                  "view a demo file, a share code's proof or a run code in the replay viewer")
                       ->type_name("FILE|CODE");
    app.add_option("--seek", line.seek, "with --replay: start paused at frame N (from 1), or at the last frame")
        ->type_name("N|end")
        ->check(CLI::Validator(seekTarget, "N|end"))
        ->needs(replay);
    // The viewer's own speed, silent sound and no timer take their place.
    for (const char* other : {"--demo", "--record", "--play-shared", "--play-run", "--edit", "--share", "--run-links",
                              "--speed", "--audio", "--timer"})
        replay->excludes(app.get_option(other));
}

// The one table of options: --help and the manual page are both made from it. An
// option with a value shows the value it has before parsing as its default (a level as
// people type it).
void addOptions(CLI::App& app, CommandLine& line) {
    app.add_option("--data", line.dataFolder, "the data folder, holding " + std::string(TitlePictureFile) + " and old/")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--fps", line.framesPerSecond, "play frames per second, 0 = unpaced")
        ->type_name("N")
        ->check(wholeNumber(0, MaxFramesPerSecond))
        ->capture_default_str();
    app.add_option("--warp", line.warpLevel, "menu option 1 starts the run at level N, as the screen numbers them")
        ->type_name("N")
        ->transform(levelNumber())
        ->default_str(std::to_string(shownLevel(line.warpLevel)));
    auto* edit =
        app.add_option("--edit", line.editLevel, "open the level editor on level N's file instead of the title")
            ->type_name("N")
            ->transform(levelNumber());
    auto* from = app.add_option("--from", line.copyFrom, "with --edit: start from a copy of the cells of level M")
                     ->type_name("M")
                     ->transform(levelNumber())
                     ->needs(edit);
    auto* share =
        app.add_option("--share", line.shareLevel,
                       "print the link of level N (its cells, and its proof when its demo completes it) and exit")
            ->type_name("N")
            ->transform(levelNumber());
    auto* playShared = app.add_option("--play-shared", line.playShared, "play the level of a share code or link alone")
                           ->type_name("CODE");
    app.add_flag("--watch-proof", line.watchProof, "with --play-shared: the keys come from the code's proof")
        ->needs(playShared);
    auto* playRun =
        app.add_option("--play-run", line.playRun, "check a run code or link by replay, then play its level alone")
            ->type_name("CODE");
    app.add_flag("--run-links", line.runLinks, "the state carries the link of the last completed attempt (run_link)");
    app.add_option("--share-base", line.shareBase,
                   std::string("the page's address that links start with (default ") + std::string(DefaultShareBase) +
                       ", or the settings' share_base)")
        ->type_name("URL")
        ->check(CLI::Validator(nonEmptyAddress, "URL"));
    auto* import = app.add_option("--import", line.importCode,
                                  "with --edit: start from the cells of a share code or link, unsaved until s")
                       ->type_name("CODE")
                       ->needs(edit);
    share->excludes(playShared)->excludes(edit);
    from->excludes(import);
    playShared->excludes(edit);
    playRun->excludes(playShared)->excludes(share)->excludes(edit);
    app.add_option("--demo", line.demo, "take the keys from this demo file")->type_name("FILE");
    app.add_option("--record", line.record, "write the keys the game reads as a demo file")->type_name("FILE");
    app.add_flag("--headless", line.headless, "no window, no sound device, virtual clock; ends with the demo");
    app.add_option("--time-limit", line.timeLimitSeconds, "headless: end when the virtual clock passes S seconds")
        ->type_name("S")
        ->check(CLI::Validator(positiveSeconds, "POSITIVE"))
        ->capture_default_str();
    app.add_option("--screen", line.screen, "at the end, write the screen as an indexed PNG")->type_name("FILE");
    app.add_option("--state", line.state, "at the end, write the state as JSON")->type_name("FILE");
    app.add_option("--audio", line.audio, "write everything the music player sounded as a WAV file")->type_name("FILE");
    app.add_option("--scale", line.scale, "window: initial size N times 320 x 240, or 320 x 200 with --square-pixels")
        ->type_name("N")
        ->check(wholeNumber(1, MaxScale))
        ->capture_default_str();
    app.add_flag("--fullscreen", line.fullscreen, "window: start in full screen (Alt+Enter toggles)");
    app.add_flag("--square-pixels", line.squarePixels,
                 "window: show pixels square (320 x 200 times the scale) instead of at 4:3");
    app.add_flag("--mute", line.mute, "window: no sound device");
    app.add_flag("--keys-by-position", line.keysByPosition,
                 "read the letters, digits and space where a QWERTY keyboard has them, whatever the layout");
    app.add_flag("--colour-assist", line.colourAssist,
                 "show lava and the other killing reds apart from green for red-green colour blindness");
    addSpeedOption(app, line.speedPercent);
    app.add_flag("--timer", line.timer, "show the run timer (F9 toggles) and write its object in the state");
    app.add_flag("--rewind", line.rewind,
                 "Backspace in play goes back a second (a demo's <backspace> too); a run that rewinds is assisted");
    app.add_option("--bests", line.bests,
                   "keep the levels' best times in FILE (window default: $XDG_STATE_HOME/wendle/bests; "
                   "headless runs keep none without it)")
        ->type_name("FILE");
    app.add_flag("--ghost", line.ghost,
                 "race the level's proof: its figure drawn as an outline where it stood at the same frame");
    addReplayOptions(app, line);
}

void describeProgram(CLI::App& app, CommandLine& line) {
    app.set_help_flag("-h,--help", "show this help and exit");
    app.set_version_flag("--version", std::string("wendle ") + WENDLE_VERSION, "show the version and exit");
    addOptions(app, line);
}

// The rows of the table as they stand in the app, defaults included. The value's name
// is the one the table gives; CLI11 appends its checks' descriptions (":INT in [0 - 21]")
// after a colon, which the option's words say better.
std::vector<OptionHelp> optionRows(const CLI::App& app) {
    std::vector<OptionHelp> options;
    for (const CLI::Option* option : app.get_options()) {
        const bool takesValue = option->get_type_size() != 0;
        std::string valueName = takesValue ? option->get_type_name() : std::string();
        if (const auto notes = valueName.find(':'); notes != std::string::npos) valueName.resize(notes);
        options.push_back(
            {option->get_name(false, true), valueName, option->get_description(), option->get_default_str()});
    }
    return options;
}

// CLI11's messages can run over lines; the error is one line.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::vector<OptionHelp> describeOptions() {
    CommandLine line;  // no data folder: where the data is depends on where the program is
    CLI::App app{ProgramSummary, "wendle"};
    describeProgram(app, line);
    return optionRows(app);
}

std::variant<CommandLine, CommandLineExit> parseCommandLine(const std::vector<std::string>& args,
                                                            const std::filesystem::path& builtInData) {
    CommandLine line;
    line.dataFolder = defaultDataFolder(builtInData);
    CLI::App app{ProgramSummary, "wendle"};
    describeProgram(app, line);
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();  // the program name
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return CommandLineExit{0, helpText(ProgramSummary, optionRows(app)), {}};
    } catch (const CLI::CallForVersion&) {
        return CommandLineExit{0, std::string("wendle ") + WENDLE_VERSION + "\n", {}};
    } catch (const CLI::ParseError& error) {
        return CommandLineExit{BadCommandLine, {}, "wendle: " + oneLine(error.what()) + " (see --help)"};
    }
    line.scaleGiven = app.count("--scale") > 0;
    return line;
}

}  // namespace wendle
