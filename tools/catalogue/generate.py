#!/usr/bin/env python3
"""Writes the generated part of the default catalogue into content/media.

    python3 tools/catalogue/generate.py          # (re)write the files
    python3 tools/catalogue/generate.py --check  # exit 1 if a committed file differs

Generated: Components.xml, ComponentStartingPopularity.xml, the component pictures,
Reviews.xml with its English words, and the player logos with PlayerLogos.xml.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import components  # noqa: E402
import drawings  # noqa: E402
import images  # noqa: E402
import reviews_data  # noqa: E402
from xmlout import document, element, section  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from committed_output import write_or_check  # noqa: E402
import emblems  # noqa: E402

MEDIA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "media")

SCRIPTS = "Scripts"
TEXT = "Text"
PICTURES = "Pictures/Components"
LOGOS = "PlayerLogos"

# name (also the emblem's figure), the badge's shape, its ground and its ink
PLAYER_LOGOS = [
    ("Arrow", "round", (180, 30, 30), (250, 250, 250)), ("Crown", "shield", (200, 160, 20), (90, 20, 20)),
    ("Eagle", "shield", (30, 60, 140), (230, 230, 230)), ("Gear", "round", (70, 70, 70), (240, 180, 30)),
    ("Lion", "square", (150, 90, 20), (250, 230, 160)), ("Star", "round", (20, 100, 60), (250, 250, 250)),
    ("Wave", "diamond", (20, 120, 170), (230, 250, 255)), ("Wing", "round", (110, 30, 120), (240, 220, 250)),
]


# The studio's start windows show a picked sub-component on its selector button as
# "button_" + its picture, and have pictures of their own for a locked selector and for
# the picture area before anything is picked.
SELECTOR_KINDS = ("chassis", "suspension", "drivetrain", "layout", "cylinder", "fuel", "valve", "induction",
                  "gearbox", "gears", "addon")
START_WINDOW_PICTURES = [("LockedButton.dds", drawings.locked), ("DesignEngineBaseImage.dds", drawings.engine_base),
                         ("DesignGearboxBaseImage.dds", drawings.gearbox_base)]


def dds(canvas):
    return images.dds565_bytes(canvas.w, canvas.h, canvas.px)


def logo_picture(name, shape, ground, ink):
    """The logo's emblem; a tile of letters is refused."""
    picture = emblems.emblem(name.lower(), shape, ground, ink)
    if emblems.lettered_tile(picture):
        raise SystemExit("generate.py: the logo %s is a tile of letters" % name)
    return picture.png()


def reviews_files():
    """Reviews.xml (word ids) and Reviews_English.xml (the words)."""
    word = reviews_data.FIRST_WORD_ID
    body, words = [], []
    order = ["Performance", "Driveability", "Luxury", "Safety", "Fuel", "Power", "Cargo", "Quality",
             "Dependability", "Overall", "Introductions"]
    for category in order:
        lines = []
        for low, high, vehicle_type, text in reviews_data.REVIEWS[category]:
            lines.append(element("review", [("minVal", low), ("maxVal", high), ("localization", 1),
                                            ("localizeType", 0), ("vehicleType", vehicle_type)], 2, str(word)))
            words.append(element("word", [("id", word)], 1, text))
            word += 1
        body += section(category, lines)
    return document("ReviewText", body), document("Localization", words)


def outputs():
    """Every generated file: path below content/media -> bytes."""
    files = {
        SCRIPTS + "/Components.xml": components.components_xml().encode("utf-8"),
        SCRIPTS + "/ComponentStartingPopularity.xml": components.starting_popularity_xml().encode("utf-8"),
    }
    reviews, words = reviews_files()
    files[SCRIPTS + "/Reviews.xml"] = reviews.encode("utf-8")
    files[TEXT + "/Reviews_English.xml"] = words.encode("utf-8")
    for name, kind, label in components.pictures():
        picture = drawings.component(kind, label, name)
        files[PICTURES + "/" + name] = dds(picture)
        if kind in SELECTOR_KINDS:
            files[PICTURES + "/button_" + name] = dds(drawings.framed(picture))
    for name, draw in START_WINDOW_PICTURES:
        files[PICTURES + "/" + name] = dds(draw())
    logo_lines = []
    for name, shape, ground, ink in sorted(PLAYER_LOGOS):
        file_name = "logo_%s.png" % name.lower()
        files[LOGOS + "/" + file_name] = logo_picture(name, shape, ground, ink)
        logo_lines.append(element("Logo", [("Name", name)], 1, file_name))
    files[LOGOS + "/PlayerLogos.xml"] = document("LogoFiles", logo_lines).encode("utf-8")
    return files


def main(argv):
    return write_or_check(outputs(), argv, "catalogue/generate.py", root=MEDIA)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
