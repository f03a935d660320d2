"""What a maze must be like for the game's rules to work in it. Each rule yields what it finds wrong."""

import csv
from functools import cache

from art.world.ground import CELL, SIDES

from ..raster import ASSETS
from .plan import KEEPERS, around, step, where

LARGEST_VIEW = 720, 1200
TOP_BAR_ROWS = 3  # the top bar and the mini-map would hide a hero who came closer to the map's edges
SIDE_COLUMNS = 2
STRAIGHT = ({"n", "s"}, {"e", "w"})

GRADED_TABLES = {"general": "umum", "science": "ipa", "social": "ips", "sport": "olah_raga", "entertainment": "hiburan"}
UNGRADED_TABLES = {"myth-or-fact": "mitos_fakta", "typed": "asbun"}


def explore(plan, videos):
    """The cells that a player gets to who beats every examiner and picks up every coin on the way."""
    features = {feature.cell: feature for feature in plan.features}
    reached = {plan.all("start")[0].cell}

    def passable(cell):
        feature = features.get(cell)
        kind = feature and feature.kind
        if kind == "block":
            return any(keeper.opens(feature) and keeper.cell in reached for keeper in plan.all(*KEEPERS))
        if kind == "coin-gate":
            return sum(coin.cell in reached for coin in plan.all("coin")) >= feature.number("price")
        return videos or kind != "video-gate"

    while True:
        onward = set(filter(passable, around(reached) & plan.path))
        if not onward:
            return reached
        reached |= onward


@cache
def _questions(table):
    with open(ASSETS / "questions" / f"{table}.csv", newline="", encoding="utf-8") as file:
        return list(csv.reader(file))


def _supply(examiner):
    """How many questions the examiner can draw from, at the least."""
    subject, (lowest, highest) = examiner.settings["subject"], examiner.difficulty
    if subject in UNGRADED_TABLES:
        return len(_questions(UNGRADED_TABLES[subject])) - 1
    grades = [str(grade) for grade in range(lowest, highest + 1)]
    return sum(row[1].strip() in grades for row in _questions(GRADED_TABLES[subject]) if len(row) > 1)


def fills_the_view(plan):
    columns, rows = plan.size
    if columns * CELL < LARGEST_VIEW[0] or rows * CELL < LARGEST_VIEW[1]:
        yield "the map is too small to cover a view of %d by %d" % LARGEST_VIEW
    for x, y in sorted(plan.path):
        if not (SIDE_COLUMNS <= x < columns - SIDE_COLUMNS and TOP_BAR_ROWS <= y < rows - 1):
            yield f"the path at {where((x, y))} is too near the edge"


def corridors_are_narrow(plan):
    for cell in sorted(plan.path):
        if all(step(cell, offset) in plan.path for offset in ((1, 0), (0, 1), (1, 1))):
            yield f"the path at {where(cell)} is more than one cell wide"
        if plan.terrain[cell] == "bridge" and plan.openings(cell) not in STRAIGHT:
            yield f"the bridge at {where(cell)} is not straight"


def ends_are_dead_ends(plan):
    for kind, side, name in (("start", "n", "north"), ("finish", "s", "south")):
        ends = plan.all(kind)
        if len(ends) != 1:
            yield f"there must be one {kind}, not {len(ends)}"
        elif plan.openings(ends[0].cell) != {side}:
            yield f"{ends[0]} must be a dead end that opens {name}"


def stops_stand_clear(plan):
    stops = plan.all(*KEEPERS, "block", "start", "finish")
    for stop in plan.all(*KEEPERS, "block"):
        if plan.openings(stop.cell) not in STRAIGHT:
            yield f"{stop} must stand on a straight cell"
        for other in stops:
            if other.cell in around({stop.cell}):
                yield f"leave a cell between {stop} and {other}"
    behind = {step(figure.cell, SIDES["n"]) for figure in plan.all(*KEEPERS, "start")}
    for item in plan.all("coin", "card"):
        if item.cell in behind:
            yield f"{item} is hidden by the figure that stands before it"


def blocks_have_owners(plan):
    blocks, keepers = plan.all("block"), plan.all(*KEEPERS)
    for keeper in keepers:
        if set(keeper.settings.get("opens", "")) - {block.symbol for block in blocks}:
            yield f"{keeper} opens a block that is not on the map"
    for block in blocks:
        if sum(keeper.opens(block) for keeper in keepers) != 1:
            yield f"{block} must be opened by one examiner or gate"


def examiners_can_ask(plan):
    for examiner in plan.all("examiner"):
        if _supply(examiner) < examiner.number("questions"):
            yield f"{examiner} asks more questions than the {_supply(examiner)} that its table holds in that range"
        if examiner.settings["subject"] == "typed" and examiner.number("score") != 100:
            yield f"{examiner} asks typed questions, so its score must be 100"


def all_can_be_reached(plan):
    on_foot, with_videos = explore(plan, videos=False), explore(plan, videos=True)
    edge = around(on_foot)
    for feature in plan.features:
        if feature.kind == "coin-gate" and feature.cell in edge:
            yield f"{feature} asks for more coins than can be reached before it"
        if feature.kind == "block" and feature.cell in edge - with_videos:
            yield f"the owner of {feature} cannot be reached before it"
    if plan.all("finish")[0].cell in with_videos - on_foot:
        yield "the finish cannot be reached without a video"
    if plan.path - with_videos:
        yield f"the path at {where(min(plan.path - with_videos))} cannot be reached"


def faults(plan):
    """Everything that is wrong with a plan. A maze is walked only once its shape is sound."""
    rules = fills_the_view, corridors_are_narrow, ends_are_dead_ends, stops_stand_clear, blocks_have_owners
    found = [fault for rule in rules for fault in rule(plan)]
    return (found or list(all_can_be_reached(plan))) + list(examiners_can_ask(plan))
