#!/usr/bin/env python3
"""The button icons of Veltrano ModForge: the main menu's editors and tools, and the editor
buttons of the map, city, AI and turn events pages.

Writes 64 x 64 RGBA pictures into modforge/icons/ and the resource list icons.qrc, which
names each picture by the resource path the pages use (":/.png/<name>"). The "_#222222_64px"
pictures are dark grey shapes on a clear ground; the others are in colour.

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue"))
import images  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from committed_output import write_or_check  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "modforge", "icons"))
SIZE = 64
SAMPLES = 3  # per pixel and axis

INK = (0x22, 0x22, 0x22)


# ---- shapes: each a (bounding box, test of a point) pair ----

def circle(cx, cy, r):
    return (cx - r, cy - r, cx + r, cy + r), lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return ((cx - rx, cy - ry, cx + rx, cy + ry),
            lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)


def rect(x0, y0, x1, y1, radius=0.0):
    def test(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if radius <= 0:
            return True
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return (x0, y0, x1, y1), test


def polygon(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys)), lambda x, y: images.inside(points, x, y)


def line(x0, y0, x1, y1, width):
    """A stroke with round ends."""
    half = width / 2
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9

    def test(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= half * half
    return (min(x0, x1) - half, min(y0, y1) - half, max(x0, x1) + half, max(y0, y1) + half), test


def ring(cx, cy, outer, inner):
    return minus(circle(cx, cy, outer), circle(cx, cy, inner))


def minus(a, b):
    return a[0], lambda x, y: a[1](x, y) and not b[1](x, y)


def both(a, b):
    return a[0], lambda x, y: a[1](x, y) and b[1](x, y)


def either(*shapes):
    box = (min(s[0][0] for s in shapes), min(s[0][1] for s in shapes),
           max(s[0][2] for s in shapes), max(s[0][3] for s in shapes))
    return box, lambda x, y: any(s[1](x, y) for s in shapes)


# ---- painting ----

def paint(layers):
    """layers: (shape, (r, g, b)) from the bottom up; returns RGBA pixel rows."""
    acc = [[(0.0, 0.0, 0.0, 0.0)] * SIZE for _ in range(SIZE)]
    step = 1.0 / SAMPLES
    for (box, test), colour in layers:
        x_lo, y_lo = max(0, int(math.floor(box[0]))), max(0, int(math.floor(box[1])))
        x_hi, y_hi = min(SIZE - 1, int(math.ceil(box[2]))), min(SIZE - 1, int(math.ceil(box[3])))
        for py in range(y_lo, y_hi + 1):
            row = acc[py]
            for px in range(x_lo, x_hi + 1):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if test(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                            hits += 1
                if not hits:
                    continue
                a = hits / (SAMPLES * SAMPLES)
                r, g, b, base = row[px]
                # Premultiplied "over".
                row[px] = (colour[0] * a + r * (1 - a), colour[1] * a + g * (1 - a),
                           colour[2] * a + b * (1 - a), a + base * (1 - a))
    out = []
    for row in acc:
        line_out = []
        for r, g, b, a in row:
            if a <= 0:
                line_out.append((0, 0, 0, 0))
            else:
                line_out.append((int(round(r / a)), int(round(g / a)), int(round(b / a)), int(round(a * 255))))
        out.append(line_out)
    return out


# ---- the pictures ----

def globe():
    sea, land, grid = (52, 120, 200), (88, 168, 84), (210, 230, 250)
    ball = circle(32, 32, 28)
    lands = either(polygon([(14, 18), (26, 12), (31, 20), (26, 30), (29, 40), (22, 47), (17, 36), (10, 30)]),
                   polygon([(36, 14), (50, 16), (56, 28), (48, 34), (44, 46), (37, 40), (39, 28), (34, 22)]))
    lines = either(ring(32, 32, 28, 26.6), minus(ellipse(32, 32, 12, 28), ellipse(32, 32, 10.6, 26.6)),
                   rect(5, 31.3, 59, 32.7), both(rect(4, 17.3, 60, 18.7), ball), both(rect(4, 45.3, 60, 46.7), ball))
    return paint([(ball, sea), (both(lands, ball), land), (both(lines, ball), grid)])


def make():
    """A spanner across a hammer: the mod maker's tools."""
    steel, handle, head = (150, 160, 172), (176, 112, 56), (90, 96, 108)
    spanner = minus(either(line(14, 50, 44, 20, 8), circle(46, 18, 10)), polygon([(46, 18), (58, 6), (60, 16), (52, 24)]))
    hammer_handle = line(18, 16, 50, 52, 7)
    hammer_head = polygon([(6, 22), (20, 8), (28, 16), (14, 30)])
    return paint([(hammer_handle, handle), (hammer_head, head), (spanner, steel)])


