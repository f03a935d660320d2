"""What the interface is built from: the chunky button, plates, wells and framed panels.

Sizes are outer sizes, outline included. Plates stretch either way; buttons only sideways, because of their gloss.
"""

from functools import partial

from art.kit import (
    GOLD, INK, OUTLINE, PAPER, WHITE,
    Picture, box, clipped, ellipse, fill, group, light, line, shade, shape,
)

PAPER_SHADE, STONE, TIMBER = "#eee2c2", "#c4bfb6", "#d79a55"


def rounded(x, y, w, h, r, outline=OUTLINE):
    """The path whose outline just fills the given box."""
    half = outline / 2
    return box(x + half, y + half, w - outline, h - outline, min(r, w / 2, h / 2) - half)


def plate(path, colour=PAPER, edge=PAPER_SHADE, depth=4, outline=OUTLINE, inside=""):
    """A flat surface with a band of `edge` along its bottom; a negative depth sinks it, with the band on top."""
    body = clipped(path, fill(path, edge), group(fill(path, colour), y=-depth), inside)
    return body + (line(path, INK, outline) if outline else "")


def nail(x, y):
    return shape(ellipse(x, y, 3.2), GOLD, 0, 1.5)


def glint(x, y, radius):
    """The gleam inside a top left corner of the given radius."""
    centre_x, centre_y, r = x + radius, y + radius, radius - 4.5 - radius * 0.11
    arc = f"M{centre_x - r * 0.93} {centre_y - r * 0.37}A{r} {r} 0 0 1 {centre_x - r * 0.37} {centre_y - r * 0.93}"
    return line(arc, WHITE, 1.6 + radius * 0.07, 0.85)


def _chunky(body, colour, edge, lip, gloss):
    """A button's top over its darker lip, with a bright rim where the two meet and the `gloss` path's sheen."""
    top = clipped(body, fill(body, light(colour)), group(fill(body, colour), y=-1.5))
    sheen = fill(gloss, light(colour), 0.42)
    return clipped(body, fill(body, edge or shade(shade(colour))), group(top, y=-lip), sheen) + line(body)


def button(w, h, radius, colour, pressed=False, face="", lip=8, x=0, y=0, edge=None):
    """A chunky button. `face` is drawn about the centre of its top, and sinks with it."""
    sink = lip - 4 if pressed else 0
    body = rounded(0, sink, w, h - sink, radius)
    r, foot = radius - 4, min(6, radius / 3)
    gloss = (
        f"M4 {radius}a{r} {r} 0 0 1 {r} {-r}H{w - radius}a{r} {r} 0 0 1 {r} {r}V{max(radius, h * 0.44 - foot)}"
        f"q0 {foot} {-foot} {foot}H{4 + foot}q{-foot} 0 {-foot} {-foot}Z"
    )
    return group(
        _chunky(body, colour, edge, lip - sink, "" if pressed else gloss),
        fill(body, INK, 0.07) if pressed else glint(0, 0, radius),
        group(face, x=w / 2, y=sink + (h - lip) / 2 + 1),
        x=x,
        y=y,
    )


def round_button(size, colour, pressed=False, face="", lip=6, x=0, y=0):
    """A round button; pressed, it draws back a little."""
    centre, radius = size / 2, (size - OUTLINE) / 2
    body, sheen = ellipse(0, 0, radius), radius - 3.5
    gloss = f"M{-sheen} 0a{sheen} {sheen} 0 0 1 {2 * sheen} 0Q0 {-sheen * 0.4} {-sheen} 0Z"
    return group(
        _chunky(body, colour, None, lip / 2 if pressed else lip, "" if pressed else gloss),
        fill(body, INK, 0.07) if pressed else glint(-centre, -centre, centre),
        group(face, y=0 if pressed else 0.5 - lip / 2),
        x=x + centre,
        y=y + centre + pressed,
        scale=0.94 if pressed else 1,
    )


def with_pressed(name, w, h, draw):
    """NAME.png and NAME_down.png, from `draw(pressed=...)`."""
    return [
        Picture(f"{name}.png", w, h, partial(draw, pressed=False)),
        Picture(f"{name}_down.png", w, h, partial(draw, pressed=True)),
    ]


def button_pair(name, w, h, radius, colour, **options):
    """Both pictures of a button that fills its picture."""
    return with_pressed(name, w, h, partial(button, w, h, radius, colour, **options))


def round_button_pair(name, size, colour, **options):
    return with_pressed(name, size, size, partial(round_button, size, colour, **options))
