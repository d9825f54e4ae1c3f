"""Drawings of the catalogue's components, one per picture the components file names.

Every drawing is 128 x 64 pixels, the shape the studio shows its pictures in (twice as
wide as high), and one style: a plan of the part in light steel with dark outlines on a
ground in the colour of its kind, a few parts picked out in copper, red, blue or green.
No drawing holds writing.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drawing import Canvas, arc_points, mix, shade  # noqa: E402

W, H = 128, 64
INK = (28, 32, 42)
STEEL = (198, 204, 212)
STEEL_DARK = (142, 150, 162)
COPPER = (208, 130, 72)
RED = (210, 74, 60)
BLUE = (96, 156, 226)
GREEN = (100, 180, 104)
YELLOW = (238, 198, 72)
RUBBER = (50, 52, 58)
WOOD = (172, 122, 72)
GROUNDS = {
    "chassis": (120, 90, 60), "suspension": (60, 110, 140), "drivetrain": (90, 120, 70),
    "layout": (150, 60, 50), "cylinder": (170, 100, 40), "fuel": (180, 150, 40), "valve": (110, 80, 140),
    "induction": (60, 140, 130), "gearbox": (80, 80, 100), "gears": (100, 100, 130), "addon": (130, 70, 100),
    "type": (40, 70, 120), "locked": (60, 60, 60),
}


class Sketch:
    """A drawing on its kind's ground: a soft gradient with a faint grid."""

    def __init__(self, kind):
        ground = shade(GROUNDS[kind], 0.55)
        self.c = Canvas(W, H)
        self.c.vertical_gradient(0, H, mix(ground, (255, 255, 255), 0.12), shade(ground, 0.8))
        for x in range(8, W, 16):
            self.c.rect(x, 0, x + 1, H, (255, 255, 255), 0.05)
        for y in range(8, H, 16):
            self.c.rect(0, y, W, y + 1, (255, 255, 255), 0.05)

    def part(self, points, fill=STEEL, outline=INK, width=1.3):
        self.c.polygon(points, fill)
        if outline:
            self.c.polyline(points, width, outline, closed=True)

    def box(self, x0, y0, x1, y1, fill=STEEL, outline=INK, width=1.3):
        self.part([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline, width)

    def disc(self, cx, cy, r, fill=STEEL, outline=INK, width=1.3):
        if not outline:
            self.c.circle(cx, cy, r, fill)
            return
        self.c.circle(cx, cy, r, outline)
        self.c.circle(cx, cy, max(0.5, r - width), fill)

    def line(self, points, width=1.4, colour=INK):
        self.c.polyline(points, width, colour)

    def arrow(self, x0, y0, x1, y1, colour=YELLOW, width=2.2):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1.0
        ux, uy = dx / length, dy / length
        head = 5.0
        self.c.line(x0, y0, x1 - ux * head, y1 - uy * head, width, colour)
        self.c.polygon([(x1, y1), (x1 - ux * head * 1.6 - uy * head, y1 - uy * head * 1.6 + ux * head),
                        (x1 - ux * head * 1.6 + uy * head, y1 - uy * head * 1.6 - ux * head)], colour)

    def gear(self, cx, cy, r, teeth, fill=STEEL):
        pts = []
        for k in range(teeth * 4):
            a = 2 * math.pi * k / (teeth * 4)
            rr = r if (k % 4) in (1, 2) else r - max(1.6, r * 0.18)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.part(pts, fill)
        self.disc(cx, cy, max(1.2, r * 0.28), STEEL_DARK)

    def bolt(self, cx, cy, s, colour=YELLOW):
        """A lightning flash: electricity."""
        self.part([(cx + 0.2 * s, cy - s), (cx - 0.5 * s, cy + 0.1 * s), (cx - 0.05 * s, cy + 0.1 * s),
                   (cx - 0.25 * s, cy + s), (cx + 0.5 * s, cy - 0.15 * s), (cx + 0.05 * s, cy - 0.15 * s)],
                  colour, INK, 1.0)

    def flame(self, cx, cy, s, colour=(240, 140, 50)):
        pts = [(cx, cy - s)] + [(cx + s * 0.55 * math.sin(a), cy + s * 0.35 - s * 0.45 * math.cos(a))
                                 for a in [math.pi * k / 10 for k in range(1, 20)]]
        self.part(pts, colour, INK, 1.0)
        inner = [(cx, cy - s * 0.3)] + [(cx + s * 0.28 * math.sin(a), cy + s * 0.45 - s * 0.25 * math.cos(a))
                                         for a in [math.pi * k / 8 for k in range(1, 16)]]
        self.c.polygon(inner, YELLOW)

    def wheel(self, cx, cy, r):
        self.disc(cx, cy, r, RUBBER)
        self.disc(cx, cy, r * 0.5, STEEL_DARK)


# ---------------------------------------------------------------- engines

def cylinder_row(s, x0, y_top, count, width, tilt=0.0, height=22, fill=STEEL):
    """Upright cylinders side by side with pistons showing at the top."""
    step = width / count
    for k in range(count):
        x = x0 + k * step
        s.box(x + 1, y_top, x + step - 1, y_top + height, fill)
        s.c.rect(x + 3, y_top + 3, x + step - 3, y_top + 7, COPPER)


def draw_layout(s, label):
    if label == "Inline-":
        s.box(20, 34, 108, 54, STEEL_DARK)
        cylinder_row(s, 24, 12, 4, 80)
    elif label == "Flat-":
        s.box(50, 18, 78, 46, STEEL_DARK)
        for y in (14, 34):
            s.box(10, y, 48, y + 14)
            s.box(80, y, 118, y + 14)
            s.c.rect(14, y + 3, 20, y + 11, COPPER)
            s.c.rect(108, y + 3, 114, y + 11, COPPER)
    elif label in ("V-", "W-"):
        s.box(44, 38, 84, 56, STEEL_DARK)
        angles = (-0.62, 0.62) if label == "V-" else (-0.8, 0.0, 0.8)
        for a in angles:
            cx, cy = 64, 44
            pts = []
            for dx, dy in ((-8, 0), (8, 0), (8, -30), (-8, -30)):
                pts.append((cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)))
            s.part(pts)
            tx, ty = cx + 26 * math.sin(a), cy - 26 * math.cos(a)
            s.disc(tx, ty, 4, COPPER)
    elif label == "Rotary-":
        housing = [(64 + 34 * math.cos(t) + 4 * math.cos(2 * t), 32 + 24 * math.sin(t) + 3 * math.sin(2 * t))
                   for t in [2 * math.pi * k / 40 for k in range(40)]]
        s.part(housing, STEEL_DARK)
        rotor = []
        for k in range(3):
            a0, a1 = 2 * math.pi * k / 3 - math.pi / 2, 2 * math.pi * (k + 1) / 3 - math.pi / 2
            for t in range(6):
                a = a0 + (a1 - a0) * t / 6
                bulge = 1 + 0.12 * math.sin(math.pi * t / 6)
                rotor.append((64 + 20 * bulge * math.cos(a) * 1.2, 32 + 20 * bulge * math.sin(a)))
        s.part(rotor, STEEL)
        s.gear(64, 32, 6, 10, COPPER)
    elif label == "Steam-":
        s.part([(14, 20), (70, 20), (70, 50), (14, 50)], (90, 96, 104))
        for x in range(22, 70, 12):
            s.c.rect(x, 20, x + 1.5, 50, INK, 0.5)
        s.box(24, 6, 32, 20, RUBBER)
        s.box(78, 28, 116, 42)
        s.line([(84, 35), (110, 35)], 3, COPPER)
        s.wheel(108, 50, 10)
        s.c.circle(28, 5, 4, (230, 230, 230), 0.8)
        s.c.circle(36, 3, 3, (230, 230, 230), 0.6)
    elif label == "Early Electric-":
        s.box(12, 26, 52, 52, (70, 76, 86))
        for x in (18, 32):
            s.box(x, 20, x + 6, 26, STEEL_DARK, INK, 1.0)
        s.disc(86, 38, 18, STEEL_DARK)
        s.disc(86, 38, 11, COPPER)
        s.line([(52, 36), (68, 36)], 2.2, COPPER)
        s.bolt(32, 39, 9)
    elif label == "Turbine-":
        s.part([(14, 22), (100, 16), (116, 26), (116, 38), (100, 48), (14, 42)], STEEL_DARK)
        s.disc(40, 32, 13)
        for k in range(12):
            a = 2 * math.pi * k / 12
            s.c.line(40, 32, 40 + 12 * math.cos(a), 32 + 12 * math.sin(a), 1.6, INK)
        s.disc(40, 32, 3.5, COPPER)
        s.flame(108, 32, 8)
    else:  # electric
        s.box(18, 18, 78, 46, STEEL_DARK)
        for x in range(24, 76, 6):
            s.c.rect(x, 18, x + 3, 46, COPPER)
        s.box(78, 28, 112, 36)
        s.bolt(48, 32, 10)


