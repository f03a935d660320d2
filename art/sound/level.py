"""The music of the mazes: an easy stroll, with room left for footsteps and for thinking."""

from .band import BAMBOO, BONANG, FLUTE, GAMBANG, GONG, KALIMBA, KEMPUL, KENDANG, SARON, SHAKER, UPRIGHT, VIBES, ZITHER
from .score import OPENING_GONG, Score, Seat, Section

STROLL_CHORDS = "I vi I V  I vi ii/V I"
STROLL = """
    1 35 .3 2   | 1 6,1 . .    | 1 35 .6 5    | 3 23 2 .   |
    1 35 .3 2   | 1 6,1 .3 5   | 6 53 2 32    | 1 - . .    """
WHISTLING = """
    . . . .     | . . .3 56    | 5 - - .      | . . .5 65  |
    3 - - .     | . . . .      | . . . .      | . .5 61' -."""

FIELDS_CHORDS = "IV I IV V  vi I ii V"
FIELDS = """
    . 61' 6 5   | 3 - -5 32    | 1 -2 1 6     | 5 - - .    |
    . 61' 2' 1'6 | 5 - -6 53   | 2 -3 6 53    | 2 - - .    """

FOREST_CHORDS = "Ip Ip iiip Ip  iiip IVp Ip/IVp Ip"
FOREST = """
    5 -4 3 1    | 3 4 5 -      | 7 -5 4 5     | 3 - - .    |
    5 -7 1' 7   | 4 -5 4 1     | 3 5 4 34     | 1 - - .    """

BROOK_CHORDS = "vi IV I V  vi IV ii V"
BROOK = """
    3 - - 56    | 1' - 6 -     | 5 - 3 -      | 2 - - -    |
    3 - - 21    | 6 - 1' -     | 2' - 6 -     | 5 - - -    """

AMBLE = "D .k T .k | D .k Tk p | D .k T .k | D kk T TD"

RHYTHM = {UPRIGHT: "r -. f -. | r -. f .f", KENDANG: AMBLE, GONG: OPENING_GONG}

SCORE = Score(
    "level", tempo=98, loudness=-21, swing=0.57,
    seats={
        KALIMBA: Seat(0, -0.1, echo=0.3),
        FLUTE: Seat(-1, 0.15, echo=0.45),
        SARON: Seat(-1, 0.2, echo=0.4),
        VIBES: Seat(-1, -0.2, echo=0.35),
        GAMBANG: Seat(-7, -0.5),
        ZITHER: Seat(-7, 0.45),
        BONANG: Seat(-11, 0.55, echo=0.35),
        KEMPUL: Seat(-9, -0.3),
        GONG: Seat(-8, echo=0.15),
        UPRIGHT: Seat(-4, echo=0.03),
        KENDANG: Seat(-9, 0.1, echo=0.12),
        BAMBOO: Seat(-17, -0.6),
        SHAKER: Seat(-21, 0.6, echo=0.1),
    },
    sections=(
        Section(STROLL_CHORDS, {**RHYTHM, KALIMBA: STROLL, GAMBANG: ".a bc .a cb", ZITHER: ". c . b"}),
        Section(FIELDS_CHORDS, {**RHYTHM, FLUTE: FIELDS, ZITHER: "ab cb dc bc", SHAKER: ". xx . xx"}),
        Section(STROLL_CHORDS, {
            **RHYTHM, KALIMBA: STROLL, FLUTE: WHISTLING, GAMBANG: "ac bc ac dc", SHAKER: ".x xx .x xx",
            BAMBOO: ". . . . | . . .c ca",
        }),
        Section(FOREST_CHORDS, {
            SARON: FOREST, GAMBANG: "a b a c", BONANG: ".c .d .c .b", KEMPUL: ". r . f", UPRIGHT: "r - - -.",
            KENDANG: "D . . .k | T . .k D", GONG: OPENING_GONG,
        }, force=0.9),
        Section(BROOK_CHORDS, {
            **RHYTHM, VIBES: BROOK, BONANG: ". . . . | . .c dc b", ZITHER: "a cb .c b", BAMBOO: ". c . cc",
        }, force=0.9),
    ),
)
