// The short note the window shows for a moment after one of its own keys (a screenshot,
// the volume, mute): drawn by the window over its letter-box border, or over the
// picture's corner when there is no border wide enough, and never into the game's
// screen, so screenshots, --screen and the state never hold it. No SDL here: the text
// becomes pixels through the game's own font, and a host puts them on its window.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/view_geometry.h"

namespace wendle {

// A note as 32-bit ARGB pixels, row by row: light text on a dark, mostly opaque box.
struct NotePicture {
    static constexpr std::uint32_t Text = 0xffffffffu;
    static constexpr std::uint32_t Box = 0xd0202020u;
    static constexpr int Padding = 3;             // pixels of box around the text
    static constexpr std::size_t MaxLength = 48;  // characters; a longer note ends in "..."

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// The text in the 8 x 8 face of the game's font; characters it has no glyph for show as '?'.
NotePicture drawNote(std::string_view text);

struct NoteSize {
    int width = 0;
    int height = 0;
};
// The size of drawNote(text), without drawing it.
NoteSize noteSizeOf(std::string_view text);

// How many times the note is enlarged in a window of that size: it grows with the
// window as the picture does.
int noteScale(int windowWidth, int windowHeight);

// Where a note of that size goes: in the border below the picture when it fits there,
// else in the left border, else over the picture's bottom left corner.
ViewRect notePlace(int windowWidth, int windowHeight, const ViewRect& picture, int noteWidth, int noteHeight);

// Which note is up, for how long.
class WindowNote {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds ShowFor{2000};

    void show(std::string text, Clock::time_point now);
    // The note's text while it is up.
    std::optional<std::string> text() const { return text_; }
    // True, once, when the note's time has run out: the window must draw itself without it.
    bool expire(Clock::time_point now);

private:
    std::optional<std::string> text_;
    Clock::time_point until_{};
};

}  // namespace wendle
