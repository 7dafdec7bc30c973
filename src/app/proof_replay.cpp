// The replay: one level file in a scratch folder, so the level after the proven one is
// missing and the replay stops there with a fatal error, if the demo has not run out.
#include "app/proof_replay.h"

#include "game/game.h"
#include "host/demo_player.h"
#include "host/headless/headless_host.h"
#include "levels/level_catalogue.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

constexpr std::string_view TitlePictureName = "wendle.PED";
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

// The first outcome decides the proof: the replay stops at the next poll, so a proof
// that fails costs no more than its first attempt.
struct ProofDecided {};

class FirstOutcomeTap : public PollTap {
public:
    explicit FirstOutcomeTap(const RunLog& log) : log_(log) {}
    void polled(const std::string&) override {
        if (!log_.events.empty()) throw ProofDecided{};
    }

private:
    const RunLog& log_;
};

void runQuietly(Platform& platform, GameSession& session, int level) {
    FirstOutcomeTap tap(session.log);
    platform.setPollTap(&tap);
    try {
        runProgram(platform, session, GameOptions{level});
    } catch (const ProofDecided&) {
        // Completed or not, the first attempt has ended.
    } catch (const FatalError&) {
        // The level after the proven one is not in the scratch folder: the replay is over.
    } catch (const ProgramEnd&) {
        // The demo ran out or the time limit passed.
    }
    platform.setPollTap(nullptr);
}

}  // namespace

ScratchDataFolder scratchLevelFolder(const std::filesystem::path& dataFolder, int level, std::string_view levelText) {
    return ScratchDataFolder(levelFileName(static_cast<float>(level)), levelText, titlePicture(dataFolder));
}

std::optional<int> proofCompletionFrame(const std::filesystem::path& dataFolder, int level, std::string_view levelText,
                                        std::vector<DemoStep> steps) {
    const ScratchDataFolder scratch = scratchLevelFolder(dataFolder, level, levelText);
    HeadlessHost host(HeadlessOptions{ProofFramesPerSecond, ProofTimeLimitSeconds}, DemoPlayer(std::move(steps)));
    Platform platform(host, DataFolder(scratch.root()));
    GameSession session;
    runQuietly(platform, session, level);
    const auto& events = session.log.events;
    if (events.empty() || events.front().level != level || events.front().attempt != 1 ||
        events.front().outcome != LevelOutcome::Completed)
        return std::nullopt;
    return events.front().frame;
}

}  // namespace wendle
