"""Bakes the mazes' tilesets: the ground of each setting, and the scenery that they share."""

from functools import cache
from itertools import combinations

from art.kit import Picture
from art.world import ground
from art.world.catalogue import SCENERY
from art.world.ground import CELL, CORNERS, SETTINGS, SIDES

from .raster import render_all
from .tileset import cut, write_tileset

COLUMNS = 20


def _subsets(names):
    return [frozenset(subset) for size in range(len(names) + 1) for subset in combinations(names, size)]


LONE = [frozenset()]
LINES = _subsets(SIDES)
AREAS = [sides | corners for sides in LINES for corners in _subsets([c for c in CORNERS if set(c) <= sides])]

# Each kind of ground: the ways in which it joins its neighbours, and how many variants each of them has.
GROUNDS = {
    ground.grass: (LONE, 9),
    ground.path: (LINES, 3),
    ground.fence: (LINES, 1),
    ground.water: (AREAS, len(ground.SHORE_INSETS)),
    ground.thicket: (AREAS, 1),
    ground.garden: (AREAS, 1),
    ground.flooded_paddy: (AREAS, 1),
    ground.green_paddy: (AREAS, 1),
    ground.ripe_paddy: (AREAS, 1),
}

GROUND_TILES = {
    key: index for index, key in enumerate(
        (kind, joins, variant)
        for kind, (shapes, variants) in GROUNDS.items() for joins in shapes for variant in range(variants)
    )
}


@cache
def scenery_tiles():
    """The tiles that are not empty, by (scenery's name, column, row), in the order of the tileset."""
    images = render_all(Picture(s.name, s.columns * CELL, s.rows * CELL, s.draw) for s in SCENERY.values())
    tiles = {(name, *cell): tile for name, image in images.items() for cell, tile in cut(image, CELL).items()}
    return {key: tile for key, tile in tiles.items() if tile.getbbox()}


def ground_tiles(setting):
    """The setting's tiles, in the order of `GROUND_TILES`."""
    def picture(index, kind, joins, variant):
        markup = ground.lawn(setting) + kind(setting, joins, variant)
        return Picture(f"{setting.name} {index}", CELL, CELL, lambda: markup)

    return list(render_all(picture(index, *key) for key, index in GROUND_TILES.items()).values())


if __name__ == "__main__":
    for name, setting in SETTINGS.items():
        write_tileset(name, ground_tiles(setting), COLUMNS)
    write_tileset("scenery", list(scenery_tiles().values()), COLUMNS)
    print(f"tiles: {len(GROUND_TILES)} of ground in each setting, {len(scenery_tiles())} of scenery")
