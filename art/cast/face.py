"""Eyes, brows and mouths, and the moods that choose among them."""

from dataclasses import dataclass

from art.kit import BLUE, CORAL, GOLD, INK, WHITE, clipped, ellipse, fill, group, light, line, shade, shape

from .pen import mirrored, star

IRIS, PUPIL, THROAT, TEAR = "#7a4420", "#26150e", "#7d2626", "#8fd8ff"
EYE_SPACING, EYE_LEVEL, MOUTH_LEVEL = 14, 3, 18


@dataclass(frozen=True)
class Mood:
    """Pairs hold the picture's left side, then its right."""

    mouth: str = "smile"
    eyes: tuple = ("open", "open")
    gaze: tuple = (0.4, 0)
    lid: float = 0  # how far the upper lids have come down, 0 to 1
    slant: float = 0  # of lids and brows, in degrees: above 0 is cross, below is worried
    brows: tuple = (0, 0)  # how far each is raised
    tilt: float = 0
    tears: bool = False
    sweat: bool = False


CALM = Mood("grin", tilt=-3, brows=(1, 1), slant=-4)
HAPPY = Mood("laugh", ("glad", "glad"), brows=(1, 1), slant=-8, tilt=-6)
SAD = Mood("sob", gaze=(0, 1), lid=0.2, slant=-22, tilt=5, tears=True)
THINKING = Mood("hmm", gaze=(2.4, -2.6), brows=(-2, 3), slant=3, tilt=-7)
EAGER = Mood("laugh", brows=(2, 2), slant=-4, tilt=-4)
DETERMINED = Mood("clench", gaze=(2.2, 0), lid=0.2, slant=18, brows=(-1, -1), tilt=4)
GIGGLING = Mood("laugh", ("tight", "tight"), slant=-14, tilt=-12, tears=True)


def _open_eye(mood, side, iris, lashes):
    white = ellipse(0, 0, 7.8, 9)
    ball = fill(white, WHITE) + clipped(white, group(iris, x=mood.gaze[0] * side - 0.6, y=mood.gaze[1]))
    ball += line(white, INK, 1.2) + line("M-7.6 -2.5C-5.5 -11 6 -11 7.9 -1.5", INK, 2.5)
    level = -9 + 16 * mood.lid
    if mood.lid:
        drop = mood.slant / 5
        edge = f"M-12 {level + drop + 1}Q0 {level - 2} 12 {level - drop + 1}"
        ball = clipped(edge + "V14H-12Z", ball) + clipped(ellipse(0, -1, 9, 10.5), line(edge, INK, 2.6))
    flicks = line("M6.5 0l4 -2.6M7.6 3l3.6 -1", INK, 1.7) if lashes else ""
    return ball + group(flicks, y=max(level, -5.5) - mood.slant / 8 * bool(mood.lid))


def eye(kind, mood, side, lashes=False):
    """The eye on the picture's right; the other one is its mirror image, apart from the glints."""
    if kind == "glad":
        return line("M-7 3Q0 -8 7.5 3" + ("M6 0l4 -2" if lashes else ""), INK, 3)
    if kind == "shut":
        return line("M-7 1Q0 7 7.5 1", INK, 2.8)
    if kind == "tight":
        return line("M6.5 -5L-6 1L7 4", INK, 3)
    size = 0.55 if kind == "wide" else 1
    iris = fill(ellipse(0, 0.4, 5.7, 6.9), IRIS) + fill(ellipse(0, -0.6, 4.5, 5.2), PUPIL)
    if kind == "star":
        iris += fill(star(0, 0.3, 5.2), GOLD)
    else:
        iris += fill(ellipse(-2, -2.6, 2.3) + ellipse(2.4, 3, 1.1), WHITE)
    return _open_eye(mood, side, group(iris, scale=size, flip=side < 0), lashes)


def brow(mood, raised, colour, weight):
    stroke = f"M-6.5 0Q0 -3.2 7 0.8Q8 {-weight / 2} 2 {-weight - 0.8}Q-4 {-weight - 1.4} -6.5 {1 - weight}Z"
    return group(fill(stroke, colour), line(stroke, colour, 1.2), y=-12 - raised, rotate=-mood.slant)


def eyes(mood, lashes=False):
    return "".join(
        group(eye(kind, mood, side, lashes), x=side * EYE_SPACING, y=EYE_LEVEL, flip=side < 0)
        for side, kind in zip((-1, 1), mood.eyes)
    )


