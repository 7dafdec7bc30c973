#!/usr/bin/python3
"""Writes data/demos/levelNN.demo and whole_game.demo from the routes in tools/routes/.

NN counts the levels as the screen does, 01 to 22: level01.route and level01.demo are
the game's level 0, "Level 1" on the screen.

Each route is played on the pixel model and cut at its completion, so the level demos can
be chained: the whole-game demo is the start keys followed by every level's frame polls.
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


def level_demo(game, level):
    with open(os.path.join(TOOLS, "routes", game_tables.level_file_name(level, ".route"))) as stream:
        lines = make_demo.parse_route(stream.read())
    polls = [poll for line, _ in lines for poll in line]
    file = game.level_file(level)
    codes = play_model.read_codes(os.path.join(SOURCE, "data", "old", file))
    outcome, frame, _ = play_model.play(codes, level, polls)
    shown = game_tables.shown(level)
    if outcome != "Completed":
        sys.exit(f"level {shown}: the route ends in {outcome or 'no outcome'} at frame {frame}")
    heading = f"Level {shown} ({file}): completes in frame {frame}; run with --warp {shown}"
    return make_demo.write_demo(lines, frame - 1, heading), frame


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    game_tables.add_option(parser)
    args = parser.parse_args()
    try:
        game = play_model.rules(args.tables)
    except game_tables.TablesMissing as problem:
        sys.exit(f"build_demos: {problem}")
    demos = os.path.join(SOURCE, "data", "demos")
    whole = ["# The whole game from the title menu to the completion ending, every level at its first attempt",
             f"{make_demo.START}    # play, first character, normal mode"]
    for level in range(len(game.levels)):
        text, frame = level_demo(game, level)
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