def folder_games():
    back, front, pad = (214, 160, 40), (246, 196, 70), (60, 64, 76)
    folder_back = either(rect(4, 12, 28, 22, 3), rect(4, 16, 60, 54, 3))
    folder_front = polygon([(4, 54), (10, 26), (60, 26), (60, 54)])
    controller = either(rect(20, 34, 44, 46, 5), circle(22, 44, 5), circle(42, 44, 5))
    buttons = either(rect(24, 38.5, 31, 40.5), rect(26.5, 36, 28.5, 43), circle(37, 38, 1.6), circle(40.5, 41, 1.6))
    return paint([(folder_back, back), (folder_front, front), (controller, pad), (buttons, (246, 196, 70))])


def block_of_flats():
    building = rect(14, 8, 50, 58, 1)
    windows = []
    for row in range(6):
        for col in range(3):
            x, y = 19 + col * 10, 13 + row * 7
            windows.append(rect(x, y, x + 6, y + 4))
    door = rect(28, 50, 36, 58)
    return paint([(minus(building, either(*windows, door)), INK), (rect(8, 57, 56, 60), INK)])


def tire():
    rubber, rim = (40, 40, 44), (170, 176, 186)
    treads = [line(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), 32 + 29 * math.cos(a), 32 + 29 * math.sin(a), 2.2)
              for a in [k * math.pi / 8 for k in range(16)]]
    return paint([(circle(32, 32, 29), rubber), (either(*treads), (70, 70, 76)), (circle(32, 32, 15), rim),
                  (circle(32, 32, 6), (110, 116, 126)),
                  (either(*[circle(32 + 10 * math.cos(a), 32 + 10 * math.sin(a), 1.8)
                            for a in [k * 2 * math.pi / 5 for k in range(5)]]), (90, 96, 104))])


def paint_palette():
    palette = minus(ellipse(30, 34, 26, 22), either(circle(40, 44, 5), *[circle(x, y, 4.2) for x, y in
                                                                         [(16, 30), (24, 20), (36, 18), (46, 26)]]))
    brush = either(line(36, 54, 58, 8, 4), polygon([(31, 60), (33, 50), (39, 53)]))
    return paint([(palette, INK), (brush, INK)])


def calendar():
    page = minus(rect(8, 12, 56, 58, 4), rect(12, 24, 52, 54))
    rings = either(rect(18, 6, 22, 16, 2), rect(42, 6, 46, 16, 2))
    dots = either(*[circle(18 + col * 9.3, 30 + row * 8.5, 2.8) for row in range(3) for col in range(4)])
    return paint([(page, INK), (rings, INK), (dots, INK)])


def newspaper():
    paper, ink, photo = (244, 242, 232), (60, 60, 66), (120, 150, 190)
    sheet = polygon([(8, 10), (56, 10), (56, 54), (52, 58), (8, 58)])
    headline = rect(13, 15, 51, 21)
    picture = rect(13, 25, 30, 40)
    text_lines = either(*[rect(34, y, 51, y + 2) for y in (26, 31, 36)], *[rect(13, y, 51, y + 2) for y in (44, 49)])
    return paint([(sheet, paper), (minus(sheet, rect(9.5, 11.5, 54.5, 56.5)), (150, 150, 150)),
                  (headline, ink), (picture, photo), (text_lines, (120, 120, 126))])


def music_note():
    heads = either(ellipse(20, 48, 8, 6), ellipse(46, 42, 8, 6))
    stems = either(rect(25, 14, 29, 48), rect(51, 8, 55, 42))
    beam = polygon([(25, 14), (55, 8), (55, 16), (25, 22)])
    return paint([(either(heads, stems, beam), INK)])


