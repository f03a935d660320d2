"""The village behind the title. The logo covers its sky and the buttons its dark foreground."""

from art import landscape
from art.cast.face import EAGER
from art.cast.figure import HANGING, LEAPING, PUMPING, RAISED, SKIPPING, WAVING, whole
from art.cast.pen import flower, placed
from art.cast.people import GIMO, SAPROL, WELAS
from art.cast.props import ground_shadow
from art.kit import (AMBER, CORAL, CREAM, GOLD, GRASS, LEAF, PINK, SAND, SKY, WHITE, Picture, box, ellipse,
                     fill, group, line, shade, shape)
from art.world import animals, buildings, plants, props

WIDTH, HEIGHT = 720, 1280


def _row(*things):
    """Scenery given as (markup, x, y, scale), from back to front."""
    return "".join(group(markup, x=x, y=y, scale=scale) for markup, x, y, scale in things)


def _sky():
    air = landscape.wash(box(0, 0, WIDTH, 640, 0), "#7ccbf2", SKY, CREAM)
    air += landscape.sunburst(360, 190, 560, opacity=0.3)
    clouds = (50, 90, 1.2), (680, 70, 1.0), (150, 470, 0.9), (640, 500, 1.1), (-10, 330, 0.8), (750, 250, 0.7)
    birds = "".join(f"M{x} {y}q7 -8 12 0q5 -8 12 0" for x, y in ((222, 446), (256, 428), (262, 462)))
    return air + "".join(landscape.cloud(*cloud) for cloud in clouds) + line(birds, "#5a7ea6", 2.4)


def _distance():
    mountains = _row((landscape.volcano("#a9c6e0", smoking=False), 130, 610, 0.5),
                     (landscape.volcano(), 420, 612, 0.85))
    fields = landscape.treeline(WIDTH, 596, 16, "#5fae74") + landscape.terraces(WIDTH, 606, 6, 21)
    farm = _row((buildings.hut(), 420, 646, 0.45), (plants.palm(), 462, 636, 0.5), (animals.heron(), 396, 692, 0.55),
                (animals.buffalo(), 330, 676, 0.45))
    return mountains + fields + farm


def _village():
    green = landscape.wash("M0 735Q180 712 360 730T720 722V1120H0Z", "#a5dc62", GRASS, "#62b23f")
    road = "M372 730C330 770 440 790 400 830C370 862 150 880 90 1090"
    road += "H660C640 920 500 880 490 830C480 780 380 770 404 730Z"
    pebbles = "".join(ellipse(x, y, r, r / 2) for x, y, r in ((420, 800, 5), (270, 1000, 9), (470, 1010, 7)))
    houses = _row(
        (plants.tree(), 60, 720, 0.9), (plants.bamboo(), 690, 730, 1), (plants.tree(fruit=GOLD), 566, 706, 0.75),
        (buildings.school(), 165, 772, 0.95), (props.flagpole(), 470, 752, 0.95), (buildings.warung(), 590, 786, 1.05),
        (landscape.bamboo_fence(130), -6, 862, 1), (landscape.bamboo_fence(130), 606, 866, 1),
    )
    return green + line(road, "#7dbb48", 9) + fill(road, SAND) + fill(pebbles, shade(SAND)) + houses


def _palms():
    left = group(landscape.tall_palm(440, 34), x=6, y=930, scale=0.9)
    return left + group(landscape.tall_palm(480, 26), x=722, y=940, scale=0.9, flip=True)


def _children():
    def child(person, mood, arms, legs, x, y, scale, lean):
        figure = placed(whole(person, mood, arms, legs), x=x, y=y, scale=scale, rotate=lean, outline=3.2)
        return ground_shadow(x - lean * 2, y + 110 * scale, 36 * scale, 7 * scale) + figure

    return (
        child(WELAS, WELAS.happy, (WAVING, HANGING), SKIPPING, 186, 818, 1.22, -6)
        + child(SAPROL, SAPROL.happy, (HANGING, WAVING._replace(hand="peace")), LEAPING, 538, 822, 1.22, 7)
        + child(GIMO, EAGER, (PUMPING, RAISED), SKIPPING, 358, 784, 1.66, -3)
    )


def _blade(colour):
    veins = "M0 0V-150" + "".join(f"M-26 {-y - 24}L0 {-y}L26 {-y - 24}" for y in range(20, 130, 24))
    return shape("M0 0C-50 -40 -44 -120 0 -170C44 -120 50 -40 0 0Z", colour, 4, 3, line(veins, shade(colour), 2.5))


def _foreground():
    hedge = landscape.treeline(WIDTH, 1046, 34, "#4f9a38", 3) + landscape.treeline(WIDTH, 1090, 40, "#437f2c", 5)
    lawn = landscape.wash("M0 1130Q180 1100 360 1122T720 1116V1280H0Z", "#3f7027", LEAF, "#2c4c1b")
    tufts = "".join(f"M{x} {1215 + x * 7 % 50}l-5 -10m10 10v-14m5 14l5 -10" for x in range(110, 640, 62))
    fan = "".join(group(_blade(colour), rotate=turn, scale=size)
                  for colour, turn, size in (("#356f2a", 8, 1.1), ("#3f8530", 42, 0.85), ("#356f2a", 76, 0.8)))
    spots = (34, 1034, WHITE), (70, 1056, PINK), (236, 1036, GOLD), (484, 1040, WHITE), (668, 1032, CORAL)
    blooms = "".join(flower(x, y, 13, colour, AMBER) for x, y, colour in spots)
    corners = group(fan, x=-6, y=1296) + group(fan, x=WIDTH + 6, y=1296, flip=True)
    return hedge + lawn + line(tufts, "#4f8a30", 3) + blooms + corners


def _title_scene():
    kite = group(landscape.kite(), x=664, y=352, rotate=20, scale=0.8)
    pets = _row((animals.hen(), 96, 976, 1.3), (animals.goat(), 636, 976, 1.25),
                (plants.bush(bloom=PINK), 8, 950, 1.4), (plants.bush(bloom=WHITE), 722, 958, 1.4))
    return _sky() + kite + _distance() + _village() + _palms() + pets + _children() + _foreground()


PICTURES = [Picture("images/intro_bg.jpg", WIDTH, HEIGHT, _title_scene)]
