// The browser host's events, waits and frame pacing.
#include "host/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

#include "host/web/web_key_map.h"
#include "host/web/web_pause_keys.h"
#include "platform/display.h"
#include "platform/sequencer.h"

namespace wendle {

namespace {

constexpr std::uint32_t OpaqueAlpha = 0xff000000;

// The frame the page's seek bar asked for last, until the viewer takes it.
std::optional<int> askedReplayFrame;

std::uint32_t abgr(const Rgb& colour) {
    return OpaqueAlpha | (std::uint32_t{colour.b} << 16) | (std::uint32_t{colour.g} << 8) | colour.r;
}

bool isFullscreenKey(const EmscriptenKeyboardEvent& event) {
    return std::strcmp(event.key, "F11") == 0 || (std::strcmp(event.key, "Enter") == 0 && event.altKey != 0);
}

}  // namespace

WebHost::WebHost(const WindowOptions& options, std::optional<DemoPlayer> demo, DemoRecorder* recorder, MusicHold* music)
    : LiveHost(std::move(demo), recorder, WaitSlice, ShortestMusicWait),
      keyboard_(input().keyboard()),
      pacer_(options.framesPerSecond, options.speedPercent),
      music_(music),
      replayBar_(options.replayBar),
      lastYield_(Clock::now()),
      animationLoop_(new AnimationLoop{this}),
      ghostBox_(options.ghostBox) {
    keyboard_.setKeysByPosition(options.keysByPosition);
    if (options.timer) timerState_ = options.timerState;
    keyboard_.setViewerKeys(static_cast<bool>(options.replayBar));
    forwardTo(this);
    if (!web_page::hasWindow()) return;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKeyDown);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKeyUp);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onBlur);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onResize);
}

WebHost::~WebHost() {
    forwardTo(nullptr);
    if (web_page::hasWindow()) {
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    }
    if (framePending_) {
        animationLoop_->host = nullptr;
    } else {
        delete animationLoop_;
    }
}

int WebHost::onKeyDown(int, const EmscriptenKeyboardEvent* event, void* host) {
    return static_cast<WebHost*>(host)->keyDown(*event) ? EM_TRUE : EM_FALSE;
}

bool WebHost::keyDown(const EmscriptenKeyboardEvent& event) {
    // F11 and Alt+Enter belong to the page, not to the game.
    if (isFullscreenKey(event)) {
        if (event.repeat == 0) web_page::toggleFullscreen();
        return true;
    }
    // A key can come as a question of the page closes, before the next turn looks.
    followPageHolds();
    if (pauseKey(event)) return true;
    const WebKeyEvent key{event.key, event.code, event.repeat != 0, event.ctrlKey != 0 || event.metaKey != 0};
    keyboard_.setArrowKeysSteer(web_page::arrowKeysSteer());
    const bool gameKey = keyboard_.keyDown(key, now());
    input().afterEvent();
    // Keys the game never reads give their keystroke and keep their meaning in the browser.
    return gameKey && !browserKeepsKey(event.key);
}

int WebHost::onKeyUp(int, const EmscriptenKeyboardEvent* event, void* host) {
    static_cast<WebHost*>(host)->keyboard_.keyUp(event->code);
    return EM_FALSE;
}

int WebHost::onBlur(int, const EmscriptenFocusEvent*, void* host) {
    static_cast<WebHost*>(host)->input().keyboard().releaseAll();
    return EM_FALSE;
}

int WebHost::onResize(int, const EmscriptenUiEvent*, void* host) {
    auto* self = static_cast<WebHost*>(host);
    if (!self->framePending_) {
        self->framePending_ = true;
        emscripten_request_animation_frame(onAnimationFrame, self->animationLoop_);
    }
    return EM_FALSE;
}

void WebHost::requestPresent() {
    if (framePending_ || display() == nullptr) return;
    // Play redraws its frame every frame: a picture that came out as the one shown asks
    // for no animation frame, which would cost the page a frame of its own.
    if (presentedRevision_ != display()->revision()) {
        presentedRevision_ = display()->revision();
        if (shown_.update(*display())) pictureAsked_ = true;
    }
    // The ghost moves over a picture that may stand still (a figure waiting for a key).
    const bool ghostMoved = ghostBox_ && ghostBox_() != ghostShown_;
    if (!pictureAsked_ && !ghostMoved) return;
    framePending_ = true;
    emscripten_request_animation_frame(onAnimationFrame, animationLoop_);
}

int WebHost::onAnimationFrame(double, void* loop) {
    auto* animation = static_cast<AnimationLoop*>(loop);
    if (animation->host == nullptr) {
        delete animation;
        return EM_FALSE;
    }
    animation->host->framePending_ = false;
    animation->host->present();
    return EM_FALSE;
}

