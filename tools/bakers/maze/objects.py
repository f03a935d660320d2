"""A plan's path and features as the map objects that the game reads."""

from itertools import count

from art.world.ground import CELL

from ..tileset import MapObject
from .plan import CARDS, KEEPERS, SUBJECTS, step

FIRST_FREE_ID = 1000  # the ids below it belong to the cards, because saved games remember those
NAMES = {"finish": "stop", "coin-gate": "q_coin", "video-gate": "q_video"}  # the other kinds keep their names


def _corridors(plan):
    """Every straight run of the path as (first cell, columns, rows)."""
    for cell in sorted(plan.path):
        for back, on, (dx, dy) in (("w", "e", (1, 0)), ("n", "s", (0, 1))):
            if plan.openings(cell) & {back, on} == {on}:
                length = next(n for n in count() if step(cell, (dx * n, dy * n)) not in plan.path)
                yield (cell, length, 1) if dx else (cell, 1, length)


def _rectangle(number, name, cell, columns=1, rows=1, **properties):
    return MapObject(number, name, cell[0] * CELL, cell[1] * CELL, columns * CELL, rows * CELL, properties)


def _feature(feature, number, block_ids):
    properties = {"block_id": block_ids[feature.cell]} if "opens" in feature.settings else {}
    if feature.kind == "card":
        if feature.settings["kind"] == "friend":
            properties["friend_id"] = feature.number("friend")
        return _rectangle(feature.number("id"), CARDS[feature.settings["kind"]], feature.cell, **properties)
    if feature.kind == "examiner":
        properties["diff_min"], properties["diff_max"] = feature.difficulty
        properties.update(num=feature.number("questions"), score=feature.number("score"))
        return _rectangle(number, SUBJECTS[feature.settings["subject"]], feature.cell, **properties)
    if feature.kind == "coin-gate":
        properties["num"] = feature.number("price")
    if feature.kind == "block":
        properties["id"] = block_ids[feature.cell]
    return _rectangle(number, NAMES.get(feature.kind, feature.kind), feature.cell, **properties)


def object_groups(plan):
    ids = count(FIRST_FREE_ID)
    # A keeper and all the blocks that it opens share one number, which a block carries as its "id" property.
    block_ids = {}
    for number, keeper in enumerate(plan.all(*KEEPERS), 1):
        block_ids.update({owned.cell: number for owned in (keeper, *filter(keeper.opens, plan.all("block")))})
    return {
        "path": [_rectangle(next(ids), "", *corridor) for corridor in _corridors(plan)],
        "objects": [_feature(feature, next(ids), block_ids) for feature in plan.features],
    }
