"""Accessory meshes: lamps, mirrors, wheel faces, grilles, bumpers, aero parts, roof and
trim pieces. Each is modelled for the car's right side (+x), facing forward (-z) when it
belongs to the front and backward (+z) at the rear; its origin is the point where it meets
the body. The mirror image "flip_" + name is made for every one (mesh.Mesh.mirrored).
Sub-meshes are named like the bodies' so the paint panel reaches them.
"""
import math

from body import MATERIALS, UNIT
from mesh import Mesh
from shapes import box, fan, grid, lathe, tube


def new():
    m = Mesh()
    for name in ("Body", "Glass", "Leather", "Metal", "Tyre", "Lamp", "TailLamp", "Grille", "GrilleSlats",
                 "GrilleHoneycomb", "GrilleMesh", "Chassis"):
        m.submesh(name, MATERIALS[name])
    return m


def U(*p):
    return tuple(c * UNIT for c in p)


def quad(m, sub, a, b, c, d, n):
    ids = [m.vertex(U(*p), n, uv) for p, uv in ((a, (0, 1)), (b, (1, 1)), (c, (1, 0)), (d, (0, 0)))]
    m.quad(sub, *ids)


def lamp(m, r, depth, kind="Lamp", face=-1, shell="Metal"):
    """A round lamp along z: shell behind, lens at the front (face -1: lens toward -z)."""
    k = face
    shell_prof = [(0.01, 0), (r * 0.8 * UNIT, 0), (r * UNIT, depth * 0.6 * UNIT * k), (r * 1.05 * UNIT, depth * UNIT * k)]
    lens = [(r * UNIT, depth * UNIT * k), (r * 0.6 * UNIT, depth * 1.15 * UNIT * k), (0.01, depth * 1.2 * UNIT * k)]
    if k > 0:
        lathe(m, (0, 0, 0), "z", shell_prof, 12, shell)
        lathe(m, (0, 0, 0), "z", lens, 12, kind)
    else:
        lathe(m, (0, 0, 0), "z", list(reversed(shell_prof)), 12, shell)
        lathe(m, (0, 0, 0), "z", list(reversed(lens)), 12, kind)


def carriage_lamp():
    m = new()
    box(m, U(-2.2, -3, -2), U(2.2, 3.5, 2.5), "Metal")
    lathe(m, U(0, 0.2, -2), "z", [(2.6 * UNIT, 0.0), (2.0 * UNIT, -0.8 * UNIT), (0.01, -1.0 * UNIT)][::-1], 12, "Lamp")
    tube(m, [U(0, 3.5, 0), U(0, 6, 0)], 0.9 * UNIT, 6, "Metal")
    return m


def bullet_headlamp():
    m = new()
    lathe(m, (0, 0, 0), "z", [(0.01, 6 * UNIT), (2.2 * UNIT, 5 * UNIT), (3.8 * UNIT, 2 * UNIT), (4 * UNIT, 0.0)][::-1],
          12, "Body")
    lathe(m, (0, 0, 0), "z", [(4 * UNIT, 0.0), (2.5 * UNIT, -0.8 * UNIT), (0.01, -1.0 * UNIT)][::-1], 12, "Lamp")
    return m


def round_headlamp():
    m = new()
    lamp(m, 3.5, 1.6)
    return m


def rect_headlamp():
    m = new()
    box(m, U(-4.5, -2.4, -1.2), U(4.5, 2.4, 0), "Metal")
    box(m, U(-4, -1.9, -1.5), U(4, 1.9, -1.1), "Lamp")
    return m


def projector_headlamp():
    m = new()
    quad(m, "Lamp", (-5, -1.8, -2.1), (4.5, -0.8, 0.4), (4.5, 1.4, 0.4), (-5, 2.0, -2.1), (0.0, 0.0, -1.0))
    box(m, U(-5.4, -2.2, -1.6), U(5, 2.4, 0.6), "Metal")
    lamp_r = 1.3
    for x in (-2.5, 1.5):
        lathe(m, U(x, 0.2, -2.3), "z", [(lamp_r * UNIT, 0.0), (0.01, -0.5 * UNIT)][::-1], 10, "Lamp")
    return m


def fog_lamp():
    m = new()
    lamp(m, 2.2, 1.4)
    tube(m, [U(0, -2, 0.5), U(0, -4, 0.5)], 0.5 * UNIT, 5, "Metal")
    return m


def spot_lamp():
    m = new()
    tube(m, [U(0, 0, 0), U(0, 6, 0)], 0.5 * UNIT, 5, "Metal")
    lathe(m, U(0, 8, 0), "z", [(0.01, 3 * UNIT), (2.6 * UNIT, 1.5 * UNIT), (2.8 * UNIT, 0.0)][::-1], 12, "Metal")
    lathe(m, U(0, 8, 0), "z", [(2.8 * UNIT, 0.0), (0.01, -0.6 * UNIT)][::-1], 12, "Lamp")
    return m


