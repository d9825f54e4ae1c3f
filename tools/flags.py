"""The nations' flags, drawn from each flag's known design: bands, crosses, cantons,
discs, stars, crescents and a few simple emblems, at 96 x 64 as the city window shows
them. A nation whose flag changed while it kept its name has one design per period
(DESIGNS); the city scripts and the turn events name the design in force on their date.
"""
import math

from drawing import Canvas, circle_points

W, H = 96, 64

RED, WHITE, BLUE, NAVY = (206, 17, 38), (255, 255, 255), (0, 56, 147), (1, 33, 105)
GREEN, DARK_GREEN, YELLOW, GOLD = (0, 122, 61), (0, 84, 48), (252, 209, 22), (240, 180, 20)
BLACK, ORANGE, SKY, MAROON = (20, 20, 20), (255, 136, 40), (117, 170, 219), (128, 24, 44)
LIGHT_BLUE, BROWN, PURPLE = (0, 122, 194), (130, 80, 40), (110, 40, 120)


# ---------------------------------------------------------------- shapes

def star_points(cx, cy, outer, points=5, inner=None, turn=0.0):
    inner = outer * (0.382 if points == 5 else 0.5) if inner is None else inner
    out = []
    for k in range(2 * points):
        r = outer if k % 2 == 0 else inner
        a = turn + k * math.pi / points
        out.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return out


def star(f, cx, cy, r, colour, points=5, turn=0.0):
    f.polygon(star_points(cx, cy, r, points, turn=turn), colour)


def crescent(f, cx, cy, r, colour, field, opening=0.3, star_colour=None):
    """A crescent opening to the fly, with a star in its mouth when star_colour is given."""
    f.circle(cx, cy, r, colour)
    f.circle(cx + r * opening, cy, r * 0.8, field)
    if star_colour:
        star(f, cx + r * 1.05, cy, r * 0.45, star_colour, turn=-math.pi / 2)


def hbands(f, colours, weights=None, x0=0, x1=W):
    weights = weights or [1] * len(colours)
    y, total = 0.0, float(sum(weights))
    for c, wgt in zip(colours, weights):
        f.rect(x0, y, x1, y + H * wgt / total, c)
        y += H * wgt / total


def vbands(f, colours, weights=None):
    weights = weights or [1] * len(colours)
    x, total = 0.0, float(sum(weights))
    for c, wgt in zip(colours, weights):
        f.rect(x, 0, x + W * wgt / total, H, c)
        x += W * wgt / total


def stripes(f, n, a, b, x0=0, x1=W):
    for i in range(n):
        f.rect(x0, H * i / n, x1, H * (i + 1) / n, a if i % 2 == 0 else b)


def nordic(f, field, cross, inner=None):
    f.rect(0, 0, W, H, field)
    f.rect(26, 0, 38, H, cross)
    f.rect(0, 26, W, 38, cross)
    if inner:
        f.rect(29, 0, 35, H, inner)
        f.rect(0, 29, W, 35, inner)


def union_jack(f, x0=0, y0=0, x1=W, y1=H):
    w, h = x1 - x0, y1 - y0
    f.rect(x0, y0, x1, y1, NAVY)
    k = h / 64.0
    for (ax, ay, bx, by) in ((x0, y0, x1, y1), (x0, y1, x1, y0)):
        f.line(ax, ay, bx, by, 12 * k, WHITE)
        f.line(ax, ay, bx, by, 4 * k, RED)
    f.rect(x0 + w / 2 - 10 * k, y0, x0 + w / 2 + 10 * k, y1, WHITE)
    f.rect(x0, y0 + h / 2 - 10 * k, x1, y0 + h / 2 + 10 * k, WHITE)
    f.rect(x0 + w / 2 - 6 * k, y0, x0 + w / 2 + 6 * k, y1, RED)
    f.rect(x0, y0 + h / 2 - 6 * k, x1, y0 + h / 2 + 6 * k, RED)


def ensign(f, field, badge=None):
    """A British ensign: the Union Jack in the canton, the colony's badge on the fly."""
    f.rect(0, 0, W, H, field)
    union_jack(f, 0, 0, 48, 32)
    if badge:
        badge(f, 72, 32)


def badge_disc(ring, inner, mark=None):
    def draw(f, cx, cy):
        f.circle(cx, cy, 11, ring)
        f.circle(cx, cy, 9, inner)
        if mark:
            mark(f, cx, cy)
    return draw


def shield(f, cx, cy, w, h, colour):
    f.polygon([(cx - w / 2, cy - h / 2), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h * 0.1),
               (cx, cy + h / 2), (cx - w / 2, cy + h * 0.1)], colour)


def emblem(f, cx, cy, r, colour, inner=None):
    """A round seal standing for an emblem too fine to draw at this size."""
    f.circle(cx, cy, r, colour)
    if inner:
        f.circle(cx, cy, r * 0.6, inner)


def sun(f, cx, cy, r, colour, rays=16, face=None):
    f.polygon(star_points(cx, cy, r, rays, inner=r * 0.7), colour)
    f.circle(cx, cy, r * 0.55, face or colour)


def wheel(f, cx, cy, r, colour):
    f.circle(cx, cy, r, colour)
    f.circle(cx, cy, r - 1.6, WHITE)
    for k in range(12):
        a = k * math.pi / 12
        f.line(cx - r * math.cos(a), cy - r * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), 0.9, colour)
    f.circle(cx, cy, 1.8, colour)


def hoist_triangle(f, colour, depth=40):
    f.polygon([(0, 0), (depth, H / 2), (0, H)], colour)


def maple_leaf(f, cx, cy, s, colour):
    pts = [(0, -1.0), (0.16, -0.62), (0.34, -0.72), (0.28, -0.2), (0.62, -0.5), (0.56, -0.3), (0.9, -0.36),
           (0.8, -0.1), (0.92, 0.0), (0.5, 0.34), (0.56, 0.5), (0.06, 0.44), (0.06, 0.8)]
    ring = pts + [(-x, y) for x, y in reversed(pts)]
    f.polygon([(cx + x * s, cy + y * s) for x, y in ring], colour)


def hexagram(f, cx, cy, r, colour, field, width=2.2):
    for turn in (0.0, math.pi):
        tri = [(cx + r * math.sin(turn + k * 2 * math.pi / 3), cy - r * math.cos(turn + k * 2 * math.pi / 3))
               for k in range(3)]
        for a, b in zip(tri, tri[1:] + tri[:1]):
            f.line(a[0], a[1], b[0], b[1], width, colour)


def canton_stars(f, x0, y0, x1, y1, rows, cols, colour, r=1.6):
    for i in range(rows):
        for j in range(cols):
            cx = x0 + (x1 - x0) * (j + 0.5 + (0.25 if i % 2 else 0)) / (cols + 0.25)
            cy = y0 + (y1 - y0) * (i + 0.5) / rows
            star(f, cx, cy, r, colour)


def southern_cross(f, colour, edge=None, big=3.6):
    for (x, y, r) in ((72, 14, big), (62, 30, big), (82, 27, big), (72, 50, big * 1.1)):
        if edge:
            star(f, x, y, r + 1.2, edge)
        star(f, x, y, r, colour)


