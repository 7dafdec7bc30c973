// The canvas's mouse and touch events as a page that runs the editor in a worker
// forwards them: the page's thread takes each event over the canvas and hands over its
// point in the canvas and the canvas's size on the page, which a worker cannot look up.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "host/web/web_pointer.h"

namespace {

// wendlePointer's kinds, as web/page/editor_worker.js sends them.
enum ForwardedPointerKind : int { ForwardedMouseDown = 0, ForwardedMouseMove = 1, ForwardedTouch = 2 };

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void wendlePointer(int kind, int button, int buttons, int x, int y, double width, double height) {
    wendle::WebPointer* pointer = wendle::WebPointer::listening();
    if (pointer == nullptr) return;
    if (kind == ForwardedTouch) {
        pointer->touchAt(x, y, width, height);
        return;
    }
    EmscriptenMouseEvent event{};
    event.button = static_cast<unsigned short>(button);
    event.buttons = static_cast<unsigned short>(buttons);
    event.targetX = x;
    event.targetY = y;
    pointer->mouseAt(kind == ForwardedMouseDown ? EMSCRIPTEN_EVENT_MOUSEDOWN : EMSCRIPTEN_EVENT_MOUSEMOVE, event, width,
                     height);
}

}  // extern "C"
