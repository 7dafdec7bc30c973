// The window's events as a page that runs the game in a worker forwards them: a worker
// has no window, so the page's own thread takes each event and hands its fields over.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

#include "host/web/web_host.h"

namespace wendle {

namespace {

WebHost* forwarded = nullptr;

// The bits of wendleKeyDown's flags, as web/page/worker_run.js sets them.
enum KeyFlag : int { Repeat = 1, Ctrl = 2, Meta = 4, Alt = 8, Shift = 16 };

template <std::size_t Size>
void copyName(char (&field)[Size], const char* name) {
    std::strncpy(field, name, Size - 1);
    field[Size - 1] = '\0';
}

EmscriptenKeyboardEvent keyEvent(const char* key, const char* code, int flags) {
    EmscriptenKeyboardEvent event{};
    copyName(event.key, key);
    copyName(event.code, code);
    event.repeat = (flags & Repeat) != 0 ? EM_TRUE : EM_FALSE;
    event.ctrlKey = (flags & Ctrl) != 0 ? EM_TRUE : EM_FALSE;
    event.metaKey = (flags & Meta) != 0 ? EM_TRUE : EM_FALSE;
    event.altKey = (flags & Alt) != 0 ? EM_TRUE : EM_FALSE;
    event.shiftKey = (flags & Shift) != 0 ? EM_TRUE : EM_FALSE;
    return event;
}

}  // namespace

void WebHost::forwardTo(WebHost* host) { forwarded = host; }

WebHost* WebHost::forwardedTo() { return forwarded; }

}  // namespace wendle

extern "C" {

// 1 when the key belongs to the game (the page's thread has already decided on its own).
EMSCRIPTEN_KEEPALIVE int wendleKeyDown(const char* key, const char* code, int flags) {
    wendle::WebHost* host = wendle::WebHost::forwardedTo();
    if (host == nullptr) return 0;
    const EmscriptenKeyboardEvent event = wendle::keyEvent(key, code, flags);
    return wendle::WebHost::onKeyDown(EMSCRIPTEN_EVENT_KEYDOWN, &event, host);
}

EMSCRIPTEN_KEEPALIVE void wendleKeyUp(const char* code) {
    wendle::WebHost* host = wendle::WebHost::forwardedTo();
    if (host == nullptr) return;
    const EmscriptenKeyboardEvent event = wendle::keyEvent("", code, 0);
    wendle::WebHost::onKeyUp(EMSCRIPTEN_EVENT_KEYUP, &event, host);
}

EMSCRIPTEN_KEEPALIVE void wendleBlur() {
    if (wendle::WebHost* host = wendle::WebHost::forwardedTo())
        wendle::WebHost::onBlur(EMSCRIPTEN_EVENT_BLUR, nullptr, host);
}

EMSCRIPTEN_KEEPALIVE void wendleResize() {
    if (wendle::WebHost* host = wendle::WebHost::forwardedTo())
        wendle::WebHost::onResize(EMSCRIPTEN_EVENT_RESIZE, nullptr, host);
}

}  // extern "C"
