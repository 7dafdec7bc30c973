// What the editor's fuzz targets share: the keys and mouse presses an input's bytes
// stand for, the level file it opens with, and the scratch folder's place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "levels/level_catalogue.h"
#include "null_host.h"
#include "platform/pointer.h"
#include "platform/program_end.h"

namespace wendle::fuzz {

// A data folder that is never on the disk, so that only the file system below holds it.
inline const std::filesystem::path DataRoot = "/nonexistent/wendle-fuzz-data";

inline constexpr std::string_view EditorKeys[] = {"\0H", "\0P", "\0K", "\0M", "0", "1", "2", "3", "4", "5",
                                                  "6",   "u",   "r",   "t",   "s", "c", "h", "y", "n", "\x1b",
                                                  "\0;", "x",   "p",   "q",   "a", "o", " ", ""};
inline constexpr std::uint8_t PointerByte = 0xFE;
inline constexpr std::uint8_t FaultByte = 0xFF;
// Each key or press costs a repaint of the editor (or a frame of a test-play); every
// state of the editor is a few dozen keys away, and more only slow the search.
inline constexpr int MaxEditorEvents = 8;

// Keys and mouse presses from the input's bytes; a fault byte calls `fault`. The end of
// the input, or of the events it may have, ends the program.
class EditorFuzzHost : public NullHost {
public:
    EditorFuzzHost(const std::uint8_t* data, std::size_t size, std::function<void()> fault)
        : data_(data), size_(size), fault_(std::move(fault)) {}

    std::optional<std::string> takeKeystroke() override {
        while (at_ < size_ && events_ < MaxEditorEvents) {
            const std::uint8_t byte = data_[at_++];
            if (byte == FaultByte) {
                fault_();
            } else if (byte == PointerByte && at_ + 2 < size_) {
                presses_.push_back({data_[at_] * 320 / 256, data_[at_ + 1] * 200 / 256,
                                    data_[at_ + 2] % 2 == 0 ? PointerButton::Left : PointerButton::Right});
                at_ += 3;
                ++events_;
            } else {
                ++events_;
                return std::string(EditorKeys[byte % std::size(EditorKeys)]);
            }
        }
        throw ProgramEnd{0, EndReason::Demo, {}};
    }
    std::optional<PointerPress> takePointerPress() override {
        if (presses_.empty()) return std::nullopt;
        PointerPress press = presses_.front();
        presses_.pop_front();
        return press;
    }
    void waitForKeyPress(double) override {}

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    int events_ = 0;
    std::function<void()> fault_;
    std::deque<PointerPress> presses_;
};

// The level file an input opens with: after `header` bytes, two bytes give the length
// of the file that follows; the rest are the events.
struct EditorInput {
    int level = 0;
    std::string levelFile;
    const std::uint8_t* events = nullptr;
    std::size_t eventBytes = 0;
};

inline std::optional<EditorInput> splitEditorInput(const std::uint8_t* data, std::size_t size, std::size_t header) {
    if (size < header + 3) return std::nullopt;
    EditorInput input;
    input.level = data[header] % 22;
    data += header + 1;
    size -= header + 1;
    const std::size_t length = std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
    input.levelFile.assign(reinterpret_cast<const char*>(data + 2), length);
    input.events = data + 2 + length;
    input.eventBytes = size - 2 - length;
    return input;
}

// "c:\old\" before the file's own name in the catalogue.
inline constexpr std::size_t FolderPrefix = 7;

inline std::filesystem::path levelPathOf(int level) {
    return DataRoot / "old" / std::string(levelFileName(static_cast<float>(level)).substr(FolderPrefix));
}

// A test-play reads the unsaved level from a scratch folder under the temporary folder,
// as the game reads any level; on a disk, making and removing that folder costs four
// fifths of an input's time, so it goes to memory (tmpfs) unless TMPDIR says otherwise.
inline void keepScratchFoldersInMemory() {
    constexpr const char* MemoryFolder = "/dev/shm";
    std::error_code error;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(MemoryFolder, error)) {
        ::setenv("TMPDIR", MemoryFolder, 0);
    }
}

}  // namespace wendle::fuzz
