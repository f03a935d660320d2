"""The tall picture of the level map: one road from the village, through the rice terraces and the forest, to a temple.

Narrow views show only the middle 540 of its width, so the stops and the landmarks stay within that.
"""

import math
import random

from art.kit import CREAM, SKY, WHITE, WOOD, Picture, box, clipped, ellipse, fill, group, light, line, shade, shape

from . import ground
from .buildings import signboard
from .catalogue import SCENERY, WILDLIFE
from .forms import WATER, puff, shadow, stick
from .ground import CELL, FOREST, RICE_FIELD, VILLAGE

WIDTH, HEIGHT = 768, 4096
HORIZON = 400

# The centre of each level's icon.
STOPS = (
    (384, 3890), (520, 3810), (560, 3680), (440, 3590), (300, 3550),
    (215, 3430), (300, 3315), (440, 3280), (555, 3190), (490, 3060),
    (384, 2810), (250, 2740), (205, 2610), (320, 2520), (460, 2490),
    (560, 2390), (490, 2270), (350, 2235), (220, 2160), (270, 2030),
    (384, 1770), (520, 1690), (555, 1555), (430, 1470), (285, 1440),
    (205, 1310), (300, 1190), (450, 1130), (520, 980), (384, 800),
)
SHOP = 190, 3620
RIVERS = 2940, 1900  # where the village, and then the rice field, end
PONDS = ((556, 1384, 98, 48),)

# Hand-placed scenery as (name, x, y of its foot).
LANDMARKS = (
    ("house", 215, 3900), ("hen", 290, 3935), ("laundry", 190, 3990), ("blue-house", 570, 4010), ("well", 640, 3900),
    ("warung", 380, 3765), ("yellow-house", 625, 3570), ("goat", 530, 3545),
    ("mosque", 420, 3505), ("flame-tree", 580, 3420), ("cart", 165, 3310), ("school", 320, 3200),
    ("flagpole", 145, 3170), ("duck", 600, 2965), ("boat", 190, 2985),
    ("wading-buffalo", 520, 2740), ("hut", 385, 2690), ("scarecrow", 590, 2610), ("heron", 175, 2840),
    ("granary", 190, 2450), ("haystack", 275, 2440), ("buffalo", 415, 2410), ("scarecrow", 160, 2310),
    ("hut", 560, 2170), ("heron", 420, 2120), ("palm", 150, 2090), ("palm", 660, 2310), ("duck", 200, 1915),
    ("tent", 215, 1740), ("campfire", 300, 1700), ("green-tent", 370, 1650), ("deer", 190, 1570),
    ("waterfall", 556, 1405), ("lotus", 600, 1432), ("rafflesia", 350, 1350), ("monkey", 410, 1290),
    ("banyan", 220, 1090), ("tiger", 370, 1020), ("temple", 384, 690),
    ("stupa", 262, 700), ("stupa", 506, 700), ("pennant", 305, 780), ("pennant", 480, 780), ("ruin", 235, 880),
    ("water-wheel", 560, 1935),
)
SIGNS = (("DESA", 290, 4035), ("SAWAH", 500, 2880), ("HUTAN", 265, 1845))


