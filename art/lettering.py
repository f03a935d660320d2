"""The game's own fat, round letters, for logos and headings.

A letter is the centre line of its strokes: it stands on y = 0, and a capital is 76 high.
"""

from art.kit import INK, WHITE, ellipse, group, light, line, shade

_GLYPHS = {  # the path and its width
    "A": ("M0 0L26 -76L52 0M10 -17H42", 52),
    "B": ("M0 0V-76H16C44 -76 44 -41 16 -41H2H18C50 -41 50 0 18 0Z", 42),
    "E": ("M38 0H0V-76H38M0 -39H30", 38),
    "G": ("M55 -68C30 -88 -1 -70 -1 -37C-1 -12 14 2 33 2C52 2 63 -10 63 -32H39", 63),
    "H": ("M0 0V-76M46 0V-76M0 -37H46", 46),
    "L": ("M0 -76V0H36", 36),
    "N": ("M0 0V-76L48 0V-76", 48),
    "O": (ellipse(30, -38, 30, 39), 60),
    "R": ("M0 0V-76H17C50 -76 50 -34 17 -34H0M20 -33L43 0", 43),
    "S": ("M43 -69C20 -86 -2 -70 2 -55C7 -36 44 -42 45 -19C45 2 16 6 0 -8", 45),
    "T": ("M-10 -76H42M16 -76V0", 42),
    "U": ("M0 -76V-26C0 10 48 10 48 -26V-76", 48),
    "V": ("M0 -76L26 0L52 -76", 52),
    "!": ("M0 -78V-32M0 0v0.1", 0),
    "a": (ellipse(22, -23, 22, 23) + "M44 -46V0", 44),
    "b": (ellipse(22, -23, 22, 23) + "M0 -76V0", 44),
    "i": ("M0 0V-44M0 -75v0.1", 0),
    "ı": ("M0 0V-44", 0),
    "l": ("M0 -76V-12Q0 0 9 0", 7),
    "m": ("M0 0V-46M0 -26C0 -52 35 -54 35 -28V0M35 -26C35 -52 70 -54 70 -28V0", 70),
    "n": ("M0 0V-46M0 -24C0 -52 40 -55 40 -26V0", 40),
    "o": (ellipse(24, -23, 24), 48),
    "t": ("M9 -66V-14Q9 3 26 -1M-2 -45H25", 24),
    "u": ("M40 -46V0M40 -22C40 6 0 9 0 -20V-46", 40),
}


def _set(word, gap, bounce, arch):
    """Each letter's path and place, with the word centred on x = 0."""
    glyphs = [_GLYPHS[letter] for letter in word]
    half = (sum(width + gap for _, width in glyphs) - gap) / 2
    x = -half
    for i, (path, width) in enumerate(glyphs):
        along, hop = (x + width / 2) / half, bounce * (-1) ** i
        yield path, width, {"x": x + width / 2, "y": arch * along**2 + hop, "rotate": arch * along * 0.6 - hop * 1.2}
        x += width + gap


def _stroked(letters, draw):
    return "".join(group(group(draw(i, path), x=-width / 2), **place) for i, (path, width, place) in enumerate(letters))


def plain(word, colour, weight=15):
    return _stroked(_set(word, weight + 9, 0, 0), lambda _, path: line(path, colour, weight))


def chunky(word, colours, weight=19, bounce=2, arch=0, rim=WHITE, edge=4):
    """Raised, glossy letters on a sticker's rim, taking the colours in turn."""
    letters = list(_set(word, weight + edge + 4, bounce, arch))

    def block(path, colour, width):
        return "".join(group(line(path, colour, width), y=drop) for drop in (0, 3, 6))

    def letter(i, path):
        colour = colours[i % len(colours)]
        face = line(path, light(colour), weight) + group(line(path, colour, weight - 3), x=0.8, y=1.3)
        first_stroke = "M" + path.split("M")[1]
        gloss = f'<g stroke-dasharray="13 7 0.1 400">{line(first_stroke, WHITE, 3.6, 0.75)}</g>'
        side = block(path, INK, weight + 2 * edge) + block(path, shade(shade(colour)), weight)
        return side + face + group(gloss, x=-weight * 0.17, y=-weight * 0.17)

    def border(colour, width):
        return _stroked(letters, lambda _, path: block(path, colour, weight + 2 * width))

    sticker = border(INK, edge + 8.5) + border(rim, edge + 6) if rim else ""
    return sticker + _stroked(letters, letter)
