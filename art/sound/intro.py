"""The music of the title and the menus: a skipping tune that the band hands around."""

from .band import BAMBOO, BONANG, FLUTE, GAMBANG, GONG, KEMPUL, KENDANG, MARIMBA, SARON, SHAKER, UPRIGHT, ZITHER
from .score import OPENING_GONG, Score, Seat, Section

TUNE_CHORDS = "I I IV V  I vi IV/V I"
TUNE = """
    35 -5 65 3 | 56 1'6 5 -.   | 61' -1' 65 3 | 23 53 2 -. |
    35 -5 65 3 | 56 1'2' 1' 6  | 1'6 53 2 32  | 1 - . .    """
ANSWERS = """
    . . . .    | . . .3 561'6  | . . . .      | . . .5, 6,123 |
    . . . .    | . . . .       | . . . .      | . 5.56 1' 5   """

SONG_CHORDS = "vi IV I V  vi IV ii V"
SONG = """
    6 - 56 1'  | 6 -5 6 1      | 3 - 23 5     | 2 - - .    |
    6 - 56 1'  | 2' -1' 6 5    | 6 53 2 3     | 5 - - .    """

DANCE_CHORDS = "Ip IVp iiip Ip  Ip IVp iiip/IVp Ip"
DANCE = """
    13 45 -5 43  | 4 54 1 .    | 7,1 34 5 75  | 43 4 3 .   |
    13 45 -5 71' | 1' 75 4 5   | 75 43 4 31   | 7, 1 - .   """
DANCE_DESCANT = ". . . . | . . . . | . . . . | . . . 34 | 5 - - - | 4 - -. 1' | 7 - 1' 5 | 43 - - ."

BOUNCE = "r -. f .r | r .r f f."
INTERLOCK = ".c.d .c.d .c.b .c.d"
GROOVE = "D .k T.kk pT | D .k T.k. pk | D .k T.kk pT | D kD T.pp TD"

RHYTHM = {UPRIGHT: BOUNCE, KENDANG: GROOVE, SHAKER: ".x .x .x .xxx", GONG: OPENING_GONG}

SCORE = Score(
    "intro", tempo=112, loudness=-19,
    seats={
        FLUTE: Seat(0, 0.1, echo=0.4),
        MARIMBA: Seat(0, -0.15),
        SARON: Seat(-2, 0.25, echo=0.3),
        BONANG: Seat(-10, 0.55),
        GAMBANG: Seat(-7, -0.5),
        ZITHER: Seat(-8, 0.4),
        KEMPUL: Seat(-10, -0.25),
        GONG: Seat(-7, echo=0.15),
        UPRIGHT: Seat(-4, echo=0.03),
        KENDANG: Seat(-7, -0.1, echo=0.12),
        BAMBOO: Seat(-9, 0.45),
        SHAKER: Seat(-19, 0.6, echo=0.1),
    },
    sections=(
        Section(TUNE_CHORDS, {**RHYTHM, MARIMBA: TUNE, SARON: ANSWERS, GAMBANG: "ac bc ac dc"}),
        Section(TUNE_CHORDS, {**RHYTHM, FLUTE: TUNE, BONANG: ".a .c .b .c", GAMBANG: "a.ac bc a.ac dc"}),
        Section(SONG_CHORDS, {
            FLUTE: SONG, ZITHER: "ab cd cb cb", KEMPUL: ". . r .", UPRIGHT: "r - -. f", KENDANG: "D . .k T",
            GONG: OPENING_GONG,
        }, force=0.85),
        Section(DANCE_CHORDS, {
            **RHYTHM, SARON: DANCE, FLUTE: DANCE_DESCANT, GAMBANG: "b.a. b.c. b.a. b.c.", BONANG: INTERLOCK,
            KEMPUL: ". r . f", UPRIGHT: "r -r . f",
        }),
        Section(TUNE_CHORDS, {
            **RHYTHM, FLUTE: TUNE, MARIMBA: TUNE, SARON: ANSWERS, ZITHER: ".b .c .b dc", GAMBANG: "ac bc ac dc",
        }, force=0.9),
        Section("vi IV ii V", {
            SARON: "6.65 3 . . | 6.65 1 . . | 23 5 35 6 | 5 . . 12",
            BAMBOO: ". . .3.3 53 | . . .1.1 6,1 | . . . . | . 5555 2 .",
            KENDANG: "D D .k Tk | D D .k Tk | Dk Tk Dk Tk | D . ppTT DD",
            UPRIGHT: "r r. . f", GAMBANG: "a c .b c",
        }),
    ),
)