def round_tail_lamp():
    m = new()
    lamp(m, 2.2, 1.0, "TailLamp", face=1)
    return m


def tail_lamp_cluster():
    m = new()
    box(m, U(-5, -2.5, 0), U(5, 2.5, 1.0), "Metal")
    box(m, U(-4.6, -2.1, 1.0), U(1, 2.1, 1.4), "TailLamp")
    box(m, U(1.2, -2.1, 1.0), U(4.6, 2.1, 1.4), "Lamp")
    return m


def fender_mirror():
    m = new()
    tube(m, [U(0, 0, 0), U(0.5, 4, 0.5)], 0.35 * UNIT, 5, "Metal")
    lathe(m, U(0.5, 5, 0.5), "z", [(0.01, -1.6 * UNIT), (2 * UNIT, -0.6 * UNIT), (2 * UNIT, 0.0)][::-1], 10, "Metal")
    lathe(m, U(0.5, 5, 0.5), "z", [(2 * UNIT, 0.0), (0.01, 0.2 * UNIT)][::-1], 10, "Glass")
    return m


def door_mirror():
    m = new()
    box(m, U(0, -1, -1), U(2, 1, 1), "Body")
    box(m, U(2, -2.2, -1.8), U(7.5, 2.4, 1.6), "Body")
    box(m, U(2.3, -1.9, 1.6), U(7.2, 2.1, 1.9), "Glass")
    return m


def aero_mirror():
    m = new()
    rows = []
    for k, x in enumerate((0.0, 2.0, 5.0, 8.0)):
        h = [1.2, 2.2, 2.6, 2.2][k]
        d = [1.0, 2.0, 2.2, 1.6][k]
        rows.append([U(x, -h, d * 0.5), U(x, 0, -d), U(x, h, d * 0.5), U(x, -h, d * 0.5)])
    grid(m, rows, lambda i, j: "Body", flip=True)
    box(m, U(2.2, -2.0, 1.0), U(7.6, 2.0, 1.3), "Glass")
    return m


def wheel_face(style):
    """A wheel's outer face, on the wheel's hub (the face toward +x)."""
    m = new()
    R = 10.0
    if style == "wire":
        lathe(m, (0, 0, 0), "x", [(R * UNIT, 0.0), (R * 0.92 * UNIT, 0.4 * UNIT)], 16, "Metal")
        lathe(m, (0, 0, 0), "x", [(2.2 * UNIT, 0.3 * UNIT), (1.2 * UNIT, 2.4 * UNIT), (0.01, 2.6 * UNIT)], 10, "Metal")
        for k in range(16):
            a = 2 * math.pi * k / 16
            tube(m, [U(2.0, 2 * math.cos(a), 2 * math.sin(a)), U(0.3, 9 * math.cos(a + 0.3), 9 * math.sin(a + 0.3))],
                 0.18 * UNIT, 3, "Metal", caps=False)
    elif style == "dish":
        lathe(m, (0, 0, 0), "x", [(6 * UNIT, 0.0), (5 * UNIT, 1.2 * UNIT), (2 * UNIT, 1.8 * UNIT), (0.01, 1.9 * UNIT)], 14,
              "Metal")
    elif style == "cover":
        lathe(m, (0, 0, 0), "x", [(R * UNIT, 0.0), (8 * UNIT, 1.2 * UNIT), (4 * UNIT, 1.6 * UNIT), (0.01, 2.2 * UNIT)], 18,
              "Metal")
        for k in range(10):
            a = 2 * math.pi * k / 10
            tube(m, [U(1.4, 4.5 * math.cos(a), 4.5 * math.sin(a)), U(1.0, 8.5 * math.cos(a), 8.5 * math.sin(a))],
                 0.35 * UNIT, 3, "Chassis", caps=False)
    else:  # alloy
        lathe(m, (0, 0, 0), "x", [(R * UNIT, 0.0), (R * 0.9 * UNIT, 0.3 * UNIT)], 18, "Metal")
        lathe(m, (0, 0, 0), "x", [(2.4 * UNIT, 0.4 * UNIT), (1.5 * UNIT, 1.4 * UNIT), (0.01, 1.5 * UNIT)], 10, "Metal")
        for k in range(5):
            a = 2 * math.pi * k / 5
            tube(m, [U(1.0, 2 * math.cos(a), 2 * math.sin(a)), U(0.4, 9.2 * math.cos(a), 9.2 * math.sin(a))],
                 1.0 * UNIT, 4, "Metal", caps=False)
    return m