def chess_horse():
    wood = (60, 48, 40)
    knight = polygon([(18, 56), (20, 44), (26, 36), (22, 32), (14, 34), (10, 28), (22, 14), (26, 6), (30, 12),
                      (40, 14), (48, 24), (50, 40), (46, 56)])
    base = rect(12, 52, 52, 60, 2)
    eye = circle(26, 20, 2)
    return paint([(either(knight, base), wood), (eye, (230, 220, 200))])


def book_with_writing():
    pages = minus(either(polygon([(4, 14), (30, 18), (30, 56), (4, 52)]), polygon([(34, 18), (60, 14), (60, 52), (34, 56)])),
                  either(*[line(9, 22 + k * 7, 26, 25 + k * 7, 1.6) for k in range(4)],
                         *[line(38, 25 + k * 7, 55, 22 + k * 7, 1.6) for k in range(4)]))
    spine = rect(30.5, 16, 33.5, 58)
    return paint([(pages, INK), (spine, INK)])


def vintage_car():
    body = either(polygon([(4, 44), (6, 34), (16, 32), (22, 18), (40, 18), (44, 32), (58, 34), (60, 44)]),
                  rect(4, 40, 60, 46, 2))
    windows = either(polygon([(25, 22), (31, 22), (31, 31), (21, 31)]), polygon([(34, 22), (39, 22), (41, 31), (34, 31)]))
    wheels = either(ring(16, 46, 8, 4), ring(48, 46, 8, 4), circle(16, 46, 1.6), circle(48, 46, 1.6))
    return paint([(minus(minus(body, windows), either(circle(16, 46, 8.5), circle(48, 46, 8.5))), INK), (wheels, INK)])


def cross():
    return paint([(either(line(12, 12, 52, 52, 9), line(52, 12, 12, 52, 9)), INK)])


def dialog():
    bubble = either(rect(6, 10, 58, 44, 8), polygon([(16, 42), (14, 56), (30, 42)]))
    dots = either(circle(20, 27, 3.5), circle(32, 27, 3.5), circle(44, 27, 3.5))
    return paint([(minus(bubble, dots), INK)])


def edit_text():
    lines = either(*[rect(6, y, 30 if k % 2 else 38, y + 3) for k, y in enumerate((10, 19, 28, 37, 46))])
    pencil = either(line(28, 52, 54, 18, 8), polygon([(22, 60), (24, 50), (31, 55)]))
    return paint([(lines, INK), (minus(pencil, line(48, 26, 53, 20, 1.4)), INK)])


# Resource name (as the pages load it), file name, painter.
ICONS = [
    ("globe-icon.png", "globe.png", globe),
    ("make-icon.png", "make.png", make),
    ("folder-games-icon.png", "folder-games.png", folder_games),
    ("Block of flats_#222222_64px.png", "block-of-flats.png", block_of_flats),
    ("tire-icon.png", "tire.png", tire),
    ("Paint_#222222_64px.png", "paint.png", paint_palette),
    ("Calendar with circles_#222222_64px.png", "calendar.png", calendar),
    ("newspaper-icon.png", "newspaper.png", newspaper),
    ("Music note_#222222_64px.png", "music-note.png", music_note),
    ("chess-horse-icon.png", "chess-horse.png", chess_horse),
    ("Book with writing_#222222_64px.png", "book.png", book_with_writing),
    ("Vintage car_#222222_64px.png", "vintage-car.png", vintage_car),
    ("X_#222222_64px.png", "x.png", cross),
    ("Dialog_#222222_64px.png", "dialog.png", dialog),
    ("Edit text_#222222_64px.png", "edit-text.png", edit_text),
]


def qrc():
    rows = ['<!DOCTYPE RCC><RCC version="1.0">', "<!-- Generated by tools/gen_tool_icons.py. -->", '<qresource prefix="/">']
    for alias, file_name, _ in ICONS:
        rows.append('    <file alias=".png/%s">%s</file>' % (alias, file_name))
    rows += ["</qresource>", "</RCC>", ""]
    return "\n".join(rows).encode("utf-8")


def main(argv):
    outputs = {file_name: images.png_bytes(painter()) for _, file_name, painter in ICONS}
    outputs["icons.qrc"] = qrc()
    return write_or_check(outputs, argv, "gen_tool_icons.py", root=ROOT)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
