// The text font: 8-pixel-wide glyphs of the printable ASCII characters in the three
// cell heights of the screen modes.
#pragma once

#include <array>
#include <cstdint>

namespace wendle {

inline constexpr int FirstGlyphCode = 32;  // blank
inline constexpr int LastGlyphCode = 126;  // tilde
inline constexpr int GlyphCount = LastGlyphCode - FirstGlyphCode + 1;
inline constexpr int GlyphWidth = 8;

// GlyphCount glyphs of `height` row bytes each, in character order; bit 7 of a row
// byte is the glyph's leftmost pixel.
struct FontFace {
    int height;
    const std::uint8_t* rows;
};

extern const std::array<FontFace, 3> FontFaces;  // heights 8, 14 and 16

// The face for a cell height, or nullptr when there is none.
constexpr const FontFace* fontFaceFor(int height, const std::array<FontFace, 3>& faces = FontFaces) {
    for (const FontFace& face : faces) {
        if (face.height == height) return &face;
    }
    return nullptr;
}

}  // namespace wendle
