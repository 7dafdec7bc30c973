// The replay's runs: each one the unchanged game over a headless host from the title.
#include "app/replay_run.h"

#include <system_error>

#include "app/editor_proof_text.h"
#include "app/proof_replay.h"
#include "app/replay_viewer.h"
#include "app/run_links.h"
#include "share/run_code.h"
#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"

namespace wendle {

namespace {

// The work one level's proof may take; a whole game's demo is the player's own file.
std::uint64_t workLimitOf(const ReplaySource& source) { return source.fromCode ? ProofWorkLimit : 0; }

// With the error_code overload, text the file system rejects, such as an overlong share code,
// gives false instead of throwing, so the code branches still get their turn.
bool namesFile(const std::string& text) {
    std::error_code error;
    return std::filesystem::is_regular_file(text, error);
}

// A run code's mark is the first letter of its text: "R1.".
bool looksLikeRunCode(const std::string& text) {
    const std::string code = runCodeInText(text);
    // A link counts by its "run=" wherever it stands; rfind from 0 tests only the first character.
    return text.find("run=") != std::string::npos || code.rfind('R', 0) == 0;
}

// The level text is set only when the code carries cells of its own; without them the level is
// still played alone, but from the shipped folder.
ReplaySource runSource(const std::filesystem::path& dataFolder, const std::string& text) {
    const RunPlay run = prepareRunPlay(dataFolder, text);
    const int level = run.check.level;
    ReplaySource source;
    source.steps = proofStepsOfKeys(level, run.code.keys);
    source.aloneLevel = level;
    if (run.code.cells) source.levelText = run.levelText;
    source.fromCode = true;
    return source;
}

ReplaySource shareSource(const std::string& text) {
    SharedLevel shared = readShareCode(shareCodeInText(text));
    if (!shared.proof) throw ReplayError("the share code has no proof to replay");
    ReplaySource source;
    source.steps = std::move(*shared.proof);
    // Shared levels count from 1 and the game's from 0, so level 22 becomes 21.
    source.aloneLevel = shared.level - 1;
    source.levelText = levelFileOfSharedCells(shared.cells);
    source.fromCode = true;
    return source;
}

// Both fields are needed: a demo has neither, and a run code without cells has only the level.
DataFolder folderOf(const ReplaySetup& setup) {
    const ReplaySource& source = setup.source;
    if (source.aloneLevel && source.levelText)
        return sharedLevelFolder(setup.dataFolder, *source.aloneLevel, *source.levelText);
    return DataFolder(setup.dataFolder);
}

}  // namespace

ReplaySource readReplaySource(const std::filesystem::path& dataFolder, const std::string& text) {
    try {
        // The file test comes first, so a demo whose name resembles a code is still read as a
        // demo.
        if (namesFile(text)) return ReplaySource{loadDemo(text), std::nullopt, std::nullopt, false};
        if (looksLikeRunCode(text)) return runSource(dataFolder, text);
        return shareSource(text);
    } catch (const DemoError& error) {
        throw ReplayError(error.what());
    } catch (const ShareCodeError& error) {
        throw ReplayError(std::string(error.what()) + " (--replay takes a demo file, a share code or a run code)");
    }
}

// Members are built in declaration order, and each takes the one before: host_ keeps a reference
// to headless_, and platform_ is made over host_. Reordering them in the class would hand out
// unbuilt objects.
ReplayPass::ReplayPass(const ReplaySetup& setup, ReplayViewer* viewer)
    : headless_(HeadlessOptions{setup.framesPerSecond, setup.timeLimitSeconds, workLimitOf(setup.source)},
                DemoPlayer(setup.source.steps)),
      host_(headless_, viewer),
      platform_(host_, folderOf(setup)),
      options_{setup.warpLevel, setup.source.aloneLevel} {
    host_.watch(session_.log);
    platform_.screen().setColourAssist(setup.colourAssist);
}

ProgramEnd ReplayPass::run() {
    try {
        // The inner try is needed because a handler's own throw skips its sibling handlers: a
        // ProgramEnd thrown while reporting a FatalError reaches the outer catch.
        try {
            runProgram(platform_, session_, options_);
        } catch (const FatalError& error) {
            platform_.fatalError(error.message(), error.where(), error.hostDetail());
        }
    } catch (const ProgramEnd& end) {
        return end;
    }
}

int replayFrameCount(const ReplaySetup& setup) {
    ReplayPass pass(setup, nullptr);
    pass.run();
    // Checked before the count, since a run cut off by the limit may have counted frames that are
    // not the whole replay.
    if (pass.pastWorkLimit()) throw ReplayError("the replay is refused: " + pastWorkLimitReason());
    if (pass.frames() == 0) throw ReplayError("the replay has no play frame to show");
    return pass.frames();
}

std::optional<int> seekFrame(const std::optional<std::string>& seek, int end) {
    if (!seek) return std::nullopt;
    if (*seek == "end") return end;
    const int frame = std::stoi(*seek);  // the command line took only whole numbers from 1
    // With 500 frames, "500" is accepted and "501" refused.
    if (frame > end) throw ReplayError("--seek " + *seek + " is past the replay's last frame, " + std::to_string(end));
    return frame;
}

ReplayPlan planReplay(ReplaySetup setup, const std::string& replay, const std::optional<std::string>& seek) {
    ReplayPlan plan;
    // The order matters: the counting run plays the source read here, the seek is checked against
    // its count, and setup is moved away last.
    setup.source = readReplaySource(setup.dataFolder, replay);
    plan.last = replayFrameCount(setup);
    plan.seek = seekFrame(seek, plan.last);
    plan.setup = std::move(setup);
    return plan;
}

std::unique_ptr<ReplayPass> runViewedReplay(const ReplaySetup& setup, ReplayViewer& viewer, ProgramEnd& end,
                                            const std::function<void(ReplayPass&)>& starting) {
    // The viewer outlives the passes, so a seek from frame 500 back to 300 keeps its target while
    // restarted() zeroes the frame count. The abandoned pass is destroyed before the next is
    // built, so `starting` must be told of each new one. `end` is set only by the run that
    // finishes.
    for (;;) {
        auto pass = std::make_unique<ReplayPass>(setup, &viewer);
        viewer.restarted();
        if (starting) starting(*pass);
        try {
            end = pass->run();
            return pass;
        } catch (const ReplayRestart&) {}
    }
}

}  // namespace wendle
