"""The ground: its mesh, the light that is baked for it, and the map of where one can walk."""

import itertools
import json
import math
import random

from formats import GAME, write, write_png
from layout import (GATE_Z, PLACEMENTS, POND, POND_RADIUS, ROADS, SQUARE, SQUARE_RADIUS, YARD, along, height,
                    meadow_distance)
from props import PROPS
from shapes import Shape, add, dot, euler, join, mix, normal, polygon, ramp, rgb, rotate, times

WEST, SOUTH, SIDE = -40, -32, 80  # What the lightmap covers.
TEXELS = 768


def scene_lighting():
    """The way the sun shines, its colour and the ambient light, as the scene has them."""
    objects = {each["name"]: each for each in json.loads((GAME / "assets/scenes/village.scene").read_text())["objects"]}
    sun, lighting = objects["Sun"]["components"][0], objects["Lighting"]["components"][0]
    return rotate(euler(*objects["Sun"]["rotation"]), (0, 0, 1)), times(sun["color"], sun["intensity"]), lighting["ambientLight"]


SUNBEAM, SUNLIGHT, AMBIENT = scene_lighting()


def lightmap_uv(point):
    return ((point[0] - WEST) / SIDE, (point[2] - SOUTH) / SIDE)


def land():
    chance, cells = random.Random(2), 44

    def spread(i):
        t = 2 * (i + chance.uniform(-0.25, 0.25)) / cells - 1
        return 26 * t + 34 * t ** 5  # Fine in the village, and coarse in the hills.

    def facet(corners):
        x, y, z = times(add(add(corners[0], corners[1]), corners[2]), 1 / 3)
        patch = 0.5 + 0.3 * math.sin(x * 0.35 + math.cos(z * 0.3) * 2) + chance.uniform(-0.13, 0.13)
        color = rgb("d8c48e") if y < -0.12 else mix(rgb("6bad48"), rgb("93c456"), patch)
        return polygon(corners, times(color, 1 - 0.7 * (dot(normal(corners), SUNBEAM) - SUNBEAM[1])))

    places = [[(spread(column), spread(row) + 5) for column in range(cells + 1)] for row in range(cells + 1)]
    grid = [[(x, height(x, z), z) for x, z in row] for row in places]
    return join(facet([south[i], north[i], north[i + 1]]) + facet([south[i], north[i + 1], south[i + 1]])
                for south, north in zip(grid, grid[1:]) for i in range(cells))


def paving():
    chance = random.Random(4)

    def patch(x, y, z, radius, sides, color):
        start = chance.random()
        angles = [start - math.tau * (side + chance.uniform(-0.15, 0.15)) / sides for side in range(sides)]
        return polygon([(x + radius * math.cos(angle), y, z + radius * math.sin(angle)) for angle in angles], color)

    def cobble(x, z, radius):
        return patch(x, 0.04, z, radius, 6, mix(rgb("b9b2a6"), rgb("e3dccb"), chance.random()))

    earth = rgb("cfb07a")
    levels = itertools.cycle(step / 512 for step in range(2, 10))  # A shadow would fall twice on patches of one height.
    shape = patch(SQUARE[0], 0.02, SQUARE[1], SQUARE_RADIUS, 22, earth) + patch(YARD[0], 0.02, YARD[1], 3.4, 14, earth)
    for road in ROADS:
        for x, z in along(road, 0.7):
            shape += patch(x, next(levels), z, chance.uniform(0.95, 1.2), 8, earth)
            shape += cobble(x + chance.uniform(-0.6, 0.6), z, 0.2) if math.dist((x, z), SQUARE) > SQUARE_RADIUS else Shape()
    for radius in (1.3, 1.95, 2.6, 3.25, 3.9):
        count = round(radius * math.tau / 0.66)
        shape += join(cobble(SQUARE[0] + radius * math.cos(math.tau * i / count),
                             SQUARE[1] + radius * math.sin(math.tau * i / count), 0.32) for i in range(count))
    return shape


