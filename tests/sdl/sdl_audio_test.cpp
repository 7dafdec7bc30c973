// SdlAudio keeps the music player's waits ending in real time: muted on its timer, on
// SDL's silent dummy driver, and when no driver can be opened; the WAV tap records it all,
// in order, from its own writer thread.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/scoped_environment.h"
#include "host/sdl/sdl_audio.h"
#include "host/wav_writer.h"
#include "platform/host.h"
#include "platform/music_player.h"
#include "platform/sequencer.h"
#include "platform/tune_parser.h"

namespace wendle {
namespace {

using WallClock = std::chrono::steady_clock;

// Just enough of a host for playTune: idle waits on the sequencer in real time.
class RealTimeHost : public Host {
public:
    explicit RealTimeHost(Sequencer& sequencer) : sequencer_(&sequencer) {}
    void attach(const Display&, Sequencer& sequencer) override { sequencer_ = &sequencer; }
    void service() override {}
    std::optional<std::string> takeKeystroke() override { return std::nullopt; }
    void clearKeystrokes() override {}
    void waitForKeyPress(double) override {}
    void idle(double seconds) override { sequencer_->waitForChange(seconds); }
    void endFrame() override {}
    double clockSeconds() const override { return 0; }

private:
    Sequencer* sequencer_;
};

// Sets an environment variable for one test and puts the old value back.
using testing::ScopedEnvironment;

// Five notes of 61 + 7 ticks and a final one: the wait is 4 * 68 + 60 ticks, 0.57 s.
constexpr std::string_view ShortTune = "T255L8CDEFGA";
constexpr double ShortTuneWaitSeconds = (4 * 68 + 60) * Sequencer::TickSeconds;

double secondsToPlay(Sequencer& sequencer, RealTimeHost& host) {
    MusicPlayer player(host, sequencer);
    const auto start = WallClock::now();
    player.playTune(ShortTune);
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

class SdlAudioWait : public ::testing::Test {
protected:
    Sequencer sequencer;
    RealTimeHost host{sequencer};
};

// Generous bounds: the wait must take about its real time, and must end.
void expectRealTime(double seconds) {
    EXPECT_GT(seconds, ShortTuneWaitSeconds - 0.05);
    EXPECT_LT(seconds, ShortTuneWaitSeconds + 1.0);
}

TEST_F(SdlAudioWait, MutedTimerEndsAForegroundWait) {
    SdlAudio audio(sequencer, true, nullptr);
    EXPECT_FALSE(audio.hasDevice());
    expectRealTime(secondsToPlay(sequencer, host));
}

// SDL's silent drivers keep poor time; the timer stands in for them.
TEST_F(SdlAudioWait, SilentDriverFallsBackToTheTimer) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(sequencer, false, nullptr);
    EXPECT_FALSE(audio.hasDevice());
    expectRealTime(secondsToPlay(sequencer, host));
}

TEST_F(SdlAudioWait, MissingDriverFallsBackToTheTimer) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio(sequencer, false, nullptr);
    EXPECT_FALSE(audio.hasDevice());
    expectRealTime(secondsToPlay(sequencer, host));
}

TEST_F(SdlAudioWait, MutedRunStillTapsEverySampleIntoTheWav) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("wendle_tap_" + std::to_string(::getpid()) + ".wav")).string();
    std::uint64_t rendered = 0;
    {
        WavWriter wav(path, Sequencer::SampleRate);
        SdlAudio audio(sequencer, true, &wav);
        secondsToPlay(sequencer, host);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the final note
        sequencer.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        rendered = audio.samplesRendered();
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> sound(static_cast<std::size_t>(info.frames));
    sf_read_float(file, sound.data(), info.frames);
    sf_close(file);
    std::filesystem::remove(path);
    EXPECT_GE(static_cast<std::uint64_t>(info.frames), rendered);
    // All six tones are in the file, however the timer's chunks fell.
    const auto loud = std::count_if(sound.begin(), sound.end(), [](float x) { return std::abs(x) > 0.2f; });
    EXPECT_GT(loud, static_cast<long>(6 * 61 * Sequencer::TickSeconds * Sequencer::SampleRate * 0.9));
}

// The tune as a sequencer sounds it from its start, rendered at once.
std::vector<float> referenceSound(std::string_view tune, std::size_t samples) {
    Sequencer sequencer;
    MusicSettings settings;
    for (const NoteRecord& record : parseTune(tune, settings)) sequencer.tryAppend(record);
    sequencer.start();
    std::vector<float> sound(samples);
    sequencer.render(sound.data(), sound.size());
    return sound;
}

// The samples from the first to the last that sounds: what comes before the tune
// starts and after it ends depends on the timing, what lies between does not.
std::vector<float> audible(const std::vector<float>& sound) {
    constexpr float Audible = 0.01f;
    const auto loud = [](float x) { return std::abs(x) > Audible; };
    const auto first = std::find_if(sound.begin(), sound.end(), loud);
    const auto last = std::find_if(sound.rbegin(), sound.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

std::vector<float> readWav(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return {};
    std::vector<float> sound(static_cast<std::size_t>(info.frames));
    sf_read_float(file, sound.data(), info.frames);
    sf_close(file);
    return sound;
}

// Only a guard against a hang: the tune ends long before.
constexpr auto LongestTuneWait = std::chrono::seconds(30);

void waitUntilSilent(Sequencer& sequencer) {
    const auto giveUp = WallClock::now() + LongestTuneWait;
    while (WallClock::now() < giveUp) {
        const Sequencer::Status status = sequencer.status();
        if (!status.playing && status.queued == 0) return;
        sequencer.waitForChange(0.05);
    }
}

TEST_F(SdlAudioWait, WavHoldsEveryRenderedSampleInOrder) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("wendle_order_" + std::to_string(::getpid()) + ".wav")).string();
    std::uint64_t rendered = 0;
    {
        WavWriter wav(path, Sequencer::SampleRate);
        SdlAudio audio(sequencer, true, &wav);
        secondsToPlay(sequencer, host);
        waitUntilSilent(sequencer);
        audio.finish();
        rendered = audio.samplesRendered();
        EXPECT_EQ(audio.samplesDropped(), 0u);
        EXPECT_EQ(wav.framesWritten(), rendered);
    }
    const std::vector<float> recorded = readWav(path);
    std::filesystem::remove(path);
    EXPECT_EQ(recorded.size(), rendered);
    const std::vector<float> expected = audible(referenceSound(ShortTune, Sequencer::SampleRate));
    const std::vector<float> tapped = audible(recorded);
    ASSERT_EQ(tapped.size(), expected.size());
    // The file holds 16-bit samples: equal to a step or two of that.
    constexpr float Step = 2.0f / 32768;
    std::size_t misplaced = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) misplaced += std::abs(tapped[i] - expected[i]) > Step;
    EXPECT_EQ(misplaced, 0u);
}

}  // namespace
}  // namespace wendle
