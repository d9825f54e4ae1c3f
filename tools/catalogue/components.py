"""Builds Components.xml and ComponentStartingPopularity.xml from the rows of
components_data, with attributes in the order the mod tools write them."""
import re

import components_data as d
from xmlout import document, element, section

KEY_YEARS = list(range(1900, 2021, 10))

# The labels the components editor's AI popularity chooser shows for each kind, so a click
# on an entry there picks its component again.
LABELS = {
    "chassis": "Frames-", "suspension": "Suspension-", "drivetrain": "Drivetrain-",
    "layout": "EngineLayout-", "cylinder": "EngineCylinder-", "fuel": "EngineFuel-",
    "valve": "EngineValve-", "induction": "EngineInduction-", "gearbox": "Gearbox-",
    "gears": "Gears-",
}

LOCAL_FLAGS = [("localName", 0), ("localDesc", 0), ("localParam", 0)]


def slug(name):
    """File-name friendly form of a component name."""
    return re.sub(r"[^a-z0-9]+", "_", name.lower()).strip("_")


def picture(kind, name):
    """Picture file of a component, vehicle type or accessory."""
    return "%s_%s.dds" % (kind, slug(name))


def sel(kind, index):
    """Selection id of the index-th row of a kind (see components_data)."""
    return d.SELECTION_BASE[kind] + index


def availability(year, first, death):
    """0 outside the component's life; rises after launch and fades before retirement."""
    if year < first or year > death:
        return 0.0
    rise = min(1.0, 0.35 + 0.65 * (year - first) / 12.0)
    fall = 1.0 if death >= 2100 else min(1.0, 0.3 + 0.7 * (death - year) / 15.0)
    return min(rise, fall)


def curve_at(points, year):
    """Linear interpolation in a list of (year, value) points; 0 outside them."""
    if year < points[0][0] or year > points[-1][0]:
        return 0.0
    for (y0, v0), (y1, v1) in zip(points, points[1:]):
        if y0 <= year <= y1:
            return v0 + (v1 - v0) * (year - y0) / float(y1 - y0)
    return points[-1][1]


def floor(v):
    """Rounds a weight to three decimals, never below the schema's default 0.01."""
    return max(0.01, round(v, 3))


class Component:
    """One row of the ten preference tables, as the starting popularity file needs it."""

    def __init__(self, kind, name, first, death, selection, peak, focus, curve=None):
        self.kind, self.name, self.first, self.death = kind, name, first, death
        self.selection, self.peak, self.focus, self.curve = selection, peak, focus, curve

    def popindex(self, year):
        if self.curve:
            return floor(curve_at(self.curve, year))
        return floor(self.peak * availability(year, self.first, self.death))

    def weights(self, year):
        a = availability(year, self.first, self.death)
        return [floor(w * a) for w in self.focus]


def preference_rows():
    """Every component of the ten preference tables, in table order."""
    rows = []
    for kind, table in (("chassis", d.CHASSIS), ("suspension", d.SUSPENSIONS), ("drivetrain", d.DRIVETRAINS)):
        for i, r in enumerate(table):
            rows.append(Component(kind, r[0], r[1], r[2], sel(kind, i), r[-3], r[-2]))
    for i, r in enumerate(d.LAYOUTS):
        rows.append(Component("layout", r[0], r[1], r[2], sel("layout", i), r[-3], r[-2]))
    for i, r in enumerate(d.CYLINDERS):
        rows.append(Component("cylinder", r[0], r[1], r[2], sel("cylinder", i), r[-3], r[-2]))
    for i, r in enumerate(d.FUELS):
        rows.append(Component("fuel", r[0], r[1], r[2], sel("fuel", i), max(v for _, v in r[16]), r[17], r[16]))
    for i, r in enumerate(d.VALVES):
        rows.append(Component("valve", r[0], r[1], r[2], sel("valve", i), r[-3], r[-2]))
    for i, r in enumerate(d.INDUCTIONS):
        rows.append(Component("induction", r[0], r[1], r[2], sel("induction", i), r[-3], r[-2]))
    for i, r in enumerate(d.GEARBOXES):
        rows.append(Component("gearbox", r[0], r[1], r[2], sel("gearbox", i), r[13], r[16]))
    for i, r in enumerate(d.GEARS):
        rows.append(Component("gears", r[0], r[1], r[2], sel("gears", i), r[5], r[6]))
    return rows


