"""The people: one skeleton and three clips in five costumes, a straw dummy, and the track of the blade."""

import math

from formats import Model, numbers, write, write_json
from shapes import add, ball, box, compose, euler, join, lathe, prism, ramp, rgb, rotate, sub

SKIN, LEATHER, STEEL, GOLD, DARK = rgb("ffd2a8"), rgb("6b4630"), rgb("d5dde8"), rgb("f2c14e"), rgb("33282a")
STRAW, SNOW = rgb("e6c366"), rgb("f4f1ea")
SIDES = (-1, 1)

# Name: parent, and place at rest. A character faces +z.
BONES = {
    "hips": (None, (0, 0.55, 0)),
    "head": ("hips", (0, 1.08, 0)),
    "left_leg": ("hips", (-0.13, 0.55, 0)),
    "right_leg": ("hips", (0.13, 0.55, 0)),
    "left_arm": ("hips", (-0.31, 1.0, 0)),
    "right_arm": ("hips", (0.31, 1.0, 0)),
    "blade": ("right_arm", (0.31, 0.58, 0)),
}


def offset(bone):
    parent, place = BONES[bone]
    return sub(place, BONES[parent][1]) if parent else place


def figure(cloth, trim, headgear, tool):
    """The shape on each bone, around that bone. A tool points up."""
    coat = lathe([(0.34, -0.14), (0.25, 0.14), (0.28, 0.42), (0.14, 0.56)], cloth)
    coat += lathe([(0.275, 0.1), (0.27, 0.19)], LEATHER) + lathe([(0.25, 0.47), (0.2, 0.58)], trim)
    cape = prism([(-0.33, -0.68), (-0.2, 0), (0.2, 0), (0.33, -0.68)], 0.04, trim).turned(x=16).at(0, 0.52, -0.22)
    eyes = join(box(0.05, 0.09, 0.04, DARK).at(side * 0.1, 0.2, 0.275) for side in SIDES)
    leg = box(0.16, 0.4, 0.16, DARK).at(y=-0.4) + box(0.19, 0.2, 0.27, LEATHER).at(0, -0.55, 0.04)
    arm = lathe([(0.08, -0.36), (0.11, 0), (0.05, 0.07)], cloth, 6) + ball(0.09, SKIN, 6, 3).at(y=-0.42)
    return {"hips": coat + cape + box(0.1, 0.11, 0.04, GOLD).at(0, 0.09, 0.255), "blade": tool,
            "head": ball(0.31, SKIN, 12, 7).at(y=0.26) + eyes + headgear,
            "left_leg": leg, "right_leg": leg, "left_arm": arm, "right_arm": arm}


def hair(color):
    return ball(0.34, color).at(0, 0.31, -0.07)


def hat(color, brim, height):
    return lathe([(brim, 0.42), (0.29, 0.5), (0.17, 0.5 + height * 0.55), (0, 0.5 + height)], color).turned(x=-10)


def staff(knob):
    return lathe([(0.03, -0.35), (0.035, 0.95)], LEATHER, 5) + knob.at(y=1.02)


def sword():
    edge = prism([(-0.06, 0.12), (-0.06, 0.85), (0, 1), (0.06, 0.85), (0.06, 0.12)], 0.03, STEEL)
    return edge + box(0.3, 0.06, 0.07, GOLD).at(y=0.09) + box(0.05, 0.26, 0.05, LEATHER).at(y=-0.15)


def helmet():
    plume = ball(0.2, rgb("d9413a"), 6, 4).scaled(0.35, 1, 1.4).at(0, 0.72, -0.08)
    return hair(STEEL) + lathe([(0.37, 0.35), (0.34, 0.52), (0.2, 0.66), (0, 0.7)], STEEL) + plume


SPEAR = staff(lathe([(0, -0.12), (0.08, 0), (0, 0.3)], STEEL, 4))
BEARD = lathe([(0, -0.25), (0.2, 0.08), (0.16, 0.15)], SNOW, 6).at(z=0.18)
FEATHER = ball(0.2, SNOW, 4, 3).scaled(0.2, 1, 0.4).turned(z=-25).at(0.25, 0.7)
PEOPLE = {
    "knight": figure(rgb("3f6fc4"), rgb("d9413a"), helmet(), sword()),
    "ranger": figure(rgb("3e8f52"), rgb("d9a441"), hair(rgb("c8642d")) + hat(rgb("2f7550"), 0.42, 0.28) + FEATHER, SPEAR),
    "mage": figure(rgb("7a52b8"), GOLD, hair(STRAW) + hat(rgb("5c3d99"), 0.54, 0.55), staff(ball(0.13, rgb("7fe9ff"), 5, 2))),
    "keeper": figure(rgb("9c6b4a"), rgb("55707f"), hair(SNOW) + BEARD, staff(ball(0.08, LEATHER, 5, 3))),
    "farmer": figure(rgb("e2775c"), SNOW, hair(DARK) + hat(STRAW, 0.56, 0.2), staff(box(0.26, 0.08, 0.05, STEEL))),
}


