#!/usr/bin/env python3
"""The finance screen's safe rooms, their materials and the screen's small pictures.

Writes:
- content/media/Scenes/<file> for every band of years the finance screen names
  ("1900safe.scene", "safe1910.scene" ... "safe2010.scene"): the vault room of the band
  as a scene file built of the office's two meshes ("OfficeBox.mesh", a unit cube, and
  "OfficeCylinder.mesh", unit height and diameter, upright). The room lies behind the
  plane z = 0, seen from z = 180 (units are centimetres). Its four clickable objects are
  top-level nodes: "Finance_Money" (the cash on the desk: gold and coin bags early, bank
  notes later), "Finance_Stocks" (the share-price ticker: a tape machine under its glass
  dome, from 1960 a quote board, from 1987 a screen with a price chart), "Teddy" (a
  teddy bear on the shelf) and "Finance_Gun" (a revolver on the desk). Everything else has
  "Safe" in its name. The vault door, walls, floor, lamp and cabinet follow the band.
- content/media/Materials/Finance.material and its pictures "Finance_<kind>.png".
- content/media/Materials/: the share price's move arrows "greenuparrow.dds",
  "reddownarrow.dds" and "blueequal.dds", the banking window's rule "FinanceRule.png" and the
  stock window's chart button "FinanceChartIcon.png".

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
from gen_office_art import BOX, CYL, TEX, Scene, clamp, flat, noise_picture, planks, text_lines, tiles, wallpaper  # noqa: E402

SCENES = "media/Scenes/"
MATERIALS = "media/Materials/"

# The year bands: the first year of each and its scene file.
BANDS = [(1900, "1900safe.scene"), (1910, "safe1910.scene"), (1915, "safe1915.scene"), (1922, "safe1922.scene"),
         (1930, "safe1930.scene"), (1940, "safe1940.scene"), (1950, "safe1950.scene"), (1960, "safe1960.scene"),
         (1968, "safe1968.scene"), (1980, "safe1980.scene"), (1987, "safe1987.scene"), (1995, "safe1995.scene"),
         (2002, "safe2002.scene"), (2010, "safe2010.scene")]


# ---------------------------------------------------------------- pictures

def banknote(tint, seed):
    """A bank note seen from above: a tinted paper with a border, an oval and fine lines."""
    rnd = random.Random(seed)
    pic = noise_picture(tint, 10, seed)
    for y in range(TEX):
        for x in range(TEX):
            border = min(x, y, TEX - 1 - x, TEX - 1 - y) < 6
            oval = ((x - 64) / 26.0) ** 2 + ((y - 64) / 34.0) ** 2
            r, g, b, _ = pic[y][x]
            if border or 0.85 < oval < 1.0:
                pic[y][x] = (clamp(r * 0.55), clamp(g * 0.6), clamp(b * 0.55), 255)
            elif oval <= 0.85 and (x + y) % 5 == 0:
                pic[y][x] = (clamp(r * 0.8), clamp(g * 0.8), clamp(b * 0.8), 255)
            elif y % 12 == 0 and rnd.random() < 0.6:
                pic[y][x] = (clamp(r * 0.85), clamp(g * 0.85), clamp(b * 0.85), 255)
    return pic


def ticker_tape(seed):
    """A strip of tape with rows of printed quotes."""
    rnd = random.Random(seed)
    pic = noise_picture((238, 232, 212), 6, seed)
    for row in range(6, TEX, 14):
        x = 4
        while x < TEX - 6:
            w = rnd.randint(3, 9)
            for y in range(row, row + 5):
                for k in range(x, min(TEX - 4, x + w)):
                    pic[y][k] = (50, 45, 40, 255)
            x += w + rnd.randint(3, 6)
    return pic


def chart_screen(era, seed):
    """A dark screen with a rising and falling price line and a grid."""
    rnd = random.Random(seed)
    back = (10, 30, 15) if era < 1995 else (12, 20, 40)
    line = (80, 240, 110) if era < 1995 else (250, 200, 60)
    pic = flat(back)
    for y in range(0, TEX, 16):
        for x in range(TEX):
            pic[y][x] = (clamp(back[0] + 30), clamp(back[1] + 30), clamp(back[2] + 30), 255)
    level = 80.0
    for x in range(TEX):
        level = max(12.0, min(116.0, level + rnd.uniform(-4, 3.4)))
        for t in range(-1, 2):
            y = int(level) + t
            if 0 <= y < TEX:
                pic[y][x] = line + (255,)
    return pic


def quote_board(seed):
    """A board of company names and prices in white on black."""
    rnd = random.Random(seed)
    pic = flat((18, 18, 20))
    for row in range(8, TEX - 8, 16):
        for x in range(8, TEX - 8):
            if rnd.random() < 0.5 and (x // 4) % 3 != 2:
                for y in range(row, row + 7):
                    pic[y][x] = (230, 230, 220, 255) if x < 80 else (240, 200, 60, 255)
    return pic


def fur(base, seed):
    """Teddy fur: soft grain with darker tufts."""
    pic = noise_picture(base, 30, seed)
    rnd = random.Random(seed + 1)
    for _ in range(400):
        x, y = rnd.randrange(TEX), rnd.randrange(TEX)
        r, g, b, _ = pic[y][x]
        pic[y][x] = (clamp(r * 0.7), clamp(g * 0.7), clamp(b * 0.7), 255)
    return pic


def vault_door(steel, seed):
    """The round vault door: steel rings and bolts."""
    pic = noise_picture(steel, 12, seed)
    for y in range(TEX):
        for x in range(TEX):
            d = math.hypot(x - 63.5, y - 63.5)
            r, g, b, _ = pic[y][x]
            if int(d) % 14 in (0, 1) or (d > 56 and int(math.degrees(math.atan2(y - 63.5, x - 63.5))) % 30 < 6):
                pic[y][x] = (clamp(r * 0.6), clamp(g * 0.6), clamp(b * 0.6), 255)
    return pic


def deposit_boxes(metal, seed):
    """A wall of safe-deposit boxes: a grid of doors with small locks."""
    pic = noise_picture(metal, 10, seed)
    for y in range(TEX):
        for x in range(TEX):
            r, g, b, _ = pic[y][x]
            if x % 32 in (0, 1) or y % 21 in (0, 1):
                pic[y][x] = (clamp(r * 0.5), clamp(g * 0.5), clamp(b * 0.5), 255)
            elif x % 32 in (14, 15, 16) and y % 21 in (9, 10, 11):
                pic[y][x] = (40, 35, 30, 255)
    return pic


def arrow(kind):
    """The share price's move: a green arrow up, a red arrow down or a blue equals sign."""
    size = 32
    clear = (0, 0, 0, 0)
    pic = [[clear] * size for _ in range(size)]
    colour = {"up": (60, 200, 80, 255), "down": (220, 60, 50, 255), "equal": (70, 130, 230, 255)}[kind]
    for y in range(size):
        for x in range(size):
            if kind == "equal":
                on = 6 <= x <= 25 and (9 <= y <= 13 or 18 <= y <= 22)
            else:
                t = y if kind == "up" else size - 1 - y
                on = (4 <= t <= 15 and abs(x - 15.5) <= t - 3) or (15 <= t <= 28 and 11 <= x <= 20)
            if on:
                pic[y][x] = colour
    return pic


