#!/usr/bin/python3
"""Prints the par table of src/app/par_frames.cpp: each level's par is the frame its shipped
demo completes it in, or the route solver's fastest where that is lower. A faster route is
written as a demo to tests/fixtures/par/levelNN.demo, which the par test replays.

The solver is a breadth-first search: some levels take minutes and gigabytes. A level it
cannot finish within --seconds (or the memory the shell allows) keeps its demo's frame.

  par_table.py [--seconds S] [--levels 1,5,...] [--tables FILE]
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_tables  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TOOLS = os.path.join(SOURCE, "tools")
FIXTURES = os.path.join(SOURCE, "tests", "fixtures", "par")
COMPLETED = re.compile(r"completed in frame (\d+)")


def demo_frame(wendle, shown, demo):
    """The frame in which the game completes the level with the demo's keys, or None."""
    with tempfile.TemporaryDirectory() as folder:
        state = os.path.join(folder, "state.json")
        subprocess.run([wendle, "--headless", "--fps", "0", "--warp", str(shown), "--demo", demo, "--state", state,
                        "--data", os.path.join(SOURCE, "data")], check=True, capture_output=True)
        with open(state) as stream:
            events = json.load(stream)["events"]
    return events[0]["frame"] if events and events[0]["outcome"] == "Completed" else None


def fastest_route(shown, level_file, tables, seconds):
    """The solver's route text and its frame, or (None, None) when it gave up."""
    try:
        found = subprocess.run([sys.executable, os.path.join(TOOLS, "route_solver.py"), str(shown), level_file,
                                "--tables", tables], capture_output=True, text=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        return None, None
    match = COMPLETED.search(found.stdout)
    return (found.stdout, int(match.group(1))) if found.returncode == 0 and match else (None, None)


def write_fixture(shown, level_file, route, tables):
    with tempfile.NamedTemporaryFile("w", suffix=".route") as stream:
        stream.write(route)
        stream.flush()
        demo = subprocess.run([sys.executable, os.path.join(TOOLS, "make_demo.py"), "--level", str(shown), "--file",
                               level_file, "--tables", tables, "--heading",
                               f"the route solver's fastest through level {shown}", stream.name],
                              check=True, capture_output=True, text=True).stdout
    os.makedirs(FIXTURES, exist_ok=True)
    path = os.path.join(FIXTURES, game_tables.level_file_name(shown - 1, ".demo"))
    with open(path, "w") as out:
        out.write(demo)
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=120, help="how long the solver may take a level")
    parser.add_argument("--levels", default="", help="only these levels, 1-22, comma separated")
    game_tables.add_option(parser)
    args = parser.parse_args()
    wendle = os.path.join(SOURCE, "build", "wendle")
    with tempfile.NamedTemporaryFile("w", suffix=".json") as made:
        if args.tables is None:
            made.write(subprocess.run([game_tables.find_program()], check=True, capture_output=True, text=True).stdout)
            made.flush()
        tables = args.tables or made.name
        with open(tables) as stream:
            levels = json.load(stream)["levels"]
        wanted = {int(n) for n in args.levels.split(",") if n}
        rows = []
        for row in levels:
            shown = game_tables.shown(row["level"])
            demo = os.path.join(SOURCE, "data", "demos", game_tables.level_file_name(row["level"], ".demo"))
            par = demo_frame(wendle, shown, demo)
            if not wanted or shown in wanted:
                level_file = os.path.join(SOURCE, "data", "old", row["file"])
                route, frame = fastest_route(shown, level_file, tables, args.seconds)
                if frame is not None and frame < par:
                    print(f"level {shown}: the solver's {frame} beats the demo's {par}: "
                          f"{write_fixture(shown, level_file, route, tables)}", file=sys.stderr)
                    par = frame
            rows.append(par)
    print(", ".join(str(frame) for frame in rows))


if __name__ == "__main__":
    main()
