#!/usr/bin/env python3
"""Shows, checks and test-plays level files (data/old/LVl*.LVL).

  level_tool.py show FILE...            the grid as a picture, one character per tile
  level_tool.py check FILE...           the file's form; exit status 1 on a bad file
  level_tool.py route LEVEL FILE ROUTE  play a route (see make_demo.py) on the pixel model
"""

import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

COLUMNS, ROWS = 12, 10
CELLS = COLUMNS * ROWS
END_CODE = "6"
PICTURE = {"1": ".", "2": "#", "3": "=", "4": "+", "5": "~"}
LEGEND = ". grass   # lava   = road   + border   ~ water"


class BadLevel(Exception):
    pass


def parse(data):
    """The 120 tile codes of a file in the usual form, or BadLevel saying what is wrong."""
    if b"\x1a" in data:
        raise BadLevel("holds a Ctrl-Z, which the game reads as the end of the file")
    if b"\r\n" not in data and b"\n" in data:
        raise BadLevel("lines end in a line feed alone; the game needs CR LF")
    text = data.decode("latin-1")
    if not text.endswith("\r\n"):
        raise BadLevel("the last line has no CR LF line end")
    lines = text[:-2].split("\r\n")
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            raise BadLevel(f"line {number}: a stray carriage return or line feed")
    if END_CODE not in lines:
        raise BadLevel('no end code "6": the game stops with "Input past end of file"')
    end = lines.index(END_CODE)
    if end + 1 != len(lines):
        raise BadLevel(f'{len(lines) - end - 1} line(s) after the end code "6"')
    codes = lines[:end]
    for number, code in enumerate(codes, 1):
        if code not in PICTURE:
            raise BadLevel(f"line {number}: {code!r} is not a tile code 1-5")
    if len(codes) != CELLS:
        raise BadLevel(f"{len(codes)} tile codes, the grid needs exactly {CELLS}")
    return codes


def picture(codes):
    rows = ["".join(PICTURE[c] for c in codes[r * COLUMNS:(r + 1) * COLUMNS]) for r in range(ROWS)]
    return "\n".join(rows) + "\n" + LEGEND


def load(path):
    with open(path, "rb") as stream:
        return parse(stream.read())


def command_show(paths):
    for path in paths:
        print(path)
        print(picture(load(path)))
    return 0


def command_check(paths):
    status = 0
    for path in paths:
        try:
            load(path)
            print(f"{path}: ok")
        except (BadLevel, OSError) as problem:
            print(f"{path}: {problem}", file=sys.stderr)
            status = 1
    return status


def command_route(level, path, route_text):
    import make_demo
    import play_model
    codes = load(path)
    polls = [poll for line, _ in make_demo.parse_route(route_text) for poll in line]
    outcome, frame, attempt = play_model.play(codes, int(level), polls, extra_frames=50)
    print(f"level {level}: {outcome or 'no outcome'} in frame {frame}; "
          f"figure at ({attempt.x}, {attempt.y}) facing {attempt.direction}; {len(polls)} polls")
    return 0 if outcome == "Completed" else 1


def main(argv):
    if len(argv) < 2 or argv[0] not in ("show", "check", "route"):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        if argv[0] == "show":
            return command_show(argv[1:])
        if argv[0] == "check":
            return command_check(argv[1:])
        return command_route(*argv[1:4])
    except (BadLevel, OSError) as problem:
        print(f"level_tool: {problem}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
