// Drives the sequencer in real time in the page: into the page's audio output while it
// runs, else on the clock (the audio is suspended until the player's first key or
// click, or muted from the start), so that the music player's waits still end.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "host/web/music_hold.h"
#include "host/window_hosting.h"

namespace wendle {

class Sequencer;

class WebAudio : public SoundOutput {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double PumpMilliseconds = 40;  // well inside the page's 120 ms lead
    // The audio output is handed whole blocks of at least this many samples.
    static constexpr int BlockSamples = 256;

    // mute: the page starts with its sound off and opens no audio output until the
    // player turns it on. The sequencer must outlive this object, and so must music,
    // when given: while it is held the music stands still.
    WebAudio(Sequencer& sequencer, bool mute, const MusicHold* music = nullptr);
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    std::optional<std::uint64_t> underruns() const override;
    std::uint64_t samplesRendered() const { return rendered_; }

private:
    static void onPump(void* audio);
    void pump();
    void render(std::size_t count);
    // Keeps the running output fed with silence while the music stands still.
    void playSilence();

    Sequencer& sequencer_;
    const MusicHold* music_;
    long interval_ = 0;
    std::vector<float> block_;
    std::uint64_t rendered_ = 0;
    // On the clock: where it started and what has been rendered since.
    bool onClock_ = false;
    Clock::time_point clockBase_{};
    std::uint64_t renderedOnClock_ = 0;
};

}  // namespace wendle
