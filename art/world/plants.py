"""Trees, bushes and whatever else grows or lies on the ground."""

import random

from art.kit import (
    AMBER, CORAL, CREAM, GOLD, INK, PINK, RED, SAND, WHITE, box, ellipse, fill, group, light, line, shade, shape,
)

from .forms import BARK, FOLIAGE, JUNGLE, LIME, PINE, STONE, THIN, bead, puff, shadow, stick


def crown(cx, cy, rx, ry, colour, seed=0, lobes=9):
    """A mass of leaves."""
    dice = random.Random(seed)
    spots = [(cx + rx * x + dice.uniform(-3, 3), cy + ry * y) for x, y in ((-0.55, 0), (0.05, -0.4), (0.2, 0.3))]
    marks = line("".join(f"M{x:.1f} {y:.1f}q2.5 4 5 0q2.5 4 5 0" for x, y in spots), shade(colour), 1.8)
    return shape(puff(cx, cy, rx, ry, lobes, seed), colour, min(6, ry / 3.5), inside=marks)


def blossom(x, y, colour, r=4):
    petals = puff(x, y, r, r, 5)
    return line(petals, INK, 2.6) + fill(petals, colour) + fill(ellipse(x, y, r * 0.42), AMBER)


def _trunk(width, height):
    w = width / 2
    path = f"M{-w - 7} 0Q{-w} -5 {-w} -18L{-w - 3} {-height}H{w + 3}"
    path += f"L{w} -18Q{w} -5 {w + 7} 0Q{w} 3 2 0Q{-w} 4 {-w - 7} 0Z"
    return shape(path, BARK, inside=line("M-2 -8v-10M3 -20v-9", shade(shade(BARK)), 1.5))


def tree(colour=FOLIAGE, fruit=None, seed=1):
    """A round shade tree, 112 high; `fruit` is a colour."""
    spots = ((-32, -56), (-14, -88), (4, -62), (20, -86), (34, -58), (-12, -48))
    return (
        shadow(40) + _trunk(15, 50)
        + crown(-24, -56, 27, 19, shade(colour), seed, 8) + crown(25, -56, 26, 19, shade(colour), seed + 1, 8)
        + crown(0, -77, 40, 29, colour, seed + 2, 10)
        + "".join(bead(x, y, 4, fruit, 5) for x, y in spots if fruit)
    )


def jungle_tree(colour=JUNGLE, seed=4):
    """A buttressed tree with tiers of leaves and hanging vines, 112 high."""
    vines = "".join(
        line(f"M{x} -56q-4 {drop / 2} 0 {drop}", shade(PINE), 2.2) + bead(x, drop - 55, 2.6, LIME, 4)
        for x, drop in ((-36, 30), (-22, 22), (32, 27))
    )
    return (
        shadow(44) + vines + _trunk(20, 56) + crown(0, -62, 52, 17, shade(colour), seed, 12)
        + crown(-12, -80, 36, 17, colour, seed + 1) + crown(14, -92, 29, 15, colour, seed + 2, 8)
    )


def banyan():
    """The great tree of a village square, 176 high."""
    roots = "".join(stick(f"M{x} -80q{x / 12} 40 0 {drop}", BARK, 3, THIN) for x, drop in
                    ((-62, 48), (-46, 74), (-32, 56), (34, 76), (50, 52), (64, 66)))
    clumps = ((-48, -94, 36, 24), (48, -94, 36, 24), (0, -88, 40, 22))
    tops = ((0, -144, 44, 24), (-36, -122, 38, 24), (34, -120, 40, 24))
    return (
        shadow(80) + roots + _trunk(38, 84)
        + "".join(crown(*clump, shade(JUNGLE), i) for i, clump in enumerate(clumps))
        + "".join(crown(*top, JUNGLE, i + 5) for i, top in enumerate(tops))
    )


