#!/usr/bin/env python3
"""Finds a shortest human-feasible route through a level on the pixel model.

Breadth-first over "press one key, then 6 frames without a key" (and, on laser levels,
"wait 7 frames"), so every route it finds keeps keys 7 frames apart. Prints the route in
make_demo.py's syntax.

  route_solver.py LEVEL FILE [--max-steps N]
"""

import argparse
import copy
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_model  # noqa: E402

STEP_FRAMES = 7
WAIT = "."


def actions(level):
    keys = ["p", "a", "q", "o"] + (["j"] if level >= play_model.FIRST_JUMP_LEVEL else [])
    return keys + ([WAIT] if level in play_model.LASERS else [])


def advance(attempt, action):
    """Plays one step on a copy; returns (outcome, attempt copy)."""
    after = copy.copy(attempt)
    after.screen = play_model.Screen()
    after.screen.pixels = bytearray(attempt.screen.pixels)
    key = {"j": " ", WAIT: None}.get(action, action)
    for index in range(STEP_FRAMES):
        outcome = after.frame_step(key if index == 0 else None)
        if outcome:
            return outcome, after
    return None, after


# The figure's corner must stay on the grid: the frame's grey bands are walkable, and a
# route along them would pass every level by.
GRID_BOUNDS = (100, 50, 220, 150)
STRIP_BOUNDS = (100, 50, 260, 170)


def on_ground(attempt):
    left, top, right, bottom = STRIP_BOUNDS if attempt.level == play_model.STRIP_LEVEL else GRID_BOUNDS
    return left <= attempt.x <= right and top <= attempt.y <= bottom


def state_key(attempt):
    return (attempt.x, attempt.y, attempt.direction, attempt.timer)


def solve(codes, level, max_steps):
    start = play_model.Attempt(codes, level)
    queue = deque([(start, [])])
    seen = {state_key(start)}
    while queue:
        attempt, route = queue.popleft()
        if len(route) >= max_steps:
            continue
        for action in actions(level):
            outcome, after = advance(attempt, action)
            if outcome == "Completed":
                return route + [action], after.frame
            if outcome or not on_ground(after) or state_key(after) in seen:
                continue
            seen.add(state_key(after))
            queue.append((after, route + [action]))
    return None, None


def compact(route):
    out, index = [], 0
    while index < len(route):
        run = index
        while run < len(route) and route[run] == route[index]:
            run += 1
        count = run - index
        if route[index] == WAIT:
            out.append(f".{STEP_FRAMES * count}")
        else:
            out.append(route[index] + (f"*{count}" if count > 1 else ""))
        index = run
    return " ".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("level", type=int)
    parser.add_argument("file")
    parser.add_argument("--max-steps", type=int, default=160)
    args = parser.parse_args()
    route, frame = solve(play_model.read_codes(args.file), args.level, args.max_steps)
    if route is None:
        sys.exit(f"route_solver: no route within {args.max_steps} steps")
    print(f"# {len(route)} steps, completed in frame {frame}")
    print(compact(route))


if __name__ == "__main__":
    main()
