#!/usr/bin/env python3
"""Textures and materials of the design studio's room.

Writes into content/media/Materials/ (resource group "General"):
- "DesignRoom.material" with every material the room's scene and the studio name:
  the hangar walls (worn "Hangar_Walls" and "Hangar_WallsClean"), the concrete floor,
  the desk's wood and "Office_DeskMetal", the tool boxes' red enamel, steel, rubber,
  the lift's yellow, the lamp shades and bulbs, the car's paint and glass, and the
  posters "Poster", "Poster10" ... "Poster90", "Poster200", "Poster210" (one per decade);
- their pictures "dr_*.png" (small tiling textures) and "dr_poster_*.png".

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from committed_output import write_or_check  # noqa: E402

FOLDER = "media/Materials/"


def noise(x, y, seed):
    """A reproducible value in 0..1 from a pixel and a seed."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def shade(colour, f):
    return tuple(max(0, min(255, int(c * f))) for c in colour[:3]) + (255,)


def grain(size, colour, seed, spread=0.18):
    return [[shade(colour, 1 - spread / 2 + spread * noise(x, y, seed)) for x in range(size)] for y in range(size)]


def bricks(clean):
    size = 64
    base = (196, 190, 178) if clean else (150, 84, 62)
    mortar = (228, 224, 214) if clean else (120, 112, 100)
    p = grain(size, base, 3 if clean else 4, 0.10 if clean else 0.35)
    for y in range(size):
        row = y // 16
        for x in range(size):
            off = 16 if row % 2 else 0
            if y % 16 in (0, 15) or (x + off) % 32 in (0, 31):
                p[y][x] = shade(mortar, 0.9 + 0.2 * noise(x, y, 9))
            elif not clean and noise(x // 4, y // 4, 11) > 0.85:
                p[y][x] = shade(p[y][x], 0.7)  # soot and stains
    return p


def concrete():
    p = grain(64, (132, 132, 128), 5, 0.22)
    for y in range(64):
        for x in range(64):
            if x == 0 or y == 0:
                p[y][x] = shade(p[y][x], 0.6)  # slab joints
            elif noise(x // 3, y // 3, 21) > 0.93:
                p[y][x] = shade(p[y][x], 0.55)  # oil spots
    return p


def wood():
    p = []
    for y in range(64):
        row = []
        for x in range(64):
            ring = (x * 0.4 + 3 * noise(0, y // 2, 31)) % 6
            f = 0.82 + 0.05 * ring + 0.08 * noise(x, y, 33)
            row.append(shade((150, 98, 56), f))
        p.append(row)
    return p


def toolbox():
    p = grain(64, (186, 30, 26), 41, 0.10)
    for y in range(64):
        for x in range(64):
            if y % 16 in (0, 1):
                p[y][x] = (40, 40, 44, 255)  # drawer gaps
            elif y % 16 in (6, 7) and 22 <= x < 42:
                p[y][x] = (210, 210, 214, 255)  # handles
    return p


def poster(decade, index):
    """A workshop poster: a coloured sky, a road and a car silhouette, with the decade."""
    w = 64
    palettes = [((214, 196, 150), (110, 70, 40)), ((206, 184, 140), (90, 60, 50)), ((200, 170, 120), (70, 50, 40)),
                ((190, 150, 110), (120, 40, 30)), ((170, 180, 150), (60, 80, 60)), ((120, 190, 220), (220, 60, 60)),
                ((250, 200, 80), (40, 120, 200)), ((240, 130, 40), (60, 40, 30)), ((60, 60, 120), (240, 240, 80)),
                ((30, 40, 60), (220, 40, 120)), ((210, 220, 230), (40, 60, 90)), ((20, 24, 30), (60, 200, 220))]
    sky, car = palettes[index]
    p = [[shade(sky, 0.8 + 0.3 * y / w) for _ in range(w)] for y in range(w)]
    for y in range(44, w):
        for x in range(w):
            p[y][x] = (70, 70, 74, 255)
    for y in range(30, 44):
        for x in range(10, 54):
            top = 36 if x < 20 or x > 44 else 30
            if y >= top:
                p[y][x] = car + (255,)
    for cx in (18, 46):
        for y in range(40, 50):
            for x in range(cx - 5, cx + 5):
                if (x - cx) ** 2 + (y - 45) ** 2 <= 20:
                    p[y][x] = (20, 20, 20, 255)
    images.caption(p, str(decade), (250, 250, 250, 255), 2)
    images.border(p, (240, 236, 220, 255), 2)
    return p


TEXTURES = {
    "dr_walls.png": lambda: bricks(False),
    "dr_walls_clean.png": lambda: bricks(True),
    "dr_floor.png": concrete,
    "dr_wood.png": wood,
    "dr_toolbox.png": toolbox,
}

DECADES = [("Poster", 1900), ("Poster10", 1910), ("Poster20", 1920), ("Poster30", 1930), ("Poster40", 1940),
           ("Poster50", 1950), ("Poster60", 1960), ("Poster70", 1970), ("Poster80", 1980), ("Poster90", 1990),
           ("Poster200", 2000), ("Poster210", 2010)]

# Plain materials: name -> (diffuse r g b, specular r g b shininess, emissive or None).
PLAIN = [
    ("DesignRoom_Steel", (0.55, 0.57, 0.60), (0.6, 0.6, 0.6, 40), None),
    ("Office_DeskMetal", (0.50, 0.53, 0.56), (0.5, 0.5, 0.5, 30), None),
    ("DesignRoom_Rubber", (0.08, 0.08, 0.09), (0.1, 0.1, 0.1, 5), None),
    ("DesignRoom_LiftYellow", (0.90, 0.72, 0.10), (0.3, 0.3, 0.2, 20), None),
    ("DesignRoom_LampShade", (0.18, 0.32, 0.22), (0.4, 0.4, 0.4, 30), None),
    ("DesignRoom_Bulb", (1.0, 0.95, 0.75), (0, 0, 0, 1), (1.0, 0.92, 0.7)),
    ("DesignRoom_CarPaint", (0.62, 0.08, 0.07), (0.9, 0.9, 0.9, 80), None),
    ("DesignRoom_CarGlass", (0.20, 0.26, 0.30), (0.9, 0.9, 0.9, 90), None),
    ("DesignRoom_Chrome", (0.75, 0.76, 0.78), (1.0, 1.0, 1.0, 100), None),
    ("DesignRoom_EngineBlock", (0.30, 0.32, 0.34), (0.4, 0.4, 0.4, 20), None),
    ("DesignRoom_Screen", (0.10, 0.35, 0.45), (0.2, 0.2, 0.2, 10), (0.05, 0.25, 0.35)),
    ("DesignRoom_Frame", (0.25, 0.18, 0.12), (0.1, 0.1, 0.1, 5), None),
]

TEXTURED = [("Hangar_Walls", "dr_walls.png", 0.95), ("Hangar_WallsClean", "dr_walls_clean.png", 1.0),
            ("DesignRoom_Floor", "dr_floor.png", 0.95), ("DesignRoom_Wood", "dr_wood.png", 1.0),
            ("DesignRoom_ToolBox", "dr_toolbox.png", 1.0)]


def material_text():
    out = ["// The design room's materials; generated by tools/gen_studio_art.py.\n"]
    for name, texture, level in TEXTURED:
        out.append("material %s\n{\n    technique\n    {\n        pass\n        {\n"
                   "            ambient %.2f %.2f %.2f\n            diffuse %.2f %.2f %.2f\n"
                   "            texture_unit\n            {\n                texture %s\n            }\n"
                   "        }\n    }\n}\n\n" % (name, level * 0.6, level * 0.6, level * 0.6, level, level, level, texture))
    for name, _ in DECADES:
        out.append("material %s\n{\n    technique\n    {\n        pass\n        {\n            ambient 0.7 0.7 0.7\n"
                   "            texture_unit\n            {\n                texture dr_poster_%s.png\n            }\n"
                   "        }\n    }\n}\n\n" % (name, name.lower()))
    for name, d, s, e in PLAIN:
        out.append("material %s\n{\n    technique\n    {\n        pass\n        {\n"
                   "            ambient %.2f %.2f %.2f\n            diffuse %.2f %.2f %.2f\n"
                   "            specular %.2f %.2f %.2f %d\n" % ((name,) + tuple(c * 0.6 for c in d) + d + s))
        if e:
            out.append("            emissive %.2f %.2f %.2f\n" % e)
        out.append("        }\n    }\n}\n\n")
    return "".join(out).encode()


def outputs():
    out = {FOLDER + name: images.png_bytes(make()) for name, make in TEXTURES.items()}
    for i, (name, decade) in enumerate(DECADES):
        out[FOLDER + "dr_poster_%s.png" % name.lower()] = images.png_bytes(poster(decade, i))
    out[FOLDER + "DesignRoom.material"] = material_text()
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_studio_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
