"""The instruments: each is a handful of sine partials, or filtered noise, under an envelope."""

import math
import random
from dataclasses import dataclass
from functools import lru_cache

RATE = 22050


@dataclass(frozen=True)
class Voice:
    partials: tuple = ()  # (frequency ratio, strength, how much faster than the note it dies); none means noise
    attack: float = 0.004  # seconds
    decay: float = 4.0  # the note has fallen to e^-decay of its strength at its end
    vibrato: float = 0.0  # share of the frequency


VOICES = {
    "marimba": Voice(((1, 1, 1), (4, 0.3, 4), (9.2, 0.06, 9))),
    "bell": Voice(((1, 1, 1), (2, 0.35, 1.5), (3, 0.14, 2.5), (4.2, 0.1, 4))),
    "glass": Voice(((1, 1, 1), (2.76, 0.18, 3))),
    "harp": Voice(((1, 1, 1), (2, 0.5, 1.6), (3, 0.25, 2.4), (4, 0.1, 3))),
    "bubble": Voice(((1, 1, 1),), decay=3),
    "bass": Voice(((1, 1, 1), (2, 0.55, 1.5), (3, 0.2, 2)), attack=0.01, decay=2.5),
    "horn": Voice(((1, 1, 1), (2, 0.6, 1), (3, 0.4, 1.3), (4, 0.2, 1.8), (5, 0.1, 2.5)), 0.025, 1.2, 0.003),
    "flute": Voice(((1, 1, 1), (2, 0.2, 1), (3, 0.07, 1)), attack=0.03, decay=0.8, vibrato=0.005),
    "ghost": Voice(((1, 1, 1), (3, 0.1, 1)), attack=0.08, decay=0.6, vibrato=0.025),
    "pad": Voice(((1, 1, 1), (1.004, 0.6, 1), (2, 0.2, 1)), attack=0.35, decay=0.7),
    "whoosh": Voice(attack=0.2, decay=1.5),
    "shaker": Voice(decay=6),
}


def _sweep(start, end, vibrato, count):
    """The phase step of each sample of a glide from one frequency to another."""
    wobble = 2 * math.pi * 5.5 / RATE
    step = 2 * math.pi * start / RATE
    return [step * (end / start) ** (i / count) * (1 + vibrato * math.sin(wobble * i)) for i in range(count)]


def _tone(voice, steps):
    samples = [0.0] * len(steps)
    for ratio, strength, haste in voice.partials:
        if ratio * max(steps) >= math.pi:
            continue  # it would fold back as a false note
        phase, fall = 0.0, math.exp(-voice.decay * haste / len(steps))
        for i, step in enumerate(steps):
            samples[i] += strength * math.sin(phase)
            phase += ratio * step
            strength *= fall
    return samples


def _noise(voice, steps):
    """White noise through a band-pass filter that follows the pitch."""
    source = random.Random(len(steps))
    samples, low, band = [], 0.0, 0.0
    for i, step in enumerate(steps):
        tuning = min(step, 1.2)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - 0.5 * band)
        samples.append(band * math.exp(-voice.decay * i / len(steps)))
    return samples


@lru_cache(maxsize=None)
def play(name, start, end, seconds):
    """The samples of one note that glides from the frequency `start` to `end`."""
    voice, count = VOICES[name], int(seconds * RATE)
    samples = (_tone if voice.partials else _noise)(voice, _sweep(start, end, voice.vibrato, count))
    rise, release = voice.attack * RATE, 0.3 * count
    return [sample * min(1, i / rise, (count - i) / release) for i, sample in enumerate(samples)]
