// The typematic's schedule.
#include "host/typematic.h"

namespace wendle {

namespace {

// Keeps one held key and the time of its next repeat, which due() moves forward. The period is cut
// to whole clock ticks: 33,333,333 ns on a nanosecond clock.
constexpr auto RepeatPeriod = std::chrono::duration_cast<Typematic::Clock::duration>(
    std::chrono::duration<double>(1.0 / Typematic::RepeatsPerSecond));

}  // namespace

void Typematic::press(int keyId, std::optional<std::string> keystroke, Clock::time_point now) {
    held_ = Held{keyId, std::move(keystroke), now + Delay};
}

void Typematic::setKeystroke(int keyId, std::string keystroke) {
    if (held_ && held_->keyId == keyId) held_->keystroke = std::move(keystroke);
}

void Typematic::release(int keyId) {
    if (held_ && held_->keyId == keyId) held_.reset();
}

Typematic::Repeats Typematic::due(Clock::time_point now) {
    Repeats repeats;
    if (!held_) return repeats;
    // next moves past now even once count is capped, so a backlog is dropped, not paid out later.
    // Pressed at 0 and asked at 400 ms, five periods pass, three are reported and next is about
    // 417 ms.
    while (held_->next <= now) {
        held_->next += RepeatPeriod;
        if (repeats.count < MaxCatchUp) ++repeats.count;
    }
    repeats.keystroke = held_->keystroke;
    return repeats;
}

}  // namespace wendle