// At most once an animation frame, asked for only when the pixels (or the canvas's size)
// changed: drawing calls that leave the pixels as they were cost the page nothing. The
// picture drawn is the one of now, which later frames may have changed again.
void WebHost::present() {
    if (display() == nullptr || !display()->mode()) return;
    presentGhost();
    const web_page::CanvasSize size = web_page::canvasSize();
    const bool changed = shown_.update(*display());
    presentedRevision_ = display()->revision();
    if (!changed && size == presentedSize_ && !pictureAsked_) return;
    pictureAsked_ = false;
    presentedSize_ = size;
    const auto& pixels = display()->pixels();
    const auto& palette = display()->palette();
    const int width = display()->width();
    const int height = display()->height();
    rgba_.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), rgba_.begin(),
                   [&palette](PaletteIndex index) { return abgr(palette[index]); });
    const ViewRect view = letterbox(size.width, size.height, pictureAspect(width, height, false));
    web_page::drawPicture(rgba_.data(), width, height, enlargement(width, height, view, MaxTextureSize));
}

// On a canvas of its own over the picture's: the game's pixels never hold the ghost.
void WebHost::presentGhost() {
    if (!ghostBox_) return;
    std::optional<GhostBox> box = ghostBox_();
    if (box == ghostShown_) return;
    ghostShown_ = box;
    const int width = display()->width();
    const int height = display()->height();
    web_page::drawGhost(box ? ghostOutline(*box, width, height) : std::vector<OutlineStrip>{}, width, height);
}

std::optional<int> WebHost::takeReplaySeek() {
    if (replayBar_) {
        std::optional<ReplayBar> bar = replayBar_();
        if (bar != replayBarShown_ && bar) web_page::replayShown(*bar);
        replayBarShown_ = std::move(bar);
    }
    return std::exchange(askedReplayFrame, std::nullopt);
}

void WebHost::sleepFor(Clock::duration duration) {
    requestPresent();
    web_page::turnGiven();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    emscripten_sleep(static_cast<unsigned>(std::max<long long>(milliseconds, 0)));
    if (web_page::pageHidden()) pauseWhileHidden();
    followPageHolds();
    tellTimer();
    lastYield_ = Clock::now();
    input().tick(now());
}

void WebHost::tellTimer() {
    if (!timerState_) return;
    std::string state = timerState_();
    if (state == timerTold_) return;
    timerTold_ = std::move(state);
    web_page::timerChanged(timerTold_);
}

void WebHost::letTimePass(Clock::duration wait) {
    if (!passesOverWaits()) {
        sleepFor(wait);
        return;
    }
    passOver(std::max(wait, Clock::duration::zero()));
    yieldIfOverdue();
    input().tick(now());
}

// Sound that plays keeps its own pace, which the waits on the music follow.
bool WebHost::passesOverWaits() const {
    return !pacer_.paced() && input().demoPlaying() && web_page::audioSamplesWanted() < 0;
}

void WebHost::passOver(Clock::duration wait) {
    passedOver_ += wait;
    const auto due =
        static_cast<std::uint64_t>(std::chrono::duration<double>(passedOver_).count() * Sequencer::SampleRate);
    while (sequencer() != nullptr && samplesPassedOver_ < due) {
        passedOverSound_.resize(std::min<std::uint64_t>(due - samplesPassedOver_, PassOverBlock));
        sequencer()->render(passedOverSound_.data(), passedOverSound_.size());
        samplesPassedOver_ += passedOverSound_.size();
    }
    samplesPassedOver_ = due;
}

// The game stands still while its tab is hidden: the host's clock leaves that time out,
// so the frames, the typematic and the waits go on where they were, without catching up.
void WebHost::pauseWhileHidden() {
    const Clock::time_point hidden = Clock::now();
    const Clock::duration stoodBefore = input().stood(hidden);
    input().keyboard().releaseAll();
    while (web_page::pageHidden()) emscripten_sleep(static_cast<unsigned>(HiddenCheck.count()));
    // A pause that went on meanwhile has left that time out already.
    const Clock::time_point shown = Clock::now();
    hidden_ += (shown - hidden) - (input().stood(shown) - stoodBefore);
}

void WebHost::yieldIfOverdue() {
    if (Clock::now() - lastYield_ >= LongestBusy) sleepFor(Clock::duration::zero());
}

void WebHost::service() {
    input().tick(now());
    const bool changed = drawnSinceLastLook();
    // A menu's busy poll with nothing happening rests; play frames are paced by endFrame.
    const bool playing = now() - lastFrame_ < PlayGap;
    if (!playing && !changed && input().keyboard().empty()) {
        letTimePass(MenuRest);
    } else {
        yieldIfOverdue();
    }
}

void WebHost::endFrame() {
    lastFrame_ = now();
    input().frameEnded(Clock::now());
    const std::optional<Clock::time_point> next = pacer_.frameEnded(lastFrame_);
    if (next && *next - now() >= ShortestSleep) {
        sleepFor(*next - now());
    } else {
        yieldIfOverdue();
    }
}

}  // namespace wendle

// The page's seek bar: the viewer seeks to `frame` at its next look at its keys.
extern "C" EMSCRIPTEN_KEEPALIVE void wendleReplaySeek(int frame) { wendle::askedReplayFrame = frame; }
