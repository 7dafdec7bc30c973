"""The VGA default 256-colour palette of vga_palette.csv, for the tools that draw pictures."""

import csv


def load_palette(path):
    """The palette as 256 (r, g, b) tuples of 8-bit values (6-bit v shown as v * 255 / 63)."""
    entries = {}
    with open(path, newline="") as f:
        for row in csv.reader(line for line in f if not line.startswith("#")):
            index, r, g, b = (int(v) for v in row)
            entries[index] = tuple(v * 255 // 63 for v in (r, g, b))
    return [entries[i] for i in range(256)]
