"""The pictures of a game's moments: a lesson, a pause, a reward, a win and a loss."""

from dataclasses import replace

from art import landscape, lettering, motifs
from art.cast.face import EAGER, droplet
from art.cast.figure import HANGING, RAISED, SKIPPING, WAVING, Arm, Leg, hand, whole
from art.cast.pen import capsule, merged, placed
from art.cast.people import GIMO, SARMUN, SUKENTI
from art.cast.props import ground_shadow
from art.furniture import button
from art.kit import (AMBER, BLUE, CLAY, CORAL, CREAM, GOLD, GRASS, GREEN, INK, PAPER, RED, SAND, SKY, TEAL, WHITE, WOOD,
                     Picture, box, ellipse, fill, group, light, line, shade, shape, text)
from art.world import plants
from art.world.forms import puff


def _map_marker():
    waving = whole(GIMO, EAGER, (HANGING, WAVING._replace(wrist=(46, 14))))
    return placed(waving, x=23.5, y=22.5, scale=0.425, outline=1.4)


def _downcast():
    """Gimo under a rain cloud of his own."""
    spotlight = fill(ellipse(150, 164, 132), WHITE, 0.08) + fill(ellipse(150, 164, 108), WHITE, 0.07)
    puddle = fill(ellipse(150, 282, 84, 13), BLUE, 0.55) + line("M84 282q8 5 22 6M196 288q14 -1 22 -6", SKY, 2)
    arms = Arm((33, 50), (27, 27), turn=-25, in_front=True), Arm((26, 53), (26, 68))
    mood = replace(GIMO.sad, mouth="sob", tilt=8)
    gimo = placed(whole(GIMO, mood, arms, (Leg((-1, 12), (0, 23)),) * 2), x=148, y=136, scale=1.42, outline=3)
    drops = (78, 84), (62, 132), (84, 176), (66, 222), (226, 88), (240, 136), (220, 184), (236, 226), (108, 72)
    rain = "".join(droplet(x, y, 1.25) for x, y in drops)
    return spotlight + puddle + rain + gimo + shape(puff(150, 35, 80, 20, 11, 4), "#9aa5c4", 5, 3)


def _completed():
    """The rows from 208 to 238 are stretched, so the card's sides run straight there."""
    card = shape(box(22, 146, 356, 108, 16), AMBER, 3, 3) + shape(box(33, 157, 334, 86, 5), CREAM, 0, 2)
    cheering = (SUKENTI, 78, 76, -10), (SARMUN, 322, 76, 10), (GIMO, 200, 58, 0)
    friends = "".join(placed(whole(person, person.happy, (RAISED, RAISED), (None, None)), x=x, y=y, rotate=lean,
                             scale=1.08 if person is GIMO else 0.9) for person, x, y, lean in cheering)
    tail = shape("M60 138H6L20 162L6 188H60Z", shade(RED), 0, 3)
    ribbon = shape("M40 128Q200 96 360 128V184Q200 152 40 184Z", RED, 4, 3)
    word = group(lettering.chunky("HEBAT!", (GOLD,), arch=10, bounce=0, rim=None), x=200, y=157, scale=0.47)
    stars = motifs.star(66, 152, 28, rotate=-10) + motifs.star(334, 152, 28, rotate=10)
    party = landscape.confetti(6, 6, 388, 100, 36, 2)
    return party + friends + card + tail + group(tail, x=400, flip=True) + ribbon + word + stars


def _failed():
    return group(lettering.chunky("GAGAL", (CORAL,), bounce=3.5, arch=5), x=200, y=78, scale=0.76)


def _right_answer():
    seal = shape(motifs.spikes(100, 90, 84, 70, 14, 6), light(GREEN), 4, 3) + shape(ellipse(100, 90, 58), GREEN, 4, 3)
    word = group(lettering.chunky("BENAR", (GOLD,), arch=-6, edge=5), x=100, y=180, scale=0.47)
    glints = motifs.sparkle(20, 26, 26, colour=AMBER) + motifs.sparkle(182, 34, 20, colour=AMBER)
    return seal + motifs.tick(100, 86, 84, outline=3) + word + glints


def _bonus():
    """The game writes the amount in white at the bottom right."""
    card = shape(box(4, 30, 252, 136, 22), "#2f8f9d", 4, 3, landscape.sunburst(66, 112, 190, opacity=0.25))
    plate = fill(box(100, 96, 142, 58, 16), INK, 0.3)
    piled = "".join(shape(box(18 + y % 3 * 2, y, 44, 10, 4), motifs.COIN, 2, 2) for y in range(144, 90, -8))
    coins = piled + motifs.coin(72, 128, 52, rotate=10)
    word = group(lettering.chunky("BONUS", (GOLD,), arch=10, edge=4.5), x=130, y=60, scale=0.56)
    return card + plate + coins + word + motifs.sparkle(82, 90, 16) + motifs.sparkle(20, 84, 11)


