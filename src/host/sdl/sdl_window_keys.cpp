// The window's volume, mute, full-screen, screenshot and run link keys.
#include "host/sdl/sdl_window_keys.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "host/screenshot_files.h"
#include "host/sdl/sdl_presenter.h"
#include "host/sdl/sound_level.h"

namespace wendle {

// Turns the window's own keys into changes of the screen, sound, timer and clipboard. handle picks
// the action and answers whether the key was taken and whether the window needs drawing again.
// Most actions update the state here, pass it to the shared sound level if there is one, report it
// through tell and put up a note. The note stays until expireNote, which has to be called
// regularly, finds its time over.
SdlWindowKeys::SdlWindowKeys(const WindowOptions& options, SoundLevel* level, SdlPresenter& presenter)
    : presenter_(presenter),
      level_(level),
      volume_(std::clamp(options.volume, 0, SoundLevel::MaxVolume)),
      muted_(options.muted),
      timerShown_(options.timer && options.timerLines),
      hasTimer_(static_cast<bool>(options.timerLines)),
      changed_(options.changed) {
    if (level_ != nullptr) {
        level_->volume = volume_;
        level_->muted = muted_;
    }
}

// Kept from the game so that they do not end its waits either. Held down, only the
// volume keys repeat.
SdlWindowKeys::Outcome SdlWindowKeys::handle(const SDL_KeyboardEvent& key, const Display* display) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    const bool fresh = key.repeat == 0;
    // Cleared for each key and set by whatever changes the window, so a swallowed repeat asks for
    // no redraw.
    redraw_ = false;
    if (code == SDLK_RETURN && alt) {
        if (fresh) toggleFullscreen();
    } else if (code == SDLK_F11) {
        if (fresh) toggleMute();
    } else if (code == SDLK_F12 || code == SDLK_KP_PLUS || code == SDLK_KP_MINUS) {
        // F12 and keypad plus go up; Shift+F12 and keypad minus go down.
        const bool quieter = code == SDLK_KP_MINUS || (code == SDLK_F12 && shift);
        changeVolume(quieter ? -VolumeStep : VolumeStep);
    } else if (code == SDLK_F9 && hasTimer_) {
        if (fresh) toggleTimer();
    } else if (code == SDLK_PRINTSCREEN) {
        if (fresh) takeScreenshot(display);
    } else if (code == SDLK_l && ctrl && runLink_) {
        if (fresh) copyRunLink();
    } else {
        // F9 without timer lines and Ctrl+L without a run link end here too, and are not taken.
        return {};
    }
    return {true, redraw_};
}

bool SdlWindowKeys::expireNote(Clock::time_point now) {
    // True only when a note has just run out: it leaves the window at the next present, so the
    // caller has to draw.
    if (!note_.expire(now)) return false;
    presenter_.showNote(std::nullopt);
    return true;
}

void SdlWindowKeys::toggleFullscreen() {
    presenter_.toggleFullscreen();
    redraw_ = true;
    WindowChange change;
    // Read back after the toggle, because the presenter stays windowed if it cannot get the
    // display's bounds.
    change.fullscreen = presenter_.fullscreen();
    tell(change);
}

void SdlWindowKeys::tell(const WindowChange& change) const {
    if (changed_) changed_(change);
}

void SdlWindowKeys::changeVolume(int step) {
    // At 0 or the maximum a further step leaves the volume as it is; the note still appears, but
    // no change is reported.
    const int volume = std::clamp(volume_ + step, 0, SoundLevel::MaxVolume);
    if (volume == volume_) {
        note("Volume " + std::to_string(volume_) + " %");  // at its end: nothing changes
        return;
    }
    volume_ = volume;
    if (level_ != nullptr) level_->volume = volume_;
    WindowChange change;
    change.volume = volume_;
    tell(change);
    // Changing the volume does not lift the mute, so the note names the key that does.
    note("Volume " + std::to_string(volume_) + " %" + (muted_ ? " (muted: F11)" : ""));
}

void SdlWindowKeys::toggleMute() {
    muted_ = !muted_;
    if (level_ != nullptr) level_->muted = muted_;
    WindowChange change;
    change.muted = muted_;
    tell(change);
    note(muted_ ? std::string("Sound off") : "Sound on, volume " + std::to_string(volume_) + " %");
}

void SdlWindowKeys::showPaused(bool paused) {
    // Unlike volume and mute, a pause is not reported through tell.
    if (level_ != nullptr) level_->paused = paused;
    note(paused ? "Paused" : "Playing on");
}

void SdlWindowKeys::toggleTimer() {
    timerShown_ = !timerShown_;
    // Switching off clears the lines at once; switching on leaves them to the next showTimer.
    if (!timerShown_) presenter_.showTimer({});
    WindowChange change;
    change.timer = timerShown_;
    tell(change);
    note(timerShown_ ? "Timer on" : "Timer off");
}

void SdlWindowKeys::note(std::string text) {
    note_.show(std::move(text), Clock::now());
    presenter_.showNote(note_.text());
    redraw_ = true;
}

void SdlWindowKeys::copyRunLink() {
    // handle calls this only when runLink_ is set, so it is used unchecked.
    if (runLink_->empty()) {
        note("No run link yet: complete a level");
    } else if (SDL_SetClipboardText(runLink_->c_str()) == 0) {
        note("Run link copied");
    } else {
        note(std::string("No run link copied: ") + SDL_GetError());
    }
}

void SdlWindowKeys::takeScreenshot(const Display* display) {
    const std::optional<IndexedPicture> picture = display != nullptr ? pictureOf(*display) : std::nullopt;
    if (!picture) return;  // nothing on the screen yet
    // A failed save becomes a note and a line on stderr, and play goes on.
    try {
        const ScreenshotPaths paths = saveScreenshot(*picture, screenshotFolder(picturesLookupFromEnvironment()));
        std::fprintf(stderr, "wendle: screenshot written to %s and %s\n", paths.screen.c_str(), paths.shaped.c_str());
        note("Screenshot " + paths.screen.filename().string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wendle: no screenshot: %s\n", error.what());
        note(std::string("No screenshot: ") + error.what());
    }
}

}  // namespace wendle