# ---------------------------------------------------------------- designs

def united_states(f):
    stripes(f, 13, RED, WHITE)
    f.rect(0, 0, 40, H * 7 / 13, NAVY)
    canton_stars(f, 1, 1, 39, H * 7 / 13 - 1, 6, 8, WHITE, 1.3)


def union_badge(f):
    """Sweden and Norway's union mark: the two flags' colours quartered in the canton."""
    f.rect(0, 0, 26, 26, BLUE)
    f.line(0, 0, 26, 26, 5, RED)
    f.line(0, 26, 26, 0, 5, RED)
    f.rect(10, 0, 16, 26, YELLOW)
    f.rect(0, 10, 26, 16, YELLOW)
    f.rect(11.5, 0, 14.5, 26, WHITE)
    f.rect(0, 11.5, 26, 14.5, WHITE)


def taegukgi(f):
    f.rect(0, 0, W, H, WHITE)
    f.shape([circle_points(48, 32, 14)], BLUE)
    f.shape([[(34, 32)] + [(48 + 14 * math.cos(a), 32 - 14 * math.sin(a))
                            for a in [math.pi * k / 24 for k in range(0, 25)]]], RED)
    f.circle(41, 32, 7, RED)
    f.circle(55, 32, 7, BLUE)
    # The four trigrams on the diagonals, each bar across its diagonal; the broken bars
    # of each trigram as the design has them (geon, gon, gam, ri).
    for (cx, cy, broken) in ((20, 13, ()), (76, 51, (0, 1, 2)), (76, 13, (1,)), (20, 51, (0, 2))):
        dx, dy = cx - 48, cy - 32
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n  # along the diagonal
        px, py = -uy, ux  # across it
        for i in range(3):
            off = (i - 1) * 3.6
            mx, my = cx + ux * off, cy + uy * off
            halves = ((-7, -0.8), (0.8, 7)) if i in broken else ((-7, 7),)
            for a, b in halves:
                f.line(mx + px * a, my + py * a, mx + px * b, my + py * b, 2.4, BLACK)


def qing(f):
    f.rect(0, 0, W, H, YELLOW)
    f.circle(18, 16, 6, RED)
    pts = [(26 + t * 56, 34 + 10 * math.sin(t * 3 * math.pi)) for t in [k / 24 for k in range(25)]]
    for a, b in zip(pts, pts[1:]):
        f.line(a[0], a[1], b[0], b[1], 6, BLUE)
    f.circle(82, 28, 6, BLUE)
    f.circle(84, 26, 1.6, RED)


def roc(f):
    f.rect(0, 0, W, H, RED)
    f.rect(0, 0, 48, 32, BLUE)
    sun(f, 24, 16, 11, WHITE, 12, WHITE)
    f.circle(24, 16, 6, BLUE)
    f.circle(24, 16, 5, WHITE)


def prc(f):
    f.rect(0, 0, W, H, RED)
    star(f, 16, 16, 9.6, YELLOW)
    for (x, y) in ((32, 6.4), (38.4, 12.8), (38.4, 22.4), (32, 28.8)):
        star(f, x, y, 3.2, YELLOW, turn=math.atan2(y - 16, x - 16) - math.pi / 2)


def soviet(f):
    f.rect(0, 0, W, H, RED)
    star(f, 17, 8, 3.4, YELLOW)
    f.shape([[(10 + 8 * math.cos(a), 22 - 8 * math.sin(a)) for a in [math.pi * (0.15 + 1.2 * k / 20) for k in range(21)]]
             + [(10 + 6 * math.cos(a), 22 - 6 * math.sin(a)) for a in [math.pi * (1.35 - 1.2 * k / 20) for k in range(21)]]],
            YELLOW)
    f.line(8, 15, 18, 27, 2.2, YELLOW)
    f.rect(5, 14, 12, 17, YELLOW)


def brazil(f):
    f.rect(0, 0, W, H, (0, 151, 57))
    f.polygon([(8, 32), (48, 6), (88, 32), (48, 58)], YELLOW)
    f.circle(48, 32, 15, (0, 39, 118))
    # The white band arcs across the globe, inside it.
    arc = [(36 + 60 * math.cos(a), 84 - 60 * math.sin(a)) for a in [math.pi * (0.32 + 0.2 * k / 40) for k in range(41)]]
    inside = [(x, y) for x, y in arc if math.hypot(x - 48, y - 32) < 14.6]
    for a, b in zip(inside, inside[1:]):
        f.line(a[0], a[1], b[0], b[1], 4.2, WHITE)
    for (x, y) in ((44, 40), (50, 43), (54, 38), (42, 45), (48, 37), (52, 46)):
        f.circle(x, y, 0.9, WHITE)


def argentina(f):
    hbands(f, [SKY, WHITE, SKY])
    sun(f, 48, 32, 8, GOLD, 16)


def uruguay(f):
    stripes(f, 9, WHITE, (0, 56, 168))
    f.rect(0, 0, 36, H * 5 / 9, WHITE)
    sun(f, 18, H * 5 / 18, 10, GOLD, 16)


def chile(f):
    hbands(f, [WHITE, RED])
    f.rect(0, 0, 32, 32, (0, 57, 166))
    star(f, 16, 16, 7, WHITE)


def cuba(f):
    stripes(f, 5, (0, 42, 143), WHITE)
    hoist_triangle(f, RED, 44)
    star(f, 15, 32, 7.5, WHITE)


def panama(f):
    f.rect(48, 0, W, 32, RED)
    f.rect(0, 32, 48, H, (0, 82, 147))
    star(f, 24, 16, 7, (0, 82, 147))
    star(f, 72, 48, 7, RED)


def mexico(f):
    vbands(f, [(0, 104, 71), WHITE, RED])
    emblem(f, 48, 32, 9, BROWN, (0, 104, 71))
    f.circle(48, 30, 4, BROWN)


def guatemala(f):
    vbands(f, [(73, 151, 208), WHITE, (73, 151, 208)])
    emblem(f, 48, 32, 8, (60, 140, 60), WHITE)


def colombia(f):
    hbands(f, [YELLOW, (0, 56, 147), RED], [2, 1, 1])


def venezuela(f):
    hbands(f, [YELLOW, (0, 36, 125), RED])
    for k in range(7):
        a = math.pi * (0.2 + 0.6 * k / 6)
        star(f, 48 - 15 * math.cos(a), 38 - 15 * math.sin(a), 2.6, WHITE)


def ecuador(f):
    hbands(f, [YELLOW, (0, 56, 147), RED], [2, 1, 1])
    emblem(f, 48, 30, 9, (120, 160, 200), GOLD)


def bolivia(f):
    hbands(f, [(213, 43, 30), (249, 228, 0), (0, 121, 52)])


def paraguay(f):
    hbands(f, [(213, 43, 30), WHITE, (0, 56, 168)])
    emblem(f, 48, 32, 7, (30, 110, 50), WHITE)
    star(f, 48, 32, 3, GOLD)


def peru(f):
    vbands(f, [RED, WHITE, RED])


