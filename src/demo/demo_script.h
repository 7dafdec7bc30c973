// A demo file read into runs of poll results: keys, empty polls and Shift presses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

struct DemoStep {
    enum class Kind { Key, Empty, Shift };
    Kind kind = Kind::Empty;
    std::string key;          // the keystroke, for Kind::Key
    std::uint64_t count = 1;  // consecutive polls (or presses) of this step

    bool operator==(const DemoStep&) const = default;
};

// The most polls one step may stand for: far beyond any real session, and small enough
// that counts never overflow a sum.
inline constexpr std::uint64_t MaxStepCount = 1'000'000'000'000ULL;

// Adds a step to a run of steps, joining it onto the last one when they are the same
// poll result, so that a demo reads and writes runs compressed.
void appendStep(std::vector<DemoStep>& steps, DemoStep step);

// A demo that cannot be read; the message names the file, the line and the token.
class DemoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses demo text; `sourceName` is the file name the errors quote.
std::vector<DemoStep> parseDemo(std::string_view text, const std::string& sourceName);

// Reads and parses a demo file.
std::vector<DemoStep> loadDemo(const std::filesystem::path& path);

}  // namespace wendle