def spare_wheel():
    m = new()
    R, w = 13.5 * UNIT, 5 * UNIT
    lathe(m, (0, 0, w / 2), "z", [(R * 0.7, -w / 2), (R, -w * 0.3), (R, w * 0.3), (R * 0.7, w / 2)][::-1], 16, "Tyre")
    lathe(m, (0, 0, w / 2), "z", [(R * 0.7, w / 2), (R * 0.4, w * 0.6), (0.01, w * 0.7)][::-1], 12, "Metal")
    return m


def grille(style):
    m = new()
    sub = {"honeycomb": "GrilleHoneycomb", "waterfall": "Grille", "eggcrate": "GrilleSlats", "slat": "GrilleSlats",
           "mesh": "GrilleMesh"}[style]
    if style == "honeycomb":
        w, h = 9.0, 14.0
    elif style == "waterfall":
        w, h = 11.0, 10.0
    else:
        w, h = 16.0, 5.0
    box(m, U(-w - 1, -h / 2 - 1, -0.6), U(w + 1, h / 2 + 1, 0.4), "Metal")
    n = (0.0, 0.0, -1.0)
    ids = [m.vertex(U(*p), n, uv) for p, uv in (((-w, -h / 2, -0.8), (0, h / 6)), ((w, -h / 2, -0.8), (w / 3, h / 6)),
                                                   ((w, h / 2, -0.8), (w / 3, 0)), ((-w, h / 2, -0.8), (0, 0)))]
    m.quad(sub, ids[0], ids[3], ids[2], ids[1])
    if style == "eggcrate":
        for k in range(1, 6):
            x = -w + 2 * w * k / 6
            box(m, U(x - 0.3, -h / 2, -1.1), U(x + 0.3, h / 2, -0.7), "Metal")
    return m


def chrome_bumper():
    m = new()
    path = [U(-36, 0, 6), U(-34, 0, 1), U(-28, 0, 0), U(28, 0, 0), U(34, 0, 1), U(36, 0, 6)]
    tube(m, [(p[0], p[1], -p[2]) for p in path], 2.2 * UNIT, 8, "Metal")
    return m


def bumper_guards():
    m = new()
    for x in (-14, 14):
        tube(m, [U(x, -3, -1), U(x, 3, -1.8), U(x, 7, -0.8)], 1.4 * UNIT, 8, "Metal")
    return m


def rubber_strip():
    m = new()
    box(m, U(-34, -2, -2.4), U(34, 2, 0), "Chassis")
    return m


def bull_bar():
    m = new()
    tube(m, [U(-14, 0, 0), U(-14, 12, -3), U(14, 12, -3), U(14, 0, 0)], 1.2 * UNIT, 6, "Metal")
    tube(m, [U(-14, 6, -1.8), U(14, 6, -1.8)], 0.9 * UNIT, 6, "Metal")
    return m


def rear_spoiler():
    m = new()
    box(m, U(-24, 0, -3), U(24, 2.5, 4), "Body")
    return m


def rear_wing():
    m = new()
    box(m, U(-26, 9, -2), U(26, 10.5, 7), "Body")
    for x in (-16, 16):
        box(m, U(x - 0.8, 0, 0), U(x + 0.8, 9, 4), "Body")
    for x in (-26.5, 26.5):
        box(m, U(x - 0.4, 7, -2), U(x + 0.4, 12, 7), "Chassis")
    return m


def air_dam():
    m = new()
    box(m, U(-30, -5, -1.5), U(30, 0, 1.5), "Body")
    return m


def hood_scoop():
    m = new()
    rows = [[U(-6, 0, 0), U(-5, 0, -1), U(5, 0, -1), U(6, 0, 0)],
            [U(-6, 0, 14), U(-5, 4, 12), U(5, 4, 12), U(6, 0, 14)]]
    grid(m, rows, lambda i, j: "Body", flip=True)
    fan(m, [U(-5, 0, -1), U(-5, 3.6, -1.5), U(5, 3.6, -1.5), U(5, 0, -1)], U(0, 1.8, -1.2), "Chassis")
    return m


def side_skirt():
    m = new()
    box(m, U(0, -3, -40), U(2, 1, 40), "Body")
    return m


def roof_rack():
    m = new()
    for x in (-18, 18):
        tube(m, [U(x, 0, -24), U(x, 3, -22), U(x, 3, 22), U(x, 0, 24)], 0.6 * UNIT, 5, "Metal")
    for z in (-16, -5, 5, 16):
        tube(m, [U(-18, 3, z), U(18, 3, z)], 0.5 * UNIT, 5, "Metal")
    return m


