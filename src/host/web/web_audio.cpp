// The page's sound: the sequencer's samples to the audio output, or on the clock.
#include "host/web/web_audio.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include "host/web/web_page.h"
#include "platform/sequencer.h"

namespace wendle {

namespace {

// The page's test hook asks how much the sequencer has rendered so far.
const WebAudio* liveAudio = nullptr;
// Each WebAudio adds its count here as it is destroyed, so the total the hook reports doesn't drop
// back when a run ends.
std::uint64_t samplesOfEndedRuns = 0;

}  // namespace

WebAudio::WebAudio(Sequencer& sequencer, bool mute, const MusicHold* music) : sequencer_(sequencer), music_(music) {
    web_page::startAudio(mute, Sequencer::SampleRate);
    interval_ = emscripten_set_interval(onPump, PumpMilliseconds, this);
    liveAudio = this;
}

// The interval holds a bare pointer to this object, so it must be cleared before the object goes.
WebAudio::~WebAudio() {
    emscripten_clear_interval(interval_);
    samplesOfEndedRuns += rendered_;
    liveAudio = nullptr;
}

std::optional<std::uint64_t> WebAudio::underruns() const { return web_page::audioUnderruns(); }

void WebAudio::onPump(void* audio) { static_cast<WebAudio*>(audio)->pump(); }

void WebAudio::render(std::size_t count) {
    block_.resize(count);
    sequencer_.render(block_.data(), count);
    rendered_ += count;
}

// These samples bypass render(), so the sequencer stays where it was and rendered_ doesn't count
// them.
void WebAudio::playSilence() {
    const int wanted = web_page::audioSamplesWanted();
    if (wanted < BlockSamples) return;
    block_.assign(static_cast<std::size_t>(wanted), 0.0F);
    web_page::playAudio(block_.data(), wanted);
}

void WebAudio::pump() {
    // A hidden page's game stands still, and so does its music.
    if (web_page::pageHidden()) {
        // Leaving the clock makes the next pump on it start from a new base, so the time spent
        // hidden is not rendered in one burst.
        onClock_ = false;
        return;
    }
    if (music_ != nullptr && music_->held) {
        onClock_ = false;
        playSilence();
        return;
    }
    const int wanted = web_page::audioSamplesWanted();
    // A negative count means no output is running, and the clock below takes over.
    if (wanted >= 0) {
        onClock_ = false;
        if (wanted < BlockSamples) return;
        render(static_cast<std::size_t>(wanted));
        web_page::playAudio(block_.data(), wanted);
        return;
    }
    const auto now = Clock::now();
    if (!onClock_) {
        onClock_ = true;
        clockBase_ = now;
        renderedOnClock_ = 0;
        return;
    }
    // Counting from the base rather than from the last pump keeps rounding from adding up: at 1000
    // samples a second, pumps at 40.5 and 81 ms render 40, then 41.
    const double elapsed = std::chrono::duration<double>(now - clockBase_).count();
    const auto due = static_cast<std::uint64_t>(elapsed * Sequencer::SampleRate);
    if (due <= renderedOnClock_) return;
    render(static_cast<std::size_t>(due - renderedOnClock_));
    renderedOnClock_ = due;
}

}  // namespace wendle

extern "C" EMSCRIPTEN_KEEPALIVE double wendleSamplesRendered() {
    const std::uint64_t live = wendle::liveAudio != nullptr ? wendle::liveAudio->samplesRendered() : 0;
    return static_cast<double>(wendle::samplesOfEndedRuns + live);
}
