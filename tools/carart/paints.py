"""Materials of vehicle bodies: the paints, glass tints, interior trims and metal
finishes the paint panel offers (names and order as the game lists them), the fixed
materials of the generated parts (tyres, lamps, grilles, underside), and the swatch
picture of each offered material ("<material>.dds") for the paint panel's buttons.
"""
import images

# Colour names in the game's paint order and their full-strength colour.
COLOURS = [
    ("White", (246, 246, 242)), ("Yellow", (250, 214, 30)), ("YellowOrange", (250, 180, 20)),
    ("OrangeYellow", (248, 156, 18)), ("Orange", (244, 124, 16)), ("OrangeRed", (236, 90, 20)),
    ("RedOrange", (222, 62, 24)), ("Red", (200, 22, 26)), ("LightRed", (226, 70, 70)),
    ("LighterRed", (236, 110, 110)), ("LightestRed", (244, 150, 150)), ("RedPink", (226, 60, 100)),
    ("PinkRed", (232, 90, 130)), ("Pink", (240, 140, 176)), ("PinkPurple", (214, 110, 190)),
    ("PurplePink", (180, 80, 176)), ("Purple", (120, 40, 150)), ("PurpleBlue", (90, 50, 170)),
    ("BluePurple", (70, 60, 180)), ("DarkestBlue", (14, 22, 70)), ("DarkerBlue", (20, 36, 110)),
    ("DarkBlue", (24, 52, 150)), ("Blue", (30, 80, 200)), ("LightBlue", (70, 130, 220)),
    ("LighterBlue", (120, 170, 232)), ("LightestBlue", (170, 206, 242)), ("LightTeal", (110, 200, 200)),
    ("Teal", (20, 140, 150)), ("TealGreen", (20, 140, 110)), ("GreenTeal", (24, 130, 84)),
    ("DarkGreen", (16, 80, 40)), ("Green", (30, 140, 50)), ("LightGreen", (110, 200, 100)),
    ("Lime", (160, 220, 40)), ("LimeYellow", (200, 226, 40)), ("YellowLime", (226, 230, 60)),
]
WHITE_SHADES = ["0p5", "1", "1p5", "2", "2p5", "3", "4", "5"]

GLASS = [
    ("CarBase_Glass1", (60, 72, 84), 0.45), ("CarBase_Glass2", (50, 62, 70), 0.55), ("CarBase_Glass3", (30, 36, 42), 0.7),
    ("CarBase_GlassGreenBlue", (40, 90, 90), 0.5), ("CarBase_GlassTinted", (20, 20, 24), 0.82),
    ("CarBase_GlassTwoTone", (70, 60, 90), 0.6), ("CarBase_GlassGreyishDotted", (90, 90, 90), 0.6),
    ("CarBase_GlassReallyTeal", (20, 120, 120), 0.6), ("CarBase_GlassLightBlue", (90, 140, 190), 0.45),
    ("CarBase_GlassVeryBlue", (30, 60, 170), 0.65), ("CarBase_GlassBlastedFrost", (200, 210, 216), 0.75),
]

METALS = [
    ("CarPaint_MetalDark", (112, 114, 118), 60), ("CarPaint_MetalChrome", (214, 218, 224), 110),
    ("CarPaint_MetalBrite", (240, 236, 226), 90), ("CarPaint_MetalBrass", (196, 160, 70), 70),
    ("CarPaint_MetalBlack", (34, 34, 36), 50),
]

# Interior materials in the game's order; colours by the words in their names.
INTERIOR = [
    "beige-fabric-texture", "beige-knit-fabric-with-diamond-pattern-texture",
    "black-and-white-upholstery-fabric-close-up-texture", "black-fabric-texture",
    "black-knit-fabric-with-diamond-pattern-texture", "blue-fabric-texture",
    "brown-and-white-upholstery-fabric-close-up-texture", "brown-fabric-texture",
    "brown-knit-fabric-with-diamond-pattern-texture", "brown-upholstery-fabric-close-up-texture",
    "CarPaint_LeatherBeige", "CarPaint_LeatherBlack2", "CarPaint_LeatherBrown", "CarPaint_LeatherMaroon",
    "CarPaint_LeatherOlive", "CarPaint_LeatherPeach", "CarPaint_LeatherPurple", "CarPaint_LeatherRed",
    "CarPaint_LeatherTan", "CarPaint_LeatherTeal", "CarPaint_LeatherWhite", "CarPaint_PlasticBlack",
    "CarPaint_PlasticBlue", "CarPaint_PlasticBrightYellow", "CarPaint_PlasticBrown", "CarPaint_PlasticDarkRed",
    "CarPaint_PlasticGreen", "CarPaint_PlasticGrey", "CarPaint_PlasticOlive", "CarPaint_PlasticOliveGreen",
    "CarPaint_PlasticPink", "CarPaint_PlasticRed", "CarPaint_PlasticRedBrown", "CarPaint_PlasticTan",
    "CarPaint_PlasticTanWhite", "CarPaint_PlasticWhite", "CarPaint_PlasticYellow",
    "chocolate-brown-knit-fabric-with-diamond-pattern-texture", "dark-brown-fabric-texture",
    "dark-brown-upholstery-fabric-close-up-texture", "gold-fabric-texture",
    "golden-yellow-upholstery-fabric-close-up-texture", "gray-fabric-texture",
    "gray-knit-fabric-with-diamond-pattern-texture", "gray-upholstery-fabric-close-up-texture",
    "khaki-knit-fabric-with-diamond-pattern-texture", "light-orange-knit-fabric-with-diamond-pattern-texture",
    "maroon-fabric-texture", "olive-green-fabric-texture", "olive-green-knit-fabric-with-diamond-pattern-texture",
    "olive-green-upholstery-fabric-close-up-texture", "peach-colored-fabric-texture",
    "red-knit-fabric-with-diamond-pattern-texture", "rust-orange-upholstery-fabric-close-up-texture",
    "sage-green-upholstery-fabric-close-up-texture", "tan-fabric-texture",
    "teal-green-upholstery-fabric-close-up-texture", "white-knit-fabric-with-diamond-pattern-texture",
]