def _coffee():
    """A break at the warung: coffee in an enamel mug, and fried bananas."""
    table = fill(ellipse(130, 122, 114), GOLD, 0.45) + shape(ellipse(130, 200, 124, 34), WOOD, 4, 3)
    steam = line("M76 66q-14 -14 0 -26t0 -24M106 60q-14 -14 0 -26t0 -26M136 66q-14 -14 0 -26t0 -20", "#c9a27c", 6, 0.7)
    band = fill("M40 118Q106 142 172 118V156Q106 180 40 156Z", CREAM)
    pattern = band + "".join(motifs.kawung(106 + x, 149 - x * x / 360, 1, 1, 27, CLAY) for x in range(-54, 55, 27))
    mug = shape("M50 88V160Q50 194 106 194Q162 194 162 160V88Z", TEAL, 6, 3, pattern)
    brew = shape(ellipse(106, 88, 56, 16), PAPER, 0, 3) + shape(ellipse(106, 90, 48, 11), "#6b3a1c", 0, 2)
    swirl = line("M80 90q14 -7 36 -4t-8 9", "#c98f56", 2.5)
    handle = motifs.tube("M54 108C10 100 12 166 56 160", TEAL, 10, 3)
    saucer = shape(ellipse(106, 190, 76, 18), PAPER, 3, 3)
    crumbs = line("M-18 -3h0.1M-6 3h0.1M6 -4h0.1M17 1h0.1", CLAY, 3.5)
    fritter = shape(puff(0, 0, 30, 11, 11, 1), AMBER, 3, inside=crumbs)
    snack = shape("M136 208Q176 176 248 192Q222 232 136 208Z", GREEN, 3)
    snack += group(fritter, x=204, y=186, rotate=-24) + group(fritter, x=188, y=201, rotate=-6)
    return table + steam + saucer + handle + mug + brew + swirl + snack


def _instruction():
    """A finger swipes Gimo along a path; below, the keys that do the same, each with the way it walks."""
    paths = "M-10 112H250M250 -10V190"
    garden = line(paths, shade(GRASS), 54) + line(paths, SAND, 46)
    garden += group(plants.bush(bloom=WHITE), x=150, y=62) + group(plants.flowers(), x=36, y=172, scale=0.8)
    garden += group(plants.banana(), x=306, y=92, scale=0.75) + motifs.coin(250, 42, 28)
    walker = whole(GIMO, replace(EAGER, gaze=(2.4, 0)), legs=SKIPPING)
    gimo = ground_shadow(58, 122, 24, 6) + placed(walker, x=60, y=54, scale=0.64, outline=2)
    corners = [(100, 107), (212, 100), (212, 86), (250, 112), (212, 138), (212, 124), (100, 117)]
    swipe = shape(motifs.polygon(corners, 5), CORAL, 2)
    wrist = merged([capsule((0, 4), (1, 30), 5)], GIMO.skin, 1.5)
    finger = line(ellipse(184, 112, 15), WHITE, 3)
    finger += placed(wrist, hand("point", GIMO.skin), x=204, y=146, scale=2.7, rotate=-10)
    scene = shape(box(4, 4, 332, 176, 18), GRASS, 0, 3, garden + gimo + swipe + finger)
    keys = ""
    for letter, x, y in (("W", 148, 186), ("A", 100, 233), ("S", 148, 233), ("D", 196, 233)):
        keys += button(44, 45, 9, PAPER, face=text(letter, 0, 8, 25, INK, 0), x=x, y=y, lip=6)
    arrows = ((118, 208, 0), (78, 254, -90), (170, 294, 180), (262, 254, 90))
    return scene + keys + "".join(motifs.arrow(x, y, 24, rotate=turn) for x, y, turn in arrows)


PICTURES = [
    Picture("char_shadow.png", 44, 16, lambda: ground_shadow(22, 8, 21, 7.5)),
    Picture("images/hero.png", 50, 70, _map_marker),
    Picture("failed_icon.png", 300, 300, _downcast),
    Picture("failed.png", 400, 110, _failed),
    Picture("completed.png", 400, 278, _completed),
    Picture("images/benar.png", 200, 200, _right_answer),
    Picture("images/bonus.png", 260, 170, _bonus),
    Picture("images/coffee.png", 260, 240, _coffee),
    Picture("images/instruction.png", 340, 310, _instruction),
]
