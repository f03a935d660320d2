"""The ground of the mazes: grass, and the paths, waters, fields and fences that join up from cell to cell.

`joins` names the neighbours of the same kind, as a set of "n", "e", "s", "w", "ne", "se", "sw" and "nw".
Unlike the pieces, a tile is drawn from its top left corner.
"""

import math
import random
from dataclasses import dataclass

from art.kit import BAMBOO, FLAME, GOLD, INK, WOOD, box, clipped, ellipse, fill, group, light, line, shade, shape

from .forms import FOLIAGE, LIME, STONE, WATER, bead, puff, stick

CELL = 64
SIDES = {"n": (0, -1), "e": (1, 0), "s": (0, 1), "w": (-1, 0)}
CORNERS = {"nw": (-1, -1), "ne": (1, -1), "se": (1, 1), "sw": (-1, 1)}

# How far a shore keeps from the corners of the grid. They take turns from corner to corner, which makes it wind.
SHORE_INSETS = 7, 21, 11


@dataclass(frozen=True)
class Setting:
    name: str
    grass: str
    path: str
    verge: str
    thicket: str


VILLAGE = Setting("village", grass="#8fcf55", path="#f6dfa4", verge="#a8743e", thicket="#55a83e")
RICE_FIELD = Setting("ricefield", grass="#a3d255", path="#f7dcaa", verge="#a26a38", thicket="#62ad3a")
FOREST = Setting("forest", grass="#68b552", path="#ebcb94", verge="#84552f", thicket="#337f48")
SETTINGS = {setting.name: setting for setting in (VILLAGE, RICE_FIELD, FOREST)}


def _outline(joins, inset, radius, wave=0):
    """The edge of an area within one cell. It runs on past the joined sides, so that neighbours meet seamlessly."""
    far, half, bend = -24, CELL // 2, inset + radius
    path = ""
    for turn, (before, corner, after) in enumerate(zip("wnes", CORNERS, "nesw")):
        # Each quarter is worked out as if it were the top left one, and then turned into place.
        if before in joins and after in joins:
            notch = [("L", far, inset), ("L", 0, inset), ("Q", inset, inset, inset, 0), ("L", inset, far)]
            steps = [("L", far, far)] if corner in joins else notch
        elif before in joins:
            steps = [("L", far, inset), ("L", 0, inset), ("C", 12, inset, 18, inset + wave, half, inset + wave)]
        elif after in joins:
            steps = [("L", inset + wave, half), ("C", inset + wave, 18, inset, 12, inset, 0), ("L", inset, far)]
        else:
            steps = [("L", inset + wave, half), ("L", inset + wave, bend),
                     ("Q", inset + wave, inset + wave, bend, inset + wave), ("L", half, inset + wave)]
        for command, *numbers in steps:
            path += command
            for x, y in zip(numbers[::2], numbers[1::2]):
                for _ in range(turn):
                    x, y = CELL - y, x
                path += f"{x} {y} "
    return "M" + path[1:] + "Z"


def _spots(seed, count, margin=12):
    """Scattered points, each in a band of the cell of its own."""
    dice, span = random.Random(seed), CELL - 2 * margin
    columns = dice.sample(range(count), count)
    return [
        (round(margin + span * (column + dice.random()) / count), round(margin + span * (row + dice.random()) / count))
        for row, column in enumerate(columns)
    ]


def _sunken(path, colour, bank, depth, inside=""):
    return clipped(path, fill(path, bank), group(fill(path, colour), y=depth), inside)


def tuft(x, y, colour):
    return line(f"M{x - 3} {y}l-2 -5M{x} {y}v-7M{x + 3} {y}l2 -5", colour, 1.8)


def lawn(setting):
    return fill(box(-8, -8, CELL + 16, CELL + 16, 0), setting.grass)


def grass(setting, joins, variant):
    (x, y), *rest = _spots(variant, 3, 14)
    patch = fill(puff(32, 32, 22, 13, 7, variant), light(setting.grass), 0.3) if variant % 3 == 1 else ""
    specks = "".join(fill(ellipse(*spot, 2.2, 1.5), light(setting.grass)) for spot in rest[: variant % 3])
    return patch + specks + (tuft(x, y, shade(setting.grass)) if variant else "")


def path(setting, joins, variant):
    edge = _outline(joins, 6, 24, (0, 1.6, -1)[variant])
    grit = "".join(
        fill(ellipse(x, y, 3.2 - i * 0.7, 2.2 - i * 0.4), (light if i % 2 else shade)(setting.path), 0.7)
        for i, (x, y) in enumerate(_spots(f"{sorted(joins)}{variant}", 3, 17))
    )
    worn = line(edge, shade(setting.path), 9, 0.35)
    return (
        line(edge, shade(setting.grass), 9) + _sunken(edge, setting.path, shade(setting.path), 4, worn + grit)
        + line(edge, setting.verge, 2.5)
    )


