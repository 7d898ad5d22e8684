"""Builds the levels, their media and the built-in schedules from the facts under content/."""

import argparse
import json
import os
import sys
from dataclasses import dataclass, replace
from pathlib import Path

import hyphens
import pictures
import schedules
from glossary import Glossary
from levels import LevelReader
from media import Medium, Studio, render_missing
from phrases import Phrases
from reference import Reference
from sources import LANGUAGES, ContentError, read_lines

_CATEGORY_LEVELS = 5
_CREDITS = "Credits.txt"
# The folders that hold nothing but this tool's output, and so may be cleared of stale files.
_CLOUD_FOLDERS = ("Tasks", "Content")
_BUILT_IN_FOLDERS = ("Tasks", "LevelsSchemes", "Art/flags", "Art/categories")
_BADGE_STATES = {"": pictures.badge, "Inactive": pictures.locked_badge, "Complete": pictures.complete_badge}


@dataclass
class Category:
    title: str
    price: int
    badge: Medium
    levels: list


class Facts:
    """Everything under content/, translated and checked."""

    def __init__(self, folder):
        reference = Reference()
        reader = LevelReader(Glossary(folder, reference), Studio(folder, reference), Phrases())
        self.folder = folder
        self.campaign, self.home, self.unique, self.events = (
            reader.read(folder / "levels" / f"{name}.txt") for name in ("campaign", "home", "unique", "events")
        )
        self.categories = [self._category(line, reader) for line in read_lines(folder / "categories.txt")]
        if reader.faults:
            raise ContentError("\n".join(dict.fromkeys(reader.faults)))
        self.levels = self.campaign + self.home + self.unique + self.events
        self.levels += [level for category in self.categories for level in category.levels]

    def _category(self, line, reader):
        title, price, badge = line.columns(3)
        levels = reader.read(self.folder / "levels" / "categories" / f"{title.lower().replace(' ', '-')}.txt")
        if len(levels) != _CATEGORY_LEVELS:
            reader.faults.append(str(line.error(f"{title} has {len(levels)} levels instead of {_CATEGORY_LEVELS}")))
        return Category(title, int(price), Medium(pictures.badge, badge, ".png", line), levels)


def _level_files(level, languages):
    files = {f"{level.task_name(language)}.json": level.task(language) for language in languages}
    files |= {medium.name + medium.suffix: medium for medium in level.media}
    return {f"Tasks/{level.id}/{name}": content for name, content in files.items()}


def _cloud_files(facts):
    files = {f"Content/{_CREDITS}": (facts.folder / _CREDITS).read_bytes()}
    for level in facts.levels:
        files |= _level_files(level, LANGUAGES)
    return files


def _scheme_files(facts):
    files = {}
    for scheme in schedules.SCHEMES:
        levels = schedules.scheme_levels(scheme, facts.campaign, facts.home)
        files[f"LevelsSchemes/LevelsScheme_{scheme}_v2.json"] = schedules.levels_scheme(scheme, levels)
        for level in levels[: schedules.BUILT_IN_LEVELS]:
            files |= _level_files(level, [scheme[:2]])
    return files


def _common_files(facts):
    prices = {number: {"Price": category.price} for number, category in enumerate(facts.categories, 1)}
    series = [
        {"EventTitleDefault": category.title, "EventTasks": [str(level.id) for level in category.levels]}
        for category in facts.categories
    ]
    return {
        "Common/TasksDifficultyMapping.json": schedules.difficulty_mapping(facts.levels),
        "Common/CategoriesListInfo.json": {"CategoryNumbers": prices},
        "Common/AdScheme.json": schedules.ad_scheme(len(facts.campaign) + len(facts.home)),
        "Common/CalendarEventsInfo.json": schedules.calendar(read_lines(facts.folder / "calendar.txt"), facts.events),
        "Common/RemoteContentMap.json": {"Credits": _CREDITS},
        "Common/EventsData.json": {"EventsList": series},
    }


def _art_files(facts):
    files = {
        f"Art/categories/{number}{state}.png": replace(category.badge, render=render)
        for number, category in enumerate(facts.categories, 1)
        for state, render in _BADGE_STATES.items()
    }
    for line in read_lines(facts.folder / "media" / "flags.txt"):
        emoji, names = line.columns(2)
        files |= {f"Art/flags/{name}.png": Medium(pictures.sprite, emoji, ".png", line) for name in names.split()}
    return files


def _as_bytes(content, cache):
    if isinstance(content, Medium):
        return content.cached_in(cache).read_bytes()
    return content if isinstance(content, bytes) else json.dumps(content, ensure_ascii=False).encode()


def _publish(files, root, own_folders, cache):
    """Makes the folder hold these files, touching only those that differ."""
    render_missing([content for content in files.values() if isinstance(content, Medium)], cache)
    for name, content in files.items():
        path, data = root / name, _as_bytes(content, cache)
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for folder in own_folders:
        for path in list((root / folder).rglob("*.*")):
            if path.relative_to(root).as_posix() not in files:
                path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("facts", type=Path, help="the content/ folder")
    parser.add_argument("--cloud", type=Path, required=True, help="where the downloadable content goes")
    parser.add_argument("--built-in", type=Path, required=True, help="where the app's own resources go")
    parser.add_argument("--cache", type=Path, required=True, help="rendered media, unless LUMARIX_MEDIA_CACHE is set")
    arguments = parser.parse_args()
    cache = Path(os.environ.get("LUMARIX_MEDIA_CACHE") or arguments.cache)
    hyphens.remember_in(cache / "hyphens.json")
    try:
        facts = Facts(arguments.facts)
        built_in = _scheme_files(facts) | _common_files(facts) | _art_files(facts)
        _publish(_cloud_files(facts), arguments.cloud, _CLOUD_FOLDERS, cache)
        _publish(built_in, arguments.built_in, _BUILT_IN_FOLDERS, cache)
    except ContentError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
