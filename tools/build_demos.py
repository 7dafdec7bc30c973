#!/usr/bin/python3
"""Writes data/demos/levelNN.demo and whole_game.demo from the routes in tools/routes/.

NN counts the levels as the screen does, 01 to 22: level01.route and level01.demo are
the game's level 0, "Level 1" on the screen.

Each route is played on the pixel model and cut at its completion, so the level demos can
be chained: the whole-game demo is the start keys followed by every level's frame polls.
A level demo that the level editor wrote (its proof of a level drawn in the editor) is that
level's route instead, poll for poll, so the whole game is rebuilt around the new level.
Replay the results with the game itself (the level demo tests do) before trusting them.
"""

import argparse
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import game_tables  # noqa: E402
import make_demo  # noqa: E402
import play_model  # noqa: E402

SOURCE = os.path.dirname(TOOLS)
# What the editor writes in a proof's first line, and what this keeps in the demo it
# rebuilds from one, so that the next run takes it as the route again.
EDITOR_MARK = "made by the level editor"
PROOF_FRAMES = 50
NAMED_KEYS = {"<space>": " ", "<esc>": "\x1b", "<enter>": "\r", "<tab>": "\t", "<backspace>": "\b",
              "<hash>": "#", "<dot>": ".", "<lt>": "<", "<star>": "*"}


def demo_polls(text):
    """The polls of a demo after its start keys (the first line of keys): a key or None each."""
    polls, started = [], False
    for raw in text.splitlines():
        body = raw.partition("#")[0]
        if not body.split():
            continue
        if not started:
            started = True  # "1 1 n": the title's keys, which write_demo puts back
            continue
        for token in body.split():
            if token.startswith("."):
                polls.extend([None] * (int(token[1:]) if len(token) > 1 else 1))
                continue
            key, _, count = token.partition("*")
            key = NAMED_KEYS.get(key, key)
            if len(key) != 1:
                raise ValueError(f"demo token not understood: {token!r}")
            polls.extend([key] * (int(count) if count else 1))
    return polls


def route_lines(demos, level):
    """The level's route as (polls, comment) lines: the editor's proof if it wrote one."""
    proof = os.path.join(demos, game_tables.level_file_name(level, ".demo"))
    if os.path.exists(proof):
        with open(proof) as stream:
            text = stream.read()
        if EDITOR_MARK in text.partition("\n")[0]:
            return [(demo_polls(text), "the level editor's proof")], True
    with open(os.path.join(TOOLS, "routes", game_tables.level_file_name(level, ".route"))) as stream:
        return make_demo.parse_route(stream.read()), False


def level_demo(game, level, data):
    lines, from_editor = route_lines(os.path.join(data, "demos"), level)
    polls = [poll for line, _ in lines for poll in line]
    file = game.level_file(level)
    codes = play_model.read_codes(os.path.join(data, "old", file))
    # A proof's polls end with the last frame before the completing one: the model is
    # given a few more frames without a key to reach it.
    outcome, frame, _ = play_model.play(codes, level, polls, extra_frames=PROOF_FRAMES if from_editor else 0)
    shown = game_tables.shown(level)
    if outcome != "Completed":
        sys.exit(f"level {shown}: the route ends in {outcome or 'no outcome'} at frame {frame}")
    heading = f"Level {shown} ({file}): completes in frame {frame}; run with --warp {shown}"
    if from_editor:
        heading += f"; {EDITOR_MARK}"
    return make_demo.write_demo(lines, frame - 1, heading), frame


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    game_tables.add_option(parser)
    parser.add_argument("--data", default=os.path.join(SOURCE, "data"),
                        help="the data folder whose old/ levels are played and whose demos/ are written "
                             "(default: the source tree's)")
    args = parser.parse_args()
    try:
        game = play_model.rules(args.tables)
    except game_tables.TablesMissing as problem:
        sys.exit(f"build_demos: {problem}")
    demos = os.path.join(args.data, "demos")
    whole = ["# The whole game from the title menu to the completion ending, every level at its first attempt",
             f"{make_demo.START}    # play, first character, normal mode"]
    for level in range(len(game.levels)):
        text, frame = level_demo(game, level, args.data)
        with open(os.path.join(demos, game_tables.level_file_name(level, ".demo")), "w") as stream:
            stream.write(text)
        body = text.splitlines()[2:]  # without the heading and the start keys
        whole.append(f"# level {game_tables.shown(level)}, completed in frame {frame}")
        whole.extend(body)
        print(f"level {game_tables.shown(level):2d}: completed in frame {frame}")
    with open(os.path.join(demos, "whole_game.demo"), "w") as stream:
        stream.write("\n".join(whole) + "\n")


if __name__ == "__main__":
    main()
