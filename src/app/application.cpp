// The program's run: options, host, platform and game, then the state, screen and demo files.
#include "app/application.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/ghost_sources.h"
#include "app/level_bests.h"
#include "app/proof_replay.h"
#include "app/replay_application.h"
#include "app/run_outputs.h"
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
#include "host/stop_signals.h"
#include "host/wav_writer.h"
#include "host/window_hosting.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"
#include "share/share_link.h"

namespace wendle {

namespace {

using Clock = std::chrono::steady_clock;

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
    if (!run.check.par) return runCheckLine(run.check);
    return runCheckLine(run.check, run.check.par, timer.keptBest(run.check.level, NormalDifficulty));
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
    session.log.rewindOn = settings ? settings->rewind(line) : line.rewind;
    if (!line.headless) timer.attach(options);
    std::optional<GhostRace> ghost;
    if (options.ghost) {
        ghost.emplace(
            session, line.dataFolder,
            ghostSources(line.dataFolder, shared ? &*shared : nullptr, run ? &*run : nullptr, &timer.timer()));
        options.ghostBox = [&ghost] { return ghost->box(); };
    }
    const GhostRace* ghostShown = ghost ? &*ghost : nullptr;
    std::unique_ptr<Host> host = makeHost(line, window, options, std::move(demo), recording, wavFile, stopWatch);
    Platform platform(*host, DataFolder(line.dataFolder, parts.dataChanges));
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
    // Where bests are kept, the keys of a beaten best's attempt are kept beside them.
    std::optional<RunLinkRecorder> attempts;
    if ((line.runLinks || timer.timer().keepsBests()) && !line.editLevel) {
        Host& window = *host;
        std::function<void(const std::string&)> offer;
        if (line.runLinks) offer = [&window](const std::string& link) { window.offerRunLink(link); };
        attempts.emplace(session.log, alone ? alone->cells : std::nullopt,
                         line.shareBase.value_or(std::string(DefaultShareBase)), std::move(offer));
        if (line.runLinks) host->offerRunLink("");
        platform.setPollTap(&*attempts);
        timer.keepRunsFrom([&attempts](std::size_t completion) { return attempts->completedCode(completion); });
    }
    RunLinkRecorder* runLinks = line.runLinks && attempts ? &*attempts : nullptr;
    if (line.headless) observer = nullptr;
    if (observer != nullptr) {
        observer->started(LiveRun{platform, session, *host, started, &editor, sharedStatus, line.assisted(),
                                  timer.forState(), run ? &run->check : nullptr, runLinks, ghostShown});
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
                             runLinks != nullptr ? &runLink : nullptr,
                             run ? &run->check : nullptr,
                             ghostShown};
    if (observer != nullptr) observer->ended(report);
    const bool written = writeOutputs(outputs.get(), line, report, recording);
    return written || end.status != 0 ? end.status : RunFailure;
}

}  // namespace

bool WindowOptionSource::rewind(const CommandLine& line) const { return line.rewind; }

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
        return RunFailure;
    }
}

}  // namespace wendle
