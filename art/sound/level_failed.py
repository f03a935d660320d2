"""Heard when the last heart is gone: a sigh in pelog that ends by looking up."""

from .band import FLUTE, GAMBANG, GONG, KEMPUL, KENDANG, UPRIGHT
from .score import Score, Seat, Section

SCORE = Score(
    "level_failed", tempo=76, loudness=-22,
    seats={
        FLUTE: Seat(0, 0.15, echo=0.5),
        GAMBANG: Seat(-4, -0.35, echo=0.35),
        KEMPUL: Seat(-9, 0.4),
        GONG: Seat(-6, echo=0.15),
        UPRIGHT: Seat(-6, echo=0.03),
        KENDANG: Seat(-13, -0.1),
    },
    sections=(
        Section("IVp iiip IVp Ip", {
            FLUTE: "1' -7 54 -5 | 3 - -. 7,1 | 4 -3 1 7,1 | 3 -4 5 -.",
            GAMBANG: "ab cb dc bc",
            KEMPUL: ". . r .",
            GONG: "r . . . | . . . . | . . . . | . . . .",
            UPRIGHT: "r - - -",
            KENDANG: ". . . .k | T . . D",
        }),
    ),
)
