"""Tells whether a text can be drawn, and whether it fits its place at the smallest size the game allows there."""

from dataclasses import dataclass
from functools import cache

from PIL import ImageFont

import hyphens
import phrases
from hyphens import MARK as HYPHEN_POINT

OPEN_SANS = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"
M_PLUS = "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"

_MEASURING_SIZE = 100
# As the game lays a line out, in shares of the font size.
_LINE_HEIGHT = 1.2
_BASELINE = 0.96
# A word that cannot break may go below the smallest size of other text in a cell only, which it cannot leave.
_SMALLEST_IN_CELL = 20
# The game wraps a round text at these shares of its width, narrower and narrower, until its lines keep inside.
_ROUND_WRAPS = (1, 0.9, 0.8, 0.7, 0.6)
_UNASSIGNED = "\U0010fffe"
_PHRASE_MARK = phrases.MARK
_BLANKS = f" \n{_PHRASE_MARK}{HYPHEN_POINT}"
_CLOSING = "!?:;.,)]}»%…、。，．！？）」』〉》"
_OPENING = "([{«¿¡„“「『〈《"


def unmarked(text):
    """The text without the marks of where its lines may break."""
    return hyphens.unmarked(phrases.unmarked(text))


@dataclass(frozen=True)
class Box:
    name: str
    width: float
    height: float
    size: float  # what the layout gives
    floor: float  # the least it may shrink to
    round: bool = False


def _cell(name, diameter):
    """The room inside a cell's rim, kept as the game keeps it (`CellFace`)."""
    margin, size = 5, 0.2 * diameter
    width, height = 2 * (0.455 * diameter - margin), 2 * (0.447 * diameter - margin)
    return Box(name, width, height, size, _SMALLEST_IN_CELL, True)


TITLE = _cell("an inner cell", 204)
ANSWER = _cell("an outer cell", 256)
# The question shrinks further before a word of it breaks, down to its floor in the layout (`questionTXT`).
QUESTION = Box("the question card", 1100, 270, 76, 44)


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


@cache
def _rise_and_drop(path, character):
    """How far the letter's ink reaches above and below the baseline."""
    _, top, _, bottom = _font(path).getbbox(character, anchor="ls")
    return -top / _MEASURING_SIZE, bottom / _MEASURING_SIZE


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


def _wrap(text, room, width, with_hyphens):
    """Greedy, as in the game. Each line is its shown text, with the hyphen where it ends inside a word."""
    lines = [""]
    parts = pieces(text)
    for index, piece in enumerate(parts):
        joined = lines[-1].endswith(HYPHEN_POINT) and not with_hyphens
        whole = piece  # without hyphens, the rest of a word comes along with its first piece
        for rest in parts[index + 1 :]:
            if with_hyphens or not whole.endswith(HYPHEN_POINT):
                break
            whole += rest
        hyphen = "-" if with_hyphens and piece.endswith(HYPHEN_POINT) and index + 1 < len(parts) else ""
        if lines[-1] and (lines[-1].endswith("\n") or (not joined and width(lines[-1] + whole + hyphen) > room)):
            lines.append("")
        lines[-1] += piece
    shown = []
    for line in lines:
        ends_in_word = line.endswith(HYPHEN_POINT) and line is not lines[-1]
        shown.append(line.rstrip(_BLANKS).replace(HYPHEN_POINT, "") + ("-" if ends_in_word else ""))
    return shown


def _inside_ellipse(lines, path, box):
    size = box.floor
    for index, line in enumerate(lines):
        baseline = (index * _LINE_HEIGHT + _BASELINE - len(lines) * _LINE_HEIGHT / 2) * size
        letters = [character for character in line if not character.isspace() and character != _PHRASE_MARK]
        rise = max((_rise_and_drop(path, letter)[0] for letter in letters), default=0)
        drop = max((_rise_and_drop(path, letter)[1] for letter in letters), default=0)
        half = size * sum(_advance(path, character) for character in line if character != _PHRASE_MARK) / 2
        for y in (baseline - rise * size, baseline + drop * size):
            if (half / (box.width / 2)) ** 2 + (y / (box.height / 2)) ** 2 > 1:
                return False
    return True


def _fits(text, path, box):
    def width(line):
        shown = unmarked(line.rstrip(_BLANKS))
        return box.floor * sum(_advance(path, character) for character in shown)

    for with_hyphens in (False, True):
        if not box.round:
            lines = _wrap(text, box.width, width, with_hyphens)
            if max(map(width, lines)) <= box.width and len(lines) * box.floor * _LINE_HEIGHT <= box.height:
                return True
            continue
        for share in _ROUND_WRAPS:
            if _inside_ellipse(_wrap(text, box.width * share, width, with_hyphens), path, box):
                return True
    return False


@cache
def fault(text, is_japanese, box):
    """Why the text cannot be shown in the box, or None."""
    path = M_PLUS if is_japanese else OPEN_SANS
    for character in unmarked(text):
        if not has_glyph(path, character):
            return f'has "{character}", which the font lacks'
    return None if _fits(text, path, box) else f"is too long for {box.name}"