def _frond(colour):
    path = "M0 0Q22 -24 52 4L42 1L40 7L32 0L28 7L21 0L16 6L11 1Z"
    return shape(path, colour, 2, 2.2, line("M2 -1Q24 -14 46 0", shade(shade(colour)), 1.3))


def palm(lean=10):
    """A coconut palm, 115 high."""
    rings = line("".join(f"M-20 {y}q20 5 46 0" for y in range(-76, -4, 10)), shade(shade("#c99a5b")), 1.4)
    trunk = f"M{-lean - 8} 0Q{-lean - 6} -46 -4 -80H5Q{-lean + 5} -44 {-lean + 9} 0Q{-lean} 4 {-lean - 8} 0Z"
    fronds = "".join(
        group(_frond(colour), y=-80, rotate=-turn if flip else turn, flip=flip, scale=size)
        for turn, colour, size in ((34, shade(FOLIAGE), 0.86), (-42, FOLIAGE, 0.8), (-4, FOLIAGE, 1.06))
        for flip in (False, True)
    )
    nuts = bead(-6, -76, 5.5, BARK) + bead(6, -75, 5.5, BARK) + bead(0, -81, 5.5, "#c2b13f")
    return shadow(28, x=-lean + 4) + shape(trunk, "#c99a5b", inside=rings) + fronds + nuts


def _leaf(length, width, colour):
    """A pointed leaf that stands on its stalk."""
    path = f"M0 0C{-width} {-length * 0.3} {-width} {-length * 0.8} 0 {-length}"
    path += f"C{width} {-length * 0.8} {width} {-length * 0.3} 0 0Z"
    rib = line(f"M0 0V{-length * 0.85}", shade(colour), 1.2)
    return shape(path, colour, width / 6, min(2, 0.6 + width / 8), rib)


def _fan(leaves, width, colour, y=0):
    """Leaves from one point, given as (turn, length), the outer ones darker."""
    return "".join(
        group(_leaf(length, width, shade(colour) if abs(turn) > 45 else colour), y=y, rotate=turn)
        for turn, length in leaves
    )


def banana():
    """A banana plant in fruit, 100 high and 60 wide."""
    leaves = ((-112, 30), (108, 30), (-58, 34), (56, 34), (-24, 50), (22, 52))
    bunch = "".join(stick(f"M{x} {y}q5 2 6 -5", GOLD, 3.4, 1.5) for y in (-27, -34) for x in (13, 8, 3))
    return shadow(20) + shape("M-7 0L-4 -52H4L7 0Q0 3 -7 0Z", "#b4c65a", 2) + _fan(leaves, 13, LIME, -50) + bunch


def bamboo():
    """A clump of bamboo, 112 high."""
    canes = ""
    for x, turn, height in ((-17, -14, 76), (17, 13, 80), (0, -1, 90)):
        nodes = line("".join(f"M-5 {-y}h10" for y in range(14, height, 17)), INK, 1.4)
        cane = shape(box(-5, -height, 10, height, 3), "#c3d65a", 1.5, 2.2, nodes)
        spray = _fan(((-116, 25), (112, 25), (-62, 26), (58, 26), (-4, 24)), 7.5, "#9fd84e", 4 - height)
        canes += group(cane, spray, x=x, rotate=turn)
    return shadow(34) + canes + group(_fan(((-70, 28), (70, 28), (-30, 22), (32, 22)), 8, LIME), y=2)


def pine(colour=PINE):
    """A mountain pine, 108 high and 58 wide."""
    tiers = "".join(
        shape(f"M0 {y - 44}Q{-w * 0.4} {y - 16} {-w} {y}q{w / 3} 7 {w * 2 / 3} 2q{w / 3} 7 {w * 2 / 3} 0"
              f"q{w / 3} 5 {w * 2 / 3} -2Q{w * 0.4} {y - 16} 0 {y - 44}Z", colour)
        for y, w in ((-22, 29), (-44, 24), (-65, 17))
    )
    return shadow(23) + _trunk(8, 26) + tiers


