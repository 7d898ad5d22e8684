"""Plays scores and speaks phrases into MP3 files. Each function takes a recipe and a file to write."""

import re
import struct
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

_NOTE = re.compile(r"(?:r|([A-G])([#b]?)(\d))(?:/(\d+)(\.?))?")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9
_VELOCITY = 100
_PEAK = 26000
_SILENCE = 0.01  # share of the peak under which a tail is cut


def _notes(score):
    """(MIDI key or None for a rest, ticks). A note without a length keeps that of the one before."""
    ticks = _TICKS_PER_BEAT
    for text in score.split():
        match = _NOTE.fullmatch(text)
        if not match:
            raise ValueError(f'"{text}" is not a note')
        letter, accidental, octave, length, dot = match.groups()
        if length:
            ticks = round(4 * _TICKS_PER_BEAT / int(length) * (1.5 if dot else 1))
        yield letter and 12 * (int(octave) + 1) + _SEMITONES[letter] + _ACCIDENTALS[accidental], ticks


def _delay(ticks):
    return bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])


def _midi(program, shift, tempo, score):
    """The program "drum" strikes the percussion key `shift` for every note."""
    is_drum = program == "drum"
    channel = _DRUM_CHANNEL if is_drum else 0
    track = b"\0\xff\x51\x03" + (60_000_000 // tempo).to_bytes(3, "big")
    track += bytes([0, 0xC0 | channel, 0 if is_drum else int(program) - 1])
    waited = 0
    for key, ticks in _notes(score):
        if key is None:
            waited += ticks
            continue
        key = shift if is_drum else key + shift
        held = ticks * 9 // 10
        track += _delay(waited) + bytes([0x90 | channel, key, _VELOCITY])
        track += _delay(held) + bytes([0x80 | channel, key, 0])
        waited = ticks - held
    track += _delay(2 * _TICKS_PER_BEAT) + b"\xff\x2f\0"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, _TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track


def _run(*command, data=None):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {result.stderr.decode().strip()}")


def _encode(wav, path):
    """Brings every clip to the same peak and drops its silent tail."""
    with wave.open(str(wav)) as clip:
        rate = clip.getframerate()
        samples = array("h", clip.readframes(clip.getnframes()))[:: clip.getnchannels()]
    peak = max(max(samples, default=0), -min(samples, default=0))
    if peak < _PEAK * _SILENCE:
        raise ValueError("the clip is silent")
    while abs(samples[-1]) < peak * _SILENCE:
        samples.pop()
    options = f"--quiet -r -s {rate / 1000} -m m -b 48 -q 7 --scale {_PEAK / peak:.3f}"
    _run("lame", *options.split(), "-", path, data=samples.tobytes())


def tune(recipe, path):
    """General MIDI program | shift in semitones | beats a minute | notes."""
    program, shift, tempo, score = recipe.split("|")
    with tempfile.TemporaryDirectory() as folder:
        midi, wav = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        midi.write_bytes(_midi(program, int(shift), int(tempo), score))
        _run("fluidsynth", *"-niq -C0 -g 0.8 -r 22050 -F".split(), wav, SOUND_FONT, midi)
        _encode(wav, path)


def speech(recipe, path):
    """Voice: words."""
    voice, words = recipe.split(":", 1)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder, "speech.wav")
        _run("espeak-ng", "-v", voice, "-s", "130", "-w", wav, "--stdin", data=words.encode())
        _encode(wav, path)
