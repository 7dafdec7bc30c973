// The mouse and touches over the page's canvas: presses of the left and right buttons,
// moves while one is held, and each finger going down or moving, turned into pixels of
// the picture through its letter-boxed place in the canvas.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/pointer.h"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;

namespace wendle {

class Display;

class WebPointer {
public:
    WebPointer() = default;
    ~WebPointer();
    WebPointer(const WebPointer&) = delete;
    WebPointer& operator=(const WebPointer&) = delete;

    // Listens from the first call on: the game never asks, so its page keeps the
    // browser's own handling of clicks and touches.
    std::optional<PointerPress> take(const Display* display);

    // Where the program runs in a worker the page's thread forwards the canvas's events
    // (web_pointer_forwarded.cpp): the pointer that listens now, if any, and an event at a
    // point of a canvas `width` x `height` on the page.
    static WebPointer* listening();
    void mouseAt(int eventType, const EmscriptenMouseEvent& event, double width, double height);
    void touchAt(long canvasX, long canvasY, double width, double height);

private:
    static constexpr std::size_t MaxQueued = 256;  // a long drag between two polls

    static int onMouse(int eventType, const EmscriptenMouseEvent* event, void* pointer);
    static int onTouch(int eventType, const EmscriptenTouchEvent* event, void* pointer);
    void queue(long canvasX, long canvasY, PointerButton button);
    void queueIn(long canvasX, long canvasY, double width, double height, PointerButton button);

    bool listening_ = false;
    const Display* display_ = nullptr;
    std::deque<PointerPress> presses_;
};

}  // namespace wendle
