"""Gimo and his ten friends: heads in three sizes, and busts in four moods."""

from dataclasses import replace
from functools import partial

from art.cast.face import THINKING, Mood
from art.cast.figure import Arm, bust, head
from art.cast.pen import placed
from art.cast.people import FRIENDS, GIMO, GUNDIL
from art.cast.props import GLINTS
from art.kit import BLUE, CREAM, WHITE, Picture, ellipse, group, shape, text

_GREY = '<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter><g filter="url(#grey)">%s</g>'

_GAIN = "".join(f'<feFunc{channel} type="linear" slope="1.35"/>' for channel in "RGB")
_BRIGHTENED = (
    f'<filter id="bright"><feComponentTransfer>{_GAIN}</feComponentTransfer></filter><g filter="url(#bright)">%s</g>'
)
_RIMMED = (
    '<filter id="rim"><feMorphology in="SourceAlpha" operator="dilate" radius="2" result="grown"/>'
    f'<feFlood flood-color="{CREAM}"/><feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/>'
    '</filter><g filter="url(#rim)">%s</g>'
)

_HAND_AT_CHIN = Arm((25, 46), (11, 36), "point", -56, in_front=True)
_WIPING_A_TEAR = Arm((33, 46), (27, 27), "fist", -25, in_front=True)
_SCRATCHING = Arm((50, 16), (39, -17), "open", -50, in_front=True)
_HOLDING_THE_HEAD = Arm((43, 42), (41, 14), "open", -6, in_front=True)
_PROPPING_A_CHEEK = Arm((28, 48), (24, 29), "fist", -10, in_front=True)
_FOLDED = Arm((31, 47), (-6, 46), "fist", in_front=True)
_SHRUGGING = Arm((37, 47), (47, 35), "open", 55)
_STRAIGHTENING_GLASSES = Arm((41, 44), (33, 12), "fist", -35, in_front=True)
_COUNTING = Arm((38, 48), (43, 31), "peace", 10, in_front=True)

_QUESTION = group(text("?", 0, 0, 28, BLUE, 1.8), x=48, y=-24, rotate=14)
_LEFT_QUESTION = group(text("?", 0, 0, 24, BLUE, 1.8), x=-50, y=-22, rotate=-16)
_QUESTIONS = _QUESTION + _LEFT_QUESTION
_BUBBLES = "".join(shape(ellipse(*at), WHITE, 0, 1.6) for at in ((44, -23, 2.4), (49, -31, 3.8), (54, -43, 6)))

# How each of them thinks, by id: the face, the arms, and what floats beside the head.
_PONDERING = (
    (THINKING, (_HAND_AT_CHIN, None), _QUESTION),
    (replace(THINKING, gaze=(-2.4, -2.6), tilt=3, slant=-12), (None, _SCRATCHING), _LEFT_QUESTION),
    (Mood("gasp", brows=(4, 4), slant=-12, tilt=6), (_SHRUGGING, _SHRUGGING), _QUESTIONS),
    (Mood("hmm", ("shut", "shut"), slant=6, tilt=3), (_FOLDED, _FOLDED), group(_BUBBLES, flip=True)),
    (replace(THINKING, mouth="tongue", gaze=(-2.4, 2), tilt=-4), (_COUNTING, None), _QUESTION),
    (Mood("pout", ("tight", "tight"), slant=10, tilt=-3), (_HOLDING_THE_HEAD, _HOLDING_THE_HEAD), _QUESTIONS),
    (replace(THINKING, mouth="smile", tilt=4), (_STRAIGHTENING_GLASSES, None), _BUBBLES),
    (Mood("hmm", gaze=(-2.6, 0), lid=0.4, brows=(3, -2), tilt=6), (None, _HAND_AT_CHIN), _LEFT_QUESTION),
    (Mood("pout", gaze=(0, -3), slant=-12, tilt=-3), (_PROPPING_A_CHEEK, _PROPPING_A_CHEEK), _BUBBLES),
    (replace(THINKING, mouth="gasp", slant=-8, tilt=-9), (_PROPPING_A_CHEEK, None), _QUESTION),
    (Mood("pout", gaze=(2.4, -2), lid=0.2, slant=14, tilt=-5), (_FOLDED, _FOLDED), _QUESTION),
)


def _portrait(person, size, outline):
    return placed(head(person, person.calm), x=size / 2, y=size * 0.55, scale=size / 98, outline=outline)


def _rimmed_portrait(person):
    """The pale rim sets dark hair off from a dark screen."""
    return _RIMMED % group(_portrait(person, 56, 1.8), x=2, y=2)


def _tiny_portrait(person):
    """At this size the ink runs into the colours and dulls them."""
    return _BRIGHTENED % _portrait(person, 24, 0.7)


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
    mood, arms, sign = _PONDERING[FRIENDS.index(person)]
    return _framed(bust(person, mood, arms), sign)


def _pictures(number, person):
    yield Picture(f"fr_{number}.png", 60, 60, partial(_rimmed_portrait, person))
    for ending, draw in {"n": _normal, "h": _happy, "s": _sad, "t": _thinking}.items():
        yield Picture(f"fr_{number}_{ending}.png", 120, 104, partial(draw, person))
    if person is not GIMO:  # he is on no friend card
        yield Picture(f"fr_{number}_small.png", 24, 24, partial(_tiny_portrait, person))
    if person is not GUNDIL:  # he plays in no tournament
        yield Picture(f"t_fr{number}.png", 44, 44, partial(_portrait, person, 44, 1.5))
        yield Picture(f"t_fr{number}_s.png", 44, 44, partial(_grey_portrait, person))


PICTURES = [picture for number, person in enumerate(FRIENDS) for picture in _pictures(number, person)]
