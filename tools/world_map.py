"""The world map pictures of the default map: land and sea from the country outlines
in world_outline.txt, and the countries of one state of the game's own history (a state
is gen_world's: the month of the last change of nations it holds, or None for the first).

Pictures are equirectangular, as the game places its city markers: the picture's
left edge is 180 degrees west, its top edge 90 degrees north, every pixel the same
step of longitude and latitude.

The countries of a state come from the cities: each outline that holds cities
belongs to the nation of its cities then (shared among them by distance
when they belong to several nations), an outline without cities to the nation of
the nearest city when one is near, else to no one. Outlines of one nation merge;
borders are drawn only between nations, so the map shows the era's countries, not
today's.

Every nation of a state has a tint of its own that no other nation of that state
shares; land shading only darkens it (latitude, coasts, borders), so a tint keeps
its hue and saturation everywhere.
"""
import collections
import colorsys
import math
import os
import re

import gen_world as gw
import world_data as wd

OUTLINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "world_outline.txt")
UNIT = 20.0  # steps per degree in the outline file

SEA = (52, 92, 138)
SHALLOW = (76, 122, 164)   # the sea next to a coast
GRATICULE = (62, 103, 148)
UNCLAIMED = (190, 188, 184)  # land no nation of the state holds: nearly grey, unlike every tint
ICE = (226, 230, 234)
ICE_OUTLINES = ("Antarctica", "Greenland")
NEAR = 12.0   # degrees: an outline without cities belongs to a nation whose city is this near

_cache = {}


def read_outline(path=OUTLINE):
    """(country, [(longitude, latitude), ...]) for every ring of the outline file."""
    rings = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "|" not in line:
                continue
            name, steps = line.rstrip("\n").split("|")
            x = y = 0
            points = []
            for step in steps.split():
                dx, dy = step.split(",")
                x, y = x + int(dx), y + int(dy)
                points.append((x / UNIT, y / UNIT))
            rings.append((name, points))
    return rings


def pixel_of(lat, lon, w, h):
    """The pixel holding a point: the same mapping the map plane gives its picture."""
    return min(w - 1, max(0, int((lon + 180.0) / 360.0 * w))), min(h - 1, max(0, int((90.0 - lat) / 180.0 * h)))


def rasterise(rings, w, h):
    """One byte per pixel: 0 for sea, else 1 + the country's number; and the country names.
    A pixel belongs to the country whose rings (by the even-odd rule) hold its centre."""
    names = sorted({name for name, _ in rings})
    number = {name: i + 1 for i, name in enumerate(names)}
    edges = {}
    for name, points in rings:
        for copy in _unwrapped(points):
            edges.setdefault(name, []).extend(zip(copy, copy[1:] + copy[:1]))
    grid = bytearray(w * h)
    for name in names:
        crossings = {}
        for (x0, y0), (x1, y1) in edges[name]:
            # Rows whose centre lies in [y0, y1): pixel row r has its centre at latitude 90 - (r + 0.5) * 180 / h.
            r0, r1 = (90.0 - y0) * h / 180.0 - 0.5, (90.0 - y1) * h / 180.0 - 0.5
            if r0 == r1:
                continue
            lo, hi = (r0, r1) if r0 < r1 else (r1, r0)
            c0, c1 = (x0 + 180.0) * w / 360.0 - 0.5, (x1 + 180.0) * w / 360.0 - 0.5
            for r in range(max(0, math.ceil(lo)), min(h, math.ceil(hi))):
                crossings.setdefault(r, []).append(c0 + (c1 - c0) * (r - r0) / (r1 - r0))
        fill = bytes([number[name]])
        for r, xs in crossings.items():
            xs.sort()
            row = r * w
            for a, b in zip(xs[0::2], xs[1::2]):
                a, b = max(0, math.ceil(a)), min(w, math.ceil(b))
                if b > a:
                    grid[row + a:row + b] = fill * (b - a)
    return grid, names