def _road():
    """Points close together on a smooth curve through the stops, square across each river."""
    crossings = [(WIDTH // 2, y + dy) for y in RIVERS for dy in (45, -45)]
    ends = [(420, HEIGHT + 200), (410, HEIGHT + 20)], [(384, 690), (384, 660)]
    knots = ends[0] + sorted([*STOPS, *crossings], key=lambda point: -point[1]) + ends[1]

    def between(a, b, c, d, t):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2

    return [
        tuple(between(*axis, i / 12) for axis in zip(*knots[k : k + 4]))
        for k in range(len(knots) - 3) for i in range(12)
    ]


ROAD = _road()


def _through(points):
    return "M" + "L".join("%.1f %.1f" % point for point in points)


def _contour(y, swell, phase=0):
    return [(x, y + swell * math.sin((x - WIDTH / 2) / 95 + phase)) for x in range(-24, WIDTH + 25, 8)]


def _below(points, bottom=HEIGHT):
    return f"{_through(points)}V{bottom + 20}H-24Z"


def _sky():
    bands = "".join(fill(_below(_contour(y, 8, y), HORIZON + 99), CREAM, 0.22) for y in (150, 230, 300))
    clouds = "".join(
        shape(puff(x, y, rx, rx / 3, 9, x), WHITE, 3, 2) for x, y, rx in ((170, 170, 70), (610, 230, 80))
    )
    slopes = fill(_below([(x, 300 + 16 * math.sin(x / 14)) for x in range(0, WIDTH, 4)], 600), "#74ab9c")
    gullies = line("M362 176q-8 50 -40 96M388 182q4 40 -6 84M410 178q14 52 50 92", "#6d76a3", 4)
    volcano = shape(
        "M20 470Q270 330 344 172l20 -6l16 8l22 -9l22 7Q500 330 750 470Z", "#8e9bc0", 12, inside=slopes + gullies
    )
    smoke = "".join(
        shape(puff(x, y, r, r * 0.62, 8, x), WHITE, 3, 2) for x, y, r in ((446, 96, 44), (404, 128, 28), (386, 158, 17))
    )
    hills = "".join(
        shape(_below(_contour(y, 22, y), 600), colour, 5) for y, colour in ((385, "#7cc3a0"), (440, "#62b474"))
    )
    return fill(box(0, 0, WIDTH, 600, 0), SKY) + bands + clouds + smoke + volcano + hills


def _meadow(setting, top, bottom):
    edge = _below(_contour(top, 14), bottom + 40)
    dice = random.Random(top)
    cells = "".join(
        group(ground.grass(setting, None, dice.randrange(9)), x=x + dice.randrange(30), y=y + dice.randrange(30))
        for y in range(top + 10, bottom, 80) for x in range(-20, WIDTH, 80)
    )
    return fill(edge, setting.grass) + cells + line(_through(_contour(top, 14)))


def _terraces(top, bottom):
    """Curved paddies, each a step lower than the one behind it."""
    steps = ""
    for row, y in enumerate(range(top, bottom, 76)):
        soil, plant = ground.PADDY_STAGES[row % len(ground.PADDY_STAGES)]
        bank = _contour(y, 20, row * 0.45)
        plants = "".join(plant(round(x), round(y + down)) for down in (36, 56) for x, y in bank[down % 3 :: 3])
        steps += fill(_below(bank, bottom), soil) + plants + _bank(_through(bank))
    foot = _contour(bottom, 14)
    return steps + fill(_below(foot, bottom + 90), RICE_FIELD.grass) + _bank(_through(foot))


def _bank(path):
    turf = RICE_FIELD.grass
    return group(line(path, "#a9794a", 10), y=8) + line(path, shade(shade(turf)), 13) + line(path, turf, 9)


def _islets():
    """Dry ground under what stands in the terraces."""
    spots = [
        puff(x, y - 8, SCENERY[name].columns * 24 + 14, 19, 11, x) for name, x, y in LANDMARKS
        if RIVERS[1] + 90 < y < RIVERS[0] - 90 and SCENERY[name].ground == "lawn"
    ]
    return _bank("".join(spots)) + "".join(fill(spot, RICE_FIELD.grass) for spot in spots)


def _waters():
    rivers = ""
    for y in RIVERS:
        course = _through(_contour(y, 14))
        waves = "".join(f"M{x} {y + x % 5 * 7 - 16:.0f}q4 3 8 0q4 3 8 0" for x, y in _contour(y, 14)[::6])
        rivers += stick(course, light(WATER), 74) + line(course, WATER, 58) + line(waves, light(light(WATER)), 2)
    pools = (ellipse(*pond) for pond in PONDS)
    return (
        rivers
        + "".join(clipped(pool, fill(pool, WATER), line(pool, light(WATER), 16)) + line(pool) for pool in pools)
    )


def _paving():
    road, lane = _through(ROAD), _through((STOPS[4], (SHOP[0], SHOP[1] + 22)))
    yard = ellipse(SHOP[0], SHOP[1] + 24, 44, 14)
    coats = (("#1d3d14", 62, 0.15), (VILLAGE.verge, 55, 1), (shade(VILLAGE.path), 50, 1), (VILLAGE.path, 43, 1))
    surface = "".join(line(road + lane + yard, *coat) for coat in coats)
    steps = "".join(fill(ellipse(round(x), round(y), 3.5), shade(shade(VILLAGE.path)), 0.7) for x, y in ROAD[::2])
    bridges = "".join(
        group(group(ground.bridge(), x=-CELL), ground.bridge(), x=WIDTH / 2 - CELL / 2, y=y, rotate=-90) for y in RIVERS
    )
    return surface + steps + bridges


def _sign(words):
    return shadow(30, 6) + stick("M-22 -2V-24M22 -2V-24", WOOD, 4) + signboard(words, -44, 42, WOOD, 19)


def _body(name, x, y):
    """The circle that a piece roughly fills."""
    scenery = SCENERY[name]
    return (x, y - scenery.rows * CELL * 0.4), max(scenery.columns, scenery.rows) * CELL * 0.42


def _wild_growth():
    """Trees and plants as (name, x, y), wherever they keep clear of everything that matters."""
    clear = [(point, 30) for point in ROAD[::2]] + [(stop, 46) for stop in STOPS] + [(SHOP, 62)]
    clear += [_body(*landmark) for landmark in LANDMARKS] + [((x, y - 24), 44) for _, x, y in SIGNS]
    clear += [(point, 36) for y in RIVERS for point in _contour(y, 14)[::3]] + [((x, y), rx) for x, y, rx, _ in PONDS]
    dice, grown = random.Random(1), []
    for setting, top, bottom, trees in (
        (FOREST, HORIZON + 130, RIVERS[1], 900), (VILLAGE, RIVERS[0], HEIGHT + 60, 160),
    ):
        for names, tries in ((WILDLIFE[setting].trees, trees), (WILDLIFE[setting].small, 260)):
            for _ in range(tries):
                plant = dice.choice(names), dice.randrange(WIDTH), dice.randrange(top, bottom)
                centre, radius = _body(*plant)
                if all(math.dist(centre, point) > radius + room for point, room in clear):
                    grown.append(plant)
                    clear.append((centre, radius * 0.3 if setting is FOREST else radius * 0.7))
    return grown


def _draw():
    forest_end, village_end = RIVERS[1], RIVERS[0]
    land = (
        _meadow(FOREST, HORIZON + 90, forest_end) + _meadow(RICE_FIELD, forest_end, village_end)
        + _terraces(forest_end + 84, village_end - 90) + _meadow(VILLAGE, village_end, HEIGHT)
    )
    pieces = [(y, x, SCENERY[name].piece()) for name, x, y in (*LANDMARKS, *_wild_growth())]
    pieces += [(y, x, _sign(words)) for words, x, y in SIGNS]
    scenery = "".join(group(piece, x=x, y=y) for y, x, piece in sorted(pieces))
    return _sky() + land + _islets() + _waters() + _paving() + scenery


PICTURE = Picture("level-map", WIDTH, HEIGHT, _draw)