def mesh():
    return land() + paving()


def fill(mask, corners):
    """Sets the texels of a triangle of (x, z) to 1."""
    points = [((x - WEST) * TEXELS / SIDE, (z - SOUTH) * TEXELS / SIDE) for x, z in corners]
    for row in range(max(round(min(y for _, y in points)), 0), min(round(max(y for _, y in points)), TEXELS)):
        y = row + 0.5
        crossings = [ax + (bx - ax) * (y - ay) / (by - ay)
                     for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]) if (ay < y) != (by < y)]
        if crossings:
            for column in range(max(round(min(crossings)), 0), min(round(max(crossings)), TEXELS)):
                mask[row][column] = 1


def blurred(mask, reach):
    def smear(row):
        sums = [0, *itertools.accumulate([0] * reach + list(row) + [0] * reach)]
        return [(sums[i + 2 * reach + 1] - sums[i]) / (2 * reach + 1) for i in range(TEXELS)]
    return list(zip(*map(smear, zip(*map(smear, mask)))))


def cover(direction):
    """Where the props keep off light that travels in that direction."""
    mask = [[0] * TEXELS for _ in range(TEXELS)]
    for placement in (each for each in PLACEMENTS if each.prop not in ("grass", "flowers")):
        floor = placement.position[1]
        for triangle in placement.shape():
            landed = (add(point, times(direction, min(floor - point[1], 0) / direction[1])) for point in triangle.corners)
            fill(mask, [(x, z) for x, _, z in landed])
    return mask


def write_lightmap(path):
    shade, shelter = blurred(cover(SUNBEAM), 1), blurred(blurred(cover((0, -1, 0)), 4), 3)
    lamps = [(each.x, each.z) for each in PLACEMENTS if each.prop == "lamp"]

    def light_at(column, row):
        place = (WEST + (column + 0.5) * SIDE / TEXELS, SOUTH + (row + 0.5) * SIDE / TEXELS)
        sky = times(AMBIENT, 1 - 0.4 * shelter[row][column])
        sun = times(SUNLIGHT, -SUNBEAM[1] * (1 - shade[row][column]))
        glow = times((0.24, 0.13, 0), ramp(min(math.dist(place, lamp) for lamp in lamps), 2.4, 0))
        return times(add(add(sky, sun), glow), 0.5)  # Mid grey is neutral.
    write_png(path, TEXELS, TEXELS, light_at)


def footprint(placement):
    """A test of whether a walker at (x, z) would touch the prop."""
    low = [point for point in PROPS[placement.prop].points() if point[1] < 0.95]
    reach = [max(abs(point[axis]) for point in low) * placement.size + 0.3 for axis in (0, 2)]
    back = euler(y=-placement.yaw)

    def touches(x, z):
        if math.dist((x, z), (placement.x, placement.z)) > sum(reach):
            return False
        across, _, deep = rotate(back, (x - placement.x, 0, z - placement.z))
        return abs(across) < reach[0] and abs(deep) < reach[1]
    return touches


def write_walk_map(name):
    west, south, cell, cells = -20, -14, 0.5, 80
    obstacles = [footprint(each) for each in PLACEMENTS if each.prop not in ("grass", "flowers", "gateway")]

    def is_free(x, z):
        return meadow_distance(x, z) < 0.9 and math.dist((x, z), POND) > POND_RADIUS + 0.5 and \
            not any(touches(x, z) for touches in obstacles)

    lines = ["".join("." if is_free(west + (column + 0.5) * cell, south + (row + 0.5) * cell) else "#"
                     for column in range(cells)) for row in range(cells)]
    header = [f"\ufeff{west},0,{south}", f"{cell * 100:g},{cell * 100:g}", f"{cells},{cells}"]
    write(f"data/mesh/{name}.bytes", "\n".join(header + lines) + "\n")
    write(f"data/mesh/{name}_door.bytes", f"1,{(-2 - west) / cell:g},{(GATE_Z - 0.5 - south) / cell:g},8,2\n")
