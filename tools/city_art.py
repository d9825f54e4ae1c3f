"""The city pictures of the default map: a skyline over a street or a harbour, drawn
for one era of the history.

How big the city is follows its population in that era, its buildings the era (low
houses, chimneys and spires about 1900; towers, office slabs and more of them by 1950)
and its look the part of the world it lies in (brick and stone with spires, stucco
with red roofs, white cubes with domes and minarets, tiled roofs with curved eaves,
golden stupas, onion domes, colonial churches, palms). Each city draws its sky, its
hills and the order of its buildings from its own name, so that cities of one region
differ. The pictures hold no writing: the city window names the city.
"""
import hashlib
import math
import random

from drawing import Canvas, arc_points, circle_points, mix, shade

WIDTH, HEIGHT = 256, 96
GROUND = 80  # the street or the shore the buildings stand on

# Wall and roof colours of each style; each building picks one of each.
STYLES = {
    "north_america": {"walls": [(150, 82, 62), (122, 70, 58), (170, 150, 124), (140, 136, 130), (176, 108, 80),
                                (104, 98, 96)], "roofs": [(70, 66, 64)], "roof": "flat"},
    "europe": {"walls": [(214, 200, 170), (190, 170, 140), (170, 160, 150), (200, 180, 150), (150, 120, 100),
                         (226, 214, 190)], "roofs": [(84, 88, 100), (150, 74, 52), (110, 96, 90)], "roof": "pitched"},
    "russia": {"walls": [(214, 196, 160), (190, 120, 100), (220, 210, 190), (160, 170, 150), (200, 170, 120)],
               "roofs": [(70, 110, 90), (90, 96, 108)], "roof": "pitched"},
    "middle_east": {"walls": [(230, 222, 200), (216, 196, 160), (236, 232, 220), (200, 176, 140), (222, 206, 176)],
                    "roofs": [(196, 180, 150)], "roof": "flat"},
    "south_asia": {"walls": [(222, 196, 150), (206, 150, 110), (230, 214, 190), (196, 120, 90), (214, 180, 130)],
                   "roofs": [(170, 100, 80)], "roof": "flat"},
    "east_asia": {"walls": [(176, 140, 110), (200, 186, 160), (150, 110, 90), (214, 206, 190), (130, 110, 100)],
                  "roofs": [(70, 76, 84), (60, 90, 84), (110, 60, 50)], "roof": "eaves"},
    "south_east_asia": {"walls": [(226, 210, 180), (200, 170, 130), (180, 150, 110), (236, 226, 206)],
                        "roofs": [(160, 70, 50), (120, 60, 40), (90, 90, 80)], "roof": "eaves"},
    "latin": {"walls": [(236, 210, 150), (226, 170, 140), (230, 228, 210), (170, 200, 180), (226, 190, 120),
                        (200, 160, 180)], "roofs": [(170, 80, 56), (150, 70, 50)], "roof": "pitched"},
    "africa": {"walls": [(220, 200, 170), (196, 150, 110), (236, 230, 214), (180, 130, 90), (210, 176, 130)],
               "roofs": [(150, 150, 146), (120, 80, 60)], "roof": "flat"},
    "pacific": {"walls": [(236, 232, 220), (214, 226, 214), (230, 214, 190), (200, 214, 226)],
                "roofs": [(170, 80, 60), (130, 136, 140)], "roof": "pitched"},
    "oceania": {"walls": [(176, 96, 70), (200, 186, 160), (150, 130, 110), (220, 214, 200), (140, 90, 70)],
                "roofs": [(110, 110, 116), (150, 80, 60)], "roof": "pitched"},
}
# Styles of warm lands, where palms line the streets and the skies are bright.
TROPICAL = {"latin", "africa", "south_asia", "south_east_asia", "pacific"}
# Cities high up, where no palm grows however near the equator.
HIGHLANDS = {"La Paz", "Quito", "Bogota", "Mexico City", "Addis Ababa", "Kabul", "Tehran", "Nairobi", "Harare",
             "Guatemala City", "Johannesburg", "Denver", "Medellin", "Kampala", "Lusaka", "Belo Horizonte"}

