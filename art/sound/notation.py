"""Cipher notation, as gamelan players and Indonesian schools write music.

    35 -5 6.1'6 5 | ...

Each word is one beat, shared evenly by its signs. 1 to 7 are do to ti, with ' for an octave up and , for an
octave down. A dash holds the note before it, a dot is a rest, and | closes a bar of four beats. Drums have
letters for their strokes.
"""

import re
from dataclasses import dataclass

BEATS_PER_BAR = 4
SEMITONES = dict(zip("1234567", (0, 2, 4, 5, 7, 9, 11)))

# What the letters of a figure stand for: the bass's root and fifth, then four rising tones.
# The first five chords keep their tones to slendro (1 2 3 5 6), the others to pelog (1 3 4 5 7).
FIGURE_LETTERS = "rfabcd"
CHORDS = {
    "I": "1 5, 1 3 5 6",
    "ii": "2 6, 6, 2 5 6",
    "IV": "4, 1 6, 1 5 6",
    "V": "5, 2 5, 2 5 6",
    "vi": "6, 3 6, 1 3 6",
    "Ip": "1 5, 1 3 5 1'",
    "iiip": "3 7, 7, 3 5 7",
    "IVp": "4, 1 1 4 5 1'",
}


@dataclass
class Note:
    start: float
    length: float
    sign: str
    force: float = 1


def semitones(sign):
    """How far a note lies above do."""
    return SEMITONES[sign[0]] + 12 * (sign.count("'") - sign.count(","))


def bars(text):
    """The bars of a line, each a list of its beats."""
    found = [bar.split() for bar in text.split("|") if bar.strip()]
    for bar in found:
        if len(bar) != BEATS_PER_BAR:
            raise ValueError(f"the bar '{' '.join(bar)}' does not have {BEATS_PER_BAR} beats")
    return found


def read(beats):
    """The notes in a list of beats, timed in beats."""
    notes, sounding = [], None
    for beat, word in enumerate(beats):
        signs = re.findall(r".[',]*", word)
        for index, sign in enumerate(signs):
            if sign == ".":
                sounding = None
            elif sign != "-":
                sounding = Note(beat + index / len(signs), 1 / len(signs), sign)
                notes.append(sounding)
            elif sounding:
                sounding.length += 1 / len(signs)
    return notes


def spell(text, chords):
    """The beats of a line, repeated to last as long as the chords, with their tones in place of figure letters.

    `chords` has one word for each bar; "IV/V" changes in the middle of its bar.
    """
    line, chords = bars(text), chords.split()
    if len(chords) % len(line):
        raise ValueError(f"'{text}' does not fit into {len(chords)} bars")
    for index, word in enumerate(chords):
        names = word.split("/")
        for beat, signs in enumerate(line[index % len(line)]):
            tones = CHORDS[names[beat * len(names) // BEATS_PER_BAR]].split()
            yield signs.translate(str.maketrans(dict(zip(FIGURE_LETTERS, tones))))