def draw_cylinders(s, label):
    if label.endswith("R"):
        for k in range(int(label[0])):
            cx = 64 + (k - (int(label[0]) - 1) / 2) * 36
            tri = [(cx + 15 * math.cos(a), 32 + 15 * math.sin(a)) for a in
                   [2 * math.pi * j / 3 - math.pi / 2 for j in range(3)]]
            s.disc(cx, 32, 17, STEEL_DARK)
            s.part(tri, COPPER)
        return
    if label.endswith("M"):
        for k in range(int(label[0])):
            cx = 64 + (k - (int(label[0]) - 1) / 2) * 44
            s.disc(cx, 32, 19, STEEL_DARK)
            s.disc(cx, 32, 12, COPPER)
            s.bolt(cx, 32, 8)
        return
    if label.endswith("T"):
        s.disc(64, 32, 24, STEEL_DARK)
        for k in range(16):
            a = 2 * math.pi * k / 16
            s.c.line(64 + 6 * math.cos(a), 32 + 6 * math.sin(a), 64 + 22 * math.cos(a + 0.3),
                     32 + 22 * math.sin(a + 0.3), 2, INK)
        s.disc(64, 32, 6, COPPER)
        return
    n = int(label)
    rows = 1 if n <= 6 else 2
    per = math.ceil(n / rows)
    r = min(9.0, 100 / per / 2 - 1.5) if rows == 1 else min(8.0, 104 / per / 2 - 1.2)
    width = per * (2 * r + 3)
    s.box(64 - width / 2 - 4, 32 - rows * (r + 2) - 4, 64 + width / 2 + 4, 32 + rows * (r + 2) + 4, STEEL_DARK)
    for row in range(rows):
        count = per if row < rows - 1 else n - per * (rows - 1)
        y = 32 if rows == 1 else 32 + (row - 0.5) * (2 * r + 4)
        for k in range(count):
            x = 64 - width / 2 + (k + 0.5) * (2 * r + 3)
            s.disc(x, y, r, STEEL)
            s.c.circle(x, y, r * 0.55, COPPER)


def can(s, x, y, w, h, colour):
    """A fuel can with a spout."""
    s.part([(x, y + 6), (x + 6, y), (x + w, y), (x + w, y + h), (x, y + h)], colour)
    s.box(x + w * 0.55, y - 6, x + w * 0.8, y, STEEL_DARK, INK, 1.0)
    s.line([(x + 4, y + 10), (x + w - 4, y + h - 4)], 1.2, shade(colour, 0.6))
    s.line([(x + w - 4, y + 10), (x + 4, y + h - 4)], 1.2, shade(colour, 0.6))


def drop(s, cx, cy, r, colour):
    pts = [(cx, cy - r * 1.7)] + [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in
                                  [math.pi * (-0.15 + 1.3 * k / 14) for k in range(15)]]
    s.part(pts, colour)


def battery(s, x, y, w, h):
    s.box(x, y, x + w, y + h, (64, 70, 82))
    s.box(x + w * 0.15, y - 5, x + w * 0.32, y, STEEL_DARK, INK, 1.0)
    s.box(x + w * 0.68, y - 5, x + w * 0.85, y, STEEL_DARK, INK, 1.0)
    s.c.rect(x + w * 0.18, y - 12, x + w * 0.29, y - 8, RED)
    s.c.rect(x + w * 0.21, y - 15, x + w * 0.26, y - 5, RED)
    s.c.rect(x + w * 0.71, y - 12, x + w * 0.82, y - 8, BLUE)


