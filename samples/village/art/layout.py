"""The plan of the village: the lie of the land, its roads, and where each prop stands. Places are (x, z)."""

import math
import random
from collections import namedtuple

from props import PROPS
from shapes import ramp

SQUARE, SQUARE_RADIUS = (0, 1.5), 4.6
POND, POND_RADIUS = (9.6, 0.2), 4.2
YARD = (0, 19)
STAGE = (1.6, -5.5)  # Kept clear for the choice of a hero.
GATE_Z = 13
ROADS = [[(0, 5), (0.3, 9), (0, 13), (0, 17)], [(0, -2), (-0.8, -7), (0.6, -12), (3, -18), (2, -26)],
         [(-3, 2), (-8, 1), (-13, 2), (-19, 0)], [(-2, 4), (-5.6, 7.4)], [(2, 4), (5.8, 7.6)]]


def meadow_distance(x, z):
    """Up to 1 on the level ground, and more in the hills around it."""
    return math.hypot(x / 21, (z - 6) / 21)


def height(x, z):
    shore = math.dist((x, z), POND) + 0.35 * math.sin(x * 1.1) + 0.3 * math.cos(z * 1.3)
    hills = ramp(meadow_distance(x, z), 1, 2.1) * (5.5 + 2.2 * math.sin(x * 0.17 + 1) + 1.6 * math.cos(z * 0.21))
    return hills * ramp(z, -25, 0) - 1.1 * ramp(shore, POND_RADIUS + 0.6, POND_RADIUS - 1.8)


def along(road, step):
    for (ax, az), (bx, bz) in zip(road, road[1:]):
        count = math.ceil(math.dist((ax, az), (bx, bz)) / step)
        yield from ((ax + (bx - ax) * i / count, az + (bz - az) * i / count) for i in range(count))


class Placement(namedtuple("Placement", "prop x z yaw size", defaults=(0, 1))):
    @property
    def position(self):
        return (self.x, height(self.x, self.z), self.z)

    def shape(self):
        return PROPS[self.prop].scaled(self.size, self.size, self.size).turned(y=self.yaw).at(*self.position)


def built():
    rows = [("inn", -7.2, 9.3, -28), ("cottage", 7.2, 9.2, 24), ("barn", -13.2, 5.6, -15), ("cottage", 14.5, 8, 40, 0.9),
            ("windmill", 11, 18.5, 20), ("well", *SQUARE, -15), ("stall", -6.2, 3.6, -40), ("gateway", 0, GATE_Z),
            ("lamp", 3.9, 4.2), ("lamp", -3.6, -2), ("lamp", -4.6, 21.6), ("lamp", 4, 19),
            ("barrel", -3.7, 8.2), ("barrel", -8.2, 2.9), ("barrel", 9.2, 6.2), ("barrel", 4.9, 22), ("barrel", -4.8, 15),
            ("cherry", 13.6, 3.9), ("cherry", -10.5, -2.5, 80, 0.9), ("oak", -9.5, 16, 0, 1.2), ("oak", 15.8, -1, 140),
            ("cherry", -3, 25, 30, 1.1), ("rock", 5.6, -2.6), ("rock", 6.5, -3.6, 70, 0.6), ("rock", 8.2, 4.5, 20, 0.8),
            ("bush", -3.4, 11.9), ("bush", -9.8, 4.4), ("bush", 10.6, 5.6, 90), ("bush", -6.5, -4.5, 40), ("bush", 12.5, -4)]
    rows += [("fence", x, GATE_Z) for x in (-5, -3, 3, 5)] + [("fence", x, GATE_Z + 10) for x in range(-5, 6, 2)]
    rows += [("fence", x, GATE_Z + z, 90) for x in (-6, 6) for z in range(1, 10, 2)]
    return [Placement(*row) for row in rows]


def grown(neighbours):
    """Woods on the hills and plants on the meadow, wherever there is room."""
    chance, plants = random.Random(11), []
    taken = [(spot, 1.5) for road in ROADS for spot in along(road, 1)]
    taken += [(SQUARE, SQUARE_RADIUS + 0.5), (POND, POND_RADIUS + 0.2), (YARD, 3.6), (STAGE, 3.2)]
    taken += [((each.x, each.z), 3.2 if each.prop in ("inn", "cottage", "barn", "windmill") else 0.7) for each in neighbours]

    def scatter(props, count, room, nearest, farthest, southmost):
        wanted = len(plants) + count
        while len(plants) < wanted:
            x, z = chance.uniform(-38, 38), chance.uniform(southmost, 42)
            if nearest < meadow_distance(x, z) < farthest and all(math.dist((x, z), at) > own + room for at, own in taken):
                plants.append(Placement(chance.choice(props), x, z, chance.uniform(0, 360), chance.uniform(0.85, 1.35)))
                taken.append(((x, z), room))

    scatter(("pine", "pine", "pine", "oak"), 85, 1.3, 0.92, 1.7, -3)
    scatter(("grass",), 120, 0.2, 0, 0.72, -9)
    scatter(("flowers",), 34, 0.3, 0, 0.8, -10)
    return plants


PLACEMENTS = built() + grown(built())
