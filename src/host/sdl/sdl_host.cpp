// The window host's event pump, waits and frame pacing.
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

#include "host/screenshot_files.h"
#include "host/sdl/sdl_pause_events.h"
#include "host/sdl/sdl_presenter.h"
#include "host/sdl/sound_level.h"
#include "platform/display.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"

namespace wendle {

SdlHost::SdlHost(const WindowOptions& options, std::optional<DemoPlayer> demo, DemoRecorder* recorder,
                 SoundLevel* level)
    : presenter_(
          std::make_unique<SdlPresenter>(PresenterOptions{options.scale, options.fullscreen, options.squarePixels})),
      input_(std::move(demo), recorder, *this, std::chrono::milliseconds(WaitSliceMilliseconds)),
      keyboard_(input_.keyboard()),
      gamepads_(options.buttonKeys),
      level_(level),
      volume_(std::clamp(options.volume, 0, SoundLevel::MaxVolume)),
      muted_(options.muted),
      changed_(options.changed),
      pointer_(options.squarePixels),
      pacer_(options.framesPerSecond, options.speedPercent),
      started_(Clock::now()) {
    keyboard_.setArrowKeysSteer(options.arrowKeysSteer);
    input_.setPauseOnFocusLoss(options.pauseOnFocusLoss);
    if (level_ != nullptr) {
        level_->volume = volume_;
        level_->muted = muted_;
    }
    SDL_StartTextInput();
}

SdlHost::~SdlHost() { SDL_StopTextInput(); }

void SdlHost::attach(const Display& display, Sequencer& sequencer) {
    display_ = &display;
    sequencer_ = &sequencer;
}

double SdlHost::clockSeconds() const { return std::chrono::duration<double>(now() - started_).count(); }

void SdlHost::windowClosed() {
    if (closesHeld_) {
        closeRequested_ = true;
        return;
    }
    if (sequencer_ != nullptr) sequencer_->stop();
    throw ProgramEnd{0, EndReason::EndProgram, {}};
}

void SdlHost::setTitle(const std::string& title) { presenter_->setTitle(title); }

void SdlHost::handle(const SDL_Event& event) {
    const bool wasPaused = input_.paused();
    const bool pauseOnly = takePauseEvent(event, input_, Clock::now());
    if (input_.paused() != wasPaused) pauseChanged();
    if (pauseOnly) return;
    switch (event.type) {
        case SDL_QUIT: windowClosed(); return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.keyboard().releaseAll();
            presenter_->windowChanged();
            needsPresent_ = true;
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: needsPresent_ = true; return;
        case SDL_KEYDOWN:
            if (windowKey(event.key)) return;
            break;
        default:
            if (pointer_.handle(event, display_)) return;
            if (gamepads_.handle(event, input_.keyboard(), Clock::now())) {
                input_.afterEvent();
                return;
            }
            break;
    }
    keyboard_.handle(event, Clock::now());
    input_.afterEvent();
}

// Alt+Enter full screen, F11 mute, F12 louder and Shift+F12 quieter (or keypad + and -),
// PrintScreen a screenshot: keys the game never reads, kept from it so that they do not
// end its waits either.
bool SdlHost::windowKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    const bool fresh = key.repeat == 0;
    if (code == SDLK_RETURN && alt) {
        if (!fresh) return true;
        presenter_->toggleFullscreen();
        needsPresent_ = true;
        WindowChange change;
        change.fullscreen = presenter_->fullscreen();
        tell(change);
    } else if (code == SDLK_F11) {
        if (fresh) toggleMute();
    } else if (code == SDLK_F12 || code == SDLK_KP_PLUS || code == SDLK_KP_MINUS) {
        const bool quieter = code == SDLK_KP_MINUS || (code == SDLK_F12 && shift);
        changeVolume(quieter ? -VolumeStep : VolumeStep);
    } else if (code == SDLK_PRINTSCREEN) {
        if (fresh) takeScreenshot();
    } else {
        return false;
    }
    return true;
}

void SdlHost::pauseChanged() {
    if (level_ != nullptr) level_->paused = input_.paused();
    note(input_.paused() ? "Paused" : "Playing on");
}

void SdlHost::tell(const WindowChange& change) const {
    if (changed_) changed_(change);
}

void SdlHost::changeVolume(int step) {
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
    note("Volume " + std::to_string(volume_) + " %" + (muted_ ? " (muted: F11)" : ""));
}

void SdlHost::toggleMute() {
    muted_ = !muted_;
    if (level_ != nullptr) level_->muted = muted_;
    WindowChange change;
    change.muted = muted_;
    tell(change);
    note(muted_ ? std::string("Sound off") : "Sound on, volume " + std::to_string(volume_) + " %");
}

