"""Every sound effect. What goes well rises and is bronze; what goes badly falls and is wood."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from .band import BAMBOO, BASSOON, BONANG, CHIMES, FLUTE, GAMBANG, GONG, KALIMBA, KEMPUL, KENDANG, MARIMBA, SARON
from .dsp import curve, fit, mix, reverb, samples
from .foley import applause, bubble, footstep, giggle, hooray, whoosh
from .notation import Note, read

# Vorbis smears an attack backwards; without this much silence a file would start with a click.
LEAD_IN = 0.006

EFFECTS = []


@dataclass(frozen=True)
class Effect:
    """`recipe(take)` gives the (start, signal) layers of one take; `loudness` is its loudest moment in LUFS."""

    name: str
    recipe: Callable
    seconds: float
    loudness: float
    echo: float
    takes: tuple

    def render(self, take):
        dry = mix(*((LEAD_IN + start, signal) for start, signal in self.recipe(take)))
        whole = fit(mix((0, dry), (0, self.echo * reverb(dry, 0.9))), samples(self.seconds))
        return whole * curve(self.seconds, (0.7, 1), (1, 0)) ** 2


def effect(seconds, loudness, echo=0.0, takes=(None,)):
    """Lists a recipe under its own name, less the underscore that a keyword needs."""
    return lambda recipe: EFFECTS.append(Effect(recipe.__name__.rstrip("_"), recipe, seconds, loudness, echo, takes))


def phrase(instrument, text, beat=0.1, level=1.0):
    """A line of notes with beats of `beat` seconds, peaking at `level`."""
    signal = instrument.play([Note(note.start * beat, note.length * beat, note.sign) for note in read(text.split())])
    return level * signal / np.abs(signal).max()


# Buttons and panels

@effect(0.22, loudness=-22)
def button1(_):
    """Open or confirm."""
    return (0, 0.6 * bubble(440, 784, 0.07)), (0.035, phrase(MARIMBA, "1'"))


@effect(0.2, loudness=-23)
def button2(_):
    """Back or close."""
    return (0, bubble(784, 440, 0.08)), (0.05, phrase(GAMBANG, "5", level=0.7))


@effect(0.36, loudness=-21, echo=0.1)
def button3(_):
    """Accept."""
    return (0, phrase(BAMBOO, "1", level=0.6)), (0, phrase(BONANG, "3 6", 0.07))


@effect(0.32, loudness=-22, echo=0.1)
def button4(_):
    """Decline."""
    return (0, phrase(BAMBOO, "6,", level=0.6)), (0, phrase(GAMBANG, "6 3", 0.08))


@effect(0.09, loudness=-26)
def button_answ(_):
    """Also every key of the keyboard, so it is over at once."""
    return (0, phrase(BAMBOO, "3")), (0, 0.5 * bubble(280, 330, 0.05))


@effect(0.4, loudness=-21, echo=0.15)
def popup(_):
    return (0, 0.5 * whoosh(0.14, seed=1)), (0.03, bubble(260, 880, 0.16)), (0.12, phrase(KALIMBA, "6", level=0.5))


# Questions

@effect(0.75, loudness=-18, echo=0.2, takes=("3 5 1'", "5 6 2'", "1 5 3'"))
def answ_correct(notes):
    return (0, phrase(SARON, notes, 0.075)), (0, phrase(MARIMBA, notes, 0.075, level=0.6))


@effect(0.6, loudness=-19, echo=0.1, takes=("4' 7 -", "5' 3' -", "3' 1' -"))
def answ_wrong(notes):
    """A friendly "uh-oh", never a buzzer."""
    return (0, phrase(BASSOON, notes, 0.17)), (0, phrase(KENDANG, "T D", 0.17, level=0.4))


@effect(0.07, loudness=-33)
def tick(_):
    return [(0, phrase(BAMBOO, "5"))]


@effect(0.16, loudness=-26)
def tick2(_):
    """The last seconds: higher, and twice."""
    return (0, phrase(BAMBOO, "2'")), (0.075, phrase(BAMBOO, "2'", level=0.6))


@effect(1.3, loudness=-18, echo=0.2)
def time_up(_):
    """The school bell, then a gong."""
    return (0, phrase(SARON, "1'6 1'6 1'6 1'", 0.11)), (0.42, phrase(KEMPUL, "6,"))


# After an exam `pass` plays together with `cheers`, and `fail` with `laugh`.

@effect(1.4, loudness=-18, echo=0.25)
def pass_(_):
    last_stroke = phrase(CHIMES, "1", level=0.4), phrase(KEMPUL, "1", level=0.6)
    return (0, phrase(MARIMBA, "135 1'5 1'", 0.24)), *((0.48, signal) for signal in last_stroke)


@effect(1.4, loudness=-20, echo=0.15)
def fail(_):
    return (0, phrase(BASSOON, "1' 7 5 3 - -", 0.19)), (0.57, phrase(KENDANG, "D", level=0.7))


@effect(2.4, loudness=-17, echo=0.35)
def cheers(_):
    return (0, hooray(children=14, seed=2)), (0.25, applause(2.1, people=12, seed=3))


@effect(1.3, loudness=-20, echo=0.12,
        takes=(("aaaaa", 470, 0.16, 4), ("iiieee", 580, 0.13, 5), ("eeaaa", 410, 0.17, 6)))
def laugh(voice):
    return [(0, giggle(*voice))]


@effect(1.0, loudness=-19, echo=0.3)
def power_up(_):
    run = phrase(KALIMBA, "123 561' 2'3'5'", 0.12)
    return (0, 0.5 * whoosh(0.45, seed=7)), (0, run), (0.38, phrase(CHIMES, "5 1'", 0.06, level=0.6))


# The maze

@effect(0.13, loudness=-31, takes=((260, 8), (295, 9), (235, 10)))
def step(foot):
    return [(0, footstep(*foot))]


@effect(0.2, loudness=-27)
def stop(_):
    """Both feet land."""
    return (0, footstep(210, 11)), (0.06, phrase(BAMBOO, "5,", level=0.8))


@effect(0.42, loudness=-22, echo=0.12)
def pick_up_coin(_):
    return (0, phrase(BONANG, "6' 1''", 0.05)), (0.05, phrase(CHIMES, "1'", level=0.4))


@effect(0.36, loudness=-24, echo=0.15)
def pick_up_item(_):
    """Repeats ten times a second while the pocket is full: short and gentle enough to become a shimmer."""
    return (0, 0.5 * bubble(520, 1050, 0.07)), (0.01, phrase(KALIMBA, "5 1' 3'", 0.05))


@effect(0.36, loudness=-23)
def item_full(_):
    """Two bumps against a full bag."""
    return (0, bubble(400, 294, 0.12)), (0.14, bubble(400, 262, 0.16)), (0, phrase(KENDANG, "k k", 0.14, level=0.4))


@effect(2.3, loudness=-16, echo=0.25)
def level_success(_):
    """The opening of the title tune, brought home. The level's music returns after two seconds."""
    tune, beat = "35 -5 65 61'2' 1' - -", 0.28
    return (
        (0, phrase(FLUTE, tune, beat, level=0.7)),
        (0, phrase(MARIMBA, tune, beat)),
        (0, phrase(GAMBANG, "1 5 4 5 3", beat, level=0.6)),
        (0, phrase(KENDANG, "D kT D ppT D", beat, level=0.6)),
        (4 * beat, phrase(GONG, "1", level=0.6)),
        (4 * beat, phrase(CHIMES, "1 3 5", 0.07, level=0.35)),
    )


