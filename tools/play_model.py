"""Pixel model of one attempt at a level, for trying routes before the game replays them.

It follows the game's frame order (tiles, lasers, frame, probes, water, figure, pellet,
strip, snails, key) on a 320 x 200 screen of palette indices. The random backdrop is left
out: unpainted pixels are black, which is the safe assumption for a route that must never
rely on a speck.
"""

import struct

WIDTH, HEIGHT = 320, 200
GRID_X, GRID_Y, CELL, COLUMNS = 100, 50, 10, 12
PELLET = (210, 140)
PELLET_COLOUR = 3
FIGURE_COLOUR = 5
CHASER_COLOUR, RACER_COLOUR = 4, 6
KEY_STEP, JUMP = 3, 25
FIRST_JUMP_LEVEL, STRIP_LEVEL = 18, 20
STRIP = (240, 90, 260, 170, 2)
RIGHT, UP, DOWN, LEFT = 1, 2, 3, 4
KEYS = {"p": RIGHT, "q": UP, "a": DOWN, "o": LEFT}

# code: (base colour, mark colour, marks as (dx, dy, shape))
_GRASS_MARKS = [(10, 2, "u"), (2, 2, "u"), (4, 7, "u"), (7, 1, "u"), (3, 1, "u"), (8, 8, "u"), (3, 10, "u")]
_RUN_MARKS = [(1, 2, "r"), (2, 2, "r"), (4, 7, "r"), (7, 1, "r"), (3, 1, "r"), (8, 8, "r"), (0, 10, "r")]
_DOT_MARKS = [(1, 2, "d"), (2, 2, "d"), (4, 7, "d"), (7, 1, "d"), (3, 1, "d"), (8, 8, "d"), (0, 10, "d")]
TILES = {
    "1": (2, 192, _GRASS_MARKS),
    "2": (4, 12, _RUN_MARKS),
    "3": (14, 6, _DOT_MARKS),
    "4": (8, 7, _DOT_MARKS),
    "5": (1, 9, _RUN_MARKS),
}
FRAME_BANDS = [8, 8, 8, 7, 7, 7, 15, 15, 15, 7, 7, 7, 8, 8, 8]

# level: list of (rectangle, colour above threshold, colour below, threshold)
LASERS = {
    21: [((200, 80, 220, 130), 2, 4, 200)],
    16: [((100, 100, 220, 150), 2, 4, 200)],
    15: [((100, 100, 220, 105), 14, 4, 500)],
    13: [((100, 100, 220, 105), 2, 4, 500)],
    14: [((100, 60, 220, 70), 2, 4, 500), ((100, 100, 220, 105), 4, 2, 500)],
}
LASER_START = {13: 1000.0, 14: 1000.0}
CHASER_LEVELS, CHASER_START = (7, 8, 9, 10), (150.0, 105.0)
RACER_LEVELS, RACER_START = (11, 12, 15), (130.0, 55.0)
PARKED = 100000000.0
START = {4: (110.0, 52.0, DOWN), 5: (100.0, 52.0, DOWN), 11: (100.0, 52.0, DOWN)}


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


SNAIL_STEP = f32(0.1)
WATER_STEP = f32(0.09)


class Screen:
    def __init__(self):
        self.pixels = bytearray(WIDTH * HEIGHT)

    def plot(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y * WIDTH + x] = colour

    def read(self, x, y):
        px, py = round(x), round(y)  # round() is half-to-even, as the game reads pixels
        if 0 <= px < WIDTH and 0 <= py < HEIGHT:
            return self.pixels[py * WIDTH + px]
        return -1

    def fill(self, x1, y1, x2, y2, colour):
        x1, y1, x2, y2 = round(x1), round(y1), round(x2), round(y2)
        for y in range(max(y1, 0), min(y2, HEIGHT - 1) + 1):
            lo, hi = max(x1, 0), min(x2, WIDTH - 1)
            if lo <= hi:
                self.pixels[y * WIDTH + lo:y * WIDTH + hi + 1] = bytes([colour]) * (hi - lo + 1)

    def outline(self, x1, y1, x2, y2, colour):
        for x in range(x1, x2 + 1):
            self.plot(x, y1, colour)
            self.plot(x, y2, colour)
        for y in range(y1, y2 + 1):
            self.plot(x1, y, colour)
            self.plot(x2, y, colour)


def read_codes(path):
    """The items of a level file in the usual form (one code per CR LF line), up to "6"."""
    with open(path, "rb") as stream:
        items = stream.read().decode("latin-1").split("\r\n")
    return items[:items.index("6")] if "6" in items else items


def paint_tile(screen, x, y, code):
    base, mark, marks = TILES[code]
    screen.fill(x, y, x + 10, y + 10, base)
    for dx, dy, shape in marks:
        for step in range(3 if shape != "d" else 1):
            if shape == "u":
                screen.plot(x + dx, y + dy - step, mark)
            else:
                screen.plot(x + dx + step, y + dy, mark)


_UNPAINTED = 255
_painted_spans = {}


