"""Writes the Tiled editor's files: tilesets with their textures, and maps."""

import base64
import struct
import xml.etree.ElementTree as xml
import zlib
from dataclasses import dataclass, field

from PIL import Image

from .raster import ASSETS, save
from .sheet import MARGIN, extruded

FOLDER = "tiled"


@dataclass(frozen=True)
class MapObject:
    """A rectangle in pixels, measured from the top left as in the editor."""

    id: int
    name: str
    x: int
    y: int
    width: int
    height: int
    properties: dict = field(default_factory=dict)


def _add(parent, tag, **attributes):
    return xml.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def _root(tag, **attributes):
    return xml.Element(tag, {key: str(value) for key, value in {"version": "1.8", **attributes}.items()})


def _write(root, name):
    xml.indent(root, " ")
    (ASSETS / FOLDER / name).write_bytes(xml.tostring(root, "UTF-8", xml_declaration=True) + b"\n")


def cut(image, size):
    """The square tiles of a picture by (column, row), in reading order."""
    return {
        (x // size, y // size): image.crop((x, y, x + size, y + size))
        for y in range(0, image.height, size) for x in range(0, image.width, size)
    }


def write_tileset(name, tiles, columns):
    """Writes NAME.tsx and NAME.png from square pictures of one size, each inside a margin of its own edge."""
    size = tiles[0].width
    pitch, rows = size + 2 * MARGIN, -(-len(tiles) // columns)
    page = Image.new("RGBA", (columns * pitch, rows * pitch))
    for index, tile in enumerate(tiles):
        page.paste(extruded(tile), (index % columns * pitch, index // columns * pitch))
    save(page, f"{FOLDER}/{name}.png")

    root = _root("tileset", name=name, tilewidth=size, tileheight=size, spacing=2 * MARGIN, margin=MARGIN,
                 tilecount=columns * rows, columns=columns)
    _add(root, "image", source=f"{name}.png", width=page.width, height=page.height)
    _write(root, f"{name}.tsx")


def write_map(name, size, tile_size, layers, groups):
    """Writes NAME.tmx of `size` = (columns, rows).

    `layers` holds (name, tileset's name, tile index by cell), the lowest first; `groups` holds `MapObject`s by name.
    """
    columns, rows = size
    root = _root("map", orientation="orthogonal", renderorder="right-down", width=columns, height=rows,
                 tilewidth=tile_size, tileheight=tile_size, infinite=0, nextlayerid=len(layers) + len(groups) + 1,
                 nextobjectid=max(item.id for items in groups.values() for item in items) + 1)

    first_ids, next_id = {}, 1
    for tileset in dict.fromkeys(tileset for _, tileset, _ in layers):
        first_ids[tileset] = next_id
        _add(root, "tileset", firstgid=next_id, source=f"{tileset}.tsx")
        next_id += int(xml.parse(ASSETS / FOLDER / f"{tileset}.tsx").getroot().get("tilecount"))

    for number, (layer, tileset, tiles) in enumerate(layers, 1):
        ids = [first_ids[tileset] + tiles[x, y] if (x, y) in tiles else 0 for y in range(rows) for x in range(columns)]
        element = _add(root, "layer", id=number, name=layer, width=columns, height=rows)
        data = _add(element, "data", encoding="base64", compression="zlib")
        data.text = base64.b64encode(zlib.compress(struct.pack(f"<{len(ids)}I", *ids), 9)).decode()

    for number, (group, items) in enumerate(groups.items(), len(layers) + 1):
        element = _add(root, "objectgroup", id=number, name=group)
        for item in items:
            child = _add(element, "object", id=item.id, name=item.name, x=item.x, y=item.y,
                         width=item.width, height=item.height)
            if item.properties:
                properties = _add(child, "properties")
                for key, value in item.properties.items():
                    _add(properties, "property", name=key, type="int", value=value)
    _write(root, f"{name}.tmx")
