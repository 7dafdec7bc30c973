// The replay viewer's run: the game runs on the headless host; without --headless the
// live window only shows its pictures and takes the viewer's keys.
#include "app/replay_application.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/live_replay_screen.h"
#include "app/replay_run.h"
#include "app/replay_viewer.h"
#include "app/run_outputs.h"
#include "app/state_file.h"

namespace wendle {

namespace {

using Clock = std::chrono::steady_clock;

// The window that shows a replay, and the settings it was opened with (which outlive it).
struct ReplayWindow {
    std::unique_ptr<WindowOptionSource> settings;
    std::unique_ptr<Host> host;
    bool colourAssist = false;
};

// The viewer the window asks for its bar at every present: none until it is made, after
// the window (which it shows its pictures in).
struct BarSource {
    const ReplayViewer* viewer = nullptr;
};

// The viewer's bar is asked for at every present once `barOf` names the viewer.
ReplayWindow openReplayWindow(const CommandLine& line, const WindowHosting& window, const ApplicationParts& parts,
                              const BarSource& barOf) {
    ReplayWindow opened;
    if (parts.openSettings != nullptr) opened.settings = parts.openSettings();
    WindowOptions options = windowOptions(line, opened.settings.get());
    options.replayBar = [&barOf]() -> std::optional<ReplayBar> {
        if (barOf.viewer == nullptr) return std::nullopt;
        return barOf.viewer->bar();
    };
    opened.host = window.openHost(options, std::nullopt, nullptr);
    opened.colourAssist = options.colourAssist;
    return opened;
}

}  // namespace

int runReplay(const CommandLine& line, const WindowHosting& window, const ApplicationParts& parts,
              RunObserver* observer, Clock::time_point started) {
    ReplayPlan plan;
    try {
        plan = planReplay({line.dataFolder, line.warpLevel, line.framesPerSecond, line.timeLimitSeconds, {}},
                          *line.replay, line.seek);
    } catch (const ReplayError& error) {
        throw BadArgument("--replay: " + std::string(error.what()));
    }
    const std::unique_ptr<RunOutputs> outputs = parts.openRunOutputs ? parts.openRunOutputs() : nullptr;
    for (const auto& output : {line.screen, line.state}) checkWritable(outputs.get(), output);
    BarSource barOf;
    ReplayWindow live;
    if (!line.headless) live = openReplayWindow(line, window, parts, barOf);
    plan.setup.colourAssist = line.colourAssist || live.colourAssist;
    std::optional<LiveReplayScreen> screen;
    if (live.host) screen.emplace(*live.host);
    const int pace = line.framesPerSecond > 0 ? line.framesPerSecond : DefaultFramesPerSecond;
    ReplayViewer viewer(plan.last, plan.seek, 1.0 / pace, screen ? &*screen : nullptr);
    barOf.viewer = &viewer;
    const ReplaySetup& setup = plan.setup;
    ProgramEnd end;
    // The page's hook reads the run that goes on: each run of the game from its start anew.
    auto starting = [&](ReplayPass& run) {
        LiveRun live{run.platform(), run.session(), run.host(), started};
        live.replay = &viewer;
        observer->started(live);
    };
    if (line.headless) observer = nullptr;
    const std::unique_ptr<ReplayPass> pass =
        runViewedReplay(setup, viewer, end, observer != nullptr ? std::function<void(ReplayPass&)>(starting) : nullptr);
    const ReplayStatus status = viewer.status();
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    const StateReport report{.end = end,
                             .display = pass->platform().screen(),
                             .session = pass->session(),
                             .polls = pass->platform().polls(),
                             .virtualSeconds = pass->host().clockSeconds(),
                             .wallSeconds = wallSeconds,
                             .assisted = line.assisted(),
                             .replay = &status};
    if (observer != nullptr) observer->ended(report);
    const bool written = writeOutputs(outputs.get(), line, report, nullptr);
    return written || end.status != 0 ? end.status : RunFailure;
}

}  // namespace wendle
