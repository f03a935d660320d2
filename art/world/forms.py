"""The colours and outlines that the scenery pieces share."""

import math
import random

from art.kit import INK, OUTLINE, box, ellipse, fill, line, shape

FOLIAGE, LIME, JUNGLE, PINE = "#58ad3c", "#86c83e", "#3c9448", "#2f8559"
BARK, STRAW, STONE, WATER = "#96603a", "#e6bb5c", "#a5a79f", "#62c3e8"
PLASTER, DOORWAY = "#fdf0d2", "#6b4128"
THIN = 1.8  # the outline of small details


def shadow(rx, ry=None, x=0):
    return fill(ellipse(x, -1, rx, ry or min(9, rx * 0.28)), "#1d3d14", 0.24)


def puff(cx, cy, rx, ry, lobes=9, seed=0):
    """A scalloped outline, for crowns, bushes, clouds and wool."""
    dice = random.Random(seed)
    angles = [(i + dice.uniform(-0.2, 0.2)) * math.tau / lobes for i in range(lobes)]
    points = [(cx + rx * math.sin(angle), cy - ry * math.cos(angle)) for angle in angles]
    path = "M%.1f %.1f" % points[-1]
    for before, point in zip(points[-1:] + points, points):
        radius = math.dist(before, point) * 0.6
        path += "A%.1f %.1f 0 0 1 %.1f %.1f" % (radius, radius, *point)
    return path + "Z"


def stick(path, colour, width, outline=OUTLINE):
    """A thick outlined line: a pole, a stem, a leg or a tail."""
    return line(path, INK, width + 2 * outline) + line(path, colour, width)


def slab(x, y, w, h, colour, r=2, inside=""):
    """A shaded box."""
    return shape(box(x, y, w, h, r), colour, min(3, w / 6, h / 6), inside=inside)


def bead(cx, cy, r, colour, ry=None):
    """A small round thing: a fruit, a pebble, an ear."""
    return shape(ellipse(cx, cy, r, ry), colour, r / 4, THIN)


def eye(cx, cy, r=2):
    return fill(ellipse(cx, cy, r, r * 1.2), INK) + fill(ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.4), "#fff")


def uprights(left, right, step, top, bottom, colour, width=1.5):
    """Evenly spaced upright lines: planks, bars or stripes."""
    return line("".join(f"M{x} {top}V{bottom}" for x in range(left, right + 1, step)), colour, width)


def courses(left, right, top, bottom, colour, w=16, h=9):
    """The joints of a wall of bricks or cut stone."""
    joints = ""
    for row, y in enumerate(range(top, bottom, h)):
        joints += f"M{left} {y}H{right}" + "".join(f"M{x} {y}v{h}" for x in range(left + row % 2 * w // 2, right, w))
    return line(joints, colour, 1.3)
