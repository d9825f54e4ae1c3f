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
import images  # noqa: E402
import reviews_data  # noqa: E402
from xmlout import document, element, section  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from committed_output import write_or_check  # noqa: E402

MEDIA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "media")

SCRIPTS = "Scripts"
TEXT = "Text"
PICTURES = "Pictures/Components"
LOGOS = "PlayerLogos"

KIND_COLOURS = {
    "chassis": (120, 90, 60), "suspension": (60, 110, 140), "drivetrain": (90, 120, 70),
    "layout": (150, 60, 50), "cylinder": (170, 100, 40), "fuel": (180, 150, 40), "valve": (110, 80, 140),
    "induction": (60, 140, 130), "gearbox": (80, 80, 100), "gears": (100, 100, 130), "addon": (130, 70, 100),
    "type": (40, 70, 120),
}

# name, background, stripe colour
PLAYER_LOGOS = [
    ("Arrow", (180, 30, 30), (250, 250, 250)), ("Crown", (200, 160, 20), (90, 20, 20)),
    ("Eagle", (30, 60, 140), (230, 230, 230)), ("Gear", (70, 70, 70), (240, 180, 30)),
    ("Lion", (150, 90, 20), (250, 230, 160)), ("Star", (20, 100, 60), (250, 250, 250)),
    ("Wave", (20, 120, 170), (230, 250, 255)), ("Wing", (110, 30, 120), (240, 220, 250)),
]


def initials(label):
    """Short caption for a picture: the digits of a number, else initial letters."""
    words = label.replace("-", " ").split()
    if len(words) == 1:
        return words[0][:3]
    return "".join(w[0] for w in words)[:3]


def component_picture(kind, label):
    pixels = images.blank(64, KIND_COLOURS[kind] + (255,))
    images.stripes(pixels, tuple(min(255, c + 40) for c in KIND_COLOURS[kind]) + (255,), 2)
    images.border(pixels, (20, 20, 20, 255))
    images.caption(pixels, initials(label), (255, 255, 255, 255), 4)
    return images.dds_bytes(pixels)


# The studio's start windows show a picked sub-component on its selector button as
# "button_" + its picture, and have pictures of their own for a locked selector and for
# the picture area before anything is picked.
SELECTOR_KINDS = ("chassis", "suspension", "drivetrain", "layout", "cylinder", "fuel", "valve", "induction",
                  "gearbox", "gears", "addon")
START_WINDOW_PICTURES = [("LockedButton.dds", (60, 60, 60), "---"), ("DesignEngineBaseImage.dds", (150, 60, 50), "ENG"),
                         ("DesignGearboxBaseImage.dds", (80, 80, 100), "GB")]


def button_picture(kind, label):
    """A sub-component's picture framed in light grey, as its selector button shows it."""
    pixels = images.blank(64, KIND_COLOURS[kind] + (255,))
    images.stripes(pixels, tuple(min(255, c + 40) for c in KIND_COLOURS[kind]) + (255,), 2, vertical=True)
    images.border(pixels, (220, 220, 220, 255), 3)
    images.caption(pixels, initials(label), (255, 255, 255, 255), 4)
    return images.dds_bytes(pixels)


def plain_picture(colour, text):
    pixels = images.blank(64, colour + (255,))
    images.border(pixels, (30, 30, 30, 255))
    images.caption(pixels, text, (230, 230, 230, 255), 4)
    return images.dds_bytes(pixels)


def logo_picture(name, background, stripe):
    pixels = images.blank(128, background + (255,))
    images.border(pixels, stripe + (255,), 6)
    images.caption(pixels, name[0], stripe + (255,), 14)
    return images.png_bytes(pixels)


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
        files[PICTURES + "/" + name] = component_picture(kind, label)
        if kind in SELECTOR_KINDS:
            files[PICTURES + "/button_" + name] = button_picture(kind, label)
    for name, colour, text in START_WINDOW_PICTURES:
        files[PICTURES + "/" + name] = plain_picture(colour, text)
    logo_lines = []
    for name, background, stripe in sorted(PLAYER_LOGOS):
        file_name = "logo_%s.png" % name.lower()
        files[LOGOS + "/" + file_name] = logo_picture(name, background, stripe)
        logo_lines.append(element("Logo", [("Name", name)], 1, file_name))
    files[LOGOS + "/PlayerLogos.xml"] = document("LogoFiles", logo_lines).encode("utf-8")
    return files


def main(argv):
    return write_or_check(outputs(), argv, "catalogue/generate.py", root=MEDIA)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
