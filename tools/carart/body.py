"""The body of a vehicle, lofted from a side profile, a plan and cross-sections.

A body is described in inches by a BodyShape (see bodies.py for every vehicle type and era)
and built in scene units (2.5 to the inch): the car stands on y = 0, faces -z, and is
mirrored about x = 0. The shell is one loft from nose to tail whose underside rises into
arches over the wheels; glass, lamps and trim are regions of the loft or parts of their
own. Sub-meshes: "Body" (paint), "Glass", "Leather" (seats and trim inside), "Metal"
(bright work and wheels), "Tyre", "Lamp", "TailLamp", "Grille", "Chassis" (underside).
"""
import math

from mesh import Mesh, lerp, ramp, smooth
from shapes import box, fan, grid, lathe, tube

UNIT = 2.5  # scene units to the inch

MATERIALS = {
    "Body": "CarBase_White1", "Glass": "CarBase_Glass1", "Leather": "CarPaint_PlasticBlack",
    "Metal": "CarPaint_MetalDark", "Tyre": "CarTyre", "Lamp": "CarLamp", "TailLamp": "CarTailLamp",
    "Grille": "CarGrille", "GrilleSlats": "CarGrilleSlats", "GrilleHoneycomb": "CarGrilleHoneycomb",
    "GrilleMesh": "CarGrilleMesh", "Chassis": "CarChassis",
}