def head(name, kind_literal, year, death):
    return [("name", name), ("type", kind_literal), ("year", year), ("death", death)]


def tail(pic, about):
    return [("picture", pic), ("about", about)] + LOCAL_FLAGS


def chassis_lines():
    out = []
    for i, (name, y, dd, st, pf, sf, du, wt, de, mn, co, sk, pop, _f, about) in enumerate(d.CHASSIS):
        attrs = head(name, "frame", y, dd) + [
            ("str", st), ("performance", pf), ("safety", sf), ("durability", du), ("weight", wt),
            ("design", de), ("manu", mn), ("cost", co), ("skill", sk), ("popindex", pop),
            ("selectionIndex", sel("chassis", i))] + tail(picture("chassis", name), about)
        out.append(element("chassis", attrs, 2))
    return out


def suspension_lines():
    out = []
    for i, (name, y, dd, steer, brake, comf, pf, du, de, mn, co, sk, pop, _f, about) in enumerate(d.SUSPENSIONS):
        attrs = head(name, "suspension", y, dd) + [
            ("steering", steer), ("braking", brake), ("comfort", comf), ("performance", pf),
            ("durability", du), ("manu", mn), ("design", de), ("cost", co), ("skill", sk),
            ("popindex", pop), ("selectionIndex", sel("suspension", i))] + tail(picture("suspension", name), about)
        out.append(element("suspension", attrs, 2))
    return out


def drivetrain_lines():
    out = []
    for i, (name, y, dd, rp, rs, du, wt, cp, ew, el, mn, de, co, sk, pop, _f, about) in enumerate(d.DRIVETRAINS):
        attrs = head(name, "drivetrain", y, dd) + [
            ("ridePerformance", rp), ("rideSteering", rs), ("duriblity", du), ("weight", wt),
            ("carPerformance", cp), ("engineWidth", ew), ("engineLength", el), ("manu", mn),
            ("design", de), ("cost", co), ("skill", sk), ("popindex", pop),
            ("selectionIndex", sel("drivetrain", i))] + tail(picture("drivetrain", name), about)
        out.append(element("drivetrain", attrs, 2))
    return out


