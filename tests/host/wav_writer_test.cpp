// The WAV tap: the death tune written and read back, clipping, and a path that can't
// be written.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/tunes.h"
#include "host/wav_writer.h"
#include "platform/atomic_file.h"
#include "platform/music_player.h"
#include "platform/sequencer.h"
#include "support/expect_thrown.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

// Writes sound through WavWriter and reads it back with libsndfile, so the file is judged by a
// separate reader. Each fixture test gets its own path, removed again when the test ends. The
// writer finishes the file in its destructor, so the tests close its scope before they read
// anything back.
class WavFile : public ::testing::Test {
protected:
    // The caller passes a zeroed info, which sf_open fills from the file's header. The buffer has
    // one float per frame, which is enough only for mono.
    std::vector<float> readBack(SF_INFO& info) const {
        SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
        // EXPECT and an early return, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        if (file == nullptr) return {};
        std::vector<float> samples(static_cast<std::size_t>(info.frames));
        sf_read_float(file, samples.data(), info.frames);
        sf_close(file);
        return samples;
    }
    // A test that left no file is fine here: removing a missing path is no error.
    ~WavFile() override { std::filesystem::remove(path); }

    // The process id and the test's name keep tests running side by side from sharing a file.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("wendle_wav_" + std::to_string(::getpid()) + "_" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav"))
                           .string();
};

TEST_F(WavFile, DeathTuneReadsBackAsWritten) {
    MusicSettings settings;
    Sequencer sequencer;
    for (const NoteRecord& record : parseTune(DeathTune, settings)) ASSERT_TRUE(sequencer.tryAppend(record));
    sequencer.start();
    std::vector<float> sound(Sequencer::SampleRate / 2);
    {
        WavWriter writer(path, Sequencer::SampleRate);
        // The last piece may be shorter than 512; the frame count below shows that none of it was
        // dropped.
        for (std::size_t at = 0; at < sound.size(); at += 512) {  // in device-sized pieces
            const std::size_t count = std::min<std::size_t>(512, sound.size() - at);
            sequencer.render(sound.data() + at, count);
            writer.write(sound.data() + at, count);
        }
        EXPECT_EQ(writer.framesWritten(), sound.size());
    }
    SF_INFO info{};
    const std::vector<float> back = readBack(info);
    EXPECT_EQ(info.samplerate, Sequencer::SampleRate);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(back.size(), sound.size());
    // A 16-bit sample has steps of 1/32768, so this allows two steps of rounding.
    for (std::size_t i = 0; i < sound.size(); ++i) ASSERT_NEAR(back[i], sound[i], 1.0 / 16384) << i;
}

TEST_F(WavFile, LoudSamplesClipInsteadOfWrapping) {
    const std::vector<float> loud = {1.5f, -1.5f, 0.5f};
    { WavWriter(path, Sequencer::SampleRate).write(loud.data(), loud.size()); }
    SF_INFO info{};
    const std::vector<float> back = readBack(info);
    ASSERT_EQ(back.size(), 3u);
    // Had 1.5 wrapped round in 16 bits, it would have come back negative.
    EXPECT_GT(back[0], 0.99f);
    EXPECT_LT(back[1], -0.99f);
    EXPECT_NEAR(back[2], 0.5f, 1e-4);
}

// The sound goes to a temporary beside the file while the run lasts: the name keeps the
// old file until the end, and keeps it for good when the run is refused half-way.
TEST_F(WavFile, TheOldFileStaysUntilTheRunEndsAndWhenItIsRefused) {
    std::ofstream(path, std::ios::binary) << "earlier";
    const std::vector<float> sound(4800, 0.25f);
    try {
        WavWriter writer(path, Sequencer::SampleRate);
        writer.write(sound.data(), sound.size());
        EXPECT_EQ(testing::fileBytes(path), "earlier");
        // The exception destroys the writer half-way through the run, which must drop the
        // temporary and not put it under the name.
        throw std::runtime_error("refused");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(testing::fileBytes(path), "earlier");
    const std::string name = std::filesystem::path(path).filename().string();
    // The temporary would lie in the same folder as the file, so the whole folder is searched for
    // one belonging to this name.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        EXPECT_FALSE(isTemporaryOf(entry.path().filename().string(), name)) << entry.path();
    }

    { WavWriter(path, Sequencer::SampleRate).write(sound.data(), sound.size()); }
    SF_INFO info{};
    // The same sound written without an exception does replace the old file, so the checks above
    // didn't pass merely because nothing is ever put in place.
    EXPECT_EQ(readBack(info).size(), sound.size());
}

TEST(WavWriter, UnwritablePathIsAReadableError) {
    const std::string path = "/nonexistent-folder/wendle.wav";
    // The constructor itself must throw, before any sound is written, and the message must name
    // the path.
    const auto error = testing::thrownBy<std::runtime_error>([&] { WavWriter writer(path, Sequencer::SampleRate); });
    ASSERT_TRUE(error) << "opened " << path;
    EXPECT_NE(std::string(error->what()).find(path), std::string::npos) << error->what();
}

}  // namespace
}  // namespace wendle
