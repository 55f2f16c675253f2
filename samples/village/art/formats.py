"""Writers of the files that Telvar reads: PNG, WAV, glTF and JSON."""

import json
import struct
import zlib
from pathlib import Path

GAME = Path(__file__).resolve().parent.parent


def write(path, content):
    (GAME / path).parent.mkdir(parents=True, exist_ok=True)
    (GAME / path).write_bytes(content.encode() if isinstance(content, str) else content)


def write_json(path, value):
    write(path, json.dumps(value) + "\n")


def numbers(values):
    """As descriptions and track files write a vector."""
    return ",".join(f"{round(each, 3) + 0:g}" for each in values)


def to_bytes(channels):
    return [min(max(round(each * 255), 0), 255) for each in channels]


def write_png(path, width, height, color_at):
    """`color_at(column, row)` gives three or four channels from 0 to 1. Row 0 is the bottom one."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    rows = (b"\0" + bytes(byte for x in range(width) for byte in to_bytes(color_at(x, y)))
            for y in reversed(range(height)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if len(color_at(0, 0)) == 4 else 2, 0, 0, 0)
    write(path, b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
          chunk(b"IEND", b""))


def write_wav(path, seconds, sample_at, rate=16000):
    """`sample_at(time)` gives -1 to 1."""
    samples = b"".join(struct.pack("<h", round(sample_at(i / rate) * 32000)) for i in range(int(seconds * rate)))
    write(path, struct.pack("<4sI8sIHHIIHH4sI", b"RIFF", 36 + len(samples), b"WAVEfmt ", 16, 1, 1, rate, rate * 2,
                            2, 16, b"data", len(samples)) + samples)


def mirrored(point):
    """glTF is right-handed. Telvar mirrors x when it reads a model, so x is mirrored here to begin with."""
    return (-point[0], point[1], point[2])


class Model:
    """A .glb file in the making. It has no normals: Telvar works them out."""

    def __init__(self):
        self.binary = b""
        self.json = {"asset": {"version": "2.0"}, "scenes": [{"nodes": []}]}

    def append(self, kind, item):
        self.json.setdefault(kind, []).append(item)
        return len(self.json[kind]) - 1

    def accessor(self, rows, code="f", **more):
        columns = list(zip(*rows))
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        view = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(packed)})
        self.binary += packed
        return self.append("accessors", {
            "bufferView": view, "count": len(rows), "componentType": {"f": 5126, "B": 5121, "H": 5123}[code],
            "type": {1: "SCALAR", 16: "MAT4"}.get(len(columns), f"VEC{len(columns)}"),
            "min": [min(each) for each in columns], "max": [max(each) for each in columns], **more})

    def node(self, name, parent=None, position=(0, 0, 0), **more):
        index = self.append("nodes", {"name": name, "translation": mirrored(position), **more})
        siblings = self.json["scenes"][0]["nodes"] if parent is None else \
            self.json["nodes"][parent].setdefault("children", [])
        siblings.append(index)
        return index

    def mesh(self, name, shape, uv_at=None, skinned=False):
        vertices = [(tuple(round(each * 1024) / 1024 for each in corner), triangle)
                    for triangle in shape for corner in reversed(triangle.corners)]
        attributes = {
            "POSITION": self.accessor([mirrored(point) for point, _ in vertices]),
            "COLOR_0": self.accessor([to_bytes((*each.color, 1)) for _, each in vertices], "B", normalized=True)}
        if uv_at:
            uvs = (uv_at(point) for point, _ in vertices)
            fractions = [[round(min(max(each, 0), 1) * 65535) for each in (u, 1 - v)] for u, v in uvs]
            attributes["TEXCOORD_0"] = self.accessor(fractions, "H", normalized=True)
        if skinned:
            attributes["JOINTS_0"] = self.accessor([(each.bone, 0, 0, 0) for _, each in vertices], "B")
            attributes["WEIGHTS_0"] = self.accessor([(255, 0, 0, 0)] * len(vertices), "B", normalized=True)
        return self.append("meshes", {"name": name, "primitives": [{"attributes": attributes}]})

    def skin(self, joints, places):
        inverses = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, -y, -z, 1) for x, y, z in places]
        return self.append("skins", {"joints": joints, "inverseBindMatrices": self.accessor(inverses)})

    def clip(self, name, times, positions, rotations, extras):
        """`positions` and `rotations` give some nodes a value for each of the times."""
        tracks = [(node, "translation", [mirrored(each) for each in values]) for node, values in positions.items()]
        tracks += [(node, "rotation", [(x, -y, -z, w) for x, y, z, w in values]) for node, values in rotations.items()]
        clock = self.accessor([(time,) for time in times])
        self.append("animations", {
            "name": name, "extras": extras,
            "samplers": [{"input": clock, "output": self.accessor(values)} for _, _, values in tracks],
            "channels": [{"sampler": i, "target": {"node": node, "path": path}}
                         for i, (node, path, _) in enumerate(tracks)]})

    def save(self, path):
        text = json.dumps({**self.json, "buffers": [{"byteLength": len(self.binary)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.binary), b"BIN\0")
        write(path, struct.pack("<4sII", b"glTF", 2, 12 + len(body) + len(self.binary)) + body + self.binary)
