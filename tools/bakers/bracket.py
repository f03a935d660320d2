"""Bakes the tournament's bracket into "tiled/turnament.tmx": its picture as one tile, and its points."""

import xml.etree.ElementTree as ET

from art.bracket import HEIGHT, PICTURE, WIDTH, points

from .raster import ASSETS, render, save

SIDE = 8  # of the square that stands for a point in the editor


def element(parent, tag, **attributes):
    return ET.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def bracket_map():
    tile = {"tilewidth": str(WIDTH), "tileheight": str(HEIGHT)}
    root = ET.Element("map", version="1.8", orientation="orthogonal", width="1", height="1", **tile)
    tileset = element(root, "tileset", firstgid=1, name="bracket", tilecount=1, columns=1, **tile)
    element(tileset, "image", source="turnament.png", width=WIDTH, height=HEIGHT)
    element(element(root, "layer", id=1, name="picture", width=1, height=1), "data", encoding="csv").text = "1"

    groups = [element(root, "objectgroup", id=2 + number, name=f"round{number}") for number in range(6)]
    for point in points():
        square = {"x": point.x - SIDE // 2, "y": point.y - SIDE // 2, "width": SIDE, "height": SIDE}
        following = point.next.id if point.next else 0
        entry = element(groups[point.group], "object", id=point.id, name=point.id, type=following, **square)
        if point.match is not None:
            element(element(entry, "properties"), "property", name="mid", type="int", value=point.match)
    ET.indent(root, " ")
    return ET.ElementTree(root)


if __name__ == "__main__":
    save(render(PICTURE), PICTURE.name)
    bracket_map().write(ASSETS / "tiled/turnament.tmx", encoding="UTF-8", xml_declaration=True)
    print(f"bracket: {len(points())} points")
