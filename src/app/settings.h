// The player's settings as a small text file of "key = value" lines: the window's size
// and shape, the sound's volume, the arrow keys, and the gamepad's buttons. Reading never
// fails: a line it cannot use is reported and its key keeps its default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/gamepad_keys.h"

namespace wendle {

struct Settings {
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 16;
    static constexpr int MaxVolume = 100;

    int scale = 3;
    bool fullscreen = false;
    bool squarePixels = false;
    bool mute = false;
    int volume = MaxVolume;       // percent
    bool arrowKeysSteer = false;  // the game's rules read only the letters
    bool keysByPosition = false;  // the letters and digits where a QWERTY keyboard has them
    bool colourAssist = false;    // lava shown apart from grass for red-green deficient eyes
    bool pauseOnFocusLoss = true;
    bool timer = false;   // the run timer over the window's border
    bool ghost = false;   // the level's proof raced as an outline over the picture
    bool rewind = false;  // Backspace in play goes back a second
    ButtonKeys buttons = defaultButtonKeys();
    std::string shareBase;  // the page's address in links; empty: the project's own

    bool operator==(const Settings&) const = default;
};

struct SettingsProblem {
    int line = 0;  // from 1
    std::string text;
};

struct SettingsRead {
    Settings settings;
    std::vector<SettingsProblem> problems;
};

SettingsRead parseSettings(std::string_view text);

// The whole file, every setting spelled out, so that a player sees what can be changed.
std::string formatSettings(const Settings& settings);

// One line for standard error about the problems of `file`; empty when there are none.
std::string settingsWarning(const std::string& file, const std::vector<SettingsProblem>& problems);

}  // namespace wendle
