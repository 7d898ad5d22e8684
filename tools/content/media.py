"""Pictures and sounds as recipes, and the cache that renders each recipe once."""

import hashlib
import inspect
import os
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path
from typing import Callable

import pictures
import sounds
from sources import Line, read_table

_MORSE = {".": "A5/16 r", "-": "A5/8. r/16", "/": "r/4"}
_MORSE_VOICE = "80|0|100|"


def _digest(*texts):
    return hashlib.sha1("\0".join(texts).encode()).hexdigest()


@cache
def _renderer_version(render):
    return _digest(render.__name__, Path(inspect.getfile(render)).read_text(encoding="utf-8"))


@dataclass(frozen=True)
class Medium:
    render: Callable
    recipe: str
    suffix: str
    origin: Line = field(compare=False)

    @property
    def name(self):
        """Follows the recipe, so that a device never takes an old download for a changed picture."""
        return f"{self.render.__name__}-{_digest(self.recipe)[:8]}"

    @property
    def is_sound(self):
        return self.suffix == ".mp3"

    @property
    def marker(self):
        return ("_sound_" if self.is_sound else "_image_") + self.name

    def cached_in(self, folder):
        return folder / (_digest(_renderer_version(self.render), self.recipe) + self.suffix)


class Studio:
    """Makes the medium that a cell of a level asks for."""

    def __init__(self, folder, reference):
        self._reference = reference
        self._tunes = read_table(folder / "media" / "tunes.txt", 4)
        self._instruments = read_table(folder / "media" / "instruments.txt", 4)
        self._figures = read_table(folder / "media" / "figures.txt", 2)
        self._kinds = {
            "picture": (pictures.picture, ".jpg", str),
            "glyph": (pictures.glyph, ".jpg", str),
            "colour": (pictures.colour, ".jpg", str),
            "flag": (pictures.flag, ".jpg", reference.country_code),
            "figure": (pictures.figure, ".jpg", lambda name: self._figures[name][0]),
            "speech": (sounds.speech, ".mp3", str),
            "tune": (sounds.tune, ".mp3", self._tune),
            "instrument": (sounds.tune, ".mp3", self._instrument),
            "morse": (sounds.tune, ".mp3", lambda code: _MORSE_VOICE + " ".join(_MORSE[sign] for sign in code)),
        }

    def medium(self, kind, cell, origin):
        if kind not in self._kinds:
            raise origin.error(f'unknown kind "{kind}"')
        render, suffix, recipe_of = self._kinds[kind]
        try:
            recipe = recipe_of(cell)
        except KeyError:
            recipe = None
        if not recipe:
            raise origin.error(f'there is no {kind} "{cell}"')
        return Medium(render, recipe, suffix, origin)

    def _tune(self, name, instrument=None):
        usual_instrument, tempo, notes = self._tunes[name]
        program, shift, _ = self._instruments[instrument or usual_instrument]
        return "|".join([program, shift, tempo, notes])

    def _instrument(self, name):
        _, _, showpiece = self._instruments[name]
        return self._tune(showpiece, name)


def _render(medium, folder):
    # Several builds may share the cache, so a file appears in it whole or not at all.
    target = medium.cached_in(folder)
    draft = target.with_suffix(f".{os.getpid()}.part")
    try:
        medium.render(medium.recipe, draft)
    except ValueError as error:
        raise medium.origin.error(f'cannot make "{medium.recipe}": {error}') from None
    draft.replace(target)


def render_missing(media, folder):
    folder.mkdir(parents=True, exist_ok=True)
    missing = [medium for medium in dict.fromkeys(media) if not medium.cached_in(folder).exists()]
    with ProcessPoolExecutor() as pool:
        list(pool.map(_render, missing, [folder] * len(missing), chunksize=4))
