#!/usr/bin/python3
"""Draws the title art (the lettering WENDLE and a fat worm) as a 320 x 200 image in
the VGA 256-colour palette, indexed, so make_title_picture.py maps it one to one."""

import argparse
import math
import pathlib
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from vga_palette import load_palette  # noqa: E402  (the tools folder holds the shared reader)

HERE = pathlib.Path(__file__).resolve().parent
WIDTH, HEIGHT = 320, 200

# 5 x 7 block letters, one string per row, "#" is a filled block.
LETTERS = {
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
}
TITLE = "WENDLE"
BLOCK = 7
LETTER_GAP = 6
TITLE_TOP = 14


class Art:
    def __init__(self, palette):
        self.palette = palette
        self.image = Image.new("P", (WIDTH, HEIGHT), 0)
        flat = [v for rgb in palette for v in rgb]
        self.image.putpalette(flat)
        self.draw = ImageDraw.Draw(self.image)

    def nearest(self, rgb):
        """The lowest index of the palette entry nearest to rgb."""
        def distance(i):
            return sum((a - b) ** 2 for a, b in zip(self.palette[i], rgb))
        return min(range(256), key=lambda i: (distance(i), i))


# Night blue at the top to pale blue at the horizon, in even bands.
SKY_BANDS = [176, 104, 32, 55, 54, 78, 80]


def draw_sky(art):
    for y in range(HEIGHT):
        band = SKY_BANDS[min(y * len(SKY_BANDS) // 170, len(SKY_BANDS) - 1)]
        art.draw.line([(0, y), (WIDTH - 1, y)], fill=band)


def draw_hills(art):
    grass, dark = art.nearest((0, 170, 0)), art.nearest((0, 100, 0))
    for x in range(WIDTH):
        crest = 158 + round(6 * math.sin(x / 23.0) + 4 * math.sin(x / 9.0 + 1))
        art.draw.line([(x, crest), (x, HEIGHT - 1)], fill=grass)
        art.draw.line([(x, crest), (x, crest + 1)], fill=dark)
    for x, y in [(20, 180), (58, 190), (250, 186), (290, 176), (300, 193)]:
        art.draw.ellipse([x - 2, y - 1, x + 2, y + 1], fill=3)  # slug pellets


def draw_title(art):
    width = len(TITLE) * 5 * BLOCK + (len(TITLE) - 1) * LETTER_GAP
    left = (WIDTH - width) // 2
    shadow, edge = 0, art.nearest((170, 85, 0))
    fills = [art.nearest(c) for c in [(255, 255, 85), (255, 255, 0), (255, 190, 0), (255, 125, 0)]]
    for n, letter in enumerate(TITLE):
        x0 = left + n * (5 * BLOCK + LETTER_GAP)
        for r, row in enumerate(LETTERS[letter]):
            for c, cell in enumerate(row):
                if cell != "#":
                    continue
                x, y = x0 + c * BLOCK, TITLE_TOP + r * BLOCK
                art.draw.rectangle([x + 3, y + 3, x + BLOCK + 2, y + BLOCK + 2], fill=shadow)
        cells = [(r, c) for r, row in enumerate(LETTERS[letter]) for c, cell in enumerate(row) if cell == "#"]
        for r, c in cells:
            x, y = x0 + c * BLOCK, TITLE_TOP + r * BLOCK
            art.draw.rectangle([x - 1, y - 1, x + BLOCK, y + BLOCK], fill=edge)
        for r, c in cells:
            x, y = x0 + c * BLOCK, TITLE_TOP + r * BLOCK
            fill = fills[min(r * len(fills) // 7, len(fills) - 1)]
            art.draw.rectangle([x, y, x + BLOCK - 1, y + BLOCK - 1], fill=fill)


def draw_worm(art):
    body, belly, outline = art.nearest((255, 150, 170)), art.nearest((255, 190, 200)), art.nearest((170, 60, 90))
    segments = 9
    for s in range(segments):
        x = 30 + s * 26
        y = 166 + round(7 * math.sin(s * 0.9))
        radius = 17 if s == segments - 1 else 15
        art.draw.ellipse([x - radius, y - radius + 4, x + radius, y + radius - 4], fill=body, outline=outline)
        art.draw.arc([x - radius + 4, y - 2, x + radius - 4, y + radius - 6], 20, 160, fill=belly)
    head_x, head_y = 30 + (segments - 1) * 26, 166 + round(7 * math.sin((segments - 1) * 0.9))
    for dx in (-6, 6):
        art.draw.ellipse([head_x + dx - 4, head_y - 10, head_x + dx + 4, head_y - 1], fill=15, outline=0)
        art.draw.ellipse([head_x + dx - 1, head_y - 6, head_x + dx + 2, head_y - 3], fill=0)
    art.draw.arc([head_x - 7, head_y - 2, head_x + 7, head_y + 8], 20, 160, fill=0)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--palette", default=str(HERE.parent / "vga_palette.csv"))
    parser.add_argument("--out", default=str(HERE / "wendle_title.png"))
    args = parser.parse_args()
    art = Art(load_palette(args.palette))
    draw_sky(art)
    draw_hills(art)
    draw_title(art)
    draw_worm(art)
    art.image.save(args.out)


if __name__ == "__main__":
    main()