def _spans(codes):
    """The pixels a level's tiles paint, as (offset, bytes) runs, worked out once per file."""
    scratch = Screen()
    scratch.pixels[:] = bytes([_UNPAINTED]) * len(scratch.pixels)
    for index, code in enumerate(codes):
        if code in TILES:
            paint_tile(scratch, GRID_X + CELL * (index % COLUMNS), GRID_Y + CELL * (index // COLUMNS), code)
    spans, start = [], None
    for offset, value in enumerate(bytes(scratch.pixels) + bytes([_UNPAINTED])):
        if value != _UNPAINTED and start is None:
            start = offset
        elif value == _UNPAINTED and start is not None:
            spans.append((start, bytes(scratch.pixels[start:offset])))
            start = None
    return spans


def paint_level(screen, codes):
    key = tuple(codes)
    if key not in _painted_spans:
        _painted_spans[key] = _spans(codes)
    for offset, run in _painted_spans[key]:
        screen.pixels[offset:offset + len(run)] = run


_FRAME = []


def draw_frame(screen):
    if not _FRAME:
        scratch = Screen()
        for i, colour in enumerate(FRAME_BANDS):
            scratch.outline(99 - i, 49 - i, 221 + i, 151 + i, colour)
        start = None
        for offset, value in enumerate(bytes(scratch.pixels) + b"\0"):
            if value and start is None:
                start = offset
            elif not value and start is not None:
                _FRAME.append((start, bytes(scratch.pixels[start:offset])))
                start = None
    for offset, run in _FRAME:
        screen.pixels[offset:offset + len(run)] = run


class Attempt:
    """One attempt: the run-state fields the play loop uses and the screen it draws."""

    def __init__(self, codes, level):
        self.codes, self.level = codes, level
        self.screen = Screen()
        self.x, self.y, self.direction = START.get(level, (100.0, 52.0, RIGHT))
        self.chaser = CHASER_START if level in CHASER_LEVELS else (PARKED, PARKED)
        self.racer = RACER_START if level in RACER_LEVELS else (-PARKED, -PARKED)
        self.timer = LASER_START.get(level, 0.0)
        self.repaint = True
        self.frame = 0

    def outcome_probe(self):
        return {RIGHT: (self.x + 11, self.y + 2), LEFT: (self.x - 1, self.y),
                DOWN: (self.x, self.y + 11), UP: (self.x, self.y - 1)}[self.direction]

    def water_probe(self):
        if self.direction == RIGHT:
            return (f32(self.x + 11), self.y)
        return tuple(f32(v) for v in self.outcome_probe())

    def check_outcome(self):
        px, py = PELLET
        if px < self.x < px + 11 and py < self.y < py + 11:
            return "Completed"
        colour = self.screen.read(*[f32(v) for v in self.outcome_probe()])
        facing_ahead = self.direction != UP
        if facing_ahead and colour == PELLET_COLOUR:
            return "Completed"
        if facing_ahead and colour in (0, 15):
            return "Died"
        if colour in (4, 12):
            return "Died"
        return None

    def move(self, distance):
        dx, dy = {RIGHT: (1, 0), LEFT: (-1, 0), DOWN: (0, 1), UP: (0, -1)}[self.direction]
        self.x, self.y = f32(self.x + dx * distance), f32(self.y + dy * distance)

    def slide(self):
        if self.screen.read(*self.water_probe()) == 1:
            self.move(WATER_STEP)
        if self.screen.read(*self.water_probe()) == 9:
            self.move(WATER_STEP)

    def update_lasers(self):
        for (x1, y1, x2, y2), above, below, threshold in LASERS.get(self.level, []):
            if self.timer > 0:
                self.timer = f32(self.timer - 5)
            if self.timer > threshold:
                self.screen.fill(x1, y1, x2, y2, above)
            if self.timer < threshold:
                self.screen.fill(x1, y1, x2, y2, below)
            if self.timer < 2:
                self.timer = 1000.0

    def snails(self):
        def toward(value, target):
            if value > target:
                value = f32(value - SNAIL_STEP)
            if value < target:
                value = f32(value + SNAIL_STEP)
            return value
        cx, cy = self.chaser
        self.chaser = (toward(cx, self.x), toward(cy, self.y))
        rx, ry = self.racer
        self.racer = (toward(rx, PELLET[0]), toward(ry, PELLET[1]))
        if self.racer[0] > PELLET[0] and self.racer[1] > PELLET[1]:
            return "LostRace"
        # A full 120-code file leaves the tile cursor at (100, 150).
        if int(self.chaser[0] // 1) == 100 and int(self.chaser[1] // 1) == 150:
            return "Died"
        for (sx, sy), colour in ((self.chaser, CHASER_COLOUR), (self.racer, RACER_COLOUR)):
            if abs(sx) < 1000:
                self.screen.fill(sx, sy, sx + 10, sy + 10, colour)
        return None

    def draw_figure(self):
        wide = self.direction in (RIGHT, LEFT)
        self.screen.fill(self.x, self.y, self.x + (10 if wide else 5), self.y + (5 if wide else 10), FIGURE_COLOUR)

    def handle_key(self, key):
        if key == " " and self.level >= FIRST_JUMP_LEVEL:
            self.move(JUMP)
            self.repaint = True
        elif key in KEYS:
            if self.direction == KEYS[key]:
                self.move(KEY_STEP)
            self.direction = KEYS[key]
            self.repaint = True

    def frame_step(self, key):
        """Plays one frame; returns its outcome or None. `key` is that frame's poll result."""
        self.frame += 1
        if self.repaint:
            paint_level(self.screen, self.codes)
            self.repaint = False
        self.update_lasers()
        draw_frame(self.screen)
        outcome = self.check_outcome()
        if outcome:
            return outcome
        self.slide()
        self.draw_figure()
        self.screen.fill(PELLET[0], PELLET[1], PELLET[0] + 10, PELLET[1] + 10, PELLET_COLOUR)
        if self.level == STRIP_LEVEL:
            self.screen.fill(*STRIP)
        outcome = self.snails()
        if outcome:
            return outcome
        self.handle_key(key)
        return None


def play(codes, level, polls, extra_frames=0):
    """Plays the polls (a list of keys, None for no key); returns (outcome, frame, attempt)."""
    attempt = Attempt(codes, level)
    for key in list(polls) + [None] * extra_frames:
        outcome = attempt.frame_step(key)
        if outcome:
            return outcome, attempt.frame, attempt
    return None, attempt.frame, attempt
