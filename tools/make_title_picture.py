#!/usr/bin/python3
"""Turns an image into the game's title picture file (wendle.PED).

The file is a stream of numbers: a colour per pixel, 777 at the start of every new
file row and 999 at the end. A row marker moves the pen down only half a pixel, so
file row r lands on screen row round(r / 2), a half rounding to the even neighbour,
and of the rows that share a screen row the last one read wins. This writes, for
every screen row, its image row on the last file row that lands there and leaves the
other file rows empty. Colours are the nearest of the 256 VGA palette entries (ties
to the lowest index); lines end in CR LF.

    make_title_picture.py title_art/wendle_title.png ../data/wendle.PED
"""

import argparse
import pathlib

from PIL import Image

from vga_palette import load_palette

HERE = pathlib.Path(__file__).resolve().parent
WIDTH, HEIGHT = 320, 200
ROW_MARKER, END_MARKER = 777, 999
VALUES_PER_LINE = 40


def screen_row(file_row):
    """round(file_row / 2) with halves to the even neighbour, as the game rounds."""
    return round(file_row / 2)  # Python's round is half to even


def last_file_rows():
    """For each screen row, the last file row that lands on it."""
    last = {}
    file_row = 0
    while screen_row(file_row) < HEIGHT:
        last[screen_row(file_row)] = file_row
        file_row += 1
    return last


class NearestColour:
    def __init__(self, palette):
        self.palette = palette
        self.cache = {}

    def __call__(self, rgb):
        if rgb not in self.cache:
            self.cache[rgb] = min(
                range(256), key=lambda i: (sum((a - b) ** 2 for a, b in zip(self.palette[i], rgb)), i))
        return self.cache[rgb]


def picture_values(image, nearest):
    """The file's values, file row by file row."""
    pixels = image.load()
    rows_to_paint = {file_row: row for row, file_row in last_file_rows().items()}
    file_rows = max(rows_to_paint) + 1
    for file_row in range(file_rows):
        if file_row > 0:
            yield [ROW_MARKER]
        if file_row in rows_to_paint:
            y = rows_to_paint[file_row]
            yield [nearest(pixels[x, y]) for x in range(WIDTH)]
    yield [END_MARKER]


def write_picture(values, out):
    with open(out, "wb") as f:
        for group in values:
            for start in range(0, len(group), VALUES_PER_LINE):
                line = ",".join(str(v) for v in group[start:start + VALUES_PER_LINE])
                f.write(line.encode("ascii") + b"\r\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("image", help="any image PIL reads; scaled to 320 x 200 if it is another size")
    parser.add_argument("out", help="the picture file to write, e.g. data/wendle.PED")
    parser.add_argument("--palette", default=str(HERE / "vga_palette.csv"))
    args = parser.parse_args()
    image = Image.open(args.image).convert("RGB")
    if image.size != (WIDTH, HEIGHT):
        image = image.resize((WIDTH, HEIGHT), Image.LANCZOS)
    write_picture(picture_values(image, NearestColour(load_palette(args.palette))), args.out)


if __name__ == "__main__":
    main()
