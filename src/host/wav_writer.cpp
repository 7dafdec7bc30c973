// The WAV tap, over libsndfile, whose writes go one atomic write of the file: the samples
// stream into a temporary beside it, the header (only complete at the end) is written over
// its first bytes, and the file takes its name when the run ends. A disk that fills up or
// a kill half-way leaves any old file whole.
#include "host/wav_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "host/disk_file_system.h"
#include "host/output_file.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"

namespace wendle {

namespace {

constexpr std::string_view WhatItIs = "the sound file";
// What libsndfile may read back of what it wrote: its header, well within this.
constexpr std::size_t KeptHeadBytes = 4096;

// The file as libsndfile sees it: a position, a length, the first bytes for reading back.
struct Stream {
    AtomicWrite* write = nullptr;
    sf_count_t at = 0;
    sf_count_t length = 0;
    std::string head;
};

Stream& streamOf(void* data) { return *static_cast<Stream*>(data); }

sf_count_t streamLength(void* data) { return streamOf(data).length; }

sf_count_t streamSeek(sf_count_t offset, int whence, void* data) {
    Stream& stream = streamOf(data);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? stream.at : stream.length;
    if (base + offset < 0 || base + offset > stream.length) return -1;
    stream.at = base + offset;
    return stream.at;
}

sf_count_t streamRead(void* to, sf_count_t count, void* data) {
    Stream& stream = streamOf(data);
    const auto kept = static_cast<sf_count_t>(stream.head.size());
    const sf_count_t taken = std::clamp<sf_count_t>(kept - stream.at, 0, count);
    if (taken > 0) std::memcpy(to, stream.head.data() + stream.at, static_cast<std::size_t>(taken));
    stream.at += taken;
    return taken;
}

void keepHead(Stream& stream, std::string_view bytes) {
    const auto at = static_cast<std::size_t>(stream.at);
    if (at >= KeptHeadBytes) return;
    const std::string_view kept = bytes.substr(0, KeptHeadBytes - at);
    if (stream.head.size() < at + kept.size()) stream.head.resize(at + kept.size());
    stream.head.replace(at, kept.size(), kept);
}

sf_count_t streamWrite(const void* from, sf_count_t count, void* data) {
    Stream& stream = streamOf(data);
    std::string_view bytes(static_cast<const char*>(from), static_cast<std::size_t>(count));
    keepHead(stream, bytes);
    // Over what is there, then on past the end.
    const auto over = static_cast<std::size_t>(std::clamp<sf_count_t>(stream.length - stream.at, 0, count));
    if (over > 0 && !stream.write->writeAt(static_cast<std::uint64_t>(stream.at), bytes.substr(0, over))) return 0;
    if (over < bytes.size() && !stream.write->write(bytes.substr(over))) return 0;
    stream.at += count;
    stream.length = std::max(stream.length, stream.at);
    return count;
}

sf_count_t streamTell(void* data) { return streamOf(data).at; }

}  // namespace

struct WavWriter::File {
    std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    std::unique_ptr<AtomicWrite> write;
    Stream stream;
    SF_VIRTUAL_IO io{streamLength, streamSeek, streamRead, streamWrite, streamTell};
    SNDFILE* handle = nullptr;
    ~File() {
        if (handle != nullptr) sf_close(handle);
    }
};

WavWriter::WavWriter(const std::string& path, int sampleRate) : file_(std::make_unique<File>()), path_(path) {
    file_->write = std::make_unique<AtomicWrite>(*file_->disk, outputTarget(*file_->disk, path, WhatItIs));
    if (const auto& failed = file_->write->failure()) refuseOutput(path, WhatItIs, *failed);
    file_->stream.write = file_->write.get();
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    file_->handle = sf_open_virtual(&file_->io, SFM_WRITE, &info, &file_->stream);
    if (file_->handle == nullptr) refuseOutput(path, WhatItIs, sf_strerror(nullptr));
    sf_command(file_->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavWriter::~WavWriter() {
    sf_close(file_->handle);  // writes the header's final sizes
    file_->handle = nullptr;
    if (std::uncaught_exceptions() > 0) return;                     // a run refused before it began keeps no file
    const bool failedBefore = file_->write->failure().has_value();  // said when it happened
    const std::optional<std::string> failed = file_->write->commit();
    if (failed && !failedBefore) {
        std::fprintf(stderr, "wendle: cannot write the sound file %s: %s\n", path_.c_str(), failed->c_str());
    }
}

void WavWriter::write(const float* samples, std::size_t count) {
    if (count == 0) return;
    const sf_count_t written = sf_write_float(file_->handle, samples, static_cast<sf_count_t>(count));
    if (written > 0) frames_ += static_cast<std::size_t>(written);
    if (written != static_cast<sf_count_t>(count)) {
        const std::optional<std::string>& failed = file_->write->failure();
        refuseOutput(path_, WhatItIs, failed ? *failed : sf_strerror(file_->handle));
    }
}

}  // namespace wendle
