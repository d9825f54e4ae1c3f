#!/usr/bin/env python3
"""Writes the default map's text files from the facts in world_data.py and the
history tables below: the map file, the 1900 and 1950 city scripts, the rival
(AI) script and the turn events 1899..2020.

    gen_world.py            write the files under content/
    gen_world.py --check    compare the committed files with a fresh generation;
                            exit 1 and name the files that differ

Only the standard library is used; the output is byte-for-byte stable.
"""
import hashlib
import math
import os
import sys
from xml.sax.saxutils import quoteattr, escape

sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import world_data as wd  # noqa: E402
import flags  # noqa: E402
from committed_output import CONTENT, write_or_check  # noqa: E402

MAP_NAME = "VeltranoWorld"
MAP_DIR = "media/Maps/" + MAP_NAME
SCRIPT_YEARS = (1900, 1950)
FINAL_YEAR = 2020
FIRST_EVENT_YEAR = 1899


# ---------------------------------------------------------------- helpers

def g6(value):
    """A real in the tools' short form: at most six significant digits."""
    text = format(float(value), ".6g")
    return "0" if text in ("-0", "0") else text


def jitter(key, spread):
    """A stable pseudo-random offset in [-spread, spread] for a text key."""
    h = int(hashlib.sha1(key.encode("utf-8")).hexdigest()[:8], 16)
    return (h / 0xFFFFFFFF * 2.0 - 1.0) * spread


def slug(text):
    return "".join(c if c.isalnum() else "_" for c in text).strip("_")


def flag_file(nation, year, month=1):
    """The nation's flag in force at the start of the month."""
    return flags.design_at(nation, year, month)


def city_picture(city_id, year):
    """The city's picture in the city script of a year: each script shows its own era."""
    return "city_%03d.png" % city_id if year == SCRIPT_YEARS[0] else "city_%03d_%d.png" % (city_id, year)


def rival_logo(rival_id):
    return "rival_%02d.png" % rival_id


class Xml:
    """A tiny indenting writer in the layout the editing tools produce."""

    def __init__(self):
        self.lines = ['<?xml version="1.0" encoding="UTF-8"?>']
        self.depth = 0

    def _attrs(self, attrs):
        return "".join(" %s=%s" % (k, quoteattr(str(v))) for k, v in attrs)

    def open(self, name, attrs=()):
        self.lines.append("    " * self.depth + "<%s%s>" % (name, self._attrs(attrs)))
        self.depth += 1

    def close(self, name):
        self.depth -= 1
        self.lines.append("    " * self.depth + "</%s>" % name)

    def empty(self, name, attrs=()):
        self.lines.append("    " * self.depth + "<%s%s/>" % (name, self._attrs(attrs)))

    def text(self, name, value, attrs=()):
        self.lines.append("    " * self.depth + "<%s%s>%s</%s>" % (name, self._attrs(attrs), escape(str(value)), name))

    def result(self):
        return ("\n".join(self.lines) + "\n").encode("utf-8")


# ---------------------------------------------------------------- the world model

CITY_IDS = {row[0]: i + 1 for i, row in enumerate(wd.CITIES)}


def nation_at(city, year, month=1):
    """The nation a city belongs to at the start of the given month."""
    nation = next(r[4] for r in wd.CITIES if r[0] == city)
    for (y, m, new, cities) in sorted(wd.NATION_CHANGES, key=lambda c: (c[0], c[1])):
        if (y, m) < (year, month) and city in cities:
            nation = new
    return nation


def city_name(city, year, month=1):
    """The name a city bore at the start of the given month."""
    name = wd.NAMES_1900.get(city, city)
    for (y, m, renamed, new) in sorted(wd.RENAMES, key=lambda r: (r[0], r[1])):
        if (y, m) < (year, month) and renamed == city:
            name = new
    return name


def exists(city, year):
    return wd.FOUNDED.get(city, 0) <= year


def final_nation(city):
    return nation_at(city, FINAL_YEAR + 1)


def economy(nation, year):
    rows = wd.NATIONS.get(nation, {})
    if year not in rows:
        raise SystemExit("world_data: nation %r has no economy for %d" % (nation, year))
    return rows[year]


def traits(row):
    t = row[8]
    wealth = 1.0
    if "w=" in t:
        wealth = float(t.split("w=")[1])
        t = t.split("w=")[0]
    return set(t), wealth


def city_values(row, year):
    """Economy of one city in a script year (or 2020 for the growth targets)."""
    name = row[0]
    nation = final_nation(name) if year == FINAL_YEAR else nation_at(name, year)
    figures = wd.ECONOMY_1900.get(name, nation) if year == SCRIPT_YEARS[0] else nation
    cap, inf, mnf, ski, tax, gas = economy(figures, year)
    kinds, wealth = traits(row)
    cap = cap * wealth * (1.1 if "c" in kinds else 1.0) * (1.05 if "i" in kinds else 1.0) * (1 + jitter(name + "cap", 0.08))
    inf = inf + (8 if "c" in kinds else 0) + (5 if "p" in kinds else 0) + jitter(name + "inf", 4)
    mnf = mnf + (12 if "i" in kinds else 0) + jitter(name + "mnf", 4)
    ski = ski + (5 if "c" in kinds else 0) + (5 if "i" in kinds else 0) + jitter(name + "ski", 4)
    pop = {1900: row[5], 1950: row[6], FINAL_YEAR: row[7]}[year] * 1000
    clamp = lambda v: max(1, min(99, int(round(v))))
    return {
        "nation": nation, "pop": pop, "cap": max(10, int(round(cap))),
        "inf": clamp(inf), "mnf": clamp(mnf), "ski": clamp(ski),
        "tax": round(tax + jitter(name + "tax", 0.02), 3), "gas": round(gas + jitter(name + "gas", 0.05), 3),
    }


def growth(now, later, years):
    return math.pow(later / now, 1.0 / years) if now > 0 and later > 0 else 1.0