def draw_fuel(s, label):
    if label == "Petrol":
        can(s, 44, 16, 40, 40, RED)
    elif label == "Kerosene":
        s.part([(46, 14), (82, 14), (86, 54), (42, 54)], (96, 120, 150))
        s.box(42, 24, 86, 28, STEEL_DARK, INK, 1.0)
        s.box(42, 40, 86, 44, STEEL_DARK, INK, 1.0)
        s.flame(100, 26, 9)
    elif label == "Steam Boiler":
        s.box(28, 20, 100, 52, (96, 100, 108))
        for x in range(38, 100, 14):
            s.c.rect(x, 20, x + 1.5, 52, INK, 0.6)
        s.box(40, 8, 48, 20, RUBBER)
        for k, (x, y, r) in enumerate(((50, 8, 5), (60, 5, 4), (70, 4, 3))):
            s.c.circle(x, y, r, (236, 236, 236), 0.8)
        s.flame(64, 56, 6)
    elif label == "Battery Electric":
        battery(s, 34, 24, 60, 32)
        s.bolt(64, 40, 11)
    elif label == "Diesel":
        can(s, 44, 16, 40, 40, (60, 64, 72))
        drop(s, 100, 40, 7, (230, 190, 60))
    elif label == "High-Octane Petrol":
        can(s, 30, 16, 40, 40, RED)
        s.flame(92, 36, 16)
    elif label == "Natural Gas":
        s.part([(48, 20)] + arc_points(64, 20, 16, math.pi, 2 * math.pi)[1:-1] + [(80, 20), (80, 56), (48, 56)],
               (90, 160, 200))
        s.box(60, 0, 68, 6, STEEL_DARK)
        s.flame(98, 38, 12, (90, 160, 240))
    elif label == "Flex Fuel":
        drop(s, 46, 38, 13, RED)
        leaf = [(72, 52), (80, 30), (104, 16), (108, 34), (94, 50)]
        s.part(leaf, GREEN)
        s.line([(74, 50), (102, 20)], 1.2, shade(GREEN, 0.5))
    elif label == "Petrol Hybrid":
        drop(s, 40, 38, 13, RED)
        battery(s, 70, 30, 40, 24)
        s.bolt(90, 42, 8)
    else:  # hydrogen fuel cell
        for k in range(5):
            s.box(16 + k * 9, 16, 23 + k * 9, 52, STEEL if k % 2 else STEEL_DARK, INK, 1.0)
        s.line([(74, 34), (96, 34)], 3, INK)
        s.disc(76, 34, 10, (220, 226, 236))
        s.disc(100, 34, 10, (220, 226, 236))


# ---------------------------------------------------------------- valve trains

def head(s, piston_top=40):
    """A cylinder in section with its piston: the common base of the valve drawings."""
    s.box(40, 22, 88, 62, STEEL_DARK)
    s.box(46, 22, 82, 62, (60, 64, 74), None)
    s.box(48, piston_top, 80, 60, STEEL)
    s.c.rect(48, piston_top + 4, 80, piston_top + 5, INK)


def valve(s, x, y_seat, length, down=0):
    s.line([(x, y_seat - length + down), (x, y_seat + down)], 2, STEEL)
    s.part([(x - 6, y_seat + down), (x + 6, y_seat + down), (x + 3, y_seat - 3 + down), (x - 3, y_seat - 3 + down)],
           STEEL)


def cam(s, cx, cy, r):
    pts = [(cx + (r + (r * 0.6 if abs(a - 1.57) < 0.7 else 0) * math.cos((a - 1.57) * 2.2)) * math.cos(a),
            cy + (r + (r * 0.6 if abs(a - 1.57) < 0.7 else 0) * math.cos((a - 1.57) * 2.2)) * math.sin(a))
           for a in [2 * math.pi * k / 32 for k in range(32)]]
    s.part(pts, COPPER)
    s.disc(cx, cy, 1.8, INK, None)


def rotor_housing(s, port_side):
    housing = [(64 + 32 * math.cos(t) + 4 * math.cos(2 * t), 34 + 22 * math.sin(t) + 3 * math.sin(2 * t))
               for t in [2 * math.pi * k / 40 for k in range(40)]]
    s.part(housing, STEEL_DARK)
    rotor = [(64 + 22 * math.cos(a), 34 + 18 * math.sin(a)) for a in
             [2 * math.pi * k / 3 - math.pi / 2 for k in range(3)]]
    s.part(rotor, STEEL)
    if port_side:
        s.box(54, 26, 74, 42, (60, 64, 74), INK, 1.0)
        s.arrow(20, 34, 52, 34, BLUE)
    else:
        s.box(90, 8, 104, 18, (60, 64, 74), INK, 1.0)
        s.arrow(110, 2, 98, 14, BLUE)


def draw_valve(s, label):
    if label == "Side Valve":
        s.box(24, 22, 104, 62, STEEL_DARK)
        s.box(30, 22, 60, 62, (60, 64, 74), None)
        s.box(32, 38, 58, 60)
        s.box(62, 28, 96, 38, (60, 64, 74), None)
        valve(s, 80, 38, 22)
        s.c.rect(30, 22, 96, 28, (60, 64, 74))
    elif label == "Overhead Valve":
        head(s)
        valve(s, 58, 24, 16)
        valve(s, 72, 24, 16)
        s.line([(50, 8), (72, 8)], 3, COPPER)
        s.line([(40, 10), (50, 8)], 2, STEEL)
        s.line([(36, 60), (40, 10)], 2, STEEL)
    elif label == "Sleeve Valve":
        s.box(36, 14, 92, 62, STEEL_DARK)
        s.box(42, 14, 86, 62, COPPER)
        s.box(46, 14, 82, 62, (60, 64, 74), None)
        s.box(48, 40, 80, 60)
        for y in (22, 30):
            s.c.rect(36, y, 46, y + 4, (60, 64, 74))
            s.c.rect(82, y, 92, y + 4, (60, 64, 74))
        s.arrow(20, 26, 40, 26, BLUE)
    elif label in ("Single Overhead Cam", "Double Overhead Cam", "Variable Valve Timing"):
        head(s)
        valve(s, 58, 24, 12)
        valve(s, 72, 24, 12)
        if label == "Single Overhead Cam":
            cam(s, 65, 8, 5)
        else:
            cam(s, 56, 8, 4.5)
            cam(s, 74, 8, 4.5)
        if label == "Variable Valve Timing":
            for cx in (22, 106):
                pts = arc_points(cx, 30, 10, -0.3, 4.2)
                s.line(pts, 2.2, YELLOW)
                s.c.polygon([pts[-1], (pts[-1][0] - 5, pts[-1][1] - 2), (pts[-1][0] + 1, pts[-1][1] - 6)], YELLOW)
    elif label == "Peripheral Port":
        rotor_housing(s, False)
    elif label == "Side Port":
        rotor_housing(s, True)
    elif label == "No Valves":
        s.disc(64, 34, 22, STEEL_DARK)
        s.disc(64, 34, 14, COPPER)
        s.bolt(64, 34, 9)
    else:  # slide valve
        s.box(20, 34, 108, 58, STEEL_DARK)
        s.box(36, 14, 92, 34, (90, 96, 104))
        s.part([(48, 34), (48, 24), (80, 24), (80, 34), (72, 34), (72, 29), (56, 29), (56, 34)], COPPER)
        s.line([(92, 24), (118, 24)], 2.4, STEEL)
        s.arrow(100, 12, 118, 12, YELLOW)
        s.arrow(100, 12, 82, 12, YELLOW)


