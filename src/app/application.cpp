// The program's run: options, host, platform and game, then the state, screen and demo files.
#include "app/application.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/level_bests.h"
#include "app/par_frames.h"
#include "app/proof_replay.h"
#include "app/live_replay_screen.h"
#include "app/replay_run.h"
#include "app/replay_viewer.h"
#include "app/run_links.h"
#include "app/shared_levels.h"
#include "editor/status.h"
#include "game/ending_screen.h"
#include "game/game.h"
#include "app/state_file.h"
#include "app/timer_wiring.h"
#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "demo/demo_script.h"
#include "host/headless/headless_host.h"
#include "host/png_writer.h"
#include "host/stop_signals.h"
#include "host/wav_writer.h"
#include "host/window_hosting.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"
#include "share/share_link.h"

namespace wendle {

namespace {

constexpr int Failure = 1;

using Clock = std::chrono::steady_clock;

// A file named on the command line that cannot be read or written is a bad command line.
class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fails before the game starts rather than after a long run that then cannot be saved.
// Leaves no trace: the probe is a temporary file of the writer's own, removed at once.
void checkWritable(RunOutputs* outputs, const std::optional<std::filesystem::path>& path) {
    if (!path) return;
    if (outputs == nullptr) throw BadArgument("this build writes no files: " + path->string());
    try {
        outputs->check(*path);
    } catch (const std::runtime_error& error) {
        throw BadArgument(error.what());
    }
}

DemoPlayer loadDemoPlayer(const CommandLine& line, const std::optional<SharedPlay>& shared) {
    if (line.watchProof) {
        if (line.demo) throw BadArgument("--watch-proof takes the keys from the code's proof, not from --demo");
        if (!shared->code.proof) throw BadArgument("the share code has no proof to watch");
        return DemoPlayer{*shared->code.proof};
    }
    if (!line.demo) return DemoPlayer{};
    try {
        return DemoPlayer{loadDemo(*line.demo)};
    } catch (const DemoError& error) {
        throw BadArgument(error.what());
    }
}

// A run link's check with the level's par and the player's best, where the run is on the
// shipped level (a run of other cells has neither).
std::string checkedRunLine(const RunPlay& run, const RunTimer& timer) {
    if (run.code.cells) return runCheckLine(run.check);
    return runCheckLine(run.check, parFrames(run.check.level), timer.keptBest(run.check.level, NormalDifficulty));
}

// A window run without settings takes its options from the command line alone.
WindowOptions windowOptions(const CommandLine& line, WindowOptionSource* settings) {
    WindowOptions options;
    if (settings != nullptr) {
        options = settings->options(line);
    } else {
        options.framesPerSecond = line.framesPerSecond;
        options.scale = line.scale;
        options.fullscreen = line.fullscreen;
        options.squarePixels = line.squarePixels;
        options.keysByPosition = line.keysByPosition;
        options.colourAssist = line.colourAssist;
    }
    options.speedPercent = line.speedPercent;
    return options;
}

// A window host hears SIGTERM and SIGINT through SDL, which turns them into a quit
// event; a headless one is handed the stop watch.
// A headless run never reads or writes the settings.
std::unique_ptr<Host> makeHost(const CommandLine& line, const WindowHosting& window, const WindowOptions& options,
                               DemoPlayer demo, DemoRecorder* recorder, WavWriter* wav,
                               const StopSignalWatch* stopSignals) {
    if (line.headless) {
        return std::make_unique<HeadlessHost>(HeadlessOptions{line.framesPerSecond, line.timeLimitSeconds},
                                              std::move(demo), recorder, wav, stopSignals);
    }
    std::optional<DemoPlayer> windowDemo;
    if (line.demo || line.watchProof) windowDemo = std::move(demo);
    return window.openHost(options, std::move(windowDemo), recorder);
}

// Runs the game (or the editor) until it ends; a fatal error is shown and waited on as
// the game's own.
// aloneLevel: the level a shared level or a run plays alone.
ProgramEnd playGame(Platform& platform, GameSession& session, EditorStatus& editor, const CommandLine& line,
                    const ApplicationParts& parts, std::optional<int> aloneLevel, const SharedLevel* imported) {
    try {
        try {
            if (line.editLevel) parts.runEditor(platform, session, editor, line, imported);
            runProgram(platform, session, GameOptions{line.warpLevel, aloneLevel});
        } catch (const FatalError& error) {
            platform.fatalError(error.message(), error.where(), error.hostDetail());
        }
    } catch (const ProgramEnd& end) {
        return end;
    }
}

// Writes the files asked for; returns false (after saying why) when one could not be written.
bool writeOutputs(RunOutputs* outputs, const CommandLine& line, const StateReport& report,
                  const DemoRecorder* recorder) {
    bool written = true;
    auto attempt = [&written](auto&& write) {
        try {
            write();
        } catch (const std::exception& error) {
            std::cerr << "wendle: " << error.what() << '\n';
            written = false;
        }
    };
    if (line.screen) {
        attempt([&] {
            auto picture = pictureOf(report.display);
            if (!picture)
                throw std::runtime_error("no screen mode was set: no picture written to " + line.screen->string());
            outputs->write(*line.screen, encodeIndexedPng(*picture), "");
        });
    }
    if (line.state) attempt([&] { outputs->write(*line.state, stateFileText(report), ""); });
    if (recorder != nullptr && line.record) {
        attempt([&] { outputs->write(*line.record, recorder->text(), "the demo file"); });
    }
    return written;
}

std::optional<SharedPlay> prepareShared(const CommandLine& line) {
    if (!line.playShared) return std::nullopt;
    try {
        return prepareSharedPlay(line.dataFolder, *line.playShared);
    } catch (const ShareCodeError& error) {
        throw BadArgument(error.what());
    }
}

std::optional<RunPlay> prepareRun(const CommandLine& line) {
    if (!line.playRun) return std::nullopt;
    try {
        return prepareRunPlay(line.dataFolder, *line.playRun);
    } catch (const ShareCodeError& error) {
        throw BadArgument(error.what());
    }
}

// The level played alone and the file the game reads for it, when that is not the data
// folder's own: a shared level's cells, or a run's.
struct AloneLevel {
    int level = 0;
    const std::string* levelText = nullptr;
    std::optional<SharedCells> cells;  // what a run link of it carries
};

std::optional<AloneLevel> aloneLevelOf(const std::optional<SharedPlay>& shared, const std::optional<RunPlay>& run) {
    if (shared) return AloneLevel{shared->status.level, &shared->levelText, shared->code.cells};
    if (run) return AloneLevel{run->check.level, run->code.cells ? &run->levelText : nullptr, run->code.cells};
    return std::nullopt;
}

// The code of --import, read once (here, unless the main did): a code that is refused
// stops the program before it starts.
std::optional<SharedLevel> readImport(const CommandLine& line, const ApplicationParts& parts) {
    if (!line.importCode) return std::nullopt;
    if (parts.imported != nullptr) return *parts.imported;
    try {
        return readShareCode(shareCodeInText(*line.importCode));
    } catch (const ShareCodeError& error) {
        throw BadArgument(error.what());
    }
}

// The viewer over a replay: the game runs on the headless host; without --headless the
// live window only shows its pictures and takes the viewer's keys.
// The window that shows a replay, and the settings it was opened with (which outlive it).
struct ReplayWindow {
    std::unique_ptr<WindowOptionSource> settings;
    std::unique_ptr<Host> host;
    bool colourAssist = false;
};

// The viewer's bar is asked for at every present once `barOf` names the viewer.
ReplayWindow openReplayWindow(const CommandLine& line, const WindowHosting& window, const ApplicationParts& parts,
                              const ReplayViewer* const& barOf) {
    ReplayWindow opened;
    if (parts.openSettings != nullptr) opened.settings = parts.openSettings();
    WindowOptions options = windowOptions(line, opened.settings.get());
    options.replayBar = [&barOf]() -> std::optional<ReplayBar> {
        if (barOf == nullptr) return std::nullopt;
        return barOf->bar();
    };
    opened.host = window.openHost(options, std::nullopt, nullptr);
    opened.colourAssist = options.colourAssist;
    return opened;
}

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
    const ReplayViewer* barOf = nullptr;
    ReplayWindow live;
    if (!line.headless) live = openReplayWindow(line, window, parts, barOf);
    plan.setup.colourAssist = line.colourAssist || live.colourAssist;
    std::optional<LiveReplayScreen> screen;
    if (live.host) screen.emplace(*live.host);
    const int pace = line.framesPerSecond > 0 ? line.framesPerSecond : DefaultFramesPerSecond;
    ReplayViewer viewer(plan.last, plan.seek, 1.0 / pace, screen ? &*screen : nullptr);
    barOf = &viewer;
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
    return written || end.status != 0 ? end.status : Failure;
}

int runWithHost(const CommandLine& line, const WindowHosting& window, const ApplicationParts& parts,
                RunObserver* observer, Clock::time_point started) {
    if (line.editLevel && parts.runEditor == nullptr) throw BadArgument("this build has no level editor (--edit)");
    if (line.shareLevel) {
        if (parts.printShareLink == nullptr) throw BadArgument("this build makes no links (--share)");
        return parts.printShareLink(line);
    }
    if (line.replay) return runReplay(line, window, parts, observer, started);
    const std::optional<SharedPlay> shared = prepareShared(line);
    if (shared && !shared->proofNote.empty()) std::cerr << "wendle: " << shared->proofNote << '\n';
    const std::optional<RunPlay> run = prepareRun(line);
    const std::optional<AloneLevel> alone = aloneLevelOf(shared, run);
    const std::optional<SharedLevel> imported = readImport(line, parts);
    DemoPlayer demo = loadDemoPlayer(line, shared);
    const std::unique_ptr<RunOutputs> outputs = parts.openRunOutputs ? parts.openRunOutputs() : nullptr;
    for (const auto& output : {line.record, line.screen, line.state}) checkWritable(outputs.get(), output);
    std::optional<WavWriter> wav;
    if (line.audio) {
        try {
            wav.emplace(line.audio->string(), Sequencer::SampleRate);
        } catch (const std::runtime_error& error) {
            throw BadArgument(error.what());
        }
    }
    std::optional<DemoRecorder> recorder;
    if (line.record) recorder.emplace();
    DemoRecorder* recording = recorder ? &*recorder : nullptr;
    WavWriter* wavFile = wav ? &*wav : nullptr;

    // Installed only headless: SDL puts its own handlers in only where it finds none.
    std::optional<StopSignalWatch> stopSignals;
    if (line.headless) stopSignals.emplace();
    const StopSignalWatch* stopWatch = stopSignals ? &*stopSignals : nullptr;
    std::unique_ptr<WindowOptionSource> settings;
    if (!line.headless && parts.openSettings != nullptr) settings = parts.openSettings();
    GameSession session;
    // An assisted run's times are never bests.
    std::unique_ptr<BestsStore> bests = parts.openBests != nullptr ? parts.openBests(line) : nullptr;
    TimerWiring timer(line, session.log, std::move(bests), line.assisted(), shared ? &shared->status : nullptr);
    if (run) std::cout << "wendle: " << checkedRunLine(*run, timer.timer()) << std::endl;
    WindowOptions options = windowOptions(line, settings.get());
    if (!line.headless) timer.attach(options);
    std::unique_ptr<Host> host = makeHost(line, window, options, std::move(demo), recording, wavFile, stopWatch);
    Platform platform(*host, DataFolder(line.dataFolder));
    platform.screen().setColourAssist(options.colourAssist);
    // A shared level's cells reach the unchanged tile renderer as a level file of their
    // own, held in memory: a code writes nothing anywhere.
    if (alone && alone->levelText != nullptr)
        platform.useDataFolder(sharedLevelFolder(line.dataFolder, alone->level, *alone->levelText));
    const SharedLevelStatus* sharedStatus = shared ? &shared->status : nullptr;
    std::optional<int> aloneLevel;
    if (alone) aloneLevel = alone->level;
    // Declared after the platform so the audio thread stops before its sequencer goes.
    std::unique_ptr<SoundOutput> audio;
    if (!line.headless) audio = window.startSound(platform.sequencer(), line.mute, wavFile);

    EditorStatus editor;
    // The editor's test-play has a poll tap of its own; its attempts make no run links.
    std::optional<RunLinkRecorder> runLinks;
    if (line.runLinks && !line.editLevel) {
        Host& window = *host;
        runLinks.emplace(session.log, alone ? alone->cells : std::nullopt,
                         line.shareBase.value_or(std::string(DefaultShareBase)),
                         [&window](const std::string& link) { window.offerRunLink(link); });
        host->offerRunLink("");
        platform.setPollTap(&*runLinks);
    }
    if (line.headless) observer = nullptr;
    if (observer != nullptr) {
        observer->started(LiveRun{platform, session, *host, started, &editor, sharedStatus, line.assisted(),
                                  timer.forState(), run ? &run->check : nullptr, runLinks ? &*runLinks : nullptr});
    }
    const ProgramEnd end =
        playGame(platform, session, editor, line, parts, aloneLevel, imported ? &*imported : nullptr);
    platform.setPollTap(nullptr);
    std::optional<std::uint64_t> underruns;
    if (audio) underruns = audio->underruns();
    audio.reset();
    timer.update();
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::optional<std::string> runLink;
    if (runLinks) runLink = runLinks->link();
    const StateReport report{end,
                             platform.screen(),
                             session,
                             platform.polls(),
                             host->clockSeconds(),
                             wallSeconds,
                             underruns,
                             &editor,
                             sharedStatus,
                             host->paused(),
                             line.assisted(),
                             timer.forState(),
                             runLinks ? &runLink : nullptr,
                             run ? &run->check : nullptr};
    if (observer != nullptr) observer->ended(report);
    const bool written = writeOutputs(outputs.get(), line, report, recording);
    return written || end.status != 0 ? end.status : Failure;
}

}  // namespace

int runApplication(const std::vector<std::string>& args, const WindowHosting& window, const ApplicationParts& parts,
                   RunObserver* observer) {
    const Clock::time_point started = Clock::now();
    auto parsed = parseCommandLine(args, parts.builtInData);
    if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
        std::cout << exit->output;
        if (!exit->error.empty()) std::cerr << exit->error << '\n';
        return exit->status;
    }
    try {
        return runWithHost(std::get<CommandLine>(parsed), window, parts, observer, started);
    } catch (const BadArgument& error) {
        std::cerr << "wendle: " << error.what() << '\n';
        return BadCommandLine;
    } catch (const std::exception& error) {
        std::cerr << "wendle: " << error.what() << '\n';
        return Failure;
    }
}

}  // namespace wendle
