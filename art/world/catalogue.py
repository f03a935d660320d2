"""The scenery that a level plan can name, with its size in cells, and what grows by itself in each setting.

The order of `SCENERY` is the order of the tiles in the tileset.
"""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from art.kit import AMBER, BLUE, CORAL, GREEN, PINK, PURPLE, RED, TEAL, WHITE, group

from . import animals, buildings, ground, plants, props
from .forms import JUNGLE, LIME, PINE

FOOT = 10  # how far above the bottom of its cells a piece stands


@dataclass(frozen=True)
class Scenery:
    name: str
    columns: int
    rows: int
    piece: Callable[[], str]
    ground: str = "lawn"
    wades: bool = False  # whether its bottom row stands in water, whatever is under the rest

    def ground_of(self, row):
        return "water" if self.wades and row == self.rows - 1 else self.ground

    def draw(self):
        return group(self.piece(), x=self.columns * ground.CELL / 2, y=self.rows * ground.CELL - FOOT)


def _bridge(turn):
    return group(group(ground.bridge(), x=-32, y=-32), y=FOOT - 32, rotate=turn)


SCENERY = {scenery.name: scenery for scenery in (
    Scenery("start", 3, 2, props.start_post),
    Scenery("finish", 3, 2, props.finish_gate),
    Scenery("bridge-across", 1, 1, partial(_bridge, 0)),
    Scenery("bridge-along", 1, 1, partial(_bridge, -90)),
    Scenery("house", 2, 2, buildings.house),
    Scenery("blue-house", 2, 2, partial(buildings.house, "#bfe3ee", "#c2553c", AMBER)),
    Scenery("yellow-house", 2, 2, partial(buildings.house, "#ffe08a", "#a8644a", CORAL)),
    Scenery("joglo", 3, 3, buildings.joglo),
    Scenery("school", 5, 3, buildings.school),
    Scenery("mosque", 3, 3, buildings.mosque),
    Scenery("warung", 3, 2, buildings.warung),
    Scenery("fruit-stall", 2, 2, buildings.stall),
    Scenery("vegetable-stall", 2, 2, partial(buildings.stall, GREEN, (LIME, PURPLE, AMBER))),
    Scenery("hut", 2, 2, buildings.hut),
    Scenery("granary", 2, 2, buildings.granary),
    Scenery("temple", 3, 3, buildings.temple),
    Scenery("tent", 2, 2, buildings.tent),
    Scenery("green-tent", 2, 2, partial(buildings.tent, TEAL)),
    Scenery("flagpole", 1, 2, props.flagpole),
    Scenery("pennant", 1, 2, props.pennant),
    Scenery("blue-pennant", 1, 2, partial(props.pennant, BLUE)),
    Scenery("well", 1, 2, props.well),
    Scenery("cart", 2, 2, props.cart),
    Scenery("laundry", 2, 1, props.laundry),
    Scenery("goal", 2, 1, props.goal),
    Scenery("haystack", 1, 1, props.haystack),
    Scenery("scarecrow", 1, 2, props.scarecrow, "paddy"),
    Scenery("boat", 2, 1, props.boat, "water"),
    Scenery("campfire", 1, 1, props.campfire),
    Scenery("waterfall", 3, 4, lambda: group(props.waterfall(), y=-26), wades=True),
    Scenery("water-wheel", 2, 2, props.water_wheel, wades=True),
    Scenery("pitch", 7, 3, props.pitch),
    Scenery("bunting", 3, 2, props.bunting),
    Scenery("prize-pole", 2, 3, props.prize_pole),
    Scenery("stupa", 1, 2, props.stupa),
    Scenery("ruin", 2, 1, props.ruin),
    Scenery("tree", 2, 2, plants.tree),
    Scenery("mango", 2, 2, partial(plants.tree, fruit=AMBER, seed=5)),
    Scenery("rambutan", 2, 2, partial(plants.tree, JUNGLE, RED, 9)),
    Scenery("flame-tree", 2, 2, partial(plants.tree, "#f2784b", seed=12)),
    Scenery("jungle-tree", 2, 2, plants.jungle_tree),
    Scenery("young-jungle-tree", 2, 2, partial(plants.jungle_tree, "#6fb843", 8)),
    Scenery("banyan", 3, 3, plants.banyan),
    Scenery("palm", 2, 2, plants.palm),
    Scenery("leaning-palm", 2, 2, lambda: group(plants.palm(16), flip=True)),
    Scenery("bamboo", 2, 2, plants.bamboo),
    Scenery("banana", 1, 2, plants.banana),
    Scenery("pine", 1, 2, plants.pine),
    Scenery("bush", 1, 1, plants.bush),
    Scenery("dark-bush", 1, 1, partial(plants.bush, PINE, seed=6)),
    Scenery("hibiscus", 1, 1, partial(plants.bush, bloom=CORAL, seed=3)),
    Scenery("jasmine", 1, 1, partial(plants.bush, JUNGLE, WHITE, 4)),
    Scenery("fern", 1, 1, plants.fern),
    Scenery("daisies", 1, 1, plants.flowers),
    Scenery("pink-flowers", 1, 1, partial(plants.flowers, PINK)),
    Scenery("reeds", 1, 1, plants.reeds),
    Scenery("lotus", 1, 1, lambda: group(plants.lotus(), y=-12), "water"),
    Scenery("rock", 1, 1, plants.rock),
    Scenery("mossy-rock", 1, 1, partial(plants.rock, True)),
    Scenery("mushrooms", 1, 1, plants.mushrooms),
    Scenery("stump", 1, 1, plants.stump),
    Scenery("log", 2, 1, plants.log),
    Scenery("rafflesia", 1, 1, plants.rafflesia),
    Scenery("buffalo", 2, 2, animals.buffalo),
    Scenery("wading-buffalo", 2, 2, lambda: group(animals.buffalo(), y=-10, flip=True), "paddy"),
    Scenery("goat", 1, 1, animals.goat),
    Scenery("hen", 1, 1, animals.hen),
    Scenery("duck", 1, 1, lambda: group(animals.duck(), y=-10), "water"),
    Scenery("heron", 1, 1, animals.heron, "paddy"),
    Scenery("monkey", 1, 1, animals.monkey),
    Scenery("deer", 1, 1, animals.deer),
    Scenery("tiger", 2, 1, animals.tiger),
)}


