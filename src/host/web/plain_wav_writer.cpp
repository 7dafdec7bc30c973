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

constexpr int BytesPerSample = 2;
constexpr long HeaderBytes = 44;
constexpr float FullScale = 32767.0f;

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> header(int sampleRate, std::size_t frames) {
    const auto dataBytes = static_cast<std::uint32_t>(frames * BytesPerSample);
    std::vector<std::uint8_t> out;
    auto tag = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
    tag("RIFF");
    putLittleEndian(out, dataBytes + HeaderBytes - 8, 4);
    tag("WAVE");
    tag("fmt ");
    putLittleEndian(out, 16, 4);  // the format chunk's size
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // one channel
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate * BytesPerSample), 4);
    putLittleEndian(out, BytesPerSample, 2);
    putLittleEndian(out, 8 * BytesPerSample, 2);
    tag("data");
    putLittleEndian(out, dataBytes, 4);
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
    const std::vector<std::uint8_t> start = header(sampleRate, 0);
    if (file_->handle == nullptr || std::fwrite(start.data(), 1, start.size(), file_->handle) != start.size()) {
        throw std::runtime_error("cannot write the sound file " + path);
    }
}

WavWriter::~WavWriter() {
    const std::vector<std::uint8_t> complete = header(file_->sampleRate, frames_);
    if (std::fseek(file_->handle, 0, SEEK_SET) == 0) std::fwrite(complete.data(), 1, complete.size(), file_->handle);
}

void WavWriter::write(const float* samples, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count * BytesPerSample);
    for (std::size_t i = 0; i < count; ++i) {
        const float clipped = std::clamp(samples[i], -1.0f, 1.0f);
        const auto value = static_cast<std::int16_t>(std::lrint(clipped * FullScale));
        putLittleEndian(bytes, static_cast<std::uint16_t>(value), BytesPerSample);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_->handle) != bytes.size()) {
        throw std::runtime_error("cannot write the sound file " + path_);
    }
    frames_ += count;
}

}  // namespace wendle