def brows(mood, colour, weight):
    return "".join(
        group(brow(mood, raised, colour, weight), x=side * EYE_SPACING, y=EYE_LEVEL, flip=side < 0)
        for side, raised in zip((-1, 1), mood.brows)
    )


def _open_mouth(path, tongue, teeth):
    inside = fill(ellipse(1, tongue, 6.5, 4.5), CORAL) + fill(f"M-14 -6H14V{teeth}Q0 {teeth + 2} -14 {teeth}Z", WHITE)
    return shape(path, THROAT, 0, 1.9, inside)


MOUTHS = {
    "smile": line("M-8 0Q0 7 9 -1M7.6 -2.6l3 2", INK, 2),
    "grin": _open_mouth("M-9 -0.5Q0 1.5 10 -1.5Q8 8 0 8Q-7 8 -9 -0.5Z", 8.5, 1.8),
    "laugh": _open_mouth("M-12 -2.5Q0 0 12 -2.5Q11 10 0 10Q-11 10 -12 -2.5Z", 9.5, 0.6),
    "smirk": shape("M-8 2Q3 2.5 13 -3.5Q11 7 2 7Q-5 7 -8 2Z", WHITE, 0, 1.9, line("M1 0v8M7 -2v9", INK, 0.8)),
    "clench": shape("M-10 0Q0 2 11 -1.5Q10 7.5 0 7.5Q-8 7.5 -10 0Z", WHITE, 0, 1.9, line("M-3 0v8M4 0v8", INK, 0.8)),
    "sob": _open_mouth("M-8.5 7Q-7 0 0 0Q7 0 8.5 7Q6 9 0 7Q-6 9 -8.5 7Z", 9.5, 0.2),
    "pout": line("M-7 5Q0 -1.5 7 5", INK, 2.1) + line("M-2.5 7.4Q0 6.2 2.5 7.4", INK, 1.2),
    "hmm": line("M-2 3.5Q3 0.5 8 2.4M7.8 0.4l1 3.8", INK, 2),
    "gasp": _open_mouth(ellipse(0, 4.5, 5, 5.6), 10.5, -1),
    "tongue": shape("M0 3Q1 10 5.5 8.5Q9 7 6.5 1Z", CORAL, 0, 1.6) + line("M-9 -0.5Q0 7 10 -1.5", INK, 2),
}
_LIP_LEVEL = {"smile": 3, "hmm": 2, "pout": 1.8, "smirk": 2, "tongue": 3}


def mouth(mood, buck_teeth=False):
    teeth = shape("M-4.6 0H4.6V5.4Q0 6.6 -4.6 5.4Z", WHITE, 0, 1.4, line("M0 0v7", INK, 1)) if buck_teeth else ""
    return group(MOUTHS[mood.mouth], group(teeth, x=0.5, y=_LIP_LEVEL.get(mood.mouth, 0)), y=MOUTH_LEVEL)


def cheeks():
    return mirrored(fill(ellipse(22.5, 14.5, 6, 3.8), CORAL, 0.42))


def button_nose(skin):
    return fill(ellipse(0.6, 11.6, 3.8, 2.8), shade(skin)) + line("M-2.2 13.4Q1 15.4 3.8 12.6", INK, 1.3)


def broad_nose(skin):
    nose = "M-4 5Q-9 9 -7.5 13Q-5 16.5 0 16.5Q6 16.5 8 13Q9.5 9 4 5"
    return fill(nose, shade(skin)) + line(nose, INK, 1.6) + fill(ellipse(-1.5, 9.5, 2.8, 1.8), light(skin))


def droplet(x, y, scale=1, rotate=0):
    drop = "M0 -6Q4.4 0 4 2.4A4 4 0 0 1 -4 2.4Q-4.4 0 0 -6Z"
    paint = fill(drop, TEAR), line(drop, shade(BLUE), 1.1), fill(ellipse(-1.3, 1.6, 1, 1.5), WHITE)
    return group(*paint, x=x, y=y, scale=scale, rotate=rotate)


def wetness(mood):
    """Tears and sweat, which lie over everything else on the face."""
    tears = droplet(-21, 16, 0.95, 12) + droplet(21, 14, 0.7, -14) if mood.tears else ""
    return tears + (droplet(28, -14, 1.3, -10) if mood.sweat else "")
