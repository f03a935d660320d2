"""The tournament's bracket: who meets whom, and where. Points are measured from the map's top left."""

from dataclasses import dataclass

from art.kit import Picture, ellipse, fill, line

WIDTH, HEIGHT = 260, 610
SLOT_X, END_X = 4, 256
COLUMNS = [55, 115, 178, 240]  # of the four rounds
# The scene centres its "Final" tag (40 high) on the panel, which is as high as the map's middle but as wide as the
# window: on a wide window the tag covers the final's column. So the finalists meet below the tag, and the
# champion's way turns back up to the prize, which stands at the middle.
MIDDLE = HEIGHT // 2
FINAL_Y = MIDDLE + 44
TRACK = "#d9c9a3"

# By match id: its round, and where its two contestants come from. Slots 5 and 6 have a bye.
MATCHES = [
    (0, "slot1", "slot2"),
    (0, "slot3", "slot4"),
    (0, "slot7", "slot8"),
    (0, "slot9", "slot10"),
    (1, "match1", "slot5"),
    (1, "slot6", "match2"),
    (2, "match0", "match4"),
    (2, "match5", "match3"),
    (3, "match6", "match7"),
]


@dataclass
class Point:
    """A winner's line runs to his first point in a group beyond the round of play, so a match opens such a group."""

    id: int
    group: int
    x: int
    y: int
    match: int | None = None
    next: "Point | None" = None


def points():
    made = [Point(n, 0, SLOT_X, 17 + 64 * (n - 1)) for n in range(1, 11)]
    named = {f"slot{slot.id}": slot for slot in made}

    def add(group, x, y, match=None):
        made.append(Point(len(made) + 1, group, x, y, match))
        return made[-1]

    for match, (round_, *sources) in enumerate(MATCHES):
        ways = [named[source] for source in sources]
        y = FINAL_Y if match == len(MATCHES) - 1 else sum(way.y for way in ways) // 2
        meeting = named[f"match{match}"] = add(round_ + 1, COLUMNS[round_], y, match)
        for way in ways:
            for group in range(way.group + 1, round_ + 1):  # he sits out a round
                way.next = add(group, COLUMNS[group - 1], way.y)
                way = way.next
            way.next = add(round_, meeting.x, way.y)
            way.next.next = meeting
    turn = meeting.next = add(meeting.group, meeting.x, MIDDLE)
    turn.next = add(5, END_X, MIDDLE)
    return made


def _draw():
    linked = [point for point in points() if point.next]
    tracks = "".join(f"M{point.x} {point.y}L{point.next.x} {point.next.y}" for point in linked)
    meetings = "".join(ellipse(point.x, point.y, 7) for point in linked if point.match is not None)
    return line(tracks, TRACK, 4) + fill(meetings, TRACK)


PICTURE = Picture("tiled/turnament.png", WIDTH, HEIGHT, _draw)
