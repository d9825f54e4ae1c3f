#!/usr/bin/env python3
"""The racing screen's backdrop: a race track seen from the pit wall.

Writes:
- content/media/Scenes/Racing.scene and ld_Racing.scene (the low-detail one without the
  crowd and the far trees): a track crossing the view with its kerbs and start line, the
  grandstand and its roof behind, flag poles, the timing tower and three race cars on the
  grid, built of the office's two meshes ("OfficeBox.mesh", a unit cube, and
  "OfficeCylinder.mesh", unit height and diameter, upright). The scene lies around the
  plane z = 0, seen from z = 180 (units are centimetres of a model).
- content/media/Materials/Racing.material and its pictures "Racing_<kind>.png".

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from committed_output import write_or_check  # noqa: E402
from gen_office_art import BOX, CYL, TEX, Scene, clamp, flat, noise_picture  # noqa: E402

SCENES = "media/Scenes/"
MATERIALS = "media/Materials/"


def stripes(a, b, width):
    return [[(a if (x // width) % 2 == 0 else b) + (255,) for x in range(TEX)] for _ in range(TEX)]


def chequer(size):
    return [[((235, 235, 235) if ((x // size) + (y // size)) % 2 == 0 else (25, 25, 25)) + (255,)
             for x in range(TEX)] for y in range(TEX)]


def crowd(seed):
    rnd = random.Random(seed)
    pic = noise_picture((70, 70, 80), 12, seed)
    for y in range(0, TEX, 4):
        for x in range(0, TEX, 3):
            c = rnd.choice([(200, 60, 50), (230, 220, 200), (60, 80, 160), (220, 190, 60), (40, 40, 40)])
            for dy in range(2):
                for dx in range(2):
                    pic[y + dy][x + dx] = c + (255,)
    return pic


def sky():
    return [[(clamp(120 + y * 0.6), clamp(165 + y * 0.4), clamp(225 - y * 0.1), 255) for _ in range(TEX)]
            for y in range(TEX)]


def pictures():
    return {
        "Sky": sky,
        "Grass": lambda: noise_picture((70, 125, 55), 18, 11),
        "Asphalt": lambda: noise_picture((72, 72, 76), 14, 12),
        "Kerb": lambda: stripes((200, 40, 35), (235, 235, 235), 16),
        "Chequer": lambda: chequer(16),
        "Concrete": lambda: noise_picture((175, 172, 165), 10, 13),
        "Roof": lambda: noise_picture((120, 40, 35), 8, 14),
        "Crowd": lambda: crowd(15),
        "Wood": lambda: noise_picture((120, 85, 50), 12, 16),
        "CarRed": lambda: flat((185, 30, 30)),
        "CarBlue": lambda: flat((35, 70, 170)),
        "CarGreen": lambda: flat((30, 110, 60)),
        "Tyre": lambda: flat((25, 25, 25)),
        "Flag": lambda: flat((230, 200, 40)),
        "Tree": lambda: noise_picture((40, 90, 45), 20, 17),
    }


UNLIT = {"Sky"}


def material_script():
    blocks = []
    for kind in sorted(pictures()):
        lit = "            lighting off\n" if kind in UNLIT else ""
        blocks.append("material Racing/%s\n{\n    technique\n    {\n        pass\n        {\n"
                      "            ambient 0.8 0.8 0.8\n            diffuse 1 1 1\n            specular 0.1 0.1 0.1 12\n"
                      "%s            texture_unit\n            {\n                texture Racing_%s.png\n"
                      "            }\n        }\n    }\n}\n" % (kind, lit, kind))
    return "\n".join(blocks).encode("ascii")


def car(s, name, colour, x, z):
    """A race car across the view, nose to the right."""
    m = "Racing/" + colour
    s.part(name + "Body", BOX, m, (x, -46, z), (34, 7, 11))
    s.part(name + "Nose", BOX, m, (x + 20, -47.5, z), (8, 4, 7))
    s.part(name + "Seat", BOX, "Racing/Tyre", (x - 3, -41.5, z), (7, 3, 7))
    s.part(name + "Wing", BOX, m, (x - 18, -40, z), (4, 1.5, 13))
    for i, (dx, dz) in enumerate(((-11, 7), (-11, -7), (12, 7), (12, -7))):
        s.part("%sWheel%d" % (name, i), CYL, "Racing/Tyre", (x + dx, -47, z + dz), (9, 3, 9), pitch=90)


def racing_scene(low_detail):
    s = Scene()
    s.part("RacingSky", BOX, "Racing/Sky", (0, 60, -420), (1400, 420, 2))
    s.part("RacingGrass", BOX, "Racing/Grass", (0, -52, -150), (1400, 2, 600))
    s.part("RacingTrack", BOX, "Racing/Asphalt", (0, -50.8, 10), (1400, 0.6, 60))
    for i, z in enumerate((-21, 41)):
        s.part("RacingKerb%d" % i, BOX, "Racing/Kerb", (0, -50.4, z), (1400, 0.6, 3))
    s.part("RacingStartLine", BOX, "Racing/Chequer", (55, -50.35, 10), (6, 0.5, 60))
    # The grandstand: stepped rows, its back wall and roof on posts.
    for row in range(5):
        s.part("RacingStandRow%d" % row, BOX, "Racing/Concrete", (-40, -48 + row * 6, -60 - row * 8), (260, 6, 8))
        if not low_detail:
            s.part("RacingCrowd%d" % row, BOX, "Racing/Crowd", (-40, -42.5 + row * 6, -62 - row * 8), (250, 5, 3))
    s.part("RacingStandBack", BOX, "Racing/Concrete", (-40, -22, -104), (260, 60, 4))
    s.part("RacingStandRoof", BOX, "Racing/Roof", (-40, 12, -80), (270, 3, 56), pitch=-6)
    for i, x in enumerate((-165, -100, -40, 20, 85)):
        s.part("RacingStandPost%d" % i, CYL, "Racing/Concrete", (x, -17, -56), (3, 70, 3))
    # The timing tower and the flags.
    s.part("RacingTower", BOX, "Racing/Wood", (140, -20, -70), (24, 64, 24))
    s.part("RacingTowerTop", BOX, "Racing/Roof", (140, 14, -70), (30, 4, 30))
    s.part("RacingTowerBoard", BOX, "Racing/Chequer", (140, 0, -57.5), (18, 12, 1))
    for i, x in enumerate((-150, -70, 10, 90, 170)):
        s.part("RacingFlagPole%d" % i, CYL, "Racing/Concrete", (x, -10, -30), (1.2, 84, 1.2))
        s.part("RacingFlag%d" % i, BOX, "Racing/Flag" if i % 2 else "Racing/Kerb", (x + 7, 26, -30), (13, 8, 0.5))
    if not low_detail:
        rnd = random.Random(21)
        for i in range(14):
            x = -330 + i * 50 + rnd.uniform(-10, 10)
            s.part("RacingTree%d" % i, CYL, "Racing/Tree", (x, -10, -300 + rnd.uniform(-20, 20)), (40, 90, 40))
    car(s, "RacingCarRed", "CarRed", -70, 0)
    car(s, "RacingCarBlue", "CarBlue", -10, 22)
    car(s, "RacingCarGreen", "CarGreen", 25, -5)
    head = ('<!-- The racing screen\'s track, generated by tools/gen_racing_art.py. -->\n'
            '<scene formatVersion="1.0" author="Veltrano">\n'
            '  <environment>\n    <colourAmbient r="0.7" g="0.7" b="0.7"/>\n'
            '    <colourBackground r="0.5" g="0.65" b="0.9"/>\n  </environment>\n  <nodes>\n')
    tail = ('    <node name="RacingSunLight">\n      <position x="0" y="300" z="200"/>\n'
            '      <light name="RacingSun" type="directional" castShadows="false">\n'
            '        <directionVector x="-0.3" y="-0.8" z="-0.5"/>\n'
            '        <colourDiffuse r="0.8" g="0.78" b="0.7"/>\n      </light>\n    </node>\n'
            '  </nodes>\n</scene>\n')
    return (head + "".join(s.lines) + tail).encode("ascii")


def outputs():
    out = {}
    for kind, make in pictures().items():
        out[MATERIALS + "Racing_%s.png" % kind] = images.png_bytes(make())
    out[MATERIALS + "Racing.material"] = material_script()
    out[SCENES + "Racing.scene"] = racing_scene(False)
    out[SCENES + "ld_Racing.scene"] = racing_scene(True)
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_racing_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