# ---------------------------------------------------------------- induction

def carburettor(s, x, y, up):
    s.box(x, y, x + 22, y + 30)
    s.box(x + 6, y - 8 if up else y + 30, x + 16, y if up else y + 38, STEEL_DARK)
    s.c.rect(x + 8, y + 6, x + 14, y + 24, (60, 64, 74))
    s.c.line(x + 6, y + 18, x + 16, y + 12, 1.6, INK)
    s.box(x + 22, y + 8, x + 30, y + 18, RED, INK, 1.0)


def snail(s, cx, cy, r):
    pts = [(cx + (r * (0.55 + 0.45 * k / 36)) * math.cos(2 * math.pi * k / 36),
            cy + (r * (0.55 + 0.45 * k / 36)) * math.sin(2 * math.pi * k / 36)) for k in range(37)]
    s.part(pts + [(cx + r, cy - r * 0.9), (cx + r * 0.2, cy - r * 1.05)], STEEL)
    s.disc(cx, cy, r * 0.42, STEEL_DARK)
    for k in range(6):
        a = 2 * math.pi * k / 6
        s.c.line(cx, cy, cx + r * 0.38 * math.cos(a), cy + r * 0.38 * math.sin(a), 1.2, INK)


def injector(s, x, y, length=16):
    s.box(x - 3, y - length, x + 3, y, STEEL)
    s.part([(x - 2, y), (x + 2, y), (x, y + 4)], COPPER, INK, 1.0)


def spray(s, x, y):
    for a in (-0.5, -0.2, 0.1, 0.4):
        s.c.line(x, y, x + 10 * math.sin(a), y + 10 * math.cos(a), 1.2, BLUE)


def draw_induction(s, label):
    if label == "Updraft Carburettor":
        carburettor(s, 44, 22, False)
        s.arrow(55, 62, 55, 46, BLUE)
    elif label == "Downdraft Carburettor":
        carburettor(s, 44, 18, True)
        s.arrow(55, 0, 55, 14, BLUE)
    elif label == "Twin Carburettors":
        carburettor(s, 24, 20, True)
        carburettor(s, 72, 20, True)
    elif label == "Diesel Injection Pump":
        s.box(20, 30, 70, 54, STEEL_DARK)
        for k in range(4):
            s.box(24 + k * 11, 18, 31 + k * 11, 30)
            s.line([(27.5 + k * 11, 18), (27.5 + k * 11, 10), (90 + k * 6, 10), (90 + k * 6, 30)], 1.4, COPPER)
            injector(s, 90 + k * 6, 44, 12)
    elif label == "Supercharger":
        s.box(26, 14, 102, 50, STEEL_DARK)
        for cx in (50, 78):
            lobe = [(cx + (13 if k % 2 == 0 else 6) * math.cos(math.pi * k / 2),
                     32 + (13 if k % 2 == 0 else 6) * math.sin(math.pi * k / 2)) for k in range(4)]
            s.part([(lobe[0][0], lobe[0][1])] + lobe[1:], STEEL)
        s.disc(16, 32, 9, RUBBER)
        s.line([(16, 23), (50, 20)], 1.6, RUBBER)
        s.line([(16, 41), (50, 44)], 1.6, RUBBER)
    elif label == "Mechanical Fuel Injection":
        s.box(16, 40, 112, 58, STEEL_DARK)
        for k in range(4):
            injector(s, 30 + k * 22, 38)
            s.line([(30 + k * 22, 22), (30 + k * 22, 12), (116, 12)], 1.4, COPPER)
        s.gear(112, 24, 7, 8, COPPER)
    elif label in ("Turbocharger", "Twin Turbocharger"):
        if label == "Turbocharger":
            snail(s, 60, 34, 22)
            s.arrow(96, 30, 118, 30, BLUE)
        else:
            snail(s, 36, 34, 19)
            snail(s, 92, 34, 19)
    elif label == "Throttle Body Injection":
        s.box(30, 22, 98, 42, STEEL_DARK)
        s.c.line(52, 38, 64, 26, 2.2, INK)
        injector(s, 80, 22, 14)
        spray(s, 80, 26)
        s.arrow(8, 32, 28, 32, BLUE)
    elif label == "Multi-Point Injection":
        s.box(14, 10, 114, 18, COPPER)
        for k in range(4):
            injector(s, 27 + k * 25, 38, 20)
            spray(s, 27 + k * 25, 42)
        s.box(14, 52, 114, 60, STEEL_DARK)
    elif label == "Direct Injection":
        head(s, 46)
        injector(s, 64, 26, 18)
        spray(s, 64, 30)
        valve(s, 52, 24, 10)
        valve(s, 76, 24, 10)
    else:  # direct feed: electricity straight to the motor
        s.disc(90, 34, 18, STEEL_DARK)
        s.disc(90, 34, 10, COPPER)
        s.line([(10, 34), (70, 34)], 3.5, RUBBER)
        s.bolt(40, 26, 9)


# ---------------------------------------------------------------- gearboxes

