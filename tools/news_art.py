"""The newspaper's pictures as drawn scenes, 256 x 128: a factory, a car, a race, a
crowd, an office, a court, the markets, the news of the history (wars, peace, new
nations, oil, roads, science, disasters), the award trophies, the magazine covers and
the small action pictures of the report pages. No picture carries words: the page's
own texts name what it shows.
"""
import hashlib
import math

from drawing import Canvas, circle_points, mix, shade
from emblems import trail

W, H = 256, 128
SKY_DAY, SKY_LOW = (150, 190, 225), (225, 232, 236)
GROUND = (118, 128, 104)
BRICK, STEEL, SOOT = (150, 72, 52), (120, 128, 138), (60, 60, 64)
CREAM, INK, WHITE = (236, 228, 208), (34, 34, 40), (255, 255, 255)


def rng(key):
    """Stable pseudo-random numbers in [0, 1) for a picture's name."""
    state = [int(hashlib.sha1(key.encode("utf-8")).hexdigest()[:12], 16)]

    def nxt():
        state[0] = (state[0] * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (state[0] >> 11) / float(1 << 53)
    return nxt


# ---------------------------------------------------------------- pieces

def sky(c, top=SKY_DAY, low=SKY_LOW, horizon=92):
    c.vertical_gradient(0, horizon, top, low)
    c.rect(0, horizon, W, H, GROUND)


def cloud(c, x, y, s, colour=(250, 250, 250), alpha=0.85):
    for dx, dy, r in ((0, 0, 9), (10, -4, 11), (22, 0, 9), (11, 4, 8)):
        c.circle(x + dx * s, y + dy * s, r * s, colour, alpha)


def smoke(c, x, y, n, colour=(90, 90, 96), drift=1.0):
    for k in range(n):
        c.circle(x + k * 6 * drift, y - k * 7, 5 + k * 1.6, colour, 0.55)


def factory(c, x, base, w, chimneys=2, colour=BRICK, lit=False):
    roof_h = 12
    c.rect(x, base - 34, x + w, base, colour)
    teeth = int(w // 22)
    for k in range(teeth):  # a saw-tooth roof of north lights
        x0 = x + k * w / teeth
        c.polygon([(x0, base - 34), (x0 + w / teeth * 0.75, base - 34 - roof_h), (x0 + w / teeth, base - 34)],
                  shade(colour, 0.8))
        c.rect(x0 + w / teeth * 0.72, base - 34 - roof_h, x0 + w / teeth * 0.8, base - 34, (200, 215, 225))
    for k in range(max(1, int(w // 16))):
        wx = x + 6 + k * 16
        if wx + 8 < x + w:
            c.rect(wx, base - 26, wx + 8, base - 14, (250, 220, 120) if lit else (70, 84, 100))
    for k in range(chimneys):
        cx = x + w * (0.2 + 0.6 * k / max(1, chimneys - 1)) if chimneys > 1 else x + w * 0.7
        c.rect(cx - 3.5, base - 34 - roof_h - 30, cx + 3.5, base - 34, shade(colour, 0.7))
        c.rect(cx - 4.5, base - 34 - roof_h - 32, cx + 4.5, base - 34 - roof_h - 28, SOOT)
    return [(x + w * (0.2 + 0.6 * k / max(1, chimneys - 1)) if chimneys > 1 else x + w * 0.7, base - 34 - roof_h - 34)
            for k in range(chimneys)]


def car(c, x, base, s=1.0, colour=(170, 30, 40), era=1950, facing=1):
    """A side view of a car of its era: tall and open early, low and long later."""
    def px(dx):
        return x + dx * s * facing
    wheel_r = (7 if era < 1930 else 6) * s
    if era < 1925:
        body = [(px(-26), base - 8 * s), (px(26), base - 8 * s), (px(26), base - 17 * s), (px(12), base - 17 * s),
                (px(8), base - 26 * s), (px(-6), base - 26 * s), (px(-8), base - 17 * s), (px(-26), base - 17 * s)]
        c.polygon(body, colour)
        c.rect(min(px(-6), px(8)), base - 34 * s, max(px(-6), px(8)), base - 32 * s, INK)
        c.line(px(-5), base - 26 * s, px(-5), base - 33 * s, 1.2 * s, INK)
        c.line(px(7), base - 26 * s, px(7), base - 33 * s, 1.2 * s, INK)
    elif era < 1960:
        body = [(px(-30), base - 7 * s), (px(30), base - 7 * s), (px(32), base - 14 * s), (px(18), base - 17 * s),
                (px(10), base - 27 * s), (px(-12), base - 27 * s), (px(-20), base - 17 * s), (px(-30), base - 15 * s)]
        c.polygon(body, colour)
        c.polygon([(px(8), base - 18 * s), (px(0), base - 25 * s), (px(-10), base - 25 * s), (px(-16), base - 18 * s)],
                  (190, 215, 230))
    else:
        body = [(px(-34), base - 6 * s), (px(34), base - 6 * s), (px(35), base - 13 * s), (px(16), base - 15 * s),
                (px(6), base - 23 * s), (px(-16), base - 23 * s), (px(-26), base - 15 * s), (px(-35), base - 13 * s)]
        c.polygon(body, colour)
        c.polygon([(px(5), base - 16 * s), (px(-2), base - 21 * s), (px(-14), base - 21 * s), (px(-21), base - 16 * s)],
                  (190, 215, 230))
    c.line(px(-30), base - 10 * s, px(30), base - 10 * s, 1.0 * s, shade(colour, 0.7))
    for dx in (-18, 18):
        c.circle(px(dx), base - wheel_r + 1, wheel_r, INK)
        c.circle(px(dx), base - wheel_r + 1, wheel_r * 0.45, (180, 180, 186))


def person(c, x, base, h=26, colour=(60, 64, 80), head=(226, 190, 160), arms_up=False):
    c.rect(x - h * 0.14, base - h * 0.62, x + h * 0.14, base - h * 0.12, colour)
    c.rect(x - h * 0.12, base - h * 0.14, x - h * 0.02, base, shade(colour, 0.7))
    c.rect(x + h * 0.02, base - h * 0.14, x + h * 0.12, base, shade(colour, 0.7))
    c.circle(x, base - h * 0.76, h * 0.13, head)
    if arms_up:
        c.line(x - h * 0.12, base - h * 0.58, x - h * 0.3, base - h * 0.95, h * 0.07, colour)
        c.line(x + h * 0.12, base - h * 0.58, x + h * 0.3, base - h * 0.95, h * 0.07, colour)


def crowd(c, base, n, r, height=24, arms=0.2, coats=None):
    coats = coats or [(60, 64, 80), (90, 60, 50), (50, 80, 70), (110, 100, 80), (70, 70, 110)]
    heads = [(226, 190, 160), (190, 140, 100), (150, 100, 70), (236, 206, 180)]
    for k in range(n):
        x = 8 + (W - 16) * (k + r() * 0.6) / n
        person(c, x, base + r() * 4, height * (0.85 + r() * 0.3), coats[int(r() * len(coats))],
               heads[int(r() * len(heads))], r() < arms)


def flames(c, x, base, w, h):
    for k in range(int(w // 8)):
        fx = x + 4 + k * 8
        fh = h * (0.6 + 0.4 * math.sin(k * 1.7) ** 2)
        c.polygon([(fx - 6, base), (fx, base - fh), (fx + 6, base)], (230, 90, 30))
        c.polygon([(fx - 3, base), (fx, base - fh * 0.6), (fx + 3, base)], (250, 200, 60))


def flag_on_pole(c, x, base, h, colours):
    c.line(x, base, x, base - h, 2, (90, 90, 90))
    for i, col in enumerate(colours):
        c.rect(x + 1, base - h + i * 18 / len(colours), x + 30, base - h + (i + 1) * 18 / len(colours), col)


def chart(c, x0, y0, x1, y1, rising, colour, r):
    c.rect(x0, y0, x1, y1, (250, 250, 246))
    for k in range(1, 5):
        c.line(x0, y0 + (y1 - y0) * k / 5, x1, y0 + (y1 - y0) * k / 5, 0.8, (200, 205, 210))
    pts, n = [], 12
    for k in range(n + 1):
        t = k / n
        trend = (1 - t) if rising else t
        y = y0 + 8 + (y1 - y0 - 16) * (0.15 + 0.7 * trend) + (r() - 0.5) * 10
        pts.append((x0 + 6 + (x1 - x0 - 12) * t, y))
    trail(c, pts, 3, colour)
    tip = pts[-1]
    if rising:
        c.polygon([(tip[0] + 2, tip[1] - 10), (tip[0] + 8, tip[1] + 4), (tip[0] - 6, tip[1] + 2)], colour)
    else:
        c.polygon([(tip[0] + 2, tip[1] + 10), (tip[0] + 8, tip[1] - 4), (tip[0] - 6, tip[1] - 2)], colour)


def coins(c, x, base, n, r):
    for k in range(n):
        cx = x + k * 9 + r() * 3
        for j in range(int(2 + r() * 5)):
            c.circle(cx, base - j * 4, 5, (212, 170, 40))
            c.ring(cx, base - j * 4, 5, 4, (160, 120, 20))


def trophy(c, cx, base, s, colour=(220, 180, 40)):
    c.rect(cx - 16 * s, base - 8 * s, cx + 16 * s, base, (80, 50, 30))
    c.rect(cx - 4 * s, base - 22 * s, cx + 4 * s, base - 8 * s, colour)
    c.polygon([(cx - 20 * s, base - 58 * s), (cx + 20 * s, base - 58 * s), (cx + 12 * s, base - 30 * s),
               (cx, base - 22 * s), (cx - 12 * s, base - 30 * s)], colour)
    c.ring(cx - 20 * s, base - 46 * s, 8 * s, 5 * s, colour)
    c.ring(cx + 20 * s, base - 46 * s, 8 * s, 5 * s, colour)
    c.polygon([(cx - 8 * s, base - 56 * s), (cx - 3 * s, base - 56 * s), (cx - 6 * s, base - 32 * s)],
              mix(colour, (255, 255, 255), 0.5))


def laurel(c, cx, cy, r, colour):
    for side in (-1, 1):
        for k in range(7):
            a = math.pi * (0.6 + 0.8 * k / 6)
            x, y = cx + side * r * math.cos(a - math.pi / 2) * -1, cy + r * math.sin(a - math.pi / 2) * -1
            c.polygon([(x, y), (x + side * 7, y - 3), (x + side * 3, y + 5)], colour)


# ---------------------------------------------------------------- scenes

def scene_factory(name, era=1930, fire=False, bomb=False, strike=False, lit=False):
    r = rng(name)
    c = Canvas(W, H)
    dusk = fire or bomb
    sky(c, (70, 60, 80) if dusk else SKY_DAY, (200, 120, 90) if dusk else SKY_LOW)
    if not dusk:
        cloud(c, 20 + r() * 60, 20 + r() * 10, 0.8)
    tops = factory(c, 40 + r() * 20, 96, 150 + r() * 30, 2 + int(r() * 2), BRICK if era < 1960 else (150, 150, 150), lit)
    for x, y in tops:
        smoke(c, x, y, 4, (70, 70, 76) if dusk else (150, 150, 156))
    c.rect(0, 96, W, H, (96, 96, 96))
    if fire:
        flames(c, 50 + r() * 20, 66, 120, 30 + r() * 14)
        smoke(c, 110, 50, 5, (40, 40, 44), 1.4)
    if bomb:
        for k in range(3):
            x = 40 + r() * 170
            c.circle(x, 70 + r() * 20, 12 + r() * 8, (250, 180, 70), 0.8)
            c.circle(x, 70 + r() * 20, 6, (255, 240, 200))
        for k in range(6):
            c.polygon([(30 + k * 36, 96), (38 + k * 36, 86), (46 + k * 36, 96)], (70, 62, 58))
    if strike:
        crowd(c, 124, 14, r, 26, 0.6)
        for k in range(4):  # their placards
            x = 30 + k * 55 + r() * 10
            c.line(x, 120, x, 92, 1.6, (110, 80, 50))
            c.rect(x - 11, 84, x + 11, 96, (245, 240, 225))
    else:
        car(c, 200, 118, 0.8, (40 + int(r() * 150), 40, 40 + int(r() * 100)), era)
    return c


def scene_office(name):
    r = rng(name)
    c = Canvas(W, H)
    wall = [(200, 186, 160), (170, 186, 190), (196, 176, 150), (180, 170, 190)][int(r() * 4)]
    c.rect(0, 0, W, 92, wall)
    c.rect(0, 92, W, H, (120, 84, 60))
    c.rect(0, 90, W, 93, shade(wall, 0.7))
    # the window onto the city
    wx = 20 + r() * 30
    c.rect(wx, 14, wx + 70, 66, (150, 190, 220))
    for k in range(6):
        bx = wx + 4 + k * 11
        c.rect(bx, 36 - r() * 16, bx + 8, 66, (120, 130, 150))
    c.rect(wx + 33, 14, wx + 37, 66, (90, 70, 50))
    c.rect(wx, 38, wx + 70, 42, (90, 70, 50))
    c.rect(wx - 3, 11, wx + 73, 14, (90, 70, 50))
    c.rect(wx - 3, 66, wx + 73, 69, (90, 70, 50))
    # a chart on the wall
    chart(c, 150 + r() * 20, 16, 226 + r() * 10, 58, r() < 0.7, (30, 120, 60), r)
    # the desk, the man behind it, his telephone and papers
    person(c, 136, 92, 44, [(40, 44, 60), (70, 50, 40), (50, 60, 50)][int(r() * 3)])
    c.rect(90, 80, 210, 86, (110, 70, 40))
    c.rect(96, 86, 204, 120, (130, 86, 52))
    c.rect(110, 74, 134, 80, (245, 245, 240))
    c.rect(160, 74, 172, 80, INK)
    c.circle(166, 73, 4, INK)
    return c


def scene_court(name):
    r = rng(name)
    c = Canvas(W, H)
    c.rect(0, 0, W, H, (180, 150, 110))
    for k in range(5):  # columns of the court
        x = 14 + k * 58
        c.rect(x, 10, x + 14, 104, (226, 218, 200))
        c.rect(x - 3, 6, x + 17, 12, (210, 200, 180))
    c.rect(0, 104, W, H, (100, 66, 44))
    # the scales of justice
    cx, top = 128, 26 + r() * 6
    tilt = (r() - 0.5) * 10
    c.line(cx, top, cx, 96, 3, (190, 150, 40))
    c.line(cx - 40, top + 6 + tilt, cx + 40, top + 6 - tilt, 3, (190, 150, 40))
    for side, dy in ((-1, tilt), (1, -tilt)):
        x = cx + side * 40
        c.line(x, top + 6 + dy, x - 10, top + 34 + dy, 1.2, (190, 150, 40))
        c.line(x, top + 6 + dy, x + 10, top + 34 + dy, 1.2, (190, 150, 40))
        c.shape([[(x - 14, top + 34 + dy), (x + 14, top + 34 + dy), (x, top + 42 + dy)]], (210, 170, 50))
    c.rect(cx - 14, 94, cx + 14, 100, (190, 150, 40))
    # the gavel
    gx = 190 + r() * 20
    c.rect(gx - 12, 100, gx + 12, 106, (90, 50, 30))
    c.line(gx - 16, 82, gx + 8, 96, 4, (120, 70, 40))
    c.rect(gx - 24, 74, gx - 8, 86, (120, 70, 40))
    return c


def scene_market(name, rising, depression=False, trade=None):
    r = rng(name)
    c = Canvas(W, H)
    if trade is not None:
        sky(c, SKY_DAY, SKY_LOW, 80)
        c.rect(0, 80, W, H, (50, 100, 150))
        for k in range(6):
            c.line(0, 90 + k * 6, W, 90 + k * 6, 0.8, (80, 130, 180))
        # a cargo ship with its crates
        c.polygon([(40, 96), (200, 96), (190, 112), (52, 112)], (60, 60, 70))
        c.rect(150, 70, 176, 96, (230, 230, 230))
        c.rect(160, 58, 166, 70, (200, 60, 40))
        for k in range(5):
            col = [(200, 80, 40), (40, 110, 170), (60, 140, 70), (200, 170, 40)][int(r() * 4)]
            c.rect(56 + k * 18, 82 if trade else 88, 72 + k * 18, 96, col)
        if not trade:  # a barrier across the harbour mouth
            c.line(0, 78, W, 78, 3, (200, 40, 40))
            for k in range(8):
                c.rect(k * 34, 70, k * 34 + 6, 86, (240, 240, 240))
        return c
    c.rect(0, 0, W, H, (32, 40, 52))
    chart(c, 16, 12, 160, 112, rising, (30, 150, 70) if rising else (200, 40, 40), r)
    if depression:
        for k in range(9):  # the queue for work
            person(c, 176 + k * 9, 120, 30, (70, 70, 74), (200, 170, 140))
    elif rising:
        coins(c, 176, 112, 7, r)
    else:
        for k in range(5):
            c.rect(176 + k * 14, 40 + r() * 40, 186 + k * 14, 112, (120, 60, 60))
    return c


def scene_city(name, boom):
    r = rng(name)
    c = Canvas(W, H)
    sky(c, (140, 190, 235) if boom else (130, 130, 140), SKY_LOW if boom else (170, 170, 170))
    for k in range(14):
        x = k * 19 + r() * 4
        top = 30 + r() * 50 if boom else 50 + r() * 36
        col = mix((110, 120, 140), (170, 160, 150), r())
        c.rect(x, top, x + 16, 92, col)
        for wy in range(int(top) + 4, 88, 8):
            c.rect(x + 3, wy, x + 7, wy + 4, (250, 230, 150) if boom and r() < 0.6 else (80, 90, 100))
            c.rect(x + 9, wy, x + 13, wy + 4, (250, 230, 150) if boom and r() < 0.6 else (80, 90, 100))
    c.rect(0, 92, W, H, (90, 90, 94))
    if boom:
        c.polygon([(150, 80), (226, 20), (214, 16), (240, 8), (234, 34), (224, 26), (156, 86)], (40, 170, 70))
        for k in range(3):
            car(c, 40 + k * 80, 120, 0.7, [(170, 30, 40), (40, 80, 160), (230, 200, 60)][k], 1960)
    else:
        c.polygon([(150, 20), (226, 80), (214, 84), (240, 92), (234, 66), (224, 74), (156, 14)], (200, 50, 50))
        for k in range(6):
            person(c, 30 + k * 16, 122, 26, (70, 70, 74))
    return c


def scene_showroom(name, crowd_in=True, defect=False, recall=False):
    r = rng(name)
    c = Canvas(W, H)
    c.rect(0, 0, W, 84, (230, 228, 220))
    c.rect(0, 84, W, H, (170, 160, 150))
    for k in range(4):
        c.rect(10 + k * 64, 10, 60 + k * 64, 70, (190, 215, 235))
        c.rect(10 + k * 64, 10, 60 + k * 64, 13, (160, 160, 170))
    colour = [(170, 30, 40), (40, 80, 160), (40, 120, 70), (230, 190, 40)][int(r() * 4)]
    if recall:  # a car up on the lift with a mechanic
        c.rect(70, 84, 186, 90, (200, 180, 40))
        c.rect(122, 90, 134, 120, (120, 120, 126))
        car(c, 128, 84, 1.4, colour, 1970)
        person(c, 60, 122, 32, (40, 70, 130))
        c.line(66, 104, 80, 92, 3, (150, 150, 156))
    elif defect:
        car(c, 128, 118, 1.6, colour, 1960)
        smoke(c, 170, 88, 5, (110, 110, 116))
        c.circle(100, 112, 9, (250, 180, 40), 0.8)
    else:
        car(c, 128, 112, 1.6, colour, 1960)
        if crowd_in:
            crowd(c, 126, 12, r, 28, 0.25)
    return c


def scene_handshake(name):
    r = rng(name)
    c = Canvas(W, H)
    c.rect(0, 0, W, H, (70, 90, 120))
    c.circle(128, 64, 70, (90, 110, 140))
    c.rect(20, 56, 110, 76, (40, 44, 60))
    c.rect(146, 56, 236, 76, (60, 50, 44))
    c.shape([circle_points(128, 66, 16)], (226, 190, 160))
    c.shape([circle_points(118, 62, 10)], (210, 170, 140))
    c.rect(100, 54, 110, 78, (245, 245, 245))
    c.rect(146, 54, 156, 78, (245, 245, 245))
    coins(c, 60, 118, 5, r)
    return c


def scene_history(kind, name):
    r = rng(name)
    c = Canvas(W, H)
    if kind == "war":
        sky(c, (90, 80, 80), (190, 130, 100))
        for k in range(4):
            c.circle(30 + k * 60 + r() * 20, 70 + r() * 10, 16 + r() * 10, (70, 64, 60), 0.7)
        c.polygon([(60, 100), (70, 88), (150, 88), (160, 100)], (80, 90, 60))  # a tank
        c.rect(90, 78, 130, 90, (80, 90, 60))
        c.line(130, 82, 176, 78, 4, (70, 80, 50))
        for k in range(5):
            c.circle(72 + k * 20, 102, 6, (40, 40, 40))
        c.polygon([(190, 30), (230, 26), (236, 30), (230, 34)], (60, 60, 66))  # and a plane
        c.polygon([(206, 22), (214, 30), (206, 38), (202, 30)], (60, 60, 66))
    elif kind == "peace":
        sky(c, (250, 200, 140), (255, 240, 210))
        c.circle(128, 92, 34, (255, 220, 120))
        c.rect(0, 92, W, H, (120, 150, 100))
        c.polygon([(100, 50), (128, 40), (160, 26), (146, 44), (172, 46), (136, 54), (120, 66)], WHITE)  # a dove
        c.circle(104, 48, 6, WHITE)
        c.line(96, 48, 86, 52, 1.4, (80, 140, 60))
        crowd(c, 126, 12, r, 22, 0.6)
    elif kind == "nation":
        sky(c)
        for k in range(3):
            colours = [[(200, 30, 40), WHITE, (30, 60, 150)], [(0, 120, 60), WHITE, (220, 120, 30)],
                       [(250, 200, 40), (0, 120, 60), (200, 30, 40)]][k]
            flag_on_pole(c, 60 + k * 68, 90, 70 - k * 8, colours)
        crowd(c, 126, 16, r, 22, 0.5)
    elif kind == "oil":
        sky(c, (210, 170, 120), (240, 220, 190))
        c.rect(0, 92, W, H, (190, 160, 110))
        for k, x in enumerate((60, 150)):
            trail(c, [(x - 16, 92), (x, 20), (x + 16, 92)], 2.4, (60, 50, 40))
            for y in (40, 60, 80):
                c.line(x - 16 + (92 - y) / 72 * 16, y, x + 16 - (92 - y) / 72 * 16, y, 1.4, (60, 50, 40))
        for k in range(3):
            c.rect(190 + k * 18, 92, 204 + k * 18, 116, [(40, 40, 44), (180, 40, 40), (40, 40, 44)][k])
        c.circle(100, 40, 10, (30, 30, 30), 0.6)
    elif kind == "roads":
        sky(c, SKY_DAY, SKY_LOW, 60)
        c.rect(0, 60, W, H, (110, 140, 90))
        c.polygon([(110, 60), (146, 60), (256, 128), (0, 128)], (80, 80, 84))
        for k in range(5):
            y = 64 + k * 13
            wd = 1 + k * 1.2
            c.rect(128 - wd, y, 128 + wd, y + 4 + k * 2, (250, 250, 250))
        car(c, 80, 118, 1.1, (40, 80, 160), 1960)
        car(c, 170, 96, 0.7, (170, 30, 40), 1960, -1)
    elif kind == "science":
        c.vertical_gradient(0, H, (10, 14, 40), (40, 50, 100))
        for k in range(30):
            c.circle(r() * W, r() * 90, 0.8 + r(), WHITE)
        c.circle(200, 40, 18, (230, 230, 220))
        c.polygon([(120, 20), (130, 40), (130, 90), (110, 90), (110, 40)], (230, 230, 236))  # a rocket
        c.polygon([(110, 76), (98, 96), (110, 90)], (200, 40, 40))
        c.polygon([(130, 76), (142, 96), (130, 90)], (200, 40, 40))
        flames(c, 108, 112, 24, 20)
        c.rect(0, 112, W, H, (60, 60, 64))
    elif kind == "disaster":
        sky(c, (120, 110, 100), (190, 170, 150))
        for k in range(8):
            x = k * 32 + r() * 6
            top = 40 + r() * 30
            c.polygon([(x, 96), (x, top), (x + 12, top + 8 + r() * 10), (x + 26, top - 4), (x + 26, 96)],
                      mix((140, 130, 120), (100, 90, 84), r()))
        c.rect(0, 96, W, H, (110, 96, 84))
        trail(c, [(20, 108), (60, 114), (90, 104), (130, 118), (170, 106), (220, 116)], 2.4, (40, 30, 26))
        smoke(c, 150, 60, 5, (80, 76, 74))
    elif kind == "boom":
        return scene_city(name, True)
    elif kind == "crash":
        return scene_market(name, False)
    return c



def scene_race(name):
    r = rng(name)
    c = Canvas(W, H)
    sky(c, SKY_DAY, SKY_LOW, 50)
    c.rect(0, 50, W, H, (90, 140, 80))
    for k in range(40):  # the stands
        c.rect(k * 6.4, 40, k * 6.4 + 5, 50, [(200, 60, 60), (60, 90, 160), (230, 200, 80), (240, 240, 240)][k % 4])
    c.polygon([(0, 74), (W, 66), (W, 112), (0, 122)], (70, 70, 74))
    for k in range(3):
        car(c, 60 + k * 70 + r() * 10, 110 - k * 10, 0.9, [(200, 30, 30), (30, 60, 160), (40, 140, 60)][k], 1960)
    for i in range(4):  # the chequered flag
        for j in range(3):
            c.rect(210 + i * 6, 10 + j * 6, 216 + i * 6, 16 + j * 6, INK if (i + j) % 2 else WHITE)
    c.line(210, 10, 206, 48, 2, (90, 90, 90))
    return c


def scene_award(name, tint):
    c = Canvas(W, H)
    c.vertical_gradient(0, H, tint, shade(tint, 0.45))
    c.circle(128, 64, 56, mix(tint, (255, 255, 255), 0.2), 0.5)
    laurel(c, 128, 60, 42, (230, 200, 90))
    trophy(c, 128, 116, 1.4)
    return c


def scene_cover(name, era):
    """A magazine cover of its era: a masthead band and a car of the day, no words."""
    r = rng(name)
    c = Canvas(W, H)
    paper = (236, 228, 208) if era < 1950 else (246, 246, 246)
    c.rect(0, 0, W, H, paper)
    band = [(160, 40, 40), (40, 70, 140), (30, 120, 90), (200, 140, 30)][int(r() * 4)]
    c.rect(8, 6, W - 8, 30, band)
    c.rect(12, 34, W - 12, 120, (170, 200, 225) if era >= 1950 else (200, 190, 160))
    c.rect(12, 96, W - 12, 120, (110, 110, 110))
    car(c, 128, 116, 2.2, [(180, 30, 40), (30, 60, 150), (230, 200, 50), (40, 40, 40)][int(r() * 4)], era)
    return c


def icon(kind, name):
    c = Canvas(W, H, (244, 244, 240))
    if kind == "check":
        c.circle(128, 64, 48, (40, 150, 70))
        trail(c, [(104, 66), (122, 84), (156, 46)], 10, WHITE)
    elif kind == "branch":
        c.rect(90, 50, 166, 104, (200, 180, 150))
        c.polygon([(82, 52), (128, 24), (174, 52)], (150, 60, 50))
        c.rect(96, 62, 160, 80, (160, 200, 230))
        c.rect(120, 84, 136, 104, (110, 70, 40))
    elif kind == "car":
        car(c, 128, 100, 2.0, (180, 30, 40), 1960)
    elif kind == "chassis":
        for y in (50, 78):
            c.rect(56, y, 200, y + 6, (90, 90, 100))
        for x in (70, 110, 150, 186):
            c.rect(x, 50, x + 6, 84, (90, 90, 100))
        for x in (76, 180):
            c.circle(x, 92, 12, INK)
    elif kind == "engine":
        c.rect(86, 44, 170, 96, (120, 126, 136))
        for k in range(4):
            c.rect(92 + k * 19, 30, 106 + k * 19, 46, (150, 156, 166))
        c.circle(176, 80, 12, (80, 80, 86))
        c.rect(70, 60, 86, 80, (90, 96, 104))
    elif kind == "factory":
        factory(c, 60, 104, 136, 2)
    elif kind == "gearbox":
        from emblems import gear
        for cx, cy, s in ((104, 64, 0.6), (150, 76, 0.45)):
            g = Canvas(128, 128, (244, 244, 240))
            gear(g, (110, 116, 126), (244, 244, 240))
            for y in range(128):
                for x in range(128):
                    i = (y * 128 + x) * 3
                    if g.px[i:i + 3] != bytes((244, 244, 240)):
                        tx, ty = int(cx + (x - 64) * s), int(cy + (y - 64) * s)
                        if 0 <= tx < W and 0 <= ty < H:
                            j = (ty * W + tx) * 3
                            c.px[j:j + 3] = g.px[i:i + 3]
    elif kind == "cash":
        for k in range(3):
            c.rect(70 + k * 8, 40 + k * 8, 160 + k * 8, 84 + k * 8, (110, 170, 110))
            c.ring(115 + k * 8, 62 + k * 8, 12, 9, (70, 120, 70))
        rr = rng(name)
        coins(c, 186, 104, 3, rr)
    return c


# ---------------------------------------------------------------- the sets

def history_picture(file_name):
    """A picture of the history's news ("news_war.png" ...)."""
    return scene_history(file_name[5:].rsplit(".", 1)[0], file_name)


AWARD_TINTS = {"Global": (120, 90, 30), "NA": (40, 60, 130), "EU": (30, 50, 120), "SA": (30, 110, 60),
               "AF": (150, 90, 30), "AS": (140, 30, 40), "AU": (30, 110, 130), "North": (40, 60, 130),
               "Euro": (30, 50, 120), "South": (30, 110, 60), "Africa": (150, 90, 30), "Asia": (140, 30, 40),
               "Aust": (30, 110, 130), "Best": (90, 40, 110)}


def newspaper_picture(file_name):
    """A picture the report pages and news items name, drawn from what its name says."""
    stem = file_name.rsplit(".", 1)[0]
    digits = "".join(ch for ch in stem if ch.isdigit())
    number = int(digits) if digits else 0
    if stem.startswith("Office"):
        # Drawn at random for news of any year: a room of no one decade.
        return scene_office(file_name)
    if stem.startswith("FactoryFire"):
        return scene_factory(file_name, 1910 + number * 12, fire=True)
    if stem.startswith("FactoryBomb"):
        return scene_factory(file_name, 1915 + number * 6, bomb=True)
    if stem.startswith("Lawsuit"):
        return scene_court(file_name)
    if stem.startswith("MagazineCover"):
        return scene_cover(file_name, number)
    simple = {
        "StockBoom": lambda: scene_market(file_name, True), "StockBust": lambda: scene_market(file_name, False),
        "EconomicBoom": lambda: scene_city(file_name, True), "EconomicBust": lambda: scene_city(file_name, False),
        "EconomicDepression": lambda: scene_market(file_name, False, depression=True),
        "NewTradeDeals": lambda: scene_market(file_name, True, trade=True),
        "WorseTrade": lambda: scene_market(file_name, False, trade=False),
        "Defects": lambda: scene_showroom(file_name, defect=True), "Recall": lambda: scene_showroom(file_name, recall=True),
        "buyout": lambda: scene_handshake(file_name), "Striking": lambda: scene_factory(file_name, 1950, strike=True),
        "Consumers": lambda: scene_showroom(file_name), "VehicleReviewMagTop": lambda: scene_race(file_name),
        "SelectedVehicleReviewMag": lambda: scene_showroom(file_name, crowd_in=False),
        "whiteCheck": lambda: icon("check", file_name), "newBranch": lambda: icon("branch", file_name),
        "newCar": lambda: icon("car", file_name), "newChassis": lambda: icon("chassis", file_name),
        "newEngine": lambda: icon("engine", file_name), "newFactory": lambda: icon("factory", file_name),
        "newGearbox": lambda: icon("gearbox", file_name), "cash": lambda: icon("cash", file_name),
    }
    if stem in simple:
        return simple[stem]()
    if "Award" in stem or "BestOf" in stem:
        key = stem.replace("Mag", "").replace("_Awards", "").replace("Awards", "").replace("America", "")
        key = "Global" if key.startswith("Global") else key
        return scene_award(file_name, AWARD_TINTS.get(key, (90, 40, 110)))
    raise SystemExit("news_art: no scene for %s" % file_name)
