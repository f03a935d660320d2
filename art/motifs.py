"""The small things that turn up in many pictures: coins, stars, hearts, symbols and patterns.

A motif is called as `coin(x, y, size)`: its centre, and the pixels that it spans. It also takes `rotate`, `flip`
and `outline` (in pixels, whatever the size).
"""

import functools
import math

from art.kit import (
    AMBER, BLUE, CREAM, GOLD, INK, OUTLINE, PAPER, RED, SKY, WHITE, WOOD,
    box, clipped, ellipse, fill, group, light, line, shade, shape,
)

COIN, STEEL, NIGHT = "#ffc933", "#cfd6dc", "#35405e"


def polar(radius, degrees, x=0, y=0):
    """The point at an angle measured clockwise from twelve o'clock."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 2), round(y - radius * math.cos(angle), 2)


def polygon(points, rounding=0):
    """The path through the points, each corner rounded over the given length."""

    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return " ".join(f"{a + (b - a) * share:.2f}" for a, b in zip(corner, other))

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    steps = (f"{towards(at, before)}Q{at[0]} {at[1]} {towards(at, after)}" for before, at, after in corners)
    return "M" + "L".join(steps) + "Z"


def spikes(x, y, outer, inner, count, rounding=0):
    """The path of a star or a burst."""
    return polygon([polar(inner if i % 2 else outer, i * 180 / count, x, y) for i in range(2 * count)], rounding)


def rays(x, y, radius, count):
    """The path of a sunburst: wedges as wide as the gaps between them."""
    half = 90 / count
    return "".join(
        polygon([(x, y), polar(radius, (4 * i - 1) * half, x, y), polar(radius, (4 * i + 1) * half, x, y)])
        for i in range(count)
    )


def tube(path, colour, width, outline=OUTLINE):
    """A thick, outlined stroke."""
    return line(path, INK, width + 2 * outline) + line(path, colour, width)


def dashes(path, colour, width=2, dash=5, gap=5):
    return f'<g stroke-dasharray="{dash} {gap}">{line(path, colour, width)}</g>'


def kawung(x, y, columns, rows, cell, colour):
    """The four-petalled batik pattern, from the centre of its top left flower."""
    petal = fill(ellipse(0, -cell * 0.34, cell * 0.15, cell * 0.27), colour)
    flower = "".join(group(petal, rotate=angle) for angle in (45, 135, 225, 315))
    return "".join(group(flower, x=x + i * cell, y=y + j * cell) for i in range(columns) for j in range(rows))


def outline_for(size):
    """Small things get a finer outline, or it would swallow them."""
    return OUTLINE if size >= 44 else 2 if size >= 24 else 1.5


def motif(draw):
    """Makes a motif of `draw(pen)`, which fills 100 by 100 about the origin with outlines `pen` wide."""

    @functools.wraps(draw)
    def place(x, y, size, rotate=0, flip=False, outline=None, **options):
        scale = size / 100
        pen = (outline_for(size) if outline is None else outline) / scale
        return group(draw(pen, **options), x=x, y=y, scale=scale, rotate=rotate, flip=flip)

    return place


@motif
def coin(pen, turn=0):
    """`turn` spins it about its upright axis, in degrees; its edge shows as it does."""
    narrow, edge = abs(math.cos(math.radians(turn))), 8 * math.sin(math.radians(turn))
    edge *= 1 if turn <= 90 else -1
    rx, reach = max(46 * narrow, 1), abs(edge)
    body = f"M{-reach} -46H{reach}a{rx} 46 0 0 1 0 92H{-reach}a{rx} 46 0 0 1 0 -92Z"
    relief = spikes(0, 2, 28, 14, 5, 4)
    face = (
        shape(ellipse(0, 0, 46), COIN, 5, 0)
        + fill(ellipse(0, 0, 33), "#e8961e")
        + clipped(ellipse(0, 0, 33), fill(ellipse(3, 4, 33), AMBER))
        + group(fill(relief, "#d9821a"), x=2, y=3)
        + fill(relief, "#fff2b0")
        + line("M-37 -14A40 40 0 0 1 -17 -36", WHITE, 6)
    )
    turned = f'<g transform="translate({-edge} 0) scale({rx / 46} 1)">{face}</g>'
    return fill(body, "#e8961e") + turned + line(body, INK, pen)


@motif
def star(pen, colour=COIN):
    return shape(spikes(0, 4, 54, 28, 5, 9), colour, 7, pen) + line("M-9 -12L-2 -27", WHITE, 6, 0.9)


@motif
def sparkle(pen, colour=WHITE):
    return fill("M0 -50Q8 -8 50 0Q8 8 0 50Q-8 8 -50 0Q-8 -8 0 -50Z", colour)


@motif
def heart(pen, colour=RED, shine=True):
    path = "M0 42C-18 30 -46 12 -46 -14C-46 -44 -12 -50 0 -25C12 -50 46 -44 46 -14C46 12 18 30 0 42Z"
    return shape(path, colour, 7, pen) + (line("M-33 -13Q-33 -26 -22 -27", WHITE, 8, 0.9) if shine else "")


@motif
def play(pen, colour=PAPER):
    path = polygon([(-34, -52), (54, 0), (-34, 52)], 17)
    return fill(path, colour) + line(path, INK, pen)


@motif
def arrow(pen, colour=GOLD):
    """Points up."""
    path = polygon([(0, -52), (52, 8), (21, 8), (21, 46), (-21, 46), (-21, 8), (-52, 8)], 10)
    return shape(path, colour, 6, pen)


@motif
def tick(pen, colour=WHITE):
    return tube("M-33 3L-10 27L34 -26", colour, 21, pen)


@motif
def cross(pen, colour=WHITE, weight=22):
    return tube("M-30 -30L30 30M30 -30L-30 30", colour, weight, pen)


@motif
def bolt(pen, colour=COIN):
    return shape(polygon([(-6, -50), (30, -50), (11, -14), (38, -14), (-20, 56), (-6, 9), (-33, 9)], 5), colour, 5, pen)


@motif
def bulb(pen):
    glass = "M-14 26C-14 12 -33 6 -33 -16A33 33 0 0 1 33 -16C33 6 14 12 14 26Z"
    filament = line("M-5 26L-11 -6L0 1L11 -6L5 26", "#e8961e", 5) + line("M-21 -18Q-20 -33 -7 -37", WHITE, 7)
    return shape(box(-14, 20, 28, 28, 10), STEEL, 4, pen) + shape(glass, "#ffe45c", 5, pen, filament)


@motif
def trophy(pen):
    handles = "M-27 -32H-43Q-45 -4 -18 -2M27 -32H43Q45 -4 18 -2"
    cup = "M-31 -44H31C31 -8 22 6 7 12Q6 25 17 31H-17Q-6 25 -7 12C-22 6 -31 -8 -31 -44Z"
    return (
        tube(handles, COIN, 6, pen)
        + shape(cup, COIN, 6, pen, fill(spikes(0, -19, 16, 8, 5, 2), PAPER))
        + shape(box(-26, 30, 52, 17, 5), WOOD, 3, pen)
    )


@motif
def padlock(pen, colour=GOLD):
    keyhole = fill(ellipse(0, 12, 8), INK) + line("M0 14V29", INK, 8)
    shackle = tube("M-21 0V-19A21 21 0 0 1 21 -19V0", STEEL, 11, pen)
    return shackle + shape(box(-38, -10, 76, 56, 13), colour, 6, pen, keyhole)


@motif
def gear(pen, colour=PAPER):
    tooth = ((35, -15), (49, -10), (49, 10), (35, 15))
    path = polygon([polar(radius, i * 45 + angle) for i in range(8) for radius, angle in tooth], 4) + ellipse(0, 0, 15)
    return fill(path, colour) + line(path, INK, pen)


@motif
def share(pen, colour=PAPER):
    """Three joined beads."""
    beads = ellipse(-29, 0, 17) + ellipse(26, -30, 17) + ellipse(26, 30, 17)
    links = "M26 -30L-29 0L26 30"
    return line(beads, INK, 2 * pen) + tube(links, colour, 10, pen) + fill(beads, colour)


@motif
def film(pen, colour=NIGHT):
    """A frame of film with the play symbol: "watch a video"."""
    holes = "".join(box(x, y, 10, 11, 3) for x in (-41, 31) for y in (-26, -6, 14))
    inside = fill(holes, CREAM) + fill(box(-25, -28, 50, 56, 6), BLUE) + play(-1, 0, 40, outline=0)
    return shape(box(-48, -36, 96, 72, 12), colour, 0, pen, inside)


@motif
def television(pen, colour=RED):
    screen = box(-39, -14, 60, 46, 11)
    glare = fill("M-40 14L-12 -16H2L-40 29Z", light(SKY))
    aerial = line("M-20 -43L0 -26L17 -45", INK, pen) + "".join(
        shape(ellipse(x, y, 4), GOLD, 0, pen) for x, y in ((-21, -43), (18, -45))
    )
    knobs = "".join(shape(ellipse(34, y, 5), GOLD, 0, pen * 0.8) for y in (-6, 9))
    return (
        aerial
        + tube("M-28 38L-32 46M28 38L32 46", WOOD, 4, pen)
        + shape("M-12 -22a12 10 0 0 1 24 0Z", STEEL, 0, pen)
        + shape(box(-48, -23, 96, 64, 14), colour, 4, pen)
        + shape(screen, SKY, 0, pen, glare)
        + play(-9, 9, 30, outline=pen * 0.8, colour=COIN)
        + knobs
        + line("M29 22H39M29 28H39", shade(shade(colour)), 3)
    )


@motif
def question_bubble(pen, colour=PAPER, ink=RED):
    path = "M-20 32A46 39 0 1 1 4 35Q-10 49 -31 50Q-21 43 -20 32Z"
    return shape(path, colour, 0, pen) + question_mark(0, -4, 56, outline=0, colour=ink)


@motif
def question_mark(pen, colour=WHITE):
    return tube("M-20 -22C-18 -48 22 -46 21 -21C20 -6 0 -6 0 11M0 39V39.1", colour, 18, pen)
