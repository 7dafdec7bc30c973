// A replay's runs of the game: what --replay names (a demo file, a share code's proof, a
// run code's keys), one unseen run that finds its last frame, and the viewer's runs, each
// from the game's start, until one is not restarted.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/replay_host.h"
#include "demo/demo_script.h"
#include "game/game.h"
#include "host/headless/headless_host.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {

class ReplayViewer;

// A --replay or --seek value that cannot be replayed; the message says why.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The keys of a replay and where the game starts with them.
struct ReplaySource {
    std::vector<DemoStep> steps;
    std::optional<int> aloneLevel;         // a code's level (0 to 21), played alone
    std::optional<std::string> levelText;  // that level's file, when its cells are not the shipped ones
    bool fromCode = false;                 // a stranger's keys: their run is bounded by work
};

// A demo file when one is at `text`; else a run code or link, or a share code or link
// with a proof. ReplayError when it is none of them.
ReplaySource readReplaySource(const std::filesystem::path& dataFolder, const std::string& text);

struct ReplaySetup {
    std::filesystem::path dataFolder;
    int warpLevel = 0;
    int framesPerSecond = 0;
    double timeLimitSeconds = 0;
    ReplaySource source;
    bool colourAssist = false;  // the kill colours shown apart, as the player asked
};

// One run of the game from its start, on a headless host whose frames the viewer is told of.
class ReplayPass {
public:
    // viewer: null for a run that only counts the frames.
    ReplayPass(const ReplaySetup& setup, ReplayViewer* viewer);
    ReplayPass(const ReplayPass&) = delete;
    ReplayPass& operator=(const ReplayPass&) = delete;

    // Runs the game until it ends; a ReplayRestart passes through.
    ProgramEnd run();

    Platform& platform() { return platform_; }
    const GameSession& session() const { return session_; }
    const Host& host() const { return host_; }
    int frames() const { return host_.frames(); }
    bool pastWorkLimit() const { return headless_.pastWorkLimit(); }

private:
    HeadlessHost headless_;
    ReplayHost host_;
    Platform platform_;
    GameSession session_;
    GameOptions options_;
};

// What --replay and --seek ask for, found before anything opens.
struct ReplayPlan {
    ReplaySetup setup;
    int last = 0;             // the replay's last frame
    std::optional<int> seek;  // the frame to stand paused at first
};

// The setup (its source read from `replay`), its last frame and --seek's frame;
// ReplayError when any is refused.
ReplayPlan planReplay(ReplaySetup setup, const std::string& replay, const std::optional<std::string>& seek);

// The replay's last frame, found by one run unseen. ReplayError when it has no play frame
// or its run goes past the work a code's keys may take.
int replayFrameCount(const ReplaySetup& setup);

// --seek's frame: a number from 1 to `end`, or "end"; nothing without one. ReplayError
// for a frame past the end.
std::optional<int> seekFrame(const std::optional<std::string>& seek, int end);

// Runs the game until a run ends that the viewer did not restart; `end` is how it ended.
// starting, if given, is told of each run before it starts.
std::unique_ptr<ReplayPass> runViewedReplay(const ReplaySetup& setup, ReplayViewer& viewer, ProgramEnd& end,
                                            const std::function<void(ReplayPass&)>& starting = {});

}  // namespace wendle
