// Driver order for SDL's video and audio.
#include "host/sdl/sdl_drivers.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace wendle {

namespace {

// Windows on these are seen by nobody; SDL falls back on them when no display answers,
// and a player would wait on a program that seems to hang. Named in SDL_VIDEODRIVER
// they are what was asked for.
constexpr std::array<std::string_view, 3> InvisibleVideoDrivers = {"offscreen", "dummy", "evdev"};

bool environmentHas(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): nothing here sets the environment
    return value != nullptr && *value != '\0';
}

// Wayland's library complains about XDG_RUNTIME_DIR before it finds there is no compositor.
bool videoDriverCanWork(std::string_view name) {
    if (std::find(InvisibleVideoDrivers.begin(), InvisibleVideoDrivers.end(), name) != InvisibleVideoDrivers.end())
        return false;
    return name != "wayland" || environmentHas("WAYLAND_DISPLAY");
}

// Drivers that reach the sound card itself rather than a sound server. Without a card
// they fail noisily: ALSA's configuration prints its failure to find card 0 line by line,
// and sndio falls back on ALSA.
constexpr std::array<std::string_view, 3> SoundCardDrivers = {"alsa", "sndio", "dsp"};

bool hasSoundCard() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcmC")) return true;
    }
    return false;
}

// Drivers that make no sound are taken only when named: "disk" writes a file into the
// working folder, and the exact timer serves better than "dummy".
constexpr std::array<std::string_view, 2> SilentAudioDrivers = {"dummy", "disk"};

bool audioDriverCanWork(std::string_view name) {
    if (std::find(SilentAudioDrivers.begin(), SilentAudioDrivers.end(), name) != SilentAudioDrivers.end()) return false;
    const bool needsCard = std::find(SoundCardDrivers.begin(), SoundCardDrivers.end(), name) != SoundCardDrivers.end();
    return !needsCard || hasSoundCard();
}

// Tries SDL's own driver order, skipping drivers that cannot work, each through the hint
// SDL reads at initialisation; the hint is cleared again afterwards.
bool initOnFirstDriver(Uint32 subsystem, const char* hint, int count, const char* (*driverName)(int),
                       const std::function<bool(std::string_view)>& canWork) {
    bool started = false;
    for (int i = 0; i < count && !started; ++i) {
        const char* name = driverName(i);
        if (name == nullptr || !canWork(name)) continue;
        SDL_SetHint(hint, name);
        started = SDL_InitSubSystem(subsystem) == 0;
    }
    SDL_ResetHint(hint);
    return started;
}

// Docks and task bars match a window to its desktop entry by the window's class (X11)
// or application id (Wayland): the desktop entry's name. SDL reads them when the video
// starts; a class the player set in the environment stays.
constexpr const char* DesktopId = "org.example.Wendle";
constexpr std::array<const char*, 2> WindowClassVariables = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};

void nameTheWindowClass() {
    for (const char* variable : WindowClassVariables) SDL_setenv(variable, DesktopId, 0);
}

}  // namespace

void initVideo() {
    nameTheWindowClass();
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        return;
    }
    if (!initOnFirstDriver(SDL_INIT_VIDEO, SDL_HINT_VIDEODRIVER, SDL_GetNumVideoDrivers(), SDL_GetVideoDriver,
                           videoDriverCanWork)) {
        throw std::runtime_error(
            "cannot open a window: no display answered (is DISPLAY or WAYLAND_DISPLAY set?); "
            "--headless plays without one");
    }
}

std::string initAudio() {
    if (SDL_GetHint(SDL_HINT_AUDIODRIVER) != nullptr) {
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? std::string() : std::string(SDL_GetError());
    }
    if (initOnFirstDriver(SDL_INIT_AUDIO, SDL_HINT_AUDIODRIVER, SDL_GetNumAudioDrivers(), SDL_GetAudioDriver,
                          audioDriverCanWork))
        return {};
    return "no sound card or sound server answered";
}

}  // namespace wendle
