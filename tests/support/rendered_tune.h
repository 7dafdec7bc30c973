// What a tune sounds for its first `seconds`, through the real music player on a scripted
// host's virtual clock.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/music_player.h"
#include "support/scripted_host.h"

namespace wendle::testing {

inline std::vector<float> renderedTune(std::string_view tune, double seconds) {
    Display display;
    Sequencer sequencer;
    ScriptedHost host;
    host.attach(display, sequencer);
    host.keepSound(true);
    MusicPlayer player(host, sequencer);
    player.playTune(tune);
    host.advance(seconds - host.clockSeconds());
    return host.sound();
}

}  // namespace wendle::testing
