// Fuzz target: settings files, read and written back, which must read the same again;
// their warning holds printable characters only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsRead read = parseSettings(text);
    const Settings& settings = read.settings;
    if (settings.scale < Settings::MinScale || settings.scale > Settings::MaxScale) std::abort();
    if (settings.volume < 0 || settings.volume > Settings::MaxVolume) std::abort();
    for (const auto& [button, key] : settings.buttons) {
        if (!isGamepadButtonName(button) || key.empty()) std::abort();
    }
    int lastLine = 0;
    for (const SettingsProblem& problem : read.problems) {
        if (problem.line <= lastLine || problem.text.empty()) std::abort();  // one per line, in order
        lastLine = problem.line;
    }
    const std::string warning = settingsWarning("settings.ini", read.problems);
    if (!warning.empty() == read.problems.empty()) std::abort();
    // The warning goes to a terminal: nothing from the file reaches it unescaped.
    for (const char c : warning) {
        if (static_cast<unsigned char>(c) < ' ' || static_cast<unsigned char>(c) > '~') std::abort();
    }
    const SettingsRead again = parseSettings(formatSettings(settings));
    if (!again.problems.empty() || !(again.settings == settings)) std::abort();
    return 0;
}
