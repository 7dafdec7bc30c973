// The speed's value is read strictly: "50", never "+50", " 50", "5e1" or "50.0".
#include "app/speed_option.h"

#include <optional>
#include <string>

#include "app/strict_numbers.h"
#include "platform/frame_rate.h"

namespace wendle {

namespace {

// Adds --speed to the option table. The typed text passes through speedPercent before CLI11
// converts it into the caller's int.
constexpr std::size_t MaxDigits = 3;

// CLI11 takes an empty result as acceptance and any other text as the error. Being a transform, it
// may also rewrite the text in place: "050" becomes "50", while "0050" is refused for its length
// alone, before its value is looked at.
std::string speedPercent(std::string& text) {
    const std::string range = std::to_string(SlowestSpeedPercent) + " to " + std::to_string(FullSpeedPercent);
    const std::optional<int> value =
        text.size() <= MaxDigits ? strictWhole(text, SlowestSpeedPercent, FullSpeedPercent) : std::nullopt;
    if (value) {
        text = std::to_string(*value);  // without its leading zeros, which would read as octal
        return {};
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
