"""Geometry that figures need beyond the kit: limbs, merged shapes, symmetry, and scaling with an even outline."""

import math
import re

from art.kit import INK, OUTLINE, ellipse, group, line, shape
from art.motifs import polar, spikes

_INK_WIDTH = re.compile(f'(?<=stroke="{INK}" stroke-width=")[0-9.]+')


def placed(*parts, x=0, y=0, scale=1, outline=OUTLINE, **turn):
    """Like `kit.group`, but the outline comes out `outline` wide whatever the scale."""
    factor = outline / OUTLINE / scale
    markup = _INK_WIDTH.sub(lambda width: f"{float(width[0]) * factor:.2f}", "".join(parts))
    return group(markup, x=x, y=y, scale=scale, **turn)


def mirrored(*parts):
    return group(*parts) + group(*parts, flip=True)


def heading(start, end):
    """The angle, as `polar` counts it, at which `end` lies from `start`."""
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def capsule(start, end, radius, end_radius=None, cuff=False):
    """A limb, round at both ends or cut square at a cuff. It winds like `kit.ellipse`, so the two merge."""
    end_radius = end_radius or radius
    angle = heading(start, end)
    corners = (start, radius, -90), (start, radius, 90), (end, end_radius, 90), (end, end_radius, -90)
    a, b, c, d = ("%s %s" % polar(r, angle + side, *centre) for centre, r, side in corners)
    tip = end_radius * (3 if cuff else 1)
    return f"M{a}A{radius} {radius} 0 0 0 {b}L{c}A{tip} {tip} 0 0 0 {d}Z"


def merged(paths, colour, depth=2, inside="", outline=OUTLINE):
    """Overlapping paths as one shape, with one outline around them all."""
    path = "".join(paths)
    return line(path, INK, outline * 1.8) + shape(path, colour, depth, 0, inside)


def star(x, y, radius, points=5, waist=0.5):
    return spikes(x, y, radius, radius * waist, points)


def flower(x, y, radius, petals, heart):
    leaves = (ellipse(*polar(radius * 0.58, 72 * i, x, y), radius * 0.42) for i in range(5))
    return merged(leaves, petals, 0, outline=1.7) + shape(ellipse(x, y, radius * 0.32), heart, 0, 1.2)
