"""The wide things behind the illustrations: sky, mountains, rice terraces, tall palms, bunting and confetti."""

import math
import random

from art.cast.pen import mirrored
from art.kit import (AMBER, BAMBOO, BLUE, CORAL, GOLD, GREEN, INK, PINK, RED, TEAL, WHITE, WOOD, box, clipped, ellipse,
                     fill, group, light, line, shade, shape)
from art.motifs import rays, tube

PARTY = CORAL, GOLD, BLUE, GREEN, PINK, TEAL

CLOUD = "M-62 0a17 17 0 0 1 4 -33a24 24 0 0 1 35 -17a31 31 0 0 1 58 8a20 20 0 0 1 26 14a14 14 0 0 1 0 28Z"
FROND = "M0 0C30 -50 110 -56 156 14L134 2L132 16L114 -4L108 12L92 -9L84 8L70 -10L60 6L48 -8L38 5L28 -4Z"

# The volcano's parts.
CONE = "M-320 0C-170 -50 -90 -140 -44 -226Q-38 -238 -26 -232L-8 -237L10 -230L28 -236Q38 -238 44 -224" \
       "C90 -140 170 -50 320 0Z"
FLANK = "M14 -240L30 -180L16 -160L58 -104L44 -84L110 0H330V-240Z"
GULLIES = "M-32 -228Q-70 -130 -150 -60Q-56 -116 -22 -226ZM-10 -226Q-20 -150 -56 -84Q-4 -140 -2 -224Z"
SMOKE = "".join(ellipse(*puff) for puff in ((2, -244, 13), (16, -258, 17), (40, -268, 20), (66, -272, 14),
                                            (92, -280, 8)))


def wash(path, *colours):
    """A shape filled with colours that run from its top to its bottom."""
    name = "wash" + "".join(colours).replace("#", "")
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + fill(path, f"url(#{name})")


def sunburst(x, y, radius, colour=WHITE, opacity=0.5, count=14):
    """Rays that fade away towards their tips."""
    name = f"burst{colour[1:]}{x}{y}"
    stops = f'<stop offset="0.3" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    fade = f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}">'
    return f"{fade}{stops}</radialGradient>" + fill(rays(x, y, radius, count), f"url(#{name})", opacity)


def cloud(x, y, scale=1, flip=False):
    lit = clipped(CLOUD, fill(CLOUD, "#dbf0fa"), group(fill(CLOUD, WHITE), x=-4, y=-8))
    return group(lit, x=x, y=y, scale=scale, flip=flip)


def volcano(colour="#86a9cf", smoking=True):
    """600 wide and 240 high, standing on the origin."""
    slopes = fill(CONE, colour) + fill(FLANK, shade(colour), 0.55) + fill(GULLIES, light(colour), 0.7)
    mist = fill("M-320 0V-30Q-160 -90 -60 -58T120 -62T320 -30V0Z", "#7fbfa8", 0.75)
    return (fill(SMOKE, WHITE, 0.9) if smoking else "") + clipped(CONE, slopes, mist)


def treeline(width, y, radius, colour, seed=0):
    dice = random.Random(seed)
    crowns = (ellipse(x, y + dice.uniform(-0.5, 0.4) * radius, radius * dice.uniform(0.8, 1.2))
              for x in range(0, width + radius, int(radius * 1.3)))
    return fill("".join(crowns), colour) + fill(box(0, y, width, 4 * radius, 0), colour)


def terraces(width, top, count, step):
    """Rice fields stepping down towards the viewer; some are flooded, some green, some ripe."""
    fields = "#b5e06a", "#a9e2ee", "#9bd455", "#ecdc6a", "#b5e06a"
    steps = []
    for i in range(count):
        def level(x, i=i):
            return top + step * (i + 0.55 * math.sin(x / 105 + i * 0.55) + 0.2 * math.sin(x / 43 + i * 1.4))

        edge = "M" + "L".join(f"{x} {level(x):.1f}" for x in range(-10, width + 20, 10))
        field = f"{edge}v{3 * step}H-10Z"
        shoots = "".join(f"M{x} {level(x) + step * 0.7:.1f}l-2 -4m2 4l2 -5" for x in range(i * 7, width, 19))
        steps.append(fill(field, "#5d9e3f") + group(fill(field, fields[i % len(fields)]), y=step * 0.24)
                     + line(edge, "#d6f08c", 2) + line(shoots, "#5d9e3f", 1.4, 0.8))
    return "".join(steps)


def _frond(colour):
    """Arching to the right from the origin."""
    return shape(FROND, colour, 4, 3, line("M0 0C40 -36 100 -40 150 8", shade(shade(colour)), 2))


def tall_palm(height, lean):
    trunk = f"M-19 0Q-14 {-height * 0.6} {lean - 10} {-height}h20Q10 {-height * 0.6} 19 0Z"
    rings = "".join(f"M-40 {-y}q{40 + lean / 2} 16 {80 + lean} 0" for y in range(20, height, 26))
    far = mirrored(*(group(_frond("#3f9440"), rotate=turn, scale=0.85) for turn in (-52, 48)))
    near = mirrored(*(group(_frond("#63b83e"), rotate=turn) for turn in (-20, 14)))
    nuts = "".join(shape(ellipse(x, y, 13), "#b9a23c", outline=3) for x, y in ((-14, 10), (14, 10), (0, 21)))
    crown = group(far, near, nuts, x=lean, y=-height, rotate=lean / 5)
    return shape(trunk, "#cf9a5c", 5, 3, line(rings, shade(WOOD), 2.5)) + crown


def bamboo_fence(length):
    posts = "".join(shape(box(x, -44 - x % 3 * 3, 11, 46 + x % 3 * 3, 4), BAMBOO, 2, 2.2,
                          line(f"M{x} -24h11", shade(shade(BAMBOO)), 1.5)) for x in range(0, length, 22))
    return tube(f"M-4 -32H{length}M-4 -13H{length}", shade(BAMBOO), 4, 2.2) + posts


def kite(colour=RED):
    """With its tail hanging to the lower left."""
    sail = "M0 -30L24 -6L0 32L-24 -6Z"
    panels = fill("M0 -30V-6H24ZM0 32V-6H-24Z", GOLD) + line("M0 -30V32M-24 -6H24", INK, 1.4)
    return line("M0 32q-14 14 0 24t-6 28", colour, 3) + shape(sail, colour, 0, inside=panels)


def bunting(left, right, y, sag, colours=(RED, WHITE), size=13):
    count = int((right - left) / (size * 2.3))
    flags = []
    for i in range(count):
        along = (i + 0.5) / count
        flag = shape(f"M{-size} 0H{size}L0 {size * 2}Z", colours[i % len(colours)], 0, 2)
        slope = math.degrees(math.atan(4 * sag * (1 - 2 * along) / (right - left)))
        flags.append(group(flag, x=left + (right - left) * along, y=y + 4 * sag * along * (1 - along), rotate=slope))
    return line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK, 2) + "".join(flags)


def confetti(x, y, width, height, count, seed=0):
    dice = random.Random(seed)
    scraps = box(-4, -2, 8, 4, 1), ellipse(0, 0, 2.6), "M-4 3L0 -4L4 3Z"
    return "".join(
        group(fill(dice.choice(scraps), dice.choice(PARTY + (AMBER,))), x=x + width * (i + 0.5) / count,
              y=y + dice.uniform(0, height), rotate=dice.uniform(0, 180))
        for i in range(count)
    )
