"""Plays the same seeded random demos on every level through the pixel model
(tools/play_model.py) and through the game itself, headless, and compares the first
outcome and the frame it fires in. Besides demos of random keys, which mostly die soon,
each level gets its shipped route (tools/routes/) and seeded variations of it, one key
changed or a long pause put in, which reach the pellet, the lasers and the races; a demo that ends without one must leave the figure
in the same place in both. The model does not know the random backdrop, so a demo whose
probes read it in the model is only counted.

  model_matches_game.py WENDLE_BINARY TABLES_PROGRAM SOURCE_DIR
"""

import json
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
import game_tables  # noqa: E402
import make_demo  # noqa: E402
import play_model  # noqa: E402

RANDOM_DEMOS_PER_LEVEL = 2
ROUTE_VARIATIONS_PER_LEVEL = 2
POLLS_PER_DEMO = 600
LONGEST_PAUSE = 900
KEY_ONE_IN = 3  # about one step in three is a key, the rest idle runs
LONGEST_IDLE = 12
PLAY_KEYS = ["p", "q", "a", "o", " "]
DEMO_NAMES = {" ": "<space>"}
START = "1 1 n"  # play, the first character, normal mode
FIGURE_FIELDS = ("figureX", "figureY", "direction")


def random_polls(seed):
    """One poll result per frame: a key or None."""
    chance = random.Random(seed)
    polls = []
    while len(polls) < POLLS_PER_DEMO:
        if chance.randrange(KEY_ONE_IN) == 0:
            polls.append(chance.choice(PLAY_KEYS))
        else:
            polls.extend([None] * chance.randint(1, LONGEST_IDLE))
    return polls[:POLLS_PER_DEMO]


def route_polls(source, level):
    with open(os.path.join(source, "tools", "routes", game_tables.level_file_name(level, ".route"))) as stream:
        return [poll for line, _ in make_demo.parse_route(stream.read()) for poll in line]


def varied(route, seed):
    """The route with one key changed (even seeds) or a pause put in (odd seeds)."""
    chance = random.Random(seed)
    polls = list(route)
    if seed % 2 == 0:
        keys = [index for index, poll in enumerate(polls) if poll is not None]
        polls[chance.choice(keys)] = chance.choice(PLAY_KEYS)
    else:
        at = chance.randrange(len(polls))
        polls[at:at] = [None] * chance.randint(1, LONGEST_PAUSE)
    return polls


def demos_for(source, level):
    """(name, polls) of every demo a level is played with."""
    demos = [(f"random {seed}", random_polls(level * 100 + seed)) for seed in range(RANDOM_DEMOS_PER_LEVEL)]
    route = route_polls(source, level)
    demos.append(("route", route))
    demos += [(f"route variation {seed}", varied(route, level * 100 + seed))
              for seed in range(ROUTE_VARIATIONS_PER_LEVEL)]
    return demos


def demo_text(polls):
    tokens = [START]
    for poll in polls:
        if poll is None and tokens[-1].startswith("."):
            tokens[-1] = f".{int(tokens[-1][1:] or 1) + 1}"
        else:
            tokens.append("." if poll is None else DEMO_NAMES.get(poll, poll))
    return " ".join(tokens) + "\n"


def play_in_game(wendle, source, level, polls, folder):
    demo, state = os.path.join(folder, "run.demo"), os.path.join(folder, "state.json")
    with open(demo, "w") as stream:
        stream.write(demo_text(polls))
    result = subprocess.run([wendle, "--headless", "--warp", str(game_tables.shown(level)), "--demo", demo, "--state", state,
                             "--data", os.path.join(source, "data")], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"wendle ended with status {result.returncode}: {result.stderr.strip()}")
    with open(state) as stream:
        return json.load(stream)


def compare(game, model_outcome, model_frame, attempt):
    """What differs between the game's state and the model's attempt, or nothing."""
    events = game["events"]
    if events:
        first = events[0]
        if (first["outcome"], first["frame"]) != (model_outcome, model_frame):
            return f"the game: {first['outcome']} in frame {first['frame']}; " \
                   f"the model: {model_outcome or 'no outcome'} in frame {model_frame}"
        return None
    if model_outcome:
        return f"the game: no outcome; the model: {model_outcome} in frame {model_frame}"
    model = {"figureX": attempt.x, "figureY": attempt.y, "direction": attempt.direction}
    for field in FIGURE_FIELDS:
        if play_model.f32(game["run"][field]) != model[field]:
            return f"{field}: the game {game['run'][field]}, the model {model[field]}"
    return None


def main(wendle, tables_program, source):
    tables = subprocess.run([tables_program], capture_output=True, text=True, check=True).stdout
    with tempfile.TemporaryDirectory() as folder:
        tables_file = os.path.join(folder, "tables.json")
        with open(tables_file, "w") as stream:
            stream.write(tables)
        rules = play_model.rules(tables_file)
        failures, outcomes, on_backdrop = [], {}, 0
        for level in range(len(rules.levels)):
            codes = play_model.read_codes(os.path.join(source, "data", "old", rules.level_file(level)))
            for name, polls in demos_for(source, level):
                # The game ends in the frame after the last poll, at its poll: everything
                # up to that poll, an outcome included, happens in that frame too.
                outcome, frame, attempt = play_model.play(codes, level, polls, extra_frames=1)
                if attempt.screen.read_backdrop:
                    on_backdrop += 1
                    continue
                game = play_in_game(wendle, source, level, polls, folder)
                problem = compare(game, outcome, frame, attempt)
                outcomes[outcome] = outcomes.get(outcome, 0) + 1
                if problem:
                    failures.append(f"level {game_tables.shown(level)}, {name}: {problem}")
    for failure in failures:
        print(failure, file=sys.stderr)
    summary = ", ".join(f"{count} {name or 'without an outcome'}" for name, count in sorted(
        outcomes.items(), key=lambda item: str(item[0])))
    print(f"{sum(outcomes.values())} random demos compared: {summary}; {len(failures)} differ; "
          f"{on_backdrop} left out for reading the backdrop")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
