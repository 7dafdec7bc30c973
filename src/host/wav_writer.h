// Writes what the sequencer sounded as a mono WAV file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace wendle {

class WavWriter {
public:
    // 16-bit PCM, one channel, written to a temporary file beside `path` as it comes and
    // named `path` at the end. Throws std::runtime_error with a readable message when the
    // file cannot be written there.
    WavWriter(const std::string& path, int sampleRate);
    // Completes the file and gives it its name, or says on stderr why it could not;
    // nothing is named while an exception unwinds (a run refused before it began).
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Samples in [-1, 1]; louder ones are clipped, not wrapped. Throws
    // std::runtime_error when the disk refuses them (full, removed).
    void write(const float* samples, std::size_t count);

    std::size_t framesWritten() const { return frames_; }

private:
    struct File;
    std::unique_ptr<File> file_;
    std::string path_;
    std::size_t frames_ = 0;
};

}  // namespace wendle
