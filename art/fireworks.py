"""The winner's fireworks. They go off just under the top edge, over pale backgrounds, so the stars are solid and
outlined rather than glowing, and they open sideways and downward. The keys are those of `engine::ParticleEffect`.
"""

import math

from .kit import AMBER, BLUE, GOLD, GREEN, PINK, PURPLE, RED, Picture, ellipse, fill, group, shape

SIDE = 48
COLOURS = [GOLD, RED, BLUE, GREEN, PURPLE, PINK]


def star(colour):
    corners = []
    for index in range(10):
        radius, angle = 11 if index % 2 else 21, index * math.pi / 5
        corners.append(f"{radius * math.sin(angle):.2f} {-radius * math.cos(angle):.2f}")
    return shape(f"M{'L'.join(corners)}Z", colour, depth=2, outline=2.8)


def spark(colour):
    return fill(ellipse(0, 0, 8), AMBER if colour == GOLD else colour)


def squares():
    pictures = [star(colour) for colour in COLOURS] + [spark(colour) for colour in COLOURS]
    return "".join(group(picture, x=(index + 0.5) * SIDE, y=SIDE / 2) for index, picture in enumerate(pictures))


def ring(delay, x, y, colour, count, radius, size, trail):
    drag = 3.2
    return {
        "delay": delay,
        "x": x,
        "y": y,
        "count": count,
        "picture": COLOURS.index(colour),
        "speed": round(radius * drag),
        "speedVariance": round(radius * drag * 0.1),
        "drag": drag,
        "gravity": 380,
        "life": 1.5,
        "lifeVariance": 0.3,
        "size": size,
        "sizeVariance": 3,
        "spin": 260,
        "trail": trail,
        "trailPicture": len(COLOURS) + COLOURS.index(colour),
    }


def shell(delay, x, y, outer, inner, radius):
    """A wide ring of large stars around a ring of small ones."""
    return [
        ring(delay, x, y, outer, count=radius // 8, radius=radius, size=25, trail=5),
        ring(delay, x, y, inner, count=radius // 14, radius=radius / 2, size=17, trail=2),
    ]


TEXTURE = Picture("fw.png", 2 * len(COLOURS) * SIDE, SIDE, squares)

BURSTS = [
    *shell(0, 0, -50, GOLD, RED, 150),
    *shell(0.3, -165, -20, RED, GOLD, 105),
    *shell(0.55, 165, -30, BLUE, PINK, 110),
    *shell(0.85, -115, -75, GREEN, GOLD, 100),
    *shell(1.1, 120, -65, PURPLE, GOLD, 105),
    *shell(1.4, 0, -25, GOLD, BLUE, 190),
]