def water_variant(column, row):
    """Water has to take its variants in this order, or its shores do not meet."""
    return (column + row) % len(SHORE_INSETS)


def _shore_marks(joins, variant):
    """The points that a shore passes, clockwise, each with its heading. Beyond the cell there is no heading."""
    far = -24
    for turn, (before, corner, after) in enumerate(zip("wnes", CORNERS, "nesw")):
        inset = SHORE_INSETS[water_variant(variant, sum(offset > 0 for offset in CORNERS[corner]))]
        entering = [(complex(far, inset), 0), (complex(0, inset), 1)]
        leaving = [(complex(inset, 0), -1j), (complex(inset, far), 0)]
        if corner in joins:
            marks = [(complex(far, far), 0)]
        elif before in joins or after in joins:
            marks = entering * (before in joins) + leaving * (after in joins)
        else:
            bay = 26 if len(joins & set(SIDES)) == 2 else 16
            marks = [(complex(bay, bay), (1 - 1j) / math.sqrt(2))]
        middle = complex(CELL, CELL) / 2
        yield from ((middle + (point - middle) * 1j**turn, heading * 1j**turn) for point, heading in marks)


def _shore(joins, variant):
    """The water's edge, and the middles of its longer stretches."""
    marks = list(_shore_marks(joins, variant))
    edge, middles = f"M{marks[-1][0].real} {marks[-1][0].imag}", []
    for (start, out), (end, into) in zip(marks[-1:] + marks, marks):
        reach = abs(end - start) * 0.38 if out and into else 0
        edge += "C" + " ".join(f"{p.real:.1f} {p.imag:.1f}" for p in (start + out * reach, end - into * reach, end))
        if reach > 15:
            middles.append((start + end) / 2 + (out - into) * reach * 3 / 8)
    return edge + "Z", middles


def _boulders(x, y):
    return bead(x - 4, y, 6.5, STONE, 5) + bead(x + 5, y + 3, 4.2, light(STONE), 3.2)


def _sedge(x, y):
    blades = f"M{x - 5} {y + 6}l-5 -11l6 4l1 -8l4 7l5 -7v9l5 -3l-4 9Z"
    return shape(blades, FOLIAGE, 1.2, 1.5)


def water(setting, joins, variant):
    edge, middles = _shore(joins, variant)
    waves = "".join(f"M{x - 7} {y}q3.5 3 7 0q3.5 3 7 0" for x, y in _spots(variant, 2, 21)[:variant])
    shallows = line(edge, light(WATER), 28, 0.35) + line(edge, light(WATER), 13) + line(edge, "#e6f8fb", 5)
    beach = line(edge, shade(setting.grass), 13) + line(edge, shade(setting.path), 9)
    pool = clipped(edge, fill(edge, WATER), line(waves, light(light(WATER)), 2), shallows)
    ornament = (_boulders, _sedge, None)[(variant + len(joins)) % 3]
    inland = [(round(p.real), round(p.imag)) for p in middles if 12 < p.real < CELL - 12 and 12 < p.imag < CELL - 12]
    return beach + pool + line(edge, setting.verge, 2) + (ornament(*inland[0]) if ornament and inland else "")


def _plot(setting, joins, soil, plant):
    """A field below its earthen bank, planted in rows; `plant` draws one at a point."""
    edge = _outline(joins, 4, 22)
    columns = 11 if "w" in joins else 15, 32, 53 if "e" in joins else 49
    rows = (14, 35, 56) if "n" in joins else (31, 54)
    plants = "".join(plant(x, y if "s" in joins else min(y, 52)) for y in rows for x in columns)
    field = group(_sunken(edge, soil, shade(soil), 4), y=7)
    return clipped(edge, fill(edge, "#ad7d4c"), field, plants) + line(edge, shade(shade(setting.grass)), 2.5)


def _seedling(x, y):
    return fill(ellipse(x, y + 1, 6, 1.8), "#d5f1e8") + tuft(x, y, "#3f9a3c")


def _young_rice(x, y):
    blades = f"M{x - 3} {y + 2}l-5 -10l5 4l3 -9l3 9l5 -4l-5 10Z"
    return line(blades, "#4a9a3a", 2.2) + fill(blades, "#a9e05a")


