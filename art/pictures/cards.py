"""The four power-up cards in their three sizes, and what goes with them."""

from functools import partial

from art import motifs
from art.furniture import plate, rounded
from art.kit import (
    BLUE, CORAL, CREAM, FLAME, GOLD, GREEN, INK, PAPER, PURPLE, WHITE,
    Picture, box, clipped, ellipse, fill, group, light, line, shade, shape, text,
)
from art.motifs import motif, polygon, rays, spikes

# An emblem leaves out its fine detail on the little card that lies in the maze.


def captioned(symbol, caption):
    return group(symbol, y=-14, scale=0.88) + text(caption, 0, 56, 35, outline=3)


@motif
def skip_question(pen, detailed):
    """Fast forward."""
    symbol = "".join(shape(polygon([(x, -44), (x + 62, 0), (x, 44)], 10), GOLD, 5, pen) for x in (-4, -46))
    return captioned(symbol, "PAS") if detailed else symbol


@motif
def skip_examiner(pen, detailed):
    symbol = motifs.bolt(-1, 0, 104, outline=pen)
    glitter = "".join(motifs.sparkle(*spot) for spot in ((-42, -32, 28), (40, 22, 24), (-40, 28, 14), (48, -38, 14)))
    return captioned(glitter + symbol, "SAKTI") if detailed else symbol


@motif
def fifty_fifty(pen, detailed):
    """A disc cut in two."""

    def half(side, colour):
        number = text("50", side * 22, 12, 35, INK, 0) if detailed else ""
        disc = shape(f"M0 -46A46 46 0 0 {int(side > 0)} 0 46Z", colour, 4, pen)
        return group(disc, number, x=side * 3.5, y=side * 7)

    return group(half(-1, PAPER), half(1, GOLD), rotate=8)


@motif
def ask_friend(pen, detailed):
    """A medallion for the friend's face, which the game lays over it."""
    medallion = shape(ellipse(0, 0, 50), CREAM, 0, pen)
    return medallion + (motifs.question_bubble(41, -56, 42, 10, outline=pen * 0.8, ink=BLUE) if detailed else "")


CARDS = {1: (GREEN, skip_question), 2: (PURPLE, skip_examiner), 3: (BLUE, fifty_fifty), 4: (CORAL, ask_friend)}


@motif
def card(pen, kind, detailed):
    colour, emblem = CARDS[kind]
    field = box(-34, -42, 68, 82, 6)
    return (
        plate(box(-41, -48.5, 82, 97, 11), depth=4, outline=pen)
        + clipped(field, fill(field, colour), fill(rays(0, 0, 80, 10), light(colour), 0.55))
        + line(field, shade(colour), 1.5)
        + emblem(0, 0, 60, outline=pen, detailed=detailed)
    )


def card_pictures(kind):
    for suffix, w, h in (("", 90, 100), ("_med", 80, 90), ("_item", 36, 40)):
        yield Picture(f"pu_{kind}{suffix}.png", w, h, partial(card, w / 2, h / 2, h - 2, kind=kind, detailed=h > 40))


def halo():
    """An orange sun with a pale heart, so that it shows on sand as well as on grass."""
    sun = spikes(38, 38, 38, 27, 12, 2)
    heart = fill(spikes(38, 38, 31, 23, 12, 2), GOLD) + fill(ellipse(38, 38, 22), CREAM)
    return fill(sun, "#f8923a") + line(sun, FLAME, 1.5) + heart


def friend_pointer():
    path = "M5 32L40 11A33.5 33.5 0 1 1 40 59L5 38Q1 35 5 32Z"
    return shape(path, CORAL, 3) + fill(ellipse(64, 35, 28), CREAM) + line("M15 33L30 24", WHITE, 2.5, 0.8)


def skill_bar(colour, depth):
    return plate(rounded(0, 0, 14, 14, 4, 1.5), colour, shade(colour), depth, 1.5)


PICTURES = [
    *(picture for kind in CARDS for picture in card_pictures(kind)),
    Picture("pu_hilite.png", 76, 76, halo),
    Picture("pu_4_answ.png", 110, 70, friend_pointer),
    Picture("pu_4_level_track.png", 14, 14, partial(skill_bar, "#e6d7b0", -3)),
    Picture("pu_4_level_bar.png", 14, 14, partial(skill_bar, GREEN, 3)),
]
