"""Things that people have put up or left about, and the start and finish of a maze."""

from art.kit import (
    AMBER, BAMBOO, BLUE, CLAY, CORAL, CREAM, FLAME, GOLD, GREEN, INK, RED, SKY, WHITE, WOOD,
    box, ellipse, fill, group, line, shade, shape, text,
)

from .animals import ripple
from .buildings import signboard, tiled_roof
from .forms import (
    BARK, DOORWAY, FOLIAGE, LIME, STONE, STRAW, THIN, WATER, bead, courses, eye, puff, shadow, slab, stick, uprights,
)
from .plants import crown, rock


def flagpole():
    flag = shape("M-12 -108q10 -5 20 0t20 0v26q-10 5 -20 0t-20 0Z", WHITE, 0, 2,
                 fill("M-12 -118h40v23q-10 5 -20 0t-20 0Z", RED))
    return shadow(18, x=-10) + flag + stick("M-12 -6V-110", WHITE, 2.6, THIN) + slab(-25, -9, 26, 10, STONE)


def pennant(colour=RED):
    """An umbul-umbul: a festive banner on a bent bamboo, 104 high."""
    cloth = shape("M-8 -22V-70Q-8 -98 16 -102Q6 -84 12 -66Q17 -44 6 -22Z", colour, 0, 2,
                  line("M-10 -36l30 -8M-10 -60l30 -8", WHITE, 7))
    return shadow(12, x=-7) + cloth + stick("M-8 0V-70Q-8 -98 16 -102", BAMBOO, 2.4, THIN)


def well():
    ring = slab(-22, -28, 44, 28, CLAY, 6, courses(-22, 22, -22, 0, shade(shade(CLAY)), 12, 8))
    mouth = bead(0, -28, 23, STONE, 8) + shape(ellipse(0, -28, 16, 4.5), WATER, 0, THIN)
    pail = line("M0 -68v16", INK, 1.5) + shape("M-6 -53h12l-2 11h-8Z", BLUE, 1, THIN)
    return shadow(27) + stick("M-19 -26V-70M19 -26V-70", WOOD, 3) + ring + mouth + pail + tiled_roof(29, 12, -66, -88)


def cart():
    """A meatball seller's cart, 104 wide and 96 high."""
    wheel = (
        bead(0, -14, 14, CREAM)
        + line("M-13 -14h26M0 -27v26M-9 -23l18 18M9 -23l-18 18", INK, 1.2) + bead(0, -14, 3, RED)
    )
    case = slab(-32, -80, 40, 28, SKY) + bead(-20, -59, 7, WHITE, 4) + bead(-4, -59, 7, GOLD, 4)
    pot = slab(14, -68, 19, 16, "#cfd4d6", 3) + bead(23.5, -69, 2.5, INK)
    return (
        shadow(44) + stick("M36 -44l16 -5M-30 -24V-1M36 -52V-84M-36 -52V-84", WOOD, 3, 2) + case + pot
        + slab(-40, -54, 80, 32, BLUE, 4) + text("BAKSO", 0, -35, 16, outline=1.5) + group(wheel, x=12, y=2)
        + shape("M-46 -80L-34 -95H34L46 -80Z", CORAL, 2)
    )


def laundry():
    shirt = shape("M-36 -42l-7 7l4 4l3 -2v15h17v-15l3 2l4 -4l-7 -7Z", WHITE, 1, THIN)
    dots = "".join(fill(ellipse(x, y, 1.8), CREAM) for x in (-2, 5, 12) for y in (-33, -25, -17))
    cloth = shape(box(-7, -40, 24, 29, 1), CLAY, 1, THIN, dots)
    shorts = shape("M23 -42h17l2 18h-8l-2 -8l-3 8h-8Z", RED, 1, THIN)
    posts = stick("M-50 0V-48M50 0V-48", BAMBOO, 3, 2)
    return shadow(52, 5) + line("M-50 -45Q0 -36 50 -45", INK, 1.5) + posts + shirt + cloth + shorts


def goal():
    net = uprights(-42, 42, 8, -46, -10, WHITE, 1.1) + line("M-46 -37h92M-46 -28h92M-46 -19h92M-46 -10h92", WHITE, 1.1)
    ball = bead(16, -4, 7, WHITE) + fill(puff(16, -4, 2.5, 2.5, 5), INK)
    return fill(box(-46, -46, 92, 38, 0), INK, 0.14) + net + stick("M-47 -2V-47H47V-2", WHITE, 3.5, 2) + ball


