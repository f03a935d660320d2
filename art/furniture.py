"""What the interface is built from: the chunky button, plates, wells and framed panels.

Sizes are outer sizes, outline included. Away from its corners every edge is uniform, so all of it can be stretched.
"""

from functools import partial

from art.kit import INK, OUTLINE, PAPER, WHITE, Picture, box, clipped, fill, group, light, line, shade

PAPER_SHADE, STONE = "#eee2c2", "#c4bfb6"


def rounded(x, y, w, h, r, outline=OUTLINE):
    """The path whose outline just fills the given box."""
    half = outline / 2
    return box(x + half, y + half, w - outline, h - outline, min(r, w / 2, h / 2) - half)


def plate(path, colour=PAPER, edge=PAPER_SHADE, depth=4, outline=OUTLINE, inside=""):
    """A flat surface with a band of `edge` along its bottom; a negative depth sinks it, with the band on top."""
    body = clipped(path, fill(path, edge), group(fill(path, colour), y=-depth), inside)
    return body + (line(path, INK, outline) if outline else "")


def glint(x, y, radius):
    """The gleam inside a top left corner of the given radius."""
    centre_x, centre_y, r = x + radius, y + radius, radius - 4.5 - radius * 0.11
    arc = f"M{centre_x - r * 0.93} {centre_y - r * 0.37}A{r} {r} 0 0 1 {centre_x - r * 0.37} {centre_y - r * 0.93}"
    return line(arc, WHITE, 1.6 + radius * 0.07, 0.85)


def button(w, h, radius, colour, pressed=False, face="", lip=7, x=0, y=0, edge=None):
    """A chunky button. `face` is drawn about the centre of its top, and sinks with it."""
    sink = lip - 2 if pressed else 0
    top, rim = rounded(0, sink, w, h - lip, radius), max(3.5, radius * 0.12)
    body = rounded(0, sink, w, h - sink, radius)
    surface = clipped(top, fill(top, colour if pressed else light(colour)), group(fill(top, colour), y=rim + 1))
    if pressed:
        surface += fill(top, INK, 0.08)
    return group(
        fill(body, edge or shade(shade(colour))),
        surface,
        "" if pressed else glint(0, 0, radius),
        line(body),
        group(face, x=w / 2, y=sink + (h - lip) / 2),
        x=x,
        y=y,
    )


def round_button(size, colour, pressed=False, face="", lip=6, x=0, y=0):
    """A round button in a square of `size`."""
    return button(size - lip, size, (size - lip) / 2, colour, pressed, face, lip, x + lip / 2, y)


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
