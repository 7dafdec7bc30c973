// The drawing-macro language as strokes: a compass letter in either case and an
// optional count, blanks anywhere between. A macro the program draws over and over
// is parsed once, at compile time, so drawing it costs only its pixels; the string
// stays the one description of the marks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace wendle {

struct MacroStroke {
    int dx = 0;  // -1, 0 or 1 per step
    int dy = 0;
    long count = 1;  // steps; the stroke paints count + 1 pixels from the pen
};

// Where a mark's first pixel lies from a point; its macro strokes on from there.
struct PixelOffset {
    int dx = 0;
    int dy = 0;
};

// Longer counts are cut here: a stroke of this length already leaves every screen.
inline constexpr long MaxStrokeCount = 65535;

namespace macro_detail {

struct Direction {
    char letter;
    int dx;
    int dy;
};

// The eight compass strokes; the game uses U and R.
inline constexpr std::array<Direction, 8> Directions{{
    {'U', 0, -1},
    {'D', 0, 1},
    {'L', -1, 0},
    {'R', 1, 0},
    {'E', 1, -1},
    {'F', 1, 1},
    {'G', -1, 1},
    {'H', -1, -1},
}};

constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr void skipBlanks(std::string_view macro, std::size_t& at) {
    while (at < macro.size() && macro[at] == ' ') ++at;
}

// The decimal count after a command letter, blanks before it skipped; 1 when there is none.
constexpr long readCount(std::string_view macro, std::size_t& at) {
    skipBlanks(macro, at);
    if (at >= macro.size() || !isDigit(macro[at])) return 1;
    long count = 0;
    for (; at < macro.size() && isDigit(macro[at]); ++at) {
        count = std::min(MaxStrokeCount, count * 10 + (macro[at] - '0'));
    }
    return count;
}

}  // namespace macro_detail

// What the parser met at a position of a macro.
enum class MacroStep { Stroke, End, UnknownCommand };

// Reads the stroke at `at` and moves `at` past it.
constexpr MacroStep nextMacroStroke(std::string_view macro, std::size_t& at, MacroStroke& stroke) {
    macro_detail::skipBlanks(macro, at);
    if (at >= macro.size()) return MacroStep::End;
    const char letter = macro_detail::upper(macro[at]);
    for (const macro_detail::Direction& direction : macro_detail::Directions) {
        if (direction.letter != letter) continue;
        ++at;
        stroke = {direction.dx, direction.dy, macro_detail::readCount(macro, at)};
        return MacroStep::Stroke;
    }
    return MacroStep::UnknownCommand;
}

// A macro of up to Capacity strokes, parsed once.
template <std::size_t Capacity>
class CompiledMacro {
public:
    // Only valid macros compile; in a constant expression a bad one fails the build.
    consteval explicit CompiledMacro(std::string_view macro) {
        std::size_t at = 0;
        MacroStroke stroke;
        MacroStep step = MacroStep::End;
        while ((step = nextMacroStroke(macro, at, stroke)) == MacroStep::Stroke) strokes_.at(size_++) = stroke;
        if (step != MacroStep::End) throw "unknown drawing-macro command";
    }

    std::span<const MacroStroke> strokes() const { return {strokes_.data(), size_}; }

private:
    std::array<MacroStroke, Capacity> strokes_{};
    std::size_t size_ = 0;
};

}  // namespace wendle
