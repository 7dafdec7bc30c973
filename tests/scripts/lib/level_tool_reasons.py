"""Each odd level file opened in the real level editor (headless, its state file read) and
checked by tools/level_tool.py: the tool's reason must be the editor's "Can't edit:" list,
word for word, and a file the editor edits as it is must pass the tool.

  level_tool_reasons.py WENDLE_BINARY TABLES_PROGRAM SOURCE_DIR
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

LEVEL = 3
LEVEL_FILE = "LVl3.LVL"
CANT_EDIT = "Can't edit: "
CONVERTS = ". c converts: "


def lines(code, count):
    return (code + "\r\n") * count


def utf16(text, order):
    mark = b"\xff\xfe" if order == "little" else b"\xfe\xff"
    return mark + text.encode("utf-16-le" if order == "little" else "utf-16-be")


GOOD = lines("3", 60) + lines("2", 60) + "6\r\n"
# Every kind of file the editor converts, and a few that mix kinds.
CASES = {
    "empty": b"",
    "one blank line": b"\r\n",
    "utf-16 little-endian": utf16(GOOD, "little"),
    "utf-16 big-endian": utf16(GOOD, "big"),
    "utf-16 with line feeds alone": utf16(GOOD.replace("\r\n", "\n"), "little"),
    "utf-16 beyond 8 bits": utf16("\u0100\r\n" + GOOD, "little"),
    "utf-8 mark": b"\xef\xbb\xbf" + GOOD.encode(),
    "line feeds alone": GOOD.replace("\r\n", "\n").encode(),
    "one line feed alone": GOOD.replace("\r\n", "\n", 1).encode(),
    "no end code": lines("3", 120).encode(),
    "too many items": (lines("3", 130) + "6\r\n").encode(),
    "too few items": (lines("3", 119) + "6\r\n").encode(),
    "an item not a code": (lines("3", 60) + "9\r\n" + lines("3", 59) + "6\r\n").encode(),
    "a long odd item": (lines("3", 13) + "grassland\r\n" + lines("3", 106) + "6\r\n").encode(),
    "an odd control byte": (lines("3", 5) + "\x07x\r\n" + lines("3", 114) + "6\r\n").encode(),
    "commas": ("3,3\r\n" + lines("3", 118) + "6\r\n").encode(),
    "quotes": ('"3"\r\n' + lines("3", 119) + "6\r\n").encode(),
    "text after the end code": (GOOD + "made by hand\r\n").encode(),
    "spaces around codes": (" 3 \r\n" + lines("3", 119) + "6\r\n").encode(),
    "a ctrl-z inside": (lines("3", 60) + "\x1a" + lines("3", 60) + "6\r\n").encode(),
    "a nul in a quoted item": ('"\x003"\r\n' + lines("3", 119) + "6\r\n").encode(),
    "nuls": (lines("3", 10) + "\x003\r\n" + lines("3", 109) + "6\r\n").encode(),
    "binary": bytes((i * 151 + 7) % 256 for i in range(700)),
    "the editor's own form": GOOD.encode(),
    "empty cells": (lines("0", 120) + "6\r\n").encode(),
}


def editor_reasons(wendle, scratch, data):
    state = os.path.join(scratch, "state.json")
    demo = os.path.join(scratch, "look.demo")
    with open(demo, "w") as out:
        out.write(".\n")
    environment = dict(os.environ, XDG_STATE_HOME=os.path.join(scratch, "xdg-state"))
    subprocess.run([wendle, "--headless", "--data", data, "--edit", str(LEVEL), "--demo", demo, "--state", state],
                   check=True, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(state) as read:
        editor = json.load(read)["editor"]
    if editor["editable"]:
        return None
    message = editor["message"]
    assert message.startswith(CANT_EDIT) and CONVERTS in message, message
    return message[len(CANT_EDIT):message.index(CONVERTS)]


def tool_reasons(source_dir, tables, path):
    tool = os.path.join(source_dir, "tools", "level_tool.py")
    done = subprocess.run([sys.executable, tool, "--tables", tables, "check", path], capture_output=True, text=True)
    if done.returncode == 0:
        return None
    said = done.stderr.strip()
    assert done.returncode == 1 and said.startswith(path + ": "), said
    return said[len(path) + 2:]


def main(wendle, tables_program, source_dir):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        tables = os.path.join(scratch, "tables.json")
        with open(tables, "w") as out:
            subprocess.run([tables_program], check=True, stdout=out)
        data = os.path.join(scratch, "data")
        shutil.copytree(os.path.join(source_dir, "data"), data)
        level = os.path.join(data, "old", LEVEL_FILE)
        for name, data_bytes in CASES.items():
            with open(level, "wb") as out:
                out.write(data_bytes)
            editor, tool = editor_reasons(wendle, scratch, data), tool_reasons(source_dir, tables, level)
            if editor != tool:
                failures.append(f"{name}: the editor says {editor!r}, level_tool.py {tool!r}")
    for failure in failures:
        print("level_tool_reasons: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