def engine_lines():
    out = []
    for i, r in enumerate(d.LAYOUTS):
        (name, y, dd, valve, co, dc, de, mn, rel, wt, fin, wd, ln, sm, lf, lp, use, arr, turb,
         cyls, fuels, inds, sk, pop, _f, about) = r
        attrs = head(name, "layout", y, dd) + [
            ("valve", valve), ("cost", co), ("designcost", dc), ("design", de), ("manu", mn),
            ("reliability", rel), ("weight", wt), ("finish", fin), ("width", wd), ("length", ln),
            ("smooth", sm), ("skill", sk), ("popindex", pop), ("selectionIndex", sel("layout", i)),
            ("possiblecyl", cyls), ("possiblefuel", fuels), ("possibleinduction", inds),
            ("layoutfuel", lf), ("layoutpower", lp), ("picture", picture("layout", name)), ("about", about),
            ("useDisplacement", use), ("layoutCylinderLengthArrangment", arr), ("turbine", turb)] + LOCAL_FLAGS
        out.append(element("layout", attrs, 2))
    for i, (name, y, dd, co, dc, de, mn, pw, fu, rel, wt, fin, sm, n, sk, pop, _f, about) in enumerate(d.CYLINDERS):
        attrs = head(name, "cylinder", y, dd) + [
            ("cylcost", co), ("designcost", dc), ("design", de), ("manu", mn), ("power", pw), ("fuel", fu),
            ("reliability", rel), ("weight", wt), ("finish", fin), ("numbercyl", n), ("smooth", sm),
            ("skill", sk), ("popindex", pop), ("selectionIndex", sel("cylinder", i))] + tail(
                picture("cylinder", name), about)
        out.append(element("cylinder", attrs, 2))
    for i, r in enumerate(d.FUELS):
        (name, y, dd, co, dc, de, mn, pw, fu, rel, wt, fin, rpm, sm, link, sk, curve, _f, about) = r
        attrs = head(name, "fuel", y, dd) + [
            ("cost", co), ("designcost", dc), ("design", de), ("manu", mn), ("power", pw), ("fuel", fu),
            ("reliability", rel), ("weight", wt), ("finish", fin), ("rpm", rpm), ("smooth", sm),
            ("skill", sk), ("popindex", floor(curve[0][1])), ("selectionIndex", sel("fuel", i)),
            ("popLink", link)] + tail(picture("fuel", name), about)
        out.append(element("fuel", attrs, 2))
    for i, r in enumerate(d.VALVES):
        (name, y, dd, grp, co, dc, de, mn, fu, rel, wt, fin, rpm, sm, size, pw, sk, pop, _f, about) = r
        attrs = head(name, "valve", y, dd) + [
            ("limit", grp), ("cost", co), ("designcost", dc), ("design", de), ("manu", mn), ("fuel", fu),
            ("reliability", rel), ("weight", wt), ("finish", fin), ("rpm", rpm), ("smooth", sm),
            ("size", size), ("power", pw), ("skill", sk), ("popindex", pop),
            ("selectionIndex", sel("valve", i))] + tail(picture("valve", name), about)
        out.append(element("valve", attrs, 2))
    for i, (name, y, dd, co, dc, de, mn, pw, fu, rel, wt, fin, sk, pop, _f, about) in enumerate(d.INDUCTIONS):
        attrs = head(name, "induction", y, dd) + [
            ("cost", co), ("designcost", dc), ("design", de), ("manu", mn), ("power", pw), ("fuel", fu),
            ("reliability", rel), ("weight", wt), ("finish", fin), ("skill", sk), ("popindex", pop),
            ("selectionIndex", sel("induction", i))] + tail(picture("induction", name), about)
        out.append(element("induction", attrs, 2))
    return out


def gearbox_lines():
    out = []
    for i, r in enumerate(d.GEARBOXES):
        (name, y, dd, shift, co, dc, wt, cx, sm, cf, fu, pf, sk, pop, gears, addons, _f, about) = r
        # localParam 1: the add-on word ids in possibleaddons become the add-on names.
        attrs = head(name, "transmission", y, dd) + [
            ("shift", shift), ("costs", co), ("designcosts", dc), ("weight", wt), ("complex", cx),
            ("smooth", sm), ("comfort", cf), ("fuel", fu), ("performance", pf), ("skill", sk),
            ("popindex", pop), ("selectionIndex", sel("gearbox", i)), ("possiblegears", gears),
            ("possibleaddons", addons), ("picture", picture("gearbox", name)), ("about", about),
            ("localName", 0), ("localDesc", 0), ("localParam", 1)]
        out.append(element("gearbox", attrs, 2))
    for i, (name, y, dd, n, sk, pop, _f) in enumerate(d.GEARS):
        attrs = head(name, "gears", y, dd) + [
            ("gears", n), ("skill", sk), ("popindex", pop), ("selectionIndex", sel("gears", i))] + tail(
                picture("gears", name), "A set of %s." % name.lower().replace("speed", "forward gears")
                if name != "Stepless" else "Endlessly variable ratios.")
        out.append(element("gears", attrs, 2))
    for name, y, pop, s, pic, about in d.ADDONS:
        attrs = [("name", name), ("type", "addon"), ("year", y), ("death", 2222), ("popindex", pop),
                 ("selectionIndex", s), ("picture", pic), ("about", about),
                 ("localName", 1), ("localDesc", 1), ("localParam", 0)]
        out.append(element("addons", attrs, 2))
    return out


def body_models():
    """(name, type, mesh, year, death, design requirement, passengers) for every body."""
    bodies = []
    for t in d.CAR_TYPES:
        type_name, first, death, passengers = t[0], t[1], t[2], t[11]
        for era, y0, y1, req in d.BODY_ERAS:
            if y1 < first or y0 > death:
                continue
            mesh = "body_%s_%s.mesh" % (slug(type_name), era.lower())
            y, dd = max(y0, first), min(y1, death)
            long_pass = passengers + (1 if passengers < 10 else 8)
            bodies.append(("%s %s" % (type_name, era), type_name, mesh, y, dd, req, passengers))
            bodies.append(("%s %s Long" % (type_name, era), type_name, mesh, y, dd, req + 5, long_pass))
    return bodies


