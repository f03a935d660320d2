"""Gimo in the maze: his parts as seen from three sides, the bones that carry them, and how they move.

Parts are drawn in the cast's space (y down), each around the joint that it turns on.
"""

import math
from dataclasses import replace
from typing import NamedTuple

from art.cast import face, figure, hair
from art.cast.clothes import SATCHEL, SCHOOL_WHITE
from art.cast.figure import CHILD, Arm
from art.cast.pen import capsule, merged, mirrored, star
from art.cast.people import GIMO
from art.kit import CORAL, GOLD, INK, PAPER, RED, box, ellipse, fill, group, line, shade, shape

SCALE = 0.54  # points per unit of the cast's space
SOLES = -37  # in the skeleton's space
LINE_WEIGHT = 1.6


class Part(NamedTuple):
    """A bone and its picture. `joint` is in the cast's space, with the soles at y = `GROUND`."""

    name: str
    parent: str
    joint: tuple
    drawing: str


class View(NamedTuple):
    parts: list  # back to front
    animations: dict


GROUND = 100
NECK, WAIST = (0, 26), (0, 66)
TRUNK = "M-9 27H9Q20 30 21 42L21.5 66Q0 72 -21.5 66L-21 42Q-20 30 -9 27Z"


def _around(joint, *markup):
    return group(*markup, x=-joint[0], y=-joint[1])


def _head_from_behind():
    nape = hair.locks("M-32 -18H32Q35 6 26 16L21 14L17 22L10 18L4 25L-2 19L-10 24L-15 17L-22 20Q-36 6 -32 -18Z",
                      strands="M-14 2q0 8 3 12M2 4v10M16 1q0 7 -2 11")
    seams = mirrored(line("M0 -47Q20 -38 19 -4", shade(shade(RED)), 1.5))
    opening = shape("M-9 -3Q-9 -19 0 -19Q9 -19 9 -3Z", hair.BLACK, 0, 1.8)
    opening += shape(box(-11, -9, 22, 5, 2), PAPER, 0, 1.6)
    cap = "M-34 -10C-37 -39 -19 -47 0 -47C19 -47 37 -39 34 -10Q0 3 -34 -10Z"
    skull = mirrored(shape(ellipse(33, 5, 6.5, 7.3), GIMO.skin, 1.5)) + shape(GIMO.face, GIMO.skin, 2.2)
    return skull + nape + hair.CAP_BUTTON + shape(cap, RED, inside=seams + opening)


def _head_in_profile():
    skull = ("M0 -35C22 -35 33 -22 33 -4C33 16 18 31 -6 31C-22 31 -32 25 -33 14Q-41 12 -38 7Q-36 4 -33 3"
             "C-34 -22 -22 -35 0 -35Z")
    smile = shape("M-34 17Q-26 20 -18 16Q-20 27 -31 25Z", face.THROAT, 0, 1.9, fill(ellipse(-24, 26, 5, 4), CORAL))
    mood = replace(GIMO.calm, gaze=(-2.4, 0))
    eye = group(face.eye("open", mood, 1), face.brow(mood, 0, GIMO.brows, 2), x=-19, y=3)
    features = smile + fill(ellipse(-9, 16, 6, 4), CORAL, 0.42) + eye
    locks = hair.locks("M-33 -20H33Q38 4 28 19L25 14L20 21Q14 12 12 0H3L-1 5Q-4 -4 -5 -13L-28 -17L-35 -11Z")
    panel = shape("M-38 -12V-48H-2Q-14 -36 -12 -12Z", PAPER, 2, 1.5) + shape(ellipse(-27, -31, 3, 4.5), GOLD, 0, 1.3)
    cap = shape("M-33 -18C-34 -39 -18 -47 0 -47C20 -47 38 -37 35 -8Q6 -18 -33 -18Z", RED, inside=panel)
    peak = shape("M-10 -17Q-28 -28 -52 -19Q-56 -14 -49 -13Q-30 -16 -10 -17Z", RED, 1.5)
    ear = group(figure.ear(GIMO.skin, 6.5), x=-24, y=1)
    return shape(skull, GIMO.skin, 2.2, inside=features) + locks + ear + hair.CAP_BUTTON + cap + peak


def _backpack():
    flap = shape("M-19 40Q-19 30 -8 30H8Q19 30 19 40V44Q0 53 -19 44Z", shade(SATCHEL), 0, 2)
    pocket = shape(box(-12, 54, 24, 13, 4), GOLD, 1.5, 1.8, fill(star(0, 60.5, 4.4), CORAL))
    return shape(box(-19, 30, 38, 41, 11), SATCHEL) + pocket + flap + shape(box(-3, 44, 6, 7, 2), GOLD, 0, 1.5)


def _arm(flip=False, splay=1):
    """Hanging from the shoulder; `splay` is how far it stands off the body."""
    x, y = CHILD.shoulder
    pose = Arm((x + 6 * splay, y + 14), (x + 12 * splay - 4, y + 27))
    return group(_around(CHILD.shoulder, figure.arm(GIMO, pose)), flip=flip)


def _leg(foot):
    shin = merged([capsule((0, 6), (0, 26), 5, 4.6)], GIMO.skin, 1.5, fill(box(-8, 19, 16, 12, 0), PAPER))
    return shin + merged([capsule((0, 0), (0, 11), 8.5, cuff=True)], RED) + group(foot, y=25)


