// The page's pause: its keys, and the holds of its questions and of its focus.
#include "host/web/web_host.h"

#include <emscripten/html5.h>

#include "host/web/web_page.h"
#include "host/web/web_pause_keys.h"

namespace wendle {

bool WebHost::pauseKey(const EmscriptenKeyboardEvent& event) {
    const Clock::time_point steady = webClockNow();
    switch (pauseKeyOf(event.key, event.code)) {
        case PauseKey::Pause:
            if (event.repeat == 0) input().togglePause(steady);
            break;
        case PauseKey::PadStart:
            if (!input().padStart(steady)) return false;  // in the menus it gives its key
            break;
        case PauseKey::None: return false;
    }
    followPause();
    return true;
}

void WebHost::followPageHolds() {
    input().holdForPage(web_page::pageHoldsGame(), webClockNow());
    followPause();
}

void WebHost::followPause() {
    const bool paused = input().paused();
    if (music_ != nullptr) music_->held = paused;
    if (paused == pausedTold_) return;
    pausedTold_ = paused;
    web_page::pausedChanged(paused);
}

}  // namespace wendle
