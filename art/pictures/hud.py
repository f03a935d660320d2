"""What keeps count while the player plays: coins, score, hearts, the bag, the timer and the progress dots."""

from functools import partial

from art import motifs
from art.furniture import plate, rounded, with_pressed
from art.kit import (
    AMBER, BLUE, CORAL, GOLD, GREEN, INK, PAPER, PURPLE, RED, SKY, WHITE, WOOD,
    Picture, box, ellipse, fill, group, light, line, shade, shape, text,
)
from art.motifs import NIGHT, motif, polygon, tube


def counter(w, h, emblem):
    """A plate for dark digits, with the emblem of what is counted over its left end."""
    return plate(rounded(h / 3, 3, w - h / 3 - 1, h - 6, 14), depth=-5) + emblem


def spinning_coin():
    return "".join(motifs.coin(16 + 32 * i, 16, 31, turn=turn) for i, turn in enumerate((0, 35, 62, 90, 118, 145)))


@motif
def school_bag(pen):
    """A backpack with two cards peeping out."""
    card = box(-11, -16, 22, 32, 4)
    cards = "".join(
        group(shape(card, PAPER, 0, pen, fill(box(-6, -11, 12, 22, 2), colour)), x=x, y=y, rotate=tilt)
        for x, y, tilt, colour in ((27, -26, 24, GREEN), (13, -30, 6, PURPLE))
    )
    body = "M-36 0Q-36 -30 -8 -30H8Q36 -30 36 0V33Q36 46 23 46H-23Q-36 46 -36 33Z"
    flap = "M-36 -4Q-35 -30 -8 -30H8Q35 -30 36 -4Q35 8 20 8H-20Q-35 8 -36 -4Z"
    buckles = "".join(shape(box(x, -1, 11, 15, 3.5), GOLD, 0, pen * 0.8) for x in (-23, 12))
    return (
        tube("M-20 -26Q-22 -42 -10 -42Q0 -42 0 -28", WOOD, 4, pen)
        + cards
        + shape(box(-46, 10, 92, 30, 9), shade(BLUE), 3, pen)
        + shape(body, BLUE, 4, pen)
        + shape(box(-22, 20, 44, 19, 7), AMBER, 3, pen * 0.8, line("M-13 27H13", INK, pen * 0.6))
        + shape(flap, RED, 4, pen, fill(motifs.spikes(0, -12, 11, 5.5, 5, 1.5), PAPER))
        + buckles
    )


def bag_button(size, pressed):
    if pressed:
        return school_bag(size / 2, size * 0.54, size * 0.88, rotate=-5)
    return school_bag(size / 2, size / 2, size * 0.98)


def count_badge(size):
    outline = motifs.outline_for(size)
    return plate(rounded(0.5, 0.5, size - 1, size - 1, size, outline), light(GOLD), AMBER, size / 9, outline)


def bag_full():
    """A shout that points up at the bag."""
    path = polygon([(2, 10), (60, 10), (69, 0), (77, 10), (88, 10), (88, 38), (2, 38)], 7)
    return plate(path, RED, shade(RED), 4, 2) + text("PENUH", 45, 31, 21, outline=1.5)


@motif
def hourglass(pen):
    glass = "M-25 -36H25C25 -10 6 -8 6 0C6 8 25 10 25 36H-25C-25 10 -6 8 -6 0C-6 -8 -25 -10 -25 -36Z"
    sand = fill("M-30 -19H30L3 0V16L28 36H-28L-3 16V0Z", AMBER)
    caps = "".join(shape(box(-33, y, 66, 13, 6), WOOD, 0, pen) for y in (-47, 34))
    return shape(glass, SKY, 0, pen, sand) + caps


def dial():
    return (
        shape(ellipse(45, 45, 43.5), CORAL, 2)
        + shape(ellipse(45, 45, 37.5), NIGHT, 0, 2)
        + plate(ellipse(45, 45, 22), depth=3, outline=2)
        + hourglass(45, 45, 31, rotate=12, outline=1.5)
    )


def segment(colour):
    return fill(polygon([(0.1, 0.5), (5.9, 0.5), (5.1, 11.5), (0.9, 11.5)], 2), colour)


def dot(colour, sign):
    return shape(ellipse(14, 14, 12.5), colour, 2, 2) + sign


PICTURES = [
    Picture("coin.png", 192, 32, spinning_coin),
    Picture("coin2.png", 48, 48, partial(motifs.coin, 24, 24, 48)),
    Picture("coin_counter.png", 120, 46, partial(counter, 120, 46, motifs.coin(21, 23, 42, outline=2.5))),
    Picture("images/score.png", 130, 38, partial(counter, 130, 38, motifs.star(19, 18.5, 37))),
    Picture("images/star.png", 26, 26, partial(motifs.star, 13, 13, 25)),
    Picture("hearth_on.png", 38, 35, partial(motifs.heart, 19, 17.5, 38)),
    Picture("hearth_off.png", 38, 35, partial(motifs.heart, 19, 17.5, 38, colour="#8a6a55", shine=False)),
    *with_pressed("items", 96, 96, partial(bag_button, 96)),
    *with_pressed("items_small", 48, 48, partial(bag_button, 48)),
    Picture("item_counter_bg.png", 26, 26, partial(count_badge, 26)),
    Picture("items_count.png", 44, 44, partial(count_badge, 44)),
    Picture("full.png", 90, 40, bag_full),
    Picture("timer.png", 90, 90, dial),
    Picture("timer_on.png", 6, 12, partial(segment, "#b4f05a")),
    Picture("timer_off.png", 6, 12, partial(segment, "#4b577a")),
    Picture("q_count.png", 28, 28, partial(plate, ellipse(14, 14, 10), depth=-4, outline=2)),
    Picture("q_count_correct.png", 28, 28, partial(dot, GREEN, motifs.tick(14, 14, 17, outline=0))),
    # The tournament marks the current question with this one too, so it says "look here" rather than "no".
    Picture("q_count_wrong.png", 28, 28, partial(dot, RED, line("M14 7.5V14.5M14 20V20.1", WHITE, 4))),
    Picture("q_count_cong.png", 28, 28, partial(dot, BLUE, fill(motifs.spikes(14, 14.5, 9, 4.5, 5, 1.5), WHITE))),
]
