"""Houses, public buildings and huts, all seen from the front."""

from art.kit import (
    AMBER, BAMBOO, BLUE, CLAY, CORAL, GOLD, GREEN, INK, RED, SKY, TEAL, WHITE, WOOD,
    box, ellipse, fill, group, line, shade, shape, text,
)

from .forms import DOORWAY, LIME, PLASTER, STONE, STRAW, THIN, bead, courses, puff, shadow, slab, stick, uprights


def _hip(eave, ridge, bottom, top):
    """The outline of a roof with upturned eaves, from half-widths and heights."""
    bend = f"{(ridge * 2 + eave) / 3:.1f} {bottom - (bottom - top) * 0.3:.1f}"
    slopes = f"M{-eave} {bottom - 5}Q-{bend} {-ridge} {top}H{ridge}Q{bend} {eave} {bottom - 5}"
    return slopes + f"q0 5 -6 5H{6 - eave}q-6 0 -6 -5Z"


def tiled_roof(eave, ridge, bottom, top, colour=CLAY):
    rows = "".join(
        f"M{-eave - row % 2 * 6} {y}" + "q6 7 12 0" * (eave // 6 + 2)
        for row, y in enumerate(range(top + 8, bottom - 4, 10))
    )
    cap = stick(f"M{-ridge - 4} {top - 4}q1 4 6 4H{ridge - 2}q5 0 6 -4", shade(colour), 4, 2.2)
    return shape(_hip(eave, ridge, bottom, top), colour, inside=line(rows, shade(shade(colour)), 1.4)) + cap


def thatched_roof(eave, ridge, bottom, top):
    stalks = "".join(
        f"M{x * spread:.1f} {y}l{x / 14:.1f} 9"
        for y, spread in ((top + 8, 0.5), ((top + bottom) // 2, 0.75), (bottom - 10, 1))
        for x in range(8 - eave, eave, 11)
    )
    roof = shape(_hip(eave, ridge, bottom, top), STRAW, inside=line(stalks, shade(shade(STRAW)), 1.5))
    return roof + stick(f"M{-ridge - 2} {top}H{ridge + 2}", WOOD, 4, 2.2)


def _wall(half, height, colour, plinth=STONE, inside=""):
    eave_shadow = fill(box(-half, -height, 2 * half, 12, 0), INK, 0.18)
    wall = slab(-half, -height, 2 * half, height - 4, colour, inside=inside + eave_shadow)
    return shadow(half + 10) + wall + slab(-half - 3, -8, 2 * half + 6, 9, plinth)


def _window(x, y, frame=TEAL):
    glass = shape(box(x - 8, y, 16, 17, 2), SKY, 0, THIN, line(f"M{x} {y}v17M{x - 8} {y + 8}h16", WHITE, 1.8))
    return shape(box(x - 14, y, 28, 17, 2), frame, 1, THIN) + glass


def _door(x, height, colour=WOOD, w=20):
    panel = line(box(x - w / 2 + 4, -height - 3, w - 8, height / 2.6, 1), shade(shade(colour)), 1.2)
    return slab(x - w / 2, -height - 7, w, height, colour, inside=panel) + fill(ellipse(x + w / 2 - 4, -20, 1.6), GOLD)


def _arch(x, w, height, y=-8):
    return shape(
        f"M{x - w} {y}v{w - height}q0 {-w * 0.7} {w} {-w * 1.2}q{w} {w * 0.5} {w} {w * 1.2}V{y}Z", DOORWAY, 0, 2
    )


def signboard(words, y, half, colour, size=15):
    return slab(-half, y, 2 * half, size + 7, colour, 5) + text(words, 0, y + size + 1, size, outline=1.6)


def house(wall=PLASTER, roof=CLAY, trim=TEAL):
    """A small village house, 120 wide and 112 high."""
    return _wall(46, 62, wall) + _door(-22, 38) + _window(17, -42, trim) + tiled_roof(59, 26, -56, -105, roof)


def joglo():
    """A timber house under the tall Javanese roof, 180 wide and 160 high."""
    planks = uprights(-66, 66, 11, -70, 0, shade(WOOD))
    front = _door(-10, 42, AMBER) + _door(10, 42, AMBER) + _window(-47, -44, GREEN) + _window(47, -44, GREEN)
    roofs = tiled_roof(90, 40, -60, -98) + tiled_roof(50, 18, -94, -152)
    return _wall(72, 66, WOOD, inside=planks) + front + slab(-26, -4, 52, 8, STONE) + roofs


def school():
    """The primary school, 300 wide and 150 high."""
    band = fill(box(-140, -26, 280, 26, 0), CORAL)
    windows = "".join(_window(x, -52, BLUE) for x in (-108, -72, 72, 108))
    gable = shape("M-58 -72L0 -128L58 -72Z", PLASTER) + stick("M-64 -72L0 -133L64 -72", RED, 7)
    clock = bead(0, -103, 11, WHITE) + line("M0 -110v7l5 3", INK, THIN)
    porch = "".join(slab(x, -72, 9, 66, WHITE) for x in (-47, 38)) + slab(-52, -5, 104, 9, STONE)
    return (
        _wall(134, 76, PLASTER, inside=band) + windows + _door(-12, 46, BLUE, 24) + _door(12, 46, BLUE, 24)
        + tiled_roof(150, 112, -68, -122) + porch + gable + clock + signboard("SEKOLAH", -86, 50, BLUE, 17)
    )


def mosque():
    """A village mosque with three tiers of roof, 170 wide and 175 high."""
    dome = shape("M-10 -150Q-15 -162 0 -171Q15 -162 10 -150Z", GOLD, 2)
    roofs = (
        tiled_roof(86, 42, -58, -90, TEAL) + tiled_roof(58, 24, -92, -120, TEAL)
        + tiled_roof(34, 6, -122, -147, TEAL)
    )
    return _wall(68, 64, WHITE) + _arch(0, 14, 40) + _arch(-42, 9, 26, -18) + _arch(42, 9, 26, -18) + roofs + dome


def awning(half, y, colour):
    count = half // 8
    path = f"M{8 - half} {y - 24}H{half - 8}L{half} {y}" + "a8 7 0 0 1 -16 0" * count + "Z"
    stripes = "".join(
        fill(f"M{x * (1 - 8 / half):.1f} {y - 24}h{16 - 128 / half:.1f}L{x + 16} {y}v9h-16v-9Z", WHITE)
        for x in range(16 - half, half, 32)
    )
    return shape(path, colour, 0, inside=stripes + fill(box(-half, y - 1, 2 * half, 10, 0), INK, 0.12))


def warung():
    """The corner shop with its jars and hanging snacks, 176 wide and 116 high."""
    jars = "".join(
        shape(box(x, -45, 14, 16, 4), colour, 1.5, THIN) + shape(box(x + 2, -48, 10, 4, 1), RED, 0, 1.4)
        for x, colour in ((-56, GOLD), (-38, SKY), (-20, LIME))
    )
    snacks = "".join(
        shape(box(x, y, 9, 10, 1), colour, 0, 1.4)
        for x, colour in ((20, AMBER), (34, BLUE), (48, CORAL)) for y in (-60, -50)
    )
    counter = (
        slab(-68, -28, 136, 24, TEAL, inside=uprights(-56, 56, 14, -28, 0, shade(TEAL)))
        + slab(-73, -32, 146, 7, WOOD)
    )
    return (
        _wall(72, 80, WOOD) + slab(-63, -72, 126, 44, DOORWAY) + jars + snacks + counter
        + awning(80, -68, CORAL) + signboard("WARUNG", -111, 44, AMBER)
    )


def stall(colour=BLUE, fruit=(RED, GOLD, LIME)):
    """A market stall, 100 wide and 100 high."""
    heaps = "".join(
        bead(x + dx, -36 + dy, 5, kind) for x, kind in zip((-26, 0, 26), fruit) for dx, dy in ((0, -7), (-5, 0), (5, 0))
    )
    table = slab(-43, -33, 86, 24, WOOD, inside=line("M-43 -21h86M-14 -33v24M14 -33v24", shade(shade(WOOD)), 1.4))
    return shadow(50) + stick("M-40 -1V-76M40 -1V-76", BAMBOO, 4) + heaps + table + awning(48, -74, colour)


def hut():
    """An open bamboo shelter on stilts, 116 wide and 108 high."""
    rail = slab(-36, -44, 72, 20, BAMBOO, inside=uprights(-30, 30, 8, -44, -24, shade(shade(BAMBOO))))
    ladder = stick("M-9 -20L-11 1M9 -20L11 1M-9 -12H9M-10 -4H10", BAMBOO, 2.5, THIN)
    return (
        shadow(50) + rail + stick("M-36 -1V-66M36 -1V-66", WOOD, 5) + bead(18, -33, 7, CLAY)
        + slab(-46, -27, 92, 9, WOOD)
        + ladder + thatched_roof(58, 20, -62, -104)
    )


def granary():
    """A rice barn with a bonnet of thatch, 104 wide and 112 high."""
    stalks = line(
        "M-36 -48l-4 10M-32 -70l-3 9M-20 -92l-4 8M36 -48l4 10M32 -70l3 9M20 -92l4 8", shade(shade(STRAW)), 1.5
    )
    bonnet = shape("M-52 -26Q-42 -40 -40 -62Q-34 -100 0 -112Q34 -100 40 -62Q42 -40 52 -26Z", STRAW, 4, inside=stalks)
    face = shape("M-28 -28Q-28 -80 0 -94Q28 -80 28 -28Z", WOOD, 2, inside=uprights(-20, 20, 8, -96, -28, shade(WOOD)))
    legs = stick("M-28 -2V-24M28 -2V-24M-9 -5V-24M9 -5V-24", WOOD, 5)
    return shadow(46) + legs + bonnet + face + slab(-9, -64, 18, 22, DOORWAY) + slab(-44, -30, 88, 8, WOOD)


def temple():
    """An old stone candi, 170 wide and 176 high."""
    def tier(half, top, height):
        joints = (
            courses(-half, half, top, top + height, shade(STONE))
            + fill(puff(8 - half, top + 6, 16, 8, 7), LIME, 0.8)
        )
        return (
            slab(-half, top, 2 * half, height, STONE, inside=joints)
            + slab(-half - 5, top - 4, 2 * half + 10, 8, STONE)
        )

    def stupa(x, y, size=1):
        bell = "M-10 0Q-11 -15 -3 -17L0 -28L3 -17Q11 -15 10 0Z"
        return group(shape(bell, STONE, 2, 2.4 / size), x=x, y=y, scale=size)

    spires = "".join(stupa(side * x, y) for x, y in ((68, -32), (42, -94)) for side in (-1, 1))
    stairs = shape("M-16 -32H16L22 2H-22Z", "#c4c5bc", 1, inside=line("M-22 -24h44M-22 -15h44M-22 -6h44", INK, 1.3))
    return (
        shadow(88) + stupa(0, -134, 1.45) + tier(18, -132, 20) + tier(30, -114, 24) + spires + tier(46, -92, 62)
        + tier(76, -30, 30) + _arch(0, 13, 42, -32) + stairs
    )


def tent(colour=AMBER):
    """A scout's tent, 116 wide and 90 high."""
    ropes = line("M-20 -64L-57 -2M26 -64L57 -4", INK, 1.4)
    side = shape("M-18 -66L24 -68L50 -8L14 0Z", shade(colour), 2)
    front = (
        shape("M-18 -66L-48 -2L14 0Z", colour, 2)
        + shape("M-18 -46Q-21 -18 -32 -1L-3 -1Q-15 -18 -18 -46Z", DOORWAY, 0, 2)
    )
    return shadow(54) + ropes + line("M-18 -66V-90") + shape("M-18 -90l20 7l-20 7Z", RED, 0, THIN) + side + front