def _unwrapped(points):
    """A ring that crosses the 180th meridian, made continuous and drawn at both edges of
    the map; a ring round a pole (whose longitudes do not come back) closed over the pole."""
    out = [points[0]]
    for x, y in points[1:]:
        px = out[-1][0]
        while x - px > 180:
            x -= 360
        while px - x > 180:
            x += 360
        out.append((x, y))
    closing = out[0][0] - out[-1][0]
    polar = abs(closing) > 180
    if out == points and not polar:
        return [points]
    if polar:
        pole = -90.0 if sum(y for _, y in out) < 0 else 90.0
        out += [(out[-1][0], pole), (out[0][0], pole)]
    return [out, [(x - 360, y) for x, y in out], [(x + 360, y) for x, y in out]]


def countries(w, h):
    key = ("countries", w, h)
    if key not in _cache:
        _cache[key] = rasterise(read_outline(), w, h)
    return _cache[key]


def outline_spans(w, h):
    """The runs (row, start, end) of every outline, and the outlines each one borders with
    the length of their border."""
    key = ("spans", w, h)
    if key not in _cache:
        grid, _ = countries(w, h)
        spans = {}
        for y in range(h):
            for a, b, v in runs(grid[y * w:(y + 1) * w]):
                if v:
                    spans.setdefault(v, []).append((y, a, b))
        borders = {}
        for (a, b), length in touching(grid, w, h, 1).items():
            borders.setdefault(a, {})[b] = length
            borders.setdefault(b, {})[a] = length
        _cache[key] = spans, borders
    return _cache[key]


def distance(lat0, lon0, lat1, lon1):
    """Degrees along the ground, near enough for choosing the nearest city."""
    dlon = abs(lon0 - lon1)
    dlon = min(dlon, 360.0 - dlon) * math.cos(math.radians((lat0 + lat1) / 2))
    return math.hypot(lat0 - lat1, dlon)


