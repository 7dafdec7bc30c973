// Hands out a demo one poll at a time and answers the game's waits from it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "demo/demo_script.h"

namespace wendle {

class DemoRecorder;

class DemoPlayer {
public:
    DemoPlayer() = default;
    explicit DemoPlayer(std::vector<DemoStep> steps) : steps_(std::move(steps)) {}

    // The next poll's result: a key, "" for an empty poll (a Shift press met at a poll
    // is one too: it queues nothing), or nothing once the demo has run out.
    std::optional<std::string> nextPoll();

    enum class WaitEnd {
        KeyPressed,    // the next token is a key: it ends the wait and stays for the next poll
        ShiftPressed,  // a <shift> ended the wait; it is used up
        TimeRunsOut,   // no press: a timed wait runs its full time
        RanOut,        // an untimed wait found no key before the demo's end
    };
    // What ends a wait now. Empty polls cannot happen while the game waits, so an
    // untimed wait skips them up to the next press; a timed wait leaves them for the polls.
    WaitEnd atWait(bool timed);

    // Drops a key that ended a wait and is still waiting for its poll, as a cleared
    // keyboard queue drops it.
    void dropPressedKey();

    bool exhausted() const { return at_ >= steps_.size(); }

private:
    const DemoStep* current() const { return exhausted() ? nullptr : &steps_[at_]; }
    void useOne();

    std::vector<DemoStep> steps_;
    std::size_t at_ = 0;
    std::uint64_t usedOfCurrent_ = 0;
    bool keyPressed_ = false;  // the current key has ended a wait and not been polled yet
};

// A host's wait while a demo plays: a key or a <shift> ends it at once (the <shift> is
// recorded, when there is a recorder), a timed wait with no press next lets its time
// pass through `letTimePass`. False when the demo ran out before an untimed wait's
// press: the host must end the wait some other way.
bool waitOnDemo(DemoPlayer& demo, double seconds, DemoRecorder* recorder,
                const std::function<void(double)>& letTimePass);

// A poll's result handed to the recorder: "" for an empty one.
void recordPoll(DemoRecorder& recorder, const std::optional<std::string>& key);

// A window host's poll: the demo's next result while it lasts (an empty poll gives
// nothing), then the keyboard's; each recorded, when there is a recorder. A template, so
// that the keyboard's call is made directly: the page's build would send a call through
// a std::function, which must be destroyed after it, through the exceptions' stubs.
template <class TakeFromKeyboard>
std::optional<std::string> pollDemoThenKeyboard(std::optional<DemoPlayer>& demo, DemoRecorder* recorder,
                                                TakeFromKeyboard&& takeFromKeyboard) {
    std::optional<std::string> key = demo && !demo->exhausted() ? demo->nextPoll() : takeFromKeyboard();
    if (recorder != nullptr) recordPoll(*recorder, key);
    if (key && key->empty()) return std::nullopt;
    return key;
}

}  // namespace wendle
