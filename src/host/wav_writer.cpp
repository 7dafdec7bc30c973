// The WAV tap, over libsndfile.
#include "host/wav_writer.h"

#include <sndfile.h>

#include <stdexcept>

namespace wendle {

// Streams float samples through one libsndfile handle, which File owns and closes when the writer
// is destroyed or its constructor throws. Opening comes first, and write() then appends and counts
// what was accepted.
struct WavWriter::File {
    SNDFILE* handle = nullptr;
    ~File() {
        if (handle != nullptr) sf_close(handle);
    }
};

WavWriter::WavWriter(const std::string& path, int sampleRate) : file_(std::make_unique<File>()), path_(path) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_->handle = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file_->handle == nullptr) {
        // With no handle to ask, a null argument fetches the error of the failed open.
        throw std::runtime_error("cannot write the sound file " + path + ": " + sf_strerror(nullptr));
    }
    sf_command(file_->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() = default;

void WavWriter::write(const float* samples, std::size_t count) {
    if (count == 0) return;
    const sf_count_t written = sf_write_float(file_->handle, samples, static_cast<sf_count_t>(count));
    // A short write still counts the samples that got through before the exception. With one
    // channel, samples and frames are the same number.
    if (written > 0) frames_ += static_cast<std::size_t>(written);
    if (written != static_cast<sf_count_t>(count)) {
        throw std::runtime_error("cannot write the sound file " + path_ + ": " + sf_strerror(file_->handle));
    }
}

}  // namespace wendle
