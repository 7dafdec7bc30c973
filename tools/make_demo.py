#!/usr/bin/python3
"""Turns a compact route into a demo a human could type: one key every 7 frames.

Route syntax (white space separated, `#` comments, one line of the route becomes one line
of the demo):
  p q a o     one press of that key, then 6 frames without a key
  j <space>   one jump (space), then 6 frames without a key
  K*N         N such presses
  .N / .      N / one extra frame(s) without a key (waits)

With --level and --file the route is played on the pixel model and the demo is cut right
after the last poll before the completing frame, so the demo ends with its level.
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_tables  # noqa: E402
import play_model  # noqa: E402

KEY_GAP = 6
START = "1 1 n"
ALIASES = {"j": " ", "<space>": " "}
DEMO_NAMES = {" ": "<space>"}
ROUTE_KEYS = set("pqao")


def parse_route(text):
    """Returns a list of (polls, comment) per route line; a poll is a key or None."""
    lines = []
    for raw in text.splitlines():
        body, _, comment = raw.partition("#")
        polls = []
        for token in body.split():
            polls.extend(expand(token))
        if polls or comment.strip():
            lines.append((polls, comment.strip()))
    return lines


def expand(token):
    if token.startswith("."):
        return [None] * (int(token[1:]) if len(token) > 1 else 1)
    match = re.fullmatch(r"(<space>|[pqaoj])(?:\*(\d+))?", token)
    if not match:
        raise ValueError(f"route token not understood: {token!r}")
    key = ALIASES.get(match.group(1), match.group(1))
    count = int(match.group(2) or 1)
    return ([key] + [None] * KEY_GAP) * count


def demo_tokens(polls):
    tokens, idle = [], 0
    for poll in polls:
        if poll is None:
            idle += 1
            continue
        if idle:
            tokens.append("." if idle == 1 else f".{idle}")
            idle = 0
        tokens.append(DEMO_NAMES.get(poll, poll))
    if idle:
        tokens.append("." if idle == 1 else f".{idle}")
    return tokens


def write_demo(lines, limit, heading):
    """The demo text: the start keys, then the route lines cut after `limit` polls."""
    out = [f"# {heading}" if heading else None, f"{START}    # play, first character, normal mode"]
    used = 0
    for polls, comment in lines:
        if used >= limit:
            break
        polls = polls[:limit - used]
        used += len(polls)
        text = " ".join(demo_tokens(polls))
        out.append(f"{text}    # {comment}" if comment and text else (text or f"# {comment}"))
    return "\n".join(line for line in out if line is not None) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("route", help="route file")
    parser.add_argument("--level", type=game_tables.shown_level,
                        help="the level, 1-22 as the screen numbers them, to cut the demo at its completion")
    parser.add_argument("--file", help="the level file, with --level")
    parser.add_argument("--heading", default="", help="comment line at the top of the demo")
    game_tables.add_option(parser)
    args = parser.parse_args()
    with open(args.route) as stream:
        lines = parse_route(stream.read())
    polls = [poll for line, _ in lines for poll in line]
    limit = len(polls)
    if args.level is not None:
        try:
            play_model.rules(args.tables)
        except game_tables.TablesMissing as problem:
            sys.exit(f"make_demo: {problem}")
        outcome, frame, _ = play_model.play(play_model.read_codes(args.file), args.level, polls)
        if outcome != "Completed":
            sys.exit(f"make_demo: the route ends in {outcome or 'no outcome'} at frame {frame}")
        limit = frame - 1
        print(f"make_demo: completed in frame {frame}", file=sys.stderr)
    sys.stdout.write(write_demo(lines, limit, args.heading))


if __name__ == "__main__":
    main()
