"""The barrier of the mazes."""

from art.kit import AMBER, INK, RED, WHITE, WOOD, Picture, box, ellipse, fill, group, line, shape
from art.world.forms import shadow, slab, stick


def block():
    """Crossed striped planks on two posts: it fills its cell, so it shuts a path in either direction."""
    stripes = line("".join(f"M{x} -9l-6 18" for x in (-19, 3, 25)), RED, 10)
    plank = shape(box(-31, -7, 62, 14, 4), WHITE, 1.5, inside=stripes)
    padlock = (
        stick("M-5 -4v-4a5 5 0 0 1 10 0v4", "#cfd4d6", 2.4, 1.8) + slab(-9, -5, 18, 15, AMBER, 4)
        + fill(ellipse(0, 1, 2.2), INK) + line("M0 2v4", INK, 2)
    )
    return (
        group(shadow(30, 6), x=32, y=58) + slab(6, 5, 11, 54, WOOD, 4) + slab(47, 5, 11, 54, WOOD, 4)
        + group(group(plank, rotate=27), group(plank, rotate=-27), padlock, x=32, y=31)
    )


PICTURES = [Picture("block.png", 64, 64, block)]