def _ripe_rice(x, y):
    ears = f"M{x} {y - 5}q1 -7 6 -3M{x - 1} {y - 3}q-2 -6 -6 -2"
    return tuft(x, y + 2, "#97962c") + line(ears, "#b08524", 4.6) + line(ears, "#fbe683", 2.6)


# A paddy through the year, as (colour of the ground, plant).
PADDY_STAGES = ("#8fd3c6", _seedling), ("#6dbb4b", _young_rice), ("#dcc04e", _ripe_rice)


def flooded_paddy(setting, joins, variant):
    return _plot(setting, joins, *PADDY_STAGES[0])


def green_paddy(setting, joins, variant):
    return _plot(setting, joins, *PADDY_STAGES[1])


def ripe_paddy(setting, joins, variant):
    return _plot(setting, joins, *PADDY_STAGES[2])


def _maize(x, y):
    leaves = f"M{x} {y + 3}v-15M{x} {y}q-4 -9 -9 -5M{x} {y - 4}q4 -9 9 -5"
    cob = shape(ellipse(x + 3, y - 3, 2.6, 4.6), GOLD, 0, 1.1)
    return line(leaves, "#2f6e2c", 4.6) + line(leaves, "#7cc544", 2.4) + cob


def garden(setting, joins, variant):
    """Vegetables by the houses, and maize out in the fields."""
    def vegetable(x, y):
        mound = fill(ellipse(x, y + 2, 10, 4), INK, 0.18)
        if 30 < y < 40:
            carrot = shape(f"M{x - 4.5} {y + 3}q-1 -8 4.5 -8t4.5 8Z", FLAME, 1, 1.4)
            return mound + tuft(x, y - 6, shade(FOLIAGE)) + carrot
        return mound + shape(puff(x, y - 4, 6.5, 5.5, 6), LIME, 1.5, 1.4, fill(ellipse(x, y - 5, 3.6), light(LIME)))

    return _plot(setting, joins, "#b07d52", _maize if setting is RICE_FIELD else vegetable)


def thicket(setting, joins, variant):
    """Dense undergrowth: balls of leaves on a grid that runs on into the joined neighbours."""
    def grown(x, y):
        side = ("n" if y <= 0 else "s" if y >= CELL else "") + ("w" if x <= 0 else "e" if x >= CELL else "")
        return not side or side in joins

    centres = [(x, y) for y in range(-16, 81, 16) for x in range(-16 + (y + 16) % 32, 81, 32) if grown(x, y)]
    balls = [(x, y, puff(x, y, 12.5, 11.5, 7, x % CELL + y % CELL * 7)) for x, y in centres]
    dark = shade(shade(setting.thicket))
    return "".join(line(ball, dark, 4.5) for *_, ball in balls) + fill(_outline(joins, 14, 10), dark) + "".join(
        fill(ball, shade(setting.thicket)) + fill(puff(x - 1, y - 3, 10, 8, 7, x % CELL), setting.thicket)
        + line(f"M{x - 7} {y - 5}q2 -4 6 -4", light(setting.thicket), 1.8, 0.6)
        for x, y, ball in balls
    )


def fence(setting, joins, variant):
    """A bamboo fence."""
    def pale(x, y, height=27):
        return shape(box(x - 3.5, y - height, 7, height, 3), BAMBOO, 1.2, 1.8, line(f"M{x - 4} {y - 12}h8", INK, 1))

    left, right = (-8 if "w" in joins else 32), (72 if "e" in joins else 32)
    rails = stick(f"M{left} 27H{right}M{left} 38H{right}", shade(BAMBOO), 2.6, 1.6) if left < right else ""
    across = "".join(pale(x, 46) for x in (0, 16, 48, 64) if left < x < right)
    behind = "".join(pale(32, y, 22) for y in (-2, 14, 30) if "n" in joins)
    before = "".join(pale(32, y, 22) for y in (62, 78) if "s" in joins)
    shadow = line(f"M{left} 46H{right}", shade(setting.grass), 6)
    return shadow + rails + across + behind + pale(32, 47, 32) + before


def bridge():
    """A plank bridge that runs from west to east."""
    planks = "".join(
        shape(box(x, 8, 16, 48, 1), "#e9bd7c" if x % 32 else "#f0ca8e", 1, 0) + line(f"M{x} 8v48", WOOD, 1.6)
        for x in range(0, 65, 16)
    )
    rails = (
        stick("M-8 8H72M-8 56H72", WOOD, 4, 2)
        + "".join(bead(x, y, 4.6, WOOD) for x in (0, 32, 64) for y in (8, 56))
    )
    return fill(box(0, 56, CELL, 8, 0), INK, 0.15) + planks + rails
