#!/usr/bin/env python3
"""Pictures and materials of the main menu and the new-game map.

Writes into content/media/Materials/ (resource group "General"):
- the star ratings of the city window, "5stars.dds" down to "hstars.dds" (half-star steps);
- the colour swatches of the map legend, "map_<colour>.dds", and "MapModes.material" with
  the marker materials "map_<colour>_city" of the map display modes and their rimmed discs
  "map_<colour>_marker.png";
- the small arrows of the expand buttons and the side panel's handle, "SmallRightArrow.dds" and
  "SmallLeftArrow.dds", and the side panel's pin, "sp_PinIcon.dds" (pin it) and
  "sp_UnpinIcon.dds" (unpin it);
- the main menu's "MenuBackground.png" and "Logo.png";
- the tutorial's four highlight frames, "HighlightYellow.png", "HighlightRed.png",
  "HighlightGreen.png" and "HighlightBlue.png": a hollow frame stretched over a widget.

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing  # noqa: E402
from committed_output import CONTENT, write_or_check  # noqa: E402

FOLDER = "media/Materials/"

GOLD = (245, 190, 40, 255)
EMPTY = (84, 92, 108, 255)
CLEAR = (0, 0, 0, 0)

# The map modes' ten colours, from the lowest band to the highest.
MAP_COLOURS = [
    ("red", (220, 50, 47)), ("sunburntorange", (232, 104, 36)), ("orange", (245, 150, 40)),
    ("dullyellow", (200, 180, 80)), ("yellow", (245, 222, 50)), ("lime", (170, 220, 60)),
    ("green", (70, 180, 80)), ("teal", (40, 160, 160)), ("babyblue", (120, 180, 240)),
    ("purple", (150, 90, 200)), ("pink", (240, 110, 190)),
]


def star_points(cx, cy, outer, inner):
    import math
    pts = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def stars(halves):
    """Five stars in a row, the first `halves` half stars gold and the rest grey."""
    size, count = 20, 5
    pixels = [[CLEAR] * (size * count) for _ in range(size)]
    for s in range(count):
        poly = star_points(s * size + size / 2, size / 2 + 0.8, 9.5, 4.0)
        for y in range(size):
            for x in range(s * size, (s + 1) * size):
                # Four samples per pixel give the edges a soft alpha.
                hits = sum(images.inside(poly, x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75))
                if not hits:
                    continue
                half = 2 * s + (0 if x - s * size < size / 2 else 1)
                r, g, b, _ = GOLD if half < halves else EMPTY
                pixels[y][x] = (r, g, b, 255 * hits // 4)
    return pixels


def swatch(colour):
    w, h = 24, 22
    dark = tuple(c * 3 // 5 for c in colour) + (255,)
    return [[dark if x in (0, w - 1) or y in (0, h - 1) else colour + (255,) for x in range(w)] for y in range(h)]


def marker(colour):
    """A city marker of a map mode: a disc of the colour with a dark rim, so it stands out
    on land of any tint. The marker disc shows the middle of the picture, 6.5 pixels round
    (8.5, 8.5)."""
    c = drawing.Canvas(16, 16, (20, 20, 20))
    c.circle(8.5, 8.5, 5.3, colour)
    return c.png()


def material_script():
    blocks = []
    for name, _ in MAP_COLOURS:
        blocks.append("material map_%s_city\n{\n    technique\n    {\n        pass\n        {\n"
                      "            lighting off\n            texture_unit\n            {\n"
                      "                texture map_%s_marker.png\n            }\n        }\n    }\n}\n" % (name, name))
    return "\n".join(blocks).encode("ascii")


def background():
    """Night sky over a road running to the horizon."""
    w, h, horizon = 1024, 768, 470
    rows = []
    for y in range(h):
        if y < horizon:
            t = y / horizon
            base = (int(12 + 26 * t), int(16 + 34 * t), int(28 + 46 * t))
        else:
            t = (y - horizon) / (h - horizon)
            base = (int(30 - 14 * t), int(34 - 16 * t), int(40 - 18 * t))
        rows.append([base + (255,) for _ in range(w)])
    vx = 640
    for y in range(horizon, h):
        t = (y - horizon) / (h - horizon)
        half = 6 + 520 * t
        for x in range(max(0, int(vx - half)), min(w, int(vx + half))):
            rows[y][x] = (44, 48, 56, 255)
        for edge in (vx - half, vx + half):
            for x in range(int(edge) - 1, int(edge) + 2):
                if 0 <= x < w:
                    rows[y][x] = (150, 150, 140, 255)
        # Dashed centre line.
        if int((1 / (t + 0.05)) * 6) % 2 == 0:
            for x in range(int(vx - 1 - 3 * t), int(vx + 2 + 3 * t)):
                rows[y][x] = (220, 190, 80, 255)
    for x in range(w):
        rows[horizon][x] = (70, 90, 120, 255)
    return rows


def logo():
    w, h, scale = 400, 300, 10
    pixels = [[CLEAR] * w for _ in range(h)]
    text = "VELTRANO"
    width = len(text) * 4 * scale - scale
    x0, y0 = (w - width) // 2, (h - 5 * scale) // 2
    for i, ch in enumerate(text):
        for row, bits in enumerate(images._GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        pixels[y0 + row * scale + dy][x0 + i * 4 * scale + col * scale + dx] = (235, 235, 240, 255)
    for y in range(y0 + 6 * scale, y0 + 6 * scale + 6):
        for x in range(x0, x0 + width):
            pixels[y][x] = GOLD
    return pixels


# The tutorial's highlight frames by colour.
HIGHLIGHTS = [("Yellow", (250, 220, 40)), ("Red", (235, 50, 40)), ("Green", (60, 220, 90)),
              ("Blue", (60, 140, 250))]


def highlight(colour):
    """A hollow frame, 4 of 64 pixels thick, with a soft inner edge; the middle is clear."""
    size, solid = 64, 4
    pixels = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            if edge < solid:
                pixels[y][x] = colour + (255,)
            elif edge < solid + 2:
                pixels[y][x] = colour + (110,)
    return pixels


def arrow(right):
    """A gold triangle pointing right or left, in the middle of a clear square."""
    size = 16
    pixels = [[CLEAR] * size for _ in range(size)]
    for y in range(2, 14):
        reach = 2 * min(y - 2, 13 - y)  # widest across the two middle rows
        for k in range(reach + 1):
            x = 3 + k if right else 12 - k
            pixels[y][x] = GOLD
    return pixels


def pin(pinned):
    """A drawing pin seen from the side, gold on a clear square; crossed out to unpin."""
    size = 32
    pixels = [[CLEAR] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            head = 6 <= y <= 12 and 9 <= x <= 22          # the round head, flattened
            collar = 13 <= y <= 16 and 12 <= x <= 19
            needle = 17 <= y <= 27 and 15 <= x <= 16
            if head or collar or needle:
                pixels[y][x] = GOLD
    if pinned:
        red = (220, 60, 50, 255)
        for k in range(4, 28):
            for w in (0, 1):
                pixels[k][min(size - 1, k + w)] = red
    return pixels


def outputs():
    out = {}
    for full in range(5, -1, -1):
        for half in (1, 0):
            halves = 2 * full + half
            if halves == 0 or halves > 10:
                continue
            name = ("%dh" % full if half else "%d" % full) if full else "h"
            out[FOLDER + name + "stars.dds"] = images.dds_bytes(stars(halves))
    for name, colour in MAP_COLOURS:
        out[FOLDER + "map_%s.dds" % name] = images.dds_bytes(swatch(colour))
        out[FOLDER + "map_%s_marker.png" % name] = marker(colour)
    out[FOLDER + "MapModes.material"] = material_script()
    out[FOLDER + "SmallRightArrow.dds"] = images.dds_bytes(arrow(True))
    out[FOLDER + "SmallLeftArrow.dds"] = images.dds_bytes(arrow(False))
    out[FOLDER + "sp_PinIcon.dds"] = images.dds_bytes(pin(False))
    out[FOLDER + "sp_UnpinIcon.dds"] = images.dds_bytes(pin(True))
    out[FOLDER + "MenuBackground.png"] = images.png_bytes(background())
    out[FOLDER + "Logo.png"] = images.png_bytes(logo())
    for name, colour in HIGHLIGHTS:
        out[FOLDER + "Highlight%s.png" % name] = images.png_bytes(highlight(colour))
    return out


def main(argv):
    return write_or_check(outputs(), argv, "gen_menu_art.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
