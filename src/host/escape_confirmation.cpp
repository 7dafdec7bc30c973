// The question before a gamepad's Escape.
#include "host/escape_confirmation.h"

#include <cctype>

namespace wendle {

// Lets every second press through if it comes in time: the first stores its moment, the next
// within AnswerTime clears it and confirms, and a later one asks afresh.
bool EscapeConfirmation::confirms(Clock::time_point now) {
    if (asked_ && now - *asked_ < AnswerTime) {
        asked_.reset();
        return true;
    }
    asked_ = now;
    return false;
}

std::string EscapeConfirmation::question(std::string_view button) {
    std::string name(button);
    if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return "Press " + name + " again to end the game";
}

}  // namespace wendle
