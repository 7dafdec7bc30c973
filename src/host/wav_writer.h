// Writes what the sequencer sounded as a mono WAV file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace wendle {

class WavWriter {
public:
    // Throws std::runtime_error with a readable message when the file can't be written.
    WavWriter(const std::string& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void write(const float* samples, std::size_t count);

private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace wendle
