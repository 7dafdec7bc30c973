// Mouse and touch events on the canvas into points of the picture.
#include "host/web/web_pointer.h"

#include <emscripten/html5.h>

#include "host/view_geometry.h"
#include "host/web/web_page.h"
#include "platform/display.h"

namespace wendle {

namespace {

constexpr const char* CanvasSelector = "#screen";
// MouseEvent.button and MouseEvent.buttons.
constexpr unsigned short MainButton = 0;
// button is an index and buttons a set of bits, so the two must not be mixed: the main button is 0
// in the one and 1 in the other, while the secondary one happens to be 2 in both.
constexpr unsigned short SecondaryButton = 2;
constexpr unsigned short MainButtonHeld = 1;
constexpr unsigned short SecondaryButtonHeld = 2;

// A press is judged by the button that went down, other events by the buttons still held. With
// both held (buttons 3) a move counts as Left, because that bit is tested first; a move with none
// held gives nothing.
std::optional<PointerButton> pressedButton(int eventType, const EmscriptenMouseEvent& event) {
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (event.button == MainButton) return PointerButton::Left;
        if (event.button == SecondaryButton) return PointerButton::Right;
        return std::nullopt;
    }
    if ((event.buttons & MainButtonHeld) != 0) return PointerButton::Left;
    if ((event.buttons & SecondaryButtonHeld) != 0) return PointerButton::Right;
    return std::nullopt;
}

// Null callbacks take the handlers off again, so the destructor uses this same function to stop
// listening.
void listen(void* pointer, em_mouse_callback_func mouse, em_touch_callback_func touch) {
    emscripten_set_mousedown_callback(CanvasSelector, pointer, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(CanvasSelector, pointer, EM_TRUE, mouse);
    emscripten_set_touchstart_callback(CanvasSelector, pointer, EM_TRUE, touch);
    emscripten_set_touchmove_callback(CanvasSelector, pointer, EM_TRUE, touch);
}

// The pointer that began to listen last, not owned; forwarded events find their target through it.
WebPointer* listeningPointer = nullptr;

}  // namespace

// The browser's handlers hold this object's address, so they must go before it does.
// listeningPointer is cleared only if it still names this object, since another may have taken its
// place.
WebPointer::~WebPointer() {
    if (!listening_) return;
    if (web_page::hasWindow()) listen(nullptr, nullptr, nullptr);
    if (listeningPointer == this) listeningPointer = nullptr;
}

WebPointer* WebPointer::listening() { return listeningPointer; }

// Gives the oldest press, one per call. The display is kept for events that arrive between calls,
// so it must stay valid until the next call replaces it.
std::optional<PointerPress> WebPointer::take(const Display* display) {
    display_ = display;
    if (!listening_) {
        listening_ = true;
        listeningPointer = this;
        // In a worker the page's thread forwards the canvas's events instead.
        if (web_page::hasWindow()) listen(this, onMouse, onTouch);
    }
    if (presses_.empty()) return std::nullopt;
    const PointerPress press = presses_.front();
    presses_.pop_front();
    return press;
}

// EM_FALSE leaves the browser's default handling of the mouse event in place, unlike onTouch.
int WebPointer::onMouse(int eventType, const EmscriptenMouseEvent* event, void* pointer) {
    const std::optional<PointerButton> button = pressedButton(eventType, *event);
    if (button) static_cast<WebPointer*>(pointer)->queue(event->targetX, event->targetY, *button);
    return EM_FALSE;
}

// A finger paints as the left button does; the page must not scroll or zoom under it,
// nor make mouse events of it.
int WebPointer::onTouch(int, const EmscriptenTouchEvent* event, void* pointer) {
    // The list also holds fingers that are down but did not change; without the isChanged test a
    // resting finger would queue a press whenever another one moved.
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (touch.isChanged != 0)
            static_cast<WebPointer*>(pointer)->queue(touch.targetX, touch.targetY, PointerButton::Left);
    }
    return EM_TRUE;
}

// The caller brings the canvas's size along, so this goes straight to queueIn without the element
// lookup in queue().
void WebPointer::mouseAt(int eventType, const EmscriptenMouseEvent& event, double width, double height) {
    const std::optional<PointerButton> button = pressedButton(eventType, event);
    if (button) queueIn(event.targetX, event.targetY, width, height, *button);
}

void WebPointer::touchAt(long canvasX, long canvasY, double width, double height) {
    queueIn(canvasX, canvasY, width, height, PointerButton::Left);
}

void WebPointer::queue(long canvasX, long canvasY, PointerButton button) {
    double width = 0, height = 0;
    // The size is in CSS pixels, as targetX and targetY are. If it cannot be had, the event is
    // dropped.
    if (emscripten_get_element_css_size(CanvasSelector, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return;
    queueIn(canvasX, canvasY, width, height, button);
}

void WebPointer::queueIn(long canvasX, long canvasY, double width, double height, PointerButton button) {
    if (display_ == nullptr || display_->width() <= 0) return;
    // The picture's place is worked out anew for each event, so a resized canvas needs no further
    // handling.
    const ViewRect view = letterbox(static_cast<int>(width), static_cast<int>(height),
                                    pictureAspect(display_->width(), display_->height(), false));
    const auto point = picturePointAt(static_cast<int>(canvasX), static_cast<int>(canvasY), view, display_->width(),
                                      display_->height());
    if (!point) return;
    // A full queue loses its oldest press: the 257th waiting pushes out the first.
    if (presses_.size() >= MaxQueued) presses_.pop_front();
    presses_.push_back({point->x, point->y, button});
}

}  // namespace wendle
