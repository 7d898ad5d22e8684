"""Reads levels, puts them into every language and refuses those that could not be played."""

import re
from dataclasses import dataclass

import hyphens
import lettering
from sources import LANGUAGES, ContentError, Line, read_sections

PAIRS = 9
_HEADER = re.compile(r"\[(\d+)\] (.+)")
_DIFFICULTIES = {"hard": 2, "expert": 3}
# Shorter texts lie inside longer ones by chance.
_SHORTEST_GIVEAWAY = 5


@dataclass
class Level:
    id: int
    origin: Line
    tags: list
    topic: str
    question: dict  # language to text, as is each side of a pair
    pairs: list
    media: list

    @property
    def difficulty(self):
        return max((_DIFFICULTIES.get(tag, 1) for tag in self.tags), default=1)

    @property
    def type(self):
        if any(medium.is_sound for medium in self.media):
            return "Sound"
        return "Image" if self.media else "Text"

    def task_name(self, language):
        return f"Task_{self.id}_{language}"

    def task(self, language):
        items = [{"title": title[language], "answer": answer[language]} for title, answer in self.pairs]
        return {"type": self.type, "question": self.question[language], "info": self.topic, "questionItemArray": items}


unmarked = lettering.unmarked


def _gives_away(title, answer):
    shorter, longer = sorted((unmarked(title).casefold(), unmarked(answer).casefold()), key=len)
    return shorter == longer or (len(shorter) >= _SHORTEST_GIVEAWAY and shorter in longer)


class LevelReader:
    """Gathers every fault in `faults`, so that one run reports them all."""

    def __init__(self, glossary, studio, phrases):
        self.faults = []
        self._glossary = glossary
        self._phrases = phrases
        self._studio = studio
        self._ids = set()
        self._level_by_pairs = {}

    def read(self, path):
        levels = []
        for header, lines in read_sections(path):
            try:
                levels.append(self._level(header, lines))
            except ContentError as error:
                self.faults.append(str(error))
        return levels

    def _level(self, header, lines):
        match = _HEADER.fullmatch(header.cells[0])
        if not match or match[2] not in self._glossary.topics:
            raise header.error(f'"{header.cells[0]}" is not an [id] and a question of questions.txt')
        options = header.cells[1:]
        kinds = next((option.split(" = ") for option in options if " = " in option), ["text", "text"])
        tags = [tag for option in options if " = " not in option for tag in option.split()]
        question = self._texts(match[2], lettering.QUESTION, header)
        level = Level(int(match[1]), header, tags, self._glossary.topics[match[2]], question, [], [])
        faults_before = len(self.faults)
        for line in lines:
            for entry in filter(None, map(str.strip, line.text.split(";"))):
                self._add_pair(level, kinds, entry, line)
        if len(self.faults) == faults_before:
            self._check_pairs(level)
            self._check_is_new(level)
        return level

    def _add_pair(self, level, kinds, entry, line):
        title, _, answer = entry.rpartition(" = ")
        pair = []
        for kind, cell, box in zip(kinds, (title or answer, answer), (lettering.TITLE, lettering.ANSWER)):
            if kind in ("text", "plain"):
                pair.append(self._texts(cell if kind == "text" else f'"{cell}"', box, line))
                continue
            medium = self._studio.medium(kind, cell, line)
            if medium.is_sound and box is lettering.ANSWER:
                raise line.error("only titles can be sounds")
            level.media.append(medium)
            pair.append(dict.fromkeys(LANGUAGES, medium.marker))
        level.pairs.append(pair)

    def _texts(self, english, box, line):
        texts = {
            language: self._phrases.mark(text) if language == "JA" else hyphens.mark(text, language)
            for language, text in self._glossary.translate(english).items()
        }
        if missing := [language for language in LANGUAGES if language not in texts]:
            where = f" into {', '.join(missing)}" if texts else ""
            self.faults.append(str(line.error(f'"{english}" has no translation{where}')))
        for language, text in texts.items():
            if fault := lettering.fault(text, language == "JA", box):
                self.faults.append(str(line.error(f'"{english}" in {language}, "{text}", {fault}')))
        return texts

    @staticmethod
    def _check_pairs(level):
        def fail(message):
            raise level.origin.error(f"level {level.id} {message}")

        if len(level.pairs) != PAIRS:
            fail(f"has {len(level.pairs)} pairs instead of {PAIRS}")
        if level.type == "Sound" and not all(medium.is_sound for medium in level.media):
            fail("mixes sounds and pictures")
        for language in LANGUAGES:
            pairs = [(title[language], answer[language]) for title, answer in level.pairs]
            for side, texts in zip(("title", "answer"), zip(*pairs)):
                if repeated := [text for text in texts if texts.count(text) > 1]:
                    fail(f'repeats the {side} "{repeated[0]}" in {language}')
            for title, answer in pairs:
                if _gives_away(title, answer):
                    fail(f'gives "{answer}" away with "{title}" in {language}')

    def _check_is_new(self, level):
        if level.id in self._ids:
            raise level.origin.error(f"the id {level.id} is taken")
        self._ids.add(level.id)
        pairs = frozenset(frozenset((title["EN"], answer["EN"])) for title, answer in level.pairs)
        twin = self._level_by_pairs.setdefault(pairs, level)
        if twin is not level:
            raise level.origin.error(f"level {level.id} holds the same pairs as level {twin.id}")
