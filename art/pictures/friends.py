"""Gimo and his ten friends: heads in three sizes, and busts in four moods."""

from functools import partial

from art.cast.face import THINKING
from art.cast.figure import Arm, bust, head
from art.cast.pen import placed
from art.cast.people import FRIENDS, GIMO, GUNDIL
from art.cast.props import GLINTS
from art.kit import BLUE, Picture, group, text

_GREY = '<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter><g filter="url(#grey)">%s</g>'

_HAND_AT_CHIN = Arm((25, 46), (11, 36), "point", -56, in_front=True)
_WIPING_A_TEAR = Arm((33, 46), (27, 27), "fist", -25, in_front=True)


def _portrait(person, size, outline):
    return placed(head(person, person.calm), x=size / 2, y=size * 0.55, scale=size / 98, outline=outline)


def _grey_portrait(person):
    return _GREY % _portrait(person, 44, 1.5)


def _framed(*parts):
    return placed(*parts, x=60, y=51, scale=0.95, outline=2.2)


def _normal(person):
    return _framed(bust(person, person.calm))


def _happy(person):
    raised = Arm((42, 45), (50, 27), person.cheer, 12)
    other = raised if person.cheer in ("fist", "open") else None
    return _framed(bust(person, person.happy, (other, raised)), GLINTS)


def _sad(person):
    wiping = _WIPING_A_TEAR if person.sad.tears else None
    return _framed(bust(person, person.sad, (wiping, wiping if "tight" in person.sad.eyes else None)))


def _thinking(person):
    wondering = group(text("?", 0, 0, 28, BLUE, 1.8), x=48, y=-24, rotate=14)
    return _framed(bust(person, THINKING, (_HAND_AT_CHIN, None)), wondering)


def _pictures(number, person):
    yield Picture(f"fr_{number}.png", 60, 60, partial(_portrait, person, 60, 1.8))
    for ending, draw in {"n": _normal, "h": _happy, "s": _sad, "t": _thinking}.items():
        yield Picture(f"fr_{number}_{ending}.png", 120, 104, partial(draw, person))
    if person is not GIMO:  # he is on no friend card
        yield Picture(f"fr_{number}_small.png", 24, 24, partial(_portrait, person, 24, 0.9))
    if person is not GUNDIL:  # he plays in no tournament
        yield Picture(f"t_fr{number}.png", 44, 44, partial(_portrait, person, 44, 1.5))
        yield Picture(f"t_fr{number}_s.png", 44, 44, partial(_grey_portrait, person))


PICTURES = [picture for number, person in enumerate(FRIENDS) for picture in _pictures(number, person)]