# Colour words, longest first so "dark-brown" wins over "brown".
TRIM_COLOURS = [
    ("chocolate-brown", (74, 44, 28)), ("dark-brown", (70, 46, 30)), ("olive-green", (96, 100, 50)),
    ("golden-yellow", (214, 170, 50)), ("light-orange", (236, 160, 90)), ("rust-orange", (170, 80, 40)),
    ("sage-green", (130, 150, 110)), ("teal-green", (30, 110, 100)), ("peach", (236, 180, 150)),
    ("BrightYellow", (250, 220, 40)), ("TanWhite", (220, 206, 180)), ("RedBrown", (120, 50, 34)),
    ("OliveGreen", (90, 100, 46)), ("DarkRed", (120, 20, 24)), ("Black2", (26, 24, 24)),
    ("Beige", (214, 196, 160)), ("beige", (214, 196, 160)), ("Black", (22, 22, 22)), ("black", (26, 26, 26)),
    ("Blue", (40, 60, 140)), ("blue", (44, 64, 130)), ("Brown", (110, 70, 40)), ("brown", (110, 72, 44)),
    ("Maroon", (100, 24, 34)), ("maroon", (100, 26, 36)), ("Olive", (110, 110, 56)), ("Peach", (236, 180, 150)),
    ("Purple", (90, 40, 110)), ("Red", (170, 30, 30)), ("red", (160, 34, 34)), ("Tan", (190, 150, 100)),
    ("tan", (190, 150, 100)), ("Teal", (30, 120, 120)), ("White", (232, 230, 224)), ("white", (230, 230, 226)),
    ("Green", (40, 120, 50)), ("Grey", (120, 120, 122)), ("gray", (124, 124, 126)), ("Pink", (230, 140, 170)),
    ("Yellow", (236, 200, 40)), ("gold", (200, 160, 60)), ("khaki", (170, 150, 100)),
]

# Fixed materials of generated parts: name -> (ambient/diffuse colour, specular, extra lines).
PARTS = {
    "CarTyre": ((26, 26, 26), (40, 40, 40, 8), []),
    "CarChassis": ((22, 22, 24), (0, 0, 0, 1), []),
    "CarLamp": ((246, 240, 214), (255, 255, 255, 90), ["emissive 0.55 0.53 0.45"]),
    "CarTailLamp": ((200, 20, 20), (255, 255, 255, 90), ["emissive 0.35 0.02 0.02"]),
}
GRILLES = {"CarGrille": "bars", "CarGrilleSlats": "slats", "CarGrilleHoneycomb": "honeycomb", "CarGrilleMesh": "mesh"}


def paint_names():
    """(name, colour) of every body paint, in the game's order: nine levels of each colour."""
    out = []
    for level in range(9):
        for name, rgb in COLOURS:
            if level == 0:
                out.append(("CarBase_" + name, rgb))
            elif name == "White":
                shade = WHITE_SHADES[level - 1]
                f = 1.0 - 0.1 * float(shade.replace("p", "."))
                out.append(("CarBase_White" + shade, tuple(int(c * f) for c in rgb)))
            else:
                f = 1.0 - 0.085 * level
                out.append(("CarBase_%s%d" % (name, level), tuple(int(c * f) for c in rgb)))
    return out


def trim_colour(name):
    for word, rgb in TRIM_COLOURS:
        if word in name:
            return rgb
    return (120, 120, 120)


def _c(rgb, f=1.0):
    return " ".join("%.3f" % min(1.0, c / 255.0 * f) for c in rgb)


