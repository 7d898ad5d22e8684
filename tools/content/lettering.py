"""Tells whether a text can be drawn, and whether it fits its place at the smallest size the game allows."""

import re
from dataclasses import dataclass
from functools import cache

from PIL import ImageFont

OPEN_SANS = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"
M_PLUS = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"

_MEASURING_SIZE = 100
_LINE_HEIGHT = 1.2
# The game condenses a line by these shares of its width, at the smallest size, before it gives up.
_NARROWINGS = (1, 0.91, 0.83, 0.75)
_UNASSIGNED = "\U0010fffe"
_PHRASE_MARK = "\u200b"
_BLANKS = f" \n{_PHRASE_MARK}"
_CLOSING = "!?:;.,)]}»%…、。，．！？）」』〉》"
_OPENING = "([{«¿¡„“「『〈《"


@dataclass(frozen=True)
class Box:
    name: str
    width: int
    height: int
    size: int


# The rooms of the level screen's labels. The inner one is held a little narrower than the label itself, since the
# corners of a full line of a small disc come close to its edge.
TITLE = Box("an inner cell", 188, 132, 30)
ANSWER = Box("an outer cell", 248, 184, 30)
QUESTION = Box("the question card", 1100, 270, 44)


@cache
def _font(path):
    return ImageFont.truetype(path, _MEASURING_SIZE, layout_engine=ImageFont.Layout.BASIC)


@cache
def has_glyph(path, character):
    font = _font(path)
    return character.isspace() or bytes(font.getmask(character)) != bytes(font.getmask(_UNASSIGNED))


@cache
def _advance(path, character):
    return _font(path).getlength(character) / _MEASURING_SIZE


def _may_break_before(text, at):
    """As in the game: after a compound's hyphen, or after blanks, unless a mark would be parted from its word."""
    before, after = text[at - 1], text[at]
    if before == "\n" or (before == "-" and text[at - 2 : at - 1].isalpha() and after.isalpha()):
        return True
    if before not in _BLANKS or after in _BLANKS or after in _CLOSING:
        return False
    word = text[:at].rstrip(_BLANKS)
    return bool(word) and word[-1] not in _OPENING


def pieces(text):
    """The stretches of the text that a line break never enters, each with the blanks after it."""
    starts = [0] + [at for at in range(1, len(text)) if _may_break_before(text, at)] + [len(text)]
    return [text[start:end] for start, end in zip(starts, starts[1:]) if end > start]


def _fits(text, path, box):
    def width(piece):
        return box.size * sum(_advance(path, character) for character in piece.rstrip(_BLANKS))

    for narrowing in _NARROWINGS:
        room = box.width / narrowing
        lines = [""]
        for piece in pieces(text):
            if lines[-1].endswith("\n") or (lines[-1] and width(lines[-1] + piece) > room):
                lines.append("")
            lines[-1] += piece
        if max(map(width, lines)) <= room and len(lines) * box.size * _LINE_HEIGHT <= box.height:
            return True
    return False


@cache
def fault(text, is_japanese, box):
    """Why the text cannot be shown in the box, or None."""
    path = M_PLUS if is_japanese else OPEN_SANS
    for character in text.replace(_PHRASE_MARK, ""):
        if not has_glyph(path, character):
            return f'has "{character}", which the font lacks'
    return None if _fits(text, path, box) else f"is too long for {box.name}"
