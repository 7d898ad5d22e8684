"""Turns the English wording of a fact into all twenty languages."""

import re

from reference import NON_LATIN
from sources import LANGUAGES, read_lines, read_sections

_EXCEPTION = re.compile(r"([A-Z]{2}(?:,[A-Z]{2})*):(.+)")
# What tells two senses of one English word apart, as in "Mercury (planet)". It is never shown.
_SENSE = re.compile(r" \([a-z ]+\)$")


def _capitalised(text, language):
    first = "İ" if language == "TR" and text[0] == "i" else text[0].upper()
    return first + text[1:]


def _exceptions(line):
    texts = {}
    for match in filter(None, map(_EXCEPTION.fullmatch, line.cells[1:])):
        for language in match[1].split(","):
            if language not in LANGUAGES:
                raise line.error(f'unknown language "{language}"')
            texts[language] = match[2]
    if "PT" in texts:
        texts.setdefault("PB", texts["PT"])
    return texts


def _forms(line):
    """The cells that go by position, where "=" repeats the one before."""
    forms = [_SENSE.sub("", line.cells[0])]
    for cell in line.cells[1:]:
        if not _EXCEPTION.fullmatch(cell):
            forms.append(forms[-1] if cell == "=" else cell)
    return forms


class Glossary:
    def __init__(self, folder, reference):
        self.reference = reference
        self.topics = {}
        self._entries = {}
        for path in sorted((folder / "glossary").glob("*.txt")):
            for line in read_lines(path):
                self._add(line)
        for header, lines in read_sections(folder / "questions.txt"):
            for line in lines:
                self._add(line)
                self.topics[line.cells[0]] = header.text.strip("[]")

    def translate(self, english):
        """Language to text. A language that has no translation is left out."""
        if english.startswith('"'):
            return dict.fromkeys(LANGUAGES, english.strip('"'))
        if quantity := self.reference.quantity(english):
            return quantity
        texts = self._entries.get(english) or self.reference.names(english)
        return {language: _capitalised(text, language) for language, text in texts.items() if text}

    def _add(self, line):
        english = line.cells[0]
        if english in self._entries:
            raise line.error(f'"{english}" is defined twice')
        self._entries[english] = self._regular_texts(line) | _exceptions(line)

    def _regular_texts(self, line):
        forms = _forms(line)
        if len(forms) == 1:
            return self.reference.names(line.cells[0])
        if len(forms) == 1 + len(NON_LATIN):
            return dict.fromkeys(LANGUAGES, forms[0]) | dict(zip(NON_LATIN, forms[1:]))
        if len(forms) in (len(LANGUAGES) - 1, len(LANGUAGES)):
            texts = dict(zip(LANGUAGES, forms))
            return {"PB": texts["PT"]} | texts
        raise line.error(f'"{line.cells[0]}" has {len(forms)} forms: a translation is missing or extra')
