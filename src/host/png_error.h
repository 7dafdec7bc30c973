// libpng's error handling for our writers and readers of PNG files.
#pragma once

#include <png.h>

namespace wendle {

// libpng reports errors by longjmp, so the code between setjmp and the failure holds no
// C++ objects that need destroying; the message is kept in a buffer beside it.
struct PngError {
    char text[200] = "";
};

// For png_create_*_struct, with a PngError as the error pointer: keeps the message and
// jumps back to the caller's setjmp.
[[noreturn]] void pngFailed(png_structp png, png_const_charp message);

// Warnings (a chunk libpng does not know, say) change nothing we read or write.
void pngWarning(png_structp png, png_const_charp message);

}  // namespace wendle