# Skies: (top, horizon, how many windows are lit).
SKIES = {
    "day": ((88, 140, 200), (200, 222, 236), 0.0),
    "haze": ((120, 156, 196), (234, 214, 180), 0.05),
    "dusk": ((58, 66, 118), (238, 150, 104), 0.45),
    "grey": ((132, 142, 154), (204, 206, 206), 0.1),
    "bright": ((60, 140, 214), (186, 226, 244), 0.0),
    "night": ((16, 20, 44), (56, 58, 92), 0.7),
}

# Cities under high hills or mountains, and cities whose hills the picture shows.
MOUNTAINS = {"La Paz", "Quito", "Bogota", "Medellin", "Caracas", "Santiago", "Denver", "Vancouver", "Mexico City",
             "Tehran", "Kabul", "Addis Ababa", "Cape Town", "Rio de Janeiro", "Valparaiso", "Wellington", "Hobart",
             "Seattle", "Guatemala City", "Lima", "Kuala Lumpur", "Beirut", "Kingston", "Port Moresby", "Noumea",
             "Suva", "Honolulu", "Hong Kong", "Salvador", "Belo Horizonte", "Nairobi", "Harare", "Tashkent", "Oslo",
             "Zurich", "Turin", "Naples", "Athens", "Kyiv", "Jerusalem", "Damascus", "Osaka", "Kampala"}


def style_of(region, lat, lon, nation):
    """The look of a city from where it lies."""
    if region == 1:
        return "north_america" if nation in ("United States", "Canada") else "latin"
    if region == 2:
        if nation == "Russian Empire" and lat > 49:
            return "russia"
        return "middle_east" if nation == "Ottoman Empire" else "europe"
    if region == 3:
        return "latin"
    if region == 4:
        return "middle_east" if lat > 15 and lon < 40 and lon > -16 else "africa"
    if region == 6:
        return "oceania" if lat < -25 else "pacific"
    if nation == "Russian Empire" and lat > 45:
        return "russia"
    if lon < 60 or (lon < 72 and lat > 38):
        return "middle_east"
    if lon < 92:
        return "south_asia"
    return "south_east_asia" if lat < 23 else "east_asia"


class Picture:
    """One city's picture: a canvas, the city's own random numbers and its sky."""

    def __init__(self, name, era):
        seed = int.from_bytes(hashlib.sha1(("%s/%d" % (name, era)).encode("utf-8")).digest()[:8], "big")
        self.rng = random.Random(seed)
        self.c = Canvas(WIDTH, HEIGHT, subrows=2)
        self.open_ground = (0, 0)  # a stretch a sight keeps free of buildings

    def r(self, a=0.0, b=1.0):
        return a + (b - a) * self.rng.random()

    def pick(self, items):
        return items[int(self.rng.random() * len(items)) % len(items)]

    def chance(self, p):
        return self.rng.random() < p


def size_of(population):
    """0 for a hamlet of a few thousand, 1 for a city of several millions."""
    return max(0.0, min(1.0, (math.log10(max(1.0, population)) - 0.6) / 3.2))


