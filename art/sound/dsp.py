"""The arithmetic of sound. A signal is a numpy array of samples; a stereo one has two columns."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(key):
    """The frequency of a MIDI key."""
    return 440 * 2 ** ((key - 69) / 12)


def curve(seconds, *points):
    """Straight lines through (fraction of the time, value) points."""
    return np.interp(clock(seconds) / seconds, *zip(*points))


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def strike(seconds, decay, attack=0.002):
    """The envelope of something hit: it swells, dies away and ends on zero."""
    time = clock(seconds)
    return -np.expm1(-time / attack) * np.exp(-time / decay) * curve(seconds, (0.8, 1), (1, 0))


def _fast_size(length):
    """Fourier transforms are quickest on powers of two."""
    return 1 << length.bit_length()


def filtered(signal, response):
    """Scales each frequency of a mono signal by `response(hertz)`."""
    size = _fast_size(len(signal))
    return np.fft.irfft(np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE)))[:len(signal)]


def noise(seconds, low, high, random):
    """Noise between two frequencies, as strong as a full-scale sine."""
    white = random.standard_normal(samples(seconds))
    band = filtered(white, lambda f: f**2 / np.hypot(f**2, low**2) / np.hypot(1, (f / high) ** 3))
    return band / band.std() / np.sqrt(2)


def mix(*layers):
    """Adds up (start in seconds, mono signal) layers."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in layers))
    for start, signal in layers:
        total[samples(start):][:len(signal)] += signal
    return total


def fit(signal, length):
    """Cuts a mono signal, or pads it with silence, to `length` samples."""
    return np.pad(signal[:length], (0, max(0, length - len(signal))))


def fold(signal, length):
    """Makes a loop of `length` samples: whatever rings past the end is added to the start."""
    laps = -(-len(signal) // length)
    return fit(signal, laps * length).reshape(laps, length).sum(axis=0)


def reverb(signal, seconds, seed=0):
    """Only the echo of a wooden pavilion, in which the highs die first. Two seeds make a stereo pair."""
    random = np.random.default_rng(seed)
    bands = ((250, 1500, 7, 1), (1500, 4000, 10, 0.8), (4000, 8000, 16, 0.5))
    room = sum(level * noise(seconds, low, high, random) * strike(seconds, seconds / damping, attack=0.02)
               for low, high, damping, level in bands)
    length = len(signal) + len(room)
    size = _fast_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:length]
