// Escape from a gamepad asks first. A pad's buttons are pressed by accident far more
// often than a keyboard's Escape, and Escape ends the game at once; so the first press
// only asks (the window shows the question as a note) and a second press of the button
// while the question is up ends the game.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "host/window_note.h"

namespace wendle {

class EscapeConfirmation {
public:
    using Clock = std::chrono::steady_clock;
    // As long as the window's note shows the question.
    static constexpr Clock::duration AnswerTime = WindowNote::ShowFor;

    // True when this press answers an open question (the Escape goes to the game); false
    // when it asks, after which the question is open for AnswerTime.
    bool confirms(Clock::time_point now);

    // "Press Back again to end the game" for the button of that settings name ("back").
    static std::string question(std::string_view button);

private:
    std::optional<Clock::time_point> asked_;
};

}  // namespace wendle
