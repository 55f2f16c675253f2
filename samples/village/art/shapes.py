"""Flat-shaded geometry in Telvar's space: x right, y up, z forward, in metres."""

import math
import random
from collections import namedtuple

Triangle = namedtuple("Triangle", "corners color bone")


def add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def sub(a, b):
    return tuple(p - q for p, q in zip(a, b))


def times(a, k):
    return tuple(p * k for p in a)


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def mix(a, b, amount):
    return add(a, times(sub(b, a), min(max(amount, 0), 1)))


def ramp(value, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    t = min(max((value - start) / (end - start), 0), 1)
    return t * t * (3 - 2 * t)


def normal(corners):
    direction = cross(sub(corners[1], corners[0]), sub(corners[2], corners[0]))
    return times(direction, 1 / (math.hypot(*direction) or 1))


def rgb(code):
    return tuple(byte / 255 for byte in bytes.fromhex(code))


def compose(a, b):
    """The quaternion that turns by b and then by a."""
    vector = add(add(times(b[:3], a[3]), times(a[:3], b[3])), cross(a[:3], b[:3]))
    return (*vector, a[3] * b[3] - dot(a[:3], b[:3]))


def euler(x=0, y=0, z=0):
    """Degrees, applied as the engine does: z, x, y."""
    def around(axis, degrees):
        half = math.radians(degrees) / 2
        return (*times(axis, math.sin(half)), math.cos(half))
    return compose(around((0, 1, 0), y), compose(around((1, 0, 0), x), around((0, 0, 1), z)))


def rotate(turn, point):
    twice = times(cross(turn[:3], point), 2)
    return add(add(point, times(twice, turn[3])), cross(turn[:3], twice))


class Shape(list):
    """Triangles. Every operation gives a new shape, and `+` joins two."""

    def __add__(self, other):
        return Shape([*self, *other])

    def warped(self, move):
        return Shape(each._replace(corners=tuple(map(move, each.corners))) for each in self)

    def at(self, x=0, y=0, z=0):
        return self.warped(lambda point: add(point, (x, y, z)))

    def turned(self, x=0, y=0, z=0):
        turn = euler(x, y, z)
        return self.warped(lambda point: rotate(turn, point))

    def scaled(self, x, y, z):
        return self.warped(lambda point: (point[0] * x, point[1] * y, point[2] * z))

    def roughened(self, reach):
        """Shifts each corner by chance. Corners that met still do."""
        def shift(point):
            chance = random.Random(str([round(each * 500) for each in point]))
            return tuple(each + chance.uniform(-reach, reach) for each in point)
        return self.warped(shift)

    def on_bone(self, bone):
        return Shape(each._replace(bone=bone) for each in self)

    def points(self):
        return [corner for each in self for corner in each.corners]


def join(shapes):
    return Shape(each for shape in shapes for each in shape)


def polygon(corners, color):
    """Convex, and clockwise when seen from its front."""
    fan = ((corners[0], b, c) for b, c in zip(corners[1:], corners[2:]))
    return Shape(Triangle(each, color, 0) for each in fan if any(normal(each)))


def lathe(profile, color, sides=8):
    """A closed body around the y axis, from (radius, height) pairs that run upward."""
    angles = [(side + 0.5) * math.tau / sides for side in range(sides)]
    closed = [(0, profile[0][1]), *profile, (0, profile[-1][1])]
    rings = [[(radius * math.cos(angle), y, radius * math.sin(angle)) for angle in angles] for radius, y in closed]
    return join(polygon([low[i - 1], high[i - 1], high[i], low[i]], color)
                for low, high in zip(rings, rings[1:]) for i in range(sides))


def ball(radius, color, sides=8, rings=5):
    angles = [math.pi * ring / rings for ring in range(1, rings)]
    profile = [(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles]
    return lathe([(0, -radius), *profile, (0, radius)], color, sides)


def prism(outline, depth, color):
    """A convex outline of (x, y), clockwise, drawn out along z."""
    front, back = ([(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2))
    walls = join(polygon([front[i], front[i - 1], back[i - 1], back[i]], color) for i in range(len(outline)))
    return walls + polygon(front, color) + polygon(back[::-1], color)


def box(width, height, depth, color):
    """It stands on the origin."""
    x = width / 2
    return prism([(-x, 0), (-x, height), (x, height), (x, 0)], depth, color)
