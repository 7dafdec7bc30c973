// Runs the real wendle binary headless in a child process and reads back its state and screen.
#include "support/run_wendle.h"

#include <png.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/atomic_file.h"
#include "platform/sequencer.h"
#include "support/png_reader.h"
#include "support/file_bytes.h"

extern char** environ;

namespace wendle::testing {

namespace {

namespace fs = std::filesystem;

// A folder of its own for one run, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "wendle-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

// Called with the child's id once it runs; returns when the child may be waited for.
using WhileRunning = std::function<void(pid_t)>;

struct ChildEnd {
    int status = 0;          // the exit status, 128 + the signal when it was killed
    long peakKilobytes = 0;  // from the child's own resource use
};

ChildEnd runChild(std::vector<std::string> args, const fs::path& errorFile, const WhileRunning& whileRunning) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
    if (whileRunning) whileRunning(child);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR) throw std::runtime_error("lost the child process");
    }
    // A killed program's status as a shell reports it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), usage.ru_maxrss};
}

void readScreen(const fs::path& path, WendleRun& run) {
    if (!fs::exists(path)) return;  // no picture: the program ended before any mode
    ReadPng picture = readPng(path);
    if (picture.error.empty() && (picture.colourType != PNG_COLOR_TYPE_PALETTE || picture.bitDepth != 8)) {
        picture.error = "not an 8-bit indexed picture";
    }
    if (!picture.error.empty()) {
        run.errors += "(test runner: unreadable screen PNG " + picture.error + ")\n";
        return;
    }
    run.width = picture.width;
    run.height = picture.height;
    run.screen = std::move(picture.indices);
}

// The header, then 16-bit mono samples at the sequencer's rate.
constexpr std::uintmax_t WavHeaderBytes = 44;
constexpr double WavBytesPerSecond = Sequencer::SampleRate * 2.0;
// Only a guard against a run that never writes sound: the signal is then sent anyway.
constexpr auto LongestWaitForSound = std::chrono::seconds(120);
constexpr auto SoundPollInterval = std::chrono::milliseconds(10);

// The size of the file a running program is writing as `file`: its temporary beside it,
// where the bytes go until the run ends.
std::uintmax_t writtenSoFar(const fs::path& file) {
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (!isTemporaryOf(entry->path().filename().string(), file.filename().string())) continue;
        std::error_code ignored;
        const std::uintmax_t size = fs::file_size(entry->path(), ignored);
        if (!ignored) return size;
    }
    return 0;
}

// Waits until the file holds `bytes` or the child has ended; the child is not reaped.
void waitForFileSize(pid_t child, const fs::path& file, std::uintmax_t bytes) {
    const auto giveUp = std::chrono::steady_clock::now() + LongestWaitForSound;
    while (std::chrono::steady_clock::now() < giveUp) {
        siginfo_t info{};
        const bool ended = waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
        if (ended && info.si_pid == child) return;
        if (writtenSoFar(file) > bytes) return;
        std::this_thread::sleep_for(SoundPollInterval);
    }
}

// input: the options that say where the keys come from.
WendleRun runWith(const TempFolder& folder, const std::vector<std::string>& input,
                  const std::vector<std::string>& extraArgs, const WhileRunning& whileRunning) {
    const fs::path stateFile = folder / "state.json";
    const fs::path screenFile = folder / "screen.png";
    const fs::path errorFile = folder / "stderr.txt";
    std::vector<std::string> args{WENDLE_BINARY, "--headless"};
    args.insert(args.end(), input.begin(), input.end());
    args.insert(args.end(), {"--state", stateFile.string(), "--screen", screenFile.string()});
    bool dataGiven = false;
    for (const std::string& arg : extraArgs) dataGiven = dataGiven || arg == "--data";
    if (!dataGiven) args.insert(args.end(), {"--data", WENDLE_SOURCE_DATA});
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    WendleRun run;
    const ChildEnd end = runChild(args, errorFile, whileRunning);
    run.status = end.status;
    run.peakKilobytes = end.peakKilobytes;
    run.errors = fileBytes(errorFile);
    const std::string state = fileBytes(stateFile);
    if (!state.empty()) run.state = nlohmann::json::parse(state, nullptr, false);
    readScreen(screenFile, run);
    return run;
}

WendleRun runIn(const TempFolder& folder, const std::string& demo, const std::vector<std::string>& extraArgs,
                const WhileRunning& whileRunning) {
    const fs::path demoFile = folder / "run.demo";
    std::ofstream(demoFile, std::ios::binary) << demo;
    return runWith(folder, {"--demo", demoFile.string()}, extraArgs, whileRunning);
}

}  // namespace

WendleRun runWendleReplay(const std::string& replay, const std::vector<std::string>& extraArgs) {
    TempFolder folder;
    return runWith(folder, {"--replay", replay}, extraArgs, {});
}

WendleRun runWendle(const std::string& demo, const std::vector<std::string>& extraArgs) {
    TempFolder folder;
    return runIn(folder, demo, extraArgs, {});
}

WendleRun runWendleAndSignal(const std::string& demo, int signal, double audioSeconds,
                             const std::vector<std::string>& extraArgs) {
    TempFolder folder;
    const fs::path audio = folder / "audio.wav";
    std::vector<std::string> args = extraArgs;
    args.insert(args.end(), {"--audio", audio.string()});
    const auto bytes = WavHeaderBytes + static_cast<std::uintmax_t>(audioSeconds * WavBytesPerSecond);
    return runIn(folder, demo, args, [&](pid_t child) {
        waitForFileSize(child, audio, bytes);
        ::kill(child, signal);
    });
}

int runWendleQuietly(const std::vector<std::string>& args) {
    std::vector<std::string> command{WENDLE_BINARY};
    command.insert(command.end(), args.begin(), args.end());
    return runChild(command, "/dev/null", {}).status;
}

std::string fixturePath(const std::string& relative) { return std::string(WENDLE_FIXTURES) + "/" + relative; }

}  // namespace wendle::testing
