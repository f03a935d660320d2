"""Puts a person together: as a head, as a bust, or from head to foot."""

from typing import NamedTuple

from art.kit import INK, PAPER, ellipse, fill, group, line, shade, shape

from . import face
from .pen import between, capsule, heading, merged, mirrored

SHOE = "#40343c"
TURN = 1.5  # features sit a little off centre, as if the head were turned

_PALM = ellipse(0, 0, 6.4, 6)
_FINGERS = {
    "fist": [((-3.6, -3), (3.6, -3), 3.6)],
    "open": [((-4, 1), (-10, -3), 2.3), ((-3, -2), (-5, -11), 2.2), ((0.5, -2), (0.8, -12.5), 2.2),
             ((3.5, -1), (6.6, -10), 2.2)],
    "point": [((-3.8, -2), (-5.4, -13), 2.3), ((0, -2.5), (4.4, -2), 3.2), ((-4, 2), (-9.5, 0), 2.2)],
    "peace": [((-2.4, -2), (-5.6, -13), 2.2), ((1.4, -2), (3.4, -13.5), 2.2)],
    "thumb": [((-2.6, -2), (-2, -11), 2.7), ((3, -2.5), (3, 3), 3.6)],
}
_CREASES = {
    "fist": "M-2.2 -6v3.4M2.2 -6v3.4M-6 0.6H-0.5",
    "open": "M-2 -9l0.4 3.6M3.4 -8.6l-0.8 3.4",
    "point": "M-1.6 -5.4v4M1.6 -5.4v4M4.6 -5v3.6",
    "peace": "M-5 0.6H0.5M3 -2.4v2.6",
    "thumb": "M1.6 -2H6.4M1.6 1.8H6.4",
}


class Arm(NamedTuple):
    """Given for the picture's right side; on the left it is mirrored."""

    elbow: tuple
    wrist: tuple
    hand: str = "fist"
    turn: float = None  # of the hand, clockwise from upright; it follows the forearm unless given
    holds: str = ""  # drawn under the hand, with the grip at its origin
    in_front: bool = False  # of the body and the head


class Leg(NamedTuple):
    """Knee and ankle as offsets from the hip, given for the picture's right side."""

    knee: tuple = (1, 14)
    ankle: tuple = (1.5, 27)
    turn: float = 0


class Build(NamedTuple):
    torso: str
    shoulders: str  # what a bust shows of it
    shoulder: tuple
    hip: tuple
    limb: float  # an arm's radius


CHILD = Build("M-9 27H9Q22 30 23 42L23.5 70Q0 77 -23.5 70L-23 42Q-22 30 -9 27Z",
              "M-9 27H9C22 29 32 36 34 51Q34 54 31 54H-31Q-34 54 -34 51C-32 36 -22 29 -9 27Z", (20, 38), (11, 72), 4.6)
STOUT = Build("M-10 28H10Q29 32 30 46Q39 72 31 90Q0 100 -31 90Q-39 72 -30 46Q-29 32 -10 28Z",
              "M-10 28H10C28 31 40 40 42 64H-42C-40 40 -28 31 -10 28Z", (27, 44), (15, 92), 5.8)

HANGING = Arm((28, 52), (30, 67))
RAISED = Arm((38, 32), (49, 12))
WAVING = Arm((39, 34), (50, 14), "open")
PUMPING = Arm((35, 53), (24, 56), turn=-70, in_front=True)
SKIPPING = Leg((7, 10), (3, 18), 35), Leg((0, 14), (-2, 28))
LEAPING = Leg((8, 12), (16, 22), -15), Leg((9, 10), (5, 21), 30)


def ear(skin, radius):
    x = 28 + radius * 0.75
    whorl = line(f"M{x} {5 - radius * 0.45}q{radius * 0.6} {radius * 0.2} 0 {radius * 0.9}", shade(shade(skin)), 1.5)
    return shape(ellipse(x, 5, radius, radius * 1.12), skin, 0, inside=whorl)


def head(person, mood):
    skin, style = person.skin, person.style
    ears = mirrored(ear(skin, person.ears)) if person.ears else ""
    nose = face.broad_nose(skin) if person.grown_up else face.button_nose(skin)
    mouth = group(face.mouth(mood, person.buck_teeth), y=5.5 * person.grown_up)
    features = group(face.cheeks(), face.eyes(mood, person.lashes), mouth, x=TURN)
    brows = face.brows(mood, person.brows, 5 if person.grown_up else 2)
    on_top = group(style.over, nose, brows, face.wetness(mood), x=TURN)
    return style.behind + ears + shape(person.face, skin, 2.2) + features + style.front + on_top


