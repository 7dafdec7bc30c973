#!/usr/bin/env python3
"""Checks that the build holds each layer of src/ to the layer table (cmake/layers.cmake).

A layer's library is compiled against its own include folder (layer_view/ in its build
folder). This compiles, with the flags the build gives that layer's sources, a file that
includes one header of another layer and expects it refused or taken as the table says,
then every header of every layer on its own in its layer's view, so that a header no
source of its layer includes cannot reach above it either.

Usage: tools/check_layer_views.py BUILD_DIR
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

VIEW = "layer_view"
REFUSAL = "may not include"
WORKERS = 2

# (the layer compiled, the layer whose header it includes, whether the table lets it).
CASES = [
    ("platform", "levels", False),
    ("levels", "platform", True),
    ("levels", "play", False),
    ("play", "levels", True),
    ("play", "app", False),
    ("share", "play", False),
    ("game", "editor", False),
    ("editor", "host", False),
    ("host", "host/headless", False),
    ("host/headless", "host", True),
    ("host/headless", "host/sdl", False),
    ("app", "editor", True),
]


def layer_flags(build):
    """Each layer's compile command for one of its sources, less the source and outputs."""
    build_src = os.path.join(os.path.abspath(build), "src")
    flags = {}
    with open(os.path.join(build, "compile_commands.json")) as commands:
        for entry in json.load(commands):
            args = shlex.split(entry["command"])
            views = [a[2:] for a in args if a.startswith("-I") and a.endswith("/" + VIEW)]
            if not views:
                continue
            layer = os.path.relpath(os.path.dirname(views[0]), build_src)
            if layer in flags:
                continue
            if args[0].endswith("ccache"):
                args = args[1:]
            kept, skip = [], False
            for arg in args:
                if skip:
                    skip = False
                elif arg in ("-o", "-c", "-MF", "-MT"):
                    skip = True
                elif arg != "-MD":
                    kept.append(arg)
            flags[layer] = kept
    return flags


def compile_alone(flags, source):
    result = subprocess.run(flags + ["-fsyntax-only", "-x", "c++", source], capture_output=True, text=True)
    return result.returncode == 0, result.stderr


def headers(source_dir, layer):
    folder = os.path.join(source_dir, "src", layer)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".h"))


def check_cases(flags, source_dir, scratch):
    failures = []
    for layer, other, allowed in CASES:
        if layer not in flags:
            failures.append(f"{layer}: no source of this layer was compiled against {VIEW}/")
            continue
        others = headers(source_dir, other)
        if not others:
            failures.append(f"src/{other} holds no header to include")
            continue
        header = os.path.basename(others[0])
        probe = os.path.join(scratch, "probe.cpp")
        with open(probe, "w") as out:
            out.write(f'#include "{other}/{header}"\n')
        compiled, errors = compile_alone(flags[layer], probe)
        if allowed and not compiled:
            failures.append(f"{layer} was refused {other}/{header}, which the table lets it include:\n{errors}")
        if not allowed and (compiled or REFUSAL not in errors):
            failures.append(f"{layer} was not refused {other}/{header} by its view:\n{errors}")
    return failures


def check_every_header(flags, source_dir):
    jobs = [(layer, header) for layer in sorted(flags) for header in headers(source_dir, layer)]
    with ThreadPoolExecutor(WORKERS) as pool:
        results = pool.map(lambda job: (job, compile_alone(flags[job[0]], job[1])), jobs)
        return [f"{os.path.relpath(header, source_dir)} does not compile in the view of {layer}:\n{errors}"
                for (layer, header), (compiled, errors) in results if not compiled]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_layer_views.py BUILD_DIR")
    source_dir = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    flags = layer_flags(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        failures = check_cases(flags, source_dir, scratch) + check_every_header(flags, source_dir)
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"{len(flags)} layers hold to the layer table")


if __name__ == "__main__":
    main()
