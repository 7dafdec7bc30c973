// The headless host's virtual clock, demo input and sound rendering.
#include "host/headless/headless_host.h"

#include <algorithm>
#include <cmath>

#include "demo/demo_recorder.h"
#include "host/stop_signals.h"
#include "host/wav_writer.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"

namespace wendle {

namespace {

// Virtual time moves only when the game calls in: polls, waits, idles and ended frames add seconds
// through advance, which renders the sound owed up to the new time and then checks for a stop
// request and the time limit. Calls are also counted against the work limit, before their time
// passes. A run ends by a thrown ProgramEnd, so the game's code must let it unwind.
constexpr std::size_t RenderChunk = 4800;  // a tenth of a second

}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options, DemoPlayer demo, DemoRecorder* recorder, WavWriter* wav,
                           const StopSignalWatch* stopSignals)
    : frameSeconds_(1.0 / (options.framesPerSecond > 0 ? options.framesPerSecond : UnpacedFramesPerSecond)),
      timeLimit_(options.timeLimitSeconds),
      workLimit_(options.workLimit),
      demo_(std::move(demo)),
      recorder_(recorder),
      wav_(wav),
      stopSignals_(stopSignals),
      buffer_(RenderChunk) {}

void HeadlessHost::attach(const Display&, Sequencer& sequencer) { sequencer_ = &sequencer; }

std::optional<std::string> HeadlessHost::takeKeystroke() {
    endIfStopRequested();
    countWork();
    // The first poll after endFrame is free, as the frame has paid its time. At 50 frames a
    // second, a frame and its poll cost 0.02 s, and a second poll 0.001 s more.
    if (!framePaced_) advance(PollSeconds);
    framePaced_ = false;
    std::optional<std::string> result = demo_.nextPoll();
    // No value means the demo has run out; an empty string is a poll without a key, and is still
    // recorded to keep the recording's polls in step.
    if (!result) throw ProgramEnd{0, EndReason::Demo, {}};
    if (recorder_ != nullptr) recorder_->poll(*result);
    if (result->empty()) return std::nullopt;
    return result;
}

void HeadlessHost::waitForKeyPress(double seconds) {
    endIfStopRequested();
    countWork();
    if (!waitOnDemo(demo_, seconds, recorder_, [this](double time) { advance(time); })) {
        throw ProgramEnd{0, EndReason::Demo, {}};
    }
}

void HeadlessHost::endFrame() {
    countWork();
    advance(frameSeconds_);
    framePaced_ = true;
}

void HeadlessHost::advance(double seconds) {
    // A negative length must not turn the clock back.
    if (seconds > 0) clock_ += seconds;
    renderSound();
    endIfStopRequested();
    if (clock_ > timeLimit_) throw ProgramEnd{0, EndReason::Limit, {}};
}

void HeadlessHost::countWork() {
    // With a limit of 3 the fourth call throws and leaves work_ at 4, which pastWorkLimit reads.
    if (workLimit_ != 0 && ++work_ > workLimit_) throw ProgramEnd{0, EndReason::Limit, {}};
    turns_.step();
}

// The virtual clock never waits, so the request is looked at wherever the game hands
// the host control: a long demo ends within a frame of the signal.
void HeadlessHost::endIfStopRequested() const {
    if (stopSignals_ != nullptr && stopSignals_->requested()) throw ProgramEnd{0, EndReason::EndProgram, {}};
}

void HeadlessHost::renderSound() {
    // Time passed before attach stays owed, and the first advance after it renders that sound.
    if (sequencer_ == nullptr) return;
    // Counted from the whole clock, so that fractions of a sample do not add up over many small
    // steps.
    const auto target = static_cast<std::uint64_t>(std::floor(clock_ * Sequencer::SampleRate));
    while (samplesRendered_ < target) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(target - samplesRendered_, RenderChunk));
        sequencer_->render(buffer_.data(), count);
        if (wav_ != nullptr) wav_->write(buffer_.data(), count);
        samplesRendered_ += count;
    }
}

}  // namespace wendle