def city_picture(name, region, lat, lon, nation, population, traits, era):
    """PNG bytes of the city's picture in the given era (1900 or 1950)."""
    p = Picture(name, era)
    style = style_of(region, lat, lon, nation)
    look = STYLES[style]
    size = size_of(population)
    port = "p" in traits
    industry = "i" in traits
    capital = "c" in traits

    # Sky, sun and clouds.
    skies = ["day", "haze", "dusk", "day", "bright" if style in TROPICAL or abs(lat) < 25 else "grey"]
    if style in ("europe", "russia", "oceania", "north_america") and abs(lat) > 45:
        skies += ["grey", "grey"]
    if size > 0.7:
        skies.append("night")
    sky_top, horizon, lit = SKIES[p.pick(skies)]
    c = p.c
    c.vertical_gradient(0, GROUND, sky_top, horizon)
    if lit < 0.5 and p.chance(0.6):
        sx, sy = p.r(20, WIDTH - 20), p.r(12, 34)
        c.circle(sx, sy, 9, mix(horizon, (255, 246, 214), 0.3))
        c.circle(sx, sy, 6.5, mix(horizon, (255, 246, 214), 0.9))
    elif lit >= 0.5:
        c.circle(p.r(20, WIDTH - 20), p.r(10, 26), 5, (236, 232, 210))
    cloud = mix(mix(horizon, (255, 255, 255), 0.6), sky_top, 0.25) if lit < 0.5 else mix(sky_top, horizon, 0.35)
    for _ in range(int(p.r(1, 4 if skies[-1] != "grey" else 6))):
        cx, cy, cw = p.r(0, WIDTH), p.r(8, 40), p.r(14, 34)
        c.shape([circle_points(cx + (k - 1.5) * cw / 4, cy + p.r(-2, 2), cw / 4 + p.r(0, 3)) for k in range(4)],
                cloud)
    haze = mix(sky_top, horizon, 0.8)

    # Hills or mountains far off.
    if name in MOUNTAINS or p.chance(0.25):
        tall = 34 if name in MOUNTAINS else 14
        ridge = ridge_line(p, GROUND - tall, GROUND - 6, 10)
        c.polygon(ridge + [(WIDTH, GROUND), (0, GROUND)], mix((96, 110, 104), haze, 0.55))

    layer, sight = FAMOUS.get(name, (None, None))
    if layer == "far":
        sight(p, era, haze)

    # The city: a hazy far row and a near row with windows.
    storeys = (1.6 + size * 4.4) if era < 1930 else (2.0 + size * (8.0 if style == "north_america" else 5.5))
    far = mix(look["walls"][0], haze, 0.62)
    x = p.r(-6, 4)
    while x < WIDTH:
        w = p.r(6, 16)
        if p.chance(0.28 + 0.7 * size) and not p.open_ground[0] <= x < p.open_ground[1]:
            h = max(4.0, p.r(0.5, 1.3) * storeys * 4.2 + 4)
            c.rect(int(x), int(GROUND - h), int(x + w), GROUND, shade(far, p.r(0.94, 1.04)))
            if look["roof"] == "pitched" and h < 30:
                c.rect(int(x + w * 0.2), int(GROUND - h - 2), int(x + w * 0.8), int(GROUND - h), far)
        x += w + p.r(0, 6 - 5 * size)
    if size > 0.45:
        towers(p, style, era, size, far, haze, near=False)

    landmarks(p, style, era, size, capital, port, haze, name)
    if layer == "behind":
        sight(p, era, haze)
    x = p.r(-4, 4)
    while x < WIDTH - 2:
        w = int(p.r(9, 22))
        if p.open_ground[0] <= x < p.open_ground[1]:
            pass
        elif p.chance(0.18 + 0.8 * size):
            building(p, look, style, int(x), w, storeys, era, lit)
        elif (style in TROPICAL and abs(lat) < 32 and name not in HIGHLANDS) or (style == "oceania" and lat > -30):
            palm(p, x + w / 2, GROUND, p.r(14, 22))
        elif p.chance(0.7):
            tree(p, x + w / 2, GROUND, p.r(5, 9))
        x += w + p.r(0, 3 - 2.5 * size)
    if size > 0.55:
        towers(p, style, era, size, p.pick(look["walls"]), haze, near=True, lit=lit)
    if layer == "before":
        sight(p, era, haze)
    if industry and era < 1980:
        for _ in range(1 + int(size * 3)):
            chimney(p, p.r(10, WIDTH - 10), p.r(22, 36), sky_top)

    # The street, or the harbour with a ship.
    if port:
        water = mix(sky_top, (40, 70, 100), 0.5)
        c.vertical_gradient(GROUND, HEIGHT, mix(water, horizon, 0.35), water)
        c.rect(0, GROUND, WIDTH, GROUND + 1.5, (70, 66, 60))
        for _ in range(14):
            y = p.r(GROUND + 3, HEIGHT - 1)
            x0 = p.r(0, WIDTH)
            x0 = int(x0)
            c.rect(x0, int(y), x0 + int(p.r(6, 24)), int(y) + 1, mix(water, horizon, 0.4))
        ship(p, p.r(20, WIDTH - 60), era)
    else:
        c.rect(0, GROUND, WIDTH, HEIGHT, (98, 96, 92) if size > 0.35 else (112, 128, 78))
        c.rect(0, GROUND, WIDTH, GROUND + 2, (150, 146, 138) if size > 0.35 else (92, 110, 64))
        if size > 0.35:
            c.rect(0, GROUND + 8, WIDTH, GROUND + 9, (150, 146, 128))
        street_life(p, era, size)
    return c.png()