def body_lines():
    out = []
    for name, t, mesh, y, dd, req, p in body_models():
        attrs = [("name", name), ("type", t), ("model", mesh), ("year", y), ("death", dd),
                 ("designreq", req), ("pass", p)] + LOCAL_FLAGS
        out.append(element("car", attrs, 2))
    return out


def accessory_lines():
    out = []
    for name, group, model, y, dd, size, mirror, paint in d.ACCESSORIES:
        attrs = [("name", name), ("type", group), ("model", model), ("year", y), ("death", dd),
                 ("image", picture("accessory", name))]
        if size:
            attrs += [("width", size[0]), ("height", size[1])]
        attrs += LOCAL_FLAGS + [("autoMirror", mirror), ("autoPaint", paint)]
        out.append(element("access", attrs, 2))
    return out


def car_type_lines():
    out = []
    names = ["Performance", "Drivability", "Luxury", "Safety", "Fuel", "Power", "Cargo", "Dependability"]
    for i, r in enumerate(d.CAR_TYPES):
        (t, y, dd, weights, wt, size, pops, pop, cargo, wealth, age, passengers, mil, civf, civ, about) = r
        attrs = [("type", t)] + [("Rating_" + n, float(w)) for n, w in zip(names, weights)]
        attrs += [("weight", wt), ("size", size)]
        attrs += [("pop" + reg, float(p)) for reg, p in zip(("NA", "EU", "SA", "AF", "AS", "AU"), pops)]
        attrs += [("pop", pop), ("aval", "True"), ("wealth", wealth), ("age", age), ("about", about),
                  ("picture", picture("type", t)), ("cargo", cargo), ("pass", passengers), ("year", y),
                  ("death", dd)] + LOCAL_FLAGS + [("milFleet", mil), ("civFleet", civf), ("civ", civ),
                                                  ("selectionIndex", sel("cartype", i))]
        out.append(element("car", attrs, 2))
    return out


def components_xml():
    """The whole components file."""
    body = []
    body += section("ChassisComponents", chassis_lines())
    body += section("SuspensionComponents", suspension_lines())
    body += section("DrivetrainComponents", drivetrain_lines())
    body += section("EngineComponents", engine_lines())
    body += section("GearboxComponents", gearbox_lines())
    body += section("CarModels", body_lines())
    body += section("AccessoriesModels", accessory_lines())
    body += section("NewCarType", car_type_lines())
    return document("Components", body)


def starting_popularity_xml():
    """The rivals' starting popularity file: every component at every key year."""
    rows = preference_rows()
    body = []
    for year in KEY_YEARS:
        comps = []
        # Within a year the mod tools order entries by the text of the selection id.
        for c in sorted(rows, key=lambda c: str(c.selection)):
            f, p, l, k = c.weights(year)
            comps.append(element("comp", [
                ("aiPopFuel", f), ("aiPopPerformance", p), ("aiPopLuxury", l), ("aiPopCosts", k),
                ("popindex", c.popindex(year)), ("selectionIndex", c.selection),
                ("name", LABELS[c.kind] + c.name)], 2))
        body.append('    <year y="%d">\n' % year)
        body += comps
        body.append("    </year>\n")
    return document("StartingPops", body)


def pictures():
    """(file name, kind, label) of every picture the components file names."""
    out = []
    for kind, table in (("chassis", d.CHASSIS), ("suspension", d.SUSPENSIONS), ("drivetrain", d.DRIVETRAINS),
                        ("layout", d.LAYOUTS), ("cylinder", d.CYLINDERS), ("fuel", d.FUELS),
                        ("valve", d.VALVES), ("induction", d.INDUCTIONS), ("gearbox", d.GEARBOXES),
                        ("gears", d.GEARS)):
        out += [(picture(kind, r[0]), kind, r[0]) for r in table]
    out += [(r[4], "addon", r[4][:2]) for r in d.ADDONS]
    out += [(picture("type", r[0]), "type", r[0]) for r in d.CAR_TYPES]
    return out
