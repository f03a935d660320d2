"""The keyboard, the answer field, and the buttons that buy or earn a hint."""

from functools import partial

from art import motifs
from art.furniture import STONE, button, button_pair, plate, rounded, with_pressed
from art.kit import (
    AMBER, BLUE, CREAM, GOLD, GREEN, LEAF, PAPER, PURPLE, RED, SAND,
    Picture, box, ellipse, group, line, shape, text,
)
from art.motifs import polar, polygon


def letter_key(colour=PAPER, edge="#dcc48e", pressed=False, opacity=1):
    return group(button(42, 58, 10, colour, pressed, lip=6, x=1, y=1, edge=edge), opacity=opacity)


def wide_key(pressed):
    return button(48, 58, 10, AMBER, pressed, lip=6, x=1, y=1)


def backspace():
    path = polygon([(0, 11), (11, 1.5), (30.5, 1.5), (30.5, 20.5), (11, 20.5)], 3)
    return shape(path, PAPER, 0, 2) + motifs.cross(19, 11, 12, outline=0, colour=RED)


def glowing_bulb(x, y, size):
    beams = "".join(
        "M{} {}L{} {}".format(*polar(size * 0.44, angle), *polar(size * 0.54, angle)) for angle in (-115, -75, 75, 115)
    )
    return group(line(beams, CREAM, 2.5), y=y - size * 0.16, x=x) + motifs.bulb(x, y, size)


def letter_help(pressed=False):
    """A bulb and a letter tile, under a tag that the game writes the price on."""
    tile = group(plate(rounded(-16, -18, 32, 36, 7, 2), outline=2), text("A", 0, 8, 27, LEAF, 0), x=24, y=4, rotate=8)
    return (
        button(108, 68, 20, BLUE, pressed, glowing_bulb(-18, 1, 43) + tile, x=4, y=27)
        + plate(rounded(58, 3, 62, 31, 12), depth=-4)
        + motifs.coin(62, 18, 33)
    )


def greyed(drawing):
    drained = '<filter id="drained"><feColorMatrix type="saturate" values="0"/></filter>'
    return f'{drained}<g filter="url(#drained)" opacity="0.6">{drawing}</g>'


def television_button(pressed):
    if pressed:
        return motifs.television(60, 48, 80, rotate=-4)
    glitter = ((9, 30, 15), (111, 22, 13), (113, 62, 10))
    return motifs.television(60, 45, 86) + "".join(motifs.sparkle(*spot, colour=GOLD) for spot in glitter)


def no_video():
    """What the keeper says. The picture's middle lies on her beret, so the balloon keeps to the right."""
    balloon = plate("M62 40L52 47L58 33A23 23 0 1 1 62 40Z", depth=0, outline=2)
    ban = line(ellipse(79, 25, 18) + "M66.5 12.5L91.5 37.5", RED, 3.6)
    return balloon + motifs.film(79, 25, 27, outline=1.2) + ban


PICTURES = [
    Picture("vkey.png", 44, 60, letter_key),
    Picture("vkey_down.png", 44, 60, partial(letter_key, GOLD, AMBER, pressed=True)),
    Picture("vkey_disable.png", 44, 60, partial(letter_key, STONE, None, pressed=True, opacity=0.55)),
    *with_pressed("vkey2", 50, 60, wide_key),
    Picture("key_back.png", 32, 22, backspace),
    Picture("input_text_bg.png", 28, 28, partial(plate, rounded(0, 0, 28, 28, 11), CREAM, SAND, -5)),
    Picture("input_strip.png", 20, 4, partial(line, "M2 2H18", LEAF, 3.5)),
    *button_pair("input_btn", 84, 65, 18, GREEN, face=motifs.tick(0, 0, 44)),
    *with_pressed("letter_help_btn", 124, 96, letter_help),
    Picture("letter_help_btn_disable.png", 124, 96, lambda: greyed(letter_help())),
    *button_pair("video_btn2", 90, 60, 17, PURPLE, face=motifs.film(-13, 0, 44) + motifs.bulb(22, 0, 36, 12)),
    Picture("video_btn3.png", 48, 36, partial(motifs.film, 24, 18, 46)),
    *with_pressed("images/video_btn", 120, 90, television_button),
    Picture("no_video.png", 106, 52, no_video),
]
