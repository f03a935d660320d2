"""Bakes the level map: its tall picture cut into tiles, and the places of the level icons and the shop."""

from art.world import journey

from .raster import render
from .tileset import MapObject, cut, write_map, write_tileset

NAME = "level-map"
TILE = 256
TILESET_COLUMNS = 7
ICON, SHOP_ICON = 76, 96


def _marker(object_id, name, centre, size, number):
    return MapObject(object_id, name, centre[0] - size // 2, centre[1] - size // 2, size, size, {"id": number})


def write_level_map(level_count):
    if level_count != len(journey.STOPS):
        raise SystemExit(f"art/world/journey.py has {len(journey.STOPS)} stops for {level_count} levels")
    tiles = cut(render(journey.PICTURE), TILE)
    write_tileset(NAME, list(tiles.values()), TILESET_COLUMNS)
    groups = {
        "levels": [_marker(level, f"level {level}", stop, ICON, level) for level, stop in enumerate(journey.STOPS, 1)],
        "shops": [_marker(level_count + 1, "shop", journey.SHOP, SHOP_ICON, 1)],
    }
    layer = "picture", NAME, {cell: index for index, cell in enumerate(tiles)}
    write_map(NAME, (journey.WIDTH // TILE, journey.HEIGHT // TILE), TILE, [layer], groups)
