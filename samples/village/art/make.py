#!/usr/bin/env python3
"""Makes the village's models, pictures, sounds and maps. They are committed: run this only after a change here."""

import json
import math
import random

import characters
import ground
from formats import Model, numbers, write, write_json, write_png, write_wav
from layout import PLACEMENTS, Placement
from props import GRASS_HEIGHT, PROPS
from shapes import euler, mix, ramp, rgb

# The scene's object that a prop is placed under. What is under "Still" is batched.
PARENTS = {"ground": "Land", "windmill": "Land", "grass": "Grass"}
# The characters' shadows fall on "Default" alone, and the pond does not mirror "Plants".
LAYERS = {"ground": "Default", "flowers": "Plants"}
HANDWRITTEN_TEMPLATES = ("grass", "windmill", "sails", "gate_leaf")


def write_props():
    model = Model()
    uvs = {"ground": ground.lightmap_uv, "grass": lambda point: (0, point[1] / GRASS_HEIGHT)}
    for name, shape in {"ground": ground.mesh(), **PROPS}.items():
        model.node(name, mesh=model.mesh(name, shape, uvs.get(name)))
        if name not in HANDWRITTEN_TEMPLATES:
            layer = LAYERS.get(name, "Props")
            write_json(f"assets/prefab/props/{name}.prefab", {"name": name, "layer": layer, "components": [
                {"type": "MeshFilter", "mesh": {"asset": f"models/props/{name}"}},
                {"type": "MeshRenderer", "material": {"asset": "materials/painted"}}]})
    model.save("assets/models/props.glb")


def write_descriptions():
    def entry(index, placement):
        name, position = f"{placement.prop}{index}", numbers(placement.position)
        return json.dumps({
            "ObjectName": name, "AssetPath": f"prefab/props/{placement.prop}",
            "Parent": f"{PARENTS.get(placement.prop, 'Still')}/{name}", "position": position, "Wposition": position,
            "rotation": numbers(euler(y=placement.yaw)), "scale": numbers([placement.size] * 3)})

    entries = (entry(*each) for each in enumerate([Placement("ground", 0, 0), *PLACEMENTS]))
    write("assets/maps/village.archive/sceneInfo.json", '{"ModelList": [\n' + ",\n".join(entries) + "\n]}\n")
    write_json("assets/maps/village.archive/lightmap.json", {"LightMap": {
        "LightMapMode": 0, "LightMapTex": [{"LightMapFar": "lightmaps/village", "LightMapNear": "null"}],
        "LightMapMesh": [{"Object": "Land/ground0", "LMIndex": 0, "LMOffset": "1,1,0,0"}]}})


def rounded_square(column, row):
    beyond = [max(abs(each - 15.5) - 5, 0) for each in (column, row)]
    return (1, 1, 1, 11 - math.hypot(*beyond))


def ring(column, row):
    return (1, 1, 1, ramp(abs(math.hypot(column - 63.5, row - 63.5) - 52), 8, 4))


def streak(column, row):
    return (1, 1, 1, ramp(row, 0, 26) * ramp(row, 31, 28))


def emblem(column, row):
    """A house on a hill before the sun. Each layer is a colour, and the distance in pixels to its outline."""
    x, y = column - 127.5, row - 127.5
    layers = [("ffd45e", math.hypot(x + 42, y - 42) - 34), ("93c456", math.hypot(x + 90, y + 170) - 165),
              ("5fa843", math.hypot(x - 30, y + 215) - 180), ("f6e7c8", max(abs(x - 22) - 36, abs(y + 18) - 30)),
              ("c8553d", max((abs(x - 22) + y - 58) * 0.7, 8 - y)), ("6b4630", max(abs(x - 22) - 10, abs(y + 30) - 18)),
              ("f6e7c8", 114 - math.hypot(x, y))]
    color = mix(rgb("cfe8f2"), rgb("5b9fdc"), row / 256)
    for code, distance in layers:
        color = mix(color, rgb(code), 0.5 - distance)
    return (*color, 125 - math.hypot(x, y))


def write_pictures():
    write_png("assets/builtin/ui/rounded_square.png", 32, 32, rounded_square)
    write_png("assets/textures/ring.png", 128, 128, ring)
    write_png("assets/textures/streak.png", 2, 32, streak)
    write_png("assets/textures/emblem.png", 256, 256, emblem)


def write_sounds():
    chance = random.Random(1)
    write_wav("assets/sounds/strike.wav", 0.25, lambda time: math.exp(-22 * time) * (
        0.6 * math.sin(900 * time * (1 - time)) + 0.3 * chance.uniform(-1, 1)))
    write_wav("assets/sounds/chime.wav", 0.5, lambda time: 0.2 * math.exp(-9 * time) * (
        math.sin(math.tau * 660 * time) + math.sin(math.tau * 990 * time)))


if __name__ == "__main__":
    write_props()
    write_descriptions()
    write_pictures()
    write_sounds()
    characters.write_all()
    ground.write_lightmap("assets/lightmaps/village.png")
    ground.write_walk_map("village")
