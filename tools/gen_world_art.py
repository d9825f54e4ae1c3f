#!/usr/bin/env python3
"""Writes the default map's pictures and their zip archives: the map preview, the map
art (the world of each map year, drawn by world_map.py from the country outlines in
world_outline.txt, its materials and the marker textures), one picture per city, one
flag per nation, the newspaper pictures of the history, the rival logos, and the
shared newspaper archive media/Newspaper/Newspaper.zip.

    gen_world_art.py            write the files under content/
    gen_world_art.py --check    compare the committed files with a fresh generation
                                (archive members and decoded pixels, so another zlib
                                build does not count as a difference); exit 1 on any

Pictures are PNG (written with zlib and struct), archives are stored zips with a
fixed timestamp, so the output is stable.
"""
import hashlib
import io
import math
import os
import struct
import sys
import zipfile
import zlib

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_world as gw  # noqa: E402
import world_data as wd  # noqa: E402
import city_art  # noqa: E402
import world_map  # noqa: E402
import drawing  # noqa: E402
from drawing import Canvas, png_rgb  # noqa: E402
from committed_output import write_or_check  # noqa: E402

CONTENT = gw.CONTENT
MAP_DIR = gw.MAP_DIR
MAP_SIZE = (1024, 512)  # the world map pictures; the map plane stretches them over 360 by 180 degrees

# ---------------------------------------------------------------- pictures

# 5 x 7 capitals, digits and a little punctuation for captions.
GLYPHS = {
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    " ": "00000 00000 00000 00000 00000 00000 00000", ".": "00000 00000 00000 00000 00000 01100 01100",
    "-": "00000 00000 00000 11111 00000 00000 00000", "'": "00100 00100 01000 00000 00000 00000 00000",
    "&": "01100 10010 10100 01000 10101 10010 01101", ",": "00000 00000 00000 00000 01100 00100 01000",
}