def ridge_line(p, top, bottom, steps):
    points, y = [], p.r(top, bottom)
    for k in range(steps + 1):
        points.append((k * WIDTH / steps, y))
        y = max(top, min(bottom, y + p.r(-12, 12)))
    return points


def windows(p, x0, x1, top, bottom, wall, lit, dense):
    """Rows of windows on a facade: each row is one of a few patterns of dark and lit
    panes, copied in whole."""
    c = p.c
    x0, x1 = max(0, x0 + 2), min(WIDTH, x1 - 1)
    if x1 - x0 < 2:
        return
    glass, light = bytes(shade(wall, 0.55)), bytes((246, 214, 120))
    wall_px = bytes(wall)
    step = 3 if dense else 4
    patterns = []
    for _ in range(3):
        row = bytearray(wall_px * (x1 - x0))
        for x in range(0, x1 - x0 - 1, step):
            row[3 * x:3 * x + 6] = (light if p.chance(lit) else glass) * 2
        patterns.append(bytes(row))
    for y in range(int(top) + 2, int(bottom) - 3, 3 if dense else 4):
        row = p.pick(patterns)
        for yy in (y, y + 1):
            i = (yy * WIDTH + x0) * 3
            c.px[i:i + len(row)] = row


def building(p, look, style, x, w, storeys, era, lit):
    c = p.c
    wall = shade(p.pick(look["walls"]), p.r(0.9, 1.06))
    h = max(6, int(p.r(0.55, 1.35) * storeys * 4 + 4))
    top = GROUND - h
    c.rect(x, top, x + w, GROUND, wall)
    c.rect(x + w - 2, top, x + w, GROUND, shade(wall, 0.86))
    windows(p, x, x + w - 2, top, GROUND, wall, lit, dense=era > 1930 and h > 30)
    roof = p.pick(look["roofs"])
    kind = look["roof"]
    if era > 1930 and h > 28:
        kind = "flat"
    if kind == "pitched":
        c.polygon([(x - 1, top), (x + w / 2, top - max(3, w / 3)), (x + w + 1, top)], roof)
        if p.chance(0.5):
            c.rect(x + w * 0.7, top - w / 3, x + w * 0.7 + 2, top, shade(wall, 0.7))
    elif kind == "eaves":
        c.polygon([(x - 3, top + 1), (x - 1, top - 1), (x + 2, top - 4), (x + w - 2, top - 4), (x + w + 1, top - 1),
                   (x + w + 3, top + 1)], roof)
    else:
        c.rect(x - 1, top - 1, x + w + 1, top + 1, roof)
        if style == "north_america" and era < 1960 and h > 14 and p.chance(0.3):
            water_tower(p, x + w / 2, top - 1)
    c.rect(x + w / 2 - 1.5, GROUND - 5, x + w / 2 + 1.5, GROUND, shade(wall, 0.45))


