#!/usr/bin/python3
"""Finds a shortest human-feasible route through a level on the pixel model.

Breadth-first over "press one key, then 6 frames without a key" (and, on laser levels,
"wait 7 frames"), so every route it finds keeps keys 7 frames apart. Prints the route in
make_demo.py's syntax.

  route_solver.py LEVEL FILE [--max-steps N] [--tables FILE]
"""

import argparse
import copy
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_tables  # noqa: E402
import play_model  # noqa: E402

STEP_FRAMES = 7
WAIT = "."


def actions(game, level):
    keys = sorted(game.turns) + (["j"] if level in game.jump_levels else [])
    return keys + ([WAIT] if level in game.lasers else [])


def advance(attempt, action):
    """Plays one step on a copy; returns (outcome, attempt copy)."""
    after = copy.copy(attempt)
    after.screen = attempt.screen.copy()
    key = {"j": attempt.game.jump_key, WAIT: None}.get(action, action)
    for index in range(STEP_FRAMES):
        outcome = after.frame_step(key if index == 0 else None)
        if outcome:
            return outcome, after
    return None, after


# The figure's corner must stay on the grid of a full level file (or reach a level's
# strip): the frame's grey bands are walkable, and a route along them would pass every
# level by.
ROWS = 10


def on_ground(attempt):
    game = attempt.game
    left, top = game.grid_x, game.grid_y
    right, bottom = left + game.cell * game.columns, top + game.cell * ROWS
    if attempt.level in game.strips:
        (_, _, strip_right, strip_bottom), _ = game.strips[attempt.level]
        right, bottom = max(right, strip_right), max(bottom, strip_bottom)
    return left <= attempt.x <= right and top <= attempt.y <= bottom


def state_key(attempt):
    return (attempt.x, attempt.y, attempt.direction, attempt.timer)


def solve(codes, level, max_steps):
    start = play_model.Attempt(codes, level)
    moves = actions(start.game, level)
    queue = deque([(start, [])])
    seen = {state_key(start)}
    while queue:
        attempt, route = queue.popleft()
        if len(route) >= max_steps:
            continue
        for action in moves:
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
    parser.add_argument("level", type=game_tables.shown_level, help="the level, 1-22 as the screen numbers them")
    parser.add_argument("file")
    parser.add_argument("--max-steps", type=int, default=160)
    game_tables.add_option(parser)
    args = parser.parse_args()
    try:
        play_model.rules(args.tables)
    except game_tables.TablesMissing as problem:
        sys.exit(f"route_solver: {problem}")
    route, frame = solve(play_model.read_codes(args.file), args.level, args.max_steps)
    if route is None:
        sys.exit(f"route_solver: no route within {args.max_steps} steps")
    print(f"# {len(route)} steps, completed in frame {frame}")
    print(compact(route))


if __name__ == "__main__":
    main()
