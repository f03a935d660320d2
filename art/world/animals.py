"""The animals of the yard, the paddy and the forest. All face left."""

from art.kit import AMBER, CREAM, GOLD, INK, PINK, RED, SAND, TEAL, WHITE, ellipse, fill, group, line, shade, shape

from .forms import THIN, bead, eye, shadow, stick


def _legs(xs, top, colour, width):
    hooves = line("".join(f"M{x} -2v0.1" for x in xs), INK, width + 0.5)
    return stick("".join(f"M{x} {top}V-3" for x in xs), colour, width, 2.2) + hooves


def _mirrored(*parts):
    return group(*parts) + group(*parts, flip=True)


def ripple(rx):
    return line(f"M{-rx} -3a{rx} {rx / 3.5:.1f} 0 0 0 {2 * rx} 0", WHITE, 2, 0.8)


def buffalo():
    """A water buffalo, 116 wide and 86 high."""
    hide = "#7f8594"
    body = shape("M-24 -52Q-6 -64 12 -58Q46 -62 47 -36Q47 -14 24 -15H-10Q-32 -18 -24 -52Z", hide, 4)
    horn = shape("M8 -16Q26 -14 22 -34Q38 -24 30 -12Q24 -5 10 -8Z", CREAM, 1.5, 2.2)
    head = group(
        _mirrored(bead(20, -3, 9, hide, 4.5), horn),
        shape("M-15 -8Q-14 -20 0 -20Q14 -20 15 -8L12 12H-12Z", hide), bead(0, 12, 14, "#d3b3ae", 9.5),
        eye(-7, -4, 2.3), eye(7, -4, 2.3), line("M-5 9v2M5 9v2M-4 16q4 2 8 0", INK, THIN),
        x=-26, y=-46,
    )
    tail = stick("M45 -44q9 6 7 20", hide, 2, THIN) + bead(52, -21, 3, INK, 5)
    return shadow(46, x=6) + tail + _legs((-2, 37), -24, shade(hide), 8) + _legs((-13, 26), -24, hide, 9) + body + head


def goat():
    head = (
        stick("M-14 -42q1 -7 7 -8", SAND, 2.5, 1.6) + shape("M-24 -28l2 8l4 -8Z", WHITE, 0, 1.6)
        + shape("M-28 -31Q-22 -45 -12 -43Q-4 -38 -10 -29Q-22 -23 -28 -31Z", WHITE, 1.5, 2.2)
        + bead(-8, -34, 3, "#b9773f", 6.5) + eye(-18, -36, 1.7)
    )
    body = shape(ellipse(5, -21, 19, 11), WHITE, 2, 2.2, fill(ellipse(12, -28, 10, 8), "#b9773f"))
    return shadow(22) + stick("M22 -26l4 -6", WHITE, 3, THIN) + _legs((-7, 0, 11, 18), -16, WHITE, 2.6) + body + head


def _bird(colour, beak):
    """The plump body that hens and ducks share."""
    body = "M-15 -27Q-15 -36 -7 -36Q1 -36 1 -24Q9 -21 17 -29Q22 -6 1 -5Q-17 -6 -15 -27Z"
    return (
        shape(beak, AMBER, 0, 1.6) + shape(body, colour, 2, 2.2)
        + line("M-3 -17q6 7 13 -2", INK, 1.5) + eye(-9, -29, 1.6)
    )


def hen(colour="#e58f45"):
    comb = bead(-10, -37, 3, RED) + bead(-5, -38, 3, RED) + stick("M15 -24q3 -13 9 -8M17 -20q7 -8 9 0", TEAL, 3, 1.6)
    chick = shape("M-26 -8l-4 2l4 1Z", AMBER, 0, 1) + bead(-21, -5, 5.5, GOLD) + eye(-23, -7, 1)
    return shadow(18) + line("M-2 -6v6h-4M5 -6v6h-4", INK, 2) + comb + _bird(colour, "M-14 -31l-7 3l7 3Z") + chick


