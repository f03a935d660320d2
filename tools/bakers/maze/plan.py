"""Reads a level plan: a heading, an ASCII map and a legend, as docs/levels.md describes them.

A cell is (column, row), counted from the top left.
"""

import re
from dataclasses import dataclass

from art.world.catalogue import FARMING, SCENERY, WILDLIFE
from art.world.ground import SETTINGS, SIDES

SUBJECTS = {
    "general": "q_umum", "science": "q_ipa", "social": "q_ips", "myth-or-fact": "q_mf", "typed": "q_ktr",
    "sport": "q_o", "entertainment": "q_h",
}
CARDS = {"pass": "pu_1", "magic": "pu_2", "fifty-fifty": "pu_3", "friend": "pu_4"}

TERRAIN = {
    "#": "path", "=": "bridge", ".": "wild", ",": "lawn", "~": "water", ":": "paddy", "%": "garden", "*": "thicket",
    "+": "fence",
}
COMMON_LEGEND = ("S start", "F finish", "o coin", ": patchwork")

# What stands on the path, with the settings that each kind must have and those that it may have.
FEATURES = {
    "start": ((), ()),
    "finish": ((), ()),
    "coin": ((), ()),
    "block": ((), ()),
    "card": (("kind", "id"), ("friend",)),
    "examiner": (("subject", "questions", "score"), ("difficulty", "opens")),
    "coin-gate": (("price",), ("opens",)),
    "video-gate": ((), ("opens",)),
}
VALUES = {
    "kind": "|".join(CARDS), "subject": "|".join(SUBJECTS), "difficulty": "[1-4]-[1-4]", "opens": r"\w+",
    "friend": "[1-9]|10", "score": r"[1-9]\d?|100", "id": r"[1-9]\d{0,2}", "questions": r"[1-9]\d*", "price": r"\d+",
}
KEEPERS = ("examiner", "coin-gate", "video-gate")


class PlanError(Exception):
    """Something in a plan that its author has to mend."""


def step(cell, offset):
    return cell[0] + offset[0], cell[1] + offset[1]


def around(cells):
    """The cells that touch a set of cells side to side."""
    return {step(cell, offset) for cell in cells for offset in SIDES.values()} - cells


def where(cell):
    return f"column {cell[0] + 1}, row {cell[1] + 1} of the map"


def footprint(scenery, corner):
    return [step(corner, (x, y)) for y in range(scenery.rows) for x in range(scenery.columns)]


@dataclass(frozen=True)
class Feature:
    kind: str
    symbol: str
    cell: tuple
    settings: dict

    def __str__(self):
        return f"the {self.kind} '{self.symbol}' at {where(self.cell)}"

    def number(self, setting):
        return int(self.settings.get(setting, 0))

    @property
    def difficulty(self):
        return tuple(int(end) for end in self.settings.get("difficulty", "1-4").split("-"))

    def opens(self, block):
        return block.symbol in self.settings.get("opens", "")


def _legend_entry(line):
    if line.startswith(":"):
        farming = line[1:].strip()
        if farming not in FARMING:
            raise PlanError(f"legend '{line}': expected one of {', '.join(FARMING)}")
        return ":", (farming, {})
    entry = re.fullmatch(r"([\w*]) +(\S+)(.*)", line)
    if not entry or entry[2] not in FEATURES | SCENERY:
        raise PlanError(f"legend '{line}': expected a letter or a digit, then a feature or a piece of scenery")
    symbol, kind, words = entry[1], entry[2], entry[3].split()
    settings = dict(word.partition("=")[::2] for word in words)
    required, optional = FEATURES.get(kind, ((), ()))
    for key in required:
        if key not in settings:
            raise PlanError(f"legend '{line}': {key}= is missing")
    for key, value in settings.items():
        if key not in required + optional:
            raise PlanError(f"legend '{line}': this takes no {key}=")
        if not re.fullmatch(VALUES[key], value):
            raise PlanError(f"legend '{line}': {key} must match {VALUES[key]}")
    return symbol, (kind, settings)


class Plan:
    """One level: its `terrain` by cell, the `features` on its `path`, and its `landmarks` as (scenery, corner)."""

    def __init__(self, number, text):
        sections = [section.splitlines() for section in text.strip().split("\n\n")]
        heading = len(sections) == 3 and re.fullmatch(rf".+ \(({'|'.join(SETTINGS)})\)", sections[0][0])
        if not heading:
            raise PlanError("expected 'Name (setting)' with a description, the map and the legend, between blank lines")
        _, rows, legend = sections

        self.number, self.setting = number, SETTINGS[heading[1]]
        self.size = len(rows[0]), len(rows)
        self.terrain, self.features, self.landmarks = {}, [], []
        meanings = dict(_legend_entry(line) for line in (*COMMON_LEGEND, *legend))
        self.thicket_trees = meanings["*"][:1] if "*" in meanings else WILDLIFE[self.setting].trees
        self.farming = FARMING[meanings[":"][0]]
        self._read_map(rows, meanings)
        self.path = {cell for cell, terrain in self.terrain.items() if terrain in ("path", "bridge")}

    def all(self, *kinds):
        return [feature for feature in self.features if feature.kind in kinds]

    def openings(self, cell):
        """The sides on which the path goes on from a cell."""
        return frozenset(side for side, offset in SIDES.items() if step(cell, offset) in self.path)

    def _read_map(self, rows, legend):
        for y, row in enumerate(rows):
            if len(row) != self.size[0]:
                raise PlanError(f"row {y + 1} of the map is {len(row)} cells wide, but the first is {self.size[0]}")
        symbols = {(x, y): symbol for y, row in enumerate(rows) for x, symbol in enumerate(row)}
        for cell, symbol in symbols.items():
            if cell in self.terrain:
                continue
            if symbol in TERRAIN:
                self.terrain[cell] = TERRAIN[symbol]
            elif symbol not in legend:
                raise PlanError(f"'{symbol}' at {where(cell)} is not in the legend")
            elif legend[symbol][0] in FEATURES:
                kind, settings = legend[symbol]
                self.terrain[cell] = "path"
                self.features.append(Feature(kind, symbol, cell, settings))
            else:
                self._add_landmark(SCENERY[legend[symbol][0]], cell, symbols)

    def _add_landmark(self, scenery, corner, symbols):
        cells = footprint(scenery, corner)
        if any(symbols.get(cell) != symbols[corner] or cell in self.terrain for cell in cells):
            size = f"{scenery.columns} by {scenery.rows}"
            raise PlanError(f"the {scenery.name} at {where(corner)} must fill {size} cells")
        self.terrain.update({cell: scenery.ground_of(cell[1] - corner[1]) for cell in cells})
        self.landmarks.append((scenery, corner))
