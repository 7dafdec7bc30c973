// libpng's error handling: the message kept, then back to the caller's setjmp.
#include "host/png_error.h"

#include <cstdio>

namespace wendle {

void pngFailed(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(error->text, sizeof error->text, "%s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

}  // namespace wendle
