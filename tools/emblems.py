"""Company emblems (the player's logos and the rivals' marques) and the check that a
picture of the flag, logo or news sets is a drawing and not a tile of letters.

An emblem is a badge in the marque's two colours with one simple figure on it: an
arrow, a crown, a bird, a gear, a wave, a tower... set on a bar in the same colours, the
way a marque sits on a radiator, at 256 x 128: the stock market's company rows and the
logo lists show logos at two to one.
"""
import collections
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402
from drawing import Canvas, circle_points, mix  # noqa: E402

W, H = 256, 128


class Shifted:
    """A canvas seen moved right by dx: the figures draw about (64, 64) and land centred."""

    def __init__(self, canvas, dx):
        self.c, self.dx = canvas, dx

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        self.c.rect(x0 + self.dx, y0, x1 + self.dx, y1, colour, alpha)

    def polygon(self, points, colour, alpha=1.0):
        self.c.polygon([(x + self.dx, y) for x, y in points], colour, alpha)

    def shape(self, rings, colour, alpha=1.0):
        self.c.shape([[(x + self.dx, y) for x, y in ring] for ring in rings], colour, alpha)

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.c.circle(cx + self.dx, cy, r, colour, alpha)

    def ring(self, cx, cy, r_out, r_in, colour, alpha=1.0):
        self.c.ring(cx + self.dx, cy, r_out, r_in, colour, alpha)

    def line(self, x0, y0, x1, y1, width, colour, alpha=1.0):
        self.c.line(x0 + self.dx, y0, x1 + self.dx, y1, width, colour, alpha)


def _star(cx, cy, outer, inner, points=5, turn=0.0):
    return [(cx + (outer if k % 2 == 0 else inner) * math.sin(turn + k * math.pi / points),
             cy - (outer if k % 2 == 0 else inner) * math.cos(turn + k * math.pi / points)) for k in range(2 * points)]


def trail(c, points, width, colour):
    """A stroke along points: each leg a straight line, each joint rounded."""
    for a, b in zip(points, points[1:]):
        c.line(a[0], a[1], b[0], b[1], width, colour)
    for x, y in points[1:-1]:
        c.circle(x, y, width / 2.0, colour)


# ---------------------------------------------------------------- figures (centre 64, 64; about 70 across)

def arrow(c, ink, ground):
    c.polygon([(28, 74), (70, 74), (70, 90), (100, 64), (70, 38), (70, 54), (28, 54)], ink)


def crown(c, ink, ground):
    c.polygon([(32, 86), (30, 46), (46, 64), (64, 38), (82, 64), (98, 46), (96, 86)], ink)
    c.rect(32, 88, 96, 96, ink)
    for x, y in ((30, 44), (64, 36), (98, 44)):
        c.circle(x, y, 5, ink)
    c.circle(64, 74, 5, ground)


def bird(c, ink, ground, rising=True):
    lift = -1 if rising else 1
    wing = [(64, 70), (24, 50 + 12 * lift), (40, 72), (20, 78), (56, 82)]
    c.polygon(wing, ink)
    c.polygon([(64, 70), (104, 50 + 12 * lift), (88, 72), (108, 78), (72, 82)], ink)
    c.circle(64, 64, 9, ink)
    c.polygon([(60, 80), (68, 80), (72, 98), (56, 98)], ink)
    c.polygon([(64, 58), (72, 64), (64, 66)], mix(ink, ground, 0.5))


def eagle(c, ink, ground):
    bird(c, ink, ground)
    c.polygon([(70, 60), (80, 64), (70, 66)], ground)


