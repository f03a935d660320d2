"""A piece of music: who plays what in each section, where the players sit, and how that becomes a loop."""

from dataclasses import dataclass

import numpy as np

from .dsp import fold, gain, reverb, samples
from .meters import loudness
from .notation import BEATS_PER_BAR, Note, read, spell

# The first beat falls this long after the start of the file, which keeps its attack off the seam.
LEAD_IN = 0.03
REVERB_SECONDS = 1.7

# A gong marks the start of eight bars.
OPENING_GONG = "r . . . |" + " . . . . |" * 7


@dataclass(frozen=True)
class Seat:
    """A place in the mix: loudness in dB against the tune, -1 (left) to 1 (right), and the share of echo."""

    level: float
    pan: float = 0
    echo: float = 0.25


@dataclass(frozen=True)
class Section:
    """One chord for each bar, and one line for each instrument that plays."""

    chords: str
    lines: dict
    force: float = 1

    @property
    def beats(self):
        return BEATS_PER_BAR * len(self.chords.split())


@dataclass(frozen=True)
class Score:
    """`loudness` is in LUFS; `swing` is the share of a beat that its first half takes."""

    name: str
    tempo: float
    loudness: float
    seats: dict
    sections: tuple
    swing: float = 0.5

    def render(self):
        """One lap in stereo, the end's ring and echo folded onto the start."""
        length = samples(self._seconds(sum(section.beats for section in self.sections)))
        random = np.random.default_rng(1)
        dry, send = np.zeros((length, 2)), np.zeros(length)
        for instrument in dict.fromkeys(player for section in self.sections for player in section.lines):
            seat = self.seats[instrument]
            part = fold(instrument.play(list(self._perform(instrument, random))), length)
            part *= gain(seat.level - loudness(part))
            dry += np.outer(part, np.sqrt([1 - seat.pan, 1 + seat.pan]))
            send += seat.echo * part
        return dry + np.column_stack([fold(reverb(send, REVERB_SECONDS, side), length) for side in (0, 1)])

    def _seconds(self, beats):
        return (beats // 1 + np.interp(beats % 1, (0, 0.5, 1), (0, self.swing, 1))) * 60 / self.tempo

    def _perform(self, instrument, random):
        """The instrument's notes in seconds, as a person plays them: leaning on the beat, and never exact."""
        first_beat = 0
        for section in self.sections:
            for note in read(spell(section.lines.get(instrument, ". . . ."), section.chords)):
                start, end = (self._seconds(first_beat + note.start + beats) for beats in (0, note.length))
                accent = {0: 1, 0.5: 0.85}.get(note.start % 1, 0.7)
                yield Note(LEAD_IN + start + random.uniform(-0.004, 0.004), end - start, note.sign,
                           section.force * accent * random.uniform(0.88, 1))
            first_beat += section.beats
