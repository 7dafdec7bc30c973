// The speed's value is read strictly: "50", never "+50", " 50", "5e1" or "50.0".
#include "app/speed_option.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/frame_rate.h"

namespace wendle {

namespace {

constexpr std::size_t MaxDigits = 3;

std::string speedPercent(std::string& text) {
    const std::string range = std::to_string(SlowestSpeedPercent) + " to " + std::to_string(FullSpeedPercent);
    const bool digits = !text.empty() && text.size() <= MaxDigits && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (digits) {
        const int value = std::stoi(text);
        // Handed on without its leading zeros, which would read as octal.
        if (value >= SlowestSpeedPercent && value <= FullSpeedPercent) {
            text = std::to_string(value);
            return {};
        }
    }
    return "The speed " + text + " is not a whole number of per cent from " + range;
}

}  // namespace

void addSpeedOption(CLI::App& app, int& percent) {
    app.add_option("--speed", percent,
                   "play frames at P per cent of --fps, " + std::to_string(SlowestSpeedPercent) +
                       " to 100; below 100 the run is assisted and makes no proof")
        ->type_name("P")
        ->transform(CLI::Validator(speedPercent, "PERCENT"))
        ->capture_default_str();
}

}  // namespace wendle
