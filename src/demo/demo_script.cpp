// The demo reader: white-space separated tokens, "#" comments, KEY*N and .N counts.
#include "demo/demo_script.h"

#include <charconv>
#include <optional>

#include "demo/demo_tokens.h"
#include "platform/escaped_text.h"
#include "platform/read_limits.h"

namespace wendle {

namespace {

// Turns demo text into steps: parseDemo cuts each line at its comment, splits it on white space
// and hands the tokens to parseToken, which separates the key part from the count. A token that
// fails in either part comes back as nothing, and parseDemo throws a DemoError for it, so a caller
// never gets a partial list. Good steps pass through appendStep, which joins equal neighbours.
std::optional<std::uint64_t> parseCount(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit, so 12x yields 12 and only the end
    // test rejects it; a number too large for 64 bits sets the error.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // Zero is refused because the player compares after counting up: a step of count 0 would still
    // answer one poll.
    if (value == 0 || value > MaxStepCount) return std::nullopt;
    return value;
}

std::optional<DemoStep> parseKeyPart(std::string_view part) {
    if (part == ShiftToken) return DemoStep{DemoStep::Kind::Shift, {}, 1};
    if (part.size() == 1 && isPlainDemoCharacter(part[0])) {
        return DemoStep{DemoStep::Kind::Key, std::string(part), 1};
    }
    if (auto keystroke = keystrokeForName(part)) return DemoStep{DemoStep::Kind::Key, *keystroke, 1};
    return std::nullopt;
}

std::optional<DemoStep> parseToken(std::string_view token) {
    // front() needs a token that is not empty; parseDemo ensures this by starting each token at a
    // character that is no space.
    if (token.front() == '.') {
        if (token.size() == 1) return DemoStep{DemoStep::Kind::Empty, {}, 1};
        auto count = parseCount(token.substr(1));
        if (!count) return std::nullopt;
        return DemoStep{DemoStep::Kind::Empty, {}, *count};
    }
    // A key part never holds "*" (that key is written <star>), so the first "*" starts the count.
    const auto star = token.find('*');
    // Without a star, the npos length keeps the whole token. For *3 the key part is empty, matches
    // no key and the token is refused.
    auto step = parseKeyPart(token.substr(0, star));
    if (!step || star == std::string_view::npos) return step;
    auto count = parseCount(token.substr(star + 1));
    if (!count) return std::nullopt;
    step->count = *count;
    return step;
}

// Quotes a token for an error line, with bytes that would garble a terminal escaped.
std::string quoted(std::string_view token) { return "\"" + escapedText(token) + "\""; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

void appendStep(std::vector<DemoStep>& steps, DemoStep step) {
    // Written as p p*2, the two tokens become one step of count 3.
    if (!steps.empty() && steps.back().kind == step.kind && steps.back().key == step.key) {
        steps.back().count += step.count;
        return;
    }
    steps.push_back(std::move(step));
}

std::vector<DemoStep> parseDemo(std::string_view text, const std::string& sourceName) {
    std::vector<DemoStep> steps;
    int lineNumber = 0;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        ++lineNumber;
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        // The cut comes before the split into tokens, so a # ends the line even inside a token;
        // that key has to be written <hash>.
        line = line.substr(0, line.find('#'));
        std::size_t at = 0;
        while (at < line.size()) {
            if (isSpace(line[at])) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < line.size() && !isSpace(line[end])) ++end;
            const std::string_view token = line.substr(at, end - at);
            auto step = parseToken(token);
            if (!step) {
                throw DemoError(sourceName + ":" + std::to_string(lineNumber) + ": bad demo token " + quoted(token));
            }
            appendStep(steps, std::move(*step));
            at = end;
        }
        // Steps over the line feed; after a last line without one, this passes the end of the text
        // and stops the loop.
        lineStart = lineEnd + 1;
    }
    return steps;
}

std::vector<DemoStep> loadDemo(const std::filesystem::path& path) {
    std::string text;
    try {
        text = readRegularFile(path, read_limits::Demo);
    } catch (const FileReadError& error) {
        throw DemoError(error.what());
    }
    return parseDemo(text, path.string());
}

}  // namespace wendle
