"""Pixel model of one attempt at a level, for trying routes before the game replays them.

It follows the game's frame order (tiles, lasers, frame, probes, water, figure, pellet,
strip, snails, key) on a screen of palette indices. Every table and rule it uses comes
from the game through game_tables.py (the wendle_tables program), so only the order of
a frame lives here. The random backdrop is left out: unpainted pixels are black, which
is the safe assumption for a route that must never rely on a speck, and the screen
notes when a probe read one.
"""

import struct

import game_tables

UP = 2  # the direction in which the figure stands on end


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def _box(values):
    return tuple(float(v) for v in values)


class Rules:
    """The game's tables in the form the model uses them."""

    def __init__(self, tables):
        self.width, self.height = tables["screen"]["width"], tables["screen"]["height"]
        grid = tables["grid"]
        self.grid_x, self.grid_y, self.cell, self.columns = grid["left"], grid["top"], grid["cell"], grid["columns"]
        self.end_code = tables["endCode"]
        self.tiles = {tile["code"]: tile for tile in tables["tiles"]}
        self.levels = tables["levels"]
        self.lasers = {}
        for block in tables["lasers"]:
            self.lasers.setdefault(int(block["level"]), []).append(
                (_box(block["box"]), block["colourAbove"], block["colourBelow"], block["threshold"]))
        countdown = tables["laserCountdown"]
        self.laser_step, self.laser_restart = f32(countdown["step"]), f32(countdown["restart"])
        self.laser_restart_below = countdown["restartBelow"]
        self.frame_inner, self.frame_bands = tables["frame"]["inner"], tables["frame"]["bands"]
        figure = tables["figure"]
        self.figure_colours = {int(k): v for k, v in figure["colours"].items()}
        self.figure_boxes = {int(k): tuple(v) for k, v in figure["boxes"].items()}
        self.pellet = tables["pellet"]
        self.chaser, self.racer = tables["chaser"], tables["racer"]
        self.strips = {strip["level"]: (_box(strip["box"]), strip["colour"]) for strip in tables["strips"]}
        self.outcome_probes = {int(k): tuple(v) for k, v in tables["probes"]["outcome"].items()}
        self.water_probes = {int(k): tuple(v) for k, v in tables["probes"]["water"].items()}
        self.steps = {int(k): tuple(v) for k, v in tables["directionSteps"].items()}
        self.outcomes = {int(d): {int(c): o for c, o in by_colour.items()}
                         for d, by_colour in tables["colourOutcomes"].items()}
        self.water = [(step["colour"], f32(step["step"])) for step in tables["waterSteps"]]
        keys = tables["keys"]
        self.turns = {key: direction for key, direction in keys["turns"].items()}
        self.key_step = keys["step"]
        self.jump_key, self.jump_levels = keys["jump"]["key"], set(keys["jump"]["levels"])
        self.jump = keys["jump"]["distance"]
        self.first_jump_level = min(self.jump_levels) if self.jump_levels else None

    def level_file(self, level):
        return self.levels[level]["file"]

    def tile_cursor(self, items):
        """Where the renderer leaves its cursor: the end code's cell after `items` items."""
        return (self.grid_x + self.cell * (items % self.columns), self.grid_y + self.cell * (items // self.columns))


_rules = None


def rules(tables_file=None):
    """The rules from `tables_file`, or from the built program; loaded once."""
    global _rules
    if _rules is None or tables_file:
        _rules = Rules(game_tables.load(tables_file))
    return _rules


class Screen:
    """Palette indices, and which pixels anything has painted: a read of any other pixel
    is a read of the backdrop, which the model does not know (`read_backdrop` notes it)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height)
        self.painted = bytearray(width * height)
        self.read_backdrop = False
        self._marked = set()  # the runs already in `painted`, which nothing clears
        # The playfield frame is drawn every frame but only changes the screen after
        # something drew over it: the frame's outer box and its open inside.
        self.frame_outer = self.frame_inside = None
        self.frame_dirty = True

    def copy(self):
        other = Screen(self.width, self.height)
        other.pixels[:], other.painted[:] = self.pixels, self.painted
        other.read_backdrop, other._marked = self.read_backdrop, set(self._marked)
        other.frame_outer, other.frame_inside, other.frame_dirty = self.frame_outer, self.frame_inside, self.frame_dirty
        return other

    def _note_drawing(self, x1, y1, x2, y2):
        if self.frame_dirty or self.frame_outer is None:
            return
        ox1, oy1, ox2, oy2 = self.frame_outer
        ix1, iy1, ix2, iy2 = self.frame_inside
        crosses_outer = x1 <= ox2 and x2 >= ox1 and y1 <= oy2 and y2 >= oy1
        inside = x1 >= ix1 and x2 <= ix2 and y1 >= iy1 and y2 <= iy2
        self.frame_dirty = crosses_outer and not inside

    def plot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour
            self.painted[y * self.width + x] = 1
            self._note_drawing(x, y, x, y)

    def read(self, x, y):
        px, py = round(x), round(y)  # round() is half-to-even, as the game reads pixels
        if 0 <= px < self.width and 0 <= py < self.height:
            at = py * self.width + px
            self.read_backdrop = self.read_backdrop or not self.painted[at]
            return self.pixels[at]
        return -1

    def write_runs(self, key, runs):
        """Copies (offset, bytes) runs of pixels, known by `key`, onto the screen."""
        for offset, run in runs:
            self.pixels[offset:offset + len(run)] = run
        self.frame_dirty = True  # a level's tiles reach onto the frame's inner line
        if key not in self._marked:
            self._marked.add(key)
            for offset, run in runs:
                self.painted[offset:offset + len(run)] = b"\1" * len(run)

    def fill(self, x1, y1, x2, y2, colour):
        x1, y1, x2, y2 = round(x1), round(y1), round(x2), round(y2)
        self._note_drawing(x1, y1, x2, y2)
        lo, hi = max(x1, 0), min(x2, self.width - 1)
        if lo > hi:
            return
        row, ones = bytes([colour]) * (hi - lo + 1), b"\1" * (hi - lo + 1)
        for start in range(max(y1, 0) * self.width + lo, min(y2, self.height - 1) * self.width + lo + 1, self.width):
            self.pixels[start:start + len(row)] = row
            self.painted[start:start + len(row)] = ones

    def outline(self, x1, y1, x2, y2, colour):
        for x in range(x1, x2 + 1):
            self.plot(x, y1, colour)
            self.plot(x, y2, colour)
        for y in range(y1, y2 + 1):
            self.plot(x1, y, colour)
            self.plot(x2, y, colour)


def read_codes(path, end_code=None):
    """The items of a level file in the usual form (one code per CR LF line), up to the end code."""
    end_code = end_code or rules().end_code
    with open(path, "rb") as stream:
        items = stream.read().decode("latin-1").split("\r\n")
    return items[:items.index(end_code)] if end_code in items else items


# The tile marks: a dot, or a run of three pixels up or to the right of the plotted one.
_MARK_RUNS = {"Dot": (1, 0, 0), "UpRun": (3, 0, -1), "RightRun": (3, 1, 0)}


def paint_tile(screen, game, x, y, code):
    tile = game.tiles[code]
    screen.fill(x, y, x + game.cell, y + game.cell, tile["baseColour"])
    length, dx, dy = _MARK_RUNS[tile["shape"]]
    for mark_x, mark_y in tile["marks"]:
        for step in range(length):
            screen.plot(x + mark_x + dx * step, y + mark_y + dy * step, tile["markColour"])


_UNPAINTED = 255
_painted_spans = {}


def _runs(pixels, background):
    """The pixels that are not `background`, as (offset, bytes) runs."""
    spans, start = [], None
    for offset, value in enumerate(bytes(pixels) + bytes([background])):
        if value != background and start is None:
            start = offset
        elif value == background and start is not None:
            spans.append((start, bytes(pixels[start:offset])))
            start = None
    return spans


def _spans(game, codes):
    """The pixels a level's tiles paint, worked out once per file."""
    scratch = Screen(game.width, game.height)
    scratch.pixels[:] = bytes([_UNPAINTED]) * len(scratch.pixels)
    for index, code in enumerate(codes):
        if code in game.tiles:
            x, y = game.tile_cursor(index)
            paint_tile(scratch, game, round(x), round(y), code)
    return _runs(scratch.pixels, _UNPAINTED)


def paint_level(screen, game, codes):
    key = tuple(codes)
    if key not in _painted_spans:
        _painted_spans[key] = _spans(game, codes)
    screen.write_runs(("level", key), _painted_spans[key])


_frames = {}


def draw_frame(screen, game):
    if id(game) not in _frames:
        scratch = Screen(game.width, game.height)
        left, top, right, bottom = game.frame_inner
        for i, colour in enumerate(game.frame_bands):
            scratch.outline(left - i, top - i, right + i, bottom + i, colour)
        _frames[id(game)] = _runs(scratch.pixels, 0)
    if screen.frame_outer is None:
        left, top, right, bottom = game.frame_inner
        reach = len(game.frame_bands) - 1
        screen.frame_outer = (left - reach, top - reach, right + reach, bottom + reach)
        screen.frame_inside = (left + 1, top + 1, right - 1, bottom - 1)
    if screen.frame_dirty:
        screen.write_runs(("frame", id(game)), _frames[id(game)])
        screen.frame_dirty = False


class Attempt:
    """One attempt: the run-state fields the play loop uses and the screen it draws."""

    def __init__(self, codes, level, game=None, character=1):
        self.game = game or rules()
        self.codes, self.level, self.character = codes, level, character
        self.screen = Screen(self.game.width, self.game.height)
        start = self.game.levels[level]["start"]
        self.x, self.y, self.direction = start["figureX"], start["figureY"], start["direction"]
        self.chaser = (start["chaserX"], start["chaserY"])
        self.racer = (start["racerX"], start["racerY"])
        self.pellet = (start["pelletX"], start["pelletY"])
        self.timer = start["laserTimer"]
        self.tile_cursor = self.game.tile_cursor(len(codes))
        self.repaint = True
        self.frame = 0

    def _probe(self, probes):
        dx, dy = probes[self.direction]
        return f32(self.x + dx), f32(self.y + dy)

    def outcome_probe(self):
        return self._probe(self.game.outcome_probes)

    def water_probe(self):
        return self._probe(self.game.water_probes)

    def check_outcome(self):
        px, py = self.pellet
        span = self.game.pellet["span"]
        if px < self.x < px + span and py < self.y < py + span:
            return "Completed"
        colour = self.screen.read(*self.outcome_probe())
        return self.game.outcomes[self.direction].get(colour)

    def move(self, distance):
        dx, dy = self.game.steps[self.direction]
        self.x, self.y = f32(self.x + dx * distance), f32(self.y + dy * distance)

    def slide(self):
        for colour, step in self.game.water:
            if self.screen.read(*self.water_probe()) == colour:
                self.move(step)

    def update_lasers(self):
        game = self.game
        for (x1, y1, x2, y2), above, below, threshold in game.lasers.get(self.level, []):
            if self.timer > 0:
                self.timer = f32(self.timer - game.laser_step)
            if self.timer > threshold:
                self.screen.fill(x1, y1, x2, y2, above)
            if self.timer < threshold:
                self.screen.fill(x1, y1, x2, y2, below)
            if self.timer < game.laser_restart_below:
                self.timer = game.laser_restart

    def snails(self):
        def toward(value, target, step):
            if value > target:
                value = f32(value - step)
            if value < target:
                value = f32(value + step)
            return value
        chaser_step, racer_step = f32(self.game.chaser["step"]), f32(self.game.racer["step"])
        cx, cy = self.chaser
        self.chaser = (toward(cx, self.x, chaser_step), toward(cy, self.y, chaser_step))
        rx, ry = self.racer
        px, py = self.pellet
        self.racer = (toward(rx, px, racer_step), toward(ry, py, racer_step))
        if self.racer[0] > px and self.racer[1] > py:
            return "LostRace"
        # The chaser is tested against the tile cursor, not the figure.
        tx, ty = self.tile_cursor
        if self.chaser[0] // 1 == tx // 1 and self.chaser[1] // 1 == ty // 1:
            return "Died"
        for (sx, sy), drawn in ((self.chaser, self.game.chaser), (self.racer, self.game.racer)):
            if abs(sx) < self.game.width * 10:  # a parked snail paints nothing
                x1, y1, x2, y2 = drawn["box"]
                self.screen.fill(sx + x1, sy + y1, sx + x2, sy + y2, drawn["colour"])
        return None

    def draw_figure(self):
        width, height = self.game.figure_boxes[self.direction]
        self.screen.fill(self.x, self.y, self.x + width, self.y + height, self.game.figure_colours[self.character])

    def draw_pellet(self):
        px, py = self.pellet
        x1, y1, x2, y2 = self.game.pellet["box"]
        self.screen.fill(px + x1, py + y1, px + x2, py + y2, self.game.pellet["colour"])

    def handle_key(self, key):
        game = self.game
        if key == game.jump_key and self.level in game.jump_levels:
            self.move(game.jump)
            self.repaint = True
        elif key in game.turns:
            if self.direction == game.turns[key]:
                self.move(game.key_step)
            self.direction = game.turns[key]
            self.repaint = True

    def frame_step(self, key):
        """Plays one frame; returns its outcome or None. `key` is that frame's poll result."""
        self.frame += 1
        if self.repaint:
            paint_level(self.screen, self.game, self.codes)
            self.repaint = False
        self.update_lasers()
        draw_frame(self.screen, self.game)
        outcome = self.check_outcome()
        if outcome:
            return outcome
        self.slide()
        self.draw_figure()
        self.draw_pellet()
        if self.level in self.game.strips:
            box, colour = self.game.strips[self.level]
            self.screen.fill(*box, colour)
        outcome = self.snails()
        if outcome:
            return outcome
        self.handle_key(key)
        return None


def play(codes, level, polls, extra_frames=0, game=None):
    """Plays the polls (a list of keys, None for no key); returns (outcome, frame, attempt)."""
    attempt = Attempt(codes, level, game)
    for key in list(polls) + [None] * extra_frames:
        outcome = attempt.frame_step(key)
        if outcome:
            return outcome, attempt.frame, attempt
    return None, attempt.frame, attempt