def luggage_trunk():
    m = new()
    box(m, U(-16, 0, 0), U(16, 14, 13), "Leather")
    box(m, U(-16.4, 12.5, -0.3), U(16.4, 14.5, 13.3), "Metal")
    for x in (-10, 10):
        box(m, U(x - 1, -0.2, 13), U(x + 1, 14.2, 13.4), "Metal")
    return m


def sun_visor():
    m = new()
    box(m, U(-24, -1, -8), U(24, 0.5, 0), "Body")
    return m


def whip_antenna():
    m = new()
    lathe(m, (0, 0, 0), "y", [(0.8 * UNIT, 0.0), (0.5 * UNIT, 1 * UNIT), (0.01, 1.2 * UNIT)], 8, "Metal")
    tube(m, [U(0, 1, 0), U(0, 30, 2)], 0.12 * UNIT, 3, "Metal")
    return m


def roof_beacon():
    m = new()
    lathe(m, (0, 0, 0), "y", [(4 * UNIT, 0.0), (4 * UNIT, 1 * UNIT)], 12, "Metal")
    lathe(m, (0, 0, 0), "y", [(3.6 * UNIT, 1 * UNIT), (3.2 * UNIT, 5 * UNIT), (0.01, 5.8 * UNIT)], 12, "TailLamp")
    return m


def hood_ornament():
    m = new()
    lathe(m, (0, 0, 0), "y", [(1 * UNIT, 0.0), (0.6 * UNIT, 1 * UNIT)], 8, "Metal")
    tube(m, [U(0, 1, 1), U(0, 3, -0.5), U(0, 4, -3)], 0.5 * UNIT, 5, "Metal")
    box(m, U(-3, 2.8, -1), U(3, 3.3, 1), "Metal")
    return m


def side_exhaust():
    m = new()
    tube(m, [U(1.5, 0, -30), U(1.5, 0, 30)], 2.0 * UNIT, 10, "Metal")
    return m


def side_spear():
    m = new()
    tube(m, [U(0.5, 0, -36), U(0.5, -2, 0), U(0.5, -4, 30)], 0.6 * UNIT, 5, "Metal")
    return m


def mud_flap():
    m = new()
    box(m, U(0, -10, 0), U(8, 0, 0.6), "Chassis")
    return m


# catalogue model -> builder
MESHES = {
    "acc_carriage_lamp.mesh": carriage_lamp, "acc_bullet_headlamp.mesh": bullet_headlamp,
    "acc_round_headlamp.mesh": round_headlamp, "acc_rect_headlamp.mesh": rect_headlamp,
    "acc_projector_headlamp.mesh": projector_headlamp, "acc_fog_lamp.mesh": fog_lamp,
    "acc_spot_lamp.mesh": spot_lamp, "acc_round_tail_lamp.mesh": round_tail_lamp,
    "acc_tail_lamp_cluster.mesh": tail_lamp_cluster, "acc_fender_mirror.mesh": fender_mirror,
    "acc_side_mirror.mesh": door_mirror, "acc_aero_mirror.mesh": aero_mirror,
    "acc_wire_wheel.mesh": lambda: wheel_face("wire"), "acc_dog_dish_hubcap.mesh": lambda: wheel_face("dish"),
    "acc_wheel_cover.mesh": lambda: wheel_face("cover"), "acc_alloy_wheel.mesh": lambda: wheel_face("alloy"),
    "acc_spare_wheel.mesh": spare_wheel, "acc_honeycomb_radiator.mesh": lambda: grille("honeycomb"),
    "acc_waterfall_grille.mesh": lambda: grille("waterfall"), "acc_egg_crate_grille.mesh": lambda: grille("eggcrate"),
    "acc_slat_grille.mesh": lambda: grille("slat"), "acc_mesh_grille.mesh": lambda: grille("mesh"),
    "acc_chrome_bumper.mesh": chrome_bumper, "acc_bumper_guards.mesh": bumper_guards,
    "acc_rubber_strip.mesh": rubber_strip, "acc_bull_bar.mesh": bull_bar, "acc_rear_spoiler.mesh": rear_spoiler,
    "acc_rear_wing.mesh": rear_wing, "acc_air_dam.mesh": air_dam, "acc_hood_scoop.mesh": hood_scoop,
    "acc_side_skirt.mesh": side_skirt, "acc_roof_rack.mesh": roof_rack, "acc_luggage_trunk.mesh": luggage_trunk,
    "acc_sun_visor.mesh": sun_visor, "acc_whip_antenna.mesh": whip_antenna, "acc_roof_beacon.mesh": roof_beacon,
    "acc_hood_ornament.mesh": hood_ornament, "acc_side_exhaust.mesh": side_exhaust,
    "acc_side_spear.mesh": side_spear, "acc_mud_flap.mesh": mud_flap,
}


def build(model):
    return MESHES[model]()
