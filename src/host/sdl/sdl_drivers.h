// Starting SDL's video and audio subsystems on a driver that can work here, without
// the noise a doomed driver prints on standard error while SDL tries it.
#pragma once

#include <string>

namespace wendle {

// Initialises SDL's video on the first driver that opens a display, skipping those that
// cannot (Wayland without WAYLAND_DISPLAY) and those that show nothing. A driver named in
// SDL_VIDEODRIVER is used alone, as SDL would. Throws std::runtime_error when none opens.
void initVideo();

// Initialises SDL's audio on the first driver that starts, skipping ALSA when the machine
// has no sound card (ALSA says so on many lines). A driver named in SDL_AUDIODRIVER is
// used alone. Returns the error of the last driver tried when none starts.
std::string initAudio();

}  // namespace wendle
