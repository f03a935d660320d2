"""Bakes art/fireworks.py into the effect "particles/fw.plist" and its texture."""

import plistlib

from art.fireworks import BURSTS, TEXTURE

from .raster import ASSETS, render, save

if __name__ == "__main__":
    save(render(TEXTURE), f"particles/{TEXTURE.name}")
    effect = {"texture": TEXTURE.name, "bursts": {f"{index:02}": burst for index, burst in enumerate(BURSTS)}}
    (ASSETS / "particles/fw.plist").write_bytes(plistlib.dumps(effect))
    print(f"fireworks: {len(BURSTS)} bursts, {sum(burst['count'] for burst in BURSTS)} stars")
