// The whole program behind main: the command line, the host, the game and the files written at its end.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/window_hosting.h"
#include "platform/data_folder.h"

namespace wendle {

class BestsStore;
class GhostRace;
class Host;
class Platform;
class ReplayViewer;
class RunTimer;
class WindowHosting;
struct CommandLine;
struct EditorStatus;
struct GameSession;
class RunLinkRecorder;
struct RunCheck;
struct SharedLevel;
struct SharedLevelStatus;
struct StateReport;

// Where a window run takes its window options from: the settings file under the command
// line, on the desktop.
class WindowOptionSource {
public:
    virtual ~WindowOptionSource() = default;
    // Must outlive the host opened with the options it gives.
    virtual WindowOptions options(const CommandLine& line) = 0;
    // Whether Backspace in play rewinds: the command line's --rewind, or a setting of its own.
    virtual bool rewind(const CommandLine& line) const;
};

// The parts of the program a build may leave out, so that it does not carry their code:
// the browser page has neither a settings file nor the level editor. A null part is absent.
// The files a run writes of itself, each whole or not at all.
class RunOutputs {
public:
    virtual ~RunOutputs() = default;
    // Before the run: throws std::runtime_error saying why when `path` could not be
    // written after it. Leaves nothing behind.
    virtual void check(const std::filesystem::path& path) = 0;
    // Throws std::runtime_error saying why when the file cannot be written; `what` names
    // its kind ("the demo file") or is empty.
    virtual void write(const std::filesystem::path& path, std::string_view bytes, std::string_view what) = 0;
};

struct ApplicationParts {
    // Opens the player's settings for a window run.
    std::unique_ptr<WindowOptionSource> (*openSettings)() = nullptr;
    // Runs the level editor of --edit until the program ends; never returns. The level of
    // --import (null for none) was read before the program started.
    void (*runEditor)(Platform&, GameSession&, EditorStatus&, const CommandLine&, const SharedLevel*) = nullptr;
    // The data folder when --data is not given and none is installed beside the program:
    // a fact of the executable, which its main names. Empty for none.
    std::filesystem::path builtInData;
    // Prints the link of --share's level and returns the exit status (the page, which
    // cannot print one, plays links but makes none).
    int (*printShareLink)(const CommandLine&) = nullptr;
    // Where a run's own outputs (--state, --screen, --record) are written; none: the build
    // writes no files (the page, which reports its state to the page instead).
    std::unique_ptr<RunOutputs> (*openRunOutputs)() = nullptr;
    // --import's code as the program's main already read it (the page's editor reads it
    // for the level it opens); null: the application reads it.
    const SharedLevel* imported = nullptr;
    // Where a run keeps the levels' bests, if anywhere (the page keeps its own, in its storage).
    std::unique_ptr<BestsStore> (*openBests)(const CommandLine&) = nullptr;
    // Whether the data folder's files may change while the game runs: a level maker's
    // may; the page's, packaged with it, cannot.
    DataChanges dataChanges = DataChanges::May;
};

// Every part: the settings file, the level editor and --share.
ApplicationParts desktopParts();

// What a run is while it goes: enough to report its state at any moment.
struct LiveRun {
    const Platform& platform;
    const GameSession& session;
    const Host& host;
    std::chrono::steady_clock::time_point started;
    const EditorStatus* editor = nullptr;       // with --edit: the editor object of the state
    const SharedLevelStatus* shared = nullptr;  // with --play-shared
    bool assisted = false;                      // slow play (--speed below 100)
    const RunTimer* timer = nullptr;            // with the timer on
    const RunCheck* runCheck = nullptr;         // with --play-run
    RunLinkRecorder* runLinks = nullptr;        // with --run-links
    const GhostRace* ghost = nullptr;           // with the ghost on
    const ReplayViewer* replay = nullptr;       // with --replay: the viewer (each run of the game is told anew)
};

// Watches a window run from its start to its end (the browser build's test hook). Not
// told of headless runs.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // The game is about to start; the run lives until ended is called.
    virtual void started(const LiveRun& run) = 0;
    // The game has ended; the report is the one the state file is written from.
    virtual void ended(const StateReport& report) = 0;
};

// args holds the program name first, as argv does. Returns the exit status: 0 after
// endProgram, the end of a demo or the time limit, 1 after a fatal error, 2 for a bad
// command line (or a demo file that cannot be read). window opens the host and sound
// of a run without --headless; parts says what this build carries; observer, if given,
// watches a window run.
int runApplication(const std::vector<std::string>& args, const WindowHosting& window, const ApplicationParts& parts,
                   RunObserver* observer = nullptr);

}  // namespace wendle
