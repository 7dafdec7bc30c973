#!/usr/bin/python3
"""Shows, checks and test-plays level files (data/old/LVl*.LVL).

  level_tool.py show FILE...            the grid as a picture, one character per tile
  level_tool.py check FILE...           the file's form; exit status 1 on a bad file, with
                                        the level editor's reasons for it
  level_tool.py route LEVEL FILE ROUTE  play a route (see make_demo.py) on the pixel model;
                                        LEVEL counts as the screen does, 1 to 22

The tile codes, the end code and the grid's width come from the game (see
game_tables.py); put --tables FILE first to read them from a saved copy.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_tables  # noqa: E402
import level_file_check  # noqa: E402

# A level as designed fills the grid: ten rows of the game's columns.
ROWS = 10
# The tool's own letters for the game's tile codes.
PICTURE = {"1": ".", "2": "#", "3": "=", "4": "+", "5": "~"}
EMPTY_CELL = " "
UNKNOWN_TILE = "?"
LEGEND = ". grass   # lava   = road   + border   ~ water   (blank) empty"


class Form:
    """What a level file may hold, from the game's tables."""

    def __init__(self, tables):
        self.codes = [tile["code"] for tile in tables["tiles"]]
        self.end_code = tables["endCode"]
        # The cell that holds no tile (the backdrop shows), as the editor writes it.
        self.empty_code = tables["emptyCode"]
        self.columns = tables["grid"]["columns"]
        self.cells = self.columns * ROWS


class BadLevel(Exception):
    pass


def parse(data, form):
    """The tile codes of a full grid in the editor's file form, or BadLevel giving the
    editor's own reasons, as its "Can't edit:" line lists them."""
    problems, codes = level_file_check.editor_problems(data, form)
    if problems:
        raise BadLevel("; ".join(problems))
    return codes


def picture(codes, form):
    columns = form.columns
    shown = dict(PICTURE, **{form.empty_code: EMPTY_CELL})
    rows = ["".join(shown.get(c, UNKNOWN_TILE) for c in codes[r * columns:(r + 1) * columns])
            for r in range(ROWS)]
    return "\n".join(rows) + "\n" + LEGEND


def load(path, form):
    with open(path, "rb") as stream:
        return parse(stream.read(), form)


def command_show(form, paths):
    for path in paths:
        print(path)
        print(picture(load(path, form), form))
    return 0


def command_check(form, paths):
    status = 0
    for path in paths:
        try:
            load(path, form)
            print(f"{path}: ok")
        except (BadLevel, OSError) as problem:
            print(f"{path}: {problem}", file=sys.stderr)
            status = 1
    return status


def command_route(form, level, path, route_text):
    import make_demo
    import play_model
    codes = load(path, form)
    polls = [poll for line, _ in make_demo.parse_route(route_text) for poll in line]
    outcome, frame, attempt = play_model.play(codes, game_tables.shown_level(level), polls, extra_frames=50)
    print(f"level {level}: {outcome or 'no outcome'} in frame {frame}; "
          f"figure at ({attempt.x}, {attempt.y}) facing {attempt.direction:g}; {len(polls)} polls")
    return 0 if outcome == "Completed" else 1


def main(argv):
    tables_file = None
    if argv[:1] == ["--tables"] and len(argv) > 1:
        tables_file, argv = argv[1], argv[2:]
    if len(argv) < 2 or argv[0] not in ("show", "check", "route") or (argv[0] == "route" and len(argv) != 4):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        tables = game_tables.load(tables_file)
        form = Form(tables)
        if argv[0] == "show":
            return command_show(form, argv[1:])
        if argv[0] == "check":
            return command_check(form, argv[1:])
        import play_model
        play_model.rules(tables_file)
        return command_route(form, *argv[1:4])
    except (BadLevel, OSError, game_tables.TablesMissing) as problem:
        print(f"level_tool: {problem}", file=sys.stderr)
        return 1
    except argparse.ArgumentTypeError as problem:
        print(f"level_tool: {problem}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
