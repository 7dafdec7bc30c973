// The three screen modes and the geometry each one gives the drawing and text operations.
#pragma once

#include <array>
#include <cstdint>

namespace wendle {

enum class ScreenMode { Mode640x480x16, Mode640x350x16, Mode320x200x256 };

// A palette index of the current mode: 0-255 in 320 x 200, 0-15 in the 16-colour modes.
using PaletteIndex = std::uint8_t;

struct ModeInfo {
    int width;
    int height;
    int colours;
    int columns;  // text grid
    int rows;
    int cellWidth;
    int cellHeight;
    int circleAspect;  // vertical circle offsets are scaled by circleAspect / 256
    const char* name;  // as the state file writes it
};

inline constexpr std::array<ModeInfo, 3> ModeTable{{
    {640, 480, 16, 80, 30, 8, 16, 256, "640x480x16"},
    {640, 350, 16, 80, 25, 8, 14, 187, "640x350x16"},
    {320, 200, 256, 40, 25, 8, 8, 213, "320x200x256"},
}};

constexpr const ModeInfo& modeInfo(ScreenMode mode) { return ModeTable[static_cast<int>(mode)]; }

}  // namespace wendle
