"""Plays every score of a folder into WAV files: synthesise.py SCORES OUTPUT"""

import struct
import sys
import wave
from pathlib import Path

import score
from voices import RATE, play

ECHO_DELAYS = (0.071, 0.113, 0.187, 0.263)  # seconds; unrelated to each other, so that they blur into a room


def add(mix, samples, at, gain):
    first = int(at * RATE)
    last = first + len(samples)
    mix.extend([0.0] * (last - len(mix)))
    mix[first:last] = [old + gain * new for old, new in zip(mix[first:last], samples)]


def with_echo(dry, strength):
    wet = list(dry)
    for order, delay in enumerate(ECHO_DELAYS if strength else ()):
        add(wet, dry, delay, strength * 0.65**order)
    return wet


def wrapped(samples, seconds):
    """What rings on past the end of a loop is heard at its start."""
    count = int(seconds * RATE)
    loop = [0.0] * count
    for first in range(0, len(samples), count):
        add(loop, samples[first : first + count], 0, 1)
    return loop


def render(clip):
    mix = []
    for note in clip.notes:
        add(mix, play(note.voice, note.start, note.end, note.hold), note.at, note.gain)
    mix = with_echo(mix, clip.echo)
    if clip.loop:
        mix = wrapped(mix, clip.loop)
    scale = 32767 * clip.peak / max(map(abs, mix))
    return [round(sample * scale) for sample in mix]


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def main(scores, output):
    for path in sorted(Path(scores).glob("*.score")):
        for clip in score.read(path):
            write(Path(output, clip.name + ".wav"), render(clip))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
