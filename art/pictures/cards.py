"""The four power-up cards in their three sizes, and what goes with them."""

from functools import partial

from art import motifs
from art.furniture import plate, rounded
from art.kit import (
    BLUE, CORAL, CREAM, GOLD, GREEN, INK, PAPER, PURPLE, WHITE,
    Picture, box, clipped, ellipse, fill, group, light, line, shade, shape, text,
)
from art.motifs import motif, polygon, rays

# An emblem leaves out its fine detail on the little card that lies in the maze.


@motif
def skip_question(pen, detailed):
    """An arrow that leaps over a question."""
    leap = (
        "M-50 22C-54 -30 -14 -56 22 -34L32 -47L50 0L-1 -3L9 -16C-14 -28 -36 -12 -38 22Q-44 28 -50 22Z"
        if detailed
        else polygon([(-46, -42), (0, -6), (0, -42), (54, 0), (0, 42), (0, 6), (-46, 42)], 5)
    )
    return (motifs.question_bubble(-1, 30, 56, outline=pen) if detailed else "") + shape(leap, GOLD, 4, pen)


@motif
def skip_examiner(pen, detailed):
    glitter = ((-35, -32, 26), (35, 28, 24), (-35, 34, 14), (42, -38, 14)) if detailed else ()
    return "".join(motifs.sparkle(*spot) for spot in glitter) + motifs.bolt(-1, 0, 110, outline=pen)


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
    fade = (
        '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">'
        f'<stop offset="0.5" stop-color="{WHITE}"/><stop offset="0.8" stop-color="#ffee80" stop-opacity="0.9"/>'
        f'<stop offset="1" stop-color="{GOLD}" stop-opacity="0"/></radialGradient>'
    )
    return fade + fill(ellipse(32, 32, 30), "url(#fade)", 0.3) + fill(rays(32, 32, 32, 10), "url(#fade)")


def friend_pointer():
    path = "M5 32L40 11A33.5 33.5 0 1 1 40 59L5 38Q1 35 5 32Z"
    return shape(path, CORAL, 3) + fill(ellipse(64, 35, 28), CREAM) + line("M15 33L30 24", WHITE, 2.5, 0.8)


PICTURES = [
    *(picture for kind in CARDS for picture in card_pictures(kind)),
    Picture("pu_hilite.png", 64, 64, halo),
    Picture("pu_4_answ.png", 110, 70, friend_pointer),
    Picture("pu_4_level_track.png", 14, 14, partial(plate, rounded(0, 0, 14, 14, 4, 1.5), depth=-3, outline=1.5,
                                                    colour="#e6d7b0", edge="#c9b584")),
    Picture("pu_4_level_bar.png", 14, 14, partial(plate, rounded(0, 0, 14, 14, 4, 1.5), GREEN, shade(GREEN), 3, 1.5)),
]