def draw_gearbox(s, label):
    if label == "Sliding Mesh":
        s.gear(44, 32, 18, 12)
        s.gear(84, 32, 13, 9)
        s.arrow(70, 56, 104, 56)
        s.arrow(100, 56, 66, 56)
    elif label == "Single Reduction":
        s.gear(40, 34, 10, 8, COPPER)
        s.gear(80, 34, 24, 18)
    elif label == "Planetary":
        s.disc(64, 32, 28, STEEL_DARK)
        s.disc(64, 32, 22, (60, 64, 74))
        s.gear(64, 32, 8, 8, COPPER)
        for k in range(3):
            a = 2 * math.pi * k / 3 - math.pi / 2
            s.gear(64 + 14.5 * math.cos(a), 32 + 14.5 * math.sin(a), 6.5, 7)
    elif label == "Constant Mesh":
        for x in (34, 64, 94):
            s.gear(x, 20, 10, 8)
            s.gear(x, 46, 10, 8, COPPER)
        s.line([(12, 20), (116, 20)], 2, INK)
        s.line([(12, 46), (116, 46)], 2, INK)
    elif label == "Synchromesh":
        s.gear(40, 32, 20, 14)
        s.part([(66, 14), (76, 20), (76, 44), (66, 50)], COPPER)
        s.box(80, 18, 92, 46, STEEL_DARK)
        s.arrow(112, 32, 96, 32)
    elif label == "Pre-Selector":
        s.part(arc_points(70, 52, 36, math.pi * 1.15, math.pi * 1.85) + [(70, 52)], STEEL_DARK)
        for k in range(5):
            a = math.pi * (1.2 + 0.15 * k)
            s.c.rect(70 + 30 * math.cos(a) - 1.5, 52 + 30 * math.sin(a) - 1.5, 70 + 30 * math.cos(a) + 1.5,
                     52 + 30 * math.sin(a) + 1.5, INK)
        s.line([(70, 52), (88, 20)], 3, STEEL)
        s.disc(88, 20, 4.5, RED)
        s.gear(24, 40, 12, 10, COPPER)
    elif label == "Fluid Automatic":
        s.disc(64, 32, 27, STEEL_DARK)
        s.disc(64, 32, 19, (70, 120, 170))
        for k in range(16):
            a = 2 * math.pi * k / 16
            s.c.line(64 + 8 * math.cos(a), 32 + 8 * math.sin(a), 64 + 19 * math.cos(a + 0.35),
                     32 + 19 * math.sin(a + 0.35), 1.5, INK)
        s.disc(64, 32, 7, STEEL)
    elif label == "Automated Manual":
        s.gear(40, 36, 18, 12)
        s.gear(76, 36, 12, 9)
        s.box(92, 8, 120, 28, (70, 76, 86))
        s.line([(96, 28), (80, 42)], 2.4, STEEL)
        s.bolt(106, 18, 7)
    elif label == "Continuously Variable":
        for cx in (34, 94):
            s.part([(cx - 10, 10), (cx + 10, 22), (cx + 10, 42), (cx - 10, 54)], STEEL)
        s.line([(34, 16), (94, 24)], 3, RUBBER)
        s.line([(34, 48), (94, 40)], 3, RUBBER)
    else:  # dual clutch
        s.disc(56, 32, 26, STEEL_DARK)
        s.disc(56, 32, 18, COPPER)
        s.disc(56, 32, 11, STEEL)
        s.disc(56, 32, 4, INK, None)
        s.gear(100, 20, 9, 8)
        s.gear(100, 46, 9, 8)


def draw_gears(s, label):
    """A shift gate with as many places as the set has gears."""
    if label == "Stepless":
        s.part([(20, 50), (108, 14), (108, 50)], STEEL_DARK)
        s.box(56, 8, 64, 54, STEEL)
        s.disc(60, 8, 6, RED)
        return
    n = int(label.split()[0])
    if n == 1:
        s.line([(64, 14), (64, 50)], 5, INK)
        s.disc(64, 14, 6, RED)
        return
    columns = (n + 1) // 2
    xs = [64 + (k - (columns - 1) / 2) * min(22, 96 / max(1, columns - 1 if columns > 1 else 1)) for k in range(columns)]
    s.line([(xs[0], 32), (xs[-1], 32)] if columns > 1 else [(xs[0] - 1, 32), (xs[0] + 1, 32)], 5, INK)
    slot = 0
    for x in xs:
        for y in (12, 52):
            if slot < n:
                s.line([(x, 32), (x, y)], 5, INK)
                s.disc(x, y, 2.8, STEEL, None)
                slot += 1
    s.disc(xs[0], 12, 6, RED)


def draw_addon(s, name):
    if name.startswith("Transaxle"):
        s.box(30, 18, 98, 46, STEEL_DARK)
        s.gear(52, 32, 11, 9)
        s.gear(78, 32, 9, 8, COPPER)
        s.line([(6, 32), (30, 32)], 4, INK)
        s.line([(98, 32), (122, 32)], 4, INK)
        s.wheel(10, 32, 9)
        s.wheel(118, 32, 9)
    elif name.startswith("Transversed"):
        s.box(34, 20, 94, 44, STEEL_DARK)
        for k in range(4):
            s.box(38 + k * 14, 12, 48 + k * 14, 20, STEEL, INK, 1.0)
        pts = arc_points(64, 32, 26, math.pi * 0.15, math.pi * 0.85)
        s.line(pts, 2.2, YELLOW)
        s.c.polygon([pts[-1], (pts[-1][0] + 6, pts[-1][1] + 1), (pts[-1][0] + 1, pts[-1][1] - 6)], YELLOW)
    elif name.startswith("Overdrive"):
        s.gear(44, 36, 20, 14)
        s.gear(84, 36, 10, 8, COPPER)
        s.arrow(106, 48, 106, 12)
    else:  # limited slip differential
        s.disc(64, 32, 18, STEEL_DARK)
        for k in range(5):
            s.box(56 + k * 4 - 1, 18, 56 + k * 4 + 1, 46, COPPER, None)
        s.line([(6, 32), (46, 32)], 4, INK)
        s.line([(82, 32), (122, 32)], 4, INK)
        s.wheel(12, 32, 10)
        s.wheel(116, 32, 10)


# ---------------------------------------------------------------- chassis

def rails(s, fill, width=5.0, inset=0):
    for y in (20 + inset, 44 - inset - width):
        s.box(10, y, 118, y + width, fill)


def car_plan(s, fill, outline=INK):
    """A car seen from above, nose to the right."""
    pts = [(10, 24), (18, 14), (88, 12), (112, 18), (120, 26), (120, 38), (112, 46), (88, 52), (18, 50), (10, 40)]
    s.part(pts, fill, outline)


