// Whether the page's game stands paused, and so its music: the host sets it, the sound
// reads it (both on the page's one thread).
#pragma once

namespace wendle {

struct MusicHold {
    bool held = false;
};

}  // namespace wendle
