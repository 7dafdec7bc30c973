// The five tiles a level file can name: colours and the seven marks drawn over each.
#pragma once

#include <array>
#include <string_view>

#include "platform/drawing_macro.h"
#include "platform/palette_colours.h"

namespace wendle {

enum class MarkShape { Dot, UpRun, RightRun };

using MarkOffset = PixelOffset;

using MarkSet = std::array<MarkOffset, 7>;

// Grass has a mark set of its own; the other four share one.
inline constexpr MarkSet GrassMarks{{{10, 2}, {2, 2}, {4, 7}, {7, 1}, {3, 1}, {8, 8}, {3, 10}}};
inline constexpr MarkSet CommonMarks{{{1, 2}, {2, 2}, {4, 7}, {7, 1}, {3, 1}, {8, 8}, {0, 10}}};

struct TileKind {
    char code = '0';
    int baseColour = 0;
    int markColour = 0;
    MarkShape shape = MarkShape::Dot;
    const MarkSet* marks = nullptr;
};

inline constexpr std::array<TileKind, 5> TileKinds{{
    // grass
    {.code = '1',
     .baseColour = palette::Green,
     .markColour = palette::DarkGreen,
     .shape = MarkShape::UpRun,
     .marks = &GrassMarks},
    // red lava
    {.code = '2',
     .baseColour = palette::Red,
     .markColour = palette::LightRed,
     .shape = MarkShape::RightRun,
     .marks = &CommonMarks},
    // yellow brick road
    {.code = '3',
     .baseColour = palette::Yellow,
     .markColour = palette::Brown,
     .shape = MarkShape::Dot,
     .marks = &CommonMarks},
    // border
    {.code = '4',
     .baseColour = palette::DarkGrey,
     .markColour = palette::LightGrey,
     .shape = MarkShape::Dot,
     .marks = &CommonMarks},
    // blue water
    {.code = '5',
     .baseColour = palette::Blue,
     .markColour = palette::LightBlue,
     .shape = MarkShape::RightRun,
     .marks = &CommonMarks},
}};

inline constexpr std::string_view EndCode = "6";
// The one code the editor and the level tools write for a cell that holds no tile: any
// item that is no tile code leaves its cell unpainted, and "0" reads as empty.
inline constexpr std::string_view EmptyCode = "0";

// The tile an item names, or nullptr for an item that is no tile code.
constexpr const TileKind* tileKindOf(std::string_view item) {
    if (item.size() != 1) return nullptr;
    for (const TileKind& kind : TileKinds) {
        if (kind.code == item[0]) return &kind;
    }
    return nullptr;
}

}  // namespace wendle
