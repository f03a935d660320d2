"""The examiner: in the maze, beside a question, and before and after a round."""

from dataclasses import replace
from functools import partial

from art.cast.face import HAPPY, Mood
from art.cast.figure import STOUT, Arm, Leg, bust, whole
from art.cast.pen import mirrored, placed
from art.cast.people import EXAMINER
from art.cast.props import GLINTS, ground_shadow, ruler
from art.kit import RED, Picture, group, line

_RULER_UP = Arm((43, 64), (49, 45), turn=5, holds=ruler())
_AKIMBO = Arm((49, 62), (38, 78))
_THUMB_UP = Arm((44, 60), (50, 42), "thumb", 8)
_STANCE = (Leg((1, 14), (2, 28)),) * 2

_PLEASED = Mood("grin", ("open", "glad"), brows=(3, 1), slant=-5, tilt=-4)
_CROSS = Mood("sob", ("wide", "wide"), gaze=(0, 0), lid=0.18, slant=26, brows=(-2, -2), tilt=3)
_WEARY = Mood("pout", ("shut", "shut"), slant=-18, tilt=7, sweat=True)
_AGHAST = Mood("gasp", ("wide", "wide"), gaze=(0, 0), slant=-12, brows=(5, 5), tilt=-5, sweat=True)

_TEMPER = group(mirrored(line("M2.5 -8Q2.5 -2.5 8 -2.5M2.5 8Q2.5 2.5 8 2.5", RED, 2.8)), x=-44, y=-34, rotate=20)
_JOLT = mirrored(line("M41 -33l7 -7M45 -22l9 -3", RED, 2.6))

_REACTIONS = {
    "big": (EXAMINER.calm, (None, _RULER_UP), ""),
    "correct1": (_PLEASED, (None, _THUMB_UP), GLINTS),
    "correct2": (HAPPY, (Arm((43, 58), (45, 38), "open", 4),) * 2, GLINTS),
    "wrong1": (_CROSS, (Arm((44, 60), (48, 42)), _RULER_UP._replace(wrist=(48, 36), turn=6)), _TEMPER),
    "wrong2": (_WEARY, (Arm((46, 26), (28, -10), "open", -42, in_front=True), None), ""),
    "wrong3": (_AGHAST, (Arm((38, 62), (35, 32), "open", 8, in_front=True),) * 2, _JOLT),
}

_POSES = {
    "start": (EXAMINER.calm, (_AKIMBO, _RULER_UP._replace(turn=16, holds=ruler(78))), ""),
    "success": (replace(HAPPY, tilt=-4), (Arm((48, 38), (58, 16), "open"), _THUMB_UP._replace(wrist=(56, 44))), GLINTS),
    "fail": (_CROSS, (_AKIMBO, Arm((50, 46), (54, 22), turn=10, holds=ruler(70))), _TEMPER),
}


def _reaction(mood, arms, marks):
    return placed(bust(EXAMINER, mood, arms, STOUT), marks, x=75, y=63, scale=1.21)


def _full_length(mood, arms, marks):
    figure = whole(EXAMINER, mood, arms, _STANCE, STOUT)
    return ground_shadow(108, 257, 68, 11) + placed(figure, marks, x=108, y=73, scale=1.42, outline=2.8)


def _in_the_maze():
    arms = Arm((42, 62), (36, 78)), _RULER_UP._replace(wrist=(46, 50), turn=2)
    figure = whole(EXAMINER, EXAMINER.calm, arms, (Leg((1, 10), (2, 22)),) * 2, STOUT)
    return ground_shadow(27, 84, 22, 6) + placed(figure, x=26.5, y=25, scale=0.485, outline=1.6)


PICTURES = [
    Picture("q1.png", 56, 90, _in_the_maze),
    *(Picture(f"q1_{name}.png", 150, 140, partial(_reaction, *how)) for name, how in _REACTIONS.items()),
    *(Picture(f"q1_{name}.png", 220, 270, partial(_full_length, *how)) for name, how in _POSES.items()),
]
