"""What stands in the village. A prop stands on its origin, with its front toward -z."""

import math
import random

from shapes import ball, box, join, lathe, mix, polygon, prism, rgb

PLASTER, TIMBER, WOOD, STONE = rgb("f6e7c8"), rgb("6b4630"), rgb("a8764a"), rgb("a3a3a8")
GLASS, FLAME, LEAF = rgb("8fd0e8"), rgb("ffe690"), rgb("5fa843")
SIDES = (-1, 1)


def roof(width, rise, depth, color):
    """Rows of tiles that meet in a ridge along z, above eaves at height 0."""
    slope, length, rows = math.degrees(math.atan2(rise, width / 2)), math.hypot(rise, width / 2) + 0.45, 5
    half = join(box(length / rows + 0.08, 0.13, depth, mix(color, TIMBER, row % 2 * 0.13)).turned(z=5)
                .at(x=(row + 0.5) * length / rows) for row in range(rows)).turned(z=-slope).at(y=rise)
    return half + half.turned(y=180) + box(0.26, 0.2, depth + 0.1, mix(color, TIMBER, 0.4)).at(y=rise - 0.04)


def window():
    bars = box(0.06, 0.7, 0.16, TIMBER) + box(0.62, 0.06, 0.16, TIMBER).at(y=0.32)
    return box(0.8, 0.86, 0.1, TIMBER).at(y=-0.08) + box(0.62, 0.7, 0.13, GLASS) + bars


def window_box():
    blooms = join(ball(0.13, rgb(code), 5, 3).at(x, 0.22) for x, code in ((-0.27, "f0607a"), (0, "ffd45e"), (0.27, "f0607a")))
    return window() + (box(0.9, 0.18, 0.26, WOOD) + blooms).at(0, -0.26, -0.16)


def house(tiles, width=4.4, height=2.6, depth=4.4):
    x, z, rise = width / 2, depth / 2, width * 0.45
    walls = prism([(-x, 0), (-x, height), (0, height + rise), (x, height), (x, 0)], depth, PLASTER)
    frame = join(box(0.24, height, 0.24, TIMBER).at(i * x, 0, j * z) for i in SIDES for j in SIDES)
    frame += box(width + 0.12, 0.2, depth + 0.12, TIMBER).at(y=height - 0.2) + box(width + 0.16, 0.45, depth + 0.16, STONE)
    door = box(1.15, 1.95, 0.2, TIMBER) + box(0.9, 1.82, 0.26, WOOD) + box(1.5, 0.16, 1, STONE)
    door += ball(0.06, FLAME, 5, 3).at(0.28, 0.95, -0.16)
    windows = join(window_box().at(side * x * 0.62, 1.15, -z) for side in SIDES) + window().at(0, height + 0.3, -z)
    windows += join(window_box().at(along, 1.15, -x).turned(y=side * 90) for side in SIDES for along in (-1, 1))
    chimney = (box(0.6, rise + 0.4, 0.6, STONE) + box(0.76, 0.16, 0.76, TIMBER).at(y=rise + 0.4)).at(x / 2, height, 0.8)
    return walls + frame + door.at(z=-z) + windows + chimney + roof(width, rise, depth + 0.8, tiles).at(y=height)


def windmill():
    tower = lathe([(2.3, -1), (2.1, 1)], STONE) + lathe([(2, 1), (1.35, 6.2)], PLASTER)
    cap = lathe([(1.75, 6.1), (1.2, 7.5), (0, 8.5)], rgb("c8553d"))
    return tower + cap + box(1, 1.9, 0.6, TIMBER).at(z=-1.85) + window().at(0, 3.2, -1.6)


def sails():
    sail = box(0.16, 4.2, 0.12, TIMBER) + box(0.95, 3.1, 0.04, rgb("fffaf0")).at(0.5, 1)
    sail += join(box(1.05, 0.05, 0.1, WOOD).at(0.5, y) for y in (1, 2, 3, 4.05))
    return join(sail.turned(z=angle) for angle in range(0, 360, 90)) + box(0.5, 0.5, 1, TIMBER).at(0, -0.25, 0.3)


def well():
    ring = lathe([(1, 0), (1, 0.75), (0.75, 0.75), (0.75, 0.4)], STONE, 10) + lathe([(0.76, 0.5), (0.76, 0.55)], rgb("3f8fb8"), 10)
    posts = join(box(0.14, 2.1, 0.14, TIMBER).at(side * 0.88) for side in SIDES) + box(1.9, 0.1, 0.1, WOOD).at(y=1.65)
    bucket = lathe([(0.13, 1), (0.18, 1.28)], WOOD, 6) + box(0.03, 0.4, 0.03, PLASTER).at(y=1.28)
    return ring + posts + bucket + roof(1, 0.4, 2.2, rgb("c8553d")).turned(y=90).at(y=2.1)