def towers(p, style, era, size, colour, haze, near, lit=0.0):
    """Tall buildings of a large city: early skyscrapers in North America about 1900,
    stepped towers and office slabs by 1950."""
    c = p.c
    american = style == "north_america"
    if (era < 1930 and not american) or (not american and size < 0.8):
        return
    count = int((size - 0.45) * (12 if era > 1930 else 6) * (1.0 if american else 0.5)) + (0 if near else 1)
    for _ in range(count):
        x, w = p.r(20, WIDTH - 30), p.r(10, 18)
        h = p.r(30, 44 + size * 16) if era > 1930 else p.r(28, 40)
        tint = mix(colour, haze, 0.55) if not near else shade(colour, p.r(0.85, 1.05))
        top = GROUND - h
        c.rect(int(x), int(top), int(x + w), GROUND, tint)
        if era > 1930 and p.chance(0.6):
            # Setbacks and a spire.
            c.rect(int(x + w * 0.2), int(top - 6), int(x + w * 0.8), int(top), tint)
            c.rect(int(x + w * 0.35), int(top - 11), int(x + w * 0.65), int(top - 6), tint)
            c.rect(x + w / 2 - 0.5, top - 18, x + w / 2 + 0.5, top - 11, tint)
        if near:
            windows(p, int(x), int(x + w), top, GROUND, tint, lit, dense=True)


def landmarks(p, style, era, size, capital, port, haze, name):
    """A few buildings a player knows the region by: spires, domes, minarets, onion
    domes, pagodas, stupas, twin church towers."""
    c = p.c
    count = 1 + int(size * 2) + (1 if capital else 0)
    for _ in range(count):
        x = p.r(16, WIDTH - 16)
        stone = shade((220, 210, 190), p.r(0.85, 1.0))
        if style in ("europe", "oceania", "north_america"):
            if p.chance(0.55 if style == "europe" else 0.35):
                dome(p, x, 12 + size * 8, (150, 170, 160) if p.chance(0.5) else (120, 124, 130), stone)
            else:
                spire(p, x, 30 + size * 14, stone, (96, 100, 112))
        elif style == "russia":
            onion_church(p, x, 16 + size * 10, stone)
        elif style == "middle_east":
            dome(p, x, 12 + size * 8, (190, 200, 190) if p.chance(0.6) else (100, 160, 170), (232, 226, 206))
            minaret(p, x - 14, 30 + size * 12, (236, 232, 220))
            if p.chance(0.6):
                minaret(p, x + 14, 30 + size * 12, (236, 232, 220))
        elif style == "south_asia":
            dome(p, x, 14 + size * 8, (236, 230, 220), (214, 170, 130))
            if p.chance(0.5):
                minaret(p, x + 16, 28 + size * 8, (226, 200, 170))
        elif style == "east_asia":
            pagoda(p, x, 3 + int(size * 3), (120, 50, 40), (60, 66, 72))
        elif style == "south_east_asia":
            if p.chance(0.6):
                stupa(p, x, 22 + size * 14, (222, 180, 80))
            else:
                pagoda(p, x, 2 + int(size * 2), (180, 80, 50), (130, 50, 40))
        elif style == "latin":
            twin_towers(p, x, 20 + size * 12, (238, 230, 210))
        elif style == "pacific":
            spire(p, x, 16 + size * 8, (236, 232, 222), (150, 80, 60))
        elif style == "africa":
            if p.chance(0.5):
                dome(p, x, 10 + size * 6, (236, 232, 220), (226, 216, 196))
            else:
                spire(p, x, 22 + size * 10, (226, 220, 206), (120, 110, 100))


def spire(p, x, h, stone, roof):
    c = p.c
    top = GROUND - h
    c.rect(x - 4, top + h * 0.3, x + 4, GROUND, stone)
    c.rect(x - 1, top + h * 0.42, x + 1, top + h * 0.5, shade(stone, 0.5))
    c.polygon([(x - 4.5, top + h * 0.3), (x, top), (x + 4.5, top + h * 0.3)], roof)
    c.rect(x - 9, GROUND - h * 0.35, x - 4, GROUND, shade(stone, 0.92))
    c.polygon([(x - 10, GROUND - h * 0.35), (x - 6.5, GROUND - h * 0.45), (x - 3, GROUND - h * 0.35)], roof)


def dome(p, x, h, copper, stone):
    c = p.c
    base = GROUND - h
    c.rect(x - 11, base, x + 11, GROUND, stone)
    c.rect(x - 7, base - 5, x + 7, base, shade(stone, 0.94))
    for k in range(-9, 10, 4):
        c.rect(x + k, base + 2, x + k + 1.5, GROUND - 2, shade(stone, 0.75))
    c.polygon(arc_points(x, base - 5, 8, math.pi, 2 * math.pi), copper)
    c.rect(x - 0.6, base - 17, x + 0.6, base - 12, shade(copper, 0.6))


