"""The game's tables for the level tools, as the wendle_tables program prints them.

The program is built with the game (`make build` puts it at build/wendle_tables) and
prints the level catalogue, start values, tiles, lasers, colours and the other rules
straight from the C++ code, so the tools can never drift from the game. A tool takes
`--tables FILE` (that program's output saved to a file) or finds the program itself.
"""

import argparse
import glob
import json
import os
import subprocess

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = "wendle_tables"
# People count levels as the screen does, from 1 ("Level 1"); the game and its tables from 0.
FIRST_SHOWN_LEVEL = 1


class TablesMissing(Exception):
    pass


def add_option(parser):
    parser.add_argument("--tables", metavar="FILE",
                        help=f"the game's tables as {PROGRAM} prints them (default: run build/{PROGRAM})")


def shown_level(text):
    """An argparse type: a level as people count it, returned as the game's number."""
    try:
        number = int(text)
    except ValueError:
        number = FIRST_SHOWN_LEVEL - 1
    if number < FIRST_SHOWN_LEVEL:
        raise argparse.ArgumentTypeError(f"levels are numbered from {FIRST_SHOWN_LEVEL}, not {text!r}")
    return number - FIRST_SHOWN_LEVEL


def shown(level):
    """The number people see for the game's `level`."""
    return level + FIRST_SHOWN_LEVEL


def level_file_name(level, suffix):
    """The file named for the game's `level` as people count it: level01.demo for level 0."""
    return f"level{shown(level):02d}{suffix}"


def find_program():
    """build/wendle_tables, else the first of the other build folders that holds one."""
    candidates = [os.path.join(SOURCE, "build", PROGRAM)]
    candidates += sorted(glob.glob(os.path.join(SOURCE, "build*", PROGRAM)))
    for candidate in candidates:
        if os.access(candidate, os.X_OK):
            return candidate
    return None


def load(path=None):
    """The tables from `path`, or from running the program; TablesMissing says why not."""
    if path:
        try:
            with open(path) as stream:
                return json.load(stream)
        except OSError as problem:
            raise TablesMissing(f"cannot read the tables file {path}: {problem.strerror}") from problem
        except ValueError as problem:
            raise TablesMissing(f"{path} holds no tables as {PROGRAM} prints them: {problem}") from problem
    program = find_program()
    if program is None:
        raise TablesMissing(f"the game's tables come from build/{PROGRAM}, which is not built: "
                            f"run `make build` first, or pass --tables FILE")
    result = subprocess.run([program], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise TablesMissing(f"{program} failed: {result.stderr.strip()}")
    return json.loads(result.stdout)
