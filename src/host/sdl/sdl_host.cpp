// The window host's event pump, waits and frame pacing.
#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "host/sdl/sdl_pause_events.h"
#include "host/sdl/sdl_presenter.h"
#include "host/sdl/window_loss.h"
#include "host/stop_signals.h"
#include "platform/display.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"

namespace wendle {

SdlHost::SdlHost(const WindowOptions& options, std::optional<DemoPlayer> demo, DemoRecorder* recorder,
                 SoundLevel* level)
    : LiveHost(std::move(demo), recorder, std::chrono::milliseconds(WaitSliceMilliseconds), ShortestMusicWait),
      presenter_(
          std::make_unique<SdlPresenter>(PresenterOptions{options.scale, options.fullscreen, options.squarePixels})),
      windowKeys_(options, level, *presenter_),
      keyboard_(input().keyboard()),
      gamepads_(options.buttonKeys,
                [this](std::string question) {
                    windowKeys_.showNote(std::move(question));
                    needsPresent_ = true;
                }),
      pointer_(options.squarePixels),
      pacer_(options.framesPerSecond, options.speedPercent),
      timerLines_(options.timerLines),
      ghostBox_(options.ghostBox),
      replayBar_(options.replayBar) {
    keyboard_.setArrowKeysSteer(options.arrowKeysSteer);
    keyboard_.setViewerKeys(static_cast<bool>(replayBar_));
    keyboard_.setKeysByPosition(options.keysByPosition);
    input().setPauseOnFocusLoss(options.pauseOnFocusLoss);
    SDL_StartTextInput();
}

SdlHost::~SdlHost() {
    if (windowLoss() == WindowLoss::NotLost) SDL_StopTextInput();
}

void SdlHost::windowClosed() {
    if (closesHeld_) {
        closeRequested_ = true;
        return;
    }
    if (sequencer() != nullptr) sequencer()->stop();
    throw ProgramEnd{0, EndReason::EndProgram, {}};
}

// Once: the editor's answer to the end may still call on the host, whose window is gone.
void SdlHost::endIfWindowLost() {
    const WindowLoss loss = windowLoss();
    if (loss == WindowLoss::NotLost || windowLossTold_) return;
    windowLossTold_ = true;
    std::fprintf(
        stderr, "wendle: %s: the program ends\n",
        loss == WindowLoss::Connection ? "the connection to the display was lost" : "the window was destroyed");
    requestStop();
    if (sequencer() != nullptr) sequencer()->stop();
    throw ProgramEnd{WindowLostStatus, EndReason::EndProgram, {}};
}

void SdlHost::setTitle(const std::string& title) { presenter_->setTitle(title); }

void SdlHost::pauseChanged() {
    windowKeys_.showPaused(input().paused());
    needsPresent_ = true;
}

void SdlHost::handle(const SDL_Event& event) {
    const bool wasPaused = input().paused();
    const bool pauseOnly = takePauseEvent(event, input(), Clock::now());
    if (input().paused() != wasPaused) pauseChanged();
    if (pauseOnly) return;
    switch (event.type) {
        case SDL_QUIT: windowClosed(); return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().keyboard().releaseAll();
            presenter_->windowChanged();
            needsPresent_ = true;
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: needsPresent_ = true; return;
        case SDL_KEYDOWN: {
            const SdlWindowKeys::Outcome outcome = windowKeys_.handle(event.key, display());
            needsPresent_ = needsPresent_ || outcome.redraw;
            if (outcome.ours) return;
            break;
        }
        default:
            if (pointer_.handle(event, display())) return;
            if (gamepads_.handle(event, input().keyboard(), Clock::now())) {
                input().afterEvent();
                return;
            }
            break;
    }
    keyboard_.handle(event, Clock::now());
    input().afterEvent();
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
    endIfWindowLost();
    lastPump_ = Clock::now();
    input().tick(lastPump_);
    presentIfDue(lastPump_);
    return any;
}

// A wait's slice: at least a millisecond, SDL's finest wait, and no longer than until a
// picture still to be shown falls due.
void SdlHost::pumpFor(Clock::duration wait) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
    const int longest = restBeforePresent(Clock::now(), WaitSliceMilliseconds);
    pumpEvents(static_cast<int>(std::clamp<long long>(milliseconds, 1, longest)));
}

