"""Marks where a Japanese text may go on to a new line: between its phrases, which a segmenter made for this finds, and
only where no word of the dictionaries goes on.

The game breaks lines only at blanks, after the hyphen of a compound and at these marks, so no word is split."""

import json
import re
import subprocess
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from sources import ContentError

MARK = "\u200b"
_SCRIPT = Path(__file__).parents[1] / "phrases" / "phrases.js"
# The tags of the game's markup and the placeholders of its translations, which are never split or marked.
_TAG = re.compile(r'<(/?)(br|b|i|u|color|link|sprite)(?:(?: name)?="?([^">]*)"?)?>')
_PLACEHOLDER = re.compile(r"_[A-Za-z0-9]+_|\{\d+\}")
_NAME_DOT = re.compile(r"(?<=\w)・(?=\w)")
_KATAKANA = re.compile(r"[\u30a1-\u30fa\u30fc]+")
_KANJI = re.compile(r"[\u3400-\u9fff]+")
# A compound breaks only between long words: a shorter katakana word comes out of a foreign name by chance, as パス
# does out of パスツール, and a lone kanji after a foreign word is most often fixed to it, as in ナイル川.
_LONG_KATAKANA = 4
_LONG_KANJI = 2


@dataclass(frozen=True)
class _Dictionary:
    package: str
    folder: str
    prefix: tuple  # the field of a word's features, and its value, that make it a prefix
    suffix: tuple


# Each knows words that the other parts: the IPA dictionary the compounds of kanji (結婚式, 立方体) and the suffix in
# タイタニック号, UniDic the words written in hiragana (はくちょう, ひらがな) and those inside a katakana compound.
_DICTIONARIES = (
    _Dictionary("mecab-ipadic-utf8", "/var/lib/mecab/dic/ipadic-utf8", prefix=(0, "接頭詞"), suffix=(1, "接尾")),
    _Dictionary("unidic-mecab", "/var/lib/mecab/dic/unidic", prefix=(0, "接頭辞"), suffix=(0, "接尾辞")),
)


@dataclass(frozen=True)
class Word:
    start: int
    end: int
    known: bool  # found in the dictionary, rather than guessed from the letters
    prefix: bool
    suffix: bool

    def parts(self, at):
        """Whether a break at this place would cut the word, or cut it off from the word it is fixed to."""
        if self.known and self.start < at < self.end:
            return True
        return (self.suffix and at == self.start) or (self.prefix and at == self.end)


class Words:
    """The words of a text, as each dictionary sees them."""

    def __init__(self):
        try:
            import MeCab  # here, so that a build without it says which package it lacks
        except ImportError as error:
            raise ContentError("cannot read the words of Japanese: is python3-mecab installed?") from error
        self._taggers = [(dictionary, _tagger(MeCab, dictionary)) for dictionary in _DICTIONARIES]
        self._known = MeCab.MECAB_NOR_NODE

    def find(self, text):
        """For each dictionary, its words of the text, in order."""
        # A placeholder or a blank is no part of a word, so the dictionaries read what lies between them.
        stretches = list(re.finditer(r"\S+", _PLACEHOLDER.sub(lambda match: " " * len(match[0]), text)))
        return [
            [word for stretch in stretches for word in self._read(tagger, dictionary, stretch)]
            for dictionary, tagger in self._taggers
        ]

    def _read(self, tagger, dictionary, stretch):
        node, at = tagger.parseToNode(stretch[0]), 0
        while node:
            if node.surface:
                features = node.feature.split(",")
                start = stretch[0].index(node.surface, at)
                at = start + len(node.surface)
                yield Word(stretch.start() + start, stretch.start() + at, node.stat == self._known,
                           _has(features, dictionary.prefix), _has(features, dictionary.suffix))
            node = node.next


def _tagger(mecab, dictionary):
    try:
        return mecab.Tagger(f"-d {dictionary.folder}")
    except RuntimeError as error:
        raise ContentError(f"cannot open {dictionary.folder}: is {dictionary.package} installed?") from error


def _has(features, tag):
    field, value = tag
    return len(features) > field and features[field] == value


def _compound_breaks(text, words):
    """After a long katakana word that another word of the compound follows, as in タクシー|ドライバー and
    ジョージア|文字."""

    def is_long(word, script, letters):
        return word.known and word.end - word.start >= letters and script.fullmatch(text, word.start, word.end)

    def is_head(word):
        return is_long(word, _KATAKANA, _LONG_KATAKANA)

    def is_tail(word):
        return is_head(word) or is_long(word, _KANJI, _LONG_KANJI)

    pairs = zip(words, words[1:])
    return {left.end for left, right in pairs if left.end == right.start and is_head(left) and is_tail(right)}


def unmarked(text):
    return text.replace(MARK, "")


class Phrases:
    """One segmenter and the dictionaries for the whole build, asked a text at a time."""

    def __init__(self):
        self._words = Words()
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
        """The text with a mark between each two phrases where no word goes on, outside tags and placeholders and away
        from blanks."""
        plain, places = "", []  # each letter of the plain text, and where it stands in the text
        last = 0
        for match in [*_TAG.finditer(text), None]:
            end = match.start() if match else len(text)
            plain += text[last:end]
            places += range(last, end)
            last = match.end() if match else last
        whole = [range(match.start(), match.end()) for match in _PLACEHOLDER.finditer(plain)]
        breaks = []
        for at in sorted(self._ends(plain)):
            if plain[at - 1].isspace() or plain[at].isspace() or MARK in plain[at - 1 : at + 1]:
                continue
            if any(at in span and at != span.start for span in whole):
                continue
            breaks.append(places[at - 1] + 1)
        for place in reversed(breaks):
            text = text[:place] + MARK + text[place:]
        return text

    def _ends(self, plain):
        """Where a line may break: after a phrase and inside a compound, where no word of the dictionaries goes on,
        and after the dot between the words of a name."""
        ends, at = set(), 0
        for phrase in self.split(plain)[:-1]:
            at += len(phrase)
            ends.add(at)
        words = self._words.find(plain)
        for seen in words:
            ends |= _compound_breaks(plain, seen)
        ends = {at for at in ends if not any(word.parts(at) for seen in words for word in seen)}
        # The dot parts the words of a name even where a dictionary lists the name whole, as UniDic does ダ・ヴィンチ.
        return ends | {match.end() for match in _NAME_DOT.finditer(plain)}

    def close(self):
        self._process.stdin.close()
        self._process.wait()
