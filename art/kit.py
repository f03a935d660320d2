"""The one hand that draws every picture: the palette, the outline and the shading.

A picture is a function that returns SVG markup. Light falls from the top left.
"""

import colorsys
import hashlib
from dataclasses import dataclass
from typing import Callable
from xml.sax.saxutils import escape

INK = "#4a2a17"
OUTLINE = 2.5  # in pixels of the finished picture; pieces that get scaled divide by their scale

SKY, CREAM, GOLD, LEAF, CORAL = "#c5e8f4", "#fef8c3", "#ffd868", "#3d6323", "#f16667"
WHITE, PAPER, GREY = "#ffffff", "#fffdf2", "#b9b4ac"
GREEN, AMBER, FLAME, RED = "#6dbb3c", "#f9b233", "#f0703f", "#e0403a"
BLUE, TEAL, PURPLE, PINK = "#4aa3df", "#35b5a5", "#9a6fd0", "#f79ac0"
GRASS, SAND, WOOD, BAMBOO, CLAY = "#8fcf55", "#f0d596", "#b9773f", "#d9c26a", "#d4683f"

FONT = "Comic Neue"


@dataclass(frozen=True)
class Picture:
    """Names under "images/" become files of their own; all others are frames of the sheet."""

    name: str
    width: int
    height: int
    draw: Callable[[], str]


def _shift(colour, hue_towards, lightness):
    r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    h = (h + max(-0.015, min(0.015, (hue_towards - h + 0.5) % 1 - 0.5))) % 1
    return "#%02x%02x%02x" % tuple(round(c * 255) for c in colorsys.hls_to_rgb(h, lightness(l), s * 0.92))


def shade(colour):
    return _shift(colour, 0.72, lambda l: l * 0.84)


def light(colour):
    return _shift(colour, 0.15, lambda l: l + (1 - l) * 0.38)


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{cx - rx} {cy}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def box(x, y, w, h, r):
    def corner(dx, dy):
        return f"a{r} {r} 0 0 1 {dx} {dy}"

    across, down = w - 2 * r, h - 2 * r
    return (
        f"M{x + r} {y}h{across}{corner(r, r)}v{down}{corner(-r, r)}"
        f"h{-across}{corner(-r, -r)}v{-down}{corner(r, -r)}Z"
    )


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour=INK, width=OUTLINE, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def clipped(path, *parts):
    name = "c" + hashlib.md5(path.encode()).hexdigest()[:10]
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def group(*parts, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1):
    transform = f"translate({x} {y}) rotate({rotate}) scale({-scale if flip else scale} {scale})"
    return f'<g transform="{transform}" opacity="{opacity}">{"".join(parts)}</g>'


def shape(path, colour, depth=3, outline=OUTLINE, inside=""):
    """A flat shape with its shade at the bottom right, its highlight at the top left, and the outline."""
    body = fill(path, colour)
    if depth:
        lit = clipped(path, fill(path, light(colour)), group(body, x=depth * 1.2, y=depth * 1.8))
        body = fill(path, shade(colour)) + group(lit, x=-depth * 0.6, y=-depth)
    return clipped(path, body, inside) + (line(path, INK, outline) if outline else "")


def text(words, x, y, size, colour=WHITE, outline=OUTLINE, anchor="middle"):
    """Lettering on the baseline y, fattened a little so that it holds its own beside the outlines."""

    def run(paint, width):
        return (
            f'<text x="{x}" y="{y}" font-family="{FONT}" font-weight="bold" font-size="{size}" '
            f'text-anchor="{anchor}" fill="{paint}" stroke="{paint}" stroke-width="{width}" '
            f'stroke-linejoin="round">{escape(words)}</text>'
        )

    weight = size * 0.04
    return (run(INK, weight + 2 * outline) if outline else "") + run(colour, weight)