def city_script(year):
    nxt = {1900: 1950, 1950: FINAL_YEAR}[year]
    ref = {1900: 300.0, 1950: 1900.0}[year]
    x = Xml()
    x.open("CreateCityDB")
    for row in wd.CITIES:
        name, region, lat, lon = row[0], row[1], row[2], row[3]
        if not exists(name, year):
            continue
        kinds, _ = traits(row)
        now, later = city_values(row, year), city_values(row, nxt)
        span = nxt - year
        tech_now = now["inf"] + now["mnf"] + now["ski"]
        tech_later = later["inf"] + later["mnf"] + later["ski"]
        resources = 1.0 + (1.2 if "r" in kinds else 0.0) + abs(jitter(name + "res", 0.8))
        buy = 0.4 + 0.8 * math.sqrt(min(1.0, now["cap"] / ref))
        x.open("City")
        x.empty("ID", [("id", CITY_IDS[name])])
        x.empty("NAME", [("name", city_name(name, year))])
        x.empty("COUNTRY", [("nation", now["nation"])])
        x.empty("POPULATION", [("pop", now["pop"])])
        x.empty("POPGROWTH", [("pg", g6(growth(now["pop"], later["pop"], span)))])
        x.empty("CAPITA", [("cap", now["cap"])])
        x.empty("ECOGROWTH", [("ecog", g6(growth(now["cap"], later["cap"], span)))])
        x.empty("RESOURCES", [("res", g6(round(resources, 2)))])
        x.empty("GAS", [("gastax", g6(now["gas"]))])
        x.empty("INF", [("infit", now["inf"])])
        x.empty("SKILL", [("ski", now["ski"])])
        x.empty("WAGE", [("empwage", max(1, now["cap"] // 12))])
        x.empty("MNFBASE", [("manub", now["mnf"])])
        x.empty("MANUGROWTH", [("manug", g6(growth(tech_now, tech_later, span)))])
        x.empty("ALIGNMENT", [("align", "")])
        x.empty("GOVERN", [("gov", 1)])
        x.empty("TAX", [("taxrate", g6(now["tax"]))])
        x.empty("FLAG", [("flagfile", flag_file(now["nation"], year))])
        x.empty("PIC", [("picture", city_picture(CITY_IDS[name], year))])
        x.empty("CORDS", [("long", g6(lon)), ("lat", g6(lat))])
        x.text("REGION", region)
        x.text("BUYRATE", g6(round(buy, 2)))
        x.close("City")
    x.close("CreateCityDB")
    return x.result()


# ---------------------------------------------------------------- rivals

# Quick presets of the AI editor: finances (base, yearly rate, credit index) and the
# design behaviour and aggression rows.
FINANCES = {"Giant": (500000, 1.05, 9), "Large": (300000, 1.05, 9), "Medium": (200000, 1.045, 8),
            "Small": (100000, 1.045, 7), "Tiny": (100000, 1.04, 7)}
BEHAVIOUR = {  # generic, performance, drivability, luxury, safety, fuel, power, cargo, dependability
    "Generic Manufacturer": (1, 0.35, 0.35, 0.35, 0.35, 0.35, 0.35, 0.35, 0.35),
    "Upper Class Generic": (1, 0.5, 0.5, 0.8, 0.8, 0.2, 0.7, 0.6, 0.7),
    "Lower Class Generic": (1, 0.1, 0.1, 0.1, 0.3, 0.7, 0.2, 0.3, 0.4),
    "Truck Company": (0, 0.5, 0.1, 0.1, 0.2, 0.2, 1.0, 1.0, 0.7),
    "Fun Handling": (0, 0.5, 1.0, 0.1, 0.1, 0.3, 0.3, 0.1, 0.2),
    "Luxury Company": (0, 0.4, 0.4, 1.0, 0.8, 0.3, 0.6, 0.7, 0.7),
    "Economic Company": (0, 0.3, 0.3, 0.1, 0.4, 0.8, 0.3, 0.4, 0.3),
    "Micro Car Company": (0, 0.05, 0.1, 0.05, 0.05, 0.8, 0.05, 0.05, 0.5),
    "Green": (0, 0.1, 0.4, 0.4, 0.6, 1.0, 0.1, 0.5, 0.5),
}
AGGRESSION = {  # design, sales, build, marketing, costs, quality, price, expansion, clustering, export, import
    "Passive": (0.2, 0.25, 0.2, 0.2, 0.4, 0.4, 0.2, 0.2, 0.5, 0.5, 0.5),
    "Average": (0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.4, 0.5, 0.5),
    "Aggressive": (0.8, 0.8, 0.8, 0.8, 0.3, 0.3, 0.8, 0.8, 0.3, 0.2, 0.8),
    "Aggressive Expansion": (0.4, 0.6, 0.8, 0.4, 0.3, 0.3, 0.3, 1.0, 0.1, 0.3, 0.3),
    "Aggressive Costs": (0.2, 0.4, 0.3, 0.4, 0.9, 0.3, 0.6, 0.3, 0.5, 0.7, 0.1),
    "Best Quality": (0.6, 0.3, 0.3, 0.3, 0.1, 0.9, 0.6, 0.3, 0.3, 0.4, 0.05),
    "Look for Profits": (0.4, 0.7, 0.3, 0.6, 0.5, 0.4, 0.8, 0.4, 0.05, 0.8, 0.3),
    "Close to Home.": (0.4, 0.4, 0.6, 0.3, 0.4, 0.3, 0.4, 0.7, 0.9, 0.4, 0.4),
}
RATINGS = ["Rating_Performance", "Rating_Drivability", "Rating_Luxury", "Rating_Safety", "Rating_Fuel",
           "Rating_Power", "Rating_Cargo", "Rating_Dependability"]
AGGRESSIONS = ["DesignAggression", "SellAggression", "BuildAggression", "MarketingAggression", "CostAggression",
               "QualityAggression", "PriceAggression", "ExpansionAggression", "ClusterSpace", "ExportDesigns",
               "ImportDesigns"]


def rival_script():
    x = Xml()
    x.open("AINode")
    for i, (name, hq, founded, death, fin, skills, design, image, behave, aggr) in enumerate(wd.RIVALS, 1):
        base, rate, credit = FINANCES[fin]
        funds = int(base * math.pow(rate, founded - 1850))
        x.open("Company", [("ID", i), ("Name", name), ("Active", 1), ("OwnerID", i), ("HQ", CITY_IDS[hq]),
                           ("Founded", founded), ("Death", death), ("Logo", rival_logo(i))])
        x.empty("Funds", [("OnHand", funds), ("Credit", credit), ("Loans", 0)])
        x.empty("Skills", [(k, skills) for k in ("Manufactoring", "RnD", "Admin", "Marketing", "Dealers")])
        x.empty("Design", [(k, design) for k in ("Engine", "Chassis", "Transmission", "Body", "Lux", "safety")])
        x.empty("Image", [(k, image) for k in ("GeneralGlobal", "Quality", "Racing", "Work")])
        b, a = BEHAVIOUR[behave], AGGRESSION[aggr]
        x.empty("Behavior", [("GenericDesigner", b[0])] + [(k, g6(v)) for k, v in zip(RATINGS, b[1:])]
                + [(k, g6(v)) for k, v in zip(AGGRESSIONS, a)])
        x.close("Company")
    x.close("AINode")
    return x.result()


# ---------------------------------------------------------------- turn events

# Yearly economic rates (January values), linear between the anchor years.
RATE_ANCHORS = {
    "interest": [(1899, 1.04), (1913, 1.045), (1917, 1.055), (1920, 1.065), (1925, 1.045), (1929, 1.05), (1932, 1.03),
                 (1940, 1.025), (1946, 1.02), (1955, 1.03), (1965, 1.045), (1970, 1.065), (1974, 1.09), (1979, 1.11),
                 (1981, 1.15), (1984, 1.11), (1987, 1.08), (1990, 1.08), (1993, 1.05), (2000, 1.065), (2003, 1.03),
                 (2007, 1.05), (2009, 1.015), (2016, 1.01), (2019, 1.02), (2020, 1.01)],
    "gas": [(1899, 1.25), (1910, 1.1), (1920, 1.05), (1926, 0.95), (1931, 0.85), (1945, 0.9), (1950, 0.85), (1960, 0.8),
            (1973, 0.8), (1974, 1.5), (1978, 1.5), (1980, 2.2), (1981, 2.4), (1985, 1.9), (1986, 1.2), (1998, 1.0),
            (2000, 1.3), (2004, 1.4), (2006, 1.8), (2008, 2.2), (2009, 1.5), (2011, 2.0), (2014, 2.0), (2015, 1.3),
            (2019, 1.4), (2020, 1.1)],
    "carprice": [(1899, 1.0), (1914, 1.0), (1918, 1.2), (1921, 1.05), (1930, 0.95), (1933, 0.9), (1940, 1.0),
                 (1945, 1.15), (1950, 1.05), (1970, 1.0), (1975, 1.1), (1981, 1.15), (1990, 1.05), (2008, 1.0),
                 (2020, 1.05)],
    "buyrate": [(1899, 0.95), (1907, 1.0), (1908, 0.9), (1910, 1.0), (1914, 0.9), (1918, 0.85), (1920, 1.0),
                (1921, 0.85), (1923, 1.05), (1929, 1.1), (1930, 0.8), (1932, 0.55), (1934, 0.7), (1937, 0.9),
                (1938, 0.8), (1941, 0.85), (1943, 0.6), (1945, 0.7), (1946, 1.1), (1950, 1.15), (1957, 1.05),
                (1958, 0.95), (1960, 1.05), (1965, 1.1), (1973, 1.05), (1975, 0.85), (1977, 1.0), (1980, 0.9),
                (1982, 0.85), (1984, 1.05), (1990, 0.95), (1992, 1.0), (2000, 1.1), (2001, 0.95), (2004, 1.05),
                (2008, 0.95), (2009, 0.8), (2011, 0.95), (2015, 1.05), (2019, 1.05), (2020, 1.0)],
    "pensionGrowth": [(1899, 1.02), (1929, 1.03), (1932, 1.01), (1946, 1.02), (1960, 1.03), (1975, 1.05), (1982, 1.04),
                      (1990, 1.03), (2000, 1.025), (2009, 1.015), (2020, 1.015)],
    "stockrate": [(1899, 1.0), (1907, 0.9), (1909, 1.0), (1914, 0.85), (1919, 1.0), (1926, 1.2), (1929, 1.4),
                  (1930, 0.75), (1932, 0.45), (1936, 0.8), (1938, 0.7), (1945, 0.9), (1950, 1.0), (1965, 1.15),
                  (1969, 1.1), (1974, 0.75), (1980, 0.9), (1987, 1.2), (1988, 1.0), (1995, 1.2), (2000, 1.45),
                  (2002, 0.9), (2007, 1.2), (2009, 0.8), (2013, 1.1), (2020, 1.2)],
}
# Sudden moves inside a year: (year, month) -> {rate: value}.
RATE_SHOCKS = {
    (1907, 10): {"stockrate": 0.8},
    (1929, 10): {"stockrate": 0.9, "buyrate": 1.0},
    (1929, 12): {"buyrate": 0.9},
    (1973, 11): {"gas": 1.3},
    (1979, 6): {"gas": 1.8},
    (1987, 10): {"stockrate": 0.95},
    (1990, 8): {"gas": 1.6},
    (1991, 3): {"gas": 1.2},
    (2001, 9): {"stockrate": 1.0, "buyrate": 0.9},
    (2008, 10): {"stockrate": 0.75, "buyrate": 0.85},
    (2020, 3): {"stockrate": 0.9, "buyrate": 0.7},
    (2020, 7): {"stockrate": 1.1, "buyrate": 0.85},
}
RATE_ORDER = ["buyrate", "pensionGrowth", "stockrate", "interest", "gas", "carprice"]
RATE_ATTR = {"interest": "global"}

# Selection ids of the catalogue's components and vehicle types that the history
# refers to. They must match the selectionIndex values of Components.xml; the
# content test checks that when the catalogue is present.
COMPONENT_IDS = {
    "frame_ladder": 101, "frame_monocoque": 106,
    "suspension_leaf": 200, "suspension_independent": 204,
    "drive_rear": 301, "drive_front": 304, "drive_all": 307,
    "fuel_steam": 602, "fuel_electric": 603, "fuel_petrol": 600, "fuel_diesel": 604,
    "valve_side": 700, "valve_ohv": 701, "valve_ohc": 703, "valve_dohc": 704,
    "induction_carburettor": 801, "induction_injection": 808, "induction_turbo": 806,
    "gearbox_manual": 904, "gearbox_automatic": 906, "gearbox_cvt": 908,
}
VEHICLE_IDS = {
    "sedan": 1101, "compact": 1111, "luxury": 1103, "sports": 1107, "roadster": 1102, "wagon": 1112,
    "pickup": 1110, "van": 1113, "minivan": 1116, "suv": 1115,
}
# (first year, last year, component, popularity change each January)
COMPONENT_TRENDS = [
    (1905, 1925, "fuel_steam", -0.03), (1912, 1925, "fuel_electric", -0.03), (2008, 2020, "fuel_electric", 0.03),
    (1900, 1920, "fuel_petrol", 0.02), (1950, 1985, "fuel_diesel", 0.01), (2016, 2020, "fuel_diesel", -0.02),
    (1985, 1995, "induction_carburettor", -0.04), (1975, 1995, "induction_injection", 0.03),
    (1978, 1990, "induction_turbo", 0.015), (1935, 1960, "valve_side", -0.02), (1920, 1955, "valve_ohv", 0.015),
    (1985, 2000, "valve_ohv", -0.02), (1960, 1990, "valve_ohc", 0.015), (1985, 2010, "valve_dohc", 0.015),
    (1948, 1970, "gearbox_automatic", 0.015), (2000, 2015, "gearbox_cvt", 0.01), (1935, 1975, "frame_ladder", -0.01),
    (1935, 1975, "frame_monocoque", 0.01), (1935, 1980, "suspension_leaf", -0.01),
    (1935, 1980, "suspension_independent", 0.01), (1965, 1990, "drive_front", 0.015), (1965, 1990, "drive_rear", -0.01),
    (1990, 2020, "drive_all", 0.01),
]
# (first year, last year, vehicle type, overall factor, factors for regions 1..6)
VEHICLE_TRENDS = [
    (1930, 1950, "roadster", 0.97, (0.97, 0.97, 0.97, 0.97, 0.97, 0.97)),
    (1946, 1960, "compact", 1.02, (1.0, 1.05, 1.02, 1.02, 1.05, 1.02)),
    (1974, 1982, "compact", 1.03, (1.05, 1.02, 1.02, 1.0, 1.02, 1.03)),
    (1950, 1965, "wagon", 1.02, (1.04, 1.02, 1.0, 1.0, 1.0, 1.03)),
    (1990, 2010, "wagon", 0.98, (0.97, 0.99, 0.98, 0.98, 0.98, 0.97)),
    (1984, 1995, "minivan", 1.05, (1.08, 1.04, 1.02, 1.0, 1.03, 1.03)),
    (2000, 2015, "minivan", 0.98, (0.96, 0.99, 1.0, 1.0, 1.0, 0.98)),
    (1990, 2005, "suv", 1.05, (1.08, 1.03, 1.03, 1.02, 1.03, 1.05)),
    (2010, 2020, "suv", 1.04, (1.03, 1.05, 1.04, 1.03, 1.05, 1.04)),
    (1975, 2000, "pickup", 1.01, (1.03, 1.0, 1.01, 1.01, 1.0, 1.02)),
    (1955, 1970, "sports", 1.02, (1.03, 1.02, 1.01, 1.0, 1.01, 1.02)),
    (1974, 1976, "sports", 0.9, (0.9, 0.92, 0.95, 0.95, 0.95, 0.92)),
    (1930, 1933, "luxury", 0.85, (0.85, 0.88, 0.9, 0.9, 0.9, 0.9)),
    (1950, 1960, "luxury", 1.02, (1.02, 1.02, 1.01, 1.0, 1.01, 1.01)),
    (2012, 2020, "sedan", 0.97, (0.96, 0.98, 0.98, 0.99, 0.98, 0.97)),
]

# Wars and conflicts: (year, month, government level, cities). 1 ends the conflict.
GOVERNMENT = [
    (1910, 11, 0, ["Mexico City"]), (1920, 5, 1, ["Mexico City"]),
    (1914, 8, -1, ["Brussels", "Antwerp", "Lille", "Warsaw", "Belgrade"]),
    (1914, 8, 0, ["Berlin", "Paris", "Vienna", "Budapest", "St. Petersburg", "Moscow", "Istanbul"]),
    (1918, 1, -1, ["Moscow", "St. Petersburg", "Kyiv"]), (1918, 4, -1, ["Vladivostok"]),
    (1918, 11, 1, ["Brussels", "Antwerp", "Lille", "Warsaw", "Belgrade", "Berlin", "Paris", "Vienna", "Budapest",
                   "Istanbul"]),
    (1921, 3, 1, ["Moscow", "St. Petersburg", "Kyiv"]), (1922, 10, 1, ["Vladivostok"]),
    (1936, 7, -2, ["Madrid"]), (1936, 7, -1, ["Barcelona"]), (1939, 4, 1, ["Madrid", "Barcelona"]),
    (1937, 7, -1, ["Beijing", "Tianjin"]), (1937, 8, -2, ["Shanghai"]), (1938, 6, -1, ["Wuhan", "Guangzhou"]),
    (1939, 9, -2, ["Warsaw"]), (1939, 9, 0, ["Berlin", "London", "Paris"]),
    (1940, 5, -1, ["Amsterdam", "Rotterdam", "Brussels", "Antwerp"]), (1940, 6, -1, ["Paris", "Lille"]),
    (1941, 4, -1, ["Belgrade", "Athens"]), (1941, 9, -2, ["Kyiv", "St. Petersburg"]), (1941, 10, -1, ["Moscow"]),
    (1941, 12, -1, ["Manila", "Hong Kong"]), (1941, 12, 0, ["Tokyo", "Osaka", "Nagoya", "Yokohama"]),
    (1942, 2, -1, ["Singapore"]), (1942, 3, -1, ["Yangon", "Jakarta", "Surabaya"]), (1942, 5, -1, ["Cologne"]),
    (1942, 6, 0, ["Moscow"]), (1943, 7, -1, ["Hamburg"]), (1943, 9, -1, ["Rome", "Milan", "Turin"]),
    (1944, 1, 1, ["St. Petersburg"]), (1944, 6, 1, ["Rome"]), (1944, 8, 1, ["Paris", "Lille"]),
    (1944, 9, 1, ["Brussels", "Antwerp"]), (1944, 10, 1, ["Belgrade", "Athens"]), (1944, 11, 1, ["Kyiv"]),
    (1944, 12, -1, ["Budapest"]), (1945, 1, 1, ["Warsaw"]), (1945, 2, 1, ["Budapest"]),
    (1945, 3, -1, ["Tokyo", "Osaka", "Nagoya", "Yokohama"]), (1945, 3, 1, ["Manila", "Cologne"]),
    (1945, 4, -2, ["Berlin"]), (1945, 4, -1, ["Vienna"]), (1945, 4, 1, ["Milan", "Turin"]),
    (1945, 5, 1, ["Amsterdam", "Rotterdam", "Berlin", "Hamburg", "Vienna", "London", "Moscow", "Yangon"]),
    (1945, 9, 1, ["Tokyo", "Osaka", "Nagoya", "Yokohama", "Singapore", "Jakarta", "Surabaya", "Hong Kong", "Beijing",
                  "Tianjin", "Shanghai", "Wuhan", "Guangzhou"]),
    (1946, 6, 0, ["Beijing", "Tianjin", "Shanghai", "Wuhan", "Guangzhou"]),
    (1949, 10, 1, ["Beijing", "Tianjin", "Shanghai", "Wuhan", "Guangzhou"]),
    (1946, 12, -1, ["Hanoi"]), (1954, 7, 1, ["Hanoi"]),
    (1947, 8, -1, ["Lahore"]), (1947, 8, 0, ["Delhi"]), (1948, 1, 1, ["Lahore", "Delhi"]),
    (1948, 5, -1, ["Jerusalem"]), (1949, 3, 1, ["Jerusalem"]),
    (1950, 6, -2, ["Seoul", "Pyongyang"]), (1953, 7, 1, ["Seoul", "Pyongyang"]),
    (1954, 11, 0, ["Algiers"]), (1956, 9, -1, ["Algiers"]), (1962, 7, 1, ["Algiers"]),
    (1956, 10, 0, ["Cairo", "Alexandria"]), (1957, 3, 1, ["Cairo", "Alexandria"]),
    (1958, 12, 0, ["Havana"]), (1959, 2, 1, ["Havana"]),
    (1960, 7, 0, ["Kinshasa"]), (1965, 11, 1, ["Kinshasa"]),
    (1965, 3, -1, ["Saigon", "Hanoi"]), (1968, 1, -2, ["Saigon"]), (1968, 4, -1, ["Saigon"]),
    (1973, 3, 1, ["Hanoi"]), (1975, 5, 1, ["Saigon"]),
    (1967, 7, 0, ["Lagos", "Ibadan"]), (1970, 1, 1, ["Lagos", "Ibadan"]),
    (1975, 4, -1, ["Beirut"]), (1990, 10, 1, ["Beirut"]),
    (1979, 12, -1, ["Kabul"]), (1989, 2, 0, ["Kabul"]), (1992, 4, -1, ["Kabul"]), (2001, 11, 0, ["Kabul"]),
    (1980, 9, -1, ["Tehran", "Baghdad"]), (1988, 8, 1, ["Tehran", "Baghdad"]),
    (1983, 7, 0, ["Colombo"]), (2009, 5, 1, ["Colombo"]),
    (1990, 8, -2, ["Kuwait City"]), (1991, 1, -1, ["Baghdad"]), (1991, 2, 1, ["Kuwait City"]),
    (1991, 4, 1, ["Baghdad"]), (1999, 3, -1, ["Belgrade"]), (1999, 6, 1, ["Belgrade"]),
    (2003, 3, -2, ["Baghdad"]), (2003, 5, -1, ["Baghdad"]), (2011, 12, 0, ["Baghdad"]), (2017, 12, 1, ["Baghdad"]),
    (2011, 3, 0, ["Damascus"]), (2012, 7, -1, ["Damascus"]), (2018, 5, 0, ["Damascus"]),
    (2014, 2, 0, ["Kyiv"]), (2015, 2, 1, ["Kyiv"]),
]
# Damage and rebuilding: (year, month, infrastructure factor, manufacturing factor, cities)
RATING_CHANGES = [
    (1906, 4, 0.75, 0.8, ["San Francisco"]), (1918, 11, 0.8, 0.7, ["Lille"]), (1918, 11, 0.9, 0.9, ["Brussels"]),
    (1923, 9, 0.7, 0.75, ["Tokyo", "Yokohama"]), (1939, 10, 0.7, 0.7, ["Warsaw"]), (1940, 5, 0.8, 0.8, ["Rotterdam"]),
    (1944, 1, 0.7, 0.7, ["St. Petersburg"]), (1944, 11, 0.6, 0.6, ["Kyiv"]), (1945, 1, 0.5, 0.5, ["Warsaw"]),
    (1945, 3, 0.6, 0.7, ["Manila"]), (1945, 3, 0.6, 0.6, ["Cologne"]), (1945, 5, 0.6, 0.5, ["Berlin"]),
    (1945, 5, 0.7, 0.6, ["Hamburg"]), (1945, 9, 0.7, 0.6, ["Tokyo", "Osaka", "Nagoya", "Yokohama"]),
    (1953, 7, 0.5, 0.5, ["Seoul", "Pyongyang"]), (1991, 2, 0.7, 0.8, ["Kuwait City"]),
    (2005, 8, 0.8, 0.9, ["New Orleans"]),
    (1950, 6, 1.15, 1.2, ["Hamburg", "Munich", "Stuttgart", "Cologne", "Frankfurt", "Tokyo", "Osaka", "Nagoya"]),
    (1990, 10, 1.1, 0.9, ["Berlin", "Leipzig"]),
]
# Newspaper items of the history: (year, month, picture, headline, body)
NEWS = [
    (1900, 4, "news_science.png", "World fair opens its gates", "Visitors crowd the halls of engines, electric light and horseless carriages."),
    (1901, 1, "news_nation.png", "A new federation in the south seas", "Six colonies unite as the Commonwealth of Australia."),
    (1903, 12, "news_science.png", "Powered flight achieved", "A heavier-than-air machine flew under its own power on a windy beach."),
    (1906, 4, "news_disaster.png", "Earthquake and fire strike San Francisco", "Much of the city lies in ruins; factories and roads must be rebuilt."),
    (1907, 10, "news_crash.png", "Panic on the exchanges", "Banks close their doors as depositors rush to withdraw their savings."),
    (1910, 11, "news_war.png", "Revolution in Mexico", "Unrest spreads from the countryside to the capital."),
    (1912, 1, "news_nation.png", "Republic proclaimed in China", "The last imperial dynasty gives way to a republic."),
    (1913, 10, "news_science.png", "The moving assembly line", "Factories that move the work to the worker build cars in a fraction of the time."),
    (1914, 8, "news_war.png", "War in Europe", "The great powers mobilise; trade and factories turn to the war effort."),
    (1918, 11, "news_peace.png", "Armistice signed", "The guns fall silent on the western front after four years of war."),
    (1918, 11, "news_nation.png", "New nations in central Europe", "Austria, Hungary, Czechoslovakia and Poland emerge from the old empires."),
    (1922, 12, "news_nation.png", "A union of soviet republics", "The former Russian Empire is reborn as the Soviet Union."),
    (1923, 9, "news_disaster.png", "Great earthquake in Kanto", "Tokyo and Yokohama burn; the region faces years of rebuilding."),
    (1923, 10, "news_nation.png", "Turkey becomes a republic", "Angora is chosen as the capital of the new state."),
    (1927, 5, "news_science.png", "Across the Atlantic alone", "A single-engine aeroplane crosses the ocean without a stop."),
    (1929, 10, "news_crash.png", "Stock market crash", "Share prices collapse; fortunes vanish in a single week."),
    (1932, 7, "news_crash.png", "Depression deepens", "One worker in four is without a job; car sales fall to a fraction."),
    (1936, 7, "news_war.png", "Civil war in Spain", "Fighting breaks out in Madrid and Barcelona."),
    (1937, 7, "news_war.png", "War in China", "Fighting near Peiping widens into full war."),
    (1939, 9, "news_war.png", "War in Europe again", "Poland is invaded; Britain and France declare war."),
    (1941, 12, "news_war.png", "War in the Pacific", "The conflict becomes a world war."),
    (1944, 8, "news_peace.png", "Paris liberated", "The French capital is free after four years of occupation."),
    (1945, 5, "news_peace.png", "War ends in Europe", "Cities in ruins begin to clear the rubble and rebuild."),
    (1945, 9, "news_peace.png", "The Second World War is over", "Factories turn back to civilian goods; demand for cars is pent up."),
    (1947, 8, "news_nation.png", "India and Pakistan independent", "The subcontinent is partitioned into two new nations."),
    (1948, 5, "news_nation.png", "The state of Israel proclaimed", "Fighting follows the declaration in Jerusalem."),
    (1949, 10, "news_nation.png", "People's Republic proclaimed in Peking", "A new government takes over mainland China."),
    (1950, 6, "news_war.png", "War in Korea", "Fighting sweeps across the peninsula."),
    (1953, 7, "news_peace.png", "Armistice in Korea", "The front settles near where it began."),
    (1956, 6, "news_roads.png", "Great highway programme", "Thousands of miles of new motorways will link the country's cities."),
    (1957, 10, "news_science.png", "First artificial satellite", "A small sphere circles the earth, beeping its signal to the world."),
    (1960, 10, "news_nation.png", "Year of independence in Africa", "More than a dozen African nations become independent this year."),
    (1962, 7, "news_nation.png", "Algeria independent", "The war ends and a new nation is born."),
    (1965, 3, "news_war.png", "War widens in Vietnam", "Foreign troops land and bombing raids begin."),
    (1966, 9, "news_roads.png", "Seat belts and safety", "Lawmakers demand safer cars after a rise in road deaths."),
    (1969, 7, "news_science.png", "Men walk on the moon", "Two astronauts step onto the lunar surface."),
    (1970, 4, "news_roads.png", "Clean air for cities", "New rules limit the exhaust fumes of motor vehicles."),
    (1973, 11, "news_oil.png", "Oil embargo", "Oil producers cut supplies; queues form at filling stations."),
    (1975, 5, "news_peace.png", "The war in Vietnam ends", "Saigon falls and the country is reunited."),
    (1979, 6, "news_oil.png", "Second oil shock", "Revolution in Iran sends fuel prices soaring."),
    (1980, 9, "news_war.png", "War between Iran and Iraq", "Oil installations burn along the border."),
    (1981, 8, "news_science.png", "Personal computers for the office", "Desktop machines begin to change how factories plan and design."),
    (1985, 9, "news_boom.png", "Strong currencies, cheaper imports", "Exchange rates shift and imported cars win buyers."),
    (1987, 10, "news_crash.png", "Black Monday", "Stock markets fall by a fifth in one day."),
    (1989, 11, "news_peace.png", "The wall comes down", "Crowds cross freely between east and west Berlin."),
    (1990, 8, "news_war.png", "Kuwait invaded", "Oil prices jump as war looms in the Gulf."),
    (1990, 10, "news_nation.png", "Germany reunited", "East and West become one nation again."),
    (1991, 2, "news_peace.png", "Kuwait liberated", "Oil wells burn as the retreating army leaves."),
    (1991, 12, "news_nation.png", "The Soviet Union dissolves", "Fifteen republics go their own ways."),
    (1993, 1, "news_nation.png", "Velvet divorce", "Czechoslovakia splits peacefully into two states."),
    (1995, 8, "news_science.png", "The web goes mainstream", "Companies rush to open pages on the world wide web."),
    (1997, 7, "news_nation.png", "Hong Kong handed over", "The territory returns to China."),
    (1999, 1, "news_boom.png", "A common currency", "Eleven European nations begin using one currency."),
    (2000, 3, "news_crash.png", "Technology bubble bursts", "Internet shares lose most of their value."),
    (2001, 9, "news_war.png", "Attack in New York", "Markets close for days; air travel is grounded."),
    (2003, 3, "news_war.png", "War in Iraq", "Troops advance on Baghdad."),
    (2005, 8, "news_disaster.png", "Hurricane floods New Orleans", "The city is evacuated as levees fail."),
    (2008, 10, "news_crash.png", "Global financial crisis", "Banks fail and credit dries up; car sales plunge."),
    (2009, 6, "news_boom.png", "Cash for old cars", "Governments pay owners to scrap old cars for new ones."),
    (2011, 3, "news_disaster.png", "Earthquake and tsunami in Japan", "Supply chains of parts makers are cut for months."),
    (2012, 9, "news_science.png", "Electric cars gain ground", "Battery prices fall and charging stations spread."),
    (2015, 9, "news_oil.png", "Emissions scandal", "Diesel cars are found to pollute far more on the road than in tests."),
    (2016, 11, "news_science.png", "Self-driving cars on public roads", "Test fleets begin carrying passengers."),
    (2020, 3, "news_crash.png", "Pandemic closes factories", "Showrooms shut and production lines stop around the world."),
    (2020, 7, "news_boom.png", "Factories reopen", "Demand returns faster than expected."),
]
NEWS_IMAGES = sorted({n[2] for n in NEWS})

SEASONS = {1: "Winter", 4: "Spring", 7: "Summer", 10: "Fall"}


def office_scene(year, month):
    """Office scene of a season: one set of rooms per decade."""
    decade = min(2020, max(1900, year // 10 * 10))
    return "Office%d%s.scene" % (decade, SEASONS[month])


def office_scenes():
    return sorted({office_scene(y, m) for y in range(FIRST_EVENT_YEAR, FINAL_YEAR + 1) for m in SEASONS})


def rate_at(rate, year):
    pts = RATE_ANCHORS[rate]
    for (y0, v0), (y1, v1) in zip(pts, pts[1:]):
        if y0 <= year <= y1:
            return round(v0 + (v1 - v0) * (year - y0) / (y1 - y0), 4)
    return pts[-1][1] if year > pts[-1][0] else pts[0][1]


class Turn:
    def __init__(self):
        self.office = ""
        self.rates = {}
        self.components = []
        self.vehicles = []
        self.cities = []  # (id, attrs)
        self.news = []

    def city_change(self, city_id, attrs):
        """One change per city and month, as the editors keep them (they find a city's change
        of a month by its id): a city's further change of the month joins the first unless
        both set the same thing."""
        for i, (cid, held) in enumerate(self.cities):
            if cid == city_id and not {k for k, _ in held} & {k for k, _ in attrs}:
                self.cities[i] = (cid, held + attrs)
                return
        self.cities.append((city_id, attrs))


def build_turns():
    turns = {}

    def turn(y, m):
        return turns.setdefault((y, m), Turn())

    for y in range(FIRST_EVENT_YEAR, FINAL_YEAR + 1):
        for m in SEASONS:
            turn(y, m).office = office_scene(y, m)
        jan = turn(y, 1)
        for rate in RATE_ORDER:
            jan.rates[rate] = rate_at(rate, y)
        for first, last, comp, change in COMPONENT_TRENDS:
            if first <= y <= last:
                jan.components.append((COMPONENT_IDS[comp], change))
        for first, last, kind, pop, regional in VEHICLE_TRENDS:
            if first <= y <= last:
                jan.vehicles.append((VEHICLE_IDS[kind], pop, regional))
    for (y, m), rates in RATE_SHOCKS.items():
        turn(y, m).rates.update(rates)
    for y, m, nation, cities in wd.NATION_CHANGES:
        for c in cities:
            turn(y, m).city_change(CITY_IDS[c], [("Nation", nation), ("Flag", flag_file(nation, y, m))])
    # A nation that keeps its name under a new flag: each of its cities of that month.
    for y, m, nation, flag in flags.changes():
        after = (y + m // 12, m % 12 + 1)
        changing = {c for (cy, cm, _, cities) in wd.NATION_CHANGES if (cy, cm) == (y, m) for c in cities}
        for row in wd.CITIES:
            c = row[0]
            if c not in changing and nation_at(c, y, m) == nation and nation_at(c, *after) == nation:
                turn(y, m).city_change(CITY_IDS[c], [("Nation", nation), ("Flag", flag)])
    for y, m, city, name in wd.RENAMES:
        turn(y, m).city_change(CITY_IDS[city], [("Name", name)])
    for y, m, gov, cities in GOVERNMENT:
        for c in cities:
            turn(y, m).city_change(CITY_IDS[c], [("gov", gov)])
    for y, m, inf, manu, cities in RATING_CHANGES:
        for c in cities:
            turn(y, m).city_change(CITY_IDS[c], [("infChange", g6(inf)), ("manuChange", g6(manu))])
    for y, m, image, headline, body in NEWS:
        turn(y, m).news.append((headline, body, image))
    return turns


def turn_events():
    turns = build_turns()
    x = Xml()
    x.open("Evts")
    for year in sorted({y for y, _ in turns}):
        x.open("year", [("y", year)])
        for month in sorted(m for y, m in turns if y == year):
            t = turns[(year, month)]
            x.open("turn", [("t", month)])
            if t.cities:
                x.open("WorldEvts")
                for cid, attrs in t.cities:
                    x.empty("cityChange", [("id", cid)] + attrs)
                x.close("WorldEvts")
            else:
                x.empty("WorldEvts")
            if t.news:
                x.open("NewsEvts")
                for headline, body, image in t.news:
                    x.empty("comment", [("localization", 0), ("type", 1), ("headline", headline), ("body", body),
                                        ("image", image)])
                x.close("NewsEvts")
            else:
                x.empty("NewsEvts")
            x.open("GameEvts")
            if t.office:
                x.empty("office", [("file", t.office)])
            for rate in RATE_ORDER:
                if rate in t.rates:
                    x.empty(rate, [(RATE_ATTR.get(rate, "rate"), g6(t.rates[rate]))])
            for sel, change in t.components:
                x.empty("component", [("selectedIndex", sel), ("popChange", g6(change))])
            for sel, pop, regional in t.vehicles:
                x.empty("vehiclepop", [("selectedIndex", sel), ("pop", g6(pop))]
                        + [("popR%d" % (i + 1), g6(f)) for i, f in enumerate(regional)])
            x.close("GameEvts")
            x.close("turn")
        x.close("year")
    x.close("Evts")
    return x.result()


# ---------------------------------------------------------------- map file

MAP_START = 1900


def map_months():
    """The months in which a city changes nation: the map changes with each of them."""
    return sorted({(y, m) for y, m, _, _ in wd.NATION_CHANGES})


def map_state(year, month):
    """The map as it stands in a month of play: the last month up to it in which the nations
    changed (that month's changes made), or None for the nations of the first city script."""
    return max((c for c in map_months() if c <= (year, month)), default=None)


def map_states():
    """Every map of the history, oldest first."""
    return [None] + map_months()


def map_picture_name(state):
    return "VW_WorldMap%d" % MAP_START if state is None else "VW_WorldMap%d_%02d" % state


def map_changes():
    """The map file's changes: (year, entry text, month changes, {material: picture}). A year
    whose nations change after its January changes its map every month (the game adds the
    month to the entry's text), and the next year, unless it changes too, shows that year's
    last map all year; the first year and a year whose nations change only in January show
    one map all year."""
    months = map_months()
    years = sorted({y for y, _ in months})
    out = []

    def plain(year, state):
        text = "VW_WorldMap%d" % year
        out.append((year, text, False, {text: map_picture_name(state)}))

    plain(MAP_START, map_state(MAP_START, 1))
    for y in years:
        if [m for yy, m in months if yy == y] == [1]:
            plain(y, map_state(y, 1))
            continue
        text = "VW_WorldMap%d" % y
        out.append((y, text, True, {text + str(m): map_picture_name(map_state(y, m)) for m in range(1, 13)}))
        if y + 1 not in years:
            plain(y + 1, map_state(y, 12))
    return sorted(out)
MARKERS = {"cityTexture": "VW_CityMarker", "branchTexture": "VW_BranchMarker", "factoryTexture": "VW_FactoryMarker",
           "blendTexture": "VW_BothMarker"}
AI_OPTIONS = [(-1, "Every rival, in its year"),
              (10, "Ten rivals picked at random"), (5, "Five rivals picked at random")]
RIVAL_SCRIPT = "VeltranoWorldRivals.xml"


def city_script_name(year):
    return "Cities%d.xml" % year


def map_file():
    x = Xml()
    x.open("MapInfo")
    x.text("MapName", MAP_NAME)
    x.text("Version", "1")
    x.text("AuthorName", "Veltrano")
    x.text("AuthorLink", "")
    x.text("MapDesc", "The whole world from 1900: %d cities in six regions, the nations and wars of the "
                      "century, and %d rival companies." % (len(wd.CITIES), len(wd.RIVALS)))
    x.text("MapPicture", "mapPicture.png")
    x.text("MapType", "0")
    x.text("MapArt", "MapArt/MapArt.zip")
    x.text("Scripts", "scripts/")
    x.text("CityArt", "CityArt/CityArt.zip")
    x.text("FlagArt", "FlagArt/Flags.zip")
    x.text("NewsArt", "NewsArt/News.zip")
    x.text("AILogos", "AILogos/AILogos.zip")
    x.open("MapChanges")
    corners = [(k, "0") for k in ("tlLat", "tlLong", "trLat", "trLong", "blLat", "blLong", "brLat", "brLong")]
    for year, text, monthly, _ in map_changes():
        x.text("ChangeMap", text, [("year", year), ("cityTexture", MARKERS["cityTexture"]),
                                   ("branchTexture", MARKERS["branchTexture"]),
                                   ("factoryTexture", MARKERS["factoryTexture"]),
                                   ("blendTexture", MARKERS["blendTexture"]),
                                   ("turnBasedChange", "True" if monthly else "False"),
                                   ("individualTextures", "False"), ("blendBranchAndFactory", "True"),
                                   ("regionalMap", "False")] + corners)
    x.close("MapChanges")
    x.open("CityScriptChanges")
    for year in SCRIPT_YEARS:
        x.text("ChangeCityScripts", city_script_name(year), [("year", year)])
    x.close("CityScriptChanges")
    x.open("AIStartingOptions")
    for number, description in AI_OPTIONS:
        x.text("AIStart", description, [("number", number), ("file", RIVAL_SCRIPT)])
    x.close("AIStartingOptions")
    x.open("RegionNames")
    for rid, name in sorted(wd.REGIONS.items()):
        x.text("region", name, [("id", rid), ("localized", "0")])
    x.close("RegionNames")
    x.text("EnableEdgeWarp", "False")
    x.text("FactorySizeAdjust", "1.00")
    x.text("BranchDealerAdjust", "1.00")
    x.text("SupportLDTextures", "False")
    x.close("MapInfo")
    return x.result()


# ---------------------------------------------------------------- output

def all_nations():
    names = {r[4] for r in wd.CITIES} | {c[2] for c in wd.NATION_CHANGES}
    return sorted(names)


def check_history():
    """Every name of the history belongs to a city, and a city's names change one at a time."""
    for city in list(wd.NAMES_1900) + [r[2] for r in wd.RENAMES] + list(wd.ECONOMY_1900) + list(wd.FOUNDED):
        if city not in CITY_IDS:
            raise SystemExit("world_data: %r is no city" % city)
    founded = [CITY_IDS[c] for c in wd.FOUNDED]
    if sorted(founded) != list(range(len(wd.CITIES) - len(founded) + 1, len(wd.CITIES) + 1)):
        raise SystemExit("world_data: cities founded after 1900 must hold the last ids")
    for y, m, city, name in wd.RENAMES:
        if city_name(city, y, m) == name:
            raise SystemExit("world_data: %s is already called %s in %d" % (city, name, y))


def outputs():
    check_history()
    for y in SCRIPT_YEARS:  # every city's nation must have an economy in each script year
        for row in wd.CITIES:
            city_values(row, y)
    files = {
        MAP_DIR + "/MapFileForGame.xml": map_file(),
        # Rival scripts and the turn events are read from the shared scripts folder,
        # the city scripts from the map's own.
        "media/Scripts/" + RIVAL_SCRIPT: rival_script(),
        "media/Scripts/TurnEvents.xml": turn_events(),
    }
    for y in SCRIPT_YEARS:
        files[MAP_DIR + "/scripts/" + city_script_name(y)] = city_script(y)
    return files


def main(argv):
    return write_or_check(outputs(), argv, "gen_world.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
