"""Reads scores. A clip is a heading and the phrases under it:

    clip winLevelSound peak=0.7 echo=0.25
        0.0  marimba  C5 E5 - C5+G5 G5>C6  step=0.1 hold=0.4 gain=0.8

The heading gives the clip's loudest sample, the strength of its echo and, with loop=SECONDS, a length at which it
wraps around without a seam. A phrase gives its start in seconds, a voice and notes: "-" rests, "+" makes a chord and
">" glides. A note follows every `step` seconds and sounds for `hold`.
"""

import re
from dataclasses import dataclass, field

from voices import VOICES

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}  # from the A of the same octave


@dataclass
class Note:
    at: float
    voice: str
    start: float
    end: float
    hold: float
    gain: float


@dataclass
class Clip:
    name: str
    peak: float = 0.6
    echo: float = 0.2
    loop: float = 0.0
    notes: list = field(default_factory=list)


def frequency(pitch):
    match = re.fullmatch(r"([A-G])(#?)(\d)", pitch)
    if not match:
        raise ValueError(f"{pitch} is not a pitch")
    letter, sharp, octave = match.groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES[letter] + len(sharp)) / 12)


def phrase(at, voice, *beats, step=0.1, hold=0.4, gain=1.0):
    if voice not in VOICES:
        raise ValueError(f"{voice} is not a voice")
    for index, beat in enumerate(beats):
        for note in beat.split("+") if beat != "-" else ():
            glide = [frequency(pitch) for pitch in note.split(">")]
            yield Note(float(at) + index * step, voice, glide[0], glide[-1], hold, gain)


def read(path):
    """The clips of a score file. A mistake in it ends the program, naming the line."""
    clips = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        try:
            words = [word for word in line.split() if "=" not in word]
            options = {name: float(value) for name, value in re.findall(r"(\w+)=(\S*)", line)}
            if words[0] == "clip":
                clips.append(Clip(*words[1:], **options))
            else:
                clips[-1].notes.extend(phrase(*words, **options))
        except (ValueError, TypeError, IndexError) as error:
            raise SystemExit(f"{path}:{number}: {error}") from error
    return clips
