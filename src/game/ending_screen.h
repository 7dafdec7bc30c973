// The completion ending: congratulations and credits, the ending music, program end.
#pragma once

#include <array>
#include <string_view>

#include "platform/palette_colours.h"

namespace wendle {

class Platform;

enum class EndingShows { Always, NormalRunOnly };

struct EndingLine {
    int colour;  // set before the line; KeepColour leaves the one in force
    std::string_view text;
    EndingShows shows = EndingShows::Always;
};

inline constexpr int KeepColour = -1;
inline constexpr std::size_t EndingLineLimit = 79;  // the 80-column screen never wraps

inline constexpr std::array<EndingLine, 18> EndingLines{{
    {palette::Red, "CONGRATS! You Completed The Entire Game!"},
    {KeepColour, "Now Try Super Hard Mode!!", EndingShows::NormalRunOnly},
    {KeepColour, "========================================="},
    {KeepColour, ""},
    {palette::White, "Game, Level, Character, and Graphics Design = Tamsin Wriggleworth."},
    {palette::Brown, "Wendle's Name Design = Orla Pebblecombe."},
    {palette::LightBlue, "Music and Programming = Jory Fennimore, also known as The Pellet Kid"},
    {palette::Green, "Game Testing = Ada Brambleton, Nell Puddingstone, Wick Harrowgate,"},
    {KeepColour, "Bo Thistledown, Pip Mosscroft and the garden snails."},
    {palette::Magenta, "Story & Sprites = Mabel Quillfeather"},
    {palette::White, "Additional Music, Subs & Idea For Grid Engine= Rufus Cobblestone"},
    {palette::DarkGrey, "Supplys = the corner shop at the end of the lane"},
    {palette::Red, "Special Thanks to = Mum and Dad, Gran Hollyoak, Mr Fernsby the caretaker,"},
    {KeepColour, "the lunchtime computer club, everyone who lent us floppy disks,"},
    {KeepColour, "and the slugs under the shed, who never complained"},
    {palette::Turquoise, "& All You Players! "},
    {KeepColour, ""},
    {KeepColour, "It's Not Cool To Eat Slug Pelets Kids!"},
}};

inline constexpr int NormalDifficulty = 1;

// Never returns: the program ends as soon as the last tune has been queued or played.
[[noreturn]] void showEnding(Platform& platform, float difficulty);

}  // namespace wendle
