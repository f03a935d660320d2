"""Checks the plans in art/levels/ and bakes them into the levels' maps, their mini-maps and the level map."""

import xml.etree.ElementTree as xml
from pathlib import Path

from art.world.ground import CELL

from .level_map import write_level_map
from .maze import minimap, painter, rules
from .maze.objects import object_groups
from .maze.plan import CARDS, Plan, PlanError
from .raster import ASSETS, render, save
from .tileset import FOLDER, write_map

PLANS = Path("art/levels")


def card_faults(plan, taken_ids):
    """Saved games remember collected cards by id, so an id is used once and a baked card keeps its own."""
    cards = plan.all("card")
    for card in cards:
        if card.number("id") in taken_ids:
            yield f"{card} has an id that another card has too"
        taken_ids.add(card.number("id"))

    baked = ASSETS / FOLDER / f"level{plan.number}.tmx"
    planned = {(card.settings["id"], CARDS[card.settings["kind"]]) for card in cards}
    for item in xml.parse(baked).iter("object") if baked.exists() else ():
        if item.get("name") in CARDS.values() and (item.get("id"), item.get("name")) not in planned:
            yield f"the card with id {item.get('id')} in {baked} has gone or changed its kind"


def read_levels():
    """Every plan with its scenery layers. Stops with a list of the faults, if there are any."""
    levels, faults, card_ids = [], [], set()
    for number in range(1, len(list(PLANS.glob("*.txt"))) + 1):
        source = PLANS / f"{number:02}.txt"
        try:
            plan = Plan(number, source.read_text(encoding="utf-8"))
            found = rules.faults(plan) + list(card_faults(plan, card_ids))
            if not found:
                levels.append((plan, painter.scenery_layers(plan)))
        except (PlanError, FileNotFoundError) as error:
            found = [error]
        faults += [f"{source}: {fault}" for fault in found]
    if faults:
        raise SystemExit("\n".join(faults))
    return levels


def write_level(plan, scenery_layers):
    layers = [("ground", plan.setting.name, painter.ground_layer(plan))]
    layers += [(f"scenery {number}", "scenery", tiles) for number, tiles in enumerate(scenery_layers, 1)]
    write_map(f"level{plan.number}", plan.size, CELL, layers, object_groups(plan))

    picture = minimap.picture(plan)
    if minimap.is_needed(plan):
        save(render(picture), picture.name)
    else:
        (ASSETS / picture.name).unlink(missing_ok=True)


if __name__ == "__main__":
    levels = read_levels()
    for level in levels:
        write_level(*level)
    write_level_map(len(levels))
    print(f"levels: {len(levels)} mazes and the level map")
