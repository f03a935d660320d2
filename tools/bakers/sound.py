"""Bakes art/sound/ into "sounds/", "musics/" and "soundmap.csv", and checks each file as the game will hear it."""

import subprocess
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from art.sound import intro, level, level_failed, meters
from art.sound.dsp import RATE, gain
from art.sound.effects import EFFECTS

from .raster import ASSETS

SCORES = (intro.SCORE, level.SCORE, level_failed.SCORE)
MUSIC_QUALITY, EFFECT_QUALITY = 4, 5

# The largest figures that pass. Peaks leave room for sounds that play together.
LIMITS = {"peak": -3, "loudness error": 1, "edge": -45, "seam step": 1, "seam imbalance": 6}


def encode(signal, path, quality):
    """Writes an Ogg file, and returns what it decodes to."""
    if meters.peak(signal) >= 0:
        raise SystemExit(f"{path}: clips at {meters.peak(signal):+.1f} dBFS")
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes every bake give the same bytes.
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={signal[0].size}", f"--raw-rate={RATE}", "--serial=1",
         f"--quality={quality}", f"--output={path}", "-"],
        input=np.round(signal * 32767).astype("<i2").tobytes(), check=True)
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], stdout=subprocess.PIPE, check=True)
    return np.frombuffer(decoded.stdout, "<i2").reshape(signal.shape) / 32768


def bake(path, signal, quality, meter, loudness, checks):
    """Levels and writes one file, and returns a line of its figures. `checks` maps a limit to its meter."""
    heard = encode(signal * gain(loudness - meter(signal)), path, quality)
    figures = {"peak": meters.peak(heard), "loudness error": abs(meter(heard) - loudness)}
    figures.update((name, check(heard)) for name, check in checks.items())
    for name, figure in figures.items():
        if not figure <= LIMITS[name]:
            raise SystemExit(f"{path}: its {name} is {figure:.2f}, and the limit is {LIMITS[name]}")
    listed = ", ".join(f"{name} {figure:.2f}" for name, figure in figures.items())
    return f"  {path.name:20} {len(heard) / RATE:5.2f} s, {loudness} LUFS, {listed}"


def bake_music(score):
    """The file's figures by its name. A track has one file: the game finds it by name again to stop it."""
    path = ASSETS / "musics" / f"{score.name}.ogg"
    checks = {"seam step": meters.seam_step, "seam imbalance": meters.seam_imbalance}
    return {path.name: bake(path, score.render(), MUSIC_QUALITY, meters.loudness, score.loudness, checks)}


def bake_effect(effect):
    """The figures of each take by its file name."""
    checks = {"edge": lambda heard: meters.peak(heard[[0, -1]])}
    files = {}
    for number, take in enumerate(effect.takes, 1):
        name = f"{effect.name}_{number}.ogg" if len(effect.takes) > 1 else f"{effect.name}.ogg"
        files[name] = bake(ASSETS / "sounds" / name, effect.render(take), EFFECT_QUALITY, meters.loudest_moment,
                           effect.loudness, checks)
    return files


def write_catalogue(files_by_key):
    """One row for each key. The game's reader takes no header, and would keep a carriage return in a name."""
    rows = (f"{key},{' '.join(files)}\n" for key, files in sorted(files_by_key.items()))
    (ASSETS / "soundmap.csv").write_text("".join(rows), newline="\n")


if __name__ == "__main__":
    with ThreadPoolExecutor() as pool:
        jobs = {score.name: pool.submit(bake_music, score) for score in SCORES}
        jobs.update((effect.name, pool.submit(bake_effect, effect)) for effect in EFFECTS)
    baked = {key: job.result() for key, job in jobs.items()}
    write_catalogue(baked)
    print(f"sound: {len(SCORES)} tracks, {len(EFFECTS)} effects")
    print("\n".join(line for files in baked.values() for line in files.values()))