def polyline(points, x):
    """Value at x of a polyline of (x, y) points sorted by x (held flat outside)."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            t = 0.0 if x1 == x0 else (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * t
    return points[-1][1]


class BodyShape:
    """Everything a body is made from. Lengths in inches; z from the front bumper."""

    def __init__(self, **kw):
        # size and wheels
        self.L, self.W, self.H = 180, 70, 56
        self.D, self.TW = 26, 7          # wheel diameter, tyre width
        self.fa, self.ra = 0.18, 0.80    # front and rear axle as fractions of L
        self.track = None                # wheel centre off the middle (default: inside the body)
        self.exposed = False             # wheels stand outside the body (no arches)
        self.twin_rear = False           # doubled rear wheels (trucks, buses)
        self.wheel = "disc"              # spoke, wire, disc, cap, alloy, solid
        # side profile: fractions of L (z) and of H (y)
        self.top = [(0, .5), (1, .5)]     # silhouette top: hood, glass, roof, deck
        self.belt = [(0, .5), (1, .5)]    # shoulder line (greenhouse base)
        self.bottom = [(0, .2), (.05, .16), (.95, .16), (1, .2)]
        self.crown = 1.5                 # hood and deck crown (inches)
        # plan: half width as a fraction of W/2
        self.plan = [(0, .8), (.1, 1), (.9, 1), (1, .9)]
        self.tumble = .82                # greenhouse top half width / shoulder half width
        self.bulge = 0.0                 # side bulge (inches)
        self.r_low, self.r_sh, self.r_roof = 3.0, 2.5, 3.0
        # glass: windshield and back light spans (fractions of L), side windows
        self.windshield = None           # (z0, z1)
        self.backlight = None            # (z0, z1)
        self.side_windows = []           # [(z0, z1)]
        self.open_well = None            # (z0, z1, floor fraction of H): open cockpit or bed
        self.well_kind = "Leather"       # inner walls of the well
        self.well_floor = "Leather"      # its floor
        # parts
        self.fenders = False             # separate fenders and running boards
        self.board = True                # running boards with the fenders
        self.fender_style = "strip"      # strip: thin flowing wings; pod: deep fenders swept into the body
        self.split_screen = False        # a centre bar dividing the windshield
        self.radiator = None             # (width fraction, height fraction) of a radiator front
        self.grille = None               # (width, height, y centre) fractions of W/2, H, H
        self.grille_style = "bars"
        self.headlamps = "round"         # round, bullet, teardrop, rect, quad, band, carriage, none
        self.lamp_at = (.62, .52)        # lamp x (fraction of W/2) and y (fraction of H)
        self.lamp_size = 7.0
        self.lamp_z = 6.0                # teardrop lamps: how far behind the nose (inches)
        self.taillamps = "round"         # round, band, vertical, none
        self.bumper = "chrome"           # bar, chrome, box, none
        self.bumper_y = .2
        self.seats = 2                   # seat rows
        self.windscreen_frame = False    # a framed glass screen on an open body
        self.extras = []                 # names of further parts (see EXTRAS)
        self.__dict__.update(kw)


class Body:
    """Builds one BodyShape into a Mesh."""

    def __init__(self, shape):
        self.s = shape
        self.m = Mesh()
        for name in ("Body", "Glass", "Leather", "Metal", "Tyre", "Lamp", "TailLamp", "Grille", "Chassis"):
            self.m.submesh(name, MATERIALS[name])
        s = shape
        self.z0 = -s.L * 0.5  # front bumper z (inches), body centred on its length
        self.wheel_r = s.D / 2.0
        self.axles = [self.z0 + s.fa * s.L, self.z0 + s.ra * s.L]
        if s.track is None:
            s.track = s.W / 2 - s.TW / 2 - 1.0 if not s.exposed else s.W / 2 * 0.9
        self.arch_r = self.wheel_r + (1.2 if not s.fenders else 0.0)

    # --- helpers in inches; the mesh gets units ---
    def U(self, p):
        return (p[0] * UNIT, p[1] * UNIT, p[2] * UNIT)

    def zf(self, z):
        return (z - self.z0) / self.s.L

    def heights(self, z):
        s = self.s
        f = self.zf(z)
        top = polyline(s.top, f) * s.H
        belt = min(polyline(s.belt, f) * s.H, top)
        bottom = polyline(s.bottom, f) * s.H
        if not s.exposed and not s.fenders:
            for a in self.axles:
                d = abs(z - a)
                if d < self.arch_r:
                    arch = self.wheel_r + math.sqrt(self.arch_r ** 2 - d * d)
                    bottom = max(bottom, min(arch, belt - 4))
        return bottom, belt, top

    def half_width(self, z):
        return polyline(self.s.plan, self.zf(z)) * self.s.W / 2

    def stations(self):
        """Loft stations: profile corners, glass edges, arch points, gaps filled to 1/18 of L."""
        s = self.s
        fs = [0.0, 1.0] + [p[0] for p in s.top + s.belt + s.bottom + s.plan]
        for span in [s.windshield, s.backlight] + list(s.side_windows) + [s.open_well]:
            if span:
                fs += [span[0], span[1]]
        if s.open_well:
            fs += [s.open_well[0] + 0.007, s.open_well[1] - 0.007]
        for region in getattr(s, "lamp_regions", []):
            fs += [region[1], region[2]]
        if not s.exposed and not s.fenders:
            for a in self.axles:
                for k in range(7):
                    fs.append(self.zf(a + self.arch_r * math.cos(math.pi * k / 6)))
                for d in (self.arch_r + 0.6, -self.arch_r - 0.6):
                    fs.append(self.zf(a + d))
        fs = sorted(f for f in fs if 0 <= f <= 1)
        out = []
        for f in fs:
            if out and f - out[-1] < 0.006:
                continue
            if out and f - out[-1] > 1 / 18.0:
                n = int((f - out[-1]) * 18) + 1
                out += [out[-1] + (f - out[-1]) * k / n for k in range(1, n)]
            out.append(f)
        return [self.z0 + f * s.L for f in out]

    def in_span(self, z, span, pad=0.0):
        return span is not None and self.zf(z) > span[0] - pad and self.zf(z) < span[1] + pad

    # --- the shell ---
    def ring(self, z):
        """Half cross-section from the underside middle to the top middle (x >= 0)."""
        s = self.s
        yb, ybelt, ytop = self.heights(z)
        hw = self.half_width(z)
        rl = min(s.r_low, (ybelt - yb) * 0.3)
        rs = min(s.r_sh, (ybelt - yb) * 0.3, hw * 0.3)
        mid = (yb + ybelt) / 2
        well = s.open_well if self.in_span(z, s.open_well) else None
        pts = [
            (0.0, yb), (hw * 0.75, yb), (hw - rl * 0.3, yb + rl * 0.3), (hw, yb + rl),
            (hw + s.bulge, mid), (hw, ybelt - rs), (hw - rs * 0.3, ybelt - rs * 0.3), (hw - rs, ybelt),
        ]
        if well:
            floor = max(yb + 2, well[2] * s.H)
            rim = min(3.0, hw * 0.2)
            pts += [(hw - rs - rim, ybelt), (hw - rs - rim, lerp(ybelt, floor, 0.5)), (hw - rs - rim, floor),
                    ((hw - rs - rim) * 0.5, floor), (0.0, floor)]
            return pts
        g = ytop - ybelt
        full = max(1.0, max(p[1] for p in s.top) * s.H - min(p[1] for p in s.belt) * s.H)
        t = smooth(min(1.0, g / max(4.0, full * 0.45)))
        ghw_b = (hw - rs) * lerp(1.0, (1 + s.tumble) / 2, t)
        ghw_t = (hw - rs) * lerp(0.96, s.tumble, t)
        rr = min(s.r_roof, g * 0.4) if g > 0 else 0
        crown = min(s.crown, max(g, 0.0))
        roof_y = ytop if g > s.crown else ybelt + crown
        side_top = ybelt + max(0.0, g - rr) if g > s.crown else ybelt + crown * 0.4
        pts += [(ghw_b, ybelt + min(0.3, g * 0.1)), (ghw_t, side_top),
                (ghw_t - rr * 0.5 - (hw - rs) * 0.12 * (1 - t), roof_y - rr * 0.12),
                (ghw_t * 0.5, roof_y), (0.0, roof_y)]
        return pts

    def shell_material(self, z0, z1, j):
        """Sub-mesh of the loft quad between stations z0, z1 and ring points j, j+1."""
        s = self.s
        zm = (z0 + z1) / 2
        if j == 0:
            return "Chassis"
        well = self.in_span(zm, s.open_well)
        if well and j >= 8:
            return s.well_floor if j >= 10 else s.well_kind
        if j == 8:  # greenhouse side: side windows, the front one reaching into the windshield's corner
            for w in s.side_windows:
                if self.in_span(zm, w):
                    return "Glass"
            if self.in_span(zm, s.windshield) and s.side_windows and s.side_windows[0][0] <= s.windshield[1] + .02:
                return "Glass"
        if j >= 9:
            for span in (s.windshield, s.backlight):
                if self.in_span(zm, span) and j >= 10:
                    return "Glass"
        for region in getattr(s, "lamp_regions", []):
            kind, f0, f1, j0, j1 = region
            if self.zf(zm) >= f0 and self.zf(zm) <= f1 and j0 <= j <= j1:
                return kind
        return "Body"

    def shell(self):
        zs = self.stations()
        half = [self.ring(z) for z in zs]

        def mat_right(i, j):
            return self.shell_material(zs[i], zs[i + 1], j)

        right = [[self.U((x, y, z)) for x, y in h] for z, h in zip(zs, half)]
        left = [[self.U((-x, y, z)) for x, y in h] for z, h in zip(zs, half)]
        grid(self.m, right, mat_right, tag=self.tagger(), flip=True)
        grid(self.m, left, mat_right, tag=self.tagger(), flip=False)
        # nose and tail caps
        for k, flip in ((0, False), (len(zs) - 1, True)):
            h = half[k]
            z = zs[k]
            loop = [(x, y) for x, y in h] + [(-x, y) for x, y in reversed(h[:-1])]
            cy = sum(y for _, y in h) / len(h)
            pts = [self.U((x, y, z)) for x, y in loop]
            centre = self.U((0, cy, z))
            fan(self.m, pts + [pts[0]], centre, "Body", tag=self.tag_at(z), flip=not flip)
        return zs

    # --- tags: which part a vertex belongs to, read by the poses ---
    def tag_at(self, z):
        return "shell"

    def tagger(self):
        return lambda i, j, p: "shell"

    # --- parts ---
    def wheel(self, z, side, front):
        s = self.s
        R = self.wheel_r * UNIT
        w = s.TW * UNIT
        x = side * s.track * UNIT
        c = (x, R, z * UNIT)
        tag = "wheelF" if front else "wheelR"
        o = side  # outward along x
        tyre = [(R * 0.72, -w / 2 * o), (R * 0.95, -w / 2 * o), (R, 0.0), (R * 0.95, w / 2 * o), (R * 0.72, w / 2 * o)]
        if side < 0:
            tyre = list(reversed(tyre))
        lathe(self.m, c, "x", tyre, 14, "Tyre", tag)
        rim_r = R * 0.72
        face = w / 2 * 0.8
        style = s.wheel
        if style in ("spoke", "wire"):
            lathe(self.m, c, "x", self.oriented([(rim_r, face), (rim_r * 0.86, face), (rim_r * 0.86, -face)], side), 14,
                  "Metal", tag)
            hub = R * 0.16
            lathe(self.m, c, "x", self.oriented([(hub, face * 1.2), (hub * 0.5, face * 1.5), (0.01, face * 1.55)], side),
                  10, "Metal", tag)
            count = 10 if style == "spoke" else 14
            thick = R * (0.05 if style == "spoke" else 0.02)
            for k in range(count):
                a = 2 * math.pi * k / count
                p0 = (x + side * face * 0.9, R + hub * math.cos(a), z * UNIT + hub * math.sin(a))
                p1 = (x + side * face * 0.6, R + rim_r * 0.87 * math.cos(a), z * UNIT + rim_r * 0.87 * math.sin(a))
                tube(self.m, [p0, p1], thick, 3, "Metal" if style == "wire" else "Body", tag, caps=False)
        else:
            dish = {"disc": 0.15, "cap": 0.28, "alloy": 0.05, "solid": 0.1}.get(style, 0.15)
            prof = [(rim_r, face), (rim_r * 0.55, face * (1 + dish)), (0.01, face * (1 + dish * 1.25))]
            lathe(self.m, c, "x", self.oriented(prof, side), 14, "Metal" if style != "solid" else "Chassis", tag)
            if style == "alloy":
                for k in range(5):
                    a = 2 * math.pi * k / 5
                    p0 = (x + side * face * 1.04, R + rim_r * 0.2 * math.cos(a), z * UNIT + rim_r * 0.2 * math.sin(a))
                    p1 = (x + side * face * 1.0, R + rim_r * 0.88 * math.cos(a), z * UNIT + rim_r * 0.88 * math.sin(a))
                    tube(self.m, [p0, p1], R * 0.07, 4, "Metal", tag, caps=False)
                lathe(self.m, c, "x", self.oriented([(rim_r * 0.95, face * 0.98), (rim_r * 0.95, -face)], side), 18,
                      "Chassis", tag)

    @staticmethod
    def oriented(profile, side):
        """A wheel profile given for the right side (offsets outward), placed on a side."""
        prof = [(r, off * side) for r, off in profile]
        return prof if side > 0 else list(reversed(prof))

    def wheels(self):
        s = self.s
        for k, a in enumerate(self.axles):
            for side in (1, -1):
                self.wheel(a, side, k == 0)
                if s.twin_rear and k == 1:
                    keep = s.track
                    s.track = keep - s.TW - 0.5
                    self.wheel(a, side, False)
                    s.track = keep

    # --- front and rear furniture ---
    def lamp_round(self, x, y, z, r, facing, kind="Lamp", tag="partF", depth=None):
        """A round lamp: bezel and lens, facing -z (facing -1) or +z (facing 1)."""
        d = depth if depth is not None else r * 0.5
        c = self.U((x, y, z))
        R = r * UNIT
        D = d * UNIT
        prof = [(R * 0.6, 0.0), (R * 1.08, D * 0.4), (R, D * 0.75)]
        lens = [(R * 0.92, D * 0.75), (R * 0.6, D * 0.95), (0.01, D * 1.05)]
        k = facing
        lathe(self.m, c, "z", [(a, b * k) for a, b in prof] if k > 0 else [(a, b * k) for a, b in reversed(prof)],
              10, "Metal", tag)
        lathe(self.m, c, "z", [(a, b * k) for a, b in lens] if k > 0 else [(a, b * k) for a, b in reversed(lens)],
              10, kind, tag)

    def lamp_rect(self, x, y, z, w, h, facing, kind="Lamp", tag="partF"):
        zz = z + facing * 0.4
        box(self.m, self.U((x - w / 2 - 0.4, y - h / 2 - 0.4, min(z, zz))),
            self.U((x + w / 2 + 0.4, y + h / 2 + 0.4, max(z, zz))), "Metal", tag)
        zz2 = zz + facing * 0.25
        box(self.m, self.U((x - w / 2, y - h / 2, min(zz, zz2))), self.U((x + w / 2, y + h / 2, max(zz, zz2))), kind, tag)

    def front_z(self, x, y):
        """The z of the nose face (the first station)."""
        return self.z0

    def grille(self):
        s = self.s
        if not s.grille:
            return
        gw, gh, gy = s.grille
        w = gw * s.W / 2
        h = gh * s.H
        y = gy * s.H
        z = self.z0
        frame = 0.8
        box(self.m, self.U((-w - frame, y - h / 2 - frame, z - 0.6)), self.U((w + frame, y + h / 2 + frame, z + 0.5)),
            "Metal", "partF")
        self.grille_face(-w, w, y - h / 2, y + h / 2, z - 0.9, s.grille_style)

    def grille_face(self, x0, x1, y0, y1, z, style):
        """One textured quad facing forward; the texture (by style) carries the bars."""
        sub = {"bars": "Grille", "slats": "GrilleSlats", "honeycomb": "GrilleHoneycomb", "mesh": "GrilleMesh"}[style]
        self.m.submesh(sub, MATERIALS[sub])
        n = (0.0, 0.0, -1.0)
        w, h = (x1 - x0) / 6.0, (y1 - y0) / 6.0
        ids = [self.m.vertex(self.U(p), n, uv, "partF") for p, uv in
               (((x0, y0, z), (0, h)), ((x1, y0, z), (w, h)), ((x1, y1, z), (w, 0)), ((x0, y1, z), (0, 0)))]
        self.m.quad(sub, ids[0], ids[3], ids[2], ids[1])

    def radiator(self):
        """An upright radiator shell with its core before the hood (early cars)."""
        s = self.s
        rw, rh = s.radiator
        w = rw * s.W / 2
        top = polyline(s.top, 0.0) * s.H
        bottom = top - rh * s.H
        z = self.z0
        box(self.m, self.U((-w - 1.2, bottom, z - 2.5)), self.U((w + 1.2, top + 1.0, z + 1.5)), "Metal", "partF")
        self.grille_face(-w, w, bottom + 1.2, top - 1.2, z - 2.8, "honeycomb")
        lathe(self.m, self.U((0, top + 1.0, z - 0.5)), "y", [(1.2 * UNIT, 0), (0.8 * UNIT, 1.5 * UNIT),
                                                               (0.01, 1.7 * UNIT)], 8, "Metal", "partF")

    def headlamps(self):
        s = self.s
        kind = s.headlamps
        x = s.lamp_at[0] * s.W / 2
        y = s.lamp_at[1] * s.H
        r = s.lamp_size / 2
        z = self.z0
        if kind == "none" or kind == "band":
            return
        for side in (1, -1):
            if kind == "round":
                self.lamp_round(side * x, y, z - 0.3, r, -1)
            elif kind == "quad":
                self.lamp_round(side * x, y, z + 0.4, r * 0.8, -1)
                self.lamp_round(side * (x - r * 1.9), y, z + 0.4, r * 0.8, -1)
            elif kind == "rect":
                self.lamp_rect(side * x, y, z + 0.3, r * 2.4, r * 1.2, -1)
            elif kind == "teardrop":
                # streamlined pods on the fenders beside the grille, tapering back
                c = self.U((side * x, y, z + s.lamp_z))
                lathe(self.m, c, "z", [(0.01, r * 3.0 * UNIT), (r * 0.5 * UNIT, r * 2.2 * UNIT), (r * 0.9 * UNIT, r * UNIT),
                                       (r * UNIT, 0.0), (r * 1.04 * UNIT, -r * 0.45 * UNIT)], 12, "Metal", "partF")
                lathe(self.m, c, "z", [(r * UNIT, -r * 0.45 * UNIT), (r * 0.6 * UNIT, -r * 0.68 * UNIT),
                                       (0.01, -r * 0.74 * UNIT)], 12, "Lamp", "partF")
            elif kind in ("bullet", "carriage"):
                # on a stalk beside the radiator
                stalk_top = (side * x, y, z + 4)
                big = kind == "bullet"
                rr = r if big else r * 0.7
                tube(self.m, [self.U((side * x * 0.6, y - 6, z + 6)), self.U(stalk_top)], 0.35 * UNIT, 5, "Metal",
                     "partF")
                lathe(self.m, self.U((side * x, y, z + 4 + rr * 0.4)), "z",
                      [(0.01, rr * 1.4 * UNIT), (rr * 0.7 * UNIT, rr * 1.2 * UNIT), (rr * UNIT, 0.0),
                       (rr * 1.05 * UNIT, -rr * 0.5 * UNIT)], 12, "Metal", "partF")
                lathe(self.m, self.U((side * x, y, z + 4 + rr * 0.4)), "z",
                      [(rr * UNIT, -rr * 0.5 * UNIT), (rr * 0.6 * UNIT, -rr * 0.7 * UNIT), (0.01, -rr * 0.75 * UNIT)],
                      12, "Lamp", "partF")

    def taillamps(self):
        s = self.s
        zt = self.z0 + s.L
        x = s.W / 2 * 0.75
        y = polyline(s.belt, 1.0) * s.H - 4
        if s.taillamps == "round":
            for side in (1, -1):
                self.lamp_round(side * x, y, zt - 0.4, 2.2, 1, "TailLamp", "partR", depth=1.2)
        elif s.taillamps == "vertical":
            for side in (1, -1):
                self.lamp_rect(side * (s.W / 2 - 3), y - 4, zt - 0.2, 4, 12, 1, "TailLamp", "partR")
        elif s.taillamps == "rect":
            for side in (1, -1):
                self.lamp_rect(side * (s.W / 2 - 8), y - 1, zt - 0.2, 11, 5, 1, "TailLamp", "partR")

    def bumpers(self):
        s = self.s
        kind = s.bumper
        if kind == "none":
            return
        y = s.bumper_y * s.H
        hw = s.W / 2
        for z, face, tag in ((self.z0, -1, "partF"), (self.z0 + s.L, 1, "partR")):
            zf = z + face * (1.5 if kind != "box" else 1.0)
            if kind == "bar":
                tube(self.m, [self.U((-hw * 0.8, y, zf)), self.U((hw * 0.8, y, zf))], 0.9 * UNIT, 6, "Metal", tag)
            elif kind == "chrome":
                path = [self.U((-hw * 0.95, y, zf - face * 7)), self.U((-hw * 0.9, y, zf - face * 1.5)),
                        self.U((-hw * 0.7, y, zf)), self.U((hw * 0.7, y, zf)), self.U((hw * 0.9, y, zf - face * 1.5)),
                        self.U((hw * 0.95, y, zf - face * 7))]
                tube(self.m, path, 2.0 * UNIT, 8, "Metal", tag)
            else:
                box(self.m, self.U((-hw * 0.96, y - 2.5, min(z, zf) - 0.5)), self.U((hw * 0.96, y + 2.5, max(z, zf) + 0.5)),
                    "Metal" if kind == "box" else "Chassis", tag)

    def interior(self):
        s = self.s
        if s.seats <= 0:
            return
        if s.windshield and s.backlight and s.backlight[0] > s.windshield[1]:
            span = (s.windshield[1], s.backlight[0], 0)
        else:
            span = s.open_well or (0.3, 0.7, 0)
        z0 = self.z0 + span[0] * s.L
        z1 = self.z0 + span[1] * s.L
        floor = max(self.heights(z0)[0], self.heights(z1)[0]) + 1
        belt = polyline(s.belt, (span[0] + span[1]) / 2) * s.H
        seat_y = floor + (belt - floor) * 0.35
        back_top = belt + (4 if s.open_well else 8)
        hw = min(self.half_width(z0), self.half_width(z1)) - 3
        rows = s.seats
        step = (z1 - z0) / rows
        for k in range(rows):
            zb = z0 + step * (k + 0.75)
            zc = z0 + step * (k + 0.2)
            box(self.m, self.U((-hw, floor, zc)), self.U((hw, seat_y, zb)), "Leather", "cabin")
            box(self.m, self.U((-hw, seat_y, zb - 1)), self.U((hw, back_top, zb + 3)), "Leather", "cabin")
        # steering wheel on the left (the driver's) side
        zw = z0 + step * 0.05
        cx, cy = -hw * 0.45, seat_y + (back_top - seat_y) * 0.55
        ring = [self.U((cx + 7 * math.cos(2 * math.pi * k / 10), cy + 7 * math.sin(2 * math.pi * k / 10) * 0.9,
                        zw - 7 * math.sin(2 * math.pi * k / 10) * 0.4)) for k in range(11)]
        tube(self.m, ring, 0.6 * UNIT, 4, "Leather", "cabin", caps=False)
        tube(self.m, [self.U((cx, cy, zw)), self.U((cx, cy - 8, zw - 10))], 0.5 * UNIT, 4, "Metal", "cabin", caps=False)

    def windscreen(self):
        """A framed upright glass screen at the front of an open body."""
        s = self.s
        f = s.open_well[0] - 0.02
        z = self.z0 + f * s.L
        belt = polyline(s.belt, f) * s.H
        hw = self.half_width(z) * 0.85
        h = s.windscreen_frame if isinstance(s.windscreen_frame, (int, float)) and s.windscreen_frame > 1 else 14
        lean = h * 0.25
        tl, tr = self.U((-hw, belt + h, z + lean)), self.U((hw, belt + h, z + lean))
        bl, br = self.U((-hw, belt, z)), self.U((hw, belt, z))
        n = (0.0, 0.3, -1.0)
        a, b, c, d = (self.m.vertex(p, n, (0, 0), "shell") for p in (bl, br, tr, tl))
        self.m.quad("Glass", a, b, c, d)
        self.m.quad("Glass", a, d, c, b)
        tube(self.m, [bl, tl, tr, br], 0.5 * UNIT, 5, "Metal", "shell", caps=False)

    # --- fenders and running boards of early bodies ---
    def fender(self, axle, front, side):
        s = self.s
        wr = self.wheel_r
        R = wr + 2.5
        w = s.TW / 2 + 2.5
        xc = side * s.track
        board_y = s.board_y if hasattr(s, "board_y") else wr * 0.9
        pts = []
        if front:
            for k in range(9):
                th = math.radians(-20 + 135 * k / 8)
                pts.append((axle - R * math.cos(th), wr + R * math.sin(th)))
            end = (axle + R * 1.5, board_y)
            last = pts[-1]
            for k in range(1, 4):
                t = k / 3
                pts.append((lerp(last[0], end[0], t), lerp(last[1], end[1], smooth(t))))
        else:
            start = (axle - R * 1.35, board_y)
            first = (axle - R * math.cos(math.radians(55)), wr + R * math.sin(math.radians(55)))
            for k in range(3):
                t = k / 3
                pts.append((lerp(start[0], first[0], t), lerp(start[1], first[1], smooth(t))))
            for k in range(8):
                th = math.radians(55 + 140 * k / 7)
                pts.append((axle - R * math.cos(th), wr + R * math.sin(th)))
        rows = []
        for k, (z, y) in enumerate(pts):
            z2, y2 = pts[min(k + 1, len(pts) - 1)]
            z1, y1 = pts[max(k - 1, 0)]
            tz, ty = z2 - z1, y2 - y1
            ln = math.hypot(tz, ty) or 1
            nz, ny = -ty / ln, tz / ln
            # the normal pointing away from the wheel
            if (z - axle) * nz + (y - wr) * ny < 0:
                nz, ny = -nz, -ny
            prof = [(-w, -1.0), (-w, 0.2), (-w * 0.5, 1.0), (0, 1.2), (w * 0.5, 1.0), (w, 0.2), (w, -1.0)]
            rows.append([self.U((xc + side * px, y + ny * py, z + nz * py)) for px, py in prof])
        tag = "fenderF" if front else "fenderR"
        grid(self.m, rows, lambda i, j: "Body", tag=tag, flip=(side > 0) == front)
        return pts

    def pod(self, keys, side, tag):
        """A deep fender lofted through key stations (z, lip y, crown y, outer x), its inner
        edge buried in the body; cosine-eased between keys so it swells and settles."""
        s = self.s
        stations = []
        for (za, ba, ta, xa), (zb, bb, tb, xb) in zip(keys, keys[1:]):
            for k in range(4):
                t = smooth(k / 4)
                stations.append((lerp(za, zb, k / 4), lerp(ba, bb, t), lerp(ta, tb, t), lerp(xa, xb, t)))
        stations.append(keys[-1])
        rows = []
        for z, yb, yt, xo in stations:
            xi = min(xo - 0.5, self.half_width(z) - 2.0)
            ym, b, a = (yb + yt) / 2, (yt - yb) / 2, xo - xi
            row = []
            for k in range(9):
                th = math.pi * (k / 8 - 0.5)
                c, sn = math.cos(th), math.sin(th)
                # a squarish ellipse: full near the lip, rounded over the crown
                x = xi + a * math.copysign(abs(c) ** 0.55, c)
                y = ym + b * math.copysign(abs(sn) ** 0.8, sn)
                row.append(self.U((side * x, y, z)))
            rows.append(row)
        grid(self.m, rows, lambda i, j: "Body", tag=tag, flip=side < 0)
        for k, flip in ((0, side > 0), (len(rows) - 1, side < 0)):
            z, yb, yt, xo = stations[k]
            if yt - yb > 1.0:
                fan(self.m, rows[k] + [rows[k][0]], self.U((side * (xo + self.half_width(z)) / 2, (yb + yt) / 2, z)),
                    "Body", tag, flip=flip)

    def pod_fenders(self):
        """Deep fenders of the thirties and forties: the front one sweeps back and down into
        the body behind the wheel, the rear one swells out of it, a board between them."""
        s = self.s
        R = self.wheel_r
        af, ar = self.axles
        board_y = s.board_y if hasattr(s, "board_y") else R * 0.9
        full = s.track + s.TW / 2 + 2.5
        edge = s.track + s.TW / 2 + 1.5
        tail = self.z0 + s.L - 1
        front = [(max(self.z0 + 2, af - 2.5 * R), R * 1.0, R * 1.75, full * 0.6),
                 (af - 1.75 * R, R * 0.95, 2 * R + 1, full * 0.93), (af - 0.9 * R, R * 1.3, 2 * R + 3.5, full),
                 (af + 0.9 * R, R * 1.3, 2 * R + 3, full), (af + 1.5 * R, board_y + 1, R * 1.75, full * 0.98),
                 (af + 2.3 * R, board_y - 0.8, board_y + 2.5, edge)]
        rear = [(ar - 1.9 * R, board_y - 0.8, board_y + 2.5, edge), (ar - 1.3 * R, R * 1.0, R * 1.75, full),
                (ar - 0.8 * R, R * 1.3, 2 * R + 2, full + 1), (ar + 0.7 * R, R * 1.3, 2 * R + 2, full + 1),
                (min(tail, ar + 1.5 * R), R * 1.1, R * 1.6, full * 0.8)]
        for side in (1, -1):
            self.pod(front, side, "fenderF")
            self.pod(rear, side, "fenderR")
        if s.board:
            zf, zr = front[-1][0], rear[0][0]
            for side in (1, -1):
                inner = min(self.half_width(zf), self.half_width(zr)) - 1
                lo = (inner, board_y - 1.2, zf - 1) if side > 0 else (-edge, board_y - 1.2, zf - 1)
                hi = (edge, board_y + 0.4, zr + 1) if side > 0 else (-inner, board_y + 0.4, zr + 1)
                box(self.m, self.U(lo), self.U(hi), "Chassis", "board")

    def split_windshield(self):
        """The bar down the middle of a two-pane windshield."""
        s = self.s
        z0, z1 = (self.z0 + f * s.L for f in s.windshield)
        ya, yb = self.heights(z0)[2], self.heights(z1)[2]
        tube(self.m, [self.U((0, ya + 0.3, z0 + 0.3)), self.U((0, yb + 0.3, z1 - 0.5))], 0.45 * UNIT, 5, "Metal",
             "shell", caps=False)

    def fenders(self):
        s = self.s
        if s.fender_style == "pod":
            self.pod_fenders()
            return
        ends = []
        for side in (1, -1):
            f = self.fender(self.axles[0], True, side)
            r = self.fender(self.axles[1], False, side)
            ends = (f[-1], r[0])
        if s.board:
            (zf, yf), (zr, yr) = ends
            inner = min(self.half_width(zf), self.half_width(zr)) - 1
            outer = s.track + s.TW / 2 + 2
            for side in (1, -1):
                lo = (inner, yf - 1.2, zf) if side > 0 else (-outer, yf - 1.2, zf)
                hi = (outer, yf, zr) if side > 0 else (-inner, yf, zr)
                box(self.m, self.U(lo), self.U(hi), "Chassis", "board")

    def build(self):
        s = self.s
        self.shell()
        self.wheels()
        if s.fenders:
            self.fenders()
        if s.split_screen and s.windshield:
            self.split_windshield()
        if s.radiator:
            self.radiator()
        self.grille()
        self.headlamps()
        self.taillamps()
        self.bumpers()
        self.interior()
        if s.windscreen_frame:
            self.windscreen()
        for name in s.extras:
            getattr(self, "extra_" + name)()
        self.poses()
        return self.m

    # --- further parts some bodies carry (BodyShape.extras) ---
    def extra_spare_rear(self):
        """A spare wheel on the tail."""
        s = self.s
        zt = self.z0 + s.L
        y = max(self.wheel_r + 2, polyline(s.belt, 1.0) * s.H * 0.55)
        R = self.wheel_r * UNIT * 0.95
        w = s.TW * UNIT
        c = (0.0, y * UNIT, (zt + s.TW / 2 + 0.5) * UNIT)
        lathe(self.m, c, "z", [(R * 0.7, w / 2), (R, w * 0.3), (R, -w * 0.3), (R * 0.7, -w / 2)][::-1], 14, "Tyre",
              "partR")
        lathe(self.m, c, "z", [(R * 0.7, w / 2), (R * 0.4, w * 0.6), (0.01, w * 0.65)][::-1], 12, "Metal", "partR")

    def extra_spare_side(self):
        """A spare wheel in the front fender well beside the hood."""
        s = self.s
        R = self.wheel_r * UNIT * 0.95
        w = s.TW * UNIT
        z = (self.axles[0] + self.wheel_r * 2.4) * UNIT
        c = ((s.track - 1) * UNIT, (self.wheel_r + 4) * UNIT, z)
        lathe(self.m, c, "x", [(R * 0.7, -w / 2), (R, -w * 0.3), (R, w * 0.3), (R * 0.7, w / 2)], 14, "Tyre", "partF")
        lathe(self.m, c, "x", [(R * 0.7, w / 2), (R * 0.4, w * 0.6), (0.01, w * 0.65)], 12, "Metal", "partF")

    def extra_trunk(self):
        """A luggage trunk on a rack behind the body."""
        s = self.s
        zt = self.z0 + s.L
        y0 = polyline(s.belt, 1.0) * s.H * 0.6
        hw = s.W / 2 * 0.55
        box(self.m, self.U((-hw, y0, zt)), self.U((hw, y0 + 16, zt + 14)), "Leather", "partR")
        box(self.m, self.U((-hw - 0.3, y0 + 15, zt - 0.3)), self.U((hw + 0.3, y0 + 16.5, zt + 14.3)), "Metal", "partR")

    def extra_hood_folded(self):
        """A folded fabric top behind the seats of an open body."""
        s = self.s
        z = self.z0 + s.open_well[1] * s.L
        y = polyline(s.belt, s.open_well[1]) * s.H
        hw = self.half_width(z) * 0.85
        tube(self.m, [self.U((-hw, y + 3, z - 2)), self.U((hw, y + 3, z - 2))], 4.5 * UNIT, 8, "Leather", "shell")

    def extra_canvas(self):
        """A canvas tilt over the load bed."""
        s = self.s
        z0 = self.z0 + s.open_well[0] * s.L + 1
        z1 = self.z0 + s.open_well[1] * s.L
        y = polyline(s.belt, s.open_well[0] + 0.02) * s.H
        hw = self.half_width(z0 + 2) - 1.5
        top = s.H * 0.97
        rows = []
        for z in (z0, z1):
            row = []
            for k in range(9):
                a = math.pi * k / 8
                row.append(self.U((hw * math.cos(a), y + (top - y - hw * 0.4) + hw * 0.4 * math.sin(a), z)))
            rows.append([self.U((hw, y, z))] + row + [self.U((-hw, y, z))])
        grid(self.m, rows, lambda i, j: "Leather", tag="shell")
        for k, (z, flip) in enumerate(((z0, False), (z1, True))):
            pts = rows[k]
            fan(self.m, pts, self.U((0, (y + top) / 2, z)), "Leather", "shell", flip=flip)

    def extra_stakes(self):
        """Stake sides around a flat load bed."""
        s = self.s
        z0 = self.z0 + s.open_well[0] * s.L + 1
        z1 = self.z0 + s.open_well[1] * s.L - 1
        y = polyline(s.belt, s.open_well[0] + 0.02) * s.H
        hw = self.half_width(z0 + 2) - 1
        for side in (1, -1):
            for k in range(6):
                z = lerp(z0, z1, k / 5)
                box(self.m, self.U((side * hw - 1, y, z - 1)), self.U((side * hw + 1, y + 18, z + 1)), "Chassis", "shell")
            for yy in (y + 8, y + 17):
                box(self.m, self.U((side * hw - 0.8, yy - 1.5, z0)), self.U((side * hw + 0.8, yy + 1.5, z1)), "Body",
                    "shell")

    def extra_wings(self):
        """Front and rear wings of a racing car."""
        s = self.s
        zf = self.z0 - 2
        ww = s.W / 2 * 0.95
        box(self.m, self.U((-ww, 4, zf - 2)), self.U((ww, 5.5, zf + 14)), "Body", "partF")
        for side in (1, -1):
            box(self.m, self.U((side * ww - 0.5, 3, zf - 2)), self.U((side * ww + 0.5, 10, zf + 14)), "Chassis", "partF")
        zr = self.z0 + s.L - 8
        wr = s.W / 2 * 0.7
        top = s.H * 0.95
        box(self.m, self.U((-wr, top - 2, zr)), self.U((wr, top, zr + 14)), "Body", "partR")
        for side in (1, -1):
            box(self.m, self.U((side * wr - 0.5, top - 14, zr)), self.U((side * wr + 0.5, top + 1, zr + 14)), "Chassis",
                "partR")

    def extra_airbox(self):
        """An engine air intake above the driver's head."""
        s = self.s
        z = self.z0 + s.open_well[1] * s.L
        y = polyline(s.belt, s.open_well[1]) * s.H
        box(self.m, self.U((-5, y, z)), self.U((5, s.H, z + 20)), "Body", "shell")
        box(self.m, self.U((-3.5, s.H - 6, z - 0.2)), self.U((3.5, s.H - 1, z + 0.3)), "Chassis", "shell")

    def extra_headrest(self):
        """A faired headrest behind the cockpit."""
        s = self.s
        z = self.z0 + s.open_well[1] * s.L
        y = polyline(s.belt, s.open_well[1]) * s.H
        tube(self.m, [self.U((0, y, z)), self.U((0, y + 3, z + 4)), self.U((0, y + 1, z + 30))], 5 * UNIT, 8, "Body",
             "shell")

    def extra_turret(self):
        """A round gun turret on the roof of an armoured car."""
        s = self.s
        z = self.z0 + s.L * 0.55
        y = polyline(s.top, 0.55) * s.H - 0.5
        lathe(self.m, self.U((0, y, z)), "y", [(15 * UNIT, 0.0), (15 * UNIT, 9 * UNIT), (12 * UNIT, 12 * UNIT),
                                               (0.01, 12.5 * UNIT)], 14, "Body", "shell")
        tube(self.m, [self.U((0, y + 6, z - 12)), self.U((0, y + 6, z - 40))], 1.3 * UNIT, 6, "Chassis", "shell")

    def extra_bullbar(self):
        """A guard of tubes before the grille."""
        s = self.s
        z = self.z0 - 4
        hw = s.W / 2 * 0.6
        y0, y1 = s.bumper_y * s.H, polyline(s.top, 0.0) * s.H
        tube(self.m, [self.U((-hw, y0, z + 2)), self.U((-hw, y1, z)), self.U((hw, y1, z)), self.U((hw, y0, z + 2))],
             1.0 * UNIT, 6, "Metal", "partF")

    def extra_fins(self):
        """Tail fins rising along the rear wings, chrome-tipped."""
        s = self.s
        z0 = self.z0 + (s.backlight[1] if s.backlight else 0.8) * s.L
        z1 = self.z0 + s.L
        for side in (1, -1):
            rows = []
            for k in range(6):
                z = lerp(z0, z1 - 0.5, k / 5)
                _, belt, _ = self.heights(z)
                x = side * (self.half_width(z) - 2.5)
                h = 6.0 * smooth(k / 5)
                rows.append([self.U((x - 0.8, belt - 0.5, z)), self.U((x - 0.2 * side, belt + h, z)),
                             self.U((x + 0.8, belt - 0.5, z))])
            grid(self.m, rows, lambda i, j: "Body", tag="partR", flip=side < 0)
            x = side * (self.half_width(z1) - 2.5)
            tube(self.m, [self.U((x, self.heights(z1)[1] + 0.5, z1 - 0.3)), self.U((x, self.heights(z1)[1] + 5.5, z1 - 0.3))],
                 0.9 * UNIT, 6, "TailLamp", "partR")

    def extra_roofbars(self):
        """Two rails along the roof."""
        s = self.s
        if not s.windshield or not s.backlight:
            return
        z0 = self.z0 + s.windshield[1] * s.L + 4
        z1 = self.z0 + s.backlight[0] * s.L - 2
        top = max(p[1] for p in s.top) * s.H
        hw = self.half_width((z0 + z1) / 2) * s.tumble * 0.8
        for side in (1, -1):
            tube(self.m, [self.U((side * hw, top, z0)), self.U((side * hw, top + 2.5, z0 + 3)),
                          self.U((side * hw, top + 2.5, z1 - 3)), self.U((side * hw, top, z1))], 0.8 * UNIT, 5,
                 "Metal", "shell")

    # --- the shape poses the designer's sliders move ---
    def poses(self):
        s = self.s
        u = UNIT
        L, W, H = s.L * u, s.W * u, s.H * u
        front = self.z0 * u
        tail = (self.z0 + s.L) * u
        af, ar = self.axles[0] * u, self.axles[1] * u
        arch = self.arch_r * u
        wheel_y = self.wheel_r * u

        def at(f):
            return front + f * L

        ws = s.windshield or (s.open_well[:2] if s.open_well else (0.35, 0.45))
        bl = s.backlight or ((s.open_well[1], s.open_well[1] + 0.05) if s.open_well else (0.7, 0.8))
        cowl, ws_top = at(ws[0]), at(ws[1])
        bl_top, bl_base = at(bl[0]), at(bl[1])
        roof_mid = (ws_top + bl_top) / 2
        belt_mid = polyline(s.belt, 0.5) * H
        belt_f = polyline(s.belt, 0.05) * H
        belt_r = polyline(s.belt, 0.95) * H
        roof = max(p[1] for p in s.top) * H
        wheels = ("wheelF", "wheelR")
        body_tags = ("shell", "partF", "partR")

        def side(x):
            return 1.0 if x > 0 else -1.0 if x < 0 else 0.0

        def length(p, t):
            if t in ("wheelR", "fenderR", "partR"):
                return (0, 0, L)
            if t in ("wheelF", "fenderF", "partF"):
                return None
            return (0, 0, L * ramp(p[2], af + arch, ar - arch))

        def width(p, t):
            return (side(p[0]) * W * 0.125 * ramp(abs(p[0]), W * 0.08, W * 0.3), 0, 0)

        def height(p, t):
            if t in wheels:
                return None
            return (0, H * 0.25 * ramp(p[1], wheel_y, H), 0)

        def hood_length(p, t):
            if t in ("wheelR", "fenderR", "partR", "board"):
                return None
            return (0, 0, -0.12 * L * ramp(p[2], cowl, af + arch))

        def hood_height(p, t):
            if t not in body_tags or t == "partR":
                return None
            return (0, 0.15 * H * ramp(p[2], cowl, front + 0.1 * L) * ramp(p[1], belt_f * 0.55, belt_f), 0)

        def roof_height(p, t):
            if t != "shell":
                return None
            return (0, 0.2 * H * ramp(p[1], belt_mid + 1, roof), 0)

        def rake(p, t):
            if t != "shell" or p[2] > roof_mid:
                return None
            return (0, 0, 0.1 * L * ramp(p[1], belt_mid, roof) * ramp(p[2], roof_mid, ws_top))

        def deck_length(p, t):
            if t not in ("shell", "partR", "fenderR", "cabin") and t != "board":
                return None
            return (0, 0, 0.12 * L * ramp(p[2], ar + arch, ar + arch + 0.06 * L))

        def deck_height(p, t):
            if t not in ("shell", "partR"):
                return None
            return (0, 0.15 * H * ramp(p[2], bl_base, tail) * ramp(p[1], belt_r * 0.55, belt_r), 0)

        def taper(p, t):
            if t not in ("shell", "partR"):
                return None
            return (-side(p[0]) * 0.1 * W * ramp(p[2], ar, tail) * ramp(abs(p[0]), 0, W * 0.45), 0, 0)

        for name, rule in (("Entire Body_Complete_Length", length), ("Entire Body_Complete_Width", width),
                           ("Entire Body_Complete_Height", height), ("Front_Hood_Length", hood_length),
                           ("Front_Hood_Height", hood_height), ("Cabin_Roof_Height", roof_height),
                           ("Cabin_Windshield_Rake", rake), ("Rear_Deck_Length", deck_length),
                           ("Rear_Deck_Height", deck_height), ("Rear_Tail_Taper", taper)):
            self.m.pose(name, rule)
