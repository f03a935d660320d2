"""Hair and headwear. Each style has a part behind the face and a part in front of it."""

from typing import NamedTuple

from art.kit import (AMBER, BLUE, CORAL, CREAM, GOLD, INK, PAPER, PINK, RED, TEAL, WHITE, box, ellipse, fill, group,
                     light, line, shade, shape)
from art.motifs import polar

from .pen import flower, merged, mirrored

BLACK, BROWN, AUBURN, CHESTNUT, SILVER = "#352b36", "#5d3826", "#80452a", "#6f4029", "#b8b4b8"


class Style(NamedTuple):
    front: str
    behind: str = ""
    over: str = ""  # lies over the eyes and the mouth: glasses, a moustache


def locks(path, colour=BLACK, sheen="", strands=""):
    marks = line(sheen, light(colour), 2.6, 0.75) + line(strands, light(colour), 1.2, 0.55)
    return shape(path, colour, 0, inside=marks)


def _sideburns(colour=BLACK):
    return mirrored(locks("M22 -26L33 -22Q35 -10 32 1Q28 -3 27 -11Q23 -16 22 -26Z", colour))


def _glasses(lens, bridge):
    glass = fill(lens, WHITE, 0.16) + line(lens, INK, 2.3) + line("M25.5 1L32 -2", INK, 2)
    return mirrored(glass) + line(bridge, INK, 2.2)


CAP_CROWN = "M-34 -13C-37 -39 -19 -47 0 -47C19 -47 37 -39 34 -13Q0 -27 -34 -13Z"
CAP_BUTTON = shape(ellipse(0, -47, 4.2, 2.8), RED, 0, 2)


def cap():
    panel = shape("M-19 -18Q-19 -42 1 -48Q22 -42 22 -18Z", PAPER, 2, 1.5)
    emblem = shape("M1.5 -40.5l5.6 3.6l-2 6.2h-7.2l-2 -6.2Z", GOLD, 0, 1.3, fill(ellipse(1.5, -35.2, 1.8), BLUE))
    peak = shape("M-35 -16C-24 -31 24 -34 41 -21Q44 -15 37 -15.5C16 -23 -14 -22 -32 -13Q-36 -12 -35 -16Z", RED, 2)
    return CAP_BUTTON + shape(CAP_CROWN, RED, inside=panel + emblem) + peak


def school_cap():
    return Style(_sideburns() + locks("M-27 -22H26L21 -13L15 -18L6 -11.5L4 -17L-4 -12L-6 -18L-24 -13Z") + cap())


def spikes():
    path = ("M-32 1L-35 -12L-43 -19L-34 -24L-39 -38L-25 -35L-22 -48L-10 -39L1 -50L9 -39L24 -48L25 -35L40 -37L34 -24"
            "L43 -17L35 -12L32 1L26 -16L19 -20L15 -15L8 -22L1 -14L-5 -22L-13 -16L-18 -21L-26 -16Z")
    freckles = mirrored(fill(ellipse(20, 15, 0.9) + ellipse(24, 13.5, 0.9) + ellipse(24, 17, 0.9), AUBURN))
    return Style(locks(path, BLACK, "M-27 -28l5 2M-18 -37l4 6M0 -41v8M18 -38l-4 6"), over=freckles)


def bald():
    shine = group(fill(ellipse(0, 0, 9, 4) + ellipse(14, 1, 2.6), WHITE, 0.6), x=-16, y=-28, rotate=-28)
    return Style(shine + line("M1 -39Q-3 -47 4 -48Q9 -47 6 -43.5", INK, 2))


def blangkon():
    cloth = "#c9823a"
    dots = "".join(ellipse(x + y % 2 * 4, y, 1.3) for x in range(-36, 36, 8) for y in range(-45, -10, 7))
    folds = mirrored(line("M0 -24Q20 -27 36 -15M-8 -27Q16 -37 35 -24", INK, 1.4))
    band = mirrored(line("M0 -24Q20 -21 33 -9", CREAM, 3))
    wrap = "M-34 -5C-39 -36 -20 -44 0 -44C20 -44 39 -36 34 -5Q22 -19 0 -22Q-22 -19 -34 -5Z"
    tails = shape("M26 -20Q36 -34 44 -30Q44 -20 36 -15Q44 -14 44 -7Q36 -3 28 -10Z", cloth, 2)
    moustache = mirrored(fill("M1 15.2Q7 14 12 16.4Q16 17 17 12.6Q19 20 11.5 19Q6 18 1 17.4Z", BLACK))
    return Style(shape(wrap, cloth, inside=fill(dots, CREAM, 0.85) + folds + band), tails, moustache)


