"""Tells whether a text can be drawn, and whether it fits its place at the smallest size the game allows."""

import re
from dataclasses import dataclass
from functools import cache

from PIL import ImageFont

OPEN_SANS = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"
M_PLUS = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"

_MEASURING_SIZE = 100
_LINE_HEIGHT = 1.2
# The game condenses a word down to this share of its width before it gives up.
_NARROWEST = 0.75
_UNASSIGNED = "\U0010fffe"
_JAPANESE = "\u3000-\u9fff\uff00-\uffef"
_UNBREAKABLE = re.compile(f"[{_JAPANESE}] ?|[^ \\-{_JAPANESE}]*-+ ?|[^ \\-{_JAPANESE}]+ ?")


@dataclass(frozen=True)
class Box:
    name: str
    width: int
    height: int
    size: int


TITLE = Box("an inner cell", 178, 132, 30)
ANSWER = Box("an outer cell", 230, 184, 30)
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


def _fits(text, path, box):
    def width(piece):
        return box.size * sum(_advance(path, character) for character in piece.rstrip())

    lines = [""]
    for piece in _UNBREAKABLE.findall(text):
        if width(piece) * _NARROWEST > box.width:
            return False
        if lines[-1] and width(lines[-1] + piece) > box.width:
            lines.append("")
        lines[-1] += piece
    return len(lines) * box.size * _LINE_HEIGHT <= box.height


@cache
def fault(text, is_japanese, box):
    """Why the text cannot be shown in the box, or None."""
    path = M_PLUS if is_japanese else OPEN_SANS
    for character in text:
        if not has_glyph(path, character):
            return f'has "{character}", which the font lacks'
    return None if _fits(text, path, box) else f"is too long for {box.name}"