def duck():
    return group(_bird(WHITE, "M-14 -31q-4 2 -9 1q0 6 9 4Z"), y=-3) + group(ripple(21), y=-7)


def heron():
    neck = stick("M-5 -27q-8 -5 -3 -11q3 -5 -2 -8", WHITE, 4, THIN)
    head = shape("M-13 -49l-13 4l13 1Z", AMBER, 0, 1.4) + bead(-10, -46, 4.6, WHITE) + eye(-11, -47, 1.2)
    body = shape("M-9 -27Q0 -37 11 -28L21 -18Q-6 -12 -9 -27Z", WHITE, 2, THIN)
    return line("M1 -18V0M6 -18l5 7l-7 3", INK, 1.8) + neck + body + head


def monkey():
    fur = "#a9744a"
    face = fill("M0 -38Q-10 -46 -10 -34Q-10 -23 0 -23Q10 -23 10 -34Q10 -46 0 -38Z", SAND)
    return (
        shadow(19) + stick("M8 -5q17 2 16 -12q-1 -8 -7 -4", fur, 3, THIN)
        + shape(ellipse(0, -13, 11, 13), fur, 2, 2.2, fill(ellipse(0, -11, 6, 8), SAND))
        + _mirrored(bead(9, -2, 5.5, fur, 3.5), bead(14, -35, 4.5, SAND))
        + shape(ellipse(0, -35, 13.5, 12.5), fur, 2, 2.2, face) + eye(-4.5, -35, 1.7) + eye(4.5, -35, 1.7)
        + line("M-1 -31h2M-4 -28q4 3 8 0", INK, 1.3) + stick("M-4 -13q-10 1 -13 -9", GOLD, 3.5, 1.6)
        + bead(-7, -13, 3, fur)
    )


def deer():
    """A mouse-deer, the kancil of the fables."""
    coat = "#cf8a48"
    spots = "".join(fill(ellipse(x, y, 1.7), CREAM) for x, y in ((3, -27), (10, -24), (16, -27), (5, -21)))
    head = shape("M-27 -33Q-20 -45 -11 -44Q-3 -39 -8 -30Q-18 -26 -27 -33Z", coat, 1.5, 2.2)
    return (
        shadow(21) + _legs((-6, 0, 13, 19), -18, coat, 2) + bead(24, -28, 3.5, WHITE)
        + shape("M-13 -32Q4 -30 10 -33Q25 -32 23 -19Q18 -12 -4 -14Q-13 -17 -13 -32Z", coat, 2, 2.2, spots)
        + bead(-14, -46, 3, coat, 6) + bead(-6, -45, 3.4, PINK, 6) + head + eye(-16, -37, 2) + bead(-26, -33, 1.2, INK)
    )


def tiger():
    """A tiger fast asleep, 112 wide and 52 high."""
    coat = "#f59a35"
    stripes = "".join(fill(f"M{x - 4} -42L{x + 2} -20L{x + 4} -42Z", INK) for x in (0, 13, 26))
    markings = (
        fill(ellipse(0, 11, 14, 9), WHITE)
        + line("M0 -18v7M-6 -17v4M6 -17v4M-21 0h5M21 0h-5M-20 6l5 -1M20 6l-5 -1", INK, 2.4)
    )
    head = group(
        _mirrored(bead(14, -15, 6.5, coat)), shape(ellipse(0, 0, 21, 17), coat, inside=markings),
        line("M-12 -2q4 4 8 0M4 -2q4 4 8 0M-6 10q4 3 6 -2q2 5 6 2", INK, THIN), bead(0, 5, 2.6, PINK, 1.8),
        _mirrored(bead(15, 18, 8, WHITE, 4.5)), x=-28, y=-22,
    )
    tail = "M40 -8q16 0 12 -18"
    body = shape("M-24 -1Q-20 -38 12 -38Q44 -38 44 -12Q44 0 30 0Z", coat, inside=stripes + line("M36 -1q-20 0 -14 -14"))
    return shadow(54, 7) + stick(tail, coat, 5, 2.2) + bead(52, -26, 3.4, INK) + body + head
