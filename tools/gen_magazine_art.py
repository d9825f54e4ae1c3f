#!/usr/bin/env python3
"""The magazine's pictures in the report templates folder (content/Veltrano/Sites/):
- "MagazineCover<era>.jpg" for the eras 1900, 1910, 1920, 1940, 1950, 1960, 1970, 1980 and 2000:
  a road under the era's sky with a vehicle of the era's shape (PNG data; the report browser
  reads a picture by its content, whatever its name says);
- the banners above the magazine's sections: "VehicleReviewMagTop.png",
  "SelectedVehicleReviewMag.png", "MagBestOf.png" and the seven award banners
  "Mag<region>Awards.png", each a coloured band with an emblem and no words, so the pages'
  own texts say what they are.

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from committed_output import write_or_check  # noqa: E402

SITES = "Veltrano/Sites/"
COVER_W, COVER_H = 960, 400

# Per era: sky top and bottom, ground, road, body colour, and the vehicle's proportions
# (length, roof height, how far the roof sits back, wheel radius), all in pixels.
ERAS = {
    "1900": ((236, 222, 190), (250, 240, 214), (120, 110, 80), (168, 150, 116), (40, 40, 40), (300, 110, 60, 34)),
    "1910": ((220, 214, 190), (246, 238, 212), (110, 118, 76), (160, 150, 120), (30, 50, 40), (320, 104, 70, 32)),
    "1920": ((196, 210, 214), (238, 236, 220), (96, 120, 72), (150, 146, 128), (96, 24, 28), (340, 96, 80, 30)),
    "1940": ((170, 196, 220), (232, 234, 226), (86, 124, 70), (128, 128, 124), (30, 40, 70), (380, 86, 100, 28)),
    "1950": ((126, 184, 226), (226, 238, 246), (92, 150, 80), (110, 110, 116), (190, 40, 50), (420, 76, 120, 26)),
    "1960": ((110, 170, 230), (220, 236, 250), (96, 160, 86), (100, 100, 108), (40, 120, 160), (440, 66, 130, 24)),
    "1970": ((232, 150, 80), (250, 214, 150), (150, 130, 70), (90, 86, 84), (200, 120, 30), (450, 60, 140, 24)),
    "1980": ((60, 40, 110), (230, 100, 150), (40, 40, 60), (70, 70, 80), (220, 220, 230), (440, 62, 130, 24)),
    "2000": ((40, 90, 150), (190, 220, 240), (70, 90, 90), (60, 62, 68), (170, 176, 186), (430, 70, 120, 26)),
}

BANNERS = {
    "VehicleReviewMagTop.png": ((44, 82, 130), (236, 201, 75), 60),
    "SelectedVehicleReviewMag.png": ((74, 85, 104), (226, 232, 240), 40),
    "MagBestOf.png": ((155, 44, 44), (236, 201, 75), 90),
    "MagGlobalAwards.png": ((26, 32, 44), (236, 201, 75), 90),
    "MagEuroAwards.png": ((44, 82, 130), (236, 201, 75), 90),
    "MagAsiaAwards.png": ((155, 44, 44), (250, 240, 214), 90),
    "MagNorthAmericaAwards.png": ((39, 103, 73), (236, 201, 75), 90),
    "MagAustAwards.png": ((192, 86, 33), (250, 240, 214), 90),
    "MagSouthAmericaAwards.png": ((49, 130, 206), (250, 240, 214), 90),
    "MagAfricaAwards.png": ((116, 66, 16), (236, 201, 75), 90),
}


def canvas(width, height, colour):
    return [[colour for _ in range(width)] for _ in range(height)]


def blend(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def fill_rect(px, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(px), y1)):
        row = px[y]
        for x in range(max(0, x0), min(len(row), x1)):
            row[x] = colour


def fill_circle(px, cx, cy, r, colour):
    for y in range(max(0, cy - r), min(len(px), cy + r + 1)):
        for x in range(max(0, cx - r), min(len(px[0]), cx + r + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = colour


def fill_polygon(px, points, colour):
    """Even-odd scanline fill of a closed polygon."""
    ys = [p[1] for p in points]
    for y in range(max(0, min(ys)), min(len(px), max(ys) + 1)):
        crossings = []
        for i, (xa, ya) in enumerate(points):
            xb, yb = points[(i + 1) % len(points)]
            if (ya <= y < yb) or (yb <= y < ya):
                crossings.append(xa + (y - ya) * (xb - xa) / (yb - ya))
        crossings.sort()
        for a, b in zip(crossings[::2], crossings[1::2]):
            for x in range(max(0, int(a)), min(len(px[0]), int(b) + 1)):
                px[y][x] = colour


def cover(era):
    sky_top, sky_low, ground, road, body, (length, roof, setback, wheel) = ERAS[era]
    px = canvas(COVER_W, COVER_H, sky_top + (255,))
    horizon = 250
    for y in range(horizon):
        fill_rect(px, 0, y, COVER_W, y + 1, blend(sky_top, sky_low, y / horizon))
    for y in range(horizon, COVER_H):
        fill_rect(px, 0, y, COVER_W, y + 1, blend(ground, tuple(c // 2 for c in ground), (y - horizon) / 150))
    # The road runs to the horizon; its edge lines and a sun or moon above it.
    fill_polygon(px, [(430, horizon), (530, horizon), (COVER_W, COVER_H), (0, COVER_H)], road + (255,))
    fill_circle(px, 790, 90, 38, blend(sky_low, (255, 250, 230), 0.8))
    # The vehicle: its body, glasshouse and wheels, standing across the road.
    base = 330
    x0 = (COVER_W - length) // 2
    dark = tuple(max(0, c - 50) for c in body) + (255,)
    fill_polygon(px, [(x0, base - 10), (x0 + 10, base - 46), (x0 + length - 14, base - 50), (x0 + length, base - 18),
                      (x0 + length, base), (x0, base)], body + (255,))
    fill_polygon(px, [(x0 + setback, base - 46), (x0 + setback + 24, base - 46 - roof + 20),
                      (x0 + length - setback - 40, base - 46 - roof + 20), (x0 + length - setback + 6, base - 48)],
                 body + (255,))
    glass = blend(sky_low, (40, 50, 60), 0.45)
    fill_polygon(px, [(x0 + setback + 12, base - 50), (x0 + setback + 30, base - 40 - roof + 24),
                      (x0 + length - setback - 46, base - 40 - roof + 24), (x0 + length - setback - 10, base - 50)],
                 glass)
    fill_rect(px, x0, base - 6, x0 + length, base, dark)
    for cx in (x0 + wheel + 26, x0 + length - wheel - 26):
        fill_circle(px, cx, base, wheel, (25, 25, 28, 255))
        fill_circle(px, cx, base, wheel // 2, (190, 190, 196, 255))
    return px


def banner(name):
    band, emblem, height = BANNERS[name]
    px = canvas(480, height, band + (255,))
    for y in range(height):
        fill_rect(px, 0, y, 480, y + 1, blend(band, tuple(min(255, c + 40) for c in band), y / height))
    fill_rect(px, 0, 0, 480, 4, emblem + (255,))
    fill_rect(px, 0, height - 4, 480, height, emblem + (255,))
    # A medal-like emblem at the left and right ends.
    r = height // 3
    for cx in (r + 16, 480 - r - 16):
        fill_circle(px, cx, height // 2, r, emblem + (255,))
        fill_circle(px, cx, height // 2, r - 5, band + (255,))
        fill_circle(px, cx, height // 2, r // 2, emblem + (255,))
    return px


def outputs():
    out = {}
    for era in ERAS:
        out[SITES + "MagazineCover" + era + ".jpg"] = images.png_bytes(cover(era))
    for name in BANNERS:
        out[SITES + name] = images.png_bytes(banner(name))
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_magazine_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
