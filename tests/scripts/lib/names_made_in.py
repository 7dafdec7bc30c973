"""Runs a command and prints every name made in a folder while it ran, one a line, even
one removed again before the command ended: an inotify watch on the folder, set before
the command starts. Exits with the command's status.

  names_made_in.py FOLDER COMMAND [ARGUMENT...]
"""

import ctypes
import os
import struct
import subprocess
import sys

IN_CREATE = 0x100
IN_MOVED_TO = 0x80
IN_NONBLOCK = 0o4000
EVENT_HEAD = struct.Struct("iIII")  # wd, mask, cookie, len


def names_in(events):
    names, at = [], 0
    while at + EVENT_HEAD.size <= len(events):
        _, _, _, length = EVENT_HEAD.unpack_from(events, at)
        at += EVENT_HEAD.size
        names.append(events[at:at + length].rstrip(b"\0").decode(errors="replace"))
        at += length
    return names


def main():
    folder, command = sys.argv[1], sys.argv[2:]
    libc = ctypes.CDLL(None, use_errno=True)
    watch = libc.inotify_init1(IN_NONBLOCK)
    if watch < 0 or libc.inotify_add_watch(watch, folder.encode(), IN_CREATE | IN_MOVED_TO) < 0:
        sys.exit("names_made_in: cannot watch %s: %s" % (folder, os.strerror(ctypes.get_errno())))
    status = subprocess.call(command, stdout=sys.stderr)  # its output is not a name
    events = b""
    while True:
        try:
            chunk = os.read(watch, 65536)
        except BlockingIOError:
            break
        if not chunk:
            break
        events += chunk
    for name in names_in(events):
        print(name)
    sys.exit(status)


if __name__ == "__main__":
    main()