def dummy():
    eyes = join(box(0.14, 0.03, 0.03, DARK).turned(z=tilt).at(side * 0.11, 1.02, 0.26) for side in SIDES for tilt in (45, -45))
    target = join(lathe([(0.24 - i * 0.08, 0), (0.24 - i * 0.08, 0.02 + i * 0.01)], SNOW if i % 2 else rgb("d9413a"), 10)
                  for i in range(3)).turned(x=90).at(0, 0.4, 0.31)
    body = lathe([(0.38, 0), (0.28, 0.12), (0.35, 0.45), (0.15, 0.78)], STRAW) + ball(0.29, rgb("e8d5ae")).at(y=1)
    poles = box(0.12, 0.7, 0.12, LEATHER).at(y=-0.6) + box(1.4, 0.09, 0.09, LEATHER).at(y=0.55)
    return {"hips": body + poles + eyes + target + hat(rgb("b5533c"), 0.45, 0.3).at(y=0.72)}


# A pose is a function of the clip's phase, from 0 to 1. It gives Euler angles for bones, and a "lift" for the hips.

def idle(phase):
    breath = math.sin(phase * math.tau)
    return {"lift": breath * 0.012, "head": (breath * 2, 0, 0), "left_arm": (0, 0, -12 - breath * 2),
            "right_arm": (-35, 0, 14), "blade": (48, 0, -18)}


def walk(phase):
    swing = math.sin(phase * math.tau)
    return {"lift": abs(swing) * 0.06, "hips": (7, swing * 6, 0), "left_leg": (swing * 42, 0, 0),
            "right_leg": (-swing * 42, 0, 0), "left_arm": (-swing * 40, 0, -12),
            "right_arm": (swing * 20 - 25, 0, 14), "blade": (65, 0, -10)}


def attack(phase):
    reach = ramp(phase, 0, 0.2) - ramp(phase, 0.8, 1)
    spin = 60 * ramp(phase, 0, 0.2) - 420 * ramp(phase, 0.2, 0.8)
    return {"lift": 0.2 * math.sin(ramp(phase, 0.2, 0.8) * math.pi), "hips": (0, spin, 0),
            "left_arm": (0, 0, -12 - 50 * reach), "left_leg": (25 * reach, 0, 0),
            "right_arm": (-35 * (1 - reach), 0, 14 + 70 * reach), "blade": (48 + 132 * reach, 0, -18 * (1 - reach))}


def wobble(phase):
    return {"hips": (-28 * math.sin(phase * 2.5 * math.tau) * (1 - phase) ** 2, 0, 0)}


ATTACK_SECONDS = 0.7
LOOP = {"loop": True}
CLIPS = [(idle, 2, LOOP), (walk, 0.55, LOOP),
         (attack, ATTACK_SECONDS, {"events": [{"time": 0.4, "message": "CallBack", "text": "strike"}]})]


def hips_place(pose):
    return add(offset("hips"), (0, pose.get("lift", 0), 0))


def write_character(name, parts, clips):
    model, nodes = Model(), {}
    for bone in (each for each in BONES if each in parts):
        nodes[bone] = model.node(bone, nodes.get(BONES[bone][0]), offset(bone))
    body = join(shape.at(*BONES[bone][1]).on_bone(joint) for joint, (bone, shape) in enumerate(parts.items()))
    model.node("body", mesh=model.mesh("body", body, skinned=True),
               skin=model.skin([nodes[bone] for bone in parts], [BONES[bone][1] for bone in parts]))
    for pose_at, seconds, extras in clips:
        phases = [key / 20 for key in range(21)]
        poses = [pose_at(phase) for phase in phases]
        model.clip(pose_at.__name__, [phase * seconds for phase in phases],
                   {nodes["hips"]: [hips_place(pose) for pose in poses]},
                   {nodes[bone]: [euler(*pose.get(bone, ())) for pose in poses] for bone in parts}, extras)
    model.save(f"assets/models/{name}.glb")

    dressing = {"body": {"layer": "Character", "components": [
        {"type": "SkinnedMeshRenderer", "material": {"asset": "materials/character"}}]}}
    if "blade" in parts:
        dressing["hips/right_arm/blade"] = {"components": [
            {"type": "WeaponParam", "mat": {"asset": "materials/trail"}, "height": 1.15, "lifetime": 0.2,
             "startColor": [1, 0.5, 0.1, 0], "endColor": [1, 0.95, 0.7, 1]}]}
    write_json(f"assets/prefab/people/{name}.prefab", {
        "name": name, "layer": "Character", "template": {"asset": f"models/{name}"}, "parts": dressing,
        "components": [{"type": "ClipAnimation", "playOnEnable": True}, {"type": "AnimationEventBehaviour"},
                       {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.55, "height": 2}]})


def write_blade_track():
    """What the trail recorder would take down of the attack."""
    phases = [0.22 + 0.58 * sample / 60 for sample in range(61)]
    lines = ["1", "blade", str(len(phases))]
    for phase in phases:
        pose = attack(phase)
        place, turn = hips_place(pose), euler(*pose["hips"])
        for bone in ("right_arm", "blade"):
            place, turn = add(place, rotate(turn, offset(bone))), compose(turn, euler(*pose[bone]))
        lines += [numbers([phase * ATTACK_SECONDS]), numbers(place), numbers(rotate(turn, (0, 1, 0)))]
    write("data/tracks/attack.dat", "\n".join(lines) + "\n")


def write_all():
    for name, parts in PEOPLE.items():
        write_character(name, parts, CLIPS)
    write_character("dummy", dummy(), [(wobble, 0.9, {})])
    write_blade_track()