def material(name, rgb, spec=(0, 0, 0, 1), lines=(), texture=None, double=False, blend=None, ambient=0.55,
             alpha=None):
    out = ["material %s\n{\n    technique\n    {\n        pass\n        {\n" % name]
    if double:
        out.append("            cull_hardware none\n")
    if blend:
        out.append("            scene_blend alpha_blend\n            depth_write off\n")
    diffuse = _c(rgb) + (" %.2f" % alpha if alpha is not None else "")
    out.append("            ambient %s\n            diffuse %s\n" % (_c(rgb, ambient * 1.8), diffuse))
    if spec[3] > 1:
        out.append("            specular %s %d\n" % (_c(spec[:3]), spec[3]))
    for line in lines:
        out.append("            %s\n" % line)
    if texture:
        out.append("            texture_unit\n            {\n                texture %s\n"
                   "                tex_address_mode wrap\n                colour_op modulate\n"
                   "            }\n" % texture)
    out.append("        }\n    }\n}\n\n")
    return "".join(out)


def fabric(name):
    """A 32-pixel tiling texture of an interior trim, by the words of its name."""
    base = trim_colour(name)
    size = 32
    p = []
    for y in range(size):
        row = []
        for x in range(size):
            f = 0.92 + 0.08 * images_noise(x, y, len(name))
            if "diamond" in name:
                d = (abs((x % 8) - 4) + abs((y % 8) - 4))
                f *= 0.8 if d in (3, 4) else 1.0
            elif "upholstery" in name:
                f *= 0.85 if (x % 4 == 0 or y % 4 == 0) else 1.0
                if "and-white" in name and (x // 4 + y // 4) % 2 == 0:
                    row.append((232, 230, 224, 255))
                    continue
            elif "knit" in name:
                f *= 0.88 if (x + y) % 3 == 0 else 1.0
            elif "Leather" in name:
                f = 0.95 + 0.05 * images_noise(x // 2, y // 2, 7)
            elif "Plastic" in name:
                f = 1.0
            row.append(tuple(max(0, min(255, int(c * f))) for c in base) + (255,))
        p.append(row)
    return p


def images_noise(x, y, seed):
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def grille_texture(style):
    """A 64-pixel grille face: bright bars over a dark opening (tiles across the grille)."""
    size = 64
    dark, bright = (24, 24, 26, 255), (210, 212, 216, 255)
    p = [[dark for _ in range(size)] for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if style == "bars":
                on = x % 8 in (0, 1)
            elif style == "slats":
                on = y % 10 in (0, 1, 2)
            elif style == "honeycomb":
                on = (x % 8 == 0) or (y % 8 == 0 and (x // 8) % 2 == 0) or (y % 8 == 4 and (x // 8) % 2 == 1)
            else:
                on = (x + y) % 6 == 0 or (x - y) % 6 == 0
            if on:
                p[y][x] = bright
    return p


def swatch(rgb, size=16, glass=False):
    p = images.blank(size, tuple(rgb) + (255,))
    if glass:
        for y in range(size):
            for x in range(size):
                if x + y == size // 2 or x + y == size // 2 + 1:
                    p[y][x] = (240, 240, 240, 255)
    images.border(p, (20, 20, 20, 255), 1)
    return p


def outputs(folder):
    """Every file of the car materials: scripts, textures and swatches (path -> bytes)."""
    out = {}
    script = ["// Vehicle body materials, written by tools/gen_car_art.py.\n\n"]
    for name, rgb in paint_names():
        script.append(material(name, rgb, (255, 255, 255, 64), double=True))
        out[folder + name + ".dds"] = images.dds_bytes(swatch(rgb))
    for name, rgb, alpha in GLASS:
        script.append(material(name, rgb, (255, 255, 255, 96), double=True, blend=True, alpha=alpha))
        out[folder + name + ".dds"] = images.dds_bytes(swatch(rgb, 16, True))
    for name, rgb, shine in METALS:
        script.append(material(name, rgb, (255, 255, 255, shine), ambient=0.7))
        out[folder + name + ".dds"] = images.dds_bytes(swatch(rgb))
    for name in INTERIOR:
        tex = "trim_%s.png" % name.lower()
        pixels = fabric(name)
        out[folder + tex] = images.png_bytes(pixels)
        script.append(material(name, (255, 255, 255), texture=tex, double=True, ambient=0.45))
        out[folder + name + ".dds"] = images.dds_bytes([row[:16] for row in pixels[:16]])
    for name, (rgb, spec, lines) in PARTS.items():
        script.append(material(name, rgb, spec, lines, double=name == "CarChassis"))
    for name, style in GRILLES.items():
        tex = "grille_%s.png" % style
        out[folder + tex] = images.png_bytes(grille_texture(style))
        script.append(material(name, (255, 255, 255), (255, 255, 255, 40), texture=tex, ambient=0.5))
    out[folder + "CarPaint.material"] = "".join(script).encode()
    return out