def minaret(p, x, h, stone):
    c = p.c
    top = GROUND - h
    c.rect(x - 1.6, top, x + 1.6, GROUND, stone)
    c.rect(x - 2.6, top + h * 0.3, x + 2.6, top + h * 0.3 + 1.5, shade(stone, 0.8))
    c.polygon([(x - 1.8, top), (x, top - 5), (x + 1.8, top)], shade(stone, 0.85))


def onion_church(p, x, h, stone):
    c = p.c
    base = GROUND - h
    c.rect(x - 10, base, x + 10, GROUND, stone)
    for dx, size, colour in ((-6, 3.2, (60, 120, 90)), (6, 3.2, (60, 120, 90)), (0, 4.6, (214, 170, 60))):
        drum_top = base - (10 if dx == 0 else 5)
        c.rect(x + dx - size * 0.6, drum_top, x + dx + size * 0.6, base, shade(stone, 0.92))
        cy = drum_top - size
        bulb = [(x + dx + size * math.sin(a) * (1.0 if a < math.pi else 1.0), cy - size * math.cos(a) * 1.0)
                for a in [math.pi * k / 12 for k in range(25)]]
        c.polygon(bulb + [(x + dx, cy - size * 2.2)], colour)
        c.rect(x + dx - 0.4, cy - size * 2.2 - 3, x + dx + 0.4, cy - size * 2.2, (200, 170, 80))


def pagoda(p, x, tiers, wood, roof):
    c = p.c
    y = GROUND
    w = 16
    for _ in range(tiers):
        c.rect(x - w / 2 + 2, y - 6, x + w / 2 - 2, y, wood)
        c.polygon([(x - w / 2 - 3, y - 5), (x - w / 2, y - 7), (x - w / 2 + 2, y - 9), (x + w / 2 - 2, y - 9),
                   (x + w / 2, y - 7), (x + w / 2 + 3, y - 5)], roof)
        y -= 9
        w = max(6, w - 3)
    c.rect(x - 0.5, y - 7, x + 0.5, y, roof)


def stupa(p, x, h, gold):
    c = p.c
    base = GROUND
    c.rect(x - 12, base - 5, x + 12, base, (226, 220, 200))
    c.polygon([(x - 9, base - 5)] + arc_points(x, base - 5, 9, math.pi, 2 * math.pi)[1:-1] + [(x + 9, base - 5)], gold)
    c.polygon([(x - 3, base - 12), (x, base - h), (x + 3, base - 12)], gold)


def twin_towers(p, x, h, stone):
    c = p.c
    top = GROUND - h
    c.rect(x - 12, GROUND - h * 0.55, x + 12, GROUND, stone)
    c.polygon([(x - 12, GROUND - h * 0.55), (x, GROUND - h * 0.72), (x + 12, GROUND - h * 0.55)], stone)
    for dx in (-9, 9):
        c.rect(x + dx - 3, top + 4, x + dx + 3, GROUND, shade(stone, 0.95))
        c.rect(x + dx - 1, top + 7, x + dx + 1, top + 10, shade(stone, 0.5))
        c.polygon([(x + dx - 3.5, top + 4), (x + dx, top), (x + dx + 3.5, top + 4)], (170, 90, 60))
    c.rect(x - 2, GROUND - 7, x + 2, GROUND, shade(stone, 0.45))


def water_tower(p, x, base):
    c = p.c
    for dx in (-2, 2):
        c.rect(x + dx - 0.4, base - 3, x + dx + 0.4, base, (60, 50, 44))
    c.rect(x - 2.6, base - 7, x + 2.6, base - 3, (120, 90, 60))
    c.polygon([(x - 3, base - 7), (x, base - 9), (x + 3, base - 7)], (90, 70, 50))