def _wave(duration, value, keys=16):
    """Keys of one cycle, from a function of its phase in radians."""
    return [[round(n, 3) for n in (duration * i / keys, *value(math.tau * i / keys))] for i in range(keys + 1)]


def _animation(duration, **bones):
    tracks = {bone: {kind: _wave(duration, value) for kind, value in how.items()} for bone, how in bones.items()}
    return {"duration": duration, "bones": tracks}


def _swing(degrees, lag=0):
    return lambda phase: (degrees * math.sin(phase - lag),)


def _bob(height, lag=0):
    """Once for each step."""
    return lambda phase: (0, height * math.sin(phase - lag) ** 2)


def _breathing():
    def rise(height, lag=0):
        return lambda phase: (0, height * math.sin(phase - lag))

    return _animation(
        2.4,
        body={"scale": lambda phase: (1 + 0.012 * math.sin(phase), 1 + 0.02 * math.sin(phase))},
        head={"move": rise(0.4, 0.6), "rotate": _swing(2.5, 1.5)},
        pack={"move": rise(0.5, 1)},
        arm_a={"rotate": _swing(4, 0.4)},
        arm_b={"rotate": _swing(-4, 0.4)},
    )


def _marching():
    """Seen along the path, a limb that swings is a limb that shortens."""

    def leg(side):
        def lift(phase):
            return max(0, side * math.sin(phase))

        return {"move": lambda phase: (0, 3.5 * lift(phase)), "scale": lambda phase: (1, 1 - 0.25 * lift(phase))}

    def arm(side):
        return {"rotate": _swing(14), "scale": lambda phase: (1, 0.88 + 0.2 * side * math.sin(phase))}

    return _animation(
        1.2,
        body={"move": _bob(2), "rotate": _swing(3)},
        head={"move": _bob(0.8, 0.5), "rotate": _swing(-4, 0.5)},
        pack={"move": _bob(1.5, 0.8), "rotate": _swing(5, 0.8)},
        leg_a=leg(1), leg_b=leg(-1), arm_a=arm(1), arm_b=arm(-1),
    )


def _striding():
    def leg(side):
        return {"rotate": _swing(44 * side), "move": lambda phase: (0, 2.2 * max(0, side * math.cos(phase)))}

    return _animation(
        0.68,
        body={"move": _bob(2.2), "rotate": lambda phase: (-6,)},
        head={"rotate": lambda phase: (4 + 2 * math.sin(2 * phase - 0.8),)},
        pack={"move": _bob(1.6, 0.8), "rotate": lambda phase: (-4 * math.sin(2 * phase - 1),)},
        leg_a=leg(1), leg_b=leg(-1), arm_a={"rotate": _swing(-52)}, arm_b={"rotate": _swing(52)},
    )


def _head(drawing):
    return Part("head", "body", NECK, _around(NECK, drawing))


def _body(drawing):
    return Part("body", "root", WAIST, _around(WAIST, drawing))


def _pack(drawing, joint=(0, 34)):
    return Part("pack", "body", joint, _around(joint, drawing))


def _end_on(*trunk):
    """Seen from the front or from behind, the limbs are the same."""
    foot = shape("M-8 7Q-8 -3 0 -3Q8 -3 8 7Q8 9 5 9H-5Q-8 9 -8 7Z", figure.SHOE, 0, inside=line("M-9 7H9", PAPER, 3))
    limbs = [
        Part("leg_a", "root", (-10, 66), _leg(foot)),
        Part("leg_b", "root", (10, 66), _leg(foot)),
        Part("arm_a", "body", (-19, 38), _arm(flip=True)),
        Part("arm_b", "body", (19, 38), _arm()),
    ]
    return View(limbs + list(trunk), {"walk": _marching(), "idle": _breathing()})


def _from_behind():
    return _end_on(_body(shape(TRUNK, SCHOOL_WHITE)), _head(_head_from_behind()), _pack(group(_backpack(), y=-1)))


def _from_the_front():
    peeping = shape(box(-25, 25, 50, 36, 11), SATCHEL)
    view = _end_on(_body(figure.torso(GIMO, TRUNK)), _head(figure.head(GIMO, GIMO.calm)))
    return view._replace(parts=[_pack(peeping)] + view.parts)


def _in_profile():
    leg = _leg(group(figure.shoe(), flip=True))
    trimmings = line("M-15 36L-17 54", RED, 5) + line("M10 30Q-10 30 -7 48Q-4 58 14 58", SATCHEL, 5)
    trunk = shape("M-8 27H8Q15 32 15 44V67Q0 72 -17 67Q-19 36 -8 27Z", SCHOOL_WHITE, inside=trimmings)
    bag = shape(box(26, 47, 11, 17, 4), GOLD, 1.5) + shape(box(9, 30, 23, 38, 9), SATCHEL)
    parts = [
        Part("arm_b", "body", (-2, 39), _arm(splay=0)),
        Part("leg_b", "root", (-1, 66), leg),
        Part("leg_a", "root", (1, 66), leg),
        _pack(bag + line("M14 43Q24 47 31 42", INK, 1.8), (12, 34)),
        _body(trunk),
        _head(_head_in_profile()),
        Part("arm_a", "body", (1, 40), _arm(splay=0)),
    ]
    return View(parts, {"walk": _striding(), "idle": _breathing()})


VIEWS = {"forward": _from_behind(), "back": _from_the_front(), "left": _in_profile()}