def draw_chassis(s, label):
    if label == "Wooden Frame":
        rails(s, WOOD)
        for x in (14, 44, 78, 110):
            s.box(x, 25, x + 5, 39, WOOD)
        for x in range(16, 116, 10):
            s.c.rect(x, 21, x + 5, 22, shade(WOOD, 0.7))
    elif label in ("Ladder Frame", "Channel Steel Ladder"):
        heavy = label != "Ladder Frame"
        rails(s, STEEL, 7 if heavy else 5)
        for x in (14, 40, 66, 92, 110):
            s.box(x, 26, x + (6 if heavy else 4), 38, STEEL)
        if heavy:
            for y in (22, 37):
                s.c.rect(12, y, 116, y + 2, STEEL_DARK)
    elif label == "Cruciform Frame":
        rails(s, STEEL)
        s.line([(24, 24), (104, 40)], 5, INK)
        s.line([(24, 40), (104, 24)], 5, INK)
        s.line([(24, 24), (104, 40)], 3, STEEL)
        s.line([(24, 40), (104, 24)], 3, STEEL)
        s.box(12, 25, 17, 39)
        s.box(111, 25, 116, 39)
    elif label == "Backbone Frame":
        s.box(12, 28, 116, 36)
        for x in (22, 106):
            s.line([(x, 32), (x - 8, 14)], 3, STEEL_DARK)
            s.line([(x, 32), (x - 8, 50)], 3, STEEL_DARK)
    elif label == "Perimeter Frame":
        s.part([(10, 14), (118, 14), (118, 50), (10, 50), (10, 14), (16, 20), (16, 44), (112, 44), (112, 20),
                (16, 20)], STEEL)
        s.c.rect(16, 20, 112, 44, mix(GROUNDS["chassis"], (0, 0, 0), 0.4))
        for x in (40, 88):
            s.box(x, 20, x + 4, 44, STEEL_DARK)
    elif label in ("Unibody", "Crumple Zone Unibody", "Aluminium Unibody"):
        car_plan(s, (222, 226, 232) if label.startswith("Aluminium") else STEEL)
        s.part([(40, 18), (84, 18), (92, 24), (92, 40), (84, 46), (40, 46), (34, 40), (34, 24)], STEEL_DARK)
        if label.startswith("Crumple"):
            for x0 in (12, 100):
                s.line([(x0 + k * 2.5, 22 + (k % 2) * 20) for k in range(7)], 1.6, RED)
    elif label == "Tubular Space Frame":
        xs = [12, 38, 64, 90, 116]
        for x in xs:
            s.line([(x, 14), (x, 50)], 2, STEEL)
        s.line([(12, 14), (116, 14)], 2, STEEL)
        s.line([(12, 50), (116, 50)], 2, STEEL)
        for a, b in zip(xs, xs[1:]):
            s.line([(a, 14), (b, 50)], 1.6, STEEL_DARK)
            s.line([(a, 50), (b, 14)], 1.6, STEEL_DARK)
    else:  # carbon fibre tub
        s.part([(20, 16), (108, 16), (116, 24), (116, 40), (108, 48), (20, 48), (12, 40), (12, 24)], (46, 48, 54))
        for k in range(-6, 16):
            s.c.line(10 + k * 8, 16, 26 + k * 8, 48, 1, (90, 94, 104))
        s.part([(36, 22), (92, 22), (98, 28), (98, 36), (92, 42), (36, 42), (30, 36), (30, 28)], (30, 30, 34))


# ---------------------------------------------------------------- suspensions

def coil(s, x, y0, y1, w=6, colour=RED):
    turns = 6
    pts = [(x + (w if k % 2 else -w), y0 + (y1 - y0) * k / (turns * 2)) for k in range(turns * 2 + 1)]
    s.line(pts, 2.0, colour)


def draw_suspension(s, label):
    wheel_y = 40
    body = lambda: s.box(30, 6, 98, 14, STEEL_DARK)  # noqa: E731
    if label in ("Leaf Spring Beam Axle", "Coil Spring Beam Axle", "Transverse Leaf"):
        s.wheel(14, wheel_y, 13)
        s.wheel(114, wheel_y, 13)
        s.box(22, wheel_y - 3, 106, wheel_y + 3, STEEL)
        body()
        if label == "Leaf Spring Beam Axle":
            for x in (34, 94):
                for k in range(4):
                    s.box(x - 9 + k, wheel_y - 7 - k * 3, x + 9 - k, wheel_y - 5 - k * 3, STEEL, INK, 0.8)
                s.line([(x, wheel_y - 18), (x, 14)], 2, INK)
        elif label == "Coil Spring Beam Axle":
            coil(s, 36, 14, wheel_y - 3)
            coil(s, 92, 14, wheel_y - 3)
        else:
            for k in range(4):
                s.part([(26 + k, wheel_y - 8 - k * 3), (102 - k, wheel_y - 8 - k * 3),
                        (102 - k, wheel_y - 6 - k * 3), (26 + k, wheel_y - 6 - k * 3)], STEEL, INK, 0.8)
            s.line([(64, wheel_y - 18), (64, 14)], 3, INK)
    elif label == "Swing Axle":
        body()
        s.box(56, 24, 72, 36, STEEL_DARK)
        for sx, wx in ((1, 114), (-1, 14)):
            s.line([(64, 30), (wx - sx * 6, wheel_y + 2)], 4, STEEL)
            s.wheel(wx, wheel_y + 2, 13)
        coil(s, 40, 14, 32)
        coil(s, 88, 14, 32)
    elif label in ("Double Wishbone", "Multi-Link", "Adaptive Multi-Link"):
        s.box(46, 10, 60, 54, STEEL_DARK)
        s.wheel(104, 32, 18)
        s.box(86, 18, 92, 46, STEEL)
        if label == "Double Wishbone":
            s.part([(60, 16), (86, 20), (60, 24)], STEEL)
            s.part([(60, 40), (86, 44), (60, 48)], STEEL)
        else:
            for y0, y1 in ((14, 20), (24, 26), (38, 40), (48, 44)):
                s.line([(60, y0), (86, y1)], 2.2, STEEL)
        coil(s, 72, 8, 40, 4)
        if label == "Adaptive Multi-Link":
            for r in (6, 10, 14):
                s.line(arc_points(24, 32, r, -0.8, 0.8), 1.6, YELLOW)
            s.box(14, 26, 22, 38, (70, 76, 86), INK, 1.0)
    elif label == "Torsion Bar":
        body()
        s.box(14, 26, 114, 31, COPPER)
        for x, w in ((26, 20), (102, 108)):
            s.line([(x, 28), (w, 46)], 4, STEEL)
        s.wheel(18, 46, 12)
        s.wheel(110, 46, 12)
        s.disc(26, 28, 4, STEEL_DARK)
        s.disc(102, 28, 4, STEEL_DARK)
    elif label == "Trailing Arm":
        s.box(10, 8, 118, 16, STEEL_DARK)
        s.disc(24, 24, 5, STEEL_DARK)
        s.line([(24, 24), (88, 38)], 5, STEEL)
        s.wheel(94, 40, 18)
        coil(s, 64, 16, 32, 5)
    elif label == "MacPherson Strut":
        s.box(40, 4, 80, 12, STEEL_DARK)
        s.box(58, 12, 66, 44, STEEL)
        coil(s, 62, 14, 34, 7)
        s.wheel(92, 40, 18)
        s.line([(30, 52), (76, 48)], 4, STEEL)
        s.line([(66, 44), (78, 44)], 3, STEEL)
    elif label == "Hydropneumatic":
        s.box(20, 4, 108, 12, STEEL_DARK)
        s.box(60, 12, 68, 36, STEEL)
        s.disc(64, 42, 10, GREEN)
        s.c.rect(54, 42, 74, 43, INK)
        s.wheel(104, 44, 16)
        s.line([(64, 50), (96, 46)], 4, STEEL)
        s.line([(74, 42), (96, 42)], 1.6, COPPER)
    else:  # air suspension
        s.box(20, 4, 108, 12, STEEL_DARK)
        for k in range(3):
            s.part([(50, 14 + k * 9), (78, 14 + k * 9), (82, 18 + k * 9), (78, 22 + k * 9), (50, 22 + k * 9),
                    (46, 18 + k * 9)], RUBBER)
        s.box(54, 41, 74, 46, STEEL)
        s.wheel(104, 44, 16)
        s.line([(12, 30), (46, 30)], 1.6, BLUE)


