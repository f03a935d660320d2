"""Who is who."""

from dataclasses import dataclass, replace

from art.kit import GREEN, PURPLE

from . import clothes, hair
from .face import CALM, HAPPY, SAD, Mood

FAIR, TAN, BRONZE, DEEP = "#fbd0a4", "#f5bf8c", "#e6a872", "#d4945f"

CHEEKY = "M0 -35C20 -35 32 -25 32 -5C35 6 35 16 26 23C18 29.5 8 31 0 31C-8 31 -18 29.5 -26 23C-35 16 -35 6 -32 -5" \
         "C-32 -25 -20 -35 0 -35Z"
POINTED = "M0 -35C20 -35 32 -25 32 -5C32 8 30 17 20 25Q9 33 0 33Q-9 33 -20 25C-30 17 -32 8 -32 -5" \
          "C-32 -25 -20 -35 0 -35Z"
ROUND = "M0 -39C20 -39 32 -26 33 -6C40 14 30 33 0 33C-30 33 -40 14 -33 -6C-32 -26 -20 -39 0 -39Z"
JOWLY = "M0 -38C20 -38 31 -28 31 -6C36 10 37 24 24 32Q14 38 0 38Q-14 38 -24 32C-37 24 -36 10 -31 -6" \
        "C-31 -28 -20 -38 0 -38Z"


@dataclass(frozen=True)
class Person:
    style: hair.Style
    outfit: clothes.Outfit
    skin: str = TAN
    face: str = CHEEKY
    ears: float = 6.5  # their radius; 0 where they are covered
    lashes: bool = False
    buck_teeth: bool = False
    grown_up: bool = False  # a broad nose, heavy brows, and a moustache that pushes the mouth down
    brows: str = hair.BLACK
    calm: Mood = CALM
    happy: Mood = HAPPY
    sad: Mood = SAD
    cheer: str = "fist"  # the hand that goes up with the happy face


_WINK = replace(HAPPY, eyes=("open", "glad"))
_SULK = replace(SAD, mouth="pout", lid=0.35, gaze=(-1.5, 2), tears=False, sweat=True)
_BAWL = replace(SAD, eyes=("tight", "tight"))

GIMO = Person(hair.school_cap(), clothes.school_uniform(), sad=replace(SAD, mouth="pout"))
SAPROL = Person(hair.spikes(), clothes.striped_shirt(), BRONZE, POINTED, buck_teeth=True, cheer="peace",
                calm=Mood("smile", brows=(0, 3), tilt=4))
GUNDIL = Person(hair.bald(), clothes.dungarees(), TAN, ROUND, ears=10, cheer="open",
                calm=Mood("tongue", brows=(3, 3), slant=-8, tilt=3), sad=_BAWL)
MBOKIR = Person(hair.blangkon(), clothes.lurik(), DEEP, POINTED, cheer="thumb",
                calm=Mood("smile", lid=0.3, slant=-5, tilt=-2), sad=_SULK)
WELAS = Person(hair.hijab(), clothes.tracksuit(), FAIR, ears=0, lashes=True,
               calm=Mood("grin", slant=8, tilt=3), happy=_WINK)
SARMUN = Person(hair.curls(), clothes.hoodie(), DEEP, ears=0, cheer="peace",
                calm=Mood("grin", lid=0.28, slant=-4, tilt=5))
DARMUJI = Person(hair.peci(), clothes.pullover(), FAIR, POINTED, cheer="open",
                 calm=Mood("smile", brows=(3, 3)), happy=replace(HAPPY, brows=(3, 3)), sad=_SULK)
JUMPRIT = Person(hair.quiff(), clothes.batik(), BRONZE, POINTED, cheer="thumb",
                 calm=Mood("smirk", gaze=(2.4, 0.6), lid=0.38, slant=8, brows=(-2, 2), tilt=-4), happy=_WINK, sad=_SULK)
SUKENTI = Person(hair.braids(), clothes.dotted_dress(), TAN, lashes=True, cheer="open",
                 calm=Mood("smile", slant=-7, tilt=5), sad=_BAWL)
RUSMI = Person(hair.bob(), clothes.star_shirt(), FAIR, ears=0, lashes=True, brows=hair.BROWN, cheer="peace",
               calm=replace(CALM, eyes=("star", "star")), happy=replace(HAPPY, eyes=("star", "star")))
SUTIRAH = Person(hair.bun(), clothes.kebaya(), BRONZE, lashes=True, calm=Mood("clench", lid=0.12, slant=10, tilt=-3))

FRIENDS = GIMO, SAPROL, GUNDIL, MBOKIR, WELAS, SARMUN, DARMUJI, JUMPRIT, SUKENTI, RUSMI, SUTIRAH  # by id

EXAMINER = Person(hair.side_parting(), clothes.khaki_uniform(), BRONZE, JOWLY, grown_up=True,
                  calm=Mood("pout", gaze=(1.2, 0.6), lid=0.2, slant=7, brows=(-1.5, 4)))
TOLL_KEEPER = Person(hair.caping(), clothes.waistcoat(GREEN), DEEP, JOWLY, grown_up=True, brows="#ece8e4",
                     calm=Mood("grin", lid=0.15, slant=-6))
VIDEO_KEEPER = Person(hair.beret(), clothes.waistcoat(PURPLE), FAIR, ears=0, lashes=True, happy=_WINK)