class Picture:
    """An RGB raster with the few drawing operations the news pictures and logos need."""

    def __init__(self, width, height, colour):
        self.w, self.h = width, height
        self.px = bytearray(bytes(colour) * (width * height))

    def rect(self, x0, y0, x1, y1, colour):
        x0, y0, x1, y1 = max(0, x0), max(0, y0), min(self.w, x1), min(self.h, y1)
        row = bytes(colour) * max(0, x1 - x0)
        for y in range(y0, y1):
            i = (y * self.w + x0) * 3
            self.px[i:i + len(row)] = row

    def dot(self, cx, cy, r, colour):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if 0 <= x < self.w and 0 <= y < self.h and (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    i = (y * self.w + x) * 3
                    self.px[i:i + 3] = bytes(colour)

    def text(self, x, y, text, colour, scale=1):
        for ch in text.upper():
            glyph = GLYPHS.get(ch, GLYPHS[" "]).split()
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, colour)
            x += 6 * scale

    def caption(self, text, y, colour, scale=1):
        """Centred text, shrunk to fit the width."""
        while scale > 1 and len(text) * 6 * scale > self.w - 4:
            scale -= 1
        text = text[: max(1, (self.w - 4) // (6 * scale))]
        self.text((self.w - len(text) * 6 * scale) // 2, y, text, colour, scale)

    def png(self):
        return png_rgb([bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h)], self.w, self.h)


def colour_of(key):
    """A stable, not too dark colour for a name."""
    h = hashlib.sha1(key.encode("utf-8")).digest()
    return tuple(60 + b % 170 for b in h[:3])


def darker(c):
    return tuple(v // 3 for v in c)


WHITE, BLACK = (255, 255, 255), (20, 20, 20)


def placard(width, height, colour, lines):
    """A colour field with a border band and centred caption lines."""
    p = Picture(width, height, colour)
    p.rect(0, 0, width, 6, darker(colour))
    p.rect(0, height - 6, width, height, darker(colour))
    step = height // (len(lines) + 1)
    for i, line in enumerate(lines):
        p.caption(line, step * (i + 1) - 7, WHITE if sum(colour) < 420 else BLACK, 2)
    return p.png()


def map_picture(year):
    """The world map of a map change's year (the game shows it from that year on)."""
    return png_rgb(world_map.picture_rows(year, MAP_SIZE[0], MAP_SIZE[1]), *MAP_SIZE)


def map_preview():
    """The map selector's preview: the first year's map at half size."""
    rows = world_map.picture_rows(gw.MAP_ERAS[0][0], *MAP_SIZE)
    w, h = MAP_SIZE[0] // 2, MAP_SIZE[1] // 2
    out = []
    for y in range(h):
        a, b = rows[2 * y], rows[2 * y + 1]
        line = bytearray(3 * w)
        for i in range(3 * w):
            j = (i // 3) * 6 + i % 3
            line[i] = (a[j] + a[j + 3] + b[j] + b[j + 3] + 2) // 4
        out.append(bytes(line))
    return png_rgb(out, w, h)


def flag(nation):
    """A flag in three colours taken from the nation's name, in one of ten patterns also
    taken from it: bands, crosses, a canton with a star, a disc, a hoist triangle."""
    h = hashlib.sha1(nation.encode("utf-8")).digest()
    c0, c1, c2 = [tuple(40 + b % 200 for b in h[i:i + 3]) for i in (0, 3, 6)]
    # Colours that meet must tell apart, or the pattern is lost.
    if math.dist(c0, c1) < 90:
        c1 = drawing.shade(c1, 0.45) if sum(c1) > 380 else drawing.mix(c1, WHITE, 0.6)
    if math.dist(c2, c0) < 90 or math.dist(c2, c1) < 90:
        c2 = WHITE if sum(c0) + sum(c1) < 700 else (30, 30, 40)
    w, hh = 96, 64
    f = Canvas(w, hh, c0)
    pattern = h[9] % 10
    if pattern == 0:  # three upright bands
        f.rect(32, 0, 64, hh, c1)
        f.rect(64, 0, w, hh, c2)
    elif pattern == 1:  # three bands across
        f.rect(0, hh / 3, w, 2 * hh / 3, c1)
        f.rect(0, 2 * hh / 3, w, hh, c2)
    elif pattern == 2:  # a cross set towards the hoist, edged
        f.rect(26, 0, 44, hh, c2)
        f.rect(0, 23, w, 41, c2)
        f.rect(29, 0, 41, hh, c1)
        f.rect(0, 26, w, 38, c1)
    elif pattern == 3:  # stripes with a canton and a star
        for i in range(1, 7, 2):
            f.rect(0, i * hh / 7, w, (i + 1) * hh / 7, c2)
        f.rect(0, 0, 42, 4 * hh / 7, c1)
        f.polygon(star(21, 18.3, 9, 3.6), c2)
    elif pattern == 4:  # a disc on the field, ringed
        f.circle(48, 32, 19, c2)
        f.circle(48, 32, 16, c1)
    elif pattern == 5:  # two bands and a triangle at the hoist
        f.rect(0, hh / 2, w, hh, c1)
        f.polygon([(0, 0), (40, hh / 2), (0, hh)], c2)
    elif pattern == 6:  # a diagonal cross
        f.line(0, 0, w, hh, 14, c2)
        f.line(0, hh, w, 0, 14, c2)
        f.line(0, 0, w, hh, 8, c1)
        f.line(0, hh, w, 0, 8, c1)
    elif pattern == 7:  # a band at the hoist and two across
        f.rect(0, hh / 2, w, hh, c1)
        f.rect(0, 0, 30, hh, c2)
    elif pattern == 8:  # a centred cross
        f.rect(39, 0, 57, hh, c1)
        f.rect(0, 23, w, 41, c1)
    else:  # parted on the diagonal with a band between
        f.polygon([(0, hh), (w, 0), (w, hh)], c1)
        f.line(0, hh, w, 0, 10, c2)
    # A thin darker edge keeps a pale flag apart from a pale window.
    edge = (40, 40, 48)
    for x0, y0, x1, y1 in ((0, 0, w, 1), (0, hh - 1, w, hh), (0, 0, 1, hh), (w - 1, 0, w, hh)):
        f.rect(x0, y0, x1, y1, edge, 0.6)
    return f.png()


def star(cx, cy, outer, inner):
    return [(cx + (outer if k % 2 == 0 else inner) * math.sin(k * math.pi / 5),
             cy - (outer if k % 2 == 0 else inner) * math.cos(k * math.pi / 5)) for k in range(10)]


def logo(rival_id, name):
    c = colour_of(name)
    p = Picture(128, 128, (250, 250, 250))
    p.dot(64, 64, 60, darker(c))
    p.dot(64, 64, 54, c)
    initials = "".join(w[0] for w in name.replace("&", " ").split() if w[0].isalpha())[:3]
    p.caption(initials, 50, WHITE if sum(c) < 420 else BLACK, 4)
    return p.png()


# ---------------------------------------------------------------- archives

def stored_zip(members):
    """A zip of the given (name, bytes) pairs, uncompressed, with a fixed date."""
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_STORED) as z:
        for name, data in members:
            info = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    return buf.getvalue()


def material_script():
    def material(name, texture):
        return ("material %s\n{\n    technique\n    {\n        pass\n        {\n            lighting off\n"
                "            texture_unit\n            {\n                texture %s\n            }\n        }\n    }\n}\n"
                % (name, texture))

    names = [m for _, m in gw.MAP_ERAS] + sorted(gw.MARKERS.values())
    return "\n".join(material(n, n + ".png") for n in names).encode("ascii")


def marker(colour):
    """A round badge with a dark rim, so that it stands out on land of any tint. The marker
    disc shows the middle of the picture, 6.5 pixels round (8.5, 8.5)."""
    c = Canvas(16, 16, (20, 20, 20))
    c.circle(8.5, 8.5, 5.4, WHITE)
    c.circle(8.5, 8.5, 4.2, colour)
    return c.png()


MARKER_COLOURS = {"VW_CityMarker": (230, 230, 230), "VW_BranchMarker": (60, 120, 230),
                  "VW_FactoryMarker": (230, 90, 60), "VW_BothMarker": (170, 80, 200)}

# Pictures the report pages and news items name; the newspaper archive is copied
# into every save's report folder.
NEWSPAPER_PICTURES = (
    ["Office%d.jpg" % i for i in range(18)] + ["FactoryFire%d.jpg" % i for i in range(1, 7)]
    + ["FactoryBomb%d.jpg" % i for i in range(1, 6)] + ["Lawsuit%d.jpg" % i for i in range(1, 13)]
    + ["MagazineCover%d.jpg" % y for y in (1900, 1910, 1920, 1940, 1950, 1960, 1970, 1980, 2000)]
    + ["StockBoom.jpg", "StockBust.jpg", "EconomicBoom.jpg", "EconomicBust.jpg", "EconomicDepression.jpg",
       "NewTradeDeals.jpg", "WorseTrade.jpg", "Defects.jpg", "Recall.jpg", "buyout.jpg", "Striking.jpg",
       "Consumers.jpg", "GlobalAwards.jpg", "NA_Awards.jpg", "EU_Awards.jpg", "SA_Awards.jpg", "AF_Awards.jpg",
       "AS_Awards.jpg", "AU_Awards.jpg", "Global_Awards.png", "MagGlobalAwards.png", "MagNorthAmericaAwards.png",
       "MagEuroAwards.png", "MagSouthAmericaAwards.png", "MagAfricaAwards.png", "MagAsiaAwards.png",
       "MagAustAwards.png", "MagBestOf.png", "VehicleReviewMagTop.png", "SelectedVehicleReviewMag.png",
       "whiteCheck.png", "newBranch.png", "newCar.png", "newChassis.png", "newEngine.png", "newFactory.png",
       "newGearbox.png", "cash.png"])


def caption_of(file_name):
    stem = file_name.rsplit(".", 1)[0].replace("_", " ")
    out = ""
    for i, ch in enumerate(stem):  # split CamelCase and digits into words
        if i and (ch.isupper() and stem[i - 1].islower() or ch.isdigit() and not stem[i - 1].isdigit()):
            out += " "
        out += ch
    return out


def outputs():
    files = {
        MAP_DIR + "/mapPicture.png": map_preview(),
        MAP_DIR + "/MapArt/MapArt.zip": stored_zip(
            [("VeltranoWorld.material", material_script())]
            + [(m + ".png", map_picture(year)) for year, m in gw.MAP_ERAS]
            + [(n + ".png", marker(c)) for n, c in sorted(MARKER_COLOURS.items())]),
        # Each city script shows its cities in the buildings of its own era, and at the
        # size they had then.
        MAP_DIR + "/CityArt/CityArt.zip": stored_zip(
            [(gw.city_picture(gw.CITY_IDS[r[0]], year), city_art.city_picture(
                r[0], r[1], r[2], r[3], r[4], gw.city_values(r, year)["pop"] / 1000.0, r[8], year))
             for year in gw.SCRIPT_YEARS for r in wd.CITIES]),
        MAP_DIR + "/FlagArt/Flags.zip": stored_zip([(gw.flag_file(n), flag(n)) for n in gw.all_nations()]),
        MAP_DIR + "/NewsArt/News.zip": stored_zip(
            [(n, placard(256, 128, colour_of(n), [caption_of(n)[5:]])) for n in gw.NEWS_IMAGES]),
        MAP_DIR + "/AILogos/AILogos.zip": stored_zip(
            [(gw.rival_logo(i), logo(i, r[0])) for i, r in enumerate(wd.RIVALS, 1)]),
        "media/Newspaper/Newspaper.zip": stored_zip(
            [(n, placard(256, 128, colour_of(n), [caption_of(n)])) for n in NEWSPAPER_PICTURES]),
    }
    return files


# ---------------------------------------------------------------- comparison

def png_content(data):
    """Header and decoded pixel rows of a PNG, or the bytes themselves."""
    if not data.startswith(b"\x89PNG"):
        return data
    pos, header, idat = 8, b"", b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        header = body if kind == b"IHDR" else header
        idat += body if kind == b"IDAT" else b""
        pos += 12 + length
    return header + zlib.decompress(idat)


def content_of(data):
    if data.startswith(b"PK"):
        with zipfile.ZipFile(io.BytesIO(data)) as z:
            return [(n, png_content(z.read(n))) for n in z.namelist()]
    return png_content(data)


def main(argv):
    # Compared by content, so the check holds with another zlib build.
    return write_or_check(outputs(), argv, "gen_world_art.py",
                          same=lambda committed, fresh: content_of(committed) == content_of(fresh),
                          read_errors=(OSError, zipfile.BadZipFile, zlib.error, struct.error))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
