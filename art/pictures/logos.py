"""The game's logo and icon, and the word marks of its makers."""

from art import lettering, motifs
from art.cast import hair
from art.cast.figure import head
from art.cast.pen import placed
from art.cast.people import GIMO
from art.kit import (AMBER, BLUE, CORAL, CREAM, GOLD, GRASS, GREEN, LEAF, WHITE, Picture, box, fill, group, line,
                     shape)
from art.landscape import sunburst


def _logo():
    """Centred on the origin, 300 wide. The last letter wears Gimo's cap, and a star dots the i."""
    word = lettering.chunky("Gımo", (CORAL, AMBER, GREEN, BLUE), weight=25, bounce=1.5, edge=3)
    cap = placed(hair.cap(), x=108, y=-25, scale=1.08, rotate=11, outline=3)
    return group(word, cap, motifs.star(-38, -85, 52, rotate=10, outline=3.2), y=42)


def _title():
    glints = motifs.sparkle(280, 44, 26) + motifs.sparkle(254, 26, 14)
    return group(_logo(), x=230, y=98, scale=1.32) + glints


def _app_icon():
    tile = shape(box(3, 3, 122, 122, 28), GOLD, 4, 3, sunburst(64, 70, 110, CREAM, 0.9, 10))
    return tile + placed(head(GIMO, GIMO.calm), x=62, y=74, scale=1.27, outline=3, rotate=-5)


def _vanto():
    """A kite on the wind."""
    sail = fill("M0 -38L28 -10H0ZM0 34L-28 -10H0Z", GOLD) + fill("M0 -38L-28 -10H0ZM0 34L28 -10H0Z", CORAL)
    kite = group(sail, line("M0 34C-2 56 26 44 40 48", GOLD, 3), x=44, y=48, rotate=16)
    swoosh = line("M68 104C120 114 200 94 304 102", GOLD, 3)
    return kite + swoosh + group(lettering.plain("Vanto", WHITE), x=195, y=82, scale=0.66)


def _rimbalu():
    """A sprig from the forest."""

    def leaf(colour, **place):
        veins = line("M0 -4V-56M0 -20l-9 -10M0 -20l9 -10M0 -36l-7 -8M0 -36l7 -8", LEAF, 2)
        return group(fill("M0 0C-26 -18 -20 -50 0 -72C20 -50 26 -18 0 0Z", colour), veins, x=160, y=52, **place)

    sprig = leaf(GREEN, rotate=-58, scale=0.58) + leaf(GREEN, rotate=58, scale=0.58) + leaf(GRASS, scale=0.7)
    return sprig + group(lettering.plain("Rimbalu", CREAM), x=160, y=110, scale=0.58)


PICTURES = [
    Picture("images/title.png", 460, 200, _title),
    Picture("images/badge.png", 200, 110, lambda: group(_logo(), x=100, y=56, scale=0.58)),
    Picture("images/app_icon.png", 128, 128, _app_icon),
    Picture("images/logo_vanto.png", 320, 120, _vanto),
    Picture("images/logo_rimbalu.png", 320, 120, _rimbalu),
]