@dataclass(frozen=True)
class Wildlife:
    """What fills the cells that a plan leaves to nature. A name given twice is twice as common."""

    trees: tuple
    small: tuple


WILDLIFE = {
    ground.VILLAGE: Wildlife(
        ("palm", "leaning-palm", "tree", "mango", "rambutan", "banana"),
        ("bush", "hibiscus", "jasmine", "daisies", "daisies", "pink-flowers", "pink-flowers", "fern"),
    ),
    ground.RICE_FIELD: Wildlife(
        ("palm", "leaning-palm", "palm", "bamboo", "banana", "tree"),
        ("bush", "reeds", "daisies", "daisies", "pink-flowers", "fern", "rock"),
    ),
    ground.FOREST: Wildlife(
        ("jungle-tree", "jungle-tree", "young-jungle-tree", "young-jungle-tree", "tree", "pine", "bamboo"),
        ("fern", "fern", "dark-bush", "bush", "mushrooms", "mossy-rock", "stump", "daisies"),
    ),
}


@dataclass(frozen=True)
class Farming:
    """How a level's fields are worked: their crops, the range of a plot's size in cells, and what stands in them."""

    crops: tuple
    visitors: tuple = ("heron",)
    columns: tuple = (3, 5)
    rows: tuple = (2, 3)


_FLOODED, _GREEN, _RIPE, _MAIZE = ground.flooded_paddy, ground.green_paddy, ground.ripe_paddy, ground.garden

FARMING = {
    "patchwork": Farming((_FLOODED, _GREEN, _RIPE)),
    "planting": Farming((_FLOODED,), ("heron", "duck")),
    "sprouting": Farming((_FLOODED, _GREEN), columns=(2, 3), rows=(3, 5)),
    "growing": Farming((_GREEN,), columns=(4, 6), rows=(3, 4)),
    "ripening": Farming((_GREEN, _RIPE), ("heron", "scarecrow"), columns=(2, 3), rows=(4, 6)),
    "harvest": Farming((_RIPE,), ("haystack", "haystack", "hen"), columns=(5, 7)),
    "terraces": Farming((_FLOODED, _GREEN), columns=(7, 12), rows=(1, 1)),
    "maize": Farming((_MAIZE, _GREEN), ("scarecrow",)),
    "dry-season": Farming((_MAIZE, _RIPE), ("haystack", "goat")),
}
