"""The level editor's judgement of a level file, step for step as the editor makes it.

A file is edited as it is only when saving its grid unchanged gives back the same
bytes; otherwise the editor names each reason, in its order and in its words, and
level_tool.py reports those same words. The items are read by the game's rules for
sequential input: spaces skipped, quoted items, items ended by a comma or a carriage
return, line feeds and NULs dropped, Ctrl-Z the end of the file.
"""

CTRL_Z = 0x1A
QUOTE, COMMA, CR, LF, SPACE, TAB, NUL = (ord(c) for c in '",\r\n \t\0')
# An item is kept to this many characters; the rest of a longer one is read and dropped.
MAX_ITEM_LENGTH = 255
UTF8_MARK = b"\xef\xbb\xbf"
UTF16_LITTLE_MARK = b"\xff\xfe"
UTF16_BIG_MARK = b"\xfe\xff"
UNKNOWN = ord("?")
HIGHEST_BYTE = 0xFF
# An odd item is quoted in the reason this far.
SHOWN_ITEM_LENGTH = 6
FIRST_SHOWN_CELL = 1


class ItemReader:
    """The game's item reader over bytes."""

    def __init__(self, data):
        self.data = data
        self.at = 0
        self.ended = False

    def peek(self):
        if self.ended or self.at >= len(self.data) or self.data[self.at] == CTRL_Z:
            self.ended = True
            return None
        return self.data[self.at]

    def take(self):
        c = self.peek()
        if c is not None:
            self.at += 1
        return c

    def skip_spaces(self):
        while self.peek() == SPACE:
            self.take()

    def next_item(self):
        self.skip_spaces()
        first = self.peek()
        if first is None:
            return None
        return self.quoted_item() if first == QUOTE else self.plain_item()

    def quoted_item(self):
        self.take()
        text = bytearray()
        c = self.take()
        while c is not None and c != QUOTE:
            if c != NUL and len(text) < MAX_ITEM_LENGTH:
                text.append(c)
            c = self.take()
        self.skip_spaces()
        if self.peek() == COMMA:
            self.take()
        elif self.peek() == CR:
            self.take()
            if self.peek() == LF:
                self.take()
        return bytes(text)

    def plain_item(self):
        text = bytearray()
        pending_spaces = 0
        started = False
        after_dropped_line_feed = False
        while (c := self.peek()) is not None:
            self.take()
            if c == COMMA:
                break
            if c == CR:
                # A line feed alone ends no line, and a carriage return right after
                # such line feeds is swallowed with them.
                if after_dropped_line_feed:
                    after_dropped_line_feed = False
                    continue
                if self.peek() == LF:
                    self.take()
                break
            if c == LF:
                after_dropped_line_feed = True
                continue
            if c == NUL:
                continue
            after_dropped_line_feed = False
            if not started and c == TAB:
                continue
            started = True
            if c == SPACE:
                pending_spaces += 1
                continue
            room = MAX_ITEM_LENGTH - len(text)
            text.extend(b" " * min(pending_spaces, room))
            pending_spaces = 0
            if len(text) < MAX_ITEM_LENGTH:
                text.append(c)
        return bytes(text)


def read_items(data, end_code, cells):
    """(the first `cells` items before the end code, whether there is one, how many items)."""
    reader = ItemReader(data)
    items, count = [], 0
    while (item := reader.next_item()) is not None:
        if item == end_code:
            return items, True, count
        if count < cells:
            items.append(item)
        count += 1
    return items, False, count


def decoded(data, problems):
    """The text as its maker meant it, in 8 bits."""
    little = data.startswith(UTF16_LITTLE_MARK)
    if little or data.startswith(UTF16_BIG_MARK):
        units = [data[i:i + 2] for i in range(2, len(data) - 1, 2)]
        values = [int.from_bytes(unit, "little" if little else "big") for unit in units]
        problems.append("UTF-16 text")
        return bytes(v if v <= HIGHEST_BYTE else UNKNOWN for v in values)
    if data.startswith(UTF8_MARK):
        problems.append("a UTF-8 mark")
        return data[len(UTF8_MARK):]
    return data


def with_cr_lf_line_ends(text, problems):
    mended = bytearray()
    lone = 0
    for i, c in enumerate(text):
        if c == LF and (i == 0 or text[i - 1] != CR):
            mended.append(CR)
            lone += 1
        mended.append(c)
    if lone:
        problems.append(f"{lone} line ends LF alone")
    return bytes(mended)


def printable(item):
    return "".join(chr(c) if 0x20 <= c <= 0x7E else "?" for c in item)


def editor_text(cells, end_code):
    return b"".join(cell + b"\r\n" for cell in cells) + end_code + b"\r\n"


def editor_problems(data, form):
    """The editor's reasons this file cannot be edited as it is, in its order; [] when it can.
    Also the grid a conversion gives, as one-character codes."""
    problems = []
    end_code, empty_code = form.end_code.encode(), form.empty_code.encode()
    codes = [code.encode() for code in form.codes]
    text = with_cr_lf_line_ends(decoded(data, problems), problems)
    text_problems = len(problems)
    items, end, count = read_items(text, end_code, form.cells)
    if not end:
        problems.append(f"no end code {form.end_code}")
    if count > form.cells:
        problems.append(f"{count} items, grid holds {form.cells}")
    elif count < form.cells:
        problems.append(f"only {count} items")
    cells = [item if item in codes else empty_code for item in items]
    cells += [empty_code] * (form.cells - len(cells))
    odd = [(i, item) for i, item in enumerate(items) if item not in codes and item not in (b"", empty_code)]
    if odd:
        index, first = odd[0]
        column, row = index % form.columns + FIRST_SHOWN_CELL, index // form.columns + FIRST_SHOWN_CELL
        problems.append(f'{len(odd)} items not codes ("{printable(first[:SHOWN_ITEM_LENGTH])}" '
                        f"at cell {column},{row})")
    if b"," in text or b'"' in text:
        problems.append("commas or quotes")
    if len(problems) == text_problems and editor_text(cells, end_code) != text:
        problems.append("extra text or odd line ends")
    return problems, [cell.decode("latin-1") for cell in cells]