# ---------------------------------------------------------------- drivetrains

def draw_drivetrain(s, label):
    """A car in plan: its engine where it sits, the shafts, the driven wheels red."""
    s.part([(14, 16), (114, 16), (120, 24), (120, 40), (114, 48), (14, 48), (8, 40), (8, 24)],
           shade(GROUNDS["drivetrain"], 0.5), STEEL_DARK, 1.2)
    six = label == "Six Wheel Drive"
    axles = [104, 40, 22] if six else [102, 26]
    driven = {
        "Chain Drive": [26], "Front Engine Rear Drive": [26], "Four Wheel Drive": [102, 26], "Six Wheel Drive": axles,
        "Front Wheel Drive": [102], "Rear Engine Rear Drive": [26], "Mid Engine Rear Drive": [26],
        "All Wheel Drive": [102, 26], "Electric Axle Drive": [102, 26]}[label]
    engine_x = {"Rear Engine Rear Drive": 16, "Mid Engine Rear Drive": 40}.get(label, 88)
    electric = label == "Electric Axle Drive"
    for x in axles:
        s.line([(x, 14), (x, 50)], 2, INK)
        for y in (12, 52):
            s.box(x - 7, y - 4, x + 7, y + 4, RED if x in driven else RUBBER, INK, 1.0)
    if electric:
        for x in axles:
            s.disc(x, 32, 7, COPPER)
            s.bolt(x, 32, 5)
        s.box(46, 24, 80, 40, (64, 70, 82))
        return
    s.box(engine_x, 24, engine_x + 24, 40, STEEL)
    front = engine_x > 60
    if label == "Chain Drive":
        s.line([(engine_x, 32), (40, 32)], 2.4, STEEL_DARK)
        s.line([(40, 28), (26, 24), (26, 40), (40, 36)], 1.6, COPPER)
    elif label in ("Front Wheel Drive",):
        pass
    elif front:
        s.line([(engine_x, 32), (26, 32)], 3, STEEL_DARK)
        if label in ("Four Wheel Drive", "All Wheel Drive", "Six Wheel Drive"):
            s.line([(engine_x + 24, 32), (102, 32)], 3, STEEL_DARK)
        if label == "All Wheel Drive":
            s.disc(64, 32, 5, COPPER)
    s.disc(26 if not front or label != "Front Wheel Drive" else 102, 32, 4, COPPER)


# ---------------------------------------------------------------- vehicle types

def side(s, body, wheels, colour, windows=(), r=7.0, ground=52):
    s.part(body, colour)
    for w in windows:
        s.part(w, (170, 206, 230), INK, 1.0)
    for x in wheels:
        s.wheel(x, ground, r)