def hijab():
    hood = "M0 -46C24 -46 39 -30 39 -4C39 14 35 22 28 29Q28 39 2 41Q-28 39 -28 29C-35 24 -39 14 -39 -4"
    hood += "C-39 -30 -24 -46 0 -46Z"
    opening = "M0 -27C-17 -27 -30 -14 -30 4C-30 20 -16 30 0 30C16 30 30 20 30 4C30 -14 17 -27 0 -27Z"
    folds = line("M-22 30Q-8 38 12 35M23 29Q21 32 17 33.5M0 -45V-29", shade(shade(TEAL)), 1.5)
    stripes = line("M-35 -6Q-33 -30 -13 -38", WHITE, 2.4)
    undercap = fill("M-30 -8Q0 -30 30 -8V-30H-30Z", PAPER) + line("M-28 -9.5Q0 -28.5 28 -9.5", INK, 1.5)
    return Style(undercap + shape(hood + opening, TEAL, 2.5, inside=folds + stripes))


def curls():
    def mop(centres, radius, core=""):
        twirls = "".join(f"M{x - 4} {y}a4 4 0 0 1 6 -3" for x, y in centres)
        balls = [ellipse(x, y, radius) for x, y in centres]
        return merged([core] + balls, CHESTNUT, 0, line(twirls, light(CHESTNUT), 1.5))

    crown = mop([polar(31, angle, 0, -8) for angle in range(-96, 97, 24)], 10.5, ellipse(0, -10, 32))
    fringe = mop([(-25, -20), (-15, -25), (-3, -26), (9, -26), (19, -24), (27, -18)], 7.5)
    band = shape("M-39 -2C-42 -54 42 -54 39 -2H34C36 -46 -36 -46 -34 -2Z", AMBER, 0, 2)
    cups = mirrored(shape(box(33, -6, 10, 21, 5), AMBER, 1.5), shape(box(28.5, -9, 8, 27, 4), CORAL, 1.5))
    return Style(fringe + band + cups, crown)


def peci():
    trim = line("M-33 -24Q0 -32 33 -24", GOLD, 1.8) + line("M-22 -42l-2 11", light(BLACK), 3, 0.7)
    hat = shape("M-32 -18L-29 -43Q0 -51 29 -43L32 -18Q0 -26 -32 -18Z", "#2c2a40", 0, inside=trim)
    return Style(_sideburns() + hat, over=_glasses(ellipse(14.5, 3.5, 11.6), "M-3 2Q0 -0.5 3 2"))


def quiff():
    path = ("M-32 2C-37 -14 -36 -28 -27 -33C-24 -48 -4 -51 12 -47C24 -44 34 -43 41 -47C45 -38 40 -29 33 -25"
            "Q36 -10 32 2Q27 -6 26 -19C14 -14 -6 -19 -17 -24Q-27 -18 -27 -8Z")
    sweep = "M-16 -28C-4 -30 18 -20 33 -31M-10 -34C4 -37 20 -29 34 -38"
    return Style(locks(path, BLACK, "M-20 -36Q-12 -46 6 -42", sweep))


def _parted(colour, sheen):
    path = "M-33 4C-40 -28 -22 -41 0 -40C22 -41 40 -28 33 4Q28 -4 27 -11Q10 -15 0 -27Q-10 -15 -27 -11Q-28 -4 -33 4Z"
    return locks(path, colour, sheen, "M0 -39V-28M6 -30Q14 -20 28 -17M-6 -30Q-14 -20 -28 -17")


def braids():
    plait = "".join(shape(ellipse(x, y, r, r - 0.5), BLACK, 0, 2, line(f"M{x - 3} {y - 1}l4 3", light(BLACK), 1.3))
                    for x, y, r in ((39, 25, 5.4), (38, 18, 6.2), (35, 10, 6.6)))
    tuft = locks("M39 30Q33 35 39 40Q45 36 41 30Z")
    bow = mirrored(shape("M0 0C5 -9 10 -6 10 0C10 6 5 9 0 0Z", CORAL, 0, 1.7)) + shape(ellipse(0, 0, 2.6), RED, 0, 1.5)
    ribbons = mirrored(group(bow, x=29, y=-28, rotate=42, scale=1.3))
    tie = shape(box(35.5, 28, 8, 4, 2), RED, 0, 1.6)
    return Style(_parted(BLACK, "M-22 -28Q-16 -35 -8 -35") + ribbons, mirrored(tuft, plait, tie))


