#!/usr/bin/env python3
"""Times keys in the window, from the key event to the first picture presented after it.

Presses the steering keys through XTest on the X server of $DISPLAY (the focused window
gets them), each once the window has presented nothing for a while, so the next present
is the key's effect, and reads the times of the presents from the log that the program
writes where WENDLE_PRESENT_LOG names ("present N MICROSECONDS", monotonic clock).
Usage: input_latency_window.py PRESENT_LOG KEYS_COUNT
"""
import ctypes
import statistics
import sys
import time

QUIET_SECONDS = 0.25   # no present for this long: the figure stands still
EFFECT_SECONDS = 1.0   # a key whose picture comes later than this counts as lost
HOLD_SECONDS = 0.03    # shorter than the typematic's delay: one keystroke
# Six steps right along the first level's top road and back: the first press against the
# way the figure faces only turns it, which shows nothing, and is not timed.
STEPS = 6
ROUND = [(b"p", True)] * STEPS + [(b"o", False)] + [(b"o", True)] * STEPS + [(b"p", False)]


def presents(log):
    with open(log, encoding="ascii") as lines:
        return [int(line.split()[2]) for line in lines if line.startswith("present ")]


def monotonic_micros():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000


def wait_quiet(log):
    last, since = len(presents(log)), time.monotonic()
    while time.monotonic() - since < QUIET_SECONDS:
        time.sleep(0.01)
        now = len(presents(log))
        if now != last:
            last, since = now, time.monotonic()
    return last


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(share * (len(ordered) - 1))))]


def main():
    log, count = sys.argv[1], int(sys.argv[2])
    x11 = ctypes.CDLL("libX11.so.6")
    xtest = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("input latency window: no X display")
    presses = [(x11.XKeysymToKeycode(display, x11.XStringToKeysym(key)), timed) for key, timed in ROUND]
    latencies, lost, press = [], 0, 0
    while len(latencies) + lost < count:
        code, timed = presses[press % len(presses)]
        press += 1
        seen = wait_quiet(log)
        sent = monotonic_micros()
        xtest.XTestFakeKeyEvent(display, code, 1, 0)
        x11.XFlush(display)
        time.sleep(HOLD_SECONDS)
        xtest.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XFlush(display)
        if not timed:
            continue
        deadline = time.monotonic() + EFFECT_SECONDS
        shown = None
        while shown is None and time.monotonic() < deadline:
            later = [at for at in presents(log)[seen:] if at >= sent]
            shown = later[0] if later else None
            time.sleep(0.005)
        if shown is None:
            lost += 1
        else:
            latencies.append((shown - sent) / 1000)
    if not latencies:
        sys.exit("input latency window: no key was ever shown")
    note = f" ({lost} of {count} keys never shown)" if lost else ""
    print(f"input latency window: p50 {statistics.median(latencies):.1f} ms, "
          f"p95 {percentile(latencies, 0.95):.1f} ms{note}")


if __name__ == "__main__":
    main()
