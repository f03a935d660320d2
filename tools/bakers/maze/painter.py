"""Chooses a plan's tiles: the ground of every cell, the landmarks, and what grows by itself between them."""

import random
from itertools import takewhile

from art.world import ground
from art.world.catalogue import SCENERY, WILDLIFE
from art.world.ground import CORNERS, SIDES

from ..tiles import GROUND_TILES, GROUNDS, scenery_tiles
from .plan import PlanError, around, footprint, step, where

SCENERY_LAYERS = 2
SMALLEST_PLOT = 4
KINDS = {
    "path": ground.path, "bridge": ground.water, "water": ground.water, "garden": ground.garden,
    "thicket": ground.thicket, "fence": ground.fence, "wild": ground.grass, "lawn": ground.grass,
}


def _plots(plan, dice):
    """Divides the paddies into plots, as sets of cells. A scrap too small for a plot goes to its neighbour."""
    free, plots = {cell for cell, terrain in plan.terrain.items() if terrain == "paddy"}, []
    while free:
        left, top = min(free, key=lambda cell: cell[::-1])
        width, height = dice.randint(*plan.farming.columns), dice.randint(*plan.farming.rows)
        plot, columns = set(), list(takewhile(lambda x: (x, top) in free, range(left, left + width)))
        for y in range(top, top + height):
            columns = [x for x in columns if (x, y) in free]
            plot.update((x, y) for x in columns)
        free -= plot
        plots.append(plot)
    for scrap in [plot for plot in plots if len(plot) < SMALLEST_PLOT]:
        neighbours = [plot for plot in plots if plot & around(scrap)]
        if neighbours and len(scrap) < SMALLEST_PLOT:
            min(neighbours, key=len).update(scrap)
            plots.remove(scrap)
    return plots


def _areas(plan, dice):
    """What each cell shares with the neighbours that it joins: its kind of ground, and in a paddy also its plot."""
    areas = {cell: (KINDS[terrain], None) for cell, terrain in plan.terrain.items() if terrain != "paddy"}
    for number, plot in enumerate(_plots(plan, dice)):
        beside = [areas[cell][0] for cell in around(plot) if cell in areas]
        stage = min(dice.sample(plan.farming.crops, len(plan.farming.crops)), key=beside.count)
        areas.update(dict.fromkeys(plot, (stage, number)))
    return areas


def ground_layer(plan):
    """The ground tile of every cell. What touches the map's edge runs on beyond it."""
    dice, tiles = random.Random(plan.number), {}
    areas = _areas(plan, dice)

    def area_at(cell):
        return areas[tuple(max(0, min(value, size - 1)) for value, size in zip(cell, plan.size))]

    for cell in plan.terrain:
        kind = areas[cell][0]
        shapes, variants = GROUNDS[kind]
        alike = {name for name, offset in (SIDES | CORNERS).items() if area_at(step(cell, offset)) == areas[cell]}
        joins = plan.openings(cell) if kind is ground.path else max((s for s in shapes if s <= alike), key=len)
        variant = ground.water_variant(*cell) if kind is ground.water else dice.randrange(variants)
        tiles[cell] = GROUND_TILES[kind, joins, variant]
    return tiles


class _Dresser:
    """Stands scenery on a plan. Trees may overlap each other's crowns, but never the path or a landmark."""

    def __init__(self, plan):
        self.plan, self.dice = plan, random.Random(plan.number)
        self.placed, self.reserved = [], set()
        self.covers = dict.fromkeys(plan.terrain, 0)
        self.feet = set()

    def reserve(self, scenery, corner):
        self.placed.append((scenery, corner))
        self.reserved.update(footprint(scenery, corner))

    def scatter(self, names, terrains, chance, overlap=False):
        """Tries one of `names` at each cell of the `terrains`, by chance."""
        cells = [cell for cell, terrain in self.plan.terrain.items() if terrain in terrains]
        for cell in self.dice.sample(cells, round(len(cells) * chance)):
            scenery = SCENERY[self.dice.choice(names)]
            corner = step(cell, (0, 1 - scenery.rows))
            covered = [part for part in footprint(scenery, corner) if part in self.covers]
            feet = {part for part in covered if part[1] == cell[1]}
            limit = SCENERY_LAYERS if overlap else 1
            if corner[1] < 0 or feet & self.feet or any(
                self.plan.terrain[part] not in terrains or part in self.reserved or self.covers[part] >= limit
                for part in covered
            ):
                continue
            self.placed.append((scenery, corner))
            self.feet |= feet
            for part in covered:
                self.covers[part] += 1


def _coves(plan):
    """The water's corners, where the shore cuts too far into the cell to leave room for anything afloat."""
    def shore(cell, sides):
        return any(KINDS.get(plan.terrain.get(step(cell, SIDES[side]))) is not ground.water for side in sides)

    water = (cell for cell, terrain in plan.terrain.items() if terrain == "water")
    return {cell for cell in water if shore(cell, "ns") and shore(cell, "ew")}


def _dress(plan):
    dresser = _Dresser(plan)
    for landmark in plan.landmarks:
        dresser.reserve(*landmark)
    for kind, offset in (("start", (-1, 0)), ("finish", (-1, -1))):
        end = plan.all(kind)[0]
        corner = step(end.cell, offset)
        for cell in footprint(SCENERY[kind], corner):
            if cell != end.cell and (plan.terrain[cell] not in ("lawn", "wild") or cell in dresser.reserved):
                raise PlanError(f"the sign of the {kind} needs grass at {where(cell)}")
        dresser.reserve(SCENERY[kind], corner)
    for cell in sorted(plan.path):
        if plan.terrain[cell] == "bridge":
            dresser.reserve(SCENERY["bridge-along" if "n" in plan.openings(cell) else "bridge-across"], cell)

    wildlife = WILDLIFE[plan.setting]
    dresser.scatter(plan.thicket_trees, ("thicket",), 0.9, overlap=True)
    dresser.scatter(wildlife.trees, ("wild", "thicket"), 0.25)
    dresser.scatter(wildlife.small, ("wild",), 0.32)
    dresser.reserved |= _coves(plan)
    dresser.scatter(("lotus",), ("water",), 0.08)
    dresser.scatter(plan.farming.visitors, ("paddy",), 0.035)
    return dresser.placed


def scenery_layers(plan):
    """Sparse layers of scenery tiles by cell, the lowest first. Of two tiles in a cell, the nearer piece's is above."""
    indices = {key: index for index, key in enumerate(scenery_tiles())}
    layers = [{} for _ in range(SCENERY_LAYERS)]
    for scenery, corner in sorted(_dress(plan), key=lambda placed: placed[1][1] + placed[0].rows):
        for part in footprint(scenery, (0, 0)):
            cell, key = step(corner, part), (scenery.name, *part)
            if cell in plan.terrain and key in indices:
                next(layer for layer in layers if cell not in layer)[cell] = indices[key]
    return [layer for layer in layers if layer]
