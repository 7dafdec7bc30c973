// Reading a whole file that came from outside: only a regular file is read, and only up
// to a cap, so a pipe, a device or a folder given by mistake is refused at once instead
// of blocking the program or filling its memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wendle {

// How much of one kind of file the program takes, and what to call the kind in a refusal.
struct ReadLimit {
    std::size_t bytes;
    std::string_view kind;  // "a demo", "the settings file"
};

// Why a file was not read: what() is one line for a person, "cannot read <path>: a pipe,
// not a file"; reason() the part after the colon, for a message that names the file itself.
class FileReadError : public std::runtime_error {
public:
    FileReadError(const std::filesystem::path& path, std::string reason)
        : std::runtime_error("cannot read " + path.string() + ": " + reason), reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// The file's whole bytes. Throws FileReadError when it cannot be opened, is not a regular
// file, or holds more than `limit.bytes`; no more than that and one byte are ever read.
std::string readRegularFile(const std::filesystem::path& path, ReadLimit limit);

// "64 KiB", "1 MiB": a cap as a person reads it.
std::string sizeText(std::size_t bytes);

}  // namespace wendle
