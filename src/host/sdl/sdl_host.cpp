// The window host's event pump, waits and frame pacing.
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "host/demo_recorder.h"
#include "host/sdl/sdl_presenter.h"
#include "platform/display.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"

namespace wendle {

SdlHost::SdlHost(const WindowOptions& options, std::optional<DemoPlayer> demo, DemoRecorder* recorder)
    : presenter_(
          std::make_unique<SdlPresenter>(PresenterOptions{options.scale, options.fullscreen, options.squarePixels})),
      pointer_(options.squarePixels),
      pacer_(options.framesPerSecond),
      demo_(std::move(demo)),
      recorder_(recorder),
      started_(Clock::now()) {
    SDL_StartTextInput();
}

SdlHost::~SdlHost() { SDL_StopTextInput(); }

void SdlHost::attach(const Display& display, Sequencer& sequencer) {
    display_ = &display;
    sequencer_ = &sequencer;
}

double SdlHost::clockSeconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

void SdlHost::windowClosed() {
    if (sequencer_ != nullptr) sequencer_->stop();
    throw ProgramEnd{0, EndReason::EndProgram, {}};
}

void SdlHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: windowClosed();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard_.releaseAll();
            needsPresent_ = true;
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: needsPresent_ = true; return;
        case SDL_KEYDOWN:
            // Alt+Enter belongs to the window, not to the game.
            if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0) {
                if (event.key.repeat == 0) presenter_->toggleFullscreen();
                return;
            }
            break;
        default:
            if (pointer_.handle(event, display_)) return;
            break;
    }
    keyboard_.handle(event, Clock::now());
    // While a demo plays, it alone gives the keys.
    if (demoPlaying()) keyboard_.clear();
}

bool SdlHost::pump(int waitMilliseconds) {
    SDL_Event event;
    bool any = false;
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds) != 0) {
        handle(event);
        any = true;
    }
    while (SDL_PollEvent(&event) != 0) {
        handle(event);
        any = true;
    }
    keyboard_.tick(Clock::now());
    if (demoPlaying()) keyboard_.clear();
    presentIfDue(Clock::now());
    return any;
}

void SdlHost::presentIfDue(Clock::time_point now) {
    if (display_ == nullptr || now - lastPresent_ < PresentInterval) return;
    if (!needsPresent_ && display_->revision() == presentedRevision_) return;
    presenter_->present(*display_);
    presentedRevision_ = display_->revision();
    needsPresent_ = false;
    lastPresent_ = now;
}

void SdlHost::service() {
    const bool changed = display_ != nullptr && display_->revision() != servicedRevision_;
    if (display_ != nullptr) servicedRevision_ = display_->revision();
    const bool any = pump(0);
    // A busy poll with nothing happening rests a moment on the event queue.
    const bool drawingPending = display_ != nullptr && display_->revision() != presentedRevision_;
    if (!any && !changed && keyboard_.empty() && !drawingPending) pump(IdleWaitMilliseconds);
}

std::optional<std::string> SdlHost::takeKeystroke() {
    if (demoPlaying()) {
        std::optional<std::string> result = demo_->nextPoll();
        if (recorder_ != nullptr) recorder_->poll(result.value_or(""));
        if (result && result->empty()) return std::nullopt;
        return result;
    }
    std::optional<std::string> key = keyboard_.take();
    if (recorder_ != nullptr) recorder_->poll(key.value_or(""));
    return key;
}

void SdlHost::clearKeystrokes() {
    keyboard_.clear();
    if (demo_) demo_->dropPressedKey();
}

void SdlHost::waitForKeyPress(double seconds) {
    if (demoPlaying() && waitOnDemo(*demo_, seconds, recorder_, [this](double time) { idle(time); })) return;
    waitOnKeyboard(seconds);  // no demo, or it ran out: the keyboard takes over
}

void SdlHost::waitOnKeyboard(double seconds) {
    std::optional<Clock::time_point> end;
    if (seconds >= 0) end = deadlineAfter(seconds);
    // Keys pressed before the wait may still sit in SDL's queue: they join the keystroke
    // queue first, so that, like any key already waiting, they do not end the wait.
    pump(0);
    const std::uint64_t givenBefore = keyboard_.keystrokesGiven();
    keyboard_.clearPressSignal();
    const bool pressed = pumpUntil(end, true);
    if (pressed && recorder_ != nullptr && keyboard_.keystrokesGiven() == givenBefore) recorder_->shiftPress();
}

void SdlHost::idle(double seconds) { pumpUntil(deadlineAfter(seconds), false); }

SdlHost::Clock::time_point SdlHost::deadlineAfter(double seconds) {
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

bool SdlHost::pumpUntil(std::optional<Clock::time_point> end, bool untilPress) {
    for (;;) {
        if (untilPress && keyboard_.pressSignalled()) return true;
        const auto now = Clock::now();
        if (end && now >= *end) return false;
        int slice = WaitSliceMilliseconds;
        if (end) {
            // Short slices keep the window live; the last one ends on the deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*end - now).count();
            slice = static_cast<int>(std::clamp<long long>(left, 1, WaitSliceMilliseconds));
        }
        pump(slice);
    }
}

void SdlHost::endFrame() {
    if (auto next = pacer_.frameEnded(Clock::now())) std::this_thread::sleep_until(*next);
}

}  // namespace wendle