def guyana(f):
    f.rect(0, 0, W, H, (0, 158, 73))
    f.polygon([(0, 0), (W, 32), (0, H)], WHITE)
    f.polygon([(0, 3), (W - 6, 32), (0, H - 3)], YELLOW)
    f.polygon([(0, 0), (46, 32), (0, H)], BLACK)
    f.polygon([(0, 3), (42, 32), (0, H - 3)], RED)


def germany_empire(f):
    hbands(f, [BLACK, WHITE, RED])


def germany(f):
    hbands(f, [BLACK, (221, 0, 0), (255, 206, 0)])


def east_germany_1959(f):
    germany(f)
    f.circle(48, 32, 12, (255, 206, 0))
    f.circle(48, 32, 10, (221, 0, 0))
    f.line(42, 36, 54, 26, 2.4, (255, 206, 0))
    f.circle(48, 31, 4, (255, 206, 0))
    f.circle(48, 31, 2.4, (221, 0, 0))


def austria_hungary(f):
    hbands(f, [RED, WHITE, RED])
    f.rect(48, 2 * H / 3, W, H, (0, 120, 60))
    shield(f, 30, 32, 10, 14, RED)
    f.rect(25, 30, 35, 34, WHITE)
    shield(f, 66, 32, 10, 14, (0, 120, 60))
    f.rect(64, 25, 68, 39, WHITE)


def italy_kingdom(f):
    vbands(f, [(0, 146, 70), WHITE, (206, 43, 55)])
    shield(f, 48, 32, 14, 18, (0, 60, 160))
    shield(f, 48, 32, 11, 15, RED)
    f.rect(46.5, 25, 49.5, 38, WHITE)
    f.rect(42, 29, 54, 32, WHITE)


def italy(f):
    vbands(f, [(0, 146, 70), WHITE, (206, 43, 55)])


