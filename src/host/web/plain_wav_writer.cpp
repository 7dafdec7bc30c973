// The WAV tap for the browser build, which has no libsndfile: a plain 16-bit PCM file.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "host/wav_writer.h"

namespace wendle {

namespace {

// Writes the file in three steps: a header for zero frames, the samples as they come, then the
// header again with the final count. frames_ links the steps, since both sizes in the header are
// derived from it.
constexpr int BytesPerSample = 2;
constexpr std::size_t HeaderBytes = 44;
constexpr float FullScale = 32767.0f;

using Header = std::array<std::uint8_t, HeaderBytes>;

// Fills the header without allocating: the destructor completes it.
class HeaderWriter {
public:
    explicit HeaderWriter(Header& out) : out_(out) {}
    void tag(const char* text) {
        for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<std::uint8_t>(text[i]);
    }
    // Low byte first, as WAV wants: 2036 in four bytes becomes f4 07 00 00.
    void number(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out_[at_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }

private:
    Header& out_;
    std::size_t at_ = 0;
};

// The size after RIFF leaves out the first 8 bytes of the file. For 1000 frames the data size is
// 2000 and the RIFF size 2000 + 44 - 8 = 2036.
Header header(int sampleRate, std::size_t frames) {
    const auto dataBytes = static_cast<std::uint32_t>(frames * BytesPerSample);
    Header out{};
    HeaderWriter put(out);
    put.tag("RIFF");
    put.number(dataBytes + HeaderBytes - 8, 4);
    put.tag("WAVE");
    put.tag("fmt ");
    put.number(16, 4);  // the format chunk's size
    put.number(1, 2);   // PCM
    put.number(1, 2);   // one channel
    put.number(static_cast<std::uint32_t>(sampleRate), 4);
    put.number(static_cast<std::uint32_t>(sampleRate * BytesPerSample), 4);
    put.number(BytesPerSample, 2);
    put.number(8 * BytesPerSample, 2);
    put.tag("data");
    put.number(dataBytes, 4);
    return out;
}

}  // namespace

struct WavWriter::File {
    std::FILE* handle = nullptr;
    int sampleRate = 0;
    ~File() {
        if (handle != nullptr) std::fclose(handle);
    }
};

WavWriter::WavWriter(const std::string& path, int sampleRate) : file_(std::make_unique<File>()), path_(path) {
    file_->sampleRate = sampleRate;
    file_->handle = std::fopen(path.c_str(), "wb");
    const Header start = header(sampleRate, 0);
    // The provisional header holds the first 44 bytes so that samples land behind it. If this
    // throws, ~WavWriter doesn't run, but file_ is already built and closes an opened handle.
    if (file_->handle == nullptr || std::fwrite(start.data(), 1, start.size(), file_->handle) != start.size()) {
        throw std::runtime_error("cannot write the sound file " + path);
    }
}

// Runs before file_ is destroyed, so the handle is still open for going back to the start; File
// then closes it. The header's length is fixed, so no sample is overwritten.
WavWriter::~WavWriter() {
    const Header complete = header(file_->sampleRate, frames_);
    if (std::fseek(file_->handle, 0, SEEK_SET) == 0) std::fwrite(complete.data(), 1, complete.size(), file_->handle);
}

void WavWriter::write(const float* samples, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count * BytesPerSample);
    for (std::size_t i = 0; i < count; ++i) {
        const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within 16 bits: 1.0 gives 32767 and -1.0 gives -32767,
        // stored as 01 80. The unsigned cast keeps the bit pattern for the byte split.
        const auto value = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(clipped * FullScale)));
        bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_->handle) != bytes.size()) {
        throw std::runtime_error("cannot write the sound file " + path_);
    }
    // Reached only after a complete write, so the final header doesn't count a batch that failed.
    frames_ += count;
}

}  // namespace wendle
