"""Measures signals: loudness in LUFS, peaks in dBFS, and how well a loop joins."""

import numpy as np

from .dsp import RATE, filtered, samples


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(signal):
    return decibels(np.abs(signal).max())


def _k_weighting(f):
    """The ear's sensitivity as broadcast meters have it: no rumble, and 4 dB more above 2 kHz."""
    shelf = (f / 1682) ** 4
    return f**2 / (f**2 + 38**2) * np.sqrt((1 + 2.512 * shelf) / (1 + shelf))


def _powers(signal, window):
    """The weighted power of overlapping windows."""
    width = samples(window)
    channels = np.pad(signal.reshape(len(signal), -1), ((width, width), (0, 0))).T
    energy = np.cumsum(sum(filtered(channel, _k_weighting) ** 2 for channel in channels))
    return (energy[width:] - energy[:-width])[::RATE // 100] / width


def _lufs(power):
    return decibels(np.sqrt(power)) - 0.691


def loudness(signal):
    """The loudness of the whole, its pauses left out."""
    powers = _powers(signal, 0.4)
    audible = powers[powers > 1e-7]
    return _lufs(audible[audible > audible.mean() / 10].mean())


def loudest_moment(signal):
    """The loudest fifth of a second, which is how the ear judges a short sound."""
    return _lufs(_powers(signal, 0.2).max())


def _around_seam(loop, seconds):
    return loop[-samples(seconds):], loop[:samples(seconds)]


def seam_step(loop):
    """The jump from the last sample to the first, over the largest ordinary step nearby. Above 1 it clicks."""
    ordinary = max(np.abs(np.diff(side, axis=0)).max() for side in _around_seam(loop, 0.01))
    return np.abs(loop[0] - loop[-1]).max() / max(ordinary, 1e-9)


def seam_imbalance(loop):
    """The difference in dB between the two sides of the seam. A gap or a lost tail makes it large."""
    before, after = (decibels(side.std()) for side in _around_seam(loop, 0.01))
    return abs(before - after)
