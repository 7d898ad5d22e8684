"""Marks where a long word may break at the end of a line: at the points of its language's hyphenation dictionary.

The mark is invisible; the game shows a hyphen only where a line really ends at one, and breaks a word only when the
text cannot fit its place otherwise. Japanese has no hyphenation."""

import atexit
import hashlib
import json
import re
import tempfile
from functools import cache
from pathlib import Path

import pyphen

MARK = "\u00ad"
_DICTIONARIES = {
    "EN": "en_US", "UK": "uk_UA", "RU": "ru_RU", "PL": "pl_PL", "DE": "de_DE", "ES": "es_ES", "FR": "fr_FR",
    "PT": "pt_PT", "CS": "cs_CZ", "IT": "it_IT", "ID": "id_ID", "SV": "sv_SE", "DA": "da_DK", "EL": "el_GR",
    "SK": "sk_SK", "HU": "hu_HU", "RO": "ro_RO", "PB": "pt_BR",
}
# The system has no hyphenation dictionary of Turkish, but its patterns come with a Rust library's sources.
_TURKISH_PATTERNS = Path("/usr/share/cargo/registry/hyphenation-0.7.1/patterns/hyph-tr.pat.txt")
# A name in Latin letters within Greek or Cyrillic text is broken as English breaks it.
_NON_LATIN = {"EL", "RU", "UK"}
# Shorter words always fit; a broken word keeps two letters or more before its hyphen and three or more after it.
_SHORTEST = 6
_BEFORE, _AFTER = 2, 3
_WORD = re.compile(rf"[^\W\d_]{{{_SHORTEST},}}")
# Markup, placeholders and addresses, which are never marked.
_KEPT = re.compile(r"<[^>]*>|_[A-Za-z0-9]+_|\{\d+\}|\S+://\S+")


# Words already marked, by language: reading the dictionaries and going through their patterns costs seconds.
_known = {}


def unmarked(text):
    return text.replace(MARK, "")


def _edition():
    """What the marks depend on: these rules and the dictionaries."""
    dictionaries = [Path(pyphen.LANGUAGES[name]) for name in _DICTIONARIES.values()] + [_TURKISH_PATTERNS]
    facts = [Path(__file__).read_bytes()] + [f"{path}:{path.stat().st_size}".encode() for path in dictionaries]
    return hashlib.sha1(b"\n".join(facts)).hexdigest()


def remember_in(path):
    """Keeps the marked words in that file from one build to the next."""
    edition = _edition()
    kept = json.loads(path.read_text(encoding="utf-8")) if path.exists() else {}
    if kept.get("edition") == edition:
        _known.update(kept["words"])
    before = json.dumps(_known, ensure_ascii=False, sort_keys=True)

    def keep():
        after = json.dumps(_known, ensure_ascii=False, sort_keys=True)
        if after != before:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(json.dumps({"edition": edition, "words": _known}, ensure_ascii=False), encoding="utf-8")

    atexit.register(keep)


@cache
def _dictionary(language):
    if language == "TR":
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".dic") as patterns:
            patterns.write("UTF-8\n" + _TURKISH_PATTERNS.read_text(encoding="utf-8"))
            patterns.flush()
            return pyphen.Pyphen(filename=patterns.name, left=_BEFORE, right=_AFTER)
    name = _DICTIONARIES.get(language)
    return pyphen.Pyphen(lang=name, left=_BEFORE, right=_AFTER) if name else None


def _dictionary_of(word, language):
    is_latin = "a" <= word[0].lower() <= "z" or "\u00c0" <= word[0] <= "\u024f"
    return _dictionary("EN" if language in _NON_LATIN and is_latin else language)


def _points(dictionary, word):
    # A point that would leave a single letter between two others is the patterns' doubt, as in "Freiheits-s-tatue":
    # the first of the two is kept.
    kept = []
    for point in dictionary.positions(word):
        if not kept or point - kept[-1] > 1:
            kept.append(point)
    return kept


def _marked_word(word, language):
    known = _known.setdefault(language, {})
    if word not in known:
        dictionary = _dictionary_of(word, language)
        points = _points(dictionary, word) if dictionary else []
        known[word] = "".join(MARK + letter if at in points else letter for at, letter in enumerate(word))
    return known[word]


@cache
def mark(text, language):
    """The text with a mark at each hyphenation point of its long words, outside markup and placeholders."""
    if language == "JA":
        return text
    pieces, last = [], 0
    for kept in [*_KEPT.finditer(text), None]:
        end = kept.start() if kept else len(text)
        pieces.append(_WORD.sub(lambda word: _marked_word(word[0], language), text[last:end]))
        if kept:
            pieces.append(kept[0])
            last = kept.end()
    return "".join(pieces)
