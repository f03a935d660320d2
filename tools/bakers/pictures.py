"""Bakes the `PICTURES` of every module in art/pictures/ into the sheet "level.plist" and "images/"."""

import importlib
from pathlib import Path

from .raster import render_all, save
from .sheet import write_sheet


def all_pictures():
    for module in sorted(Path("art/pictures").glob("*.py")):
        yield from importlib.import_module(f"art.pictures.{module.stem}").PICTURES


if __name__ == "__main__":
    images = render_all(all_pictures())
    files = {name for name in images if name.startswith("images/")}
    for name in files:
        save(images[name], name)
    write_sheet({name: image for name, image in images.items() if name not in files}, "level", width=2048)
    print(f"pictures: {len(images) - len(files)} frames, {len(files)} files")
