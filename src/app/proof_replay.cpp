// The replay: one level file in a folder in memory, so the level after the proven one is
// missing and the replay stops there with a fatal error, if the demo has not run out.
#include "app/proof_replay.h"

#include "app/editor_proof_text.h"
#include "demo/demo_player.h"
#include "demo/demo_recorder.h"
#include "game/game.h"
#include "host/headless/headless_host.h"
#include "levels/level_catalogue.h"
#include "levels/level_in_memory.h"
#include "platform/data_folder.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {

std::string pastWorkLimitReason() {
    return "it runs past the work a proof of one level may take (" + std::to_string(ProofWorkLimit) +
           " polls, waits, frames and pauses)";
}

namespace {

constexpr int ProofFramesPerSecond = 200;
// A proof is one attempt at one level; a replay that runs longer than this is no proof.
constexpr double ProofTimeLimitSeconds = 600;
// The whole game, every level at its first attempt: about ten minutes of play.
constexpr double WholeGameTimeLimitSeconds = 3600;
constexpr std::uint64_t WholeGameWorkLimit = LevelCount * ProofWorkLimit;
constexpr int FirstLevel = 0;

std::filesystem::path titlePicture(const std::filesystem::path& dataFolder) {
    try {
        return DataFolder(dataFolder).resolve(TitlePictureFile);
    } catch (const FatalError&) {
        return {};  // the replay then stops at the title with a fatal error: no proof
    }
}

// The replay stops at the first poll where the run's outcomes decide it, so a proof that
// fails costs no more than its first attempt.
struct ProofDecided {};
using Decides = bool (*)(const RunLog&);

// A proof of one level is decided by its first outcome.
bool anyOutcome(const RunLog& log) { return !log.events.empty(); }
// The whole game is lost at its first outcome that is no completion.
bool anyFailure(const RunLog& log) {
    return !log.events.empty() && log.events.back().outcome != LevelOutcome::Completed;
}

// Until the replay is decided, each poll is a subclass's to watch.
class DecidingTap : public PollTap {
public:
    DecidingTap(const RunLog& log, Decides decides) : log_(log), decides_(decides) {}
    void polled(const std::string&) final {
        if (decides_(log_)) throw ProofDecided{};
        undecided();
    }

protected:
    virtual void undecided() {}

private:
    const RunLog& log_;
    Decides decides_;
};

// Where the figure stands at each poll of the first attempt's frames, until its outcome.
class FigureTraceTap final : public DecidingTap {
public:
    explicit FigureTraceTap(const GameSession& session) : DecidingTap(session.log, anyOutcome), session_(session) {}
    FigureTrace& trace() { return trace_; }

private:
    void undecided() override {
        const int frame = session_.log.frame;
        if (frame == 0) return;
        const RunState& run = session_.run;
        trace_.resize(static_cast<std::size_t>(frame));
        trace_.back() = FigureAt{run.figureX, run.figureY, run.direction};
    }

    const GameSession& session_;
    FigureTrace trace_;
};

// The demo replayed headless over a folder in memory, from `startLevel`, until the tap
// decides, a fatal error (a level the folder lacks), the demo's end, the time limit or
// the work limit; true when it ran past the work limit.
bool replayed(const DataFolder& data, const std::vector<DemoStep>& steps, int startLevel, double timeLimitSeconds,
              std::uint64_t workLimit, GameSession& session, PollTap& tap) {
    HeadlessHost host(HeadlessOptions{ProofFramesPerSecond, timeLimitSeconds, workLimit}, DemoPlayer(steps));
    Platform platform(host, data);
    platform.setPollTap(&tap);
    try {
        runProgram(platform, session, GameOptions{startLevel});
    } catch (const ProofDecided&) {
    } catch (const FatalError&) {
    } catch (const ProgramEnd&) {}
    platform.setPollTap(nullptr);
    return host.pastWorkLimit();
}

bool completesFirstAttempt(const RunLog& log, int level) {
    const auto& events = log.events;
    return !events.empty() && events.front().level == level && events.front().attempt == 1 &&
           events.front().outcome == LevelOutcome::Completed;
}

}  // namespace

DataFolder sharedLevelFolder(const std::filesystem::path& dataFolder, int level, std::string_view levelText) {
    return levelInMemory(levelFileName(static_cast<float>(level)), levelText, titlePicture(dataFolder));
}

ProofDemo HeadlessProofReplayer::demoFor(int level, std::string_view fileName,
                                         const std::vector<std::string>& polls) const {
    DemoRecorder recorder;
    for (const std::string& poll : polls) recorder.poll(poll);
    return editorProofOfPolls(level, fileName, recorder.steps());
}

ProofVerdict HeadlessProofReplayer::verdict(int level, std::string_view levelText,
                                            const std::vector<DemoStep>& steps) const {
    const DataFolder data = sharedLevelFolder(dataFolder_, level, levelText);
    GameSession session;
    DecidingTap tap(session.log, anyOutcome);
    const bool pastWorkLimit = replayed(data, steps, level, ProofTimeLimitSeconds, ProofWorkLimit, session, tap);
    if (!completesFirstAttempt(session.log, level)) return ProofVerdict{std::nullopt, pastWorkLimit};
    return ProofVerdict{session.log.events.front().frame, false};
}

std::optional<FigureTrace> HeadlessProofReplayer::figureTrace(int level, std::string_view levelText,
                                                              const std::vector<DemoStep>& steps) const {
    const DataFolder data = sharedLevelFolder(dataFolder_, level, levelText);
    GameSession session;
    FigureTraceTap tap(session);
    replayed(data, steps, level, ProofTimeLimitSeconds, ProofWorkLimit, session, tap);
    if (!completesFirstAttempt(session.log, level)) return std::nullopt;
    return std::move(tap.trace());
}

bool HeadlessProofReplayer::wholeGameCompletes(int level, std::string_view levelText,
                                               const std::vector<DemoStep>& steps) const {
    // Every other level as the data folder has it, this one as given.
    const DataFolder data = levelAmongTheOthers(dataFolder_, levelFileName(static_cast<float>(level)), levelText,
                                                titlePicture(dataFolder_));
    GameSession session;
    DecidingTap tap(session.log, anyFailure);
    replayed(data, steps, FirstLevel, WholeGameTimeLimitSeconds, WholeGameWorkLimit, session, tap);
    const auto& events = session.log.events;
    if (events.size() != static_cast<std::size_t>(LevelCount)) return false;
    for (int each = 0; each < LevelCount; ++each) {
        const OutcomeEvent& event = events[static_cast<std::size_t>(each)];
        if (event.level != each || event.attempt != 1 || event.outcome != LevelOutcome::Completed) return false;
    }
    return true;
}

}  // namespace wendle