@effect(1.5, loudness=-18, echo=0.35)
def revive(_):
    """A heartbeat, and a flute that gets back on its feet."""
    rise = phrase(FLUTE, "135 1' - -", 0.2, level=0.7)
    return (0, phrase(KENDANG, "D D", 0.15)), (0.3, rise), (0.5, phrase(SARON, "5 1' 3'", 0.1, level=0.5))


# The tournament

@effect(3.3, loudness=-19, echo=0.15)
def randomize(_):
    """A wheel that spins for the 2.5 seconds of the draw, slows down and lands."""
    draw = 2.5
    pegs = np.cumsum(np.geomspace(0.05, 0.17, 26))
    starts = draw * (pegs - pegs[0]) / (pegs[-1] - pegs[0])
    clicks = [(start, 0.7 * BAMBOO.tone("13256"[index % 5])) for index, start in enumerate(starts[:-1])]
    roll = phrase(KENDANG, "kT " * 18, draw / 18)
    swell = fit(roll, samples(draw)) * curve(draw, (0, 0.1), (0.97, 0.6), (1, 0))
    return *clicks, (0, swell), (draw, phrase(SARON, "1'", level=0.6)), (draw, phrase(KEMPUL, "1", level=0.5))


@effect(0.9, loudness=-20, echo=0.2)
def turnament_start(_):
    """Opens every question of a match, so it is a cue rather than a fanfare."""
    return (0, phrase(KENDANG, "pT D", 0.16)), (0.16, phrase(KEMPUL, "5", level=0.7)), (0.16, 0.4 * SARON.tone("2"))


# The splash screen: a question, and 1.6 seconds later its answer.

@effect(1.5, loudness=-20, echo=0.4)
def splash1(_):
    return (0, phrase(SARON, "2 5", 0.16)), (0, phrase(KEMPUL, "5,", level=0.6))


@effect(1.95, loudness=-18, echo=0.4)
def splash4(_):
    return (0, phrase(SARON, "3 5 6 1'", 0.11)), (0.33, phrase(GONG, "1", level=0.7)), (0.33, 0.4 * KEMPUL.tone("5"))
