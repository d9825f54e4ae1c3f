"""A small anti-aliased RGB canvas for the generated drawings (flags, city pictures,
component pictures), written with the standard library only.

Shapes are filled by coverage: each pixel row is sampled on sub-rows (four unless the
canvas asks for fewer) and each
sub-row's span is measured exactly across the pixels it cuts, so edges come out soft
at any angle. Axis-aligned rectangles take a faster path. Coordinates are floats in
pixels, y down; colours are (r, g, b) tuples; alpha is 0..1.
"""
import itertools
import math
import struct
import zlib

SUBROWS = 4


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0), subrows=SUBROWS):
        self.w, self.h, self.subrows = width, height, subrows
        self.px = bytearray(bytes(colour) * (width * height))

    # ------------------------------------------------------------ blending

    def _blend(self, i, colour, a):
        px = self.px
        if a >= 0.999:
            px[i], px[i + 1], px[i + 2] = colour
        else:
            r, g, b = colour
            px[i] = int(px[i] + (r - px[i]) * a + 0.5)
            px[i + 1] = int(px[i + 1] + (g - px[i + 1]) * a + 0.5)
            px[i + 2] = int(px[i + 2] + (b - px[i + 2]) * a + 0.5)

    def _span(self, y, x0, x1, colour, a):
        """Whole pixels x0..x1-1 of row y at one alpha."""
        x0, x1 = max(0, x0), min(self.w, x1)
        if x1 <= x0 or not 0 <= y < self.h or a <= 0:
            return
        if a >= 0.999:
            i = (y * self.w + x0) * 3
            self.px[i:i + 3 * (x1 - x0)] = bytes(colour) * (x1 - x0)
        else:
            for x in range(x0, x1):
                self._blend((y * self.w + x) * 3, colour, a)

    # ------------------------------------------------------------ shapes

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        """A rectangle with soft fractional edges."""
        x0, x1 = max(0.0, min(x0, x1)), min(float(self.w), max(x0, x1))
        y0, y1 = max(0.0, min(y0, y1)), min(float(self.h), max(y0, y1))
        if x1 <= x0 or y1 <= y0:
            return
        ix0, ix1, iy0, iy1 = int(x0), math.ceil(x1), int(y0), math.ceil(y1)
        if alpha >= 0.999 and (ix0, ix1, iy0, iy1) == (x0, x1, y0, y1):
            line = bytes(colour) * (ix1 - ix0)
            for y in range(iy0, iy1):
                i = (y * self.w + ix0) * 3
                self.px[i:i + len(line)] = line
            return
        for y in range(iy0, iy1):
            fy = min(y + 1, y1) - max(y, y0)
            if ix1 - ix0 == 1:
                self._span(y, ix0, ix1, colour, alpha * fy * (x1 - x0))
                continue
            self._span(y, ix0, ix0 + 1, colour, alpha * fy * (ix0 + 1 - x0))
            self._span(y, ix0 + 1, ix1 - 1, colour, alpha * fy)
            self._span(y, ix1 - 1, ix1, colour, alpha * fy * (x1 - (ix1 - 1)))

    def polygon(self, points, colour, alpha=1.0, even_odd=False):
        self.shape([points], colour, alpha, even_odd)

    def shape(self, rings, colour, alpha=1.0, even_odd=False):
        """Rings filled together (non-zero winding unless even_odd), for holes and unions."""
        edges = []
        for ring in rings:
            for (xa, ya), (xb, yb) in zip(ring, ring[1:] + ring[:1]):
                if ya != yb:
                    edges.append((xa, ya, xb, yb, 1) if ya < yb else (xb, yb, xa, ya, -1))
        if not edges:
            return
        top = max(0, int(min(e[1] for e in edges)))
        bottom = min(self.h, math.ceil(max(e[3] for e in edges)))
        left = max(0, int(min(min(e[0], e[2]) for e in edges)))
        right = min(self.w, math.ceil(max(max(e[0], e[2]) for e in edges)))
        if right <= left:
            return
        width = right - left
        rows = {}
        for e in edges:
            for y in range(max(top, int(e[1])), min(bottom, math.ceil(e[3]))):
                rows.setdefault(y, []).append(e)
        weight = 1.0 / self.subrows
        for y in sorted(rows):
            cover = [0.0] * width
            steps = [0.0] * (width + 1)
            here = rows[y]
            for s in range(self.subrows):
                sy = y + (s + 0.5) * weight
                hits = sorted((xa + (xb - xa) * (sy - ya) / (yb - ya), d) for xa, ya, xb, yb, d in here if ya <= sy < yb)
                wind = 0
                for k in range(len(hits) - 1):
                    wind = (wind + 1) % 2 if even_odd else wind + hits[k][1]
                    if wind == 0:
                        continue
                    xa, xb = max(left, hits[k][0]), min(right, hits[k + 1][0])
                    if xb <= xa:
                        continue
                    ia, ib = int(xa) - left, int(xb) - left
                    if ia == ib:
                        cover[ia] += (xb - xa) * weight
                        continue
                    cover[ia] += (ia + left + 1 - xa) * weight
                    if ib < width:
                        cover[ib] += (xb - ib - left) * weight
                    steps[ia + 1] += weight
                    steps[ib] -= weight
            self._cover_row(y, left, cover, itertools.accumulate(steps), colour, alpha)

    def _cover_row(self, y, left, cover, steps, colour, alpha):
        """Blends one row by its coverage; whole runs of full cover are filled at once."""
        px = self.px
        solid = bytes(colour)
        r, g, b = colour
        start = None
        i0 = (y * self.w + left) * 3
        x = 0
        for x, (c, s) in enumerate(zip(cover, steps)):
            a = (c + s) * alpha
            if a >= 0.999:
                if start is None:
                    start = x
                continue
            if start is not None:
                px[i0 + 3 * start:i0 + 3 * x] = solid * (x - start)
                start = None
            if a > 0.002:
                i = i0 + 3 * x
                px[i] = int(px[i] + (r - px[i]) * a + 0.5)
                px[i + 1] = int(px[i + 1] + (g - px[i + 1]) * a + 0.5)
                px[i + 2] = int(px[i + 2] + (b - px[i + 2]) * a + 0.5)
        if start is not None:
            px[i0 + 3 * start:i0 + 3 * (x + 1)] = solid * (x + 1 - start)

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self.polygon(circle_points(cx, cy, r), colour, alpha)

    def ring(self, cx, cy, r_out, r_in, colour, alpha=1.0):
        self.shape([circle_points(cx, cy, r_out), circle_points(cx, cy, r_in)[::-1]], colour, alpha)

    def line(self, x0, y0, x1, y1, width, colour, alpha=1.0):
        """A straight stroke with square ends."""
        self.polygon(stroke(x0, y0, x1, y1, width), colour, alpha)

    def polyline(self, points, width, colour, alpha=1.0, closed=False):
        """Strokes joined by round joints, drawn as one shape so overlaps do not darken."""
        pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
        rings = [stroke(a[0], a[1], b[0], b[1], width) for a, b in pairs]
        rings += [circle_points(x, y, width / 2.0) for x, y in (points if closed else points[1:-1])]
        self.shape(rings, colour, alpha)

    def vertical_gradient(self, y0, y1, top, bottom):
        for y in range(max(0, int(y0)), min(self.h, math.ceil(y1))):
            t = (y - y0) / max(1.0, (y1 - y0 - 1))
            c = tuple(int(a + (b - a) * min(1.0, max(0.0, t)) + 0.5) for a, b in zip(top, bottom))
            self._span(y, 0, self.w, c, 1.0)

    # ------------------------------------------------------------ output

    def rows(self):
        return [bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h)]

    def png(self):
        return png_rgb(self.rows(), self.w, self.h)


def circle_points(cx, cy, r, steps=None):
    n = steps or max(12, int(r * 3))
    return [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n)) for k in range(n)]


def arc_points(cx, cy, r, a0, a1, steps=None):
    """Points along an arc from angle a0 to a1 (radians, clockwise on screen as y runs down)."""
    n = steps or max(4, int(abs(a1 - a0) * r / 2))
    return [(cx + r * math.cos(a0 + (a1 - a0) * k / n), cy + r * math.sin(a0 + (a1 - a0) * k / n))
            for k in range(n + 1)]


def stroke(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2.0, dx / length * width / 2.0
    return [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]


def mix(a, b, t):
    return tuple(int(x + (y - x) * t + 0.5) for x, y in zip(a, b))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f + 0.5))) for v in c)


def png_rgb(rows, width, height):
    """An 8-bit RGB PNG of rows of pixel bytes."""
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
