"""Bakes each view of art/hero.py into a skeleton, an atlas and a texture under "anim/"."""

import json

from PIL import Image

from art import hero
from art.cast.pen import placed
from art.kit import Picture

from .raster import ASSETS, render, save

DENSITY = 2
CANVAS = 256  # pixels; a part is drawn with its joint in the middle, then trimmed
PADDING = 2


def trimmed(part):
    """The part's pixels, and where their centre lies from its joint, in points."""
    middle = CANVAS / 2
    markup = placed(part.drawing, x=middle, y=middle, scale=hero.SCALE * DENSITY, outline=hero.LINE_WEIGHT * DENSITY)
    image = render(Picture(part.name, CANVAS, CANVAS, lambda: markup))
    left, top, right, bottom = image.getbbox()
    centre = {"x": ((left + right) / 2 - middle) / DENSITY, "y": (middle - (top + bottom) / 2) / DENSITY}
    return image.crop((left - 1, top - 1, right + 1, bottom + 1)), centre


def bones(parts):
    joints = {"root": (0, hero.GROUND + hero.SOLES / hero.SCALE)} | {part.name: part.joint for part in parts}
    yield {"name": "root"}
    for part in sorted(parts, key=lambda part: part.parent != "root"):
        (x, y), (parent_x, parent_y) = part.joint, joints[part.parent]
        offset = {"x": round((x - parent_x) * hero.SCALE, 2), "y": round((parent_y - y) * hero.SCALE, 2)}
        yield {"name": part.name, "parent": part.parent, **offset, "rotation": 0}


def bake(name, view):
    images, centres = zip(*map(trimmed, view.parts))
    width = sum(image.width + PADDING for image in images) + PADDING
    texture = Image.new("RGBA", (width, max(image.height for image in images) + 2 * PADDING))
    pictures, slots, x = {}, [], PADDING
    for part, image, centre in zip(view.parts, images, centres):
        texture.paste(image, (x, PADDING))
        pictures[part.name] = [x, PADDING, *image.size]
        slots.append({"bone": part.name, "picture": part.name, **centre, "rotation": 0})
        x += image.width + PADDING

    save(texture, f"anim/{name}.png")
    atlas = {"texture": f"{name}.png", "density": DENSITY, "pictures": pictures}
    skeleton = {"bones": list(bones(view.parts)), "slots": slots, "animations": view.animations}
    (ASSETS / f"anim/{name}.atlas").write_text(json.dumps(atlas) + "\n")
    (ASSETS / f"anim/{name}.json").write_text(json.dumps(skeleton) + "\n")


if __name__ == "__main__":
    for facing, view in hero.VIEWS.items():
        bake(f"hero_{facing}", view)
    print(f"hero: {len(hero.VIEWS)} skeletons")