def chimney(p, x, h, sky):
    c = p.c
    c.rect(x - 1.5, GROUND - h, x + 1.5, GROUND, (110, 70, 56))
    c.rect(x - 2, GROUND - h, x + 2, GROUND - h + 1.5, (80, 50, 40))
    smoke = mix(sky, (150, 148, 146), 0.6)
    c.shape([circle_points(x + k * 4 + p.r(-1, 1), GROUND - h - 3 - k * 3, 1.8 + k * 1.1) for k in range(3)], smoke)


def tree(p, x, base, r):
    c = p.c
    c.rect(x - 0.8, base - r, x + 0.8, base, (80, 60, 40))
    c.shape([circle_points(x, base - r * 1.4, r * 0.8, 10), circle_points(x - r * 0.4, base - r * 1.1, r * 0.55, 8)],
            (74, 112, 62))


def palm(p, x, base, h):
    """A palm: a leaning trunk and a crown of fronds, each drawn as one shape."""
    c = p.c
    lean = p.r(-4, 4)
    trunk = [(x + lean * t * t, base - h * t) for t in (0, 0.35, 0.7, 1.0)]
    c.polygon([(px - 0.9, py) for px, py in trunk] + [(px + 0.9, py) for px, py in reversed(trunk)], (110, 86, 60))
    tx, ty = trunk[-1]
    fronds = []
    for a in (-2.8, -2.2, -1.5, -0.9, -0.3, 0.3):
        dx, dy = math.cos(a), math.sin(a)
        tip = (tx + dx * 9, ty + dy * 3 + 4)
        fronds.append([(tx, ty - 1), (tx + dx * 5 - dy, ty + dy * 4 - 1.5), tip, (tx + dx * 5, ty + dy * 4 + 0.5)])
    c.shape(fronds, (62, 122, 62))


def ship(p, x, era):
    c = p.c
    hull = (50, 50, 56) if era < 1930 else (120, 40, 40)
    y = GROUND + 9
    c.polygon([(x, y - 5), (x + 46, y - 5), (x + 42, y), (x + 4, y)], hull)
    c.rect(x + 12, y - 9, x + 34, y - 5, (226, 222, 210))
    if era < 1930:
        for fx in (17, 27):
            c.rect(x + fx, y - 16, x + fx + 3, y - 9, (190, 90, 50))
            c.rect(x + fx, y - 16, x + fx + 3, y - 14.5, (40, 40, 40))
        c.rect(x + 6, y - 18, x + 7, y - 5, (60, 50, 40))
        c.rect(x + 40, y - 16, x + 41, y - 5, (60, 50, 40))
    else:
        c.rect(x + 24, y - 14, x + 28, y - 9, (210, 180, 60))
        c.rect(x + 6, y - 12, x + 7, y - 5, (70, 70, 70))
    c.rect(x + 3, y + 1, x + 43, y + 2, (220, 220, 220), 0.25)


def street_life(p, era, size):
    """Carts and trams about 1900, cars and buses by 1950."""
    c = p.c
    for _ in range(int(1 + size * 5)):
        x = p.r(4, WIDTH - 20)
        y = GROUND + p.r(3, 12)
        if era < 1930:
            c.rect(x, y - 3, x + 8, y, (110, 80, 50))
            c.circle(x + 2, y, 1.4, (40, 30, 20))
            c.circle(x + 6, y, 1.4, (40, 30, 20))
            c.rect(x + 9, y - 4, x + 12, y - 1, (90, 70, 60))
        else:
            body = p.pick([(160, 40, 40), (40, 70, 130), (40, 40, 44), (200, 190, 170), (60, 110, 80)])
            c.rect(x, y - 3, x + 11, y - 0.5, body)
            c.rect(x + 2.5, y - 5, x + 8, y - 3, shade(body, 0.8))
            c.circle(x + 2.5, y, 1.3, (30, 30, 30))
            c.circle(x + 8.5, y, 1.3, (30, 30, 30))


