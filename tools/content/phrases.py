"""Marks where a Japanese text may go on to a new line: between its phrases, which a segmenter made for this finds.

The game breaks lines only at blanks, after the hyphen of a compound and at these marks, so no word is split."""

import json
import re
import subprocess
from functools import cache
from pathlib import Path

from sources import ContentError

MARK = "\u200b"
_SCRIPT = Path(__file__).parents[1] / "phrases" / "phrases.js"
# The tags of the game's markup and the placeholders of its translations, which are never split or marked.
_TAG = re.compile(r'<(/?)(br|b|i|u|color|link|sprite)(?:(?: name)?="?([^">]*)"?)?>')
_PLACEHOLDER = re.compile(r"_[A-Za-z0-9]+_|\{\d+\}")
_NAME_DOT = re.compile(r"(?<=\w)・(?=\w)")


def _script(letter):
    if "\u3400" <= letter <= "\u9fff":
        return "kanji"
    return "katakana" if "\u30a0" <= letter <= "\u30ff" and letter != "・" else None


def _inside_word(before, after):
    """The segmenter now and then parts a word of kanji or of katakana, as in ログイン方|法; those stay whole."""
    return _script(before) is not None and _script(before) == _script(after)


_LOAN_THEN_KANJI = ("katakana", "kanji")


def unmarked(text):
    return text.replace(MARK, "")


class Phrases:
    """One segmenter for the whole build, asked a text at a time."""

    def __init__(self):
        try:
            self._process = subprocess.Popen(
                ["node", str(_SCRIPT)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")
        except OSError as error:
            raise ContentError(f"cannot start node to find the phrases of Japanese: {error}") from error

    def split(self, text):
        self._process.stdin.write(json.dumps(text) + "\n")
        self._process.stdin.flush()
        answer = self._process.stdout.readline()
        if not answer:
            raise ContentError("the phrase segmenter stopped; is its package installed (NODE_PATH)?")
        return json.loads(answer)

    @cache
    def mark(self, text):
        """The text with a mark between each two phrases, outside tags and placeholders and away from blanks."""
        plain, places = "", []  # each letter of the plain text, and where it stands in the text
        last = 0
        for match in [*_TAG.finditer(text), None]:
            end = match.start() if match else len(text)
            plain += text[last:end]
            places += range(last, end)
            last = match.end() if match else last
        whole = [range(match.start(), match.end()) for match in _PLACEHOLDER.finditer(plain)]
        ends, at = set(), 0
        for phrase in self.split(plain)[:-1]:
            at += len(phrase)
            ends.add(at)
        # The middle dot between the words of a foreign name ends a word too, and so does a foreign word that a
        # Japanese one follows, as in ブランデンブルク門.
        ends |= {match.end() for match in _NAME_DOT.finditer(plain)}
        ends |= {at for at in range(1, len(plain)) if (_script(plain[at - 1]), _script(plain[at])) == _LOAN_THEN_KANJI}
        breaks = []
        for at in sorted(ends):
            if plain[at - 1].isspace() or plain[at].isspace() or MARK in plain[at - 1 : at + 1]:
                continue
            if _inside_word(plain[at - 1], plain[at]):
                continue
            if any(at in span and at != span.start for span in whole):
                continue
            breaks.append(places[at - 1] + 1)
        for place in reversed(breaks):
            text = text[:place] + MARK + text[place:]
        return text

    def close(self):
        self._process.stdin.close()
        self._process.wait()
