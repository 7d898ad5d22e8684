"""Stops on a line break that the build allows inside a word of a Japanese text, in any level or translated label.

Usage: japanese_breaks.py BUILD_FOLDER"""

import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools" / "content"))
from phrases import MARK, Words, unmarked  # noqa: E402  the builder's own dictionaries

_TAG = re.compile(r"<[^>]*>")


def shipped_texts(build):
    """Each Japanese text of the build, with where it comes from."""
    for path in sorted((build / "content" / "Tasks").glob("*/Task_*_JA.json")):
        task = json.loads(path.read_text(encoding="utf-8"))
        yield path.name, task["question"]
        for item in task["questionItemArray"]:
            yield path.name, item["title"]
            yield path.name, item["answer"]
    table = build / "share" / "generated" / "Localization" / "LocalizationTable.json"
    for key, entry in json.loads(table.read_text(encoding="utf-8"))["Translations"].items():
        if "JA" in entry["Values"]:
            yield key, entry["Values"]["JA"]


def cuts(text, words):
    """The text with a bar at each break that cuts a word, or cuts a word off its prefix or suffix."""
    plain = unmarked(text)
    breaks = [at - count for count, at in enumerate(at for at, letter in enumerate(text) if letter == MARK)]
    found = words.find(_TAG.sub(lambda tag: " " * len(tag[0]), plain))
    # The dot between the words of a name parts them, even where a dictionary lists the name whole.
    bad = [at for at in breaks if plain[at - 1] != "・" and any(word.parts(at) for seen in found for word in seen)]
    return "".join("|" + letter if at in bad else letter for at, letter in enumerate(plain)) if bad else None


def main(build):
    words, faults, breaks = Words(), [], 0
    for where, text in shipped_texts(Path(build)):
        breaks += text.count(MARK)
        if MARK in text and (cut := cuts(text, words)):
            faults.append(f"{where}: {cut}")
    if not breaks:
        sys.exit(f"no Japanese text with a line break in {build}")
    if faults:
        sys.exit("\n".join(["Japanese lines that break inside a word:", *faults]))
    print(f"{breaks} breaks in Japanese texts, none inside a word")


if __name__ == "__main__":
    main(*sys.argv[1:])
