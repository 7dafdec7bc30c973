// The window's own keys, which the game never sees: Alt+Enter full screen, F11 mute, F12
// louder and Shift+F12 quieter (or keypad + and -), PrintScreen a screenshot, F9 the run
// timer, and, with run links, Ctrl+L the run link to the clipboard. Each says what it did
// in a short note over the window's border.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "host/window_hosting.h"
#include "host/window_note.h"

struct SDL_KeyboardEvent;

namespace wendle {

class Display;
class SdlPresenter;
struct SoundLevel;

class SdlWindowKeys {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int VolumeStep = 10;  // percent

    // level, optional, is where the volume and mute keys set the sound's; it and the
    // presenter must outlive the keys.
    SdlWindowKeys(const WindowOptions& options, SoundLevel* level, SdlPresenter& presenter);

    struct Outcome {
        bool ours = false;    // the key was the window's: the game must not see it
        bool redraw = false;  // the window must be drawn again (a note, full screen)
    };
    // display: what a screenshot shows, if there is one yet.
    Outcome handle(const SDL_KeyboardEvent& key, const Display* display);
    // What Ctrl+L copies from now on ("": nothing yet); until the first offer the key is the game's.
    void offerRunLink(const std::string& link) { runLink_ = link; }
    // True, once, when the note's time has run out and the window must be drawn without it.
    bool expireNote(Clock::time_point now);
    // A note over the window's border from elsewhere (a gamepad's question); the window
    // must then be drawn again.
    void showNote(std::string text) { note(std::move(text)); }
    // The sound stands still with the game, and the player is told.
    void showPaused(bool paused);
    // The run timer is to be shown.
    bool timerShown() const { return timerShown_; }

private:
    void toggleFullscreen();
    void changeVolume(int step);
    void toggleMute();
    void toggleTimer();
    void takeScreenshot(const Display* display);
    void copyRunLink();
    void note(std::string text);
    void tell(const WindowChange& change) const;

    SdlPresenter& presenter_;
    SoundLevel* level_;
    int volume_;
    bool muted_;
    bool timerShown_;
    bool hasTimer_;  // the run gives the timer's lines
    std::function<void(const WindowChange&)> changed_;
    WindowNote note_;
    std::optional<std::string> runLink_;
    bool redraw_ = false;  // what the key being handled did asks for a new picture
};

}  // namespace wendle
