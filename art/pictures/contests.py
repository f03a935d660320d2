"""The furniture of the duel and the tournament."""

from functools import partial

from art import motifs
from art.furniture import PAPER_SHADE, glint, plate, rounded
from art.kit import (
    AMBER, BLUE, CLAY, CORAL, FLAME, GOLD, PAPER, RED, TEAL, WOOD,
    Picture, box, fill, group, light, line, shade, shape, text,
)
from art.motifs import kawung, motif, polygon, rays, spikes


def spotlight(path, x, y, colour, inside=""):
    """The sunburst that a contestant stands in front of."""
    return shape(path, colour, 0, 2, fill(rays(x, y, 160, 12), light(light(colour)), 0.7) + inside)


def podium():
    """A quiz-show booth: the bust stands on the desk, and the points show on its front."""
    cloth = fill(box(0, 132, 140, 24, 0), CLAY) + kawung(16, 147, 7, 1, 18, GOLD)
    return (
        shape(rounded(4, 0, 132, 170, 34), GOLD, 2)
        + spotlight(rounded(11, 7, 118, 160, 28), 70, 85, "#8fd3ee")
        + plate(rounded(5, 120, 130, 80, 13), CORAL, shade(CORAL), inside=cloth + line("M0 157H140", width=2))
        + shape(rounded(0, 123, 140, 14, 6), WOOD, 2)
        + plate(rounded(24, 162, 92, 32, 11, 2), depth=-4, outline=2)
    )


def opponent_card():
    """A portrait with the name on its lower strip, and batik cloth behind the fee.

    The game stands the bust on row 105 and writes the name just under it, so nothing is drawn between the two: an
    outline there would run through the bust's shirt or the tops of the letters.
    """
    cloth = kawung(15, 143, 6, 3, 24, light(TEAL))
    strip = fill(box(0, 105, 150, 40, 0), PAPER) + line("M0 105.5H150", PAPER_SHADE, 1.5)
    return (
        plate(rounded(3, 0, 144, 202, 18), TEAL, shade(shade(TEAL)), 6, inside=group(cloth, opacity=0.55))
        + spotlight(rounded(10, 7, 130, 125, 12), 75, 62, GOLD, strip)
    )


def score_box():
    band = fill("M0 0H140V44H0Z", light(GOLD)) + fill(box(0, 5, 140, 39, 0), GOLD) + line("M0 44H140", width=2)
    stars = "".join(fill(spikes(x, 65, 8, 4, 5, 1.5), GOLD) for x in (17, 123))
    return plate(rounded(0, 0, 140, 90, 16), depth=6, inside=band + stars) + glint(0, 0, 16)


def current_player():
    frame = rounded(2, 2, 56, 60, 12, 3)
    return fill(box(0, 0, 60, 64, 14), GOLD, 0.6) + plate(frame, GOLD, AMBER, outline=0) + line(frame, FLAME, 3)


def unknown_player():
    figure = "M6 42Q7 33 15 31A15.5 15.5 0 1 1 29 31Q37 33 38 42Z"
    return shape(figure, "#7f8bab", 2, 2) + motifs.question_mark(22, 18, 20, outline=0)


def tag(points, colour, caption, x, y, size):
    return plate(polygon(points, 4), colour, shade(colour), 3, 2) + text(caption, x, y, size, outline=1.3)


def tag_beside(colour, caption):
    """Points at the face that stands over the picture's right end."""
    return tag([(1, 1), (51, 1), (58, 17), (51, 33), (1, 33)], colour, caption, 27.5, 22.5, 18.5)


def tag_below(colour, caption):
    """Hangs under a score box, and points up at it."""
    return tag([(1, 7), (28, 7), (35, 0), (42, 7), (69, 7), (69, 29), (1, 29)], colour, caption, 35, 24, 19)


@motif
def versus(pen):
    letters = motifs.tube("M-29 -18L-18 14L-6 -20M28 -13C14 -24 1 -9 16 -1C33 8 21 25 7 15", PAPER, 9, pen)
    burst = shape(spikes(0, 0, 52, 38, 10, 3), RED, 4, pen, fill(spikes(0, 0, 39, 29, 10, 2), AMBER))
    return burst + group(letters, rotate=-5, y=1)


def crossed_out():
    """Two brush strokes, kept high so that the name below stays readable."""
    strokes = "M20 14Q18 6 27 6Q64 32 92 69Q93 76 86 75Q54 44 20 14Z"
    strokes += "M83 6Q92 5 90 14Q56 42 26 75Q18 76 19 69Q48 32 83 6Z"
    gleam = line("M23 10Q27 8 39 18M83 9L70 19", light(RED), 2.5)
    return line(strokes, width=7) + line(strokes, RED, 2) + fill(strokes, RED) + gleam


PICTURES = [
    Picture("duel_char_bg.png", 140, 200, podium),
    Picture("images/duel_opp_bg.png", 150, 204, opponent_card),
    Picture("images/cross.png", 110, 110, crossed_out),
    Picture("tur_score_box.png", 140, 90, score_box),
    Picture("turnament_player_hilite.png", 60, 64, current_player),
    Picture("player_unknown.png", 44, 44, unknown_player),
    Picture("lost.png", 40, 40, partial(motifs.cross, 20, 20, 44, outline=1.5, colour=RED, weight=11)),
    Picture("you.png", 70, 34, partial(tag_beside, RED, "Kamu")),
    Picture("you2.png", 70, 30, partial(tag_below, RED, "Kamu")),
    Picture("cpu.png", 70, 30, partial(tag_below, BLUE, "CPU")),
    Picture("turnament_vs.png", 36, 36, partial(versus, 18, 18, 34, outline=1.4)),
    Picture("turnament_vs2.png", 80, 70, partial(versus, 40, 35, 67)),
    # Pieces of it overlap at the bracket's corners, where an outline would show the joints.
    Picture("images/line.png", 8, 8, partial(fill, box(0, 1, 8, 6, 3), FLAME)),
]