def draw_type(s, label):
    g = 52
    if label == "Runabout":
        side(s, [(22, 44), (26, 34), (64, 34), (70, 26), (76, 26), (78, 34), (104, 36), (106, 46), (22, 46)],
             [34, 94], (150, 40, 40), r=9)
        s.line([(70, 26), (66, 14), (80, 14)], 1.6, INK)
    elif label == "Sedan":
        side(s, [(10, 46), (12, 36), (34, 34), (46, 22), (84, 22), (96, 34), (118, 36), (120, 46)], [30, 98],
             (60, 90, 150), [[(50, 25), (64, 25), (64, 33), (42, 33)], [(68, 25), (82, 25), (92, 33), (68, 33)]])
    elif label == "Phaeton":
        side(s, [(12, 46), (14, 34), (40, 34), (44, 30), (94, 30), (98, 34), (118, 36), (118, 46)], [30, 98],
             (40, 80, 60))
        s.line([(46, 30), (52, 18), (92, 18)], 1.6, INK)
    elif label == "Limousine":
        side(s, [(4, 46), (6, 36), (28, 34), (40, 22), (96, 22), (106, 34), (124, 36), (124, 46)], [24, 104],
             (30, 30, 36), [[(44, 25), (60, 25), (60, 33), (36, 33)], [(64, 25), (80, 25), (80, 33), (64, 33)],
                            [(84, 25), (94, 25), (102, 33), (84, 33)]])
    elif label == "Race Car":
        side(s, [(6, 46), (10, 40), (50, 36), (56, 28), (66, 28), (70, 36), (118, 40), (122, 46)], [26, 100],
             (200, 50, 40), r=8)
        s.box(110, 28, 124, 32, INK, None)
        s.disc(60, 28, 4, (240, 240, 240))
    elif label == "Coupe":
        side(s, [(10, 46), (12, 36), (40, 34), (56, 22), (80, 22), (100, 34), (118, 36), (120, 46)], [30, 98],
             (120, 60, 140), [[(58, 25), (78, 25), (88, 33), (52, 33)]])
    elif label == "Truck":
        side(s, [(6, 48), (6, 20), (78, 20), (78, 48)], [22, 62], (150, 120, 70), r=8)
        side(s, [(80, 48), (80, 24), (104, 24), (118, 36), (120, 48)], [104], (200, 60, 40),
             [[(86, 27), (102, 27), (110, 35), (86, 35)]], r=8)
    elif label == "Sports":
        side(s, [(6, 46), (8, 38), (40, 34), (58, 26), (80, 26), (98, 34), (120, 38), (122, 46)], [28, 100],
             (220, 180, 40), [[(60, 28), (78, 28), (88, 34), (52, 34)]])
    elif label == "Bus":
        side(s, [(4, 48), (4, 14), (120, 14), (124, 22), (124, 48)], [24, 100], (220, 170, 40),
             [[(10 + k * 19, 18), (24 + k * 19, 18), (24 + k * 19, 30), (10 + k * 19, 30)] for k in range(6)], r=8)
    elif label == "Military":
        side(s, [(12, 48), (12, 30), (40, 30), (48, 20), (80, 20), (84, 30), (116, 32), (116, 48)], [30, 96],
             (96, 110, 60), [[(52, 23), (78, 23), (80, 30), (48, 30)]], r=9)
        s.disc(64, 38, 4, (230, 226, 200))
    elif label == "Pickup":
        side(s, [(8, 46), (8, 32), (56, 32), (58, 20), (84, 20), (94, 32), (120, 34), (120, 46)], [28, 100],
             (180, 90, 40), [[(62, 23), (82, 23), (88, 31), (62, 31)]], r=8)
    elif label == "Economy":
        side(s, [(26, 46), (28, 34), (44, 22), (80, 22), (92, 34), (102, 36), (102, 46)], [40, 90], (90, 170, 200),
             [[(48, 25), (62, 25), (62, 33), (40, 33)], [(66, 25), (78, 25), (88, 33), (66, 33)]], r=6.5)
    elif label == "Estate":
        side(s, [(10, 46), (12, 36), (34, 34), (46, 22), (112, 22), (116, 34), (118, 46)], [30, 98],
             (110, 130, 100), [[(50, 25), (66, 25), (66, 33), (42, 33)], [(70, 25), (88, 25), (88, 33), (70, 33)],
                               [(92, 25), (110, 25), (112, 33), (92, 33)]])
    elif label == "Van":
        side(s, [(10, 48), (10, 14), (100, 14), (116, 30), (118, 48)], [30, 98], (230, 230, 226),
             [[(100, 18), (104, 18), (112, 30), (100, 30)]])
    elif label == "Utility":
        side(s, [(8, 46), (8, 34), (70, 34), (74, 22), (94, 22), (102, 34), (120, 36), (120, 46)], [28, 100],
             (140, 100, 70), [[(78, 25), (92, 25), (98, 32), (78, 32)]])
        s.box(10, 28, 66, 34, (100, 72, 50), INK, 1.0)
    elif label == "SUV":
        side(s, [(8, 46), (8, 30), (26, 28), (36, 16), (104, 16), (112, 28), (122, 30), (122, 46)], [30, 100],
             (70, 80, 90), [[(40, 20), (60, 20), (60, 28), (32, 28)], [(64, 20), (84, 20), (84, 28), (64, 28)],
                            [(88, 20), (102, 20), (108, 28), (88, 28)]], r=9)
    else:  # minivan
        side(s, [(8, 46), (8, 26), (30, 14), (108, 14), (118, 28), (120, 46)], [30, 98], (150, 160, 170),
             [[(32, 18), (52, 18), (52, 28), (20, 28)], [(56, 18), (80, 18), (80, 28), (56, 28)],
              [(84, 18), (104, 18), (110, 28), (84, 28)]])
    s.c.rect(0, g + 7, W, g + 8, INK, 0.4)


DRAW = {"layout": draw_layout, "cylinder": draw_cylinders, "fuel": draw_fuel, "valve": draw_valve,
        "induction": draw_induction, "gearbox": draw_gearbox, "gears": draw_gears, "chassis": draw_chassis,
        "suspension": draw_suspension, "drivetrain": draw_drivetrain, "type": draw_type}


def component(kind, label, file_name):
    """The drawing of one component as a canvas."""
    s = Sketch(kind)
    if kind == "addon":
        draw_addon(s, file_name)
    else:
        DRAW[kind](s, label)
    return s.c


def engine_base():
    """The engine start window's picture before anything is picked: an engine block."""
    s = Sketch("layout")
    s.box(24, 30, 104, 54, STEEL_DARK)
    cylinder_row(s, 28, 10, 4, 72)
    s.gear(112, 46, 9, 8, COPPER)
    return s.c


def gearbox_base():
    s = Sketch("gearbox")
    s.box(22, 12, 106, 52, STEEL_DARK)
    s.gear(48, 32, 14, 11)
    s.gear(78, 32, 10, 8, COPPER)
    return s.c


def locked():
    """A selector the player may not use yet: a padlock."""
    s = Sketch("locked")
    s.line(arc_points(64, 28, 10, math.pi, 2 * math.pi), 4, STEEL)
    s.line([(54, 28), (54, 32)], 4, STEEL)
    s.line([(74, 28), (74, 32)], 4, STEEL)
    s.box(48, 30, 80, 54, YELLOW)
    s.disc(64, 40, 3, INK, None)
    s.c.rect(63, 40, 65, 48, INK)
    return s.c


def framed(canvas, colour=(220, 220, 220), thickness=3):
    """A copy of a drawing framed as the selector buttons show a picked part."""
    c = Canvas(canvas.w, canvas.h)
    c.px[:] = canvas.px
    for x0, y0, x1, y1 in ((0, 0, c.w, thickness), (0, c.h - thickness, c.w, c.h), (0, 0, thickness, c.h),
                           (c.w - thickness, 0, c.w, c.h)):
        c.rect(x0, y0, x1, y1, colour)
    return c

