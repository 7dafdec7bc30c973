// The run controller's level start and the play loop, unchanged, over a scratch data
// folder. Escape would end the program inside the play loop, so the poll tap takes it
// before the loop sees it.
#include "editor/test_play.h"

#include "levels/scratch_data_folder.h"
#include "game/game.h"
#include "game/ending_screen.h"
#include "game/level_attempt.h"
#include "levels/level_catalogue.h"
#include "platform/platform.h"

namespace wendle {

namespace {

constexpr float TestCharacter = 1;
constexpr std::string_view EscapeKey = "\x1b";

struct TestPlayEscaped {};

class RecordingTap : public PollTap {
public:
    void polled(const std::string& key) override {
        polls.push_back(key);
        if (key == EscapeKey) throw TestPlayEscaped{};
    }
    std::vector<std::string> polls;
};

// Puts the platform back as the editor had it, however the attempt ends.
class PlatformOverlay {
public:
    PlatformOverlay(Platform& platform, const std::filesystem::path& root, PollTap& tap)
        : platform_(platform), real_(platform.data()) {
        platform_.useDataFolder(DataFolder(root));
        platform_.setPollTap(&tap);
    }
    ~PlatformOverlay() {
        platform_.setPollTap(nullptr);
        platform_.useDataFolder(real_);
    }
    PlatformOverlay(const PlatformOverlay&) = delete;
    PlatformOverlay& operator=(const PlatformOverlay&) = delete;

private:
    Platform& platform_;
    DataFolder real_;
};

}  // namespace

TestPlayResult testPlay(Platform& platform, GameSession& session, int level, std::string_view levelText) {
    const ScratchDataFolder scratch(levelFileName(static_cast<float>(level)), levelText);
    RecordingTap tap;
    TestPlayResult result;
    RunState& run = session.run;
    RunLog& log = session.log;
    {
        const PlatformOverlay overlay(platform, scratch.root(), tap);
        run.character = TestCharacter;
        run.difficulty = NormalDifficulty;
        run.attempts = FirstAttempt;
        run.level = static_cast<float>(level);
        try {
            result.outcome = attemptLevel(platform, run, log);
        } catch (const TestPlayEscaped&) {
            result.outcome.reset();
        }
    }
    result.frame = result.outcome ? log.events.back().frame : log.frame;
    log.frame = 0;
    result.polls = std::move(tap.polls);
    return result;
}

}  // namespace wendle