def stall():
    poles = join(box(0.1, 2.1 + j * 0.2, 0.1, TIMBER).at(i * 1.15, 0, j * 0.6) for i in SIDES for j in SIDES)
    awning = join(box(0.44, 0.06, 1.8, rgb("e2574c" if i % 2 else "fff6e5")).at(i * 0.44 - 1.1) for i in range(6))
    fruit = join(ball(0.15, rgb(("f29b38", "d9413a", "a6cf4a")[i // 2]), 6, 3).at(i * 0.34 - 0.85, 0.95, j * 0.18 - 0.1)
                 for i in range(6) for j in SIDES)
    return poles + awning.turned(x=-18).at(y=2.1) + box(2.3, 0.85, 1.1, WOOD) + fruit


def tree(leaves):
    crown = join(ball(radius, mix(leaves, FLAME, light), 7, 4).at(*place) for radius, light, place in (
        (1.45, 0.05, (0, 3, 0)), (1, 0, (0.95, 2.4, -0.3)), (0.95, 0.02, (-0.9, 2.5, 0.3)), (0.85, 0.15, (-0.2, 3.9, -0.3))))
    return lathe([(0.36, -0.4), (0.22, 0.5), (0.18, 2.2)], TIMBER, 6) + crown.roughened(0.13)


def pine():
    tiers = join(lathe([(1.5 - i * 0.36, 1 + i * 1.1), (0, 3 + i * 1.0)], mix(rgb("2f7550"), LEAF, i * 0.2), 7) for i in range(3))
    return lathe([(0.24, -0.5), (0.2, 1.2)], TIMBER, 5) + tiers.roughened(0.08)


def fence():
    picket = prism([(-0.11, 0), (-0.11, 1.05), (0, 1.25), (0.11, 1.05), (0.11, 0)], 0.07, WOOD)
    return join(picket.at(i * 0.4 - 0.8) for i in range(5)) + join(box(2, 0.1, 0.07, TIMBER).at(0, y, 0.07) for y in (0.3, 0.8))


def gateway():
    posts = join((box(0.55, 0.7, 0.55, STONE) + box(0.32, 2.9, 0.32, TIMBER)).at(side * 1.8) for side in SIDES)
    return posts + box(4.4, 0.24, 0.24, TIMBER).at(y=2.8)


def gate_leaf():
    """Its hinge is the y axis."""
    planks = join(box(0.3, 1.4 + i * 0.08, 0.08, rgb("b5533c")).at(0.17 + i * 0.32, 0.08) for i in range(5))
    return planks + join(box(1.6, 0.12, 0.14, TIMBER).at(0.8, y) for y in (0.35, 1.1))


def lamp():
    lantern = lathe([(0.15, 2.1), (0.22, 2.5)], FLAME, 4) + lathe([(0.32, 2.5), (0, 2.75)], TIMBER, 4)
    return lathe([(0.16, 0), (0.06, 0.35), (0.05, 2.1)], TIMBER, 6) + lantern


def barrel():
    hoops = join(lathe([(0.4, y), (0.4, y + 0.07)], TIMBER) for y in (0.2, 0.63))
    return lathe([(0.32, 0), (0.41, 0.45), (0.32, 0.9)], WOOD) + hoops


def flowers():
    chance = random.Random(3)
    return join((lathe([(0.015, 0), (0.015, 0.26)], LEAF, 3) + ball(0.085, rgb(code), 5, 2).at(y=0.3))
                .at(chance.uniform(-0.6, 0.6), 0, chance.uniform(-0.6, 0.6)) for code in ("ffffff", "ffd45e", "f58aa5") * 2)


GRASS_HEIGHT = 0.7


def grass():
    chance = random.Random(5)

    def blade():
        tip = (0, chance.uniform(0.35, GRASS_HEIGHT), chance.uniform(0.05, 0.25))
        leaf = polygon([(-0.06, 0, 0), tip, (0.06, 0, 0)], mix(rgb("4f9a3a"), rgb("b4d862"), chance.random()))
        return leaf.at(z=chance.uniform(0, 0.4)).turned(y=chance.uniform(0, 360))
    return join(blade() for _ in range(18))


PROPS = {
    "cottage": house(rgb("c8553d")),
    "inn": house(rgb("4a7fb5"), 5.4, 3.2, 5),
    "barn": house(rgb("d9a441"), 4.8, 2.5),
    "oak": tree(LEAF),
    "cherry": tree(rgb("f2a0b8")),
    "bush": (ball(0.7, LEAF, 6, 4).at(y=0.35) + ball(0.5, rgb("74b84c"), 6, 4).at(0.6, 0.25, -0.2)).roughened(0.08),
    "rock": ball(0.6, STONE, 6, 3).scaled(1.2, 0.8, 1).roughened(0.1).at(y=0.1),
    **{make.__name__: make() for make in (windmill, sails, well, stall, pine, fence, gateway, gate_leaf, lamp, barrel,
                                          flowers, grass)},
}