def rule():
    """The thin gold rule under the banking window's header."""
    return [[(200, 160, 60, 255) if 1 <= y <= 2 else (120, 95, 40, 255) for _ in range(TEX)] for y in range(4)]


def chart_icon():
    """The stock window's chart button: four rising bars under a gold price line."""
    width, height = 48, 24
    pic = [[(0, 0, 0, 0)] * width for _ in range(height)]
    for i, top in enumerate((15, 11, 13, 6)):
        for y in range(top, 22):
            for x in range(6 + i * 10, 13 + i * 10):
                pic[y][x] = (170, 200, 230, 255)
    points = [(4, 17), (16, 12), (26, 14), (36, 7), (44, 3)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for x in range(x0, x1 + 1):
            y = round(y0 + (y1 - y0) * (x - x0) / (x1 - x0))
            for dy in (0, 1):
                pic[min(height - 1, y + dy)][x] = (235, 190, 60, 255)
    return pic


# Surfaces that differ by band, then the objects' finishes.
def pictures():
    return {
        "WallPaper": lambda: wallpaper((120, 95, 70), (70, 50, 35), 21),
        "WallTile": lambda: tiles((150, 150, 140), (125, 125, 118), 22, 16),
        "WallPanel": lambda: planks((110, 85, 60), 23, 4, vertical=True),
        "WallPaint": lambda: noise_picture((150, 160, 165), 8, 24),
        "WallConcrete": lambda: noise_picture((140, 140, 138), 22, 25),
        "FloorWood": lambda: planks((100, 62, 32), 26, 6),
        "FloorTile": lambda: tiles((70, 70, 75), (150, 140, 120), 27, 16),
        "FloorCarpet": lambda: noise_picture((60, 40, 45), 26, 28),
        "Ceiling": lambda: noise_picture((200, 195, 185), 6, 29),
        "DoorBrass": lambda: vault_door((170, 140, 70), 30),
        "DoorSteel": lambda: vault_door((150, 155, 160), 31),
        "Boxes": lambda: deposit_boxes((160, 130, 70), 32),
        "BoxesSteel": lambda: deposit_boxes((150, 150, 155), 33),
        "Wood": lambda: planks((90, 48, 26), 34, 3),
        "DarkWood": lambda: planks((55, 32, 18), 35, 3),
        "Steel": lambda: noise_picture((120, 125, 130), 18, 36),
        "Brass": lambda: noise_picture((190, 150, 60), 20, 37),
        "Gold": lambda: noise_picture((230, 185, 50), 24, 38),
        "Coin": lambda: noise_picture((200, 200, 195), 18, 39),
        "Sack": lambda: noise_picture((160, 130, 90), 28, 40),
        "Note": lambda: banknote((150, 190, 140), 41),
        "NoteBlue": lambda: banknote((140, 165, 200), 42),
        "Glass": lambda: noise_picture((190, 215, 225), 8, 43),
        "Tape": lambda: ticker_tape(44),
        "Board": lambda: quote_board(45),
        "ScreenGreen": lambda: chart_screen(1987, 46),
        "ScreenColour": lambda: chart_screen(2002, 47),
        "Plastic": lambda: noise_picture((210, 205, 195), 8, 48),
        "Dark": lambda: noise_picture((28, 26, 26), 10, 49),
        "Fur": lambda: fur((165, 115, 60), 50),
        "FurLight": lambda: fur((215, 175, 120), 51),
        "Leather": lambda: noise_picture((95, 45, 28), 18, 52),
        "Paper": lambda: text_lines((235, 228, 205), (60, 55, 50), 53, 1, False),
        "GunMetal": lambda: noise_picture((55, 58, 62), 14, 54),
        "Grip": lambda: planks((80, 45, 25), 55, 2),
    }


# The pictures shown unlit (screens and boards glow by themselves).
UNLIT = {"ScreenGreen", "ScreenColour", "Board"}


# The hover highlight: the game sets the first unit's alpha to a manual level (0 plain, 0.3
# lit) and the second unit blends the picture by that alpha towards a warm light.
HIGHLIGHT = ("                alpha_op_ex source1 src_manual src_current 0\n",
             "            texture_unit\n            {\n                texture %s\n"
             "                colour_op_ex blend_current_alpha src_manual src_current 1 0.95 0.8\n"
             "                alpha_op_ex source1 src_manual src_current 1\n            }\n")


def material_script():
    blocks = []
    for kind in sorted(pictures()):
        lit = "            lighting off\n" if kind in UNLIT else ""
        picture = "Finance_%s.png" % kind
        blocks.append("material Finance/%s\n{\n    technique\n    {\n        pass\n        {\n"
                      "            ambient 0.8 0.8 0.8\n            diffuse 1 1 1\n            specular 0.15 0.15 0.15 16\n"
                      "%s            texture_unit\n            {\n                texture %s\n%s"
                      "            }\n%s        }\n    }\n}\n" % (kind, lit, picture, HIGHLIGHT[0], HIGHLIGHT[1] % picture))
    return "\n".join(blocks).encode("ascii")


# ---------------------------------------------------------------- scenes

def style(year):
    """How the room of a band is furnished."""
    return {
        "wall": "WallPaper" if year < 1922 else "WallPanel" if year < 1950 else "WallTile" if year < 1968
        else "WallPaint" if year < 1995 else "WallConcrete",
        "floor": "FloorWood" if year < 1930 else "FloorTile" if year < 1980 else "FloorCarpet",
        "door": "DoorBrass" if year < 1940 else "DoorSteel",
        "boxes": "Boxes" if year < 1950 else "BoxesSteel",
        "desk": "DarkWood" if year < 1940 else "Wood" if year < 1980 else "Steel",
        "notes": year >= 1930,
        "ticker": "tape" if year < 1960 else "board" if year < 1987 else "screen",
        "screen": "ScreenGreen" if year < 1995 else "ScreenColour",
        "bear": "Fur" if year < 1968 else "FurLight",
        "lamp": "globe" if year < 1930 else "dome" if year < 1980 else "panel",
    }


def safe_scene(year, file):
    st = style(year)
    s = Scene()
    n = lambda base: "%s_%d" % (base, s.count)  # noqa: E731
    mat = lambda kind: "Finance/" + kind  # noqa: E731
    floor_y, desk_y = -70.0, -18.0

    def room():
        s.part("SafeFloor", BOX, mat(st["floor"]), (0, floor_y - 2, -40), (260, 4, 120))
        s.part("SafeCeiling", BOX, mat("Ceiling"), (0, 77, -40), (260, 4, 120))
        s.part("SafeWallBack", BOX, mat(st["wall"]), (0, 3, -100), (260, 150, 4))
        s.part("SafeWallLeft", BOX, mat(st["wall"]), (-128, 3, -40), (4, 150, 120))
        s.part("SafeWallRight", BOX, mat(st["wall"]), (128, 3, -40), (4, 150, 120))
        # The round vault door standing open on the back wall, and the deposit boxes beside it.
        s.part("SafeVaultDoor", CYL, mat(st["door"]), (-62, 0, -96), (86, 6, 86), pitch=90)
        s.part("SafeVaultRim", CYL, mat("Steel"), (-62, 0, -97.5), (96, 2, 96), pitch=90)
        for k in range(4):
            s.part(n("SafeVaultBolt"), CYL, mat("Steel"), (-62 + 30 * math.cos(k * math.pi / 2), 30 * math.sin(k * math.pi / 2),
                                                           -92), (7, 4, 7), pitch=90)
        s.part("SafeVaultWheel", CYL, mat("Brass" if st["door"] == "DoorBrass" else "Steel"), (-62, 0, -91), (22, 3, 22),
               pitch=90)
        s.part("SafeBoxes", BOX, mat(st["boxes"]), (55, 10, -97), (120, 110, 3))
        # The shelf the bear sits on, on the right wall.
        s.part("SafeShelf", BOX, mat(st["desk"]), (100, 22, -70), (44, 3, 34))
        s.part("SafeShelfBracketA", BOX, mat("Steel"), (100, 15, -84), (3, 12, 3))
        # The desk in front.
        s.part("SafeDeskTop", BOX, mat(st["desk"]), (0, desk_y - 2, -35), (170, 4, 60))
        for x in (-80, 80):
            s.part(n("SafeDeskLeg"), BOX, mat(st["desk"]), (x, (floor_y + desk_y) / 2 - 2, -35), (6, desk_y - floor_y, 54))
        s.part("SafeDeskFront", BOX, mat(st["desk"]), (0, -45, -6), (166, 40, 3))
        # The lamp of the band.
        if st["lamp"] == "globe":
            s.part("SafeLampCord", CYL, mat("Dark"), (0, 68, -45), (1, 18, 1))
            s.part("SafeLampGlobe", CYL, mat("Glass"), (0, 55, -45), (16, 12, 16))
        elif st["lamp"] == "dome":
            s.part("SafeLampDome", CYL, mat("Steel"), (0, 72, -45), (40, 6, 40))
        else:
            s.part("SafeLampPanel", BOX, mat("Glass"), (0, 74, -45), (90, 2, 30))

    s.lines.append('    <node name="SafeRoom">\n      <position x="0" y="0" z="0"/>\n')
    room()
    s.lines.append("    </node>\n")

    def money():
        # Left on the desk: gold bars and coin bags early, bundles of bank notes later.
        x, z = -55.0, -32.0
        if not st["notes"]:
            for row in range(2):
                for k in range(3 - row):
                    s.part(n("Finance_Money_Bar"), BOX, mat("Gold"), (x - 10 + k * 10 + row * 5, desk_y + 2.5 + row * 5, z),
                           (9, 5, 16))
            s.part("Finance_Money_Sack", CYL, mat("Sack"), (x + 24, desk_y + 9, z + 4), (16, 18, 16))
            s.part("Finance_Money_SackTie", CYL, mat("Dark"), (x + 24, desk_y + 18.5, z + 4), (6, 3, 6))
            for k in range(5):
                s.part(n("Finance_Money_Coin"), CYL, mat("Coin"), (x + 10 + k * 0.3, desk_y + 0.6 + k * 1.2, z + 16), (7, 1, 7))
        else:
            note = mat("Note" if year < 1980 else "NoteBlue")
            for row in range(3):
                for k in range(3 - row):
                    s.part(n("Finance_Money_Bundle"), BOX, note,
                           (x - 14 + k * 15 + row * 7, desk_y + 2 + row * 4, z + (k % 2) * 2), (14, 4, 7), yaw=(k * 7) % 5 - 2)
            s.part("Finance_Money_Band", BOX, mat("Paper"), (x + 1, desk_y + 12.2, z), (3, 0.5, 7.4))
            for k in range(4):
                s.part(n("Finance_Money_Coin"), CYL, mat("Coin"), (x + 26, desk_y + 0.6 + k * 1.2, z + 12), (6, 1, 6))

    def stocks():
        # Right of centre on the desk: the share-price ticker of the band.
        x, z = 40.0, -45.0
        if st["ticker"] == "tape":
            s.part("Finance_Stocks_Stand", CYL, mat("DarkWood"), (x, desk_y + 1.5, z), (22, 3, 22))
            s.part("Finance_Stocks_Works", BOX, mat("Brass"), (x, desk_y + 9, z), (13, 12, 11))
            s.part("Finance_Stocks_Dome", CYL, mat("Glass"), (x, desk_y + 17, z), (20, 28, 20))
            s.part("Finance_Stocks_Knob", CYL, mat("Brass"), (x, desk_y + 32, z), (5, 3, 5))
            for k in range(3):
                s.part(n("Finance_Stocks_Tape"), BOX, mat("Tape"), (x + 14 + k * 7, desk_y + 0.3, z + 8 + k * 4),
                       (8, 0.3, 3), yaw=20 + k * 15)
        elif st["ticker"] == "board":
            s.part("Finance_Stocks_Post", CYL, mat("Steel"), (x, desk_y + 10, z), (3, 20, 3))
            s.part("Finance_Stocks_Board", BOX, mat("Board"), (x, desk_y + 32, z), (46, 26, 3))
            s.part("Finance_Stocks_Frame", BOX, mat("Steel"), (x, desk_y + 32, z - 2), (50, 30, 2))
        else:
            s.part("Finance_Stocks_Foot", BOX, mat("Plastic"), (x, desk_y + 1, z), (18, 2, 12))
            s.part("Finance_Stocks_Neck", BOX, mat("Plastic"), (x, desk_y + 8, z - 2), (4, 14, 3))
            s.part("Finance_Stocks_Case", BOX, mat("Plastic" if year < 2002 else "Dark"), (x, desk_y + 24, z - 2),
                   (46, 30, 4 if year >= 2002 else 16))
            s.part("Finance_Stocks_Screen", BOX, mat(st["screen"]), (x, desk_y + 24, z + (0.2 if year >= 2002 else 6.1)),
                   (40, 25, 0.4))

    def teddy():
        # On the shelf: a sitting bear of cylinders, head, ears, muzzle, arms and legs.
        x, y, z = 100.0, 23.5, -70.0
        fur = mat(st["bear"])
        s.part("Teddy_Body", CYL, fur, (x, y + 8, z), (14, 16, 12))
        s.part("Teddy_Head", CYL, fur, (x, y + 21, z + 1), (12, 11, 11), pitch=90)
        for side in (-1, 1):
            s.part(n("Teddy_Ear"), CYL, fur, (x + side * 5.5, y + 26.5, z + 1), (4.5, 2, 4.5), pitch=90)
            s.part(n("Teddy_Arm"), CYL, fur, (x + side * 8, y + 10, z + 3), (4, 10, 4), pitch=30)
            s.part(n("Teddy_Leg"), CYL, fur, (x + side * 4, y + 2, z + 7), (5, 10, 5), pitch=80)
            s.part(n("Teddy_Eye"), CYL, mat("Dark"), (x + side * 2.6, y + 22.5, z + 6.6), (1.4, 0.4, 1.4), pitch=90)
        s.part("Teddy_Muzzle", CYL, mat("FurLight" if st["bear"] == "Fur" else "Fur"), (x, y + 19.5, z + 6.5),
               (5, 2.5, 4), pitch=90)
        s.part("Teddy_Nose", CYL, mat("Dark"), (x, y + 20, z + 8), (1.6, 0.6, 1.2), pitch=90)

    def gun():
        # In front on the desk, pointing left: a revolver of barrel, cylinder, frame and grip.
        x, z = 5.0, -16.0
        y = desk_y + 2.5
        s.part("Finance_Gun_Barrel", CYL, mat("GunMetal"), (x - 9, y + 1.2, z), (2.2, 14, 2.2), yaw=90, pitch=90)
        s.part("Finance_Gun_Cylinder", CYL, mat("GunMetal"), (x + 0.5, y + 1, z), (5, 5.5, 5), yaw=90, pitch=90)
        s.part("Finance_Gun_Frame", BOX, mat("GunMetal"), (x + 4, y, z), (6, 4.5, 2.6))
        s.part("Finance_Gun_Hammer", BOX, mat("GunMetal"), (x + 6.5, y + 2.8, z), (2, 2, 1.2))
        s.part("Finance_Gun_Grip", BOX, mat("Grip"), (x + 8.5, y - 1, z), (4, 3, 3), yaw=0, pitch=0)
        s.part("Finance_Gun_Guard", CYL, mat("GunMetal"), (x + 2.5, y - 2.2, z), (3, 0.6, 3))

    for name, build in (("Finance_Money", money), ("Finance_Stocks", stocks), ("Teddy", teddy), ("Finance_Gun", gun)):
        s.group(name, build)

    warm = year < 1950
    light = (1.0, 0.9, 0.75) if warm else (0.95, 0.97, 1.0)
    head = ('<!-- The safe room from %d, generated by tools/gen_finance_art.py. -->\n'
            '<scene formatVersion="1.0" author="Veltrano">\n'
            '  <environment>\n    <colourAmbient r="%.3f" g="%.3f" b="%.3f"/>\n'
            '    <colourBackground r="0" g="0" b="0"/>\n  </environment>\n  <nodes>\n'
            % (year, 0.45 * light[0], 0.45 * light[1], 0.45 * light[2]))
    tail = ('    <node name="SafeLampLight">\n      <position x="0" y="50" z="-30"/>\n'
            '      <light name="SafeLamp" type="point" castShadows="false">\n'
            '        <colourDiffuse r="%.3f" g="%.3f" b="%.3f"/>\n        <colourSpecular r="0.2" g="0.2" b="0.2"/>\n'
            '        <lightAttenuation range="800" constant="0.7" linear="0.002" quadratic="0.00001"/>\n      </light>\n'
            '    </node>\n'
            '    <node name="SafeFillLight">\n      <position x="0" y="40" z="150"/>\n'
            '      <light name="SafeFill" type="directional" castShadows="false">\n'
            '        <directionVector x="0.1" y="-0.4" z="-1"/>\n'
            '        <colourDiffuse r="0.45" g="0.45" b="0.45"/>\n      </light>\n    </node>\n'
            '  </nodes>\n</scene>\n' % light)
    return (head + "".join(s.lines) + tail).encode("ascii")


def outputs():
    out = {}
    for kind, make in pictures().items():
        out[MATERIALS + "Finance_%s.png" % kind] = images.png_bytes(make())
    out[MATERIALS + "Finance.material"] = material_script()
    for year, file in BANDS:
        out[SCENES + file] = safe_scene(year, file)
    for name, kind in (("greenuparrow.dds", "up"), ("reddownarrow.dds", "down"), ("blueequal.dds", "equal")):
        out[MATERIALS + name] = images.dds_bytes(arrow(kind))
    out[MATERIALS + "FinanceRule.png"] = images.png_bytes(rule())
    out[MATERIALS + "FinanceChartIcon.png"] = images.png_bytes(chart_icon())
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_finance_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
