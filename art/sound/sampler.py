"""Plays notes on the General MIDI sound font."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .dsp import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 1000
RING_SECONDS = 3


def _delta(ticks):
    """A waiting time in MIDI's variable-length form."""
    groups = [ticks & 0x7F]
    while ticks := ticks >> 7:
        groups.insert(0, ticks & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(events):
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track += _delta(tick - now) + bytes(message)
        now = tick
    # A file that names no tempo has two beats to the second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def play(notes, key_of, program, channel=0):
    """The dry mono signal of notes timed in seconds. `key_of` turns a note's sign into a MIDI key."""
    events = [(0, (0xC0 | channel, program))]
    for note in notes:
        events.append((note.start, (0x90 | channel, key_of(note.sign), round(92 * np.sqrt(note.force)))))
        events.append((note.start + note.length, (0x80 | channel, key_of(note.sign), 0)))
    events.append((max(time for time, _ in events) + RING_SECONDS, (0xFF, 0x2F, 0)))

    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(_midi_file(events))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{RATE}", "-o", "synth.dynamic-sample-loading=1",
             "-Traw", "-Ofloat", "-Elittle", "-F", recording, SOUND_FONT, score],
            check=True, capture_output=True)
        return np.fromfile(recording, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
