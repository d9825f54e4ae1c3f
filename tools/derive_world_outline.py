#!/usr/bin/env python3
"""Derives tools/world_outline.txt, the country outlines the map art is drawn from,
from a TopoJSON file of country outlines in longitude and latitude (Natural Earth's
1:50m admin-0 countries as the world-atlas package ships them: countries-50m.json).

    derive_world_outline.py <countries-50m.json>

Run once by hand; the generators read only the derived file. Each shared border
is simplified once, so neighbours keep meeting without gaps, to about a tenth of
a pixel of the 1024 x 512 map pictures, and islands too small to show are dropped
unless a city of the game stands on them.

The derived file holds one ring a line: the country's name, "|", then the ring's
first point and each further point as the step from the one before, in twentieths
of a degree ("x,y" with x east and y north). A country's rings are drawn by the
even-odd rule, so its enclaves and lakes stay open.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import world_data as wd  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "world_outline.txt")
UNIT = 20           # steps per degree in the derived file
TOLERANCE = 0.08    # degrees a simplified border may stray from the source
SMALLEST = 0.04     # square degrees below which an island without a city is left out


def decode_arcs(topology):
    """The topology's arcs as lists of (longitude, latitude)."""
    (sx, sy), (tx, ty) = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x, y = x + dx, y + dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def simplify(points, tolerance):
    """Douglas-Peucker, keeping both ends (where the arc meets its neighbours)."""
    if len(points) < 3:
        return list(points)
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        a, b = stack.pop()
        (ax, ay), (bx, by) = points[a], points[b]
        dx, dy = bx - ax, by - ay
        length = (dx * dx + dy * dy) ** 0.5
        far, at = -1.0, -1
        for i in range(a + 1, b):
            px, py = points[i]
            if length == 0:
                d = ((px - ax) ** 2 + (py - ay) ** 2) ** 0.5
            else:
                d = abs(dy * (px - ax) - dx * (py - ay)) / length
            if d > far:
                far, at = d, i
        if far > tolerance:
            keep[at] = True
            stack += [(a, at), (at, b)]
    return [p for p, k in zip(points, keep) if k]


def simplified_arcs(arcs):
    out = []
    for arc in arcs:
        if len(arc) > 3 and arc[0] == arc[-1]:
            # A closed arc (an island) is simplified as two halves, so it keeps a body.
            half = len(arc) // 2
            out.append(simplify(arc[:half + 1], TOLERANCE)[:-1] + simplify(arc[half:], TOLERANCE))
        else:
            out.append(simplify(arc, TOLERANCE))
    return out


def ring(arcs, indices):
    points = []
    for i in indices:
        arc = arcs[i] if i >= 0 else arcs[~i][::-1]
        points += arc if not points else arc[1:]
    return points


def area(points):
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))) / 2


def inside(points, x, y):
    hit = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            hit = not hit
    return hit


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    with open(argv[0], encoding="utf-8") as f:
        topology = json.load(f)
    arcs = simplified_arcs(decode_arcs(topology))
    cities = [(row[3], row[2]) for row in wd.CITIES]
    lines = []
    for geometry in topology["objects"]["countries"]["geometries"]:
        name = geometry["properties"]["name"]
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            for indices in polygon:
                points = ring(arcs, indices)
                steps = []
                for x, y in points:
                    step = (round(x * UNIT), round(y * UNIT))
                    if not steps or step != steps[-1]:
                        steps.append(step)
                if len(steps) > 1 and steps[0] == steps[-1]:
                    steps.pop()
                if len(steps) < 3:
                    continue
                shape = [(x / UNIT, y / UNIT) for x, y in steps]
                if area(shape) < SMALLEST and not any(inside(points, x, y) for x, y in cities):
                    continue
                text = ["%d,%d" % steps[0]] + ["%d,%d" % (x1 - x0, y1 - y0) for (x0, y0), (x1, y1) in
                                                zip(steps, steps[1:])]
                lines.append(name + "|" + " ".join(text))
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("# Country outlines simplified from Natural Earth 1:50m admin-0 countries (public domain),\n"
                "# by tools/derive_world_outline.py; see tools/README.md.\n")
        f.write("\n".join(lines) + "\n")
    print("%d rings, %d points" % (len(lines), sum(line.count(" ") + 1 for line in lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
