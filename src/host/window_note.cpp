// Drawing and placing the window's note.
#include "host/window_note.h"

#include <algorithm>

#include "platform/font.h"

namespace wendle {

namespace {

constexpr int NoteFaceHeight = 8;
constexpr int BaseWidth = 320;  // the window grows from 320 x 240
constexpr int BaseHeight = 240;
constexpr int MarginPerScale = 4;  // pixels between the note and the window's edge, per scale step
constexpr std::string_view Ellipsis = "...";

// Cuts a long text so that the dots fit within MaxLength: 50 characters become the first 45 plus
// "...", 48 in all. That is the length noteSizeOf counts for the same text, and drawNote relies on
// the two agreeing.
std::string shortened(std::string_view text) {
    if (text.size() <= NotePicture::MaxLength) return std::string(text);
    return std::string(text.substr(0, NotePicture::MaxLength - Ellipsis.size())) + std::string(Ellipsis);
}

// The glyphs lie one after another from FirstGlyphCode, one byte per pixel row, so a glyph starts
// at its index times the face's height. The cast keeps bytes above 127 from turning negative where
// char is signed.
const std::uint8_t* glyphRows(const FontFace& face, char c) {
    int code = static_cast<unsigned char>(c);
    if (code < FirstGlyphCode || code > LastGlyphCode) code = '?';
    return face.rows + static_cast<std::size_t>(code - FirstGlyphCode) * face.height;
}

}  // namespace

NoteSize noteSizeOf(std::string_view text) {
    const auto shownLength = static_cast<int>(std::min(text.size(), NotePicture::MaxLength));
    return {shownLength * GlyphWidth + 2 * NotePicture::Padding, NoteFaceHeight + 2 * NotePicture::Padding};
}

NotePicture drawNote(std::string_view text) {
    const FontFace* face = fontFaceFor(NoteFaceHeight);
    const std::string shown = shortened(text);
    NotePicture note;
    const NoteSize size = noteSizeOf(text);
    note.width = size.width;
    note.height = size.height;
    // The whole box is filled first, so the loops below write only the lit pixels. Those writes
    // have no bounds check: they stay inside because the size counts the same characters as the
    // shortened text.
    note.argb.assign(static_cast<std::size_t>(note.width) * note.height, NotePicture::Box);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::uint8_t* rows = glyphRows(*face, shown[i]);
        for (int y = 0; y < face->height; ++y) {
            for (int x = 0; x < GlyphWidth; ++x) {
                // The top bit of a row byte is the glyph's leftmost pixel.
                if ((rows[y] & (0x80u >> x)) == 0) continue;
                const int px = NotePicture::Padding + static_cast<int>(i) * GlyphWidth + x;
                const int py = NotePicture::Padding + y;
                note.argb[static_cast<std::size_t>(py) * note.width + px] = NotePicture::Text;
            }
        }
    }
    return note;
}

int noteScale(int windowWidth, int windowHeight) {
    // Whole steps only, and the tighter side decides: 1000 x 700 gives min(3, 2) = 2. A window
    // under 320 x 240 divides to 0, which max lifts to 1.
    return std::max(1, std::min(windowWidth / BaseWidth, windowHeight / BaseHeight));
}

ViewRect notePlace(int windowWidth, int windowHeight, const ViewRect& picture, int noteWidth, int noteHeight) {
    const int margin = MarginPerScale * noteScale(windowWidth, windowHeight);
    const int below = windowHeight - (picture.y + picture.height);
    // For a 640 x 600 window, a picture at (0, 60) of 640 x 480 and a 200 x 28 note, the margin is
    // 8 and 60 pixels lie below, so the note goes to (8, 556).
    if (below >= noteHeight && windowWidth >= noteWidth + 2 * margin)
        return {margin, picture.y + picture.height + (below - noteHeight) / 2, noteWidth, noteHeight};
    if (picture.x >= noteWidth && windowHeight >= noteHeight + 2 * margin)
        return {(picture.x - noteWidth) / 2, windowHeight - margin - noteHeight, noteWidth, noteHeight};
    return {picture.x + margin, picture.y + picture.height - margin - noteHeight, noteWidth, noteHeight};
}

void WindowNote::show(std::string text, Clock::time_point now) {
    text_ = std::move(text);
    until_ = now + ShowFor;
}

bool WindowNote::expire(Clock::time_point now) {
    // A note ends at until_ itself, not just after it. Clearing the text makes the next call
    // return false.
    if (!text_ || now < until_) return false;
    text_.reset();
    return true;
}

}  // namespace wendle
