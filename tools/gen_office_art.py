#!/usr/bin/env python3
"""The office scenes with their materials and pictures.

Writes, for every office scene the turn events name ("Office<decade><Season>.scene",
decades 1900 to 2020, seasons Winter, Spring, Summer, Fall):
- content/media/Scenes/Office<decade><Season>.scene: the furnished room as a scene file.
  Every piece is a box ("OfficeBox.mesh", a unit cube) or a cylinder
  ("OfficeCylinder.mesh", unit height and diameter, upright) placed, turned and scaled by
  its node; the program makes both meshes. Top-level nodes carry the names the office
  answers to: "Door", "DoorKnob", "Window", "Paperwork", "Paperwork_Bulk", "Newspaper",
  "Book", "Phone", "File", "filecab_knobs", "Safe", "Clock", "Computer", "Radio",
  "Stapler"; the room's own pieces have "Office" in their names.
- content/media/Materials/Office.material and its pictures "Office_<era>_<kind>.png":
  three furnishing eras (1900 for the decades to the 1930s, 1950 to the 1970s, 2000
  from the 1980s) and the view out of the window in each season.
- content/media/Materials/Office_MemoRule.png: the rule between a decision memo's choices.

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

SCENES = "media/Scenes/"
MATERIALS = "media/Materials/"
DECADES = list(range(1900, 2030, 10))
SEASONS = ["Winter", "Spring", "Summer", "Fall"]
TEX = 128


def era_of(decade):
    return "1900" if decade < 1940 else "1950" if decade < 1980 else "2000"


# ---------------------------------------------------------------- pictures

def clamp(v):
    return max(0, min(255, int(v)))


def noise_picture(base, spread, seed, streak=0.0, vertical=False):
    """A base colour with grain: random speckle plus optional streaks (wood)."""
    rnd = random.Random(seed)
    rows = []
    phase = [rnd.random() * 6.28 for _ in range(4)]
    for y in range(TEX):
        row = []
        for x in range(TEX):
            u = y if vertical else x
            v = x if vertical else y
            s = 0.0
            if streak:
                s = streak * (math.sin(v * 0.35 + math.sin(u * 0.05 + phase[0]) * 3 + phase[1])
                              + 0.5 * math.sin(v * 0.9 + phase[2]))
            n = (rnd.random() - 0.5) * spread + s
            row.append((clamp(base[0] + n), clamp(base[1] + n * 0.8), clamp(base[2] + n * 0.6), 255))
        rows.append(row)
    return rows


def planks(base, seed, count=4, vertical=False):
    pic = noise_picture(base, 14, seed, streak=10, vertical=vertical)
    for i in range(1, count):
        edge = i * TEX // count
        for k in range(TEX):
            x, y = (edge, k) if not vertical else (k, edge)
            r, g, b, a = pic[y][x]
            pic[y][x] = (clamp(r * 0.55), clamp(g * 0.55), clamp(b * 0.55), 255)
    return pic


def wallpaper(base, pattern, seed):
    pic = noise_picture(base, 6, seed)
    for y in range(TEX):
        for x in range(TEX):
            if (x % 16) in (0, 1) or ((x + y // 2) % 32 == 8 and y % 16 < 3):
                r, g, b, a = pic[y][x]
                pic[y][x] = (clamp(r * 0.6 + pattern[0] * 0.4), clamp(g * 0.6 + pattern[1] * 0.4),
                             clamp(b * 0.6 + pattern[2] * 0.4), 255)
    return pic


def tiles(a, b, seed, size=16):
    pic = noise_picture(a, 8, seed)
    for y in range(TEX):
        for x in range(TEX):
            if ((x // size) + (y // size)) % 2:
                n = pic[y][x][0] - a[0]
                pic[y][x] = (clamp(b[0] + n), clamp(b[1] + n), clamp(b[2] + n), 255)
            if x % size == 0 or y % size == 0:
                r, g, bb, _ = pic[y][x]
                pic[y][x] = (clamp(r * 0.8), clamp(g * 0.8), clamp(bb * 0.8), 255)
    return pic


def carpet(base, seed):
    return noise_picture(base, 26, seed)


def flat(colour):
    return [[colour + (255,) for _ in range(TEX)] for _ in range(TEX)]


def text_lines(paper, ink, seed, columns=1, headline=True):
    """Paper with grey lines of type (newspaper, memos)."""
    rnd = random.Random(seed)
    pic = noise_picture(paper, 6, seed)
    top = 8
    if headline:
        for y in range(8, 22):
            for x in range(8, TEX - 8):
                pic[y][x] = ink + (255,)
        top = 30
    width = (TEX - 16) // columns
    for c in range(columns):
        y = top
        while y < TEX - 8:
            length = rnd.randint(width * 6 // 10, width - 6)
            for x in range(8 + c * width, 8 + c * width + length):
                for dy in (0, 1):
                    pic[y + dy][x] = tuple(clamp(v * 0.6 + 100) for v in ink) + (255,)
            y += 6
    return pic


def clock_face(rim, face):
    pic = flat(rim)
    c = TEX / 2 - 0.5
    for y in range(TEX):
        for x in range(TEX):
            d = math.hypot(x - c, y - c)
            if d < TEX * 0.44:
                pic[y][x] = face + (255,)
    for h in range(12):
        a = h * math.pi / 6
        for r in range(int(TEX * 0.34), int(TEX * 0.41)):
            x, y = int(c + r * math.sin(a)), int(c - r * math.cos(a))
            for dx in (0, 1):
                for dy in (0, 1):
                    pic[y + dy][x + dx] = (20, 20, 20, 255)
    # Hands at ten past ten.
    for a, length, w in ((math.radians(305), 0.22, 2), (math.radians(60), 0.33, 1)):
        for k in range(int(TEX * length)):
            x, y = int(c + k * math.sin(a)), int(c - k * math.cos(a))
            for dx in range(w + 1):
                for dy in range(w + 1):
                    pic[y + dy][x + dx] = (15, 15, 15, 255)
    return pic


def screen(era):
    if era == "1950":
        pic = flat((40, 44, 40))
        for y in range(20, TEX - 20, 10):
            for x in range(16, TEX - 16 - (y * 7) % 40):
                pic[y][x] = (120, 220, 120, 255)
        return pic
    pic = flat((30, 70, 130))
    for y in range(0, 12):
        for x in range(TEX):
            pic[y][x] = (200, 200, 210, 255)
    for x0, y0, w, h, col in ((10, 20, 50, 40, (240, 240, 240)), (66, 20, 52, 60, (250, 250, 235)),
                              (10, 66, 50, 46, (120, 180, 90))):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                pic[y][x] = col + (255,)
    for y in range(24, 56, 5):
        for x in range(70, 112):
            pic[y][x] = (90, 90, 120, 255)
    for i, hgt in enumerate((20, 30, 14, 36, 26)):
        for y in range(110 - hgt, 110):
            for x in range(14 + i * 9, 20 + i * 9):
                pic[y][x] = (220, 120, 40, 255)
    return pic


def memo_rule():
    """The blue rule between the choices of a memo that asks a decision: it is stretched along
    its length only, so every column is alike; its rows fade out above and below."""
    ink = (52, 96, 176)
    return [[ink + ((255 if 1 <= y <= 2 else 96),) for _ in range(TEX)] for y in range(4)]


def outside(season):
    sky, ground, trees = {
        "Winter": ((190, 200, 215), (235, 238, 245), (120, 120, 125)),
        "Spring": ((150, 195, 240), (110, 170, 80), (150, 200, 110)),
        "Summer": ((110, 170, 240), (80, 150, 60), (50, 120, 50)),
        "Fall": ((170, 180, 200), (140, 120, 70), (210, 120, 40)),
    }[season]
    rnd = random.Random(season)
    pic = []
    horizon = TEX * 62 // 100
    for y in range(TEX):
        row = []
        for x in range(TEX):
            if y < horizon:
                t = y / horizon
                row.append((clamp(sky[0] + 30 * t), clamp(sky[1] + 25 * t), clamp(sky[2] + 10 * t), 255))
            else:
                row.append((clamp(ground[0] + rnd.randint(-8, 8)), clamp(ground[1] + rnd.randint(-8, 8)),
                            clamp(ground[2] + rnd.randint(-8, 8)), 255))
        pic.append(row)
    # Roofs of the town across the street, and trees.
    for i in range(6):
        x0 = i * 22 + rnd.randint(-3, 3)
        h = rnd.randint(18, 40)
        for y in range(horizon - h, horizon):
            for x in range(max(0, x0), min(TEX, x0 + 18)):
                shade = 150 + (i * 17) % 60
                pic[y][x] = (shade, clamp(shade * 0.85), clamp(shade * 0.75), 255)
        for x in range(max(0, x0 + 3), min(TEX, x0 + 15)):
            for y in range(horizon - h + 4, horizon - 6, 8):
                pic[y][x] = (60, 70, 90, 255) if season != "Winter" else (230, 220, 150, 255)
    for i in range(5):
        cx, cy, r = rnd.randint(0, TEX), horizon + rnd.randint(-6, 6), rnd.randint(6, 11)
        for y in range(cy - r, cy + r):
            for x in range(cx - r, cx + r):
                if 0 <= x < TEX and 0 <= y < TEX and math.hypot(x - cx, y - cy) < r:
                    pic[y][x] = (clamp(trees[0] + rnd.randint(-10, 10)), clamp(trees[1] + rnd.randint(-10, 10)),
                                 clamp(trees[2] + rnd.randint(-10, 10)), 255)
    return pic


# Furnishing of each era: the room's surfaces and the objects' finishes.
ERA_PICTURES = {
    "1900": {
        "Wall": lambda: wallpaper((150, 110, 80), (90, 50, 40), 1),
        "Floor": lambda: planks((120, 75, 40), 2, 6),
        "Ceiling": lambda: noise_picture((225, 215, 195), 6, 3),
        "Wood": lambda: planks((95, 50, 28), 4, 3),
        "Trim": lambda: planks((70, 38, 20), 5, 2),
        "Rug": lambda: tiles((120, 30, 30), (150, 110, 50), 6, 8),
        "Metal": lambda: noise_picture((180, 140, 60), 20, 7),
        "Dark": lambda: noise_picture((30, 28, 26), 10, 8),
        "Safe": lambda: noise_picture((40, 60, 45), 12, 9),
        "Leather": lambda: noise_picture((90, 40, 25), 18, 10),
        "Paper": lambda: text_lines((235, 228, 205), (60, 55, 50), 11, 1, False),
        "Newspaper": lambda: text_lines((225, 220, 200), (30, 30, 30), 12, 3),
        "Book": lambda: noise_picture((110, 30, 30), 14, 13),
        "Magazine": lambda: text_lines((200, 180, 140), (90, 40, 30), 14, 2),
        "Clock": lambda: clock_face((90, 55, 25), (240, 232, 210)),
        "Screen": lambda: noise_picture((30, 28, 26), 10, 15),
    },
    "1950": {
        "Wall": lambda: noise_picture((170, 190, 160), 8, 21),
        "Floor": lambda: tiles((150, 140, 120), (110, 100, 85), 22, 16),
        "Ceiling": lambda: noise_picture((235, 235, 225), 5, 23),
        "Wood": lambda: planks((170, 120, 70), 24, 3),
        "Trim": lambda: planks((140, 95, 55), 25, 2),
        "Rug": lambda: carpet((60, 90, 110), 26),
        "Metal": lambda: noise_picture((200, 205, 210), 14, 27),
        "Dark": lambda: noise_picture((45, 45, 48), 10, 28),
        "Safe": lambda: noise_picture((90, 100, 95), 10, 29),
        "Leather": lambda: noise_picture((130, 50, 40), 16, 30),
        "Paper": lambda: text_lines((240, 238, 230), (50, 50, 60), 31, 1, False),
        "Newspaper": lambda: text_lines((230, 228, 220), (25, 25, 25), 32, 4),
        "Book": lambda: noise_picture((40, 70, 120), 14, 33),
        "Magazine": lambda: text_lines((230, 200, 80), (150, 30, 30), 34, 2),
        "Clock": lambda: clock_face((200, 200, 205), (250, 250, 245)),
        "Screen": lambda: screen("1950"),
    },
    "2000": {
        "Wall": lambda: noise_picture((205, 208, 212), 5, 41),
        "Floor": lambda: carpet((70, 75, 90), 42),
        "Ceiling": lambda: tiles((235, 235, 235), (228, 228, 228), 43, 32),
        "Wood": lambda: noise_picture((200, 185, 160), 6, 44),
        "Trim": lambda: noise_picture((120, 122, 128), 6, 45),
        "Rug": lambda: carpet((110, 40, 40), 46),
        "Metal": lambda: noise_picture((170, 175, 182), 10, 47),
        "Dark": lambda: noise_picture((28, 30, 34), 8, 48),
        "Safe": lambda: noise_picture((60, 62, 68), 8, 49),
        "Leather": lambda: noise_picture((25, 25, 28), 10, 50),
        "Paper": lambda: text_lines((248, 248, 248), (40, 40, 50), 51, 1, False),
        "Newspaper": lambda: text_lines((235, 235, 232), (20, 20, 20), 52, 5),
        "Book": lambda: noise_picture((20, 90, 70), 12, 53),
        "Magazine": lambda: text_lines((240, 240, 245), (200, 30, 60), 54, 2),
        "Clock": lambda: clock_face((30, 30, 35), (245, 245, 245)),
        "Screen": lambda: screen("2000"),
    },
}
# Surfaces tiled over large pieces: how often the picture repeats across a unit of texture.
TILED = {"Wall": 4, "Floor": 5, "Ceiling": 4, "Rug": 2}
ERA_LIGHT = {"1900": (1.0, 0.82, 0.6), "1950": (1.0, 0.95, 0.85), "2000": (0.92, 0.96, 1.0)}
SEASON_LIGHT = {"Winter": (0.75, 0.8, 0.95), "Spring": (0.9, 0.95, 0.9), "Summer": (1.0, 0.97, 0.85),
                "Fall": (0.95, 0.82, 0.65)}


# The hover highlight: the game sets the first unit's alpha to a manual level (0 plain, 0.3
# lit) and the second unit blends the picture by that alpha towards a warm light.
HIGHLIGHT = ("                alpha_op_ex source1 src_manual src_current 0\n",
             "            texture_unit\n            {\n                texture %s\n%s"
             "                colour_op_ex blend_current_alpha src_manual src_current 1 0.95 0.8\n"
             "                alpha_op_ex source1 src_manual src_current 1\n            }\n")


def material_script():
    blocks = []
    for era, pictures in sorted(ERA_PICTURES.items()):
        for kind in sorted(pictures):
            repeat = TILED.get(kind, 1)
            scroll = "" if repeat == 1 else "                scale %.4f %.4f\n" % (1.0 / repeat, 1.0 / repeat)
            lit = "            lighting off\n" if kind == "Screen" and era != "1900" else ""
            picture = "Office_%s_%s.png" % (era, kind)
            blocks.append("material Office/%s/%s\n{\n    technique\n    {\n        pass\n        {\n"
                          "            ambient 0.8 0.8 0.8\n            diffuse 1 1 1\n            specular 0.1 0.1 0.1 12\n"
                          "%s            texture_unit\n            {\n                texture %s\n%s%s"
                          "            }\n%s        }\n    }\n}\n"
                          % (era, kind, lit, picture, scroll, HIGHLIGHT[0], HIGHLIGHT[1] % (picture, scroll)))
    for season in SEASONS:
        blocks.append("material Office/Outside/%s\n{\n    technique\n    {\n        pass\n        {\n"
                      "            lighting off\n            texture_unit\n            {\n"
                      "                texture Office_Outside_%s.png\n            }\n        }\n    }\n}\n"
                      % (season, season))
    return "\n".join(blocks).encode("ascii")


# ---------------------------------------------------------------- scenes

class Scene:
    def __init__(self):
        self.lines = []
        self.count = 0

    def part(self, name, mesh, material, pos, size, yaw=0.0, pitch=0.0, depth=3):
        """One piece: a box or cylinder of `size` at `pos` (its centre), turned by yaw
        (about y) then pitch (about x), in degrees."""
        self.count += 1
        q = quaternion(yaw, pitch)
        pad = " " * (depth * 2)
        self.lines.append(
            '%s<node name="%s">\n%s  <position x="%.3f" y="%.3f" z="%.3f"/>\n'
            '%s  <rotation qw="%.5f" qx="%.5f" qy="%.5f" qz="%.5f"/>\n'
            '%s  <scale x="%.3f" y="%.3f" z="%.3f"/>\n'
            '%s  <entity name="%s" meshFile="%s" materialFile="%s" castShadows="false"/>\n%s</node>\n'
            % (pad, name, pad, pos[0], pos[1], pos[2], pad, q[0], q[1], q[2], q[3], pad, size[0], size[1], size[2],
               pad, name + "_Mesh", mesh, material, pad))

    def group(self, name, build):
        """A top-level node named as the office knows the object, holding its pieces."""
        self.lines.append('    <node name="%s">\n      <position x="0" y="0" z="0"/>\n' % name)
        build()
        self.lines.append("    </node>\n")


def quaternion(yaw, pitch):
    y, p = math.radians(yaw) / 2, math.radians(pitch) / 2
    qy = (math.cos(y), 0.0, math.sin(y), 0.0)
    qx = (math.cos(p), math.sin(p), 0.0, 0.0)
    w1, x1, y1, z1 = qy
    w2, x2, y2, z2 = qx
    return (w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2, w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
            w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2, w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2)


BOX, CYL = "OfficeBox.mesh", "OfficeCylinder.mesh"


def office_scene(decade, season):
    era = era_of(decade)
    m = lambda kind: "Office/%s/%s" % (era, kind)  # noqa: E731
    s = Scene()
    n = lambda base: "%s_%d" % (base, s.count)  # noqa: E731

    # The room: 6 m wide, 3 m high, back wall at z = -4.
    def room():
        s.part("OfficeFloor", BOX, m("Floor"), (0, -0.05, -1), (6, 0.1, 6))
        s.part("OfficeCeiling", BOX, m("Ceiling"), (0, 3.05, -1), (6, 0.1, 6))
        s.part("OfficeWallBack", BOX, m("Wall"), (0, 1.5, -4.05), (6, 3, 0.1))
        s.part("OfficeWallLeft", BOX, m("Wall"), (-3.05, 1.5, -1), (0.1, 3, 6), )
        s.part("OfficeWallRight", BOX, m("Wall"), (3.05, 1.5, -1), (0.1, 3, 6))
        for i, (pos, size) in enumerate((((0, 0.08, -3.98), (6, 0.16, 0.05)), ((-2.98, 0.08, -1), (0.05, 0.16, 6)),
                                         ((2.98, 0.08, -1), (0.05, 0.16, 6)))):
            s.part("OfficeSkirting%d" % i, BOX, m("Trim"), pos, size)
        if era == "1900":
            s.part("OfficeWainscot", BOX, m("Wood"), (0, 0.5, -3.99), (6, 1.0, 0.04))
            s.part("OfficeRail", BOX, m("Trim"), (0, 1.02, -3.97), (6, 0.05, 0.06))
        s.part("OfficeRug", BOX, m("Rug"), (0, 0.005, -1.6), (3.2 if era != "2000" else 2.4, 0.01, 2.2))
        # Ceiling lamp: a glass globe, a flat dome or a panel light.
        if era == "1900":
            s.part("OfficeLampRod", CYL, m("Metal"), (0, 2.8, -1.4), (0.03, 0.5, 0.03))
            s.part("OfficeLampShade", CYL, m("Ceiling"), (0, 2.5, -1.4), (0.45, 0.2, 0.45))
        elif era == "1950":
            s.part("OfficeLampShade", CYL, m("Ceiling"), (0, 2.93, -1.4), (0.8, 0.12, 0.8))
        else:
            s.part("OfficeLampPanel", BOX, m("Ceiling"), (0, 2.98, -1.4), (1.2, 0.04, 0.6))
        # Desk and chair.
        top_y = 0.76
        if era == "1900":
            s.part("OfficeDeskTop", BOX, m("Wood"), (0, top_y - 0.03, -1.3), (2.1, 0.06, 0.95))
            s.part("OfficeDeskPedestalL", BOX, m("Wood"), (-0.75, 0.36, -1.3), (0.55, 0.72, 0.9))
            s.part("OfficeDeskPedestalR", BOX, m("Wood"), (0.75, 0.36, -1.3), (0.55, 0.72, 0.9))
            for i in range(3):
                for side in (-0.75, 0.75):
                    s.part(n("OfficeDeskDrawer"), BOX, m("Trim"), (side, 0.15 + i * 0.22, -0.84), (0.48, 0.18, 0.02))
            s.part("OfficeDeskLeather", BOX, m("Leather"), (0, top_y + 0.002, -1.3), (1.3, 0.005, 0.6))
        elif era == "1950":
            s.part("OfficeDeskTop", BOX, m("Wood"), (0, top_y - 0.025, -1.3), (2.0, 0.05, 0.9))
            s.part("OfficeDeskPedestalR", BOX, m("Wood"), (0.7, 0.36, -1.3), (0.5, 0.72, 0.85))
            for x in (-0.9,):
                for z in (-0.95, -1.65):
                    s.part(n("OfficeDeskLeg"), CYL, m("Metal"), (x, 0.36, z), (0.05, 0.72, 0.05))
            for i in range(3):
                s.part(n("OfficeDeskDrawer"), BOX, m("Trim"), (0.7, 0.15 + i * 0.22, -0.87), (0.44, 0.18, 0.02))
        else:
            s.part("OfficeDeskTop", BOX, m("Wood"), (0, top_y - 0.02, -1.3), (2.2, 0.04, 0.9))
            for x in (-1.05, 1.05):
                s.part(n("OfficeDeskFrame"), BOX, m("Trim"), (x, 0.37, -1.3), (0.05, 0.74, 0.8))
            s.part("OfficeDeskModesty", BOX, m("Trim"), (0, 0.45, -1.7), (2.1, 0.5, 0.02))
        # Chair behind the desk.
        if era == "1900":
            s.part("OfficeChairSeat", BOX, m("Leather"), (0, 0.48, -2.1), (0.55, 0.1, 0.5))
            s.part("OfficeChairBack", BOX, m("Leather"), (0, 0.95, -2.35), (0.55, 0.85, 0.08))
            s.part("OfficeChairBase", CYL, m("Wood"), (0, 0.22, -2.1), (0.12, 0.44, 0.12))
        elif era == "1950":
            s.part("OfficeChairSeat", BOX, m("Leather"), (0, 0.47, -2.1), (0.5, 0.09, 0.48))
            s.part("OfficeChairBack", BOX, m("Leather"), (0, 0.85, -2.33), (0.5, 0.55, 0.07))
            s.part("OfficeChairBase", CYL, m("Metal"), (0, 0.22, -2.1), (0.06, 0.44, 0.06))
        else:
            s.part("OfficeChairSeat", BOX, m("Leather"), (0, 0.5, -2.1), (0.55, 0.1, 0.52))
            s.part("OfficeChairBack", BOX, m("Leather"), (0, 1.05, -2.36), (0.52, 0.95, 0.08))
            s.part("OfficeChairBase", CYL, m("Dark"), (0, 0.25, -2.1), (0.07, 0.5, 0.07))
            s.part("OfficeChairFoot", CYL, m("Dark"), (0, 0.04, -2.1), (0.65, 0.05, 0.65))
        # A bookshelf against the left wall.
        s.part("OfficeShelf", BOX, m("Wood"), (-2.8, 1.1, -0.3), (0.35, 2.2, 1.2))
        for i in range(4):
            s.part(n("OfficeShelfBoard"), BOX, m("Trim"), (-2.6, 0.3 + i * 0.5, -0.3), (0.04, 0.03, 1.15))
            for k in range(6):
                s.part(n("OfficeShelfBook"), BOX, m("Book") if k % 2 else m("Leather"),
                       (-2.72, 0.47 + i * 0.5, -0.78 + k * 0.18 + (i % 2) * 0.04), (0.22, 0.3 - (k % 3) * 0.04, 0.12))
        # A picture on the right wall.
        s.part("OfficePictureFrame", BOX, m("Trim"), (2.98, 1.75, -2.2), (0.03, 0.7, 0.9))
        s.part("OfficePicture", BOX, "Office/Outside/%s" % SEASONS[(SEASONS.index(season) + 2) % 4],
               (2.96, 1.75, -2.2), (0.02, 0.56, 0.76))

    s.lines.append('    <node name="OfficeRoom">\n      <position x="0" y="0" z="0"/>\n')
    room()
    s.lines.append("    </node>\n")

    top = 0.76

    def window():
        # The view out over the town in the season, then the frame and its bars.
        x, y, w, h = -1.3, 1.75, 1.5, 1.5
        s.part("Window_View", BOX, "Office/Outside/%s" % season, (x, y, -3.985), (w, h, 0.02))
        frame = m("Trim") if era != "2000" else m("Metal")
        for pos, size in (((x, y + h / 2, -3.96), (w + 0.12, 0.08, 0.06)), ((x, y - h / 2, -3.96), (w + 0.12, 0.08, 0.06)),
                          ((x - w / 2, y, -3.96), (0.08, h, 0.06)), ((x + w / 2, y, -3.96), (0.08, h, 0.06)),
                          ((x, y, -3.955), (0.04, h, 0.04))):
            s.part(n("Window_Frame"), BOX, frame, pos, size)
        if era == "1900":
            for k in (-1, 1):
                s.part(n("Window_Bar"), BOX, frame, (x, y + k * h / 6, -3.955), (w, 0.03, 0.04))
            s.part("Window_Sill", BOX, m("Wood"), (x, y - h / 2 - 0.06, -3.9), (w + 0.3, 0.05, 0.2))
        elif era == "1950":
            s.part(n("Window_Bar"), BOX, frame, (x, y, -3.955), (w, 0.03, 0.04))
            s.part("Window_Sill", BOX, m("Trim"), (x, y - h / 2 - 0.06, -3.9), (w + 0.2, 0.04, 0.16))
        else:
            for k in range(6):
                s.part(n("Window_Blind"), BOX, m("Metal"), (x, y + h / 2 - 0.06 - k * 0.05, -3.93), (w, 0.01, 0.05))

    def door():
        x, w, h = 1.75, 1.0, 2.2
        s.part("Door_Leaf", BOX, m("Wood"), (x, h / 2, -3.975), (w, h, 0.05))
        for pos, size in (((x, h + 0.04, -3.96), (w + 0.16, 0.08, 0.08)), ((x - w / 2 - 0.04, h / 2, -3.96), (0.08, h, 0.08)),
                          ((x + w / 2 + 0.04, h / 2, -3.96), (0.08, h, 0.08))):
            s.part(n("Door_Frame"), BOX, m("Trim"), pos, size)
        if era == "1900":
            for yy in (0.6, 1.6):
                s.part(n("Door_Panel"), BOX, m("Trim"), (x, yy, -3.945), (0.7, 0.7, 0.01))
            s.part("Door_Glass", BOX, "Office/%s/Ceiling" % era, (x, 1.85, -3.944), (0.6, 0.35, 0.01))
        elif era == "1950":
            s.part("Door_Glass", BOX, "Office/%s/Ceiling" % era, (x, 1.6, -3.944), (0.5, 0.6, 0.01))
        else:
            s.part("Door_Plate", BOX, m("Metal"), (x - 0.38, 1.0, -3.944), (0.08, 0.3, 0.01))

    def door_knob():
        if era == "2000":
            s.part("DoorKnob_Handle", BOX, m("Metal"), (1.75 - 0.34, 1.0, -3.9), (0.16, 0.03, 0.04))
        else:
            s.part("DoorKnob_Ball", CYL, m("Metal"), (1.75 - 0.38, 1.0, -3.91), (0.07, 0.05, 0.07), pitch=90)

    def clock():
        x, y = 0.35, 2.35
        s.part("Clock_Face", CYL, m("Clock"), (x, y, -3.96), (0.42, 0.04, 0.42), pitch=90)
        if era == "1900":
            s.part("Clock_Case", BOX, m("Wood"), (x, y - 0.05, -3.98), (0.55, 0.7, 0.05))
            s.part("Clock_Pendulum", BOX, m("Metal"), (x, y - 0.45, -3.95), (0.04, 0.25, 0.01))

    def safe():
        x, z = 2.2, -1.75
        w, h, d = (0.75, 0.95, 0.7) if era != "2000" else (0.6, 0.7, 0.55)
        s.part("Safe_Body", BOX, m("Safe"), (x, h / 2, z), (d, h, w))
        s.part("Safe_DoorPlate", BOX, m("Dark"), (x - d / 2 - 0.005, h / 2, z), (0.01, h * 0.82, w * 0.82))
        s.part("Safe_Dial", CYL, m("Metal"), (x - d / 2 - 0.02, h * 0.6, z), (0.14, 0.03, 0.14), yaw=90, pitch=90)
        s.part("Safe_Handle", BOX, m("Metal"), (x - d / 2 - 0.03, h * 0.4, z + 0.1), (0.03, 0.03, 0.16))

    def filing_cabinet():
        x, z = -2.35, -2.9
        mat = m("Metal") if era == "2000" else m("Dark") if era == "1950" else m("Wood")
        drawers = 4 if era != "1900" else 3
        s.part("File_Body", BOX, mat, (x, 0.68, z), (0.65, 1.36, 0.55))
        for i in range(drawers):
            s.part(n("File_Drawer"), BOX, m("Trim") if era == "1900" else mat,
                   (x + 0.33, 0.2 + i * (1.2 / drawers), z), (0.02, 1.2 / drawers - 0.04, 0.5))
        # A file folder lying on top.
        s.part("File_Folder", BOX, m("Paper"), (x, 1.375, z), (0.3, 0.02, 0.4), yaw=10)

    def filecab_knobs():
        x, z = -2.35, -2.9
        drawers = 4 if era != "1900" else 3
        for i in range(drawers):
            s.part(n("filecab_knobs_Pull"), BOX, m("Metal"), (x + 0.35, 0.24 + i * (1.2 / drawers), z), (0.03, 0.04, 0.16))

    def paperwork():
        for i in range(7):
            s.part(n("Paperwork_Sheet"), BOX, m("Paper"), (-0.55, top + 0.006 + i * 0.012, -1.12),
                   (0.3, 0.01, 0.38), yaw=(i * 7) % 11 - 5)
        if era == "1900":
            s.part("Paperwork_Inkwell", CYL, m("Dark"), (-0.2, top + 0.04, -1.45), (0.08, 0.08, 0.08))

    def paperwork_bulk():
        # Trade magazines on a small side table.
        s.part("Paperwork_Bulk_Table", BOX, m("Wood"), (-1.85, 0.28, -1.35), (0.5, 0.56, 0.5))
        for i in range(5):
            s.part(n("Paperwork_Bulk_Magazine"), BOX, m("Magazine"), (-1.85, 0.58 + i * 0.016, -1.35),
                   (0.3, 0.014, 0.4), yaw=(i * 13) % 17 - 8)

    def newspaper():
        s.part("Newspaper_Paper", BOX, m("Newspaper"), (0.05, top + 0.006, -0.98), (0.42, 0.01, 0.32), yaw=-6)

    def book():
        s.part("Book_Cover", BOX, m("Book"), (0.52, top + 0.03, -1.02), (0.24, 0.06, 0.32), yaw=8)
        s.part("Book_Pages", BOX, m("Paper"), (0.54, top + 0.03, -1.02), (0.22, 0.05, 0.3), yaw=8)

    def phone():
        x, z = -0.8, -1.55
        if era == "1900":
            s.part("Phone_Base", CYL, m("Dark"), (x, top + 0.02, z), (0.12, 0.04, 0.12))
            s.part("Phone_Stem", CYL, m("Dark"), (x, top + 0.17, z), (0.035, 0.28, 0.035))
            s.part("Phone_Mouth", CYL, m("Metal"), (x, top + 0.33, z + 0.03), (0.07, 0.06, 0.07), pitch=60)
            s.part("Phone_Earpiece", CYL, m("Dark"), (x + 0.1, top + 0.2, z), (0.045, 0.14, 0.045))
        elif era == "1950":
            s.part("Phone_Body", BOX, m("Dark"), (x, top + 0.05, z), (0.22, 0.1, 0.24))
            s.part("Phone_Dial", CYL, m("Metal"), (x, top + 0.1, z + 0.04), (0.12, 0.01, 0.12))
            s.part("Phone_Handset", BOX, m("Dark"), (x, top + 0.14, z - 0.03), (0.24, 0.04, 0.06))
        else:
            s.part("Phone_Body", BOX, m("Dark"), (x, top + 0.03, z), (0.2, 0.05, 0.22), pitch=-8)
            s.part("Phone_Handset", BOX, m("Dark"), (x - 0.07, top + 0.07, z), (0.05, 0.04, 0.21))
            s.part("Phone_Keys", BOX, m("Metal"), (x + 0.03, top + 0.06, z + 0.03), (0.1, 0.01, 0.1), pitch=-8)

    def computer():
        x, z = 0.45, -1.55
        if era == "1900":
            # A ledger with the adding machine of the age.
            s.part("Computer_Machine", BOX, m("Dark"), (x, top + 0.09, z), (0.34, 0.18, 0.3))
            s.part("Computer_Keys", BOX, m("Metal"), (x, top + 0.16, z + 0.12), (0.3, 0.04, 0.1), pitch=20)
            s.part("Computer_Crank", BOX, m("Metal"), (x + 0.2, top + 0.14, z), (0.03, 0.14, 0.03))
            s.part("Computer_Paper", BOX, m("Paper"), (x, top + 0.22, z - 0.08), (0.2, 0.12, 0.01), pitch=-15)
        elif era == "1950":
            s.part("Computer_Machine", BOX, m("Metal"), (x, top + 0.12, z), (0.42, 0.24, 0.36))
            s.part("Computer_Screen", BOX, m("Screen"), (x, top + 0.15, z + 0.181), (0.26, 0.16, 0.005))
            s.part("Computer_Keys", BOX, m("Dark"), (x, top + 0.03, z + 0.3), (0.4, 0.04, 0.16), pitch=10)
        else:
            s.part("Computer_Monitor", BOX, m("Dark"), (x, top + 0.3, z), (0.5, 0.34, 0.04))
            s.part("Computer_Screen", BOX, m("Screen"), (x, top + 0.3, z + 0.021), (0.46, 0.3, 0.005))
            s.part("Computer_Stand", BOX, m("Dark"), (x, top + 0.07, z - 0.02), (0.06, 0.14, 0.06))
            s.part("Computer_Foot", BOX, m("Dark"), (x, top + 0.005, z - 0.02), (0.22, 0.01, 0.16))
            s.part("Computer_Keyboard", BOX, m("Dark"), (x, top + 0.012, z + 0.28), (0.44, 0.02, 0.14))
            s.part("Computer_Mouse", BOX, m("Dark"), (x + 0.32, top + 0.012, z + 0.28), (0.06, 0.02, 0.1))

    def radio():
        x, z = 2.6, -3.45
        s.part("Radio_Table", BOX, m("Wood"), (x, 0.35, z), (0.6, 0.7, 0.6))
        if era == "1900":
            # A gramophone with its horn.
            s.part("Radio_Box", BOX, m("Wood"), (x, 0.78, z), (0.35, 0.16, 0.35))
            s.part("Radio_Platter", CYL, m("Dark"), (x, 0.87, z), (0.3, 0.02, 0.3))
            s.part("Radio_Arm", CYL, m("Metal"), (x - 0.1, 1.0, z + 0.05), (0.03, 0.3, 0.03), pitch=-30)
            for k in range(4):
                s.part(n("Radio_Horn"), CYL, m("Metal"), (x - 0.16 - k * 0.06, 1.17 + k * 0.05, z + 0.2 + k * 0.02),
                       (0.08 + k * 0.09, 0.08, 0.08 + k * 0.09), yaw=-60, pitch=-55)
        elif era == "1950":
            s.part("Radio_Box", BOX, m("Wood"), (x, 0.86, z), (0.5, 0.32, 0.26), yaw=-70)
            s.part("Radio_Grille", BOX, m("Leather"), (x - 0.12, 0.86, z + 0.04), (0.02, 0.22, 0.3), yaw=-70)
            s.part("Radio_Dial", CYL, m("Metal"), (x - 0.14, 0.8, z - 0.14), (0.08, 0.02, 0.08), yaw=20, pitch=90)
        else:
            s.part("Radio_Box", BOX, m("Dark"), (x, 0.78, z), (0.45, 0.16, 0.32), yaw=-70)
            for k in (-1, 1):
                s.part(n("Radio_Speaker"), BOX, m("Dark"), (x + 0.06 * k, 0.9, z + 0.3 * k), (0.16, 0.4, 0.16), yaw=-70)
            s.part("Radio_Display", BOX, m("Screen"), (x - 0.165, 0.78, z - 0.06), (0.005, 0.05, 0.2), yaw=-70)

    def stapler():
        s.part("Stapler_Body", BOX, m("Dark") if era != "1950" else m("Leather"), (-0.2, top + 0.025, -1.55),
               (0.06, 0.05, 0.18), yaw=15)

    for name, build in (("Window", window), ("Door", door), ("DoorKnob", door_knob), ("Clock", clock), ("Safe", safe),
                        ("File", filing_cabinet), ("filecab_knobs", filecab_knobs), ("Paperwork", paperwork),
                        ("Paperwork_Bulk", paperwork_bulk), ("Newspaper", newspaper), ("Book", book), ("Phone", phone),
                        ("Computer", computer), ("Radio", radio), ("Stapler", stapler)):
        s.group(name, build)

    ambient = tuple(0.38 * a * b for a, b in zip(ERA_LIGHT[era], SEASON_LIGHT[season]))
    lamp = ERA_LIGHT[era]
    sun = SEASON_LIGHT[season]
    head = ('<!-- The office of the %ds in %s, generated by tools/gen_office_art.py. -->\n'
            '<scene formatVersion="1.0" author="Veltrano">\n'
            '  <environment>\n    <colourAmbient r="%.3f" g="%.3f" b="%.3f"/>\n'
            '    <colourBackground r="0" g="0" b="0"/>\n  </environment>\n  <nodes>\n'
            % (decade, season.lower(), ambient[0], ambient[1], ambient[2]))
    tail = ('    <node name="OfficeLampLight">\n      <position x="0" y="2.4" z="-1.0"/>\n'
            '      <light name="OfficeLamp" type="point" castShadows="false">\n'
            '        <colourDiffuse r="%.3f" g="%.3f" b="%.3f"/>\n        <colourSpecular r="0.2" g="0.2" b="0.2"/>\n'
            '        <lightAttenuation range="30" constant="0.6" linear="0.08" quadratic="0.02"/>\n      </light>\n'
            '    </node>\n'
            '    <node name="OfficeDaylight">\n      <position x="-1.3" y="2.2" z="-3.5"/>\n'
            '      <light name="OfficeSun" type="directional" castShadows="false">\n'
            '        <directionVector x="0.35" y="-0.55" z="0.75"/>\n'
            '        <colourDiffuse r="%.3f" g="%.3f" b="%.3f"/>\n      </light>\n    </node>\n'
            '  </nodes>\n'
            '  <camera name="OfficeCamera" projectionType="perspective" fov="0.95">\n'
            '    <clipping near="0.05" far="60"/>\n'
            '    <position x="0" y="1.62" z="1.75"/>\n'
            '    <lookAt x="0" y="1.15" z="-3"/>\n  </camera>\n</scene>\n'
            % (lamp[0] * 0.85, lamp[1] * 0.85, lamp[2] * 0.85, sun[0] * 0.55, sun[1] * 0.55, sun[2] * 0.55))
    return (head + "".join(s.lines) + tail).encode("ascii")


def outputs():
    out = {}
    for era, pictures in ERA_PICTURES.items():
        for kind, make in pictures.items():
            out[MATERIALS + "Office_%s_%s.png" % (era, kind)] = images.png_bytes(make())
    for season in SEASONS:
        out[MATERIALS + "Office_Outside_%s.png" % season] = images.png_bytes(outside(season))
    out[MATERIALS + "Office_MemoRule.png"] = images.png_bytes(memo_rule())
    out[MATERIALS + "Office.material"] = material_script()
    for decade in DECADES:
        for season in SEASONS:
            out[SCENES + "Office%d%s.scene" % (decade, season)] = office_scene(decade, season)
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_office_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