def spain(f, emblem_colour=None):
    hbands(f, [(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1])
    if emblem_colour:
        shield(f, 28, 32, 12, 16, emblem_colour)


def spain_republic(f):
    hbands(f, [(170, 21, 27), (241, 191, 0), PURPLE])


def spain_1939(f):
    spain(f)
    f.circle(28, 30, 8, BLACK)
    shield(f, 28, 31, 8, 10, (170, 21, 27))


def spain_1981(f):
    spain(f)
    shield(f, 28, 32, 10, 13, (170, 21, 27))
    f.rect(25, 28, 31, 34, (241, 191, 0))


def portugal_monarchy(f):
    vbands(f, [(0, 56, 168), WHITE])
    shield(f, 48, 32, 16, 20, WHITE)
    shield(f, 48, 32, 13, 17, (0, 56, 168))
    shield(f, 48, 33, 7, 9, WHITE)
    f.rect(40, 18, 56, 22, GOLD)


def portugal(f):
    vbands(f, [(0, 102, 0), RED], [2, 3])
    f.circle(38, 32, 12, YELLOW)
    f.circle(38, 32, 9, RED)
    shield(f, 38, 32, 9, 11, WHITE)
    shield(f, 38, 32, 5, 6, (0, 56, 168))


def netherlands(f):
    hbands(f, [(174, 28, 40), WHITE, (33, 70, 139)])


def belgium(f):
    vbands(f, [BLACK, (253, 218, 36), (239, 51, 64)])


def france(f):
    vbands(f, [(0, 35, 149), WHITE, (237, 41, 57)])


def ireland(f):
    vbands(f, [(22, 155, 98), WHITE, (255, 136, 62)])


def switzerland(f):
    f.rect(0, 0, W, H, RED)
    f.rect(42, 14, 54, 50, WHITE)
    f.rect(30, 26, 66, 38, WHITE)


def greece(f):
    stripes(f, 9, (13, 94, 175), WHITE)
    f.rect(0, 0, 36, H * 5 / 9, (13, 94, 175))
    f.rect(14, 0, 22, H * 5 / 9, WHITE)
    f.rect(0, H * 2 / 9, 36, H * 3 / 9, WHITE)


def romania(f, emblem_on=False):
    vbands(f, [(0, 43, 127), (252, 209, 22), (206, 17, 38)])
    if emblem_on:
        emblem(f, 48, 32, 8, (40, 120, 60), (252, 209, 22))


def serbia(f):
    hbands(f, [(198, 54, 60), (12, 64, 118), WHITE])
    shield(f, 32, 30, 14, 18, (198, 54, 60))
    f.rect(30, 23, 34, 37, WHITE)
    f.rect(26, 27, 38, 31, WHITE)


def yugoslavia(f):
    hbands(f, [(0, 56, 147), WHITE, RED])
    star(f, 48, 32, 15, YELLOW)
    star(f, 48, 32, 13.5, RED)


def ottoman(f):
    f.rect(0, 0, W, H, (227, 10, 23))
    crescent(f, 38, 32, 14, WHITE, (227, 10, 23), 0.32, WHITE)


def russia(f):
    hbands(f, [WHITE, (0, 57, 166), (213, 43, 30)])


def ukraine(f):
    hbands(f, [(0, 87, 183), (255, 215, 0)])


def uzbekistan(f):
    hbands(f, [(0, 153, 181), WHITE, (30, 181, 58)])
    f.rect(0, 20.5, W, 22, RED)
    f.rect(0, 42, W, 43.5, RED)
    crescent(f, 14, 10, 7, WHITE, (0, 153, 181), 0.35)
    for i, n in enumerate((3, 4, 5)):
        for j in range(n):
            star(f, 44 - (n - 3) * 6 + j * 6 + (5 - n) * 0, 4 + i * 5.5, 1.7, WHITE)


def finland(f):
    nordic(f, WHITE, (0, 47, 108))


def denmark(f):
    nordic(f, (200, 16, 46), WHITE)


def sweden(f):
    nordic(f, (0, 106, 167), (254, 204, 0))


def sweden_norway(f):
    nordic(f, (0, 106, 167), (254, 204, 0))
    union_badge(f)


def norway(f):
    nordic(f, (186, 12, 47), WHITE, (0, 32, 91))


def poland(f):
    hbands(f, [WHITE, (220, 20, 60)])


def austria(f):
    hbands(f, [(237, 41, 57), WHITE, (237, 41, 57)])


def hungary(f, emblem_on=False):
    hbands(f, [(206, 41, 57), WHITE, (71, 112, 80)])
    if emblem_on:
        emblem(f, 48, 32, 8, (71, 112, 80), YELLOW)


def czechoslovakia(f):
    hbands(f, [WHITE, (215, 20, 26)])
    hoist_triangle(f, (17, 69, 126), 48)


def japan(f):
    f.rect(0, 0, W, H, WHITE)
    f.circle(48, 32, 19, (188, 0, 45))


def north_korea(f):
    hbands(f, [(2, 79, 162), WHITE, (237, 28, 39), WHITE, (2, 79, 162)], [6, 1, 17, 1, 6])
    f.circle(32, 32, 11, WHITE)
    star(f, 32, 32, 10.5, (237, 28, 39))


def siam(f):
    f.rect(0, 0, W, H, RED)
    f.rect(30, 24, 62, 38, WHITE)  # the white elephant, seen side on
    for x in (32, 40, 52, 59):
        f.rect(x, 36, x + 3.5, 46, WHITE)
    f.circle(64, 27, 6, WHITE)
    f.line(68, 30, 71, 44, 3, WHITE)


def thailand(f):
    hbands(f, [(165, 25, 49), WHITE, (45, 42, 74), WHITE, (165, 25, 49)], [1, 1, 2, 1, 1])


def philippines(f):
    hbands(f, [(0, 56, 168), (206, 17, 38)])
    f.polygon([(0, 0), (55, 32), (0, H)], WHITE)
    sun(f, 18, 32, 8, (252, 209, 22), 8)
    for (x, y) in ((5, 7), (5, 57), (45, 32)):
        star(f, x, y, 3, (252, 209, 22))


def south_vietnam(f):
    f.rect(0, 0, W, H, (255, 205, 0))
    for y in (24, 30, 36):
        f.rect(0, y, W, y + 4, (218, 37, 29))


def vietnam(f):
    f.rect(0, 0, W, H, (218, 37, 29))
    star(f, 48, 32, 19, (255, 205, 0))


def malay_states(f):
    hbands(f, [WHITE, RED, YELLOW, BLACK])
    f.shape([circle_points(48, 32, 13)], WHITE)
    f.rect(38, 28, 58, 36, GOLD)  # the tiger in its oval
    f.circle(58, 28, 4, GOLD)
    for x in (40, 44, 52, 56):
        f.rect(x, 35, x + 2, 40, GOLD)


def malaya(f, n=11, points=11):
    stripes(f, 14 if n == 14 else 11, (204, 0, 1), WHITE)
    f.rect(0, 0, 48, H * (7 if n == 14 else 6) / (14 if n == 14 else 11), (1, 0, 102))
    ch = H * (7 if n == 14 else 6) / (14 if n == 14 else 11)
    crescent(f, 18, ch / 2, ch * 0.36, YELLOW, (1, 0, 102), 0.3)
    star(f, 34, ch / 2, ch * 0.3, YELLOW, points)


def malaysia(f):
    malaya(f, 14, 14)


def singapore(f):
    hbands(f, [(239, 51, 64), WHITE])
    crescent(f, 18, 16, 10, WHITE, (239, 51, 64), 0.35)
    for k in range(5):
        a = math.pi / 2 + 2 * math.pi * k / 5
        star(f, 28 + 5 * math.cos(a), 16 - 5 * math.sin(a), 2, WHITE)


def indonesia(f):
    hbands(f, [RED, WHITE])


def british_india(f):
    ensign(f, NAVY, badge_disc(GOLD, NAVY, lambda f, x, y: star(f, x, y, 7, WHITE)))


def india(f):
    hbands(f, [(255, 153, 51), WHITE, (19, 136, 8)])
    wheel(f, 48, 32, 9, (0, 0, 128))


def pakistan(f):
    f.rect(0, 0, W, H, (1, 65, 28))
    f.rect(0, 0, 24, H, WHITE)
    crescent(f, 58, 34, 15, WHITE, (1, 65, 28), 0.32)
    star(f, 68, 24, 5, WHITE, turn=0.5)


def bangladesh(f):
    f.rect(0, 0, W, H, (0, 106, 78))
    f.circle(43, 32, 19, (244, 42, 65))


def burma(f):
    f.rect(0, 0, W, H, (205, 0, 0))
    f.rect(0, 0, 48, 32, (0, 0, 139))
    star(f, 24, 16, 10, WHITE)
    for k in range(5):
        a = math.pi / 2 + 2 * math.pi * k / 5
        star(f, 24 + 12 * math.cos(a), 16 - 12 * math.sin(a), 2, WHITE)


def myanmar_1974(f):
    f.rect(0, 0, W, H, (205, 0, 0))
    f.rect(0, 0, 48, 32, (0, 0, 139))
    f.polygon(star_points(24, 16, 10, 14, inner=8), WHITE)
    f.circle(24, 16, 6, (0, 0, 139))
    for k in range(14):
        a = 2 * math.pi * k / 14
        star(f, 24 + 13 * math.cos(a), 16 - 13 * math.sin(a), 1.4, WHITE)


def myanmar(f):
    hbands(f, [(254, 203, 0), (52, 178, 51), (234, 40, 57)])
    star(f, 48, 34, 22, WHITE)


def ceylon(f, stripes_on=False):
    f.rect(0, 0, W, H, (255, 190, 41))
    x0 = 4
    if stripes_on:
        f.rect(4, 4, 14, 60, (0, 83, 78))
        f.rect(14, 4, 24, 60, (255, 128, 0))
        x0 = 28
    f.rect(x0, 4, 92, 60, (141, 29, 44))
    cx = (x0 + 92) / 2
    f.rect(cx - 14, 26, cx + 10, 38, (255, 190, 41))  # the lion with its sword
    f.circle(cx + 12, 24, 6, (255, 190, 41))
    f.line(cx + 14, 30, cx + 22, 18, 2.2, (255, 190, 41))
    for x in (cx - 13, cx - 6, cx + 2, cx + 7):
        f.rect(x, 37, x + 3, 46, (255, 190, 41))


def sri_lanka(f):
    ceylon(f, True)


def persia(f):
    hbands(f, [(35, 159, 64), WHITE, (218, 0, 0)])
    sun(f, 48, 30, 7, GOLD, 14)
    f.rect(40, 34, 56, 38, GOLD)


def iran(f):
    hbands(f, [(35, 159, 64), WHITE, (218, 0, 0)])
    for y in (20.5, 42):
        for x in range(2, W, 6):
            f.rect(x, y, x + 4, y + 1.5, WHITE)
    f.circle(48, 32, 8, (218, 0, 0))
    f.circle(48, 32, 6, WHITE)
    f.rect(47, 24, 49, 40, (218, 0, 0))


def iraq_kingdom(f):
    hbands(f, [BLACK, WHITE, (0, 122, 61)])
    f.polygon([(0, 0), (24, 12), (24, 52), (0, H)], (206, 17, 38))
    star(f, 10, 24, 4, WHITE, 7)
    star(f, 10, 40, 4, WHITE, 7)


def iraq(f):
    hbands(f, [(206, 17, 38), WHITE, BLACK])
    for x in (30, 48, 66):
        star(f, x, 32, 5.5, (0, 122, 61))


def syria(f):
    hbands(f, [(0, 122, 61), WHITE, BLACK])
    for x in (30, 48, 66):
        star(f, x, 32, 5.5, (206, 17, 38))


def syria_1980(f):
    hbands(f, [(206, 17, 38), WHITE, BLACK])
    for x in (36, 60):
        star(f, x, 32, 6.5, (0, 122, 61))


def lebanon(f):
    hbands(f, [(237, 28, 36), WHITE, (237, 28, 36)], [1, 2, 1])
    f.polygon([(48, 19), (62, 40), (34, 40)], (0, 166, 81))
    f.polygon([(48, 16), (58, 33), (38, 33)], (0, 166, 81))
    f.rect(46.5, 40, 49.5, 45, (0, 166, 81))


def lebanon_mandate(f):
    france(f)
    f.polygon([(48, 20), (58, 38), (38, 38)], (0, 140, 70))
    f.rect(46.5, 38, 49.5, 43, (0, 140, 70))


def israel(f):
    f.rect(0, 0, W, H, WHITE)
    f.rect(0, 6, W, 14, (0, 56, 184))
    f.rect(0, 50, W, 58, (0, 56, 184))
    hexagram(f, 48, 32, 12, (0, 56, 184), WHITE)


def palestine_mandate(f):
    ensign(f, (200, 16, 46), badge_disc(WHITE, WHITE))


def nejd(f):
    f.rect(0, 0, W, H, (0, 106, 53))
    f.rect(0, 0, 14, H, WHITE)
    f.line(26, 46, 82, 46, 3, WHITE)
    f.polygon([(82, 43.5), (88, 46), (82, 48.5)], WHITE)


def saudi(f):
    f.rect(0, 0, W, H, (0, 108, 53))
    for x in range(24, 74, 8):  # the written creed, as strokes
        f.line(x, 28, x + 4, 18, 2, WHITE)
        f.line(x + 4, 28, x + 8, 28, 2, WHITE)
    f.line(22, 42, 74, 42, 3, WHITE)
    f.rect(18, 40, 24, 44, WHITE)


def kuwait_old(f):
    f.rect(0, 0, W, H, (206, 17, 38))


def kuwait(f):
    hbands(f, [(0, 122, 61), WHITE, (206, 17, 38)])
    f.polygon([(0, 0), (24, 21.3), (24, 42.7), (0, H)], BLACK)


def afghanistan_old(f):
    f.rect(0, 0, W, H, BLACK)
    emblem(f, 48, 32, 13, WHITE, BLACK)
    f.rect(44, 26, 52, 36, WHITE)


def afghanistan(f):
    vbands(f, [BLACK, (190, 0, 0), (0, 122, 54)])
    emblem(f, 48, 32, 11, WHITE, (190, 0, 0))
    f.rect(44, 27, 52, 36, WHITE)


def egypt_khedivate(f):
    f.rect(0, 0, W, H, (206, 17, 38))
    for (x, y) in ((30, 20), (58, 20), (44, 44)):
        crescent(f, x, y, 8, WHITE, (206, 17, 38), 0.35, WHITE)


def egypt_kingdom(f):
    f.rect(0, 0, W, H, (0, 128, 0))
    crescent(f, 40, 32, 16, WHITE, (0, 128, 0), 0.3)
    for (x, y) in ((52, 22), (56, 32), (52, 42)):
        star(f, x, y, 3.8, WHITE, turn=-math.pi / 2)


def egypt_uar(f):
    hbands(f, [(206, 17, 38), WHITE, BLACK])
    star(f, 36, 32, 6, (0, 122, 61))
    star(f, 60, 32, 6, (0, 122, 61))


def egypt(f):
    hbands(f, [(206, 17, 38), WHITE, BLACK])
    f.polygon([(48, 23), (54, 30), (52, 40), (44, 40), (42, 30)], (192, 160, 0))
    f.circle(48, 24, 3, (192, 160, 0))


def morocco_old(f):
    f.rect(0, 0, W, H, (193, 39, 45))


def morocco(f):
    f.rect(0, 0, W, H, (193, 39, 45))
    pts = star_points(48, 33, 15, 5, inner=15)
    order = [pts[i] for i in (0, 4, 8, 2, 6)]
    for a, b in zip(order, order[1:] + order[:1]):
        f.line(a[0], a[1], b[0], b[1], 2.6, (0, 98, 51))


def algeria(f):
    vbands(f, [(0, 98, 51), WHITE])
    crescent(f, 50, 32, 15, (210, 16, 52), WHITE, 0.32)
    star(f, 56, 32, 6, (210, 16, 52), turn=-math.pi / 2)


def tunisia(f):
    f.rect(0, 0, W, H, (231, 0, 19))
    f.circle(48, 32, 16, WHITE)
    crescent(f, 46, 32, 12, (231, 0, 19), WHITE, 0.3)
    star(f, 52, 32, 5.5, (231, 0, 19), turn=-math.pi / 2)


def libya(f):
    hbands(f, [(231, 0, 19), BLACK, (35, 158, 70)], [1, 2, 1])
    crescent(f, 46, 32, 9, WHITE, BLACK, 0.32)
    star(f, 54, 32, 4, WHITE, turn=-math.pi / 2)


def sudan(f):
    hbands(f, [(0, 114, 187), (253, 221, 0), (0, 146, 63)])


def sudan_condominium(f):
    union_jack(f, 0, 0, 48, H)
    f.rect(48, 0, W, H, (0, 128, 0))
    crescent(f, 70, 32, 10, WHITE, (0, 128, 0), 0.3)


def ethiopia(f):
    hbands(f, [(7, 137, 48), (252, 221, 9), (218, 18, 26)])


def kenya(f):
    hbands(f, [BLACK, WHITE, (187, 0, 0), WHITE, (0, 102, 0)], [6, 1, 8, 1, 6])
    f.shape([[(48 + 8 * math.sin(a), 32 - 17 * math.cos(a)) for a in [2 * math.pi * k / 40 for k in range(40)]]],
            (187, 0, 0))
    f.shape([[(48 + 5 * math.sin(a), 32 - 14 * math.cos(a)) for a in [2 * math.pi * k / 40 for k in range(40)]]], BLACK)
    f.rect(47, 16, 49, 48, WHITE)


def tanzania(f):
    f.polygon([(0, 0), (W, 0), (0, H)], (30, 181, 58))
    f.polygon([(W, 0), (W, H), (0, H)], (0, 163, 221))
    f.line(0, H + 4, W, -4, 22, (252, 209, 22))
    f.line(0, H + 4, W, -4, 15, BLACK)


def uganda(f):
    stripes(f, 6, BLACK, (252, 220, 4))
    for i in (2, 5):
        f.rect(0, H * i / 6, W, H * (i + 1) / 6, (217, 0, 0))
    f.circle(48, 32, 12, WHITE)
    f.rect(44, 26, 52, 36, (90, 90, 90))
    f.circle(50, 24, 3, (217, 0, 0))


def nigeria(f):
    vbands(f, [(0, 135, 81), WHITE, (0, 135, 81)])


def ghana(f):
    hbands(f, [(206, 17, 38), (252, 209, 22), (0, 107, 63)])
    star(f, 48, 32, 10, BLACK)


def senegal(f):
    vbands(f, [(0, 133, 63), (253, 239, 66), (227, 27, 35)])
    star(f, 48, 32, 8, (0, 133, 63))


def ivory_coast(f):
    vbands(f, [(247, 127, 0), WHITE, (0, 158, 96)])


def congo_free_state(f):
    f.rect(0, 0, W, H, (0, 38, 150))
    star(f, 48, 32, 14, (255, 206, 0))


def congo_1960(f):
    f.rect(0, 0, W, H, (0, 127, 255))
    star(f, 48, 32, 12, (247, 214, 24))
    for i in range(6):
        star(f, 6, 5 + i * 10.8, 3.6, (247, 214, 24))


def zaire(f):
    f.rect(0, 0, W, H, (0, 146, 63))
    f.circle(48, 32, 16, (252, 209, 22))
    f.line(44, 42, 52, 22, 4, (140, 80, 30))
    f.circle(53, 20, 4, (206, 17, 38))


def dr_congo(f):
    f.rect(0, 0, W, H, (0, 127, 255))
    f.line(-4, H + 2, W + 4, -2, 20, (247, 214, 24))
    f.line(-4, H + 2, W + 4, -2, 14, (206, 16, 33))
    star(f, 18, 14, 9, (247, 214, 24))


def angola(f):
    hbands(f, [(204, 9, 47), BLACK])
    f.shape([[(48 + 11 * math.cos(a), 32 - 11 * math.sin(a)) for a in [math.pi * (0.05 + 1.3 * k / 20) for k in range(21)]]
             + [(48 + 8 * math.cos(a), 32 - 8 * math.sin(a)) for a in [math.pi * (1.35 - 1.3 * k / 20) for k in range(21)]]],
            (255, 203, 0))
    f.line(40, 40, 56, 24, 2.6, (255, 203, 0))
    star(f, 47, 30, 3, (255, 203, 0))


def transvaal(f):
    hbands(f, [RED, WHITE, (0, 38, 120)])
    f.rect(0, 0, 24, H, (0, 122, 61))


def south_africa_1928(f):
    hbands(f, [(255, 102, 0), WHITE, (0, 36, 125)])
    union_jack(f, 34, 26, 44, 38)
    f.rect(46, 26, 50, 38, (255, 102, 0))
    transvaal_small = [(52, 26, 62, 38)]
    for (x0, y0, x1, y1) in transvaal_small:
        f.rect(x0, y0, x1, y0 + 4, RED)
        f.rect(x0, y0 + 4, x1, y0 + 8, WHITE)
        f.rect(x0, y0 + 8, x1, y1, (0, 36, 125))
        f.rect(x0, y0, x0 + 3, y1, (0, 122, 61))


def south_africa(f):
    f.rect(0, 0, W, 32, (224, 60, 49))
    f.rect(0, 32, W, H, (0, 20, 137))
    f.polygon([(0, -6), (40, 20), (W, 20), (W, 44), (40, 44), (0, H + 6)], WHITE)
    f.polygon([(0, 2), (34, 25), (W, 25), (W, 39), (34, 39), (0, H - 2)], (0, 119, 73))
    f.polygon([(0, 8), (30, 32), (0, H - 8)], (255, 184, 28))
    f.polygon([(0, 12), (25, 32), (0, H - 12)], BLACK)


def zimbabwe(f):
    stripes(f, 7, (49, 144, 71), (255, 210, 0))
    for i in (2, 4):
        f.rect(0, H * i / 7, W, H * (i + 1) / 7, (215, 34, 39))
    f.rect(0, H * 3 / 7, W, H * 4 / 7, BLACK)
    f.polygon([(0, 0), (38, 32), (0, H)], BLACK)
    f.polygon([(0, 2), (35, 32), (0, H - 2)], WHITE)
    star(f, 12, 32, 7, (215, 34, 39))
    f.rect(10, 28, 15, 36, (255, 210, 0))


def zambia(f):
    f.rect(0, 0, W, H, (25, 138, 0))
    for i, c in enumerate(((222, 32, 16), BLACK, (239, 125, 0))):
        f.rect(60 + i * 12, 26, 72 + i * 12, H, c)
    f.polygon([(68, 14), (78, 8), (88, 14), (80, 16), (78, 22), (76, 16)], (239, 125, 0))


def mozambique(f):
    hbands(f, [(0, 150, 57), BLACK, (252, 225, 0)])
    f.rect(0, 20, W, 22, WHITE)
    f.rect(0, 42, W, 44, WHITE)
    f.polygon([(0, 0), (40, 32), (0, H)], (210, 16, 52))
    star(f, 14, 32, 8, (252, 225, 0))


def madagascar(f):
    f.rect(32, 0, W, 32, (252, 61, 50))
    f.rect(32, 32, W, H, (0, 126, 58))


def australia(f):
    ensign(f, NAVY)
    star(f, 24, 48, 8, WHITE, 7)
    southern_cross(f, WHITE, None, 3.6)
    star(f, 79, 37, 2, WHITE)


def new_zealand(f):
    ensign(f, NAVY)
    southern_cross(f, (204, 20, 43), WHITE, 3.2)


def fiji(f):
    f.rect(0, 0, W, H, (104, 191, 229))
    union_jack(f, 0, 0, 48, 32)
    shield(f, 72, 34, 18, 22, WHITE)
    f.rect(63, 23, 81, 29, (206, 17, 38))
    f.rect(71, 29, 73, 45, (206, 17, 38))


def papua_new_guinea(f):
    f.polygon([(0, 0), (W, 0), (W, H)], (206, 17, 38))
    f.polygon([(0, 0), (W, H), (0, H)], BLACK)
    for (x, y, r) in ((16, 34, 3.2), (24, 44, 3.2), (10, 48, 2.6), (18, 56, 3.2), (24, 36, 1.8)):
        star(f, x, y, r, WHITE)
    f.polygon([(56, 16), (78, 8), (86, 14), (72, 20), (80, 30), (64, 22)], (252, 209, 22))


def canada_red_ensign(f):
    ensign(f, (200, 16, 46), lambda f, x, y: (shield(f, x, y, 18, 22, WHITE), shield(f, x, y, 15, 19, (200, 16, 46)),
                                               f.rect(x - 7.5, y - 9.5, x + 7.5, y - 3, (240, 180, 20)),
                                               maple_leaf(f, x, y + 3, 5, (0, 120, 60))))


def canada(f):
    vbands(f, [(216, 6, 33), WHITE, (216, 6, 33)], [1, 2, 1])
    maple_leaf(f, 48, 33, 15, (216, 6, 33))


def jamaica(f):
    f.rect(0, 0, W, H, (0, 155, 58))
    f.polygon([(0, 0), (48, 32), (0, H)], BLACK)
    f.polygon([(W, 0), (48, 32), (W, H)], BLACK)
    f.line(0, 0, W, H, 9, (254, 209, 0))
    f.line(0, H, W, 0, 9, (254, 209, 0))


def colonial(colour, inner, mark=None, field=NAVY):
    """A British colony's ensign with its badge: a ring, its ground and a simple mark."""
    return lambda f: ensign(f, field, badge_disc(colour, inner, mark))


def mark_star(colour, points=5):
    return lambda f, x, y: star(f, x, y, 6.5, colour, points)


def mark_cross(colour):
    return lambda f, x, y: (f.rect(x - 1.5, y - 7, x + 1.5, y + 7, colour), f.rect(x - 7, y - 1.5, x + 7, y + 1.5, colour))


def mark_shield(colour, inner=None):
    def draw(f, x, y):
        shield(f, x, y, 11, 14, colour)
        if inner:
            shield(f, x, y + 1, 6, 8, inner)
    return draw


def mark_animal(colour):
    """An animal of the colony's badge, as the silhouette a flag this size can show."""
    def draw(f, x, y):
        f.rect(x - 6, y - 2, x + 4, y + 3, colour)
        f.circle(x + 5, y - 3, 2.6, colour)
        for dx in (-5.5, -2.5, 1, 3):
            f.rect(x + dx, y + 3, x + dx + 1.4, y + 6.5, colour)
    return draw


def mark_ship(colour):
    def draw(f, x, y):
        f.polygon([(x - 7, y + 2), (x + 7, y + 2), (x + 5, y + 6), (x - 5, y + 6)], colour)
        f.polygon([(x - 1, y - 7), (x - 1, y + 1), (x - 6, y + 1)], colour)
        f.polygon([(x + 1, y - 6), (x + 1, y + 1), (x + 6, y + 1)], colour)
    return draw


# Each nation's designs in order: (first year, first month, design key, drawing). The
# first design's file is flag_<nation>.png, the file name older saves keep.
DESIGNS = {
    "United States": [(0, 0, None, united_states)],
    "US Philippines": [(0, 0, None, united_states)],
    "Canada": [(0, 0, None, canada_red_ensign), (1965, 2, "1965", canada)],
    "Mexico": [(0, 0, None, mexico)], "Cuba": [(0, 0, None, cuba)], "Guatemala": [(0, 0, None, guatemala)],
    "Colombia": [(0, 0, None, colombia)], "Panama": [(0, 0, None, panama)],
    "British Jamaica": [(0, 0, None, colonial(WHITE, WHITE, mark_cross((200, 16, 46))))],
    "Jamaica": [(0, 0, None, jamaica)],
    "United Kingdom": [(0, 0, None, union_jack)],
    "Ireland": [(0, 0, None, ireland)], "Irish Free State": [(0, 0, None, ireland)],
    "France": [(0, 0, None, france)],
    "Germany": [(0, 0, None, germany_empire), (1919, 8, "1919", germany), (1933, 3, "1933", germany_empire),
                (1990, 10, "1990", germany)],
    "West Germany": [(0, 0, None, germany)],
    "East Germany": [(0, 0, None, germany), (1959, 10, "1959", east_germany_1959)],
    "Austria-Hungary": [(0, 0, None, austria_hungary)], "Austria": [(0, 0, None, austria)],
    "Hungary": [(0, 0, None, hungary)], "Czechoslovakia": [(0, 0, None, czechoslovakia)],
    "Czech Republic": [(0, 0, None, czechoslovakia)],
    "Italy": [(0, 0, None, italy_kingdom), (1946, 6, "1946", italy)],
    "Italian Libya": [(0, 0, None, italy_kingdom)], "British Tripolitania": [(0, 0, None, union_jack)],
    "Spain": [(0, 0, None, spain), (1931, 4, "1931", spain_republic), (1939, 4, "1939", spain_1939),
              (1981, 12, "1981", spain_1981)],
    "Portugal": [(0, 0, None, portugal_monarchy), (1910, 10, "1910", portugal)],
    "Portuguese Angola": [(0, 0, None, portugal_monarchy), (1910, 10, "1910", portugal)],
    "Portuguese East Africa": [(0, 0, None, portugal_monarchy), (1910, 10, "1910", portugal)],
    "Netherlands": [(0, 0, None, netherlands)], "Dutch East Indies": [(0, 0, None, netherlands)],
    "Belgium": [(0, 0, None, belgium)], "Denmark": [(0, 0, None, denmark)],
    "Sweden": [(0, 0, None, sweden)], "Sweden-Norway": [(0, 0, None, sweden_norway)],
    "Norway": [(0, 0, None, norway)],
    "Russian Empire": [(0, 0, None, russia)], "Russia": [(0, 0, None, russia)],
    "Finland": [(0, 0, None, finland)], "Poland": [(0, 0, None, poland)],
    "Soviet Union": [(0, 0, None, soviet)], "Ukraine": [(0, 0, None, ukraine)],
    "Uzbekistan": [(0, 0, None, uzbekistan)],
    "Greece": [(0, 0, None, greece)],
    "Romania": [(0, 0, None, romania), (1948, 1, "1948", lambda f: romania(f, True)), (1990, 1, "1990", romania)],
    "Serbia": [(0, 0, None, serbia)], "Yugoslavia": [(0, 0, None, yugoslavia)],
    "Switzerland": [(0, 0, None, switzerland)],
    "Ottoman Empire": [(0, 0, None, ottoman)], "Turkey": [(0, 0, None, ottoman)],
    "Argentina": [(0, 0, None, argentina)], "Uruguay": [(0, 0, None, uruguay)], "Chile": [(0, 0, None, chile)],
    "Peru": [(0, 0, None, peru)], "Venezuela": [(0, 0, None, venezuela)], "Ecuador": [(0, 0, None, ecuador)],
    "Bolivia": [(0, 0, None, bolivia)], "Paraguay": [(0, 0, None, paraguay)], "Brazil": [(0, 0, None, brazil)],
    "British Guiana": [(0, 0, None, colonial(WHITE, SKY, mark_ship(BROWN)))],
    "Guyana": [(0, 0, None, guyana)],
    "Egypt": [(0, 0, None, egypt_khedivate), (1923, 12, "1923", egypt_kingdom), (1958, 2, "1958", egypt_uar),
              (1984, 10, "1984", egypt)],
    "Morocco": [(0, 0, None, morocco_old), (1956, 3, "1956", morocco)],
    "French Morocco": [(0, 0, None, morocco)],
    "French Algeria": [(0, 0, None, france)], "Algeria": [(0, 0, None, algeria)],
    "French Tunisia": [(0, 0, None, tunisia)], "Tunisia": [(0, 0, None, tunisia)],
    "Libya": [(0, 0, None, libya)],
    "Anglo-Egyptian Sudan": [(0, 0, None, sudan_condominium)], "Sudan": [(0, 0, None, sudan)],
    "Ethiopia": [(0, 0, None, ethiopia)],
    "British East Africa": [(0, 0, None, colonial(WHITE, WHITE, mark_animal((200, 16, 46))))],
    "Kenya Colony": [(0, 0, None, colonial(WHITE, WHITE, mark_animal((200, 16, 46))))],
    "Kenya": [(0, 0, None, kenya)],
    "German East Africa": [(0, 0, None, germany_empire)],
    "Tanganyika Territory": [(0, 0, None, colonial(WHITE, WHITE, mark_animal(BROWN), (200, 16, 46)))],
    "Tanzania": [(0, 0, None, tanzania)],
    "Uganda Protectorate": [(0, 0, None, colonial(WHITE, YELLOW, mark_animal((90, 90, 90))))],
    "Uganda": [(0, 0, None, uganda)],
    "British Nigeria": [(0, 0, None, colonial((200, 16, 46), (200, 16, 46), mark_star((0, 120, 60), 6)))],
    "Nigeria": [(0, 0, None, nigeria)],
    "Gold Coast": [(0, 0, None, colonial(WHITE, GOLD, mark_animal(BLACK)))], "Ghana": [(0, 0, None, ghana)],
    "French West Africa": [(0, 0, None, france)], "Senegal": [(0, 0, None, senegal)],
    "Ivory Coast": [(0, 0, None, ivory_coast)],
    "Congo Free State": [(0, 0, None, congo_free_state)], "Belgian Congo": [(0, 0, None, congo_free_state)],
    "Congo": [(0, 0, None, congo_1960)], "Zaire": [(0, 0, None, zaire)], "DR Congo": [(0, 0, None, dr_congo)],
    "Angola": [(0, 0, None, angola)],
    "South African Republic": [(0, 0, None, transvaal)],
    "Transvaal Colony": [(0, 0, None, colonial(WHITE, (0, 122, 61), mark_animal(GOLD)))],
    "Cape Colony": [(0, 0, None, colonial(WHITE, WHITE, mark_shield((200, 16, 46), GOLD)))],
    "Natal Colony": [(0, 0, None, colonial(WHITE, WHITE, mark_animal(BROWN)))],
    "South Africa": [(0, 0, None, lambda f: ensign(f, (200, 16, 46), badge_disc(WHITE, WHITE, mark_shield(GOLD, (0, 122, 61))))),
                     (1928, 5, "1928", south_africa_1928), (1994, 4, "1994", south_africa)],
    "Southern Rhodesia": [(0, 0, None, colonial(WHITE, WHITE, mark_shield((0, 122, 61), GOLD)))],
    "Zimbabwe": [(0, 0, None, zimbabwe)],
    "Northern Rhodesia": [(0, 0, None, colonial(WHITE, WHITE, mark_shield(BLACK, WHITE)))],
    "Zambia": [(0, 0, None, zambia)],
    "Mozambique": [(0, 0, None, mozambique)],
    "French Madagascar": [(0, 0, None, france)], "Madagascar": [(0, 0, None, madagascar)],
    "Japan": [(0, 0, None, japan)], "Japanese Korea": [(0, 0, None, japan)],
    "Japanese Taiwan": [(0, 0, None, japan)],
    "Korea": [(0, 0, None, taegukgi)], "South Korea": [(0, 0, None, taegukgi)],
    "North Korea": [(0, 0, None, north_korea)],
    "Qing China": [(0, 0, None, qing)],
    "China": [(0, 0, None, lambda f: hbands(f, [RED, YELLOW, (0, 80, 170), WHITE, BLACK])),
              (1928, 12, "1928", roc)],
    "Taiwan": [(0, 0, None, roc)], "People's Republic of China": [(0, 0, None, prc)],
    "British Hong Kong": [(0, 0, None, colonial(WHITE, SKY, mark_ship(BROWN)))],
    "Philippines": [(0, 0, None, philippines)],
    "Siam": [(0, 0, None, siam), (1917, 9, "1917", thailand)], "Thailand": [(0, 0, None, thailand)],
    "French Indochina": [(0, 0, None, france)],
    "North Vietnam": [(0, 0, None, vietnam)], "South Vietnam": [(0, 0, None, south_vietnam)],
    "Vietnam": [(0, 0, None, vietnam)],
    "Straits Settlements": [(0, 0, None, colonial(WHITE, WHITE, mark_shield((200, 16, 46), GOLD)))],
    "Colony of Singapore": [(0, 0, None, colonial(WHITE, WHITE, mark_animal((200, 16, 46))))],
    "Singapore": [(0, 0, None, singapore)],
    "Federated Malay States": [(0, 0, None, malay_states)],
    "Federation of Malaya": [(0, 0, None, malaya)], "Malaya": [(0, 0, None, malaya)],
    "Malaysia": [(0, 0, None, malaysia)],
    "Indonesia": [(0, 0, None, indonesia)],
    "British India": [(0, 0, None, british_india)],
    "British Burma": [(0, 0, None, colonial(WHITE, GOLD, mark_animal((0, 90, 160))))],
    "Burma": [(0, 0, None, burma), (1974, 1, "1974", myanmar_1974)],
    "Myanmar": [(0, 0, None, myanmar_1974), (2010, 10, "2010", myanmar)],
    "India": [(0, 0, None, india)], "Pakistan": [(0, 0, None, pakistan)],
    "Bangladesh": [(0, 0, None, bangladesh)],
    "British Ceylon": [(0, 0, None, colonial(WHITE, GOLD, mark_animal(BROWN)))],
    "Ceylon": [(0, 0, None, ceylon), (1951, 3, "1951", sri_lanka)], "Sri Lanka": [(0, 0, None, sri_lanka)],
    "Persia": [(0, 0, None, persia)], "Iran": [(0, 0, None, persia), (1980, 7, "1980", iran)],
    "Mandatory Iraq": [(0, 0, None, iraq_kingdom)],
    "Iraq": [(0, 0, None, iraq_kingdom), (1963, 7, "1963", iraq)],
    "French Mandate Syria": [(0, 0, None, france)],
    "Syria": [(0, 0, None, syria), (1980, 3, "1980", syria_1980)],
    "French Mandate Lebanon": [(0, 0, None, lebanon_mandate)], "Lebanon": [(0, 0, None, lebanon)],
    "Mandatory Palestine": [(0, 0, None, palestine_mandate)], "Israel": [(0, 0, None, israel)],
    "Emirate of Nejd": [(0, 0, None, nejd)], "Saudi Arabia": [(0, 0, None, saudi)],
    "Kuwait": [(0, 0, None, kuwait_old), (1961, 9, "1961", kuwait)],
    "Afghanistan": [(0, 0, None, afghanistan_old), (1928, 1, "1928", afghanistan)],
    "Australian Colonies": [(0, 0, None, colonial(WHITE, WHITE, mark_cross(NAVY)))],
    "Australia": [(0, 0, None, australia)], "New Zealand": [(0, 0, None, new_zealand)],
    "Fiji Colony": [(0, 0, None, colonial(WHITE, WHITE, mark_shield((200, 16, 46), WHITE)))],
    "Fiji": [(0, 0, None, fiji)],
    "British New Guinea": [(0, 0, None, colonial(WHITE, WHITE, mark_animal(BROWN)))],
    "Territory of Papua": [(0, 0, None, colonial(WHITE, WHITE, mark_star(NAVY, 7)))],
    "Papua New Guinea": [(0, 0, None, papua_new_guinea)],
    "New Caledonia": [(0, 0, None, france)],
}


def slug(text):
    return "".join(c if c.isalnum() else "_" for c in text).strip("_")


def file_of(nation, key):
    return "flag_" + slug(nation) + ("_" + key if key else "") + ".png"


def design_at(nation, year, month=1):
    """The file of the nation's flag in force at the start of the given month."""
    if nation not in DESIGNS:
        raise SystemExit("flags: no design for %r" % nation)
    chosen = DESIGNS[nation][0]
    for entry in DESIGNS[nation]:
        if (entry[0], entry[1]) <= (year, month):
            chosen = entry
    return file_of(nation, chosen[2])


def changes():
    """(year, month, nation, file) of every design that follows another under one name."""
    return [(y, m, nation, file_of(nation, key)) for nation, rows in sorted(DESIGNS.items())
            for (y, m, key, _) in rows[1:]]


def pictures():
    """Every flag picture by file name, each framed by a thin darker edge so that a pale
    flag stands apart from a pale window."""
    out = {}
    for nation, rows in sorted(DESIGNS.items()):
        for (_, _, key, draw) in rows:
            f = Canvas(W, H, WHITE)
            draw(f)
            for x0, y0, x1, y1 in ((0, 0, W, 1), (0, H - 1, W, H), (0, 0, 1, H), (W - 1, 0, W, H)):
                f.rect(x0, y0, x1, y1, (40, 40, 48), 0.6)
            out[file_of(nation, key)] = f
    return out