def bob():
    behind = locks("M0 -42C30 -42 41 -22 41 4Q45 22 36 28Q28 31 20 27H-20Q-28 31 -36 28Q-45 22 -41 4"
                   "C-41 -22 -30 -42 0 -42Z", shade(AUBURN))
    path = ("M0 -43C30 -43 41 -22 41 4Q44 22 30 27Q32 6 27 -14Q20 -16 13 -16L11 -23L8 -16H-8L-11 -22L-13 -16"
            "Q-20 -16 -27 -14Q-32 6 -30 27Q-44 22 -41 4C-41 -22 -30 -43 0 -43Z")
    front = locks(path, AUBURN, "M-29 -23Q-22 -34 -10 -36M-3 -37h4", "M-36 -4Q-37 10 -35 19M36 -4Q37 10 35 19")
    return Style(front + flower(27, -27, 12, PINK, GOLD), behind)


def bun():
    pin = shape("M-22 -47L20 -37L19 -34Z", GOLD, 0, 1.6) + shape(ellipse(-22, -46, 3), CORAL, 0, 1.6)
    knot = locks(ellipse(0, -39, 15, 10.5), BLACK, "M-9 -43Q-4 -47 3 -46")
    swept = locks("M-33 3C-39 -26 -22 -37 0 -37C22 -37 39 -26 33 3Q27 -6 26 -18H-26Q-27 -6 -33 3Z", BLACK,
                  "M-17 -31Q-11 -34 -5 -33.5")
    stripe = line("M-35 -14.5Q0 -30 35 -14.5", RED, 2.4)
    band = shape("M-33 -20Q0 -34 33 -20L34.5 -10.5Q0 -25 -34.5 -10.5Z", PAPER, 0, 2, stripe)
    earrings = mirrored(shape(ellipse(34, 14, 2.6), GOLD, 0, 1.4))
    return Style(swept + band + earrings, pin + knot)


def _thick_moustache(colour):
    path = "M0 15Q8 11.5 15 16Q20 19 24 16Q23 26 12 24Q4 23 0 19.5"
    path += "Q-4 23 -12 24Q-23 26 -24 16Q-20 19 -15 16Q-8 11.5 0 15Z"
    return shape(path, colour, 0, 1.6, mirrored(line("M6 17Q10 17 14 20.5", light(colour), 1.1, 0.7)))


def side_parting():
    temples = mirrored(locks("M27 -20L34 -22Q36 -10 32 2L28 -1Z", SILVER))
    path = ("M-33 -13C-39 -30 -30 -39 -19 -39C-8 -50 22 -49 30 -37Q39 -30 33 -13Q27 -17 25 -26"
            "C12 -22 -6 -25 -16 -31Q-26 -26 -27 -17Z")
    hair = locks(path, BLACK, "M-9 -39Q4 -45 18 -40", "M-18 -38L-16 -31M-8 -33Q8 -35 24 -31")
    return Style(temples + hair, over=_thick_moustache(BLACK))


def caping():
    """The farmer's conical hat, over a white moustache."""
    straw = "#e8c46c"
    weave = line("".join(f"M0 -52L{x} -14" for x in range(-40, 41, 16)) + "M-26 -35Q0 -29 26 -35", shade(straw), 1.4)
    hat = shape("M0 -50Q3 -50 52 -19Q54 -14 46 -15Q0 -25 -46 -15Q-54 -14 -52 -19Q-3 -50 0 -50Z", straw, inside=weave)
    lining = shape(ellipse(0, -15, 50, 9), shade(shade(straw)), 0)
    return Style(_sideburns(SILVER) + hat, lining, _thick_moustache("#ece8e4"))


def beret():
    waves = merged([ellipse(side * x, y, 9.5) for side in (-1, 1) for x, y in ((31, -10), (34, 3), (33, 16), (27, 26))],
                   BROWN, 0)
    fringe = locks("M-33 0Q-36 -24 -20 -30H24Q36 -22 33 0Q27 -8 25 -18Q14 -20 8 -25Q-6 -14 -26 -13Z", BROWN)
    hat = "M-33 -21C-52 -28 -36 -47 -4 -47C22 -48 40 -38 33 -22Q2 -35 -33 -21Z"
    return Style(fringe + shape(box(-3, -52, 5, 8, 2), RED, 0, 2) + shape(hat, RED), waves)