void SdlHost::note(std::string text) {
    note_.show(std::move(text), Clock::now());
    presenter_->showNote(note_.text());
    needsPresent_ = true;
}

void SdlHost::takeScreenshot() {
    const std::optional<IndexedPicture> picture = display_ != nullptr ? pictureOf(*display_) : std::nullopt;
    if (!picture) return;  // nothing on the screen yet
    try {
        const ScreenshotPaths paths = saveScreenshot(*picture, screenshotFolder(picturesLookupFromEnvironment()));
        std::fprintf(stderr, "wendle: screenshot written to %s and %s\n", paths.screen.c_str(), paths.shaped.c_str());
        note("Screenshot " + paths.screen.filename().string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wendle: no screenshot: %s\n", error.what());
        note(std::string("No screenshot: ") + error.what());
    }
}

bool SdlHost::pumpEvents(int waitMilliseconds) {
    SDL_Event event;
    bool any = false;
    if (waitMilliseconds > 0) {
        // A rest that ran out found the queue empty after pumping it: a second pump
        // at once would cost as much again and find nothing.
        any = SDL_WaitEventTimeout(&event, waitMilliseconds) != 0;
        if (any) handle(event);
    }
    while ((any || waitMilliseconds <= 0) && SDL_PollEvent(&event) != 0) {
        handle(event);
        any = true;
    }
    lastPump_ = Clock::now();
    input_.tick(lastPump_);
    presentIfDue(lastPump_);
    return any;
}

// A wait's slice: at least a millisecond, SDL's finest wait, and no longer than until a
// picture still to be shown falls due.
void SdlHost::pump(Clock::duration wait) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
    const int longest = restBeforePresent(Clock::now(), WaitSliceMilliseconds);
    pumpEvents(static_cast<int>(std::clamp<long long>(milliseconds, 1, longest)));
}

void SdlHost::presentIfDue(Clock::time_point now) {
    if (display_ == nullptr || now - lastPresent_ < PresentInterval) return;
    if (note_.expire(now)) {
        presenter_->showNote(std::nullopt);
        needsPresent_ = true;
    }
    if (!needsPresent_ && display_->revision() == presentedRevision_) return;
    presentedRevision_ = display_->revision();
    // Play redraws its frame every frame: a picture that came out as the one shown is
    // not shown again (the window's own changes are, whatever the picture).
    if (!shown_.update(*display_) && !needsPresent_) return;
    presenter_->present(*display_, needsPresent_);
    needsPresent_ = false;
    lastPresent_ = now;
}

int SdlHost::restBeforePresent(Clock::time_point now, int longest) const {
    const bool pending = display_ != nullptr && (needsPresent_ || display_->revision() != presentedRevision_);
    if (!pending) return longest;
    const auto due = std::chrono::ceil<std::chrono::milliseconds>(lastPresent_ + PresentInterval - now).count();
    return static_cast<int>(std::clamp<long long>(due, 1, longest));
}

void SdlHost::service() {
    const auto start = Clock::now();
    if (start - lastFrame_ < PlayGap && start - lastPump_ < PlayPumpInterval) {
        presentIfDue(start);
        return;
    }
    const bool changed = display_ != nullptr && display_->revision() != servicedRevision_;
    if (display_ != nullptr) servicedRevision_ = display_->revision();
    const bool any = pumpEvents(0);
    // A busy poll with nothing happening rests a moment on the event queue.
    const bool drawingPending = display_ != nullptr && display_->revision() != presentedRevision_;
    const auto now = Clock::now();
    if (any || changed || !input_.keyboard().empty() || drawingPending) {
        lastActivity_ = now;
        return;
    }
    // A demo's polls keep their pace: each idle one rests the short wait.
    const bool resting = !input_.demoPlaying() && now - lastActivity_ >= ActiveSpell;
    pumpEvents(resting ? RestingWaitMilliseconds : IdleWaitMilliseconds);
}

std::optional<std::string> SdlHost::takeKeystroke() { return input_.takeKeystroke(); }

void SdlHost::clearKeystrokes() { input_.clearKeystrokes(); }

void SdlHost::waitForKeyPress(double seconds) { input_.waitForKeyPress(seconds); }

void SdlHost::idle(double seconds) {
    input_.idle(std::max(seconds, std::chrono::duration<double>(ShortestMusicWait).count()));
}

void SdlHost::endFrame() {
    lastFrame_ = Clock::now();
    input_.frameEnded(lastFrame_);
    if (auto next = pacer_.frameEnded(lastFrame_)) std::this_thread::sleep_until(*next);
}

bool SdlHost::copyText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace wendle
