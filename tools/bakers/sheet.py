"""Packs pictures into one texture and describes it in a property list."""

import plistlib
from pathlib import PurePath

from PIL import Image

from .raster import ASSETS, save

MARGIN = 2


def extruded(image):
    """The picture inside a margin of its own edge pixels, so that filtering never reaches a neighbour."""
    w, h = image.size
    out = Image.new("RGBA", (w + 2 * MARGIN, h + 2 * MARGIN))
    out.paste(image, (MARGIN, MARGIN))
    for i in range(MARGIN):
        out.paste(image.crop((0, 0, 1, h)), (i, MARGIN))
        out.paste(image.crop((w - 1, 0, w, h)), (MARGIN + w + i, MARGIN))
    for i in range(MARGIN):
        out.paste(out.crop((0, MARGIN, out.width, MARGIN + 1)), (0, i))
        out.paste(out.crop((0, MARGIN + h - 1, out.width, MARGIN + h)), (0, MARGIN + h + i))
    return out


def write_sheet(images, name, width):
    """Writes NAME.plist and NAME.png from pictures by name, shelf by shelf, the tallest first."""
    cells = {frame: extruded(image) for frame, image in images.items()}
    places, x, y, bottom = {}, 0, 0, 0
    for frame in sorted(cells, key=lambda frame: (-cells[frame].height, frame)):
        if x + cells[frame].width > width:
            x, y = 0, bottom
        places[frame] = (x, y)
        x, bottom = x + cells[frame].width, max(bottom, y + cells[frame].height)

    page, frames = Image.new("RGBA", (width, bottom)), {}
    for frame, (x, y) in places.items():
        page.paste(cells[frame], (x, y))
        size = "{%d,%d}" % images[frame].size
        frames[frame] = {
            "frame": "{{%d,%d},%s}" % (x + MARGIN, y + MARGIN, size),
            "offset": "{0,0}",
            "rotated": False,
            "sourceSize": size,
        }
    save(page, f"{name}.png")
    metadata = {"textureFileName": f"{PurePath(name).name}.png"}
    (ASSETS / f"{name}.plist").write_bytes(plistlib.dumps({"frames": frames, "metadata": metadata}))
