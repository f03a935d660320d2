"""Things that people hold or stand on."""

from art.kit import AMBER, BAMBOO, INK, box, ellipse, fill, line, shape
from art.motifs import sparkle

GLINTS = "".join(sparkle(*spot, colour=AMBER) for spot in ((-50, -30, 14), (51, -14, 11), (-53, -13, 7)))


def ground_shadow(x, y, rx, ry):
    return fill(ellipse(x, y, rx, ry), INK, 0.14) + fill(ellipse(x, y, rx * 0.8, ry * 0.75), INK, 0.14)


def ruler(length=62):
    """Upright, gripped near its lower end."""
    marks = "".join(f"M-4.5 {-y}h{3 if y % 10 else 5}" for y in range(5, length - 12, 5))
    return shape(box(-4.5, 12 - length, 9, length, 1.5), BAMBOO, 1, 2, line(marks, INK, 1))
