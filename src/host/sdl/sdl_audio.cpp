// The SDL audio device, or a silent real-time timer when there is none.
#include "host/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "host/sdl/sdl_drivers.h"
#include "host/sdl/sound_level.h"
#include "host/wav_tap.h"
#include "platform/sequencer.h"

namespace wendle {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DeviceBufferSamples = 512;  // about 11 ms: short enough for playTune's waits
// Still finer than a device buffer, so the music's waits end as promptly as with a device,
// while an idle program wakes only 100 times a second.
constexpr auto TimerPeriod = std::chrono::milliseconds(10);
constexpr std::size_t TimerChunkSamples = 1024;
// Behind the wall clock by this many device buffers, the device must have run dry.
constexpr double UnderrunBuffers = 2.0;

// Drivers that make no sound: SDL paces them by whole milliseconds (about 6 percent
// fast at our buffer size) and "disk" writes a file into the working folder, so the
// exact timer serves better. --audio is the way to keep the sound.
constexpr std::array<std::string_view, 2> SilentDrivers = {"dummy", "disk"};

bool isSilentDriver(const char* name) {
    return name != nullptr && std::find(SilentDrivers.begin(), SilentDrivers.end(), name) != SilentDrivers.end();
}

}  // namespace

struct SdlAudio::Impl {
    Sequencer& sequencer;
    const SoundLevel* level;
    std::optional<WavTap> tap;  // the disk is written on its thread, never on the audio one
    SDL_AudioDeviceID device = 0;
    bool audioSubsystem = false;
    std::atomic<bool> running{true};
    std::thread timer;
    std::atomic<std::uint64_t> underruns{0};
    std::atomic<std::uint64_t> rendered{0};
    // The audio thread's own: where the wall clock says the output should be.
    bool metering = false;
    Clock::time_point base{};
    std::uint64_t renderedAtBase = 0;
    std::uint64_t lagAllowance = 0;

    Impl(Sequencer& s, WavWriter* wav, const SoundLevel* l) : sequencer(s), level(l) {
        if (wav != nullptr) tap.emplace(*wav);
    }

    // On the audio thread: nothing here may lock, allocate, touch the disk or throw.
    void renderInto(float* out, std::size_t count) {
        sequencer.render(out, count);
        rendered += count;
        if (tap) tap->offer(out, count);
    }

    // Samples the wall clock has asked for since the base, minus those delivered.
    void meterLag(Clock::time_point now) {
        if (!metering) {
            metering = true;
            base = now;
            renderedAtBase = rendered;
            return;
        }
        const double elapsed = std::chrono::duration<double>(now - base).count();
        const auto due = static_cast<std::uint64_t>(elapsed * Sequencer::SampleRate);
        const std::uint64_t delivered = rendered - renderedAtBase;
        if (due > delivered + lagAllowance) {
            ++underruns;
            base = now;  // the device has slipped; measure from here on
            renderedAtBase = rendered;
        }
    }

    // While the game stands paused its music does too: no sample is rendered, and the
    // lag is measured afresh once it goes on.
    bool paused() {
        if (level == nullptr || !level->paused) return false;
        metering = false;
        return true;
    }

    static void callback(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<Impl*>(user);
        auto* samples = reinterpret_cast<float*>(stream);
        const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
        if (self->paused()) {
            std::fill(samples, samples + count, 0.0F);
            return;
        }
        self->meterLag(Clock::now());
        self->renderInto(samples, count);
        if (self->level == nullptr) return;
        const float gain = self->level->gain();
        if (gain != 1.0F) std::for_each(samples, samples + count, [gain](float& sample) { sample *= gain; });
    }

    bool openDevice() {
        if (const std::string error = initAudio(); !error.empty()) {
            std::fprintf(stderr, "wendle: no sound (%s); the music plays silently\n", error.c_str());
            return false;
        }
        audioSubsystem = true;
        if (isSilentDriver(SDL_GetCurrentAudioDriver())) return false;
        SDL_AudioSpec want{};
        want.freq = Sequencer::SampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = DeviceBufferSamples;
        want.callback = &Impl::callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device takes.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device == 0) {
            std::fprintf(stderr, "wendle: no sound device (%s); the music plays silently\n", SDL_GetError());
            return false;
        }
        lagAllowance = static_cast<std::uint64_t>(UnderrunBuffers * have.samples);
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    void startTimer() {
        lagAllowance = static_cast<std::uint64_t>(UnderrunBuffers * TimerChunkSamples);
        timer = std::thread([this] { runTimer(); });
    }

    // Renders, silently, as many samples as the wall clock has advanced since the start.
    void runTimer() {
        std::array<float, TimerChunkSamples> buffer{};
        Clock::time_point start = Clock::now();
        Clock::time_point last = start;
        std::uint64_t done = 0;
        while (running) {
            std::this_thread::sleep_for(TimerPeriod);
            const Clock::time_point now = Clock::now();
            const Clock::duration since = now - last;
            last = now;
            if (paused()) {
                start += since;  // the time paused is left out
                continue;
            }
            meterLag(now);
            const double elapsed = std::chrono::duration<double>(now - start).count();
            const auto due = static_cast<std::uint64_t>(elapsed * Sequencer::SampleRate);
            while (done < due && running) {
                const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(due - done, buffer.size()));
                renderInto(buffer.data(), count);
                done += count;
            }
        }
    }

    // The producers stop first, so that the tap's last drain holds every sample.
    void shutDown() {
        running = false;
        if (timer.joinable()) timer.join();
        if (device != 0) SDL_CloseAudioDevice(device);  // waits for a callback in flight
        device = 0;
        if (tap) tap->finish();
        if (audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem = false;
    }
};

SdlAudio::SdlAudio(Sequencer& sequencer, bool mute, WavWriter* wav, const SoundLevel* level)
    : impl_(std::make_unique<Impl>(sequencer, wav, level)) {
    if (mute || !impl_->openDevice()) impl_->startTimer();
}

SdlAudio::~SdlAudio() { finish(); }

void SdlAudio::finish() { impl_->shutDown(); }

bool SdlAudio::hasDevice() const { return impl_->device != 0; }

std::uint64_t SdlAudio::underruns() const { return impl_->underruns; }

std::uint64_t SdlAudio::samplesRendered() const { return impl_->rendered; }

std::uint64_t SdlAudio::samplesDropped() const { return impl_->tap ? impl_->tap->dropped() : 0; }

}  // namespace wendle
