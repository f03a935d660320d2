"""The buttons that lead to other people: sharing and the leaderboard."""

from functools import partial

from art import motifs
from art.furniture import button, plate, round_button
from art.kit import BLUE, CREAM, GOLD, PURPLE, SAND, Picture, ellipse, group, shape, text
from art.motifs import spikes


def share_banner():
    """A banner with a rosette for the friend's face."""
    words = text("Bagikan", 22, -3, 35) + text("ke temanmu!", 22, 24, 23, GOLD, 2)
    return (
        button(340, 82, 26, BLUE, face=group(words, x=-14) + motifs.share(129, 0, 46), x=36, y=10)
        + shape(spikes(73, 50, 51, 42, 14, 6), GOLD, 3)
        + plate(ellipse(73, 50, 36), CREAM, SAND, -4, 2)
    )


def share_button():
    return (
        button(142, 66, 22, BLUE, face=text("Bagikan", 0, 13, 29), x=4, y=42)
        + shape(spikes(75, 31, 31, 25, 12, 4), GOLD, 2)
        + motifs.share(74, 31, 33)
    )


def leaderboard():
    """Leaves its top rows clear, for the button that lies right above it in the duel."""
    face = motifs.trophy(-60, -0.5, 23, outline=1.5) + text("Peringkat", 15, 5.5, 21, outline=2)
    return group(button(180, 34, 15, PURPLE, face=face, lip=4), y=4)


PICTURES = [
    Picture("images/share.png", 380, 100, share_banner),
    Picture("images/share2.png", 150, 110, share_button),
    Picture("images/leaderboard.png", 180, 38, leaderboard),
    Picture("images/leaderboard_small.png", 52, 52, partial(
        round_button, 48, PURPLE, face=motifs.trophy(0, 1, 28, outline=1.5), lip=4, x=2, y=3)),
]
