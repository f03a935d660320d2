"""The valley behind the questions and the dialogs, by day and on a rainy night.

The game stretches a band of each picture near its top and another near its left. So the sky is plain at the top,
and whatever reaches the left runs level. The view is drawn from the point where the left band ends.
"""

import math
import random
from dataclasses import dataclass

from art import landscape
from art.cast.pen import mirrored
from art.kit import SKY, Picture, box, clipped, ellipse, fill, group, line

WIDTH, HEIGHT = 524, 600  # of the view
LEVEL = -60  # a place left of the view, beyond the picture's edge
HORIZON = 410


@dataclass(frozen=True)
class Hour:
    sky: tuple
    cloud: str
    peak: str
    flank: str
    hills: str
    woods: str
    fields: tuple
    bank: str
    leaves: str
    wood: str
    roof: str
    wall: str
    window: str


DAY = Hour(
    sky=(SKY, "#d6eff5", "#fbf8dc"), cloud="#f6fcfe", peak="#b0d0e8", flank="#a1c3e0", hills="#b4ddd2",
    woods="#9ed3b0", fields=("#d6edb0", "#cdecee", "#c5e6a2", "#eeedb0", "#cfeaa8"), bank="#abd694",
    leaves="#8dcb9c", wood="#cfc39c", roof="#eab59a", wall="#fdf6e0", window="#b9cdc6",
)
NIGHT = Hour(
    sky=("#343a5c", "#3b446c", "#56628e"), cloud="#47507a", peak="#323a60", flank="#2b3254", hills="#344467",
    woods="#2b3d58", fields=("#31495c", "#41577e", "#2e4558", "#384e5e", "#2c4254"), bank="#26394c",
    leaves="#22364a", wood="#283349", roof="#3b3552", wall="#4b5275", window="#f3cd72",
)


def _ridge(level, rise):
    """A line from left to right that starts level and then follows `rise(x)` upwards."""
    def height(x):
        eased = (1 - math.cos(math.pi * min(1, x / 130))) / 2
        return level - eased * rise(x)

    return f"M{LEVEL} {level}" + "".join(f"L{x} {height(x):.1f}" for x in range(0, WIDTH + 8, 4))


def _below(ridge, colour):
    return fill(f"{ridge}V{HEIGHT}H{LEVEL}Z", colour)


def _sky(hour):
    spots = (84, 246, 0.85, False), (462, 150, 1.0, True), (250, 118, 0.55, False)
    clouds = "".join(group(fill(landscape.CLOUD, hour.cloud), x=x, y=y, scale=size, flip=flip, opacity=0.85)
                     for x, y, size, flip in spots)
    return landscape.wash(box(LEVEL, 60, WIDTH - LEVEL, HORIZON - 60, 0), *hour.sky) + clouds


def _volcano(hour):
    cone = clipped(landscape.CONE, fill(landscape.CONE, hour.peak), fill(landscape.FLANK, hour.flank),
                   fill(landscape.GULLIES, hour.cloud, 0.4))
    smoke = fill(landscape.SMOKE, hour.cloud, 0.9)
    small = group(fill(landscape.CONE, hour.peak), x=150, y=HORIZON, scale=0.42, opacity=0.6)
    return small + group(smoke, cone, x=332, y=HORIZON, scale=0.78)


def _hills(hour):
    dice = random.Random(2)
    far = _ridge(HORIZON - 12, lambda x: 20 + 12 * math.sin(x / 52) + x / 40)
    crowns = "".join(ellipse(x, HORIZON + 14 - dice.uniform(0, 8), min(x / 3, dice.uniform(10, 17)))
                     for x in range(36, WIDTH + 16, 17))
    return _below(far, hour.hills) + _below(f"M{LEVEL} {HORIZON + 6}H{WIDTH}", hour.woods) + fill(crowns, hour.woods)


def _terrace(hour, number):
    level, depth = HORIZON + 22 + number * (15 + 2.2 * number), 4 + number

    def rise(x):
        return (5 + 2.4 * number) * (math.sin(x / 74 - number * 0.5) + 0.3 * math.sin(x / 31 + number * 1.3))

    ridge = _ridge(level, rise)
    shoots = "".join(f"M{x} {level - rise(x) + depth * 2.7:.1f}m-3 -5l2 5m1 0v-7m1 7l2 -5"
                     for x in range(110 + number * 11 % 26, WIDTH, 26) if number > 1)
    field = group(_below(ridge, hour.fields[number % len(hour.fields)]), y=depth)
    return _below(ridge, hour.bank) + field + line(shoots, hour.bank, 1.5)


def _house(hour):
    roof = "M-31 -17L-14 -29L-8 -43H8L14 -29L31 -17Z"
    openings = box(-4, -13, 8, 13, 1) + box(-17, -13, 7, 7, 1) + box(10, -13, 7, 7, 1)
    walls = fill(box(-22, -19, 44, 19, 1), hour.wall) + fill(openings, hour.window)
    return walls + fill(roof, hour.roof) + line(roof, hour.roof, 3)


def _palm(hour):
    trunk = fill("M-6 0Q-8 -90 -24 -170h7Q2 -90 7 0Z", hour.wood)
    fronds = (group(fill(landscape.FROND, hour.leaves), rotate=turn, scale=size)
              for turn, size in ((-50, 0.32), (-12, 0.4), (30, 0.36)))
    return trunk + group(mirrored(*fronds), x=-20, y=-170, rotate=-8)


def _hamlet(hour):
    palms = (58, 0.4, True), (196, 0.42, False), (214, 0.32, True), (388, 0.36, False)
    houses = (104, 0.7), (158, 0.9), (352, 0.75)
    return (
        "".join(group(_palm(hour), x=x, y=HORIZON + 30, scale=size, flip=flip) for x, size, flip in palms)
        + "".join(group(_house(hour), x=x, y=HORIZON + 29, scale=size) for x, size in houses)
    )


def _grove(hour):
    shrubs = "".join(ellipse(*shrub) for shrub in ((462, 506, 15, 11), (486, 501, 20, 17), (516, 498, 22, 20)))
    palms = group(_palm(hour), x=506, y=506, scale=1.02) + group(_palm(hour), x=474, y=508, scale=0.66, rotate=-6)
    return palms + fill(shrubs, hour.leaves)


def _rain():
    dice = random.Random(1)
    drops = "".join(f"M{dice.randint(x, x + 40)} {dice.randint(y, y + 50)}l-5 17"
                    for x in range(8, WIDTH, 44) for y in range(56, HEIGHT, 54) if dice.random() < y / 260)
    return line(drops, "#a9bdf0", 1.6, 0.26)


def _backdrop(name, band_end, hour, weather=str):
    def draw():
        terraces = [_terrace(hour, number) for number in range(7)]
        view = _sky(hour), _volcano(hour), _hills(hour), terraces[0], _hamlet(hour), *terraces[1:4], _grove(hour)
        return fill(box(0, 0, band_end + WIDTH, HEIGHT, 0), hour.sky[0]) + group(
            *view, *terraces[4:], weather(), x=band_end)

    return Picture(name, band_end + WIDTH, HEIGHT, draw)


PICTURES = [_backdrop("question_screen_bg.png", 52, DAY), _backdrop("failed_bg.png", 23, NIGHT, _rain)]
