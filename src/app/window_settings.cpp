// The window's settings between file, command line and window.
#include "app/window_settings.h"

#include <iostream>
#include <stdexcept>
#include <utility>

#include "app/settings_file.h"

namespace wendle {

WindowSettings::WindowSettings(std::optional<std::filesystem::path> path, std::unique_ptr<FileSystem> files)
    : path_(std::move(path)), files_(std::move(files)) {
    if (!path_) return;
    LoadedSettings loaded = loadSettings(*path_);
    settings_ = std::move(loaded.settings);
    if (!loaded.warning.empty()) std::cerr << loaded.warning << '\n';
}

// The command line can only ask for more than the file: a flag given turns its setting on.
WindowOptions WindowSettings::options(const CommandLine& line) {
    WindowOptions options;
    options.framesPerSecond = line.framesPerSecond;
    options.scale = line.scaleGiven ? line.scale : settings_.scale;
    options.fullscreen = line.fullscreen || settings_.fullscreen;
    options.squarePixels = line.squarePixels || settings_.squarePixels;
    options.volume = settings_.volume;
    options.muted = settings_.mute;
    options.arrowKeysSteer = settings_.arrowKeysSteer;
    options.keysByPosition = line.keysByPosition || settings_.keysByPosition;
    options.colourAssist = line.colourAssist || settings_.colourAssist;
    options.pauseOnFocusLoss = settings_.pauseOnFocusLoss;
    options.buttonKeys = settings_.buttons;
    options.timer = line.timer || settings_.timer;
    options.ghost = line.ghost || settings_.ghost;
    options.changed = [this](const WindowChange& change) { this->change(change); };
    return options;
}

// Only what the player changed is taken over: a value the command line overrode for this
// run stays in the file as the file had it.
void WindowSettings::change(const WindowChange& change) {
    if (change.fullscreen) settings_.fullscreen = *change.fullscreen;
    if (change.volume) settings_.volume = *change.volume;
    if (change.muted) settings_.mute = *change.muted;
    if (change.timer) settings_.timer = *change.timer;
    if (!path_ || !files_) return;
    try {
        saveSettings(*files_, *path_, settings_);
        saveFailed_ = false;
    } catch (const std::runtime_error& error) {
        // Said once, not on every key press of a player who cannot do anything about it.
        if (!saveFailed_) std::cerr << "wendle: settings not saved: " << error.what() << '\n';
        saveFailed_ = true;
    }
}

}  // namespace wendle
