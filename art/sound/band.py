"""The instruments. Each `play`s notes timed in seconds; bronze and bamboo are modelled, the rest is sampled."""

from dataclasses import dataclass, replace

import numpy as np

from . import sampler
from .dsp import clock, filtered, hertz, mix, strike
from .notation import semitones

# The MIDI key of do in each octave. Music and effects share it, so that they never clash.
BASS, MIDDLE, HIGH, TOP = 48, 60, 72, 84


@dataclass(frozen=True)
class Sampled:
    """A General MIDI instrument. A note sounds for at least `ring` seconds; what is above `treble` Hz is dulled."""

    program: int
    do: int
    ring: float = 0
    treble: float = 9000

    def play(self, notes):
        held = [replace(note, length=self._held(note, notes)) for note in notes]
        signal = sampler.play(held, lambda sign: self.do + semitones(sign), self.program)
        return filtered(signal, lambda f: 1 / (1 + 1j * f / self.treble) ** 2)

    def _held(self, note, notes):
        """A key must be let go before it is struck again, or the release would cut the new note short."""
        again = [other.start - note.start for other in notes if other.sign == note.sign and other.start > note.start]
        return 0.94 * min([max(note.length, self.ring), *again])


@dataclass(frozen=True)
class Drums:
    """Keys of the General MIDI drum kit, one for each letter in `strokes`."""

    strokes: str
    keys: tuple

    def play(self, notes):
        return sampler.play(notes, dict(zip(self.strokes, self.keys)).__getitem__, 0, sampler.DRUM_CHANNEL)


@dataclass(frozen=True)
class Struck:
    """A bar, kettle or tube with partials of (frequency ratio, strength, decay in seconds).

    `ombak` is the slow beating, in hertz, of a gamelan's pairs that are tuned slightly apart.
    """

    do: int
    partials: tuple
    ombak: float = 0
    attack: float = 0.001

    def tone(self, sign):
        seconds = 6 * max(decay for *_, decay in self.partials)
        time, pitch = clock(seconds), hertz(self.do + semitones(sign))
        tone = sum(strength * np.sin(2 * np.pi * pitch * ratio * time) * strike(seconds, decay, self.attack)
                   for ratio, strength, decay in self.partials)
        return tone * (0.8 + 0.2 * np.cos(2 * np.pi * self.ombak * time))

    def play(self, notes):
        tones = {sign: self.tone(sign) for sign in {note.sign for note in notes}}
        return mix(*((note.start, note.force * tones[note.sign]) for note in notes))


MARIMBA = Sampled(12, HIGH, ring=0.6)
GAMBANG = Sampled(12, MIDDLE, ring=0.4)
KALIMBA = Sampled(108, HIGH, ring=0.6, treble=3000)
CHIMES = Sampled(9, TOP, ring=0.8)
VIBES = Sampled(11, MIDDLE)
FLUTE = Sampled(73, HIGH)
ZITHER = Sampled(24, MIDDLE, ring=0.5)
UPRIGHT = Sampled(32, BASS)
BASSOON = Sampled(70, BASS)

KENDANG = Drums("DTkp", (64, 63, 62, 60))  # deep, open, muted, and the small drum's slap
SHAKER = Drums("x", (82,))

SARON = Struck(HIGH, ((1, 1, 0.34), (2.76, 0.22, 0.12), (5.2, 0.07, 0.04)), ombak=5.5)
BONANG = Struck(HIGH, ((1, 1, 0.16), (1.52, 0.14, 0.06), (2, 0.2, 0.1), (3.46, 0.08, 0.03)), attack=0.002)
KEMPUL = Struck(MIDDLE, ((1, 1, 0.5), (2.01, 0.3, 0.3), (2.96, 0.1, 0.15)), ombak=3.5, attack=0.006)
GONG = Struck(BASS, ((0.5, 0.35, 1.2), (1, 1, 1.1), (2.01, 0.4, 0.7), (2.93, 0.16, 0.4), (4.1, 0.06, 0.2)),
              ombak=2.5, attack=0.012)
BAMBOO = Struck(HIGH, ((1, 1, 0.028), (2.32, 0.35, 0.012), (4.1, 0.12, 0.006)), attack=0.0005)
