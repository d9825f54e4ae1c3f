#!/usr/bin/env python3
"""The showroom's room and its materials.

Writes:
- content/media/Scenes/showroom.scene and ld_showroom.scene: a dealer's showroom floor
  built of the office's two meshes ("OfficeBox.mesh", a unit cube, and
  "OfficeCylinder.mesh", unit height and diameter, upright). Units are centimetres; the
  vehicle on show stands at the origin on a round turntable, its wheels on y = 0. The room
  is one top-level node "Everything" (the screen lowers it to the vehicle's lowest point)
  and its lights hang under "LightPivot" (the screen turns them with the camera). The
  floor is polished tiles, the back wall a glass front with a view of the street, the side
  walls carry the marque's banners, and potted plants, a sales desk and a row of spot
  lamps stand around; the low-detail room leaves out the plants, desk and lamps.
- content/media/Materials/Showroom.material and its pictures "Showroom_<kind>.png".

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from committed_output import write_or_check  # noqa: E402
from gen_office_art import BOX, CYL, TEX, Scene, clamp, noise_picture, planks, tiles  # noqa: E402

SCENES = "media/Scenes/"
MATERIALS = "media/Materials/"


# ---------------------------------------------------------------- pictures

def street():
    """The view through the glass front: sky, a row of town houses and the pavement."""
    rnd = random.Random(61)
    pic = [[(0, 0, 0, 255)] * TEX for _ in range(TEX)]
    for y in range(TEX):
        for x in range(TEX):
            t = y / TEX
            pic[y][x] = (clamp(150 + 60 * t), clamp(185 + 40 * t), clamp(225 + 20 * t), 255)
    x = 0
    while x < TEX:
        w = rnd.randint(14, 26)
        top = rnd.randint(40, 70)
        colour = rnd.choice([(170, 120, 95), (190, 175, 150), (140, 130, 125), (200, 160, 120)])
        for yy in range(top, 104):
            for xx in range(x, min(TEX, x + w)):
                window = (xx - x) % 7 in (2, 3, 4) and (yy - top) % 11 in (3, 4, 5, 6, 7)
                pic[yy][xx] = (90, 110, 140, 255) if window else (colour[0], colour[1], colour[2], 255)
        x += w + 1
    for yy in range(104, TEX):
        for xx in range(TEX):
            pic[yy][xx] = (120, 120, 118, 255) if (xx // 16 + yy // 8) % 2 else (135, 135, 132, 255)
    return pic


def banner(base, stripe):
    """A hanging banner: a coloured cloth with a stripe and a ring emblem."""
    pic = noise_picture(base, 8, 62)
    for y in range(TEX):
        for x in range(TEX):
            if 18 <= y <= 26 or 100 <= y <= 108:
                pic[y][x] = (stripe[0], stripe[1], stripe[2], 255)
            d = math.hypot(x - 64, y - 63)
            if 20 <= d <= 28:
                pic[y][x] = (stripe[0], stripe[1], stripe[2], 255)
    return pic


def leaves():
    rnd = random.Random(63)
    pic = noise_picture((40, 95, 45), 20, 64)
    for _ in range(220):
        x, y = rnd.randrange(TEX), rnd.randrange(TEX)
        for k in range(5):
            if 0 <= x + k < TEX and 0 <= y - k < TEX:
                pic[y - k][x + k] = (70, 140, 60, 255)
    return pic


def pictures():
    return {
        "Floor": lambda: tiles((215, 212, 205), (190, 186, 178), 65, 32),
        "Wall": lambda: noise_picture((226, 222, 214), 6, 66),
        "Ceiling": lambda: noise_picture((240, 238, 232), 4, 67),
        "Street": street,
        "Frame": lambda: noise_picture((60, 62, 66), 8, 68),
        "Turntable": lambda: noise_picture((70, 72, 78), 10, 69),
        "TurntableRim": lambda: noise_picture((185, 188, 192), 12, 70),
        "BannerRed": lambda: banner((150, 30, 35), (235, 200, 90)),
        "BannerBlue": lambda: banner((30, 60, 130), (230, 230, 235)),
        "Desk": lambda: planks((95, 60, 35), 71, 3),
        "DeskTop": lambda: noise_picture((35, 35, 38), 6, 72),
        "Pot": lambda: noise_picture((170, 95, 60), 14, 73),
        "Leaves": leaves,
        "Lamp": lambda: noise_picture((250, 245, 225), 4, 74),
        "Skirting": lambda: noise_picture((90, 80, 70), 10, 75),
    }


# Pictures shown unlit: the street beyond the glass and the lamps glow by themselves.
UNLIT = {"Street", "Lamp"}
# Surfaces tiled over large pieces: how often the picture repeats across a unit of texture.
TILED = {"Floor": 8, "Wall": 3, "Ceiling": 4}


def material_script():
    blocks = []
    for kind in sorted(pictures()):
        lit = "            lighting off\n" if kind in UNLIT else ""
        repeat = TILED.get(kind, 1)
        scale = "" if repeat == 1 else "                scale %.4f %.4f\n" % (1.0 / repeat, 1.0 / repeat)
        blocks.append("material Showroom/%s\n{\n    technique\n    {\n        pass\n        {\n"
                      "            ambient 0.8 0.8 0.8\n            diffuse 1 1 1\n            specular 0.25 0.25 0.25 24\n"
                      "%s            texture_unit\n            {\n                texture Showroom_%s.png\n%s"
                      "            }\n        }\n    }\n}\n" % (kind, lit, kind, scale))
    return "\n".join(blocks).encode("ascii")


# ---------------------------------------------------------------- the room

def showroom_scene(low_detail):
    s = Scene()
    n = lambda base: "%s_%d" % (base, s.count)  # noqa: E731
    mat = lambda kind: "Showroom/" + kind  # noqa: E731
    width, depth, height = 2400.0, 2400.0, 700.0

    def room():
        s.part("ShowroomFloor", BOX, mat("Floor"), (0, -5, 0), (width, 10, depth))
        s.part("ShowroomCeiling", BOX, mat("Ceiling"), (0, height + 5, 0), (width, 10, depth))
        for side, x in (("Left", -width / 2), ("Right", width / 2)):
            s.part("ShowroomWall" + side, BOX, mat("Wall"), (x, height / 2, 0), (10, height, depth))
            s.part(n("ShowroomSkirting"), BOX, mat("Skirting"), (x * 0.995, 10, 0), (6, 20, depth))
        s.part("ShowroomWallFront", BOX, mat("Wall"), (0, height / 2, depth / 2), (width, height, 10))
        # The glass front: the street behind a frame of mullions.
        s.part("ShowroomStreet", BOX, mat("Street"), (0, 330, -depth / 2 - 5), (width, 640, 10))
        for k in range(7):
            x = -width / 2 + k * width / 6
            s.part(n("ShowroomMullion"), BOX, mat("Frame"), (x, 330, -depth / 2 + 4), (16, 660, 12))
        s.part("ShowroomTransom", BOX, mat("Frame"), (0, 660, -depth / 2 + 4), (width, 30, 12))
        s.part("ShowroomSill", BOX, mat("Frame"), (0, 5, -depth / 2 + 4), (width, 10, 14))
        # The turntable under the vehicle.
        # Its top stands a little above the floor, the rim between, so no two faces share a plane.
        s.part("ShowroomTurntable", CYL, mat("Turntable"), (0, -3, 0), (640, 8, 640))
        s.part("ShowroomTurntableRim", CYL, mat("TurntableRim"), (0, -3.5, 0), (660, 8, 660))
        # Banners on the side walls.
        for k, z in enumerate((-700, 0, 700)):
            for x, yaw in ((-width / 2 + 8, 90), (width / 2 - 8, -90)):
                s.part(n("ShowroomBanner"), BOX, mat("BannerRed" if k % 2 == 0 else "BannerBlue"), (x, 420, z),
                       (180, 300, 2), yaw=yaw)

    def dressing():
        # Potted plants in the corners by the glass front.
        for x in (-width / 2 + 140, width / 2 - 140):
            s.part(n("ShowroomPot"), CYL, mat("Pot"), (x, 40, -depth / 2 + 160), (80, 80, 80))
            s.part(n("ShowroomPlant"), CYL, mat("Leaves"), (x, 150, -depth / 2 + 160), (130, 150, 130))
        # The sales desk by the right wall.
        s.part("ShowroomDesk", BOX, mat("Desk"), (width / 2 - 260, 50, 500), (110, 100, 260))
        s.part("ShowroomDeskTop", BOX, mat("DeskTop"), (width / 2 - 260, 102, 500), (120, 4, 270))
        # Spot lamps over the turntable.
        for k in range(6):
            a = math.radians(k * 60)
            s.part(n("ShowroomSpot"), CYL, mat("Lamp"), (420 * math.cos(a), height - 10, 420 * math.sin(a)),
                   (40, 12, 40))

    s.lines.append('    <node name="Everything">\n      <position x="0" y="0" z="0"/>\n')
    room()
    if not low_detail:
        dressing()
    s.lines.append("    </node>\n")
    lights = ('    <node name="LightPivot">\n      <position x="0" y="0" z="0"/>\n'
              '      <node name="ShowroomKeyLight">\n        <position x="500" y="600" z="500"/>\n'
              '        <light name="ShowroomKey" type="point" castShadows="true">\n'
              '          <colourDiffuse r="0.95" g="0.93" b="0.88"/>\n'
              '          <colourSpecular r="0.6" g="0.6" b="0.6"/>\n'
              '          <lightAttenuation range="5000" constant="0.9" linear="0.0002" quadratic="0"/>\n'
              '        </light>\n      </node>\n'
              '      <node name="ShowroomFillLight">\n        <position x="-600" y="500" z="-300"/>\n'
              '        <light name="ShowroomFill" type="point" castShadows="false">\n'
              '          <colourDiffuse r="0.55" g="0.58" b="0.65"/>\n'
              '          <colourSpecular r="0.3" g="0.3" b="0.3"/>\n'
              '          <lightAttenuation range="5000" constant="0.9" linear="0.0002" quadratic="0"/>\n'
              '        </light>\n      </node>\n'
              '    </node>\n')
    head = ('<!-- The showroom%s, generated by tools/gen_showroom_art.py. -->\n'
            '<scene formatVersion="1.0" author="Veltrano">\n'
            '  <environment>\n    <colourAmbient r="0.35" g="0.35" b="0.35"/>\n'
            '    <colourBackground r="0" g="0" b="0"/>\n  </environment>\n  <nodes>\n'
            % (" (low detail)" if low_detail else ""))
    return (head + "".join(s.lines) + lights + "  </nodes>\n</scene>\n").encode("ascii")


def outputs():
    out = {}
    for kind, make in pictures().items():
        out[MATERIALS + "Showroom_%s.png" % kind] = images.png_bytes(make())
    out[MATERIALS + "Showroom.material"] = material_script()
    out[SCENES + "showroom.scene"] = showroom_scene(False)
    out[SCENES + "ld_showroom.scene"] = showroom_scene(True)
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_showroom_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
