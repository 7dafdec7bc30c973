#!/usr/bin/env python3
"""Cuts the application icons out of the title art: the worm's face for the small sizes,
where only a face still reads, and the face with its hill and sky for the larger ones.
Every size is its cut-out, a whole multiple of it or half of it, so the pixels stay
crisp. Writes packaging/icons/NN.png (Debian's python3-pil)."""

import argparse
import pathlib

from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
# (left, top, right, bottom) in the 320 x 200 title art.
FACE = (222, 156, 254, 188)        # 32 x 32 round the worm's head
CLOSE_SCENE = (214, 148, 262, 196)  # 48 x 48: the head and a little of the hill
SCENE = (206, 136, 270, 200)        # 64 x 64: the head, the hill behind it and the sky
# 192 and 512 are the web page's manifest icons.
SIZES = {16: FACE, 32: FACE, 48: CLOSE_SCENE, 64: SCENE, 128: SCENE, 192: SCENE, 256: SCENE, 512: SCENE}


def icon(art, box, size):
    cut = art.crop(box)
    # Enlarging repeats pixels; reducing averages whole blocks of them.
    resample = Image.NEAREST if size >= cut.width else Image.BOX
    return cut.resize((size, size), resample)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--art", default=str(HERE / "title_art" / "wendle_title.png"))
    parser.add_argument("--out", default=str(HERE.parent / "packaging" / "icons"))
    args = parser.parse_args()
    art = Image.open(args.art).convert("RGB")
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for size, box in SIZES.items():
        # No time stamp or other varying chunk, so the files only change with the art.
        icon(art, box, size).save(out / f"{size}.png", optimize=True)


if __name__ == "__main__":
    main()
