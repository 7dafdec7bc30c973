// Fuzz target: tunes of the music macro language, parsed, queued and sounded.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"
#include "platform/music_player.h"
#include "platform/program_end.h"
#include "platform/sequencer.h"
#include "platform/tune_parser.h"

namespace {

using namespace wendle;

// Tunes longer than this are parsed and checked but not sounded, so that one input
// cannot spend minutes rendering a slow tune's samples.
constexpr double MaxSoundedSeconds = 1;
constexpr int LowestTempo = 32, HighestTempo = 255;
constexpr int ShortestLength = 1, LongestLength = 64;
constexpr int LowestOctave = 0, HighestOctaveSetting = 6;

// A host whose waits render the sequencer for the time they take, as the virtual
// clock does, and check every sample.
class RenderingHost : public Host {
public:
    void attach(const Display&, Sequencer& sequencer) override { sequencer_ = &sequencer; }
    void service() override {}
    std::optional<std::string> takeKeystroke() override { return std::nullopt; }
    void clearKeystrokes() override {}
    void waitForKeyPress(double) override {}
    void idle(double seconds) override {
        const auto count = static_cast<std::size_t>(std::ceil(seconds * Sequencer::SampleRate));
        samples_.resize(count);
        sequencer_->render(samples_.data(), samples_.size());
        for (float sample : samples_) {
            if (!(sample >= -1 && sample <= 1)) std::abort();
        }
        clock_ += seconds;
    }
    void endFrame() override {}
    double clockSeconds() const override { return clock_; }

private:
    Sequencer* sequencer_ = nullptr;
    std::vector<float> samples_;
    double clock_ = 0;
};

void checkSettings(const MusicSettings& settings) {
    const bool valid = settings.tempo >= LowestTempo && settings.tempo <= HighestTempo &&
                       settings.defaultLength >= ShortestLength && settings.defaultLength <= LongestLength &&
                       settings.octave >= LowestOctave && settings.octave <= HighestOctaveSetting;
    if (!valid) std::abort();
}

void checkRecords(const std::vector<NoteRecord>& records) {
    for (const NoteRecord& record : records) {
        if (record.ticks == 0) std::abort();
        if (record.frequency && *record.frequency <= 0) std::abort();
        if (!record.countsAsNote && record.frequency) std::abort();  // a gap is silence
    }
}

double secondsOf(const std::vector<NoteRecord>& records) {
    double ticks = 0;
    for (const NoteRecord& record : records) ticks += record.ticks;
    return ticks * Sequencer::TickSeconds;
}

// Parses one tune from the settings so far; false when it is not a legal tune, in
// which case the settings must be as they were.
bool parseAndCheck(std::string_view tune, MusicSettings& settings, std::vector<NoteRecord>& records) {
    const MusicSettings before = settings;
    try {
        records = parseTune(tune, settings);
    } catch (const FatalError&) {
        if (settings != before) std::abort();
        return false;
    }
    checkSettings(settings);
    checkRecords(records);
    return true;
}

// Plays the tune through the player when its settings still match the parser's: a bad
// tune must throw before anything is queued, a good one end in the parser's settings.
void playAlongside(MusicPlayer& player, std::string_view tune, bool legal, const MusicSettings& after) {
    try {
        player.playTune(tune);
    } catch (const FatalError&) {
        if (legal) std::abort();
        return;
    }
    if (!legal || player.settings() != after) std::abort();
}

}  // namespace

// Lines of the input are tunes played one after another, settings carrying over, as
// the game's tunes do.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    MusicSettings settings;  // as the parser has left them
    RenderingHost host;
    Sequencer sequencer;
    MusicPlayer player(host, sequencer);
    const Display display;
    host.attach(display, sequencer);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view tune = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const bool inStep = player.settings() == settings;
        std::vector<NoteRecord> records;
        const bool legal = parseAndCheck(tune, settings, records);
        if (inStep && secondsOf(records) <= MaxSoundedSeconds) playAlongside(player, tune, legal, settings);
    }
    player.stop();
    return 0;
}
