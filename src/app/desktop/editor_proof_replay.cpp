// A proof replay is a run of its own: a headless host on the demo, a platform over a
// scratch data folder holding the edited level and the real title picture, and the game
// from its title with the run starting at the level, as `--warp N` starts it.
#include "app/desktop/editor_proof_replay.h"

#include "editor/scratch_folder.h"
#include "game/game.h"
#include "host/demo_player.h"
#include "host/demo_recorder.h"
#include "host/demo_script.h"
#include "host/headless/headless_host.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr std::string_view TitlePictureName = "wendle.PED";
// Title option 1, character 1, normal mode: the keys before the level's first frame.
constexpr std::string_view StartKeys = "1 1 n    # play, first character, normal mode\n";
constexpr int ProofFramesPerSecond = 200;
// A proof is one attempt at one level; a replay that runs longer than this is no proof.
constexpr double ProofTimeLimitSeconds = 600;

std::filesystem::path titlePicture(const std::filesystem::path& dataFolder) {
    try {
        return DataFolder(dataFolder).resolve(TitlePictureName);
    } catch (const FatalError&) {
        return {};  // the replay then stops at the title with a fatal error: no proof
    }
}

void runQuietly(Platform& platform, GameSession& session, int level) {
    try {
        runProgram(platform, session, GameOptions{level});
    } catch (const FatalError&) {
        // The level after the proven one is not in the scratch folder: the replay is over.
    } catch (const ProgramEnd&) {
        // The demo ran out or the time limit passed.
    }
}

}  // namespace

std::string HeadlessProofReplayer::demoFor(int level, std::string_view fileName,
                                           const std::vector<std::string>& polls) const {
    DemoRecorder recorder;
    for (const std::string& poll : polls) recorder.poll(poll);
    const std::string shown = std::to_string(shownLevel(level));
    return "# Level " + shown + " (" + std::string(fileName) + "): made by the level editor; run with --warp " + shown +
           "\n" + std::string(StartKeys) + recorder.text();
}

bool HeadlessProofReplayer::completes(int level, std::string_view levelText, std::string_view demoText) const {
    std::vector<DemoStep> steps;
    try {
        steps = parseDemo(demoText, "the proof");
    } catch (const DemoError&) {
        return false;
    }
    const ScratchDataFolder scratch(levelFileName(static_cast<float>(level)), levelText, titlePicture(dataFolder_));
    HeadlessHost host(HeadlessOptions{ProofFramesPerSecond, ProofTimeLimitSeconds}, DemoPlayer(std::move(steps)));
    Platform platform(host, DataFolder(scratch.root()));
    GameSession session;
    runQuietly(platform, session, level);
    const auto& events = session.log.events;
    return !events.empty() && events.front().level == level && events.front().attempt == 1 &&
           events.front().outcome == LevelOutcome::Completed;
}

}  // namespace wendle