def pitch():
    """A football pitch seen from above, 430 wide and 170 high."""
    turf = box(-216, -172, 432, 172, 10)
    mown = "".join(fill(box(x, -172, 36, 172, 0), FOLIAGE, 0.35) for x in range(-216, 216, 72))
    chalk = box(-184, -160, 368, 148, 2) + "M0 -160V-12" + ellipse(0, -86, 30)
    net = (
        uprights(-204, -186, 6, -114, -58, WHITE, 1)
        + line("".join(f"M-206 {y}h22" for y in range(-108, -58, 7)), WHITE, 1)
    )
    end = line("M-184 -132h52v92h-52M-132 -104q18 18 0 36", WHITE, 3) + net + stick("M-184 -114h-22v56h22", WHITE, 3, 2)
    ball = shadow(9) + bead(0, -8, 9, WHITE) + fill(puff(0, -8, 3, 3, 5), INK)
    return (
        shape(turf, "#7cc44c", 0, 0, mown) + line(chalk, WHITE, 3) + end + group(end, flip=True)
        + group(ball, x=-58, y=-56)
    )


def bunting():
    """A string of red and white flags between two poles, 176 wide and 84 high."""
    flags = "".join(
        group(shape("M-8 0H8L0 19Z", WHITE if i % 2 else RED, 0, THIN), x=x, y=-62 - x * x / 360, rotate=-x / 3.5)
        for i, x in enumerate(range(-66, 67, 22))
    )
    poles = shadow(9, x=-84) + shadow(9, x=84) + stick("M-84 0V-84M84 0V-84", BAMBOO, 3, 2)
    return line("M-84 -82Q0 -42 84 -82", INK, 1.5) + flags + poles


def prize_pole():
    """The greasy pole of Independence Day, hung with prizes, 176 high."""
    prizes = "".join(
        line(f"M{x} -132V{y}", INK, 1.3) + shape(box(x - 8, y, 16, 16, 2), colour, 1.5, THIN, line(
            f"M{x} {y}v16M{x - 8} {y + 8}h16", CREAM, 2.5))
        for x, y, colour in ((-40, -118, BLUE), (-19, -106, CORAL), (19, -110, GREEN), (40, -120, AMBER))
    )
    flag = shape("M0 -176h26v18h-26Z", WHITE, 0, THIN, fill("M0 -176h26v9h-26Z", RED)) + line("M0 -140V-177")
    hoop = stick(ellipse(0, -134, 42, 8) + "M-42 -134H42", BAMBOO, 2.5, THIN)
    return bead(0, -4, 30, BARK, 9) + prizes + flag + hoop + slab(-6, -146, 12, 143, WOOD, 4)


def water_wheel():
    """A bamboo wheel that lifts water into the paddies, 108 high. It stands in the stream."""
    paddle = stick("M0 0V-44", BAMBOO, 2.5, THIN) + slab(-7, -50, 14, 10, WOOD)
    spokes = "".join(group(paddle, rotate=turn) for turn in range(12, 372, 45))
    wheel = group(spokes, stick(ellipse(0, 0, 34), BAMBOO, 4, 2), y=-62)
    foam = shape(puff(0, -17, 26, 6, 9), WHITE, 1, THIN)
    return wheel + stick("M-24 -12L0 -62L24 -12", WOOD, 4, 2) + bead(0, -62, 7, BARK) + foam


def stupa():
    """A latticed stone bell, 56 wide and 84 high."""
    holes = "".join(
        fill(f"M{x} {y - 4}l3 4l-3 4l-3 -4Z", DOORWAY)
        for y, xs in ((-26, (-13, -4, 5, 14)), (-38, (-9, 0, 9))) for x in xs
    )
    bell = shape("M-22 -16Q-21 -52 0 -52Q21 -52 22 -16Z", STONE, inside=holes + fill(puff(-16, -48, 12, 7, 6), LIME))
    spire = shape("M-5 -58L-2 -82H2L5 -58Z", STONE, 1, 2.2) + slab(-9, -60, 18, 10, STONE)
    return shadow(29) + spire + bell + slab(-24, -19, 48, 9, STONE, 4) + slab(-27, -10, 54, 11, STONE)


def ruin():
    """A stretch of broken wall, 108 wide and 50 high."""
    moss = fill(puff(-34, -46, 20, 9, 7) + puff(26, -22, 12, 6, 6), LIME)
    wall = shape(
        "M-50 0V-36h10v-12h32v12h16v12h24v12h12V0Z", STONE, inside=courses(-50, 50, -48, 0, shade(STONE), 20, 12) + moss
    )
    return shadow(54, 7) + wall + group(slab(-9, -6, 18, 12, STONE), x=46, y=-3, rotate=14)


def haystack():
    stalks = line("M-12 -26l-3 9M0 -32v9M11 -25l3 9M-18 -11l-1 7M-5 -14v9M8 -12l1 8", shade(shade(STRAW)), 1.5)
    heap = shape("M-25 -2Q-24 -36 0 -42Q24 -36 25 -2Q0 5 -25 -2Z", STRAW, 4, inside=stalks)
    return shadow(28) + stick("M0 -40v-9", WOOD, 2.5, THIN) + heap


