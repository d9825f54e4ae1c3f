#!/usr/bin/env python3
"""Writes the default map's pictures and their zip archives: the map preview, the map
art (the world as each change of the history's nations leaves it, drawn by world_map.py
from the country outlines in world_outline.txt, its materials and the marker textures), one picture per city, one
flag per nation, the newspaper pictures of the history, the rival logos, and the
shared newspaper archive media/Newspaper/Newspaper.zip. Flags are flags.py's, the news
pictures news_art.py's scenes and the rival logos emblems.py's badges; the generator
refuses any of those that is a tile of letters.

    gen_world_art.py            write the files under content/
    gen_world_art.py --check    compare the committed files with a fresh generation
                                (archive members and decoded pixels, so another zlib
                                build does not count as a difference); exit 1 on any

Pictures are PNG (written with zlib and struct), archives are stored zips with a
fixed timestamp, so the output is stable.
"""
import io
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
import flags  # noqa: E402
import emblems  # noqa: E402
import news_art  # noqa: E402
from drawing import Canvas, png_rgb  # noqa: E402
from committed_output import write_or_check  # noqa: E402

CONTENT = gw.CONTENT
MAP_DIR = gw.MAP_DIR
MAP_SIZE = (1024, 512)  # the world map pictures; the map plane stretches them over 360 by 180 degrees

# ---------------------------------------------------------------- pictures

WHITE = (255, 255, 255)

# Each rival's marque: its figure, the badge's shape, the ground and the ink.
RIVAL_EMBLEMS = {
    "Brightwater Motor Company": ("drop", "round", (30, 80, 160), (245, 245, 245)),
    "Ardent Carriage Co.": ("flame", "shield", (150, 20, 30), (240, 190, 60)),
    "Marlowe & Finch": ("wing", "round", (30, 90, 60), (240, 232, 200)),
    "Oberhaus Fahrzeugwerke": ("gable", "square", (30, 30, 34), (200, 204, 210)),
    "Sabliere Automobiles": ("hourglass", "diamond", (210, 170, 90), (30, 40, 90)),
    "Castellan Automobili": ("tower", "shield", (120, 20, 40), (245, 245, 245)),
    "Carrowmore Trucks": ("wheel", "square", (230, 120, 20), (30, 30, 30)),
    "Wattlebird Motors": ("bird", "round", (190, 150, 30), (40, 70, 40)),
    "Yamabuki Motors": ("flower", "round", (30, 90, 60), (250, 200, 30)),
    "Pampas Automotores": ("plume", "round", (90, 160, 210), (250, 250, 250)),
    "Rovena Auto": ("compass", "diamond", (20, 110, 110), (240, 200, 80)),
    "Delta Nile Motors": ("delta", "shield", (20, 140, 150), (240, 200, 80)),
    "Hanseong Motor Industries": ("gate", "square", (20, 40, 100), (245, 245, 245)),
    "Savanna Motor Corporation": ("acacia", "round", (230, 140, 40), (60, 36, 20)),
    "Jade River Automotive": ("jade", "round", (180, 30, 40), (90, 200, 150)),
    "Voltaic Motor Co.": ("bolt", "diamond", (40, 44, 52), (250, 220, 40)),
}


def drawn(name, canvas):
    """A picture's PNG, once the generator has seen that it is a drawing and no lettered tile."""
    if emblems.lettered_tile(canvas):
        raise SystemExit("gen_world_art: %s is a tile of letters" % name)
    return canvas.png()


def map_picture(state):
    """The world map of one state of the history's nations (gen_world.map_states)."""
    return png_rgb(world_map.picture_rows(state, MAP_SIZE[0], MAP_SIZE[1]), *MAP_SIZE)


def map_preview():
    """The map selector's preview: the first year's map at half size."""
    rows = world_map.picture_rows(None, *MAP_SIZE)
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


def logo(name):
    figure, shape, ground, ink = RIVAL_EMBLEMS[name]
    return drawn(name, emblems.emblem(figure, shape, ground, ink))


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

    maps = [(m, picture) for _, _, _, materials in gw.map_changes() for m, picture in materials.items()]
    markers = [(n, n) for n in sorted(gw.MARKERS.values())]
    return "\n".join(material(n, picture + ".png") for n, picture in maps + markers).encode("ascii")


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


def outputs():
    files = {
        MAP_DIR + "/mapPicture.png": map_preview(),
        MAP_DIR + "/MapArt/MapArt.zip": stored_zip(
            [("VeltranoWorld.material", material_script())]
            + [(gw.map_picture_name(state) + ".png", map_picture(state)) for state in gw.map_states()]
            + [(n + ".png", marker(c)) for n, c in sorted(MARKER_COLOURS.items())]),
        # Each city script shows its cities in the buildings of its own era, and at the
        # size they had then.
        MAP_DIR + "/CityArt/CityArt.zip": stored_zip(
            [(gw.city_picture(gw.CITY_IDS[r[0]], year), city_art.city_picture(
                r[0], r[1], r[2], r[3], r[4], gw.city_values(r, year)["pop"] / 1000.0, r[8], year))
             for year in gw.SCRIPT_YEARS for r in wd.CITIES]),
        MAP_DIR + "/FlagArt/Flags.zip": stored_zip([(name, drawn(name, f)) for name, f in sorted(flags.pictures().items())]),
        MAP_DIR + "/NewsArt/News.zip": stored_zip(
            [(n, drawn(n, news_art.history_picture(n))) for n in gw.NEWS_IMAGES]),
        MAP_DIR + "/AILogos/AILogos.zip": stored_zip(
            [(gw.rival_logo(i), logo(r[0])) for i, r in enumerate(wd.RIVALS, 1)]),
        "media/Newspaper/Newspaper.zip": stored_zip(
            [(n, drawn(n, news_art.newspaper_picture(n))) for n in NEWSPAPER_PICTURES]),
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