def gear(c, ink, ground):
    teeth = []
    for k in range(24):
        r = 40 if (k // 2) % 2 == 0 else 31
        a = 2 * math.pi * (k + 0.5 * (k % 2)) / 24
        teeth.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    c.shape([teeth, circle_points(64, 64, 14)[::-1]], ink)


def lion(c, ink, ground):
    c.polygon([(64 + 30 * math.cos(a) * (1.0 + 0.12 * math.cos(7 * a)),
                60 + 30 * math.sin(a) * (1.0 + 0.12 * math.cos(7 * a))) for a in [2 * math.pi * k / 56 for k in range(56)]],
              ink)
    c.circle(64, 62, 18, ground)
    c.circle(64, 64, 14, ink)
    c.circle(58, 58, 2.5, ground)
    c.circle(70, 58, 2.5, ground)
    c.polygon([(60, 68), (68, 68), (64, 74)], ground)
    c.rect(50, 92, 78, 100, ink)


def star(c, ink, ground):
    c.polygon(_star(64, 66, 40, 16), ink)


def wave(c, ink, ground):
    for i, y in enumerate((48, 66, 84)):
        top = [(24 + t, y + 7 * math.sin(t / 80 * 3 * math.pi + i)) for t in range(0, 81, 2)]
        c.polygon(top + [(x, yy + 9) for x, yy in reversed(top)], ink)


def wing(c, ink, ground):
    for i in range(5):
        c.polygon([(34, 84 - i * 2), (56 + i * 10, 40 + i * 4), (64 + i * 10, 44 + i * 4), (44, 88 - i * 2)], ink)
    c.circle(34, 86, 9, ink)


def drop_and_sun(c, ink, ground):
    c.circle(64, 72, 22, ink)
    c.polygon([(64, 28), (84, 66), (44, 66)], ink)
    c.circle(58, 78, 6, mix(ink, ground, 0.6))


def flame(c, ink, ground):
    def tongue(cx, base, half, height, lean):
        right = [(cx + half * math.sin(math.pi * t) * (1 - t) ** 0.3 + lean * t * t, base - height * t)
                 for t in [k / 16 for k in range(17)]]
        left = [(cx - half * math.sin(math.pi * t) * (1 - t) ** 0.3 + lean * t * t, base - height * t)
                for t in [k / 16 for k in range(16, -1, -1)]]
        return right + left
    c.polygon(tongue(64, 100, 30, 74, 6), ink)
    c.polygon(tongue(62, 100, 14, 40, -4), ground)


def tower(c, ink, ground):
    c.rect(44, 44, 84, 98, ink)
    for x in (40, 54, 68, 82):
        c.rect(x, 32, x + 8, 46, ink)
    c.rect(38, 44, 90, 50, ink)
    c.polygon([(56, 98), (56, 76), (64, 68), (72, 76), (72, 98)], ground)


def gable(c, ink, ground):
    c.polygon([(30, 62), (64, 30), (98, 62)], ink)
    c.rect(38, 62, 90, 96, ink)
    c.rect(56, 72, 72, 96, ground)
    c.polygon(_star(64, 50, 8, 3.2), ground)


def hourglass(c, ink, ground):
    c.polygon([(40, 32), (88, 32), (66, 64), (88, 96), (40, 96), (62, 64)], ink)
    c.rect(36, 28, 92, 34, ink)
    c.rect(36, 94, 92, 100, ink)
    c.polygon([(50, 90), (78, 90), (64, 74)], ground)


def wheel_badge(c, ink, ground):
    c.ring(64, 64, 36, 26, ink)
    c.circle(64, 64, 8, ink)
    for k in range(6):
        a = k * math.pi / 3
        c.line(64, 64, 64 + 28 * math.cos(a), 64 + 28 * math.sin(a), 5, ink)


def flower(c, ink, ground):
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        c.circle(64 + 20 * math.cos(a), 64 + 20 * math.sin(a), 15, ink)
    c.circle(64, 64, 10, ground)
    c.circle(64, 64, 5, ink)


def plume(c, ink, ground):
    for k, lean in enumerate((-18, 0, 18)):
        c.polygon([(64 + lean * 0.2, 98), (64 + lean - 6, 46 - (8 if k == 1 else 0)), (64 + lean, 30 + (8 if k != 1 else 0)),
                   (64 + lean + 6, 46 - (8 if k == 1 else 0))], ink)
    c.rect(46, 96, 82, 100, ink)


def compass_rose(c, ink, ground):
    c.polygon(_star(64, 64, 42, 10, 4), ink)
    c.polygon(_star(64, 64, 26, 8, 4, math.pi / 4), mix(ink, ground, 0.45))
    c.circle(64, 64, 6, ground)


def delta(c, ink, ground):
    c.polygon([(64, 28), (100, 92), (28, 92)], ink)
    pts = [(40 + t, 80 + 4 * math.sin(t / 48 * 2 * math.pi)) for t in range(0, 49, 2)]
    trail(c, pts, 5, ground)


def gate(c, ink, ground):
    c.polygon([(28, 50), (64, 32), (100, 50)], ink)
    c.rect(36, 50, 92, 56, ink)
    c.rect(38, 56, 90, 98, ink)
    c.shape([[(52, 98), (52, 76)] + [(64 - 12 * math.cos(a), 76 - 12 * math.sin(a)) for a in
                                      [math.pi * k / 12 for k in range(13)]] + [(76, 98)]], ground)


def acacia(c, ink, ground):
    c.polygon([(26, 50), (40, 40), (64, 38), (88, 40), (102, 50), (80, 54), (48, 54)], ink)
    c.line(64, 52, 64, 98, 7, ink)
    c.line(64, 70, 48, 54, 4, ink)
    c.line(64, 66, 82, 54, 4, ink)
    c.rect(30, 96, 98, 100, ink)


def jade_disc(c, ink, ground):
    c.ring(64, 64, 38, 14, ink)
    pts = [(24 + t, 64 + 10 * math.sin(t / 80 * 2 * math.pi)) for t in range(0, 81, 2)]
    trail(c, pts, 6, ground)


def bolt(c, ink, ground):
    c.polygon([(72, 24), (40, 70), (60, 70), (52, 104), (88, 54), (68, 54), (80, 24)], ink)


FIGURES = {"arrow": arrow, "crown": crown, "eagle": eagle, "gear": gear, "lion": lion, "star": star, "wave": wave,
           "wing": wing, "drop": drop_and_sun, "flame": flame, "bird": bird, "gable": gable, "hourglass": hourglass,
           "tower": tower, "wheel": wheel_badge, "flower": flower, "plume": plume, "compass": compass_rose,
           "delta": delta, "gate": gate, "acacia": acacia, "jade": jade_disc, "bolt": bolt}

SHAPES = ("round", "shield", "diamond", "square")


def badge(c, shape, ground, rim):
    if shape == "shield":
        outline = [(14, 12), (114, 12), (114, 62), (64, 120), (14, 62)]
        inner = [(22, 20), (106, 20), (106, 60), (64, 109), (22, 60)]
    elif shape == "diamond":
        outline = [(64, 4), (124, 64), (64, 124), (4, 64)]
        inner = [(64, 15), (113, 64), (64, 113), (15, 64)]
    elif shape == "square":
        outline = [(10, 10), (118, 10), (118, 118), (10, 118)]
        inner = [(18, 18), (110, 18), (110, 110), (18, 110)]
    else:
        outline, inner = circle_points(64, 64, 60), circle_points(64, 64, 52)
    c.polygon(outline, rim)
    c.polygon(inner, ground)


def emblem(figure, shape, ground, ink, paper=(250, 250, 250)):
    """A marque's badge: the figure in ink on the ground colour, ringed in the ink, on a
    bar of the two colours that runs out to either side."""
    c = Canvas(W, H, paper)
    for x in (24, W - 24):
        c.circle(x, 64, 18, ink)
        c.circle(x, 64, 14, ground)
    c.rect(24, 46, W - 24, 82, ink)
    c.rect(24, 50, W - 24, 78, ground)
    c.rect(24, 62, W - 24, 66, ink)
    s = Shifted(c, (W - 128) // 2)
    badge(s, shape, ground, ink)
    FIGURES[figure](s, ink, ground)
    return c


# ---------------------------------------------------------------- the lettering check

# The block fonts a tool could letter a picture with: the catalogue's 3 x 5 captions and
# these 5 x 7 capitals and digits.
CAPITALS_5X7 = {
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


def _patterns():
    """Each glyph of both fonts as rows of bits, trimmed to its inked columns, by height."""
    out = {}
    for font in (CAPITALS_5X7, images._GLYPHS):
        for bits in font.values():
            rows = bits.split() if isinstance(bits, str) else list(bits)
            cols = [j for j in range(len(rows[0])) if any(r[j] == "1" for r in rows)]
            if sum(r.count("1") for r in rows) >= 5:
                out.setdefault(len(rows), set()).add(tuple(r[cols[0]:cols[-1] + 1] for r in rows))
    return out


PATTERNS = _patterns()
MAX_SCALE = 16


def lettered_tile(canvas):
    """True when the picture shows lettering in one of the block fonts: two letters at
    any scale, or one letter a quarter of the picture high. A letter is a patch of one
    exact colour whose bounding box splits into the font's cells, each whole ink or none,
    in the shape of a glyph."""
    w, h, px = canvas.w, canvas.h, canvas.px
    keys = [bytes(px[i:i + 3]) for i in range(0, len(px), 3)]
    common = [k for k, _ in collections.Counter(keys).most_common(4)]
    found = 0
    for ink in common[1:]:
        seen = bytearray(w * h)
        for start in range(w * h):
            if seen[start] or keys[start] != ink:
                continue
            stack, cells = [start], []
            seen[start] = 1
            while stack:
                p = stack.pop()
                cells.append(p)
                x = p % w
                for dx in (-1, 0, 1):
                    if not 0 <= x + dx < w:
                        continue
                    for q in (p + dx - w, p + dx, p + dx + w):
                        if 0 <= q < w * h and not seen[q] and keys[q] == ink:
                            seen[q] = 1
                            stack.append(q)
            xs, ys = [p % w for p in cells], [p // w for p in cells]
            x0, y0, bw, bh = min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
            inked = set(cells)
            for rows, shapes in PATTERNS.items():
                s = bh // rows
                if bh % rows or not 1 <= s <= MAX_SCALE or bw % s or bw // s > 5:
                    continue
                grid = []
                for gy in range(rows):
                    row = ""
                    for gx in range(bw // s):
                        n = sum(1 for j in range(s) for k in range(s) if (y0 + gy * s + j) * w + x0 + gx * s + k in inked)
                        if 0 < n < s * s:
                            break
                        row += "1" if n else "0"
                    else:
                        grid.append(row)
                        continue
                    break
                if len(grid) == rows and tuple(grid) in shapes:
                    found += 2 if bh * 4 >= h else 1
                    if found >= 2:
                        return True
    return False


def _lettered(text, font, scale, ground=(40, 90, 160), ink=(250, 250, 250)):
    """A tile with the text set in a block font, as a lettered placard looks."""
    c = Canvas(W, H, ground)
    for i, ch in enumerate(text):
        bits = font[ch]
        rows = bits.split() if isinstance(bits, str) else list(bits)
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit == "1":
                    x, y = 8 + (i * (len(row) + 1) + gx) * scale, 8 + gy * scale
                    c.rect(x, y, x + scale, y + scale, ink)
    return c


if __name__ == "__main__":
    # The check itself: lettering in either font at any scale is found; the emblems pass.
    faults = ["%s at scale %d not found" % (text, scale) for font, text in ((CAPITALS_5X7, "VMC"), (images._GLYPHS, "AB"))
              for scale in (1, 2, 4, 8) if not lettered_tile(_lettered(text, font, scale))]
    faults += ["the %s emblem taken for letters" % f for f in FIGURES
               if lettered_tile(emblem(f, SHAPES[len(f) % len(SHAPES)], (30, 60, 140), (240, 240, 240)))]
    print("\n".join(faults) or "lettering check holds")
    sys.exit(1 if faults else 0)