void SdlHost::presentIfDue(Clock::time_point now) {
    if (display() == nullptr || now - lastPresent_ < PresentInterval) return;
    if (windowKeys_.expireNote(now)) needsPresent_ = true;
    if (windowKeys_.timerShown()) {
        showTimerLines(now);
    } else {
        timerLinesShown_.clear();
    }
    if (ghostBox_) showGhost();
    showReplayBar();
    if (!needsPresent_ && display()->revision() == presentedRevision_) return;
    presentedRevision_ = display()->revision();
    // Play redraws its frame every frame: a picture that came out as the one shown is
    // not shown again (the window's own changes are, whatever the picture).
    if (!shown_.update(*display()) && !needsPresent_) return;
    presenter_->present(*display());
    needsPresent_ = false;
    lastPresent_ = now;
}

// The timer moves while the picture stands still (a figure waiting for a key): new lines
// are a reason to present on their own.
void SdlHost::showTimerLines(Clock::time_point now) {
    if (now - lastTimerLook_ < PresentInterval) return;  // the pumps come far oftener than presents
    lastTimerLook_ = now;
    std::vector<std::string> lines = timerLines_();
    if (lines == timerLinesShown_) return;
    presenter_->showTimer(lines);
    timerLinesShown_ = std::move(lines);
    needsPresent_ = true;
}

void SdlHost::showGhost() {
    std::optional<GhostBox> box = ghostBox_();
    if (box == ghostShown_) return;
    presenter_->showGhost(box);
    ghostShown_ = box;
    needsPresent_ = true;
}

void SdlHost::showReplayBar() {
    if (!replayBar_) return;
    std::optional<ReplayBar> bar = replayBar_();
    if (bar == replayBarShown_) return;
    presenter_->showReplayBar(bar);
    replayBarShown_ = std::move(bar);
    needsPresent_ = true;
}

int SdlHost::restBeforePresent(Clock::time_point now, int longest) const {
    const bool pending = display() != nullptr && (needsPresent_ || display()->revision() != presentedRevision_);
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
    const bool changed = drawnSinceLastLook();
    const bool any = pumpEvents(0);
    // A busy poll with nothing happening rests a moment on the event queue.
    const bool drawingPending = display() != nullptr && display()->revision() != presentedRevision_;
    const auto now = Clock::now();
    if (any || changed || !input().keyboard().empty() || drawingPending) {
        lastActivity_ = now;
        return;
    }
    // A demo's polls keep their pace: each idle one rests the short wait.
    const bool resting = !input().demoPlaying() && now - lastActivity_ >= ActiveSpell;
    pumpEvents(resting ? RestingWaitMilliseconds : IdleWaitMilliseconds);
}

void SdlHost::endFrame() {
    lastFrame_ = Clock::now();
    input().frameEnded(lastFrame_);
    if (auto next = pacer_.frameEnded(lastFrame_)) restUntil(*next);
}

// The frame's picture is shown first: a wait shows what is due only once it ends.
void SdlHost::restUntil(Clock::time_point next) {
    presentIfDue(Clock::now());
    for (;;) {
        const auto left = std::chrono::floor<std::chrono::milliseconds>(next - Clock::now() - FrameRestMargin);
        if (left.count() < 1) break;
        pumpEvents(restBeforePresent(Clock::now(), static_cast<int>(left.count())));
    }
    std::this_thread::sleep_until(next);
    pumpEvents(0);  // the keys of the slept stretch are this frame's too
}

bool SdlHost::copyText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace wendle
