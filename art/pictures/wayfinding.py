"""What shows the way: the level map's stops, the maze's arrows and pointers, and the difficulty meter."""

from functools import partial

from art import motifs
from art.furniture import STONE, plate, round_button, rounded, with_pressed
from art.kit import (
    BLUE, GOLD, GREEN, INK, RED, WHITE,
    Picture, box, ellipse, fill, line, shade, shape, text,
)
from art.motifs import NIGHT, polar, polygon

METER_PIVOT = (150, 51)


def level_stop(colour=RED, base=GOLD, face="", pressed=False):
    """A button on a round base; the level's number lands on the middle of its top."""
    pedestal = plate(ellipse(38, 38, 36.5), base, shade(shade(base)), 5)
    return pedestal + round_button(62, colour, pressed, face, lip=5, x=7, y=4.5)


def meter():
    def at(radius, angle):
        return "{} {}".format(*polar(radius, angle, *METER_PIVOT))

    def sector(angle, colour):
        start, end = angle - 18, angle + 18
        path = f"M{at(48, start)}A48 48 0 0 1 {at(48, end)}L{at(22, end)}A22 22 0 0 0 {at(22, start)}Z"
        return shape(path, colour, 2, 2) + line(f"M{at(43, angle)}L{at(38, angle)}", WHITE)

    face = plate("M102 51A48 48 0 0 1 198 51V55Q198 66 187 66H113Q102 66 102 55Z", outline=2)
    sectors = "".join(sector(*mark) for mark in ((-54, GREEN), (-18, GOLD), (18, "#f8923a"), (54, RED)))
    labels = "".join(
        plate(rounded(x, 29, 96, 38, 16, 2), colour, shade(colour), 4, 2) + text(word, x + 48, 55, 25, outline=1.8)
        for x, colour, word in ((1, GREEN, "Mudah"), (203, RED, "Sulit"))
    )
    return face + sectors + labels


def needle():
    return shape(polygon([(9, 2), (13.5, 43), (4.5, 43)], 3), NIGHT, 0, 1.5) + shape(ellipse(9, 42.7, 7), GOLD, 1.5, 2)


def hero_pointer():
    return shape(ellipse(6, 6, 5), BLUE, 0, 1.5) + fill(ellipse(6, 6, 2), WHITE)


def examiner_pointer():
    return shape(polygon([(6, 0), (12, 6), (6, 12), (0, 6)], 2), RED, 0, 1.5)


def finish_pointer():
    return shape(box(1, 1, 10, 10, 2), WHITE, 0, 1.5, fill("M1 1H6V11H11V6H1Z", INK))


PICTURES = [
    *with_pressed("images/icon", 76, 76, level_stop),
    Picture("images/icon_locked.png", 76, 76, partial(level_stop, "#98a0ae", STONE, motifs.padlock(0, -1, 36))),
    Picture("arrow.png", 32, 32, partial(motifs.arrow, 16, 16.5, 30)),
    Picture("images/hero_pointer.png", 12, 12, hero_pointer),
    Picture("images/examiner_pointer.png", 12, 12, examiner_pointer),
    Picture("images/finish_pointer.png", 12, 12, finish_pointer),
    Picture("images/diff_meter.png", 300, 70, meter),
    Picture("images/diff_meter_arrow.png", 18, 52, needle),
]