def bush(colour=FOLIAGE, bloom=None, seed=2):
    flowers = "".join(blossom(x, y, bloom) for x, y in ((-13, -17), (1, -29), (13, -15)) if bloom)
    return shadow(26) + crown(0, -18, 23, 16, colour, seed, 8) + flowers


def fern(colour=LIME):
    return shadow(20) + _fan(((-74, 28), (74, 28), (-40, 33), (40, 33), (0, 38)), 9, colour)


def flowers(colour=WHITE):
    spots = ((-15, -14), (3, -28), (14, -6))
    return "".join(
        line(f"M{x} {y}v11m0 0q-5 -1 -6 -5m6 5q5 -1 6 -5", shade(JUNGLE), 2) + blossom(x, y, colour) for x, y in spots
    )


def reeds():
    heads = "".join(
        line(f"M{x / 3} 0L{x} {y}", shade(JUNGLE), 2.2) + bead(x, y, 3, BARK, 7)
        for x, y in ((-11, -32), (2, -42), (13, -30))
    )
    return shadow(15) + heads + _fan(((-50, 25), (50, 25), (-14, 26), (18, 24)), 5, LIME)


def lotus():
    pad = shape("M0 0L13 -6A15 9 0 1 0 15 1Z", FOLIAGE, 1.5, THIN)
    petals = _fan(((-60, 12), (60, 12), (-28, 14), (28, 14), (0, 15)), 5, PINK, -18)
    return group(pad, x=-4, y=-18) + group(pad, x=11, y=-5, scale=0.7, flip=True) + group(petals, x=-5)


def rock(moss=False):
    cap = fill(puff(-6, -32, 18, 9, 7), LIME) if moss else line("M4 -26l4 9l-3 6", shade(shade(STONE)), 1.5)
    boulder = shape("M-23 -3Q-25 -16 -14 -27Q-2 -35 10 -29Q21 -20 20 -4Q0 4 -23 -3Z", STONE, 4, inside=cap)
    return shadow(26) + boulder + bead(19, -3, 8, STONE, 6)


def mushrooms():
    dots = "".join(fill(ellipse(x, y, 2.4, 2), WHITE) for x, y in ((-7, -17), (1, -23), (7, -16)))
    one = (
        shape(box(-4, -14, 8, 14, 3), CREAM, 1, 2)
        + shape("M-14 -13Q-12 -28 0 -28Q12 -28 14 -13Q0 -8 -14 -13Z", RED, 2, 2, dots)
    )
    return shadow(19) + group(one, x=-6, y=-2) + group(one, x=13, y=1, scale=0.68)


def _cut_end(x, y, rx, ry):
    return shape(ellipse(x, y, rx, ry), SAND, 0, inside=line(ellipse(x, y, rx / 2, ry / 2), BARK, 1.4))


def stump():
    return shadow(22) + _trunk(22, 22) + _cut_end(0, -23, 14, 6)


def log():
    grain = line("M-36 -16h22M-6 -9h30M4 -19h20", shade(shade(BARK)), 1.5) + fill(puff(-18, -27, 20, 6, 8), LIME)
    return shadow(52, 7) + shape(box(-48, -26, 92, 26, 11), BARK, inside=grain) + _cut_end(38, -13, 10, 13)


def rafflesia():
    """The giant flower of the forest floor."""
    petals = "".join(
        shape(ellipse(x, y, 13, 10), CORAL, 2, 2.2)
        + "".join(fill(ellipse(x + dx, y + dy, 1.7), CREAM) for dx, dy in ((-6, 0), (0, -4), (6, 1), (0, 5)))
        for x, y in ((0, -31), (-16, -22), (16, -22), (-10, -9), (10, -9))
    )
    return (
        shadow(27) + petals + bead(0, -20, 10, RED, 8)
        + bead(0, -21, 5.5, INK, 4) + fill(ellipse(0, -20, 2), light(GOLD))
    )
