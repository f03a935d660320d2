"""The buttons of the dialogs, the title screen and the menus."""

from functools import partial

from art import motifs
from art.furniture import STONE, button, button_pair, plate, round_button, round_button_pair, rounded, with_pressed
from art.kit import (
    AMBER, BLUE, CREAM, FLAME, GOLD, GREEN, INK, PAPER, RED, SAND, TEAL,
    Picture, ellipse, fill, line, shade, shape, text,
)
from art.motifs import motif, polar, spikes, tube

CAPTION_BUTTON = (200, 63, 21)


def start(pressed):
    """The play button, set in a sunflower."""
    seeds = "".join(ellipse(*polar(64, 22.5 * i, 75, 75), 2) for i in range(16))
    flower = shape(spikes(75, 75, 77, 62, 16, 9), GOLD, 4, inside=fill(seeds, PAPER) + fill(ellipse(75, 77, 59), AMBER))
    symbol = motifs.play(2, 4, 62, outline=0, colour=shade(GREEN)) + motifs.play(2, 0, 62)
    return flower + round_button(112, GREEN, pressed, symbol, lip=9, x=19, y=19)


@motif
def information(pen):
    return tube("M-13 -6H2V36M-15 37H18", PAPER, 18, pen) + shape(ellipse(0, -37, 14), PAPER, 0, pen)


@motif
def gamepad(pen):
    body = "M-26 -27H26C44 -27 54 22 44 31C34 39 26 20 17 16H-17C-26 20 -34 39 -44 31C-54 22 -44 -27 -26 -27Z"
    controls = line("M-32 -4H-12M-22 -14V6", INK, 7) + fill(ellipse(16, 1, 6), RED) + fill(ellipse(29, -9, 6), GREEN)
    return plate(body, depth=7, outline=pen, inside=controls)


def account_button(colour, caption):
    return button(260, 60, 22, colour, face=gamepad(-90, 0, 46) + text(caption, 26, 10, 29))


def tick_box():
    return plate(rounded(2, 4, 38, 38, 10), CREAM, SAND, -6)


PICTURES = [
    *button_pair("button1", *CAPTION_BUTTON, GREEN),
    *button_pair("button2", *CAPTION_BUTTON, AMBER),
    *button_pair("button3", *CAPTION_BUTTON, FLAME),
    Picture("answer_button_disable.png", 200, 63, partial(button, *CAPTION_BUTTON, STONE)),
    Picture("answer_button.png", 76, 58, partial(button, 76, 58, 19, "#fdeca4", lip=7, edge="#e6bc62")),
    Picture("answer_button_down.png", 76, 58, partial(button, 76, 58, 19, "#ffd84d", True, lip=7)),
    *round_button_pair("close_btn", 52, RED, face=motifs.cross(0, 0, 25), lip=5),
    *with_pressed("images/start_btn", 150, 150, start),
    *round_button_pair("images/setting_btn", 84, AMBER, face=motifs.gear(0, 0, 50), lip=7),
    *round_button_pair("images/credit_btn", 84, BLUE, face=information(0, 0, 44), lip=7),
    *button_pair("images/back_btn", 56, 44, 15, AMBER, lip=5, face=motifs.arrow(0, 0, 29, -90, colour=PAPER)),
    Picture("images/next_btn.png", 110, 80, partial(
        button, 110, 80, 22, GREEN, face=motifs.arrow(0, -12, 35, 90, colour=PAPER) + text("Lanjut", 0, 24, 23))),
    Picture("images/sign_in.png", 260, 60, partial(account_button, TEAL, "Masuk Akun")),
    Picture("images/sign_out.png", 260, 60, partial(account_button, FLAME, "Keluar Akun")),
    Picture("images/cb_bg.png", 44, 44, tick_box),
    Picture("images/cb_cross.png", 44, 44, partial(motifs.tick, 24, 19, 40, colour=GREEN)),
]
