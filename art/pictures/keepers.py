"""The keepers of the maze's gates: one wants coins, the other a video."""

from art import motifs
from art.cast.figure import STOUT, WAVING, Arm, bust, hand, whole
from art.cast.pen import placed
from art.cast.people import TOLL_KEEPER, VIDEO_KEEPER
from art.cast.props import ground_shadow
from art.kit import BAMBOO, OUTLINE, PAPER, RED, WHITE, WOOD, Picture, box, fill, shade, shape


def _boom(x, y, width, height, outline):
    stripes = "".join(f"M{at} {y}h{height}l{-height / 2} {height}h{-height}Z" for at in range(x, x + width, height * 2))
    return shape(box(x, y, width, height, height / 3), WHITE, 1.5, outline, fill(stripes, RED))


def _booth(x, y, width, height):
    """A counter of woven bamboo."""
    weave = "".join(box(x + across + down % 24, y + down, 12, 12, 2)
                    for down in range(0, height, 12) for across in range(0, width, 24))
    front = shape(box(x, y, width, height, 5), BAMBOO, inside=fill(weave, shade(BAMBOO), 0.7))
    return front + shape(box(x - 7, y - 4, width + 14, 13, 5), WOOD, 2)


def _price_board(x, y, width, height, outline):
    """The coin is at its left; the game writes the price beside it."""
    rim = height / 11
    slate = fill(box(x + rim, y + rim, width - 2 * rim, height - 2 * rim, rim), PAPER)
    coin = motifs.coin(x + height * 0.47, y + height / 2, height * 0.62)
    return shape(box(x, y, width, height, rim * 2), WOOD, 1.5, outline, slate) + coin


def _toll_keeper():
    keeper = placed(bust(TOLL_KEEPER, TOLL_KEEPER.calm, build=STOUT), x=40, y=24, scale=0.44, outline=1.5)
    grips = "".join(placed(hand("fist", TOLL_KEEPER.skin), x=x, y=56, scale=0.65, rotate=turn, outline=1.5)
                    for x, turn in ((7, 90), (73, -90)))
    stall = placed(_booth(0, 0, 108, 76), x=11, y=71, scale=0.54, outline=1.6) + _boom(2, 88, 76, 11, 1.6)
    return ground_shadow(40, 112, 38, 5) + keeper + stall + _price_board(8, 41, 64, 27, 1.6) + grips


def _toll_keeper_big():
    arms = (Arm((66, 52), (88, 80)),) * 2
    keeper = placed(whole(TOLL_KEEPER, TOLL_KEEPER.calm, arms, (None, None), STOUT), x=93, y=40, scale=0.76)
    grips = "".join(placed(hand("fist", TOLL_KEEPER.skin), x=x, y=106, scale=1.3, rotate=turn)
                    for x, turn in ((23, 90), (163, -90)))
    stall = _booth(24, 136, 138, 82) + _boom(4, 168, 182, 20, OUTLINE)
    return ground_shadow(94, 217, 90, 11) + keeper + _price_board(26, 79, 134, 54, OUTLINE) + stall + grips


def _video_keeper():
    arms = (Arm((30, 54), (27, 68), in_front=True),) * 2
    figure = placed(whole(VIDEO_KEEPER, VIDEO_KEEPER.calm, arms), x=31, y=34, scale=0.56, outline=1.6)
    return ground_shadow(32, 94, 22, 5) + figure + motifs.film(31, 68, 33, outline=1.6)


def _video_keeper_big():
    arms = WAVING._replace(wrist=(46, 13)), Arm((34, 56), (48, 50), "open", 70)
    figure = placed(whole(VIDEO_KEEPER, VIDEO_KEEPER.happy, arms), x=79, y=78, scale=1.2)
    stool = motifs.tube("M124 184L118 216M162 184L168 216M121 204H165", shade(WOOD), 4)
    stool += shape(box(112, 176, 62, 10, 4), WOOD, 2)
    return ground_shadow(98, 213, 84, 12) + figure + stool + motifs.television(143, 137, 84)


PICTURES = [
    Picture("q_coin.png", 80, 118, _toll_keeper),
    Picture("q_coin_big.png", 190, 230, _toll_keeper_big),
    Picture("q_video.png", 64, 100, _video_keeper),
    Picture("q_video_big.png", 190, 230, _video_keeper_big),
]
