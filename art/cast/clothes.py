"""What people wear. Patterns and trimmings are drawn large, and the body's shape cuts them to fit."""

from typing import NamedTuple

from art.kit import (AMBER, BLUE, CORAL, CREAM, GOLD, GREEN, INK, PAPER, PINK, PURPLE, RED, WHITE, box, ellipse, fill,
                     group, line, shade, shape)
from art.motifs import sparkle

from .pen import mirrored, star

NAVY, KHAKI, SCHOOL_WHITE, SATCHEL = "#3f568c", "#cfa864", "#f7f7f4", "#3f8fd2"


class Outfit(NamedTuple):
    colour: str
    trimmings: str
    pattern: str = ""
    trousers: str = NAVY
    long_sleeves: bool = False
    long_legs: bool = False


def _collar(colour):
    return mirrored(shape("M0 35L10 26L16 30L9.5 41Z", colour, 0, 1.7))


def _neckband(colour):
    return shape("M-14 27Q0 40 14 27L17 30Q0 47 -17 30Z", colour, 0, 1.6)


def _placket(colour):
    return line("M0 36V100", INK, 1.3) + fill("".join(ellipse(3.2, y, 1.4) for y in range(44, 96, 9)), colour)


def _scatter(motif, step):
    """A motif repeated in staggered rows over the whole body."""
    return "".join(motif(x + row % 2 * step / 2, y)
                   for row, y in enumerate(range(26, 90, step)) for x in range(-48, 48, step))


def school_uniform():
    tie = shape("M-3 35H3L2 39L5 54L0 59L-5 54L-2 39Z", RED, 0, 1.5)
    straps = mirrored(shape("M16 28L23 30Q21 50 25 66L19 68Q14 50 16 28Z", SATCHEL, 0, 1.6))
    return Outfit(SCHOOL_WHITE, tie + straps + _collar(WHITE), trousers=RED)


def striped_shirt():
    stripes = line("".join(f"M-50 {y}Q0 {y + 5} 50 {y}" for y in range(32, 84, 10)), CREAM, 4.4)
    return Outfit(GREEN, _neckband(CREAM), stripes)


def dungarees():
    bib = shape("M-17 44H17L20 90H-20Z", BLUE, 0, 1.7)
    braces = mirrored(shape("M14 27L21 29L16 47H10Z", BLUE, 0, 1.6), shape(ellipse(13, 47, 2.3), GOLD, 0, 1.2))
    return Outfit(AMBER, _neckband(shade(AMBER)) + bib + braces, trousers=BLUE)


def lurik():
    stripes = "".join(line(f"M{x} 10V90", "#d9a55a", 1.6) + line(f"M{x + 3} 10V90", "#3f2a1e", 1.6)
                      for x in range(-48, 48, 7))
    return Outfit("#7a5232", _placket(GOLD) + _neckband("#3f2a1e"), stripes, "#3f3540", True, True)


def tracksuit():
    piping = mirrored(line("M14 29Q28 34 31 56", WHITE, 2.4))
    return Outfit(CORAL, piping + line("M0 36V90", WHITE, 2), long_sleeves=True, long_legs=True)


def hoodie():
    hood = mirrored(shape("M0 39Q8 32 12 25Q24 26 23 33Q14 43 0 39Z", shade(PURPLE), 0, 1.7))
    return Outfit(PURPLE, hood + mirrored(line("M6 41v9", WHITE, 1.8)), long_sleeves=True, long_legs=True)


def pullover():
    diamonds = _scatter(lambda x, y: fill(star(x, y, 4, 2, 0.8), WHITE, 0.3), 11)
    return Outfit(BLUE, _neckband(NAVY) + _collar(WHITE), diamonds, long_sleeves=True, long_legs=True)


def batik():
    kawung = _scatter(lambda x, y: sparkle(x, y, 12, colour=CREAM) + fill(ellipse(x, y, 1.2), INK), 11)
    return Outfit("#d9682e", _placket(CREAM) + _collar("#8a3c1c"), kawung, "#3f3540", long_legs=True)


def dotted_dress():
    collar = mirrored(shape("M0 34L10 26Q20 29 17 37Q8 46 0 34Z", WHITE, 0, 1.7))
    return Outfit(GOLD, collar, _scatter(lambda x, y: fill(ellipse(x, y, 1.9), CORAL), 9), CORAL)


def star_shirt():
    return Outfit(PINK, _neckband(WHITE) + shape(star(0, 47, 6.5), GOLD, 0, 1.3), trousers=PURPLE)


def kebaya():
    blossoms = _scatter(lambda x, y: fill(star(x, y, 3, 5, 0.6), PINK), 10)
    lapels = shape("M-8 40H8V90H-8Z", CREAM, 0, 1.4) + mirrored(shape("M9 26L15 29L8 48V90H3V46Z", GOLD, 0, 1.4))
    return Outfit("#c23d78", lapels, blossoms, "#8a4f28", True, True)


def khaki_uniform():
    pocket = shape(box(9, 50, 14, 13, 2), KHAKI, 0, 1.4, line("M9 54.5H23", INK, 1.2))
    epaulette = shape("M17 29L30 35L28 39L15 33Z", shade(shade(KHAKI)), 0, 1.4)
    badges = shape(box(-23, 44, 14, 4, 1), "#352b36", 0, 1) + shape(ellipse(16, 45.5, 2.6), GOLD, 0, 1.1)
    trimmings = _placket(INK) + mirrored(pocket, epaulette) + badges + group(_collar(KHAKI), y=2)
    return Outfit(KHAKI, trimmings, trousers="#a9813f", long_legs=True)


def waistcoat(colour):
    fronts = mirrored(shape("M12 26L26 30Q22 50 40 60V100H6Q5 50 12 26Z", colour, 0, 1.7))
    return Outfit(PAPER, _neckband(GOLD) + fronts, trousers="#3f3540", long_legs=True)