def _tilted_head(person, mood):
    return group(group(head(person, mood), y=-26), y=26, rotate=mood.tilt)


def hand(kind, skin):
    fingers = [capsule(*finger) for finger in _FINGERS[kind]]
    return merged([_PALM] + fingers, skin, 1.2, outline=2.2) + line(_CREASES[kind], INK, 1.1)


def arm(person, pose, build=CHILD):
    outfit, radius, shoulder = person.outfit, build.limb, build.shoulder
    upper = capsule(shoulder, pose.elbow, radius + outfit.long_sleeves)
    if outfit.long_sleeves:
        lower = capsule(pose.elbow, pose.wrist, radius + 1, radius)
        limb = merged([upper, lower], outfit.colour, 1.5, outfit.pattern)
    else:
        sleeve = capsule(shoulder, between(shoulder, pose.elbow, 0.68), radius + 1.2, radius + 2, cuff=True)
        limb = merged([upper, capsule(pose.elbow, pose.wrist, radius, radius - 0.6)], person.skin, 1.5)
        limb += merged([sleeve], outfit.colour, 1.5, outfit.pattern)
    turn = heading(pose.elbow, pose.wrist) if pose.turn is None else pose.turn
    grip = group(hand(pose.hand, person.skin), scale=radius / CHILD.limb)
    return limb + group(pose.holds, grip, x=pose.wrist[0], y=pose.wrist[1], rotate=turn)


def shoe():
    """Pointing to the right, with the ankle at the origin."""
    return shape("M-7 -1Q0 -4 6 -1Q14 1 14 7Q14 9 11 9H-6Q-9 8 -7 -1Z", SHOE, 0, inside=line("M-9 7.4H15", PAPER, 3))


def leg(person, pose, build=CHILD):
    outfit, radius = person.outfit, build.hip[0] - 2
    if outfit.long_legs:
        parts = capsule((0, 0), pose.knee, radius, radius - 2), capsule(pose.knee, pose.ankle, radius - 2, 7, True)
        limb = merged(parts, outfit.trousers)
    else:
        sock = capsule(pose.ankle, between(pose.ankle, pose.knee, 0.4), 4.8, cuff=True)
        limb = merged([capsule(pose.knee, pose.ankle, 5, 4.4)], person.skin, 1.5) + merged([sock], PAPER, 0)
        limb += merged([capsule((0, 0), between((0, 0), pose.knee, 0.9), radius, cuff=True)], outfit.trousers)
    foot = group(shoe(), x=pose.ankle[0], y=pose.ankle[1], rotate=pose.turn, scale=build.limb / CHILD.limb)
    return group(limb, foot, x=build.hip[0], y=build.hip[1])


def torso(person, path):
    outfit = person.outfit
    neck = fill(ellipse(0, 27, 12, 9), shade(person.skin))
    return shape(path, outfit.colour, 2.5, inside=outfit.pattern + neck + outfit.trimmings)


def _pair(draw, person, poses, build):
    return "".join(group(draw(person, pose, build), flip=flip) for flip, pose in zip((True, False), poses) if pose)


def _upper_body(person, mood, arms, build, body, carries=""):
    behind, before = ([pose if pose and pose.in_front == side else None for pose in arms] for side in (False, True))
    middle = body + _tilted_head(person, mood) + carries
    return _pair(arm, person, behind, build) + middle + _pair(arm, person, before, build)


def bust(person, mood, arms=(None, None), build=CHILD):
    """Head and shoulders, a child's down to y = 54. Arms are the picture's left one, then its right."""
    creases = "M%s %sl1 8" % (build.shoulder[0] + 3, build.shoulder[1] + 8)
    body = torso(person, build.shoulders) + mirrored(line(creases, INK, 1.4))
    return _upper_body(person, mood, arms, build, body)


def whole(person, mood, arms=(HANGING, HANGING), legs=(Leg(), Leg()), build=CHILD, carries=""):
    """From head to foot; a standing child's soles are at y = 108. What it `carries` lies behind the hands."""
    upper = _upper_body(person, mood, arms, build, torso(person, build.torso), carries)
    return _pair(leg, person, legs, build) + upper
