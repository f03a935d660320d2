"""A scene for each mode's card.

A card zooms its picture to fill it: a narrow card shows all 200 rows and crops the sides, a wide one (a tablet's)
shows only the rows from about 35 to 165. So every head stays between those rows, and nothing that matters lies at
the bottom right, under the caption.
"""

from dataclasses import replace

from art import landscape, lettering, motifs
from art.cast import people
from art.cast.face import DETERMINED, EAGER, GIGGLING
from art.cast.figure import PUMPING, RAISED, SKIPPING, WAVING, Arm, whole
from art.cast.pen import placed
from art.cast.props import ground_shadow
from art.kit import (AMBER, BLUE, CORAL, CREAM, GOLD, GRASS, PAPER, PURPLE, RED, SAND, SKY, TEAL, WHITE, Picture,
                     box, fill, group, line, shade, shape)
from art.world import buildings, plants

WIDTH, HEIGHT = 540, 200
CARD = box(0, 0, WIDTH, HEIGHT, 0)


def _adventure():
    sky = landscape.wash(CARD, "#8fd3f4", SKY, CREAM, CREAM)
    sky += landscape.cloud(220, 50, 0.5) + landscape.cloud(500, 44, 0.5)
    far = group(landscape.volcano(), x=320, y=108, scale=0.34) + landscape.treeline(WIDTH, 102, 10, "#5fae74")
    meadow = landscape.wash("M0 112Q140 96 280 110T540 104V200H0Z", "#b5e06a", GRASS)
    trail = "M40 215C140 160 290 190 270 150S350 128 440 122"
    scenery = "".join(group(markup, x=x, y=y, scale=scale) for markup, x, y, scale in (
        (buildings.temple(), 452, 122, 0.56), (plants.palm(), 514, 134, 0.85), (plants.tree(), 22, 140, 0.9),
        (plants.bush(bloom=WHITE), 212, 132, 0.7)))
    coins = "".join(motifs.coin(*spot) for spot in ((368, 110, 20), (326, 114, 24), (282, 122, 29), (236, 146, 36)))
    gimo = placed(whole(people.GIMO, EAGER, (PUMPING, WAVING), SKIPPING), x=124, y=92, scale=0.88, rotate=5)
    road = line(trail, "#7dbb48", 31) + line(trail, SAND, 25)
    return sky + far + meadow + road + scenery + coins + ground_shadow(117, 188, 32, 6) + gimo


def _duel():
    split = "M296 0L262 84L290 92L246 200"
    halves = fill(CARD, "#ffd27a") + landscape.sunburst(420, 90, 230, opacity=0.55)
    halves += fill(split + "H0V0Z", "#6fc0ee") + landscape.sunburst(120, 90, 150, opacity=0.5)
    guard = Arm((30, 58), (16, 50), turn=-30, in_front=True), Arm((38, 52), (50, 36), turn=20)
    gimo = placed(whole(people.GIMO, DETERMINED, guard), x=118, y=114, scale=1.4, rotate=4, outline=3)
    taunt = replace(people.JUMPRIT.calm, slant=14)
    rival = placed(whole(people.JUMPRIT, taunt, guard), x=424, y=107, scale=1.26, rotate=-4, flip=True, outline=3)
    clash = shape(motifs.spikes(272, 96, 76, 54, 11, 3), WHITE, 0, 3)
    versus = group(lettering.chunky("VS", (RED, AMBER), rim=None), x=272, y=120, scale=0.66, rotate=-6)
    return halves + motifs.tube(split, WHITE, 6) + clash + versus + gimo + rival


def _humor():
    wall = fill(CARD, "#8fdccb") + group(motifs.kawung(0, 0, 15, 6, 40, WHITE), opacity=0.22)
    belly = Arm((34, 56), (14, 60), "open", -90, in_front=True)
    pointing = Arm((38, 46), (54, 36), "point")
    laughing = (
        (people.SUKENTI, replace(people.SUKENTI.happy, tilt=8), (WAVING, belly), 322, 96, 1.08, 5),
        (people.SAPROL, replace(GIGGLING, tilt=8), (belly, pointing), 76, 106, 1.15, -12),
        (people.GUNDIL, GIGGLING, (belly, belly), 198, 114, 1.4, 3),
    )
    friends = "".join(placed(whole(person, mood, arms), x=x, y=y, scale=scale, rotate=lean, outline=2.8)
                      for person, mood, arms, x, y, scale, lean in laughing)
    bubble = shape("M412 104A64 46 0 1 1 436 113Q414 126 388 120Q406 116 412 104Z", PAPER, 3)
    laughter = "".join(group(lettering.chunky("HA", (colour,), rim=None), x=x, y=y, scale=size, rotate=turn)
                       for colour, x, y, size, turn in ((CORAL, 440, 65, 0.36, -10), (AMBER, 472, 98, 0.29, 8)))
    return wall + friends + group(bubble + laughter, x=-6, y=26)


def _tournament():
    hall = landscape.wash(CARD, PURPLE, "#c9a6ee") + landscape.sunburst(210, 90, 330, CREAM, 0.5)
    flags = landscape.bunting(-10, 200, 4, 18, landscape.PARTY, 10) + landscape.bunting(230, 550, 4, 22, size=10)

    def placing(person, mood, arms, x, top, colour):
        step = shape(box(x - 58, top, 116, 70, 6), colour, inside=line(f"M{x - 58} {top + 9}h116", shade(colour), 2))
        return step + placed(whole(person, mood, arms), x=x, y=top - 78, scale=0.74)

    podium = (
        placing(people.DARMUJI, people.DARMUJI.happy, (WAVING, PUMPING), 82, 180, BLUE)
        + placing(people.RUSMI, people.RUSMI.happy, (PUMPING, WAVING), 314, 184, TEAL)
        + placing(people.GIMO, people.GIMO.happy, (RAISED, RAISED), 198, 160, GOLD)
        + motifs.star(198, 180, 20, colour=WHITE)
    )
    glints = "".join(motifs.sparkle(*spot) for spot in ((398, 126, 20), (508, 120, 16), (504, 62, 22)))
    prize = landscape.sunburst(450, 100, 90, opacity=0.8) + motifs.trophy(450, 100, 100, rotate=7, outline=3) + glints
    return hall + landscape.confetti(0, 20, WIDTH, 130, 46) + flags + podium + prize


PICTURES = [
    Picture("images/adv.png", WIDTH, HEIGHT, _adventure),
    Picture("images/vs.png", WIDTH, HEIGHT, _duel),
    Picture("images/humor.png", WIDTH, HEIGHT, _humor),
    Picture("images/turnament.png", WIDTH, HEIGHT, _tournament),
]
