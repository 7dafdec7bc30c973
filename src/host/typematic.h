// The game's own key repeat: a held key repeats after 250 ms, 30 times a second,
// whatever the desktop's repeat settings are.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace wendle {

class Typematic {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Delay{250};
    static constexpr int RepeatsPerSecond = 30;
    // After a stall (a long drawing between services) only a few repeats are made up.
    static constexpr int MaxCatchUp = 3;

    // A key went down; it becomes the held key. keystroke is what each repeat queues
    // (nothing for a modifier, whose repeats only signal a press).
    void press(int keyId, std::optional<std::string> keystroke, Clock::time_point now);
    // The held key produced its character later (text input follows its key-down).
    void setKeystroke(int keyId, std::string keystroke);
    void release(int keyId);
    void releaseAll() { held_.reset(); }

    // The repeats due by `now`, each a key press; the keystroke they queue, if any.
    struct Repeats {
        int count = 0;
        std::optional<std::string> keystroke;
    };
    Repeats due(Clock::time_point now);

private:
    struct Held {
        int keyId;
        std::optional<std::string> keystroke;
        Clock::time_point next;
    };
    std::optional<Held> held_;
};

}  // namespace wendle
