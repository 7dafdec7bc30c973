// Demo playback: one token per poll, presses at waits.
#include "demo/demo_player.h"

#include "demo/demo_recorder.h"

namespace wendle {

// Walks the demo's steps with a position and a count of how much of the current step is used, so a
// run such as p*3 serves three polls without being unpacked. Polls and waits share that position:
// a key that ends a wait stays there, marked by keyPressed_, until a poll takes it or
// dropPressedKey removes it. Using a unit clears the mark, so one key is never dropped twice.
void DemoPlayer::useOne() {
    keyPressed_ = false;
    if (++usedOfCurrent_ >= steps_[at_].count) {
        ++at_;
        usedOfCurrent_ = 0;
    }
}

std::optional<std::string> DemoPlayer::nextPoll() {
    const DemoStep* step = current();
    if (step == nullptr) return std::nullopt;
    std::string result = step->kind == DemoStep::Kind::Key ? step->key : std::string{};
    useOne();
    return result;
}

DemoPlayer::WaitEnd DemoPlayer::atWait(bool timed) {
    for (;;) {
        const DemoStep* step = current();
        if (step == nullptr) return timed ? WaitEnd::TimeRunsOut : WaitEnd::RanOut;
        switch (step->kind) {
            case DemoStep::Kind::Key: keyPressed_ = true; return WaitEnd::KeyPressed;
            case DemoStep::Kind::Shift: useOne(); return WaitEnd::ShiftPressed;
            case DemoStep::Kind::Empty:
                if (timed) return WaitEnd::TimeRunsOut;
                // Skip the whole run of empty polls at once.
                ++at_;
                // Earlier polls may have used part of this run; a leftover 2 would cut the next
                // step short by two.
                usedOfCurrent_ = 0;
                break;
        }
    }
}

void DemoPlayer::dropPressedKey() {
    if (keyPressed_) useOne();
}

bool waitOnDemo(DemoPlayer& demo, double seconds, DemoRecorder* recorder,
                const std::function<void(double)>& letTimePass) {
    // Zero seconds still counts as a timed wait; only a negative value waits for a press.
    switch (demo.atWait(seconds >= 0)) {
        case DemoPlayer::WaitEnd::KeyPressed: return true;
        case DemoPlayer::WaitEnd::ShiftPressed:
            if (recorder != nullptr) recorder->shiftPress();
            return true;
        case DemoPlayer::WaitEnd::TimeRunsOut: letTimePass(seconds); return true;
        case DemoPlayer::WaitEnd::RanOut: break;
    }
    return false;
}

void recordPoll(DemoRecorder& recorder, const std::optional<std::string>& key) { recorder.poll(key.value_or("")); }

}  // namespace wendle
