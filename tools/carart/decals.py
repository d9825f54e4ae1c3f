"""Decal pictures and their materials: each decal material M has a mirror image
"flip_" + M (the picture turned left to right) for the decal's twin on the car's other
side. Pictures are drawn with the standard library (RGBA, transparent around the motif).
"""
import math

import images

SIZE = 128
CLEAR = (0, 0, 0, 0)


def canvas():
    return [[CLEAR for _ in range(SIZE)] for _ in range(SIZE)]


def inside_polygon(x, y, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            inside = not inside
    return inside


def fill(p, test, colour):
    for y in range(SIZE):
        for x in range(SIZE):
            if test(x + 0.5, y + 0.5):
                p[y][x] = colour


def star(cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    return [(cx + (r_out if k % 2 == 0 else r_in) * math.cos(turn + math.pi * k / points),
             cy + (r_out if k % 2 == 0 else r_in) * math.sin(turn + math.pi * k / points)) for k in range(points * 2)]


def company_badge():
    p = canvas()
    c = SIZE / 2
    fill(p, lambda x, y: math.hypot(x - c, y - c) < 60, (200, 160, 50, 255))
    fill(p, lambda x, y: math.hypot(x - c, y - c) < 52, (30, 40, 90, 255))
    s = star(c, c + 2, 44, 18)
    fill(p, lambda x, y: inside_polygon(x, y, s), (240, 236, 220, 255))
    return p


def racing_stripe():
    p = canvas()
    fill(p, lambda x, y: 20 <= x < 52 or 76 <= x < 108, (245, 245, 245, 255))
    return p


def racing_number():
    p = canvas()
    c = SIZE / 2
    fill(p, lambda x, y: math.hypot(x - c, y - c) < 60, (245, 245, 245, 255))
    images.caption(p, "7", (15, 15, 15, 255), 14)
    return p


def pinstripe():
    p = canvas()
    fill(p, lambda x, y: abs(y - (64 + 34 * math.sin(x / SIZE * 2 * math.pi))) < 3.2, (240, 200, 60, 255))
    fill(p, lambda x, y: abs(y - (64 + 34 * math.sin(x / SIZE * 2 * math.pi)) - 9) < 1.4, (240, 200, 60, 255))
    return p


def flames():
    p = canvas()

    def flame(x, y):
        # tongues running to the right, fading from yellow to red
        band = 64 + 40 * math.sin(y / SIZE * math.pi * 5)
        return x < band + 40 and abs((y % 26) - 13) < 13 * (1 - x / (band + 40)) and x > 4

    for y in range(SIZE):
        for x in range(SIZE):
            if flame(x + 0.5, y + 0.5):
                t = x / SIZE
                p[y][x] = (250, int(220 - 170 * t), int(40 - 30 * t), 255)
    return p


def checker_band():
    p = canvas()
    fill(p, lambda x, y: 32 <= y < 96, (245, 245, 245, 255))
    fill(p, lambda x, y: 32 <= y < 96 and ((int(x) // 16 + int(y - 32) // 16) % 2 == 0), (15, 15, 15, 255))
    return p


def white_star():
    p = canvas()
    c = SIZE / 2
    fill(p, lambda x, y: math.hypot(x - c, y - c) < 60, (245, 245, 245, 255))
    fill(p, lambda x, y: math.hypot(x - c, y - c) < 54, CLEAR)
    s = star(c, c + 3, 50, 20)
    fill(p, lambda x, y: inside_polygon(x, y, s), (245, 245, 245, 255))
    return p


# decal material (catalogue model) -> picture
DECALS = {
    "decal_company_badge": company_badge, "decal_racing_stripe": racing_stripe,
    "decal_racing_number": racing_number, "decal_pinstripe": pinstripe, "decal_flames": flames,
    "decal_checker_band": checker_band, "decal_white_star": white_star,
}


def material(name, texture):
    return ("material %s\n{\n    technique\n    {\n        pass\n        {\n"
            "            scene_blend alpha_blend\n            depth_write off\n            depth_bias 4 2\n"
            "            ambient 0.8 0.8 0.8\n            diffuse 1 1 1\n            specular 0.6 0.6 0.6 48\n"
            "            texture_unit\n            {\n                texture %s\n"
            "                tex_address_mode clamp\n            }\n        }\n    }\n}\n\n" % (name, texture))


def outputs(folder):
    out = {}
    script = ["// Decal materials and their mirror images, written by tools/gen_car_art.py.\n\n"]
    for name, draw in DECALS.items():
        pixels = draw()
        flipped = [list(reversed(row)) for row in pixels]
        out[folder + name + ".png"] = images.png_bytes(pixels)
        out[folder + "flip_" + name + ".png"] = images.png_bytes(flipped)
        script.append(material(name, name + ".png"))
        script.append(material("flip_" + name, "flip_" + name + ".png"))
    out[folder + "Decals.material"] = "".join(script).encode()
    return out


def picture(name):
    """The selector button's picture of a decal: its motif on a dark tile, 64 pixels."""
    src = DECALS[name]()
    tile = []
    for y in range(64):
        row = []
        for x in range(64):
            r, g, b, a = src[y * 2][x * 2]
            t = a / 255.0
            row.append((int(40 + (r - 40) * t), int(44 + (g - 44) * t), int(50 + (b - 50) * t), 255))
        tile.append(row)
    images.border(tile, (20, 20, 20, 255), 2)
    return tile