# A few cities a player knows at once by a sight of their own.
def lattice_tower(p, era, haze):
    if era < 1889:
        return
    c, x, iron = p.c, 190, (92, 78, 64)
    legs = [(x - 11, GROUND), (x - 3, GROUND - 30), (x - 1.2, GROUND - 58), (x, GROUND - 66), (x + 1.2, GROUND - 58),
            (x + 3, GROUND - 30), (x + 11, GROUND)]
    c.polygon(legs + [(x + 6, GROUND), (x, GROUND - 9), (x - 6, GROUND)], iron)
    for y, half in ((GROUND - 14, 7.5), (GROUND - 31, 4)):
        c.rect(x - half, y - 1.5, x + half, y, shade(iron, 0.8))


def clock_tower(p, era, haze):
    c, x, stone = p.c, 200, (200, 180, 130)
    c.rect(x - 4, GROUND - 52, x + 4, GROUND, stone)
    c.rect(x - 5, GROUND - 46, x + 5, GROUND - 36, shade(stone, 1.08))
    c.circle(x, GROUND - 41, 3.2, (236, 230, 210))
    c.circle(x, GROUND - 41, 0.8, (60, 50, 40))
    c.polygon([(x - 5, GROUND - 52), (x, GROUND - 64), (x + 5, GROUND - 52)], (90, 96, 90))


def pyramids(p, era, haze):
    c, sand = p.c, mix((206, 170, 110), haze, 0.45)
    p.open_ground = (0, 150)
    for x, half in ((34, 40), (92, 30), (130, 16)):
        c.polygon([(x - half, GROUND), (x, GROUND - half * 0.95), (x + half, GROUND)], sand)
        c.polygon([(x, GROUND - half * 0.95), (x + half, GROUND), (x + half * 0.3, GROUND)], shade(sand, 0.85))


def sugarloaf(p, era, haze):
    c, rock = p.c, mix((84, 104, 80), haze, 0.3)
    c.polygon([(196, GROUND)] + [(220 + 18 * math.cos(a), GROUND - 50 * math.sin(a) ** 0.6)
                                   for a in [math.pi * k / 16 for k in range(17)]][::-1] + [(244, GROUND)], rock)


def table_mountain(p, era, haze):
    c, rock = p.c, mix((96, 100, 100), haze, 0.4)
    c.polygon([(0, GROUND), (30, GROUND - 38), (60, GROUND - 46), (170, GROUND - 46), (196, GROUND - 36),
               (240, GROUND - 20), (WIDTH, GROUND - 14), (WIDTH, GROUND)], rock)
    c.rect(60, GROUND - 48, 170, GROUND - 45, (236, 238, 240), 0.8)


def arch_bridge(p, era, haze):
    if era < 1932:
        return
    c, steel = p.c, (70, 76, 84)
    arch = [(150 + 90 * k / 16, GROUND - 4 - 30 * math.sin(math.pi * k / 16)) for k in range(17)]
    c.polyline(arch, 2.2, steel)
    c.rect(140, GROUND - 6, 250, GROUND - 4, steel)
    for x in (144, 246):
        c.rect(x - 4, GROUND - 16, x + 4, GROUND - 4, (190, 180, 160))


def suspension_bridge(p, era, haze):
    if era < 1937:
        return
    c, red = p.c, (176, 70, 46)
    for x in (150, 226):
        c.rect(x - 2, GROUND - 44, x + 2, GROUND - 2, red)
    cable = [(120 + 130 * k / 20, GROUND - 44 + 40 * ((k / 20 * 130 + 120 - 188) / 38) ** 2 / 2.2) for k in range(21)]
    c.polyline([(x, min(GROUND - 4, y)) for x, y in cable], 1.0, red)
    c.rect(110, GROUND - 5, WIDTH, GROUND - 3, red)


# Each sight with the layer it stands in: far behind the city, among its buildings, or
# before them over the harbour.
FAMOUS = {"Paris": ("behind", lattice_tower), "London": ("behind", clock_tower), "Cairo": ("far", pyramids),
          "Rio de Janeiro": ("far", sugarloaf), "Cape Town": ("far", table_mountain),
          "Sydney": ("before", arch_bridge), "San Francisco": ("before", suspension_bridge)}