def scarecrow():
    shirt = shape(
        "M-23 -58H23v12H11L13 -22l-7 -4l-6 5l-6 -5l-7 4L-11 -46H-23Z", CORAL, 2, 2.2, fill(box(1, -42, 8, 8, 1), GOLD)
    )
    head = bead(0, -67, 11, CREAM) + eye(-4, -67, 1.5) + eye(4, -67, 1.5) + line("M-4 -61h8M-2 -63v4M2 -63v4", INK, 1)
    hat = shape("M-24 -72L0 -91L24 -72Q0 -68 -24 -72Z", STRAW, 2, 2.2)
    return shadow(12) + stick("M0 0V-56M-27 -52H27", BAMBOO, 3.5, 2) + shirt + head + hat


def boat():
    hull = shape("M-54 -38Q-36 -26 0 -26Q36 -26 54 -38Q44 -8 22 -8H-22Q-44 -8 -54 -38Z", WOOD, 2,
                 inside=line("M-52 -30Q-34 -19 0 -19Q34 -19 52 -30", CORAL, 4))
    hold = shape("M-46 -33Q0 -42 46 -33Q0 -18 -46 -33Z", DOORWAY, 0, 2)
    return group(ripple(44), y=-10) + hold + hull + stick("M4 -44L24 -10", BAMBOO, 3, THIN)


def campfire():
    flame = shape("M0 -8Q-17 -12 -11 -28l5 4Q-6 -38 3 -45Q3 -34 11 -28Q17 -12 0 -8Z", FLAME, 0, 2,
                  fill("M0 -9Q-9 -14 0 -28Q9 -14 0 -9Z", GOLD))
    stones = "".join(bead(x, y, 6, STONE, 4.5) for x, y in ((-21, -7), (21, -7), (-12, -1), (12, -1), (0, 1)))
    return shadow(27) + stick("M-15 -14L14 -6M15 -14L-14 -6", BARK, 4, 2) + flame + stones


def waterfall():
    """A cliff with a fall, 184 wide and 176 high. Its foam belongs on the edge of a pool."""
    cracks = line("M-76 -96h26l6 8M-66 -52h24M44 -110h24M40 -66h22l8 8M-60 -124h18M52 -34h24", shade(shade(STONE)), 1.6)
    cliff = shape(
        "M-88 -4Q-92 -70 -76 -112Q-70 -148 -34 -150H34Q72 -148 78 -108Q92 -66 88 -4Z", STONE, 6, inside=cracks
    )
    streaks = line("M-16 -136v40M-2 -118v52M14 -140v30M18 -88v44M-18 -72v40M2 -48v26", WHITE, 3, 0.75)
    fall = shape("M-24 -148Q0 -156 24 -148Q30 -80 32 -4H-32Q-30 -80 -24 -148Z", WATER, inside=streaks)
    greens = (
        crown(-52, -146, 28, 16, FOLIAGE, 1) + crown(52, -144, 27, 17, LIME, 2)
        + crown(-70, -72, 14, 9, LIME, 3, 7)
    )
    boulders = group(rock(True), x=-63, y=2) + group(rock(), x=63, y=2, flip=True)
    return cliff + fall + greens + boulders + shape(puff(0, -6, 38, 10, 11), WHITE, 2, 2)


def _chequers(left, top, columns, rows, size):
    return "".join(
        fill(box(left + column * size, top + row * size, size, size, 0), INK if (row + column) % 2 else WHITE)
        for row in range(rows) for column in range(columns)
    )


def finish_gate():
    """A red-and-white village gate over a chequered mat, whose centre lies 22 above the origin."""
    bands = line("M-12 -26h24M-12 -54h24", RED, 13)
    pillar = (
        shadow(22) + slab(-10, -84, 20, 76, WHITE, inside=bands) + slab(-16, -13, 32, 14, STONE)
        + line("M0 -84v-30") + shape("M0 -114h24v16h-24Z", WHITE, 0, THIN, _chequers(0, -114, 3, 2, 8))
        + slab(-14, -90, 28, 9, GOLD)
    )
    mat = shape(box(-22, -44, 44, 44, 8), WHITE, 0, 2, _chequers(-22, -44, 4, 4, 11))
    board = shape("M-46 -98Q0 -126 46 -98V-70Q0 -88 -46 -70Z", RED) + text("FINIS", 0, -86, 22, outline=2)
    return mat + board + group(pillar, x=54) + group(pillar, x=-54, flip=True)


def start_post():
    """A pad with an arrow, whose centre lies 86 above the origin, and its sign."""
    pad = shape(ellipse(0, -86, 22), GREEN, 2) + shape("M0 -101l13 14h-7v14h-12v-14h-7Z", WHITE, 0, THIN)
    return pad + shadow(40, 6) + stick("M-26 -2V-24M26 -2V-24", WOOD, 4) + signboard("MULAI", -44, 42, AMBER, 20)
