"""The small picture of a maze, in the map's own proportions."""

from art.kit import CREAM, INK, Picture, box, clipped, fill, group, line, shade
from art.world.forms import WATER
from art.world.ground import SIDES

from .plan import step

LARGEST = 126, 160
GLANCE = 10, 16  # a maze within this many columns and rows is hardly larger than the view


def is_needed(plan):
    return any(max(values) - min(values) >= glance for values, glance in zip(zip(*plan.path), GLANCE))


def picture(plan):
    scale = min(limit // cells for limit, cells in zip(LARGEST, plan.size))
    width, height = (cells * scale for cells in plan.size)

    def joined(cells):
        """Lines from the middle of each cell to itself and to its neighbours among the cells."""
        return "".join(
            f"M{(x + 0.5) * scale} {(y + 0.5) * scale}l{dx * scale} {dy * scale}"
            for x, y in sorted(cells) for dx, dy in ((0, 0), SIDES["e"], SIDES["s"]) if step((x, y), (dx, dy)) in cells
        )

    def draw():
        frame = box(1.5, 1.5, width - 3, height - 3, 10)
        water = joined({cell for cell, terrain in plan.terrain.items() if terrain in ("water", "bridge")})
        path = joined(plan.path)
        land = fill(frame, shade(plan.setting.thicket)) + line(water, shade(WATER), scale * 1.3)
        return (
            group(clipped(frame, land, line(frame, CREAM, 7)), opacity=0.92)
            + line(path, INK, scale * 0.6 + 2.5) + line(path, CREAM, scale * 0.6) + line(frame)
        )

    return Picture(f"images/map_level{plan.number}.png", width, height, draw)
