"""Reads the plain-text files under content/, remembering where each entry came from."""

from dataclasses import dataclass
from pathlib import Path

LANGUAGES = "EN UK RU PL DE ES FR PT CS JA IT TR ID SV DA EL SK HU RO PB".split()


class ContentError(Exception):
    """A fault in the facts. The message starts with the file and line to mend."""


@dataclass(frozen=True)
class Line:
    path: Path
    number: int
    text: str

    @property
    def cells(self):
        return [cell.strip() for cell in self.text.split("|")]

    def columns(self, count):
        if len(self.cells) != count:
            raise self.error(f"expected {count} columns, found {len(self.cells)}")
        return self.cells

    def error(self, message):
        return ContentError(f"{self.path}:{self.number}: {message}")


def read_lines(path):
    """The lines of a file, without blank ones and comments."""
    texts = (text.strip() for text in path.read_text(encoding="utf-8").splitlines())
    return [Line(path, number, text) for number, text in enumerate(texts, 1) if text and not text.startswith("# ")]


def read_table(path, columns):
    """A table by its first column."""
    table = {}
    for line in read_lines(path):
        key, *values = line.columns(columns)
        if key in table:
            raise line.error(f'"{key}" is defined twice')
        table[key] = values
    return table


def read_sections(path):
    """(header, lines under it) for every line that starts with a square bracket."""
    sections = []
    for line in read_lines(path):
        if line.text.startswith("["):
            sections.append((line, []))
        elif sections:
            sections[-1][1].append(line)
        else:
            raise line.error("expected a header in square brackets")
    return sections