def city_nations(state):
    """(name, latitude, longitude, nation) of every city in the given state."""
    y, m = (gw.MAP_START, 0) if state is None else state
    after = (y + m // 12, m % 12 + 1)  # nation_at gives a city's nation before a month's changes
    return [(r[0], r[2], r[3], gw.nation_at(r[0], *after)) for r in wd.CITIES]


def nearest_land(grid, w, h, x, y, reach=4):
    best = None
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            xx, yy = x + dx, y + dy
            if 0 <= xx < w and 0 <= yy < h and grid[yy * w + xx]:
                d = dx * dx + dy * dy
                if best is None or d < best[0]:
                    best = (d, grid[yy * w + xx])
    return best[1] if best else 0


def runs(row):
    """(start, end, value) of each run of equal bytes in a row."""
    return [(m.start(), m.end(), m.group()[0]) for m in _RUN.finditer(row)]


_RUN = re.compile(rb"(.)\1*", re.S)
_ANY = re.compile(rb"[^\x00]")


def differences(a, b):
    """Positions where two rows of the same length differ."""
    x = bytes(p ^ q for p, q in zip(a, b)) if len(a) < 64 else \
        (int.from_bytes(a, "big") ^ int.from_bytes(b, "big")).to_bytes(len(a), "big")
    return [m.start() for m in _ANY.finditer(x)]


def nation_grid(state, w, h, cell=1):
    """Per pixel the number of its nation in the returned list (0 sea, 1 land of no nation,
    2 ice, from 3 on the nations of the state), and per city its pixel. The three by three
    cells of `cell` pixels round each city are its nation's land."""
    key = ("nations", state, w, h, cell)
    if key in _cache:
        return _cache[key]
    grid, names = countries(w, h)
    cities = city_nations(state)
    nations = ["", "", ""] + sorted({c[3] for c in cities})
    number = {n: i for i, n in enumerate(nations) if i >= 3}
    # The cities each outline holds (a city on a coarse coast: the nearest outline).
    held, places = {}, []
    for name, lat, lon, nation in cities:
        x, y = pixel_of(lat, lon, w, h)
        places.append((x, y))
        country = grid[y * w + x] or nearest_land(grid, w, h, x, y)
        if country:
            held.setdefault(country, []).append((lat, lon, nation))
    spans, borders = outline_spans(w, h)
    owner, split = {}, {}
    for country, parts in spans.items():
        if names[country - 1] in ICE_OUTLINES:
            owner[country] = 2
        elif country in held:
            here = {n for _, _, n in held[country]}
            if len(here) == 1:
                owner[country] = number[here.pop()]
            else:
                split[country] = held[country]
        else:
            # It joins the outline with cities it shares the longest border with (the nation
            # of that outline's city nearest to it), or, an island, the nearest city's nation
            # when that city is near.
            neighbours = [(length, other) for other, length in borders.get(country, {}).items() if other in held]
            nearby = held[max(neighbours)[1]] if neighbours else []
            weight = lat_sum = lon_sum = 0.0
            for y, a, b in parts:
                lat = 90.0 - (y + 0.5) * 180.0 / h
                c = math.cos(math.radians(lat)) * (b - a)
                weight += c
                lat_sum += lat * c
                lon_sum += ((a + b) / 2.0 * 360.0 / w - 180.0) * c
            lat, lon = lat_sum / weight, lon_sum / weight
            if nearby:
                owner[country] = number[min((distance(lat, lon, clat, clon), n) for clat, clon, n in nearby)[1]]
            else:
                d, nation = min((distance(lat, lon, clat, clon), n) for _, clat, clon, n in cities)
                owner[country] = number[nation] if d <= NEAR else 1
    out = bytearray(grid.translate(bytes(owner.get(c, 0) for c in range(256))))
    # An outline of cities of several nations is shared among its cities by distance.
    for country, members in split.items():
        for y, a, b in spans[country]:
            lat = 90.0 - (y + 0.5) * 180.0 / h
            for x in range(a, b):
                lon = (x + 0.5) * 360.0 / w - 180.0
                out[y * w + x] = number[min((distance(lat, lon, clat, clon), n) for clat, clon, n in members)[1]]
    # A city on a coast the outline misses gets a little land round it, and a city on its
    # nation's border the whole cell under its marker; land further off stays as it is.
    for (x, y), (_, _, _, nation) in zip(places, cities):
        x, y, own = x // cell * cell, y // cell * cell, number[nation]
        for yy in range(max(0, y - cell), min(h, y + 2 * cell)):
            for xx in range(max(0, x - cell), min(w, x + 2 * cell)):
                if not out[yy * w + xx]:
                    out[yy * w + xx] = own
        under = [yy * w + xx for yy in range(y, min(h, y + cell)) for xx in range(x, min(w, x + cell))]
        if any(out[i] == own for i in under):
            for i in under:
                out[i] = own
    result = (bytes(out), nations, places)
    _cache[key] = result
    return result


# ---------------------------------------------------------------- tints

APART = 30.0  # degrees: nations with cities nearer than this never share a tint
CLOSE = 12.0  # degrees: nations with cities nearer than this get tints apart, as neighbours do


def chroma(c):
    s = float(sum(c))
    return c[0] / s, c[1] / s


def palette():
    """Muted tints whose hues and saturations lie apart from each other (the pixel shading
    cannot change them), none of them blue like the sea."""
    out = []
    for s in (0.36, 0.27, 0.19):
        for hue in range(0, 360, 3):
            r, g, b = colorsys.hls_to_rgb(hue / 360.0, 0.72, s)
            c = (round(r * 255), round(g * 255), round(b * 255))
            if c[2] <= max(c[0], c[1]) and all(math.dist(chroma(c), chroma(k)) >= 0.009 for k in out):
                out.append(c)
    return out


def touching(grid, w, h, first=3):
    """Pairs of values from `first` on that meet in the grid, with the length of their
    meeting in pixel sides."""
    pairs = collections.Counter()
    for y in range(h):
        row = grid[y * w:(y + 1) * w]
        for x in differences(row[1:], row[:-1]):
            a, b = row[x], row[x + 1]
            if a >= first and b >= first:
                pairs[min(a, b), max(a, b)] += 1
        if y + 1 < h:
            below = grid[(y + 1) * w:(y + 2) * w]
            for x in differences(row, below):
                a, b = row[x], below[x]
                if a >= first and b >= first:
                    pairs[min(a, b), max(a, b)] += 1
    return pairs


def tints(states, w, h, cell=1):
    """Nation -> tint, per state (oldest first). Nations whose land meets get tints far apart;
    nations with cities near each other never share one; a nation keeps its tint of the state
    before while that still holds."""
    key = ("tints", tuple(states), w, h, cell)
    if key in _cache:
        return _cache[key]
    colours = palette()
    result, before = {}, {}
    for state in states:
        grid, nations, _ = nation_grid(state, w, h, cell)
        counts = collections.Counter(grid[::7])  # areas, near enough to order the nations by
        size = [counts.get(v, 0) for v in range(len(nations))]
        meets = {i: set() for i in range(len(nations))}
        for a, b in touching(grid, w, h):
            meets[a].add(b)
            meets[b].add(a)
        cities = city_nations(state)
        index = {n: i for i, n in enumerate(nations)}
        near = {i: set() for i in range(len(nations))}
        close = {i: set() for i in range(len(nations))}
        for _, lat0, lon0, n0 in cities:
            for _, lat1, lon1, n1 in cities:
                d = distance(lat0, lon0, lat1, lon1)
                if n0 != n1 and d < APART:
                    near[index[n0]].add(index[n1])
                    if d < CLOSE:
                        close[index[n0]].add(index[n1])
        chosen = {}
        used = [0] * len(colours)
        for n in sorted(range(3, len(nations)), key=lambda i: (-size[i], nations[i])):
            taken = {chosen[m] for m in near[n] | meets[n] if m in chosen}
            free = [i for i in range(len(colours)) if i not in taken]
            if not free:
                raise SystemExit("world_map: too few tints for the nations of %s" % gw.map_picture_name(state))
            beside = [colours[chosen[m]] for m in meets[n] if m in chosen]
            nearby = [colours[chosen[m]] for m in close[n] - meets[n] if m in chosen]
            around = [colours[chosen[m]] for m in near[n] if m in chosen]

            def contrast(i):
                c = colours[i]
                # Land that meets must differ most, nations a short way off still should; past
                # a clear difference the tint used least so far makes the map varied.
                apart = min(min((math.dist(c, o) for o in beside), default=999.0),
                            1.6 * min((math.dist(c, o) for o in nearby), default=999.0))
                return (min(apart, 100.0) // 25, -used[i], min((math.dist(c, o) for o in around), default=999.0),
                        apart, (i * 37) % len(colours))
            keep = before.get(nations[n])
            chosen[n] = keep if keep in free and contrast(keep)[0] >= 2 else max(free, key=contrast)
            used[chosen[n]] += 1
        result[state] = {nations[n]: colours[i] for n, i in chosen.items()}
        before = {nations[n]: i for n, i in chosen.items()}
    _cache[key] = result
    return result


# ---------------------------------------------------------------- the picture

def _mask(row, test):
    """The row as an integer whose bit x is set where test(value) holds."""
    table = bytes(0x31 if test(v) else 0x30 for v in range(256))
    return int(row.translate(table)[::-1], 2)


def _grow(rows, w):
    full = (1 << w) - 1
    return [(r | (r << 1) | (r >> 1) | (rows[y - 1] if y else 0) | (rows[y + 1] if y + 1 < len(rows) else 0)) & full
            for y, r in enumerate(rows)]


def _bits(n):
    while n:
        low = n & -n
        yield low.bit_length() - 1
        n ^= low


def _scaled(c, f):
    return bytes(int(v * f + 0.5) for v in c)


def picture_rows(state, w, h):
    key = ("picture", state, w, h)
    if key not in _cache:
        _cache[key] = _picture_rows(state, w, h)
    return _cache[key]


def _picture_rows(state, w, h):
    """The map of a state as rows of RGB bytes: a calm sea with lighter shallows and a faint
    graticule, land in the nations' tints, a little darker towards the equator, along the
    coasts and at the borders. Coasts and borders are drawn from outlines of twice the
    resolution, each pixel there the mean of its four quarters."""
    fine, nations, _ = nation_grid(state, 2 * w, 2 * h, cell=2)
    tint = tints(gw.map_states(), 2 * w, 2 * h, 2)[state]
    base = [SEA, UNCLAIMED, ICE] + [tint[n] for n in nations[3:]]
    quarters = []
    for y in range(h):
        top, bottom = fine[2 * y * 2 * w:(2 * y + 1) * 2 * w], fine[(2 * y + 1) * 2 * w:(2 * y + 2) * 2 * w]
        quarters.append((top[0::2], top[1::2], bottom[0::2], bottom[1::2]))
    rows = [q[0] for q in quarters]
    full = (1 << w) - 1
    land = [_mask(r, lambda v: v != 0) for r in rows]
    near1 = _grow(land, w)
    near2 = _grow(near1, w)
    near3 = _grow(near2, w)
    coast = _grow([~r & full for r in land], w)
    shallows = [SHALLOW, bytes((a + b) // 2 for a, b in zip(SHALLOW, SEA)),
                bytes((a + 3 * b) // 4 for a, b in zip(SHALLOW, SEA))]
    meridians = [x for x in range(w) if ((x + 0.5) * 360.0 / w) % 30 < 360.0 / w]
    out = []
    for y, row in enumerate(rows):
        lat = 90.0 - (y + 0.5) * 180.0 / h
        shade = 0.90 + 0.10 * abs(math.sin(math.radians(lat)))
        parallel = abs(lat) % 30 < 180.0 / h and abs(lat) < 89
        sea = bytes(GRATICULE if parallel else SEA)
        colour = {v: _scaled(base[v], shade) for v in set(row) if v}
        colour[0] = sea
        line = bytearray(b"".join(colour[v] * (b - a) for a, b, v in runs(row)))
        for x in meridians:
            if not row[x]:
                line[3 * x:3 * x + 3] = bytes(GRATICULE)
        water = ~land[y] & full
        for x in _bits(near3[y] & water):
            bit = 1 << x
            line[3 * x:3 * x + 3] = shallows[0 if near1[y] & bit else 1 if near2[y] & bit else 2]
        # Land pixels at a coast or a border get darker, keeping their tint.
        darker = {x: 0.88 for x in _bits(coast[y] & land[y])}
        above = rows[y - 1] if y else row
        under = rows[y + 1] if y + 1 < h else row
        edge = set(differences(row, above)) | set(differences(row, under))
        for x in differences(row[1:], row[:-1]):
            edge.update((x, x + 1))
        for x in edge:
            v = row[x]
            if v >= 3 and any(u not in (v, 0) for u in (above[x], under[x], row[x - 1] if x else 0,
                                                          row[x + 1] if x + 1 < w else 0)):
                darker[x] = darker.get(x, 1.0) * 0.72
        for x, f in darker.items():
            line[3 * x:3 * x + 3] = _scaled(base[row[x]], shade * f)
        # Pixels the outline cuts: the mean of their quarters.
        tl, tr, bl, br = quarters[y]
        for x in set(differences(tl, tr)) | set(differences(tl, bl)) | set(differences(tl, br)):
            parts = (tl[x], tr[x], bl[x], br[x])
            lands = {v for v in parts if v}
            total = [0, 0, 0]
            for v in parts:
                if v:
                    c = _scaled(base[v], shade * (0.72 if len(lands) > 1 else 0.88))
                else:
                    c = SHALLOW
                total = [t + p for t, p in zip(total, c)]
            line[3 * x:3 * x + 3] = bytes((t + 2) // 4 for t in total)
        out.append(bytes(line))
    return out
