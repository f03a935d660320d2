"""Dialog frames and plates. Most are stretched, so their ornament keeps to the corners."""

from art.furniture import PAPER_SHADE, TIMBER, glint, nail, plate, rounded
from art.kit import (
    AMBER, GOLD, INK, SAND, WHITE, WOOD,
    Picture, box, clipped, fill, light, line, shade,
)
from art.motifs import dashes, kawung


def dialog():
    """A notice board: a timber frame, a golden title band and a sheet of paper."""
    frame, band = rounded(0, 0, 433, 130, 26), "M0 0H433V67H0Z"
    title = (
        fill(band, light(GOLD))
        + fill(box(0, 6, 433, 90, 26), GOLD)
        + fill("M0 60H433V68H0Z", AMBER)
        + kawung(20, 35, 1, 1, 19, AMBER)
        + glint(0, 0, 26)
    )
    sheet = plate(rounded(10, 40, 413, 76, 16, 2), depth=0, outline=2, inside=fill("M0 60H433V74H0Z", PAPER_SHADE))
    return (
        plate(frame, TIMBER, WOOD, 6, 0, sheet + clipped(band, title) + line("M0 67H433"))
        + line(frame)
        + nail(14, 115)
        + nail(419, 115)
    )


def balloon():
    path = (
        "M26 1.25H122A24.75 24.75 0 0 1 146.75 26V69A24.75 24.75 0 0 1 122 93.75H71Q68 106 75 116Q50 113 41 93.75"
        "H26A24.75 24.75 0 0 1 1.25 69V26A24.75 24.75 0 0 1 26 1.25Z"
    )
    return plate(path, depth=6)


def top_bar():
    """A plank with its shadow; it is stretched sideways, so it is all stripes."""
    stripes = ((0, 56, INK, 0.2), (0, 54, INK, 1), (0, 52, TIMBER, 1), (0, 47, SAND, 1), (0, 20, light(SAND), 0.6))
    return "".join(fill(box(0, y, 64, height, 0), colour, opacity) for y, height, colour, opacity in stripes)


def dark_plate(w, h, radius, colour):
    return plate(rounded(0, 0, w, h, radius, 2), colour, shade(shade(colour)), 4, 2)


def card_slot():
    """A stitched pocket of the bag."""
    stitches = dashes(box(9, 11, 94, 84, 11), "#d3b06a", 2, 5, 5.2)
    pattern = kawung(56, 54, 1, 1, 46, SAND)
    pocket = rounded(1, 1, 110, 102, 18)
    return plate(pocket, "#f8e7b8", "#e2c483", -5, 0, stitches + pattern) + line(pocket, "#c39a55", 2)


PICTURES = [
    Picture("dialog1.png", 433, 130, dialog),
    Picture("dialog_baloon.png", 148, 118, balloon),
    Picture("round_rect.png", 58, 58, lambda: plate(rounded(0, 0, 58, 58, 19), depth=7)),
    Picture("round_rect2.png", 24, 24, lambda: plate(rounded(0, 0, 24, 24, 9.5, 2), WHITE, "#dcd6cc", 4, 2)),
    Picture("images/ms_entry_bg.png", 44, 44, lambda: plate(rounded(0, 0, 44, 44, 19), GOLD, AMBER)),
    Picture("top_panel.png", 64, 56, top_bar),
    Picture("separator.png", 420, 4, lambda: dashes("M2 2H418", "#d9bd7f", 3, 10, 7.65)),
    Picture("rect1.png", 70, 44, lambda: dark_plate(70, 44, 16, "#0d0706")),  # red shows on it even as it fades
    # Low enough to stay above the first line of a long question, which starts higher than a short one.
    Picture("q_type.png", 39, 22, lambda: dark_plate(39, 22, 10, "#2c4a1a")),
    Picture("power_up_bg.png", 112, 104, card_slot),
]
