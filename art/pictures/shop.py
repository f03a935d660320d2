"""The warung: its stall on the map, its awning and its shelves."""

from functools import partial

from art import motifs
from art.furniture import TIMBER, nail, plate, round_button, rounded, with_pressed
from art.kit import (
    AMBER, BAMBOO, BLUE, CORAL, GOLD, GREEN, INK, PAPER, PURPLE, SKY, WOOD,
    Picture, box, ellipse, fill, group, light, line, shade, shape, text,
)
from art.motifs import tube

CANVAS_SHADE = "#f1e3c8"
STRIPES = ((CORAL, shade(CORAL)), (PAPER, CANVAS_SHADE))


def awning(colour, edge):
    """One stripe, with the scallop that hangs from it; its sides meet the next stripe's."""
    cloth = "M0 -9H99V14C99 52 0 52 0 14Z"
    hem = motifs.dashes("M9 17C14 41 85 41 90 17", edge if colour == PAPER else light(colour), 2, 5, 5)
    folds = fill(box(84, 0, 15, 50, 0), edge, 0.6) + fill(box(6, 0, 9, 50, 0), light(colour), 0.45)
    return group(fill(cloth, INK, 0.16), y=6) + plate(cloth, colour, edge, 5, inside=folds + hem)


def showcase(pressed):
    """A timber case lined with cloth, for one card and its price."""
    sink = 4 if pressed else 0
    lining = plate(rounded(7, 7, 38, 33, 11, 2), GOLD if pressed else SKY, AMBER if pressed else "#93cde6", -5, 2)
    nails = "".join(nail(x, y) for x in (10, 42) for y in (10, 38))
    return plate(rounded(0, sink, 52, 52 - sink, 17), TIMBER, shade(WOOD), 7 - sink) + group(lining, nails, y=sink)


def stall():
    def stripe(i):
        top, hem = 14 + i * 13.6, 3 + i * 18
        return plate(f"M{top} 19h13.6L{hem + 18} 38a9 8 0 0 1 -18 0Z", *STRIPES[i % 2], depth=3, outline=2)

    jars = "".join(
        shape(box(x, 54, 13, 14, 4), SKY, 0, 1.5, fill(box(x, 60, 13, 9, 0), sweets))
        + shape(box(x + 1.5, 51, 10, 4, 1.5), CORAL, 0, 1.5)
        for x, sweets in ((21, motifs.COIN), (37, GREEN))
    )
    cards = "".join(
        group(shape(box(-6, -17, 12, 18, 2), PAPER, 0, 1.5, fill(box(-3.5, -14.5, 7, 13, 1), colour)),
              x=x, y=68, rotate=tilt)
        for x, tilt, colour in ((62, -10, PURPLE), (69, 12, BLUE))
    )
    slats = line("".join(f"M{x} 70V92" for x in range(21, 80, 9)), shade(shade(BAMBOO)), 1.5)
    return (
        fill(ellipse(48, 90, 45, 6), INK, 0.22)
        + fill(box(14, 36, 68, 36, 0), "#7a4a2a")
        + tube("M15 38V70M81 38V70", BAMBOO, 3, 2)
        + jars
        + cards
        + shape(box(12, 70, 72, 21, 3), BAMBOO, 2, 2, slats)
        + shape(box(7, 67, 82, 7, 3), WOOD, 1, 2)
        + motifs.coin(48, 82, 19)
        + "".join(stripe(i) for i in (0, 4, 1, 3, 2))
        + plate(rounded(19, 1, 58, 22, 7, 2), motifs.COIN, shade(motifs.COIN), 3, 2)
        + text("TOKO", 48, 17, 16, INK, 0)
    )


PICTURES = [
    Picture("images/shop_icon.png", 96, 96, stall),
    Picture("images/shop_roof1.png", 99, 50, partial(awning, *STRIPES[0])),
    Picture("images/shop_roof2.png", 99, 50, partial(awning, *STRIPES[1])),
    Picture("images/shop_plus.png", 44, 44, partial(round_button, 44, GREEN, face=motifs.cross(0, 0, 21, 45), lip=5)),
    *with_pressed("images/shop_item_btn", 52, 52, showcase),
]
