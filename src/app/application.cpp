// The program's run: options, host, platform and game, then the state, screen and demo files.
#include "app/application.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/proof_replay.h"
#include "app/shared_levels.h"
#include "editor/status.h"
#include "game/game.h"
#include "app/state_file.h"
#include "app/timer_wiring.h"
#include "host/demo_player.h"
#include "host/demo_recorder.h"
#include "host/demo_script.h"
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
// Leaves no trace: a file the probe had to create goes again, so a run refused later
// (a bad --audio path, no display) writes nothing, and one that exists is not changed.
void checkWritable(const std::optional<std::filesystem::path>& path) {
    if (!path) return;
    std::error_code ignored;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(*path, ignored));
    const bool writable = std::ofstream(*path, std::ios::binary | std::ios::app).is_open();
    if (!existed) std::filesystem::remove(*path, ignored);
    if (!writable) throw BadArgument("cannot write " + path->string());
}

DemoPlayer loadDemoPlayer(const CommandLine& line, const std::optional<SharedPlay>& shared) {
    if (line.watchProof) {
        if (line.demo) throw BadArgument("--watch-proof takes the keys from the code's proof, not from --demo");
        if (!shared->code.proof) throw BadArgument("the share code has no proof to watch");
        return DemoPlayer{demoStepsOf(*shared->code.proof)};
    }
    if (!line.demo) return DemoPlayer{};
    try {
        return DemoPlayer{loadDemo(*line.demo)};
    } catch (const DemoError& error) {
        throw BadArgument(error.what());
    }
}

// A window host hears SIGTERM and SIGINT through SDL, which turns them into a quit
// event; a headless one is handed the stop watch.
// A headless run never reads or writes the settings; a window run without them takes
// its options from the command line alone.
std::unique_ptr<Host> makeHost(const CommandLine& line, const WindowHosting& window, DemoPlayer demo,
                               DemoRecorder* recorder, WavWriter* wav, const StopSignalWatch* stopSignals,
                               WindowOptionSource* settings, TimerWiring& timer) {
    if (line.headless) {
        return std::make_unique<HeadlessHost>(HeadlessOptions{line.framesPerSecond, line.timeLimitSeconds},
                                              std::move(demo), recorder, wav, stopSignals);
    }
    WindowOptions options;
    if (settings != nullptr) {
        options = settings->options(line);
    } else {
        options.framesPerSecond = line.framesPerSecond;
        options.scale = line.scale;
        options.fullscreen = line.fullscreen;
        options.squarePixels = line.squarePixels;
    }
    timer.attach(options);
    std::optional<DemoPlayer> windowDemo;
    if (line.demo || line.watchProof) windowDemo = std::move(demo);
    return window.openHost(options, std::move(windowDemo), recorder);
}

// Runs the game (or the editor) until it ends; a fatal error is shown and waited on as
// the game's own.
ProgramEnd playGame(Platform& platform, GameSession& session, EditorStatus& editor, const CommandLine& line,
                    const ApplicationParts& parts, const SharedLevelStatus* shared) {
    try {
        try {
            if (line.editLevel) parts.runEditor(platform, session, editor, line);
            std::optional<int> sharedLevel;
            if (shared != nullptr) sharedLevel = shared->level;
            runProgram(platform, session, GameOptions{line.warpLevel, sharedLevel});
        } catch (const FatalError& error) {
            platform.fatalError(error.message(), error.where(), error.hostDetail());
        }
    } catch (const ProgramEnd& end) {
        return end;
    }
}

// Writes the files asked for; returns false (after saying why) when one could not be written.
bool writeOutputs(const CommandLine& line, const StateReport& report, const DemoRecorder* recorder) {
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
            writeIndexedPng(*line.screen, *picture);
        });
    }
    if (line.state) attempt([&] { writeStateFile(*line.state, report); });
    if (recorder != nullptr && line.record) attempt([&] { recorder->save(*line.record); });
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

int runWithHost(const CommandLine& line, const WindowHosting& window, const ApplicationParts& parts,
                RunObserver* observer, Clock::time_point started) {
    if (line.editLevel && parts.runEditor == nullptr) throw BadArgument("this build has no level editor (--edit)");
    if (line.shareLevel) {
        if (parts.printShareLink == nullptr) throw BadArgument("this build makes no links (--share)");
        return parts.printShareLink(line);
    }
    const std::optional<SharedPlay> shared = prepareShared(line);
    if (line.importCode) {
        try {
            readShareCode(shareCodeInText(*line.importCode));
        } catch (const ShareCodeError& error) {
            throw BadArgument(error.what());
        }
    }
    DemoPlayer demo = loadDemoPlayer(line, shared);
    for (const auto& output : {line.record, line.screen, line.state}) checkWritable(output);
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
    // Nothing is assisted yet: every run's times may be bests.
    std::unique_ptr<BestsStore> bests = parts.openBests != nullptr ? parts.openBests(line) : nullptr;
    TimerWiring timer(line, session.log, std::move(bests), false, shared ? &shared->status : nullptr);
    std::unique_ptr<Host> host =
        makeHost(line, window, std::move(demo), recording, wavFile, stopWatch, settings.get(), timer);
    Platform platform(*host, DataFolder(line.dataFolder));
    // A shared level's cells reach the unchanged tile renderer as a level file of their
    // own; the real data folder is never written.
    std::unique_ptr<ScratchDataFolder> sharedFolder;
    if (shared) {
        sharedFolder.reset(
            new ScratchDataFolder(scratchLevelFolder(line.dataFolder, shared->status.level, shared->levelText)));
        platform.useDataFolder(DataFolder(sharedFolder->root()));
    }
    const SharedLevelStatus* sharedStatus = shared ? &shared->status : nullptr;
    // Declared after the platform so the audio thread stops before its sequencer goes.
    std::unique_ptr<SoundOutput> audio;
    if (!line.headless) audio = window.startSound(platform.sequencer(), line.mute, wavFile);

    EditorStatus editor;
    if (line.headless) observer = nullptr;
    if (observer != nullptr)
        observer->started(LiveRun{platform, session, *host, started, &editor, sharedStatus, timer.forState()});
    const ProgramEnd end = playGame(platform, session, editor, line, parts, sharedStatus);
    std::optional<std::uint64_t> underruns;
    if (audio) underruns = audio->underruns();
    audio.reset();
    timer.update();
    const double wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    const StateReport report{end,         platform.screen(), session, platform.polls(), host->clockSeconds(),
                             wallSeconds, underruns,         &editor, sharedStatus,     timer.forState()};
    if (observer != nullptr) observer->ended(report);
    const bool written = writeOutputs(line, report, recording);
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
