// One attempt: frames until an outcome fires, each ended by the host and a poll of the keys.
#include "play/play_loop.h"

#include <optional>
#include <string>

#include "platform/keystrokes.h"
#include "platform/platform.h"
#include "play/attempt_rewind.h"
#include "play/play_frame.h"
#include "play/play_keys.h"

namespace wendle {

namespace {

// Ends the frame and polls; with rewind practice on, each Backspace goes back a second
// first and the frame it lands on is ended and polled in its place.
std::string endAndPoll(Platform& platform, RunLog& log, std::optional<AttemptRewind>& rewind, RunState& run) {
    while (true) {
        platform.endFrame();
        std::string key = platform.pollKey();
        if (!rewind || key != keys::Backspace) {
            if (rewind) rewind->polled(key);
            return key;
        }
        log.frame = rewind->rewind(platform, run, log.frame);
        ++log.rewinds;
    }
}

}  // namespace

LevelOutcome playLevel(Platform& platform, RunState& run, RunLog& log) {
    std::optional<AttemptRewind> rewind;
    if (log.rewindOn) rewind.emplace(platform, run);
    bool repaintNext = true;
    log.frame = 0;
    while (true) {
        ++log.frame;
        if (auto outcome = playFrame(platform, run, repaintNext)) return *outcome;
        repaintNext = false;
        switch (applyKey(endAndPoll(platform, log, rewind, run), run)) {
            case KeyEffect::Repaint: repaintNext = true; break;
            case KeyEffect::EndProgram: platform.endProgram();  // never returns
            case KeyEffect::None: break;
        }
    }
}

}  // namespace wendle
