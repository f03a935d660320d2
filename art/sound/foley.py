"""Sounds that no instrument makes: bubbles, air, feet, hands and children's voices. All peak near 1."""

import numpy as np

from .dsp import clock, curve, filtered, mix, noise, phase, strike

# The first three resonances of a child's mouth, in hertz, and how wide each is.
VOWELS = {"a": (1000, 1600, 3300), "e": (640, 2450, 3400), "i": (430, 2950, 3700), "o": (620, 1080, 3250)}
FORMANT_WIDTHS = (170, 220, 320)
HARMONICS = 16


def bubble(start, end, seconds):
    """A round blip that slides from one frequency to another."""
    turn = phase(start * (end / start) ** curve(seconds, (0, 0), (0.55, 1)))
    return (np.sin(turn) + 0.15 * np.sin(2 * turn)) * strike(seconds, seconds / 3, attack=0.003)


def whoosh(seconds, seed):
    """Air that swells and brightens."""
    random = np.random.default_rng(seed)
    swells = ((400, 0.3), (900, 0.5), (2000, 0.7))
    return sum(noise(seconds, low, 2 * low, random) * curve(seconds, (0, 0), (crest, 0.5), (1, 0)) ** 2
               for low, crest in swells)


def footstep(pitch, seed):
    """A small sandal on a dirt path: the heel, then the scuff of the sole."""
    random = np.random.default_rng(seed)
    heel = 0.7 * bubble(1.6 * pitch, pitch, 0.06) + 0.4 * noise(0.06, 400, 1400, random) * strike(0.06, 0.012)
    return mix((0, heel), (0.03, 0.14 * noise(0.09, 1200, 3800, random) * strike(0.09, 0.02, attack=0.008)))


def applause(seconds, people, seed):
    """Everyone claps at a pace of their own, and tires."""
    random = np.random.default_rng(seed)
    claps = []
    for _ in range(people):
        hands, pace = random.uniform(700, 1500), random.uniform(0.16, 0.24)
        for start in np.arange(random.uniform(0, 0.3), seconds, pace):
            clap = noise(0.06, hands, 2.2 * hands, random) * strike(0.06, 0.009, attack=0.0004)
            claps.append((start + random.uniform(0, 0.02), clap * random.uniform(0.3, 0.6) * (1 - start / seconds)))
    return mix(*claps)


def _mouth(frequency, formants):
    """How strongly a mouth passes a frequency."""
    return np.prod([centre**2 / np.hypot(centre**2 - frequency**2, width * frequency)
                    for centre, width in zip(formants, FORMANT_WIDTHS)], axis=0)


def syllable(vowel, pitch, melody, seconds, random):
    """A child's breath, then a vowel. `melody` has (fraction of the time, multiple of the pitch) points."""
    time = clock(seconds)
    waver = np.interp(time, np.linspace(0, seconds, 14), random.normal(1, 0.012, 14))
    frequency = pitch * curve(seconds, *melody) * waver
    formants = np.array(VOWELS[vowel]) * random.uniform(0.94, 1.06)
    turn = phase(frequency)
    voice = sum(np.sin(n * turn) * _mouth(n * frequency, formants) / n for n in range(1, HARMONICS))
    breath = filtered(noise(seconds, 500, 4000, random), lambda f: _mouth(f, formants))
    onset = min(0.035 / seconds, 0.25)
    voiced = voice / voice.std() * curve(seconds, (0.6 * onset, 0), (1.6 * onset, 1), (0.65, 0.8), (1, 0))
    return 0.35 * (voiced + breath / breath.std() * curve(seconds, (0, 0), (onset, 0.3), (2 * onset, 0.12), (1, 0)))


def hooray(children, seed):
    """A class shouts "Horeee!", not quite together."""
    random = np.random.default_rng(seed)
    shouts = []
    for pitch in np.linspace(300, 470, children):
        start, held = random.uniform(0, 0.09), random.uniform(0.75, 1.25)
        shouts.append((start, 0.7 * syllable("o", pitch, ((0, 0.88), (1, 1.02)), 0.22, random)))
        shouts.append((start + 0.18, syllable("e", pitch, ((0, 1), (0.2, 1.3), (0.6, 1.25), (1, 0.95)), held, random)))
    return mix(*shouts) / np.sqrt(children)


def giggle(vowels, pitch, pace, seed):
    """One syllable for each vowel: they tumble down in pitch, slow a little and run out of breath."""
    random = np.random.default_rng(seed)
    bursts = []
    for index, vowel in enumerate(vowels):
        seconds = pace * (1.5 if index == len(vowels) - 1 else 0.85)
        burst = syllable(vowel, pitch * 0.945**index, ((0, 1), (0.35, 1.1), (1, 0.84)), seconds, random)
        bursts.append((pace * index * (1 + 0.015 * index), burst * 0.88**index))
    return mix(*bursts)
