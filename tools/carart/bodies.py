"""Every body model of the catalogue: one BodyShape per vehicle type and era.

Eras follow the catalogue's body eras: Mk1 (about 1900-1932: upright radiators, separate
fenders, running boards and spoked wheels), Mk2 (about 1928-1962: the closed cars with
deep fenders swept into the body, boards, teardrop lamps, tall grilles and split
windshields; rounded commercial bodies), Mk3 (about 1958-1992: slab sides, rectangular
lamps, fins on the limousine) and Mk4 (from about 1988: rounded wedges with wrapped
lamps). Profiles are fractions of the body's length (from the front) and height; see
body.BodyShape.
"""
from body import BodyShape

ERA = {
    "Mk1": dict(fenders=True, exposed=True, wheel="spoke", D=30, TW=4.5, tumble=.97, r_low=1, r_sh=1, r_roof=2,
                radiator=(.42, .30), headlamps="bullet", lamp_size=8, bumper="bar", bumper_y=.22, taillamps="round",
                board_y=14, crown=1.0, bottom=[(0, .36), (1, .34)], lamp_at=(.55, .56)),
    "Mk2": dict(wheel="cap", D=27, TW=7, tumble=.78, r_low=5, r_sh=5, r_roof=6, bulge=1.5, headlamps="round",
                lamp_size=7, bumper="chrome", bumper_y=.24, taillamps="round", grille_style="bars", crown=2.5),
    "Mk3": dict(wheel="cap", D=25, TW=7.5, tumble=.85, r_low=2.5, r_sh=2, r_roof=2.5, headlamps="rect", lamp_size=6,
                bumper="box", bumper_y=.3, taillamps="rect", grille_style="slats", crown=1.5),
    "Mk4": dict(wheel="alloy", D=26, TW=8.5, tumble=.72, r_low=4, r_sh=4, r_roof=5, bulge=.8, headlamps="none",
                bumper="none", taillamps="none", grille_style="mesh", crown=2.5,
                lamp_regions=[("Lamp", 0.0, 0.07, 5, 6), ("TailLamp", 0.955, 1.0, 4, 6)]),
}


def windows(z0, z1, n, pillar=0.014):
    """n side windows between z0 and z1, pillars between them."""
    step = (z1 - z0) / n
    return [(z0 + k * step + (pillar / 2 if k else 0), z0 + (k + 1) * step - (pillar / 2 if k < n - 1 else 0))
            for k in range(n)]


def shape(era, **kw):
    values = dict(ERA[era])
    values.update(kw)
    return BodyShape(**values)


# Plans (half widths, fractions of W/2).
VINTAGE_PLAN = [(0, .45), (.32, .5), (.37, .8), (1, .8)]
ROUND_PLAN = [(0, .8), (.05, .95), (.18, 1), (.85, 1), (1, .9)]
SLAB_PLAN = [(0, .88), (.05, .97), (.15, 1), (.88, 1), (1, .94)]
AERO_PLAN = [(0, .72), (.04, .9), (.12, .99), (.2, 1), (.85, 1), (.97, .93), (1, .86)]
BOX_PLAN = [(0, .93), (.03, .99), (.1, 1), (.95, 1), (1, .97)]


def vintage_closed(L, W, H, cowl, roof_end, n_windows, **kw):
    """An upright closed body of the first era: hood, cowl, tall box cabin."""
    hood = kw.pop("hood", .66)
    return shape("Mk1", L=L, W=W, H=H, fa=kw.pop("fa", .13), ra=kw.pop("ra", .8), track=kw.pop("track", W / 2 - 6),
                top=[(0, hood), (cowl - .04, hood + .02), (cowl - .02, hood + .04), (cowl, 1.0), (roof_end, 1.0),
                     (roof_end + .02, .62), (1, .58)],
                belt=[(0, hood), (cowl - .04, hood + .02), (cowl, .62), (1, .62)],
                windshield=(cowl - .02, cowl), backlight=(roof_end, roof_end + .02),
                side_windows=windows(cowl + .04, roof_end - .03, n_windows),
                plan=kw.pop("plan", [(0, .45), (cowl - .04, .5), (cowl, .8), (1, .8)]), **kw)


def vintage_open(L, W, H, cowl, well_end, **kw):
    """An open tub of the first era behind a narrow hood."""
    hood = kw.pop("hood", .62)
    return shape("Mk1", L=L, W=W, H=H, fa=kw.pop("fa", .13), ra=kw.pop("ra", .82), track=kw.pop("track", W / 2 - 6),
                top=[(0, hood), (cowl - .04, hood + .02), (cowl, hood), (1, hood - .04)],
                belt=[(0, hood), (cowl - .04, hood + .02), (cowl, hood), (1, hood - .04)],
                open_well=(cowl, well_end, kw.pop("floor", .32)), windscreen_frame=kw.pop("screen", 16),
                plan=kw.pop("plan", [(0, .45), (cowl - .05, .5), (cowl, .78), (well_end, .78), (1, .6)]),
                **kw)


def three_box(era, L, W, H, cowl, ws_top, bl_top, bl_base, n_windows=2, **kw):
    """A saloon: hood, glasshouse and boot."""
    hood, deck, belt = kw.pop("hood", .6), kw.pop("deck", .64), kw.pop("beltline", .63)
    nose, tail = kw.pop("nose", hood - .06), kw.pop("tail", deck - .05)
    top = [(0, nose), (.03, hood - .03), (cowl, hood), (ws_top, 1.0), (bl_top, 1.0), (bl_base, deck),
           (.97, deck - .01), (1, tail)]
    pillar = kw.pop("pillar", .015)
    return shape(era, L=L, W=W, H=H, top=top, belt=[(0, nose), (.03, hood - .03), (cowl, hood), (1, belt)],
                windshield=(cowl, ws_top), backlight=(bl_top, bl_base),
                side_windows=windows(ws_top, bl_top - pillar, n_windows), **kw)


def two_box(era, L, W, H, cowl, ws_top, roof_end, rear_base, n_windows=2, **kw):
    """A hatchback or an estate: the roof runs back to a hatch or a tailgate."""
    hood, belt = kw.pop("hood", .6), kw.pop("beltline", .63)
    nose, tail = kw.pop("nose", hood - .06), kw.pop("tail", belt - .03)
    top = [(0, nose), (.03, hood - .03), (cowl, hood), (ws_top, 1.0), (roof_end, kw.pop("roof_drop", .98)),
           (rear_base, belt + .02), (1, tail)]
    pillar = kw.pop("pillar", .015)
    return shape(era, L=L, W=W, H=H, top=top, belt=[(0, nose), (.03, hood - .03), (cowl, hood), (1, belt)],
                windshield=(cowl, ws_top), backlight=(roof_end, rear_base),
                side_windows=windows(ws_top, roof_end - pillar * 1.5, n_windows), **kw)


def one_box(era, L, W, H, nose_end, ws_top, n_windows, **kw):
    """A van, minibus or bus: a short nose, then one box to the tail."""
    nose, hood, belt = kw.pop("nose", .42), kw.pop("hood", .5), kw.pop("beltline", .55)
    top = [(0, nose), (nose_end, hood), (ws_top, 1.0), (.985, 1.0), (1, .97)]
    glass_end = kw.pop("glass_end", .95)
    d = dict(L=L, W=W, H=H, top=top, belt=[(0, nose), (nose_end, hood), (ws_top, belt), (1, belt)],
             windshield=(nose_end, ws_top), backlight=(.985, 1.0),
             side_windows=kw.pop("side", windows(ws_top + .02, glass_end, n_windows)))
    d.update(kw)
    return shape(era, **d)


def cab_and_bed(era, L, W, H, cowl, ws_top, cab_end, **kw):
    """A pickup or a truck: hood, cab and an open load bed."""
    hood, bed = kw.pop("hood", .62), kw.pop("bed", .6)
    nose = kw.pop("nose", hood - .04)
    top = [(0, nose), (.03, hood - .02), (cowl, hood), (ws_top, 1.0), (cab_end, 1.0), (cab_end + .01, bed),
           (1, bed)]
    return shape(era, L=L, W=W, H=H, top=top, belt=[(0, nose), (.03, hood - .02), (cowl, hood), (1, bed)],
                windshield=(cowl, ws_top), backlight=(cab_end - .004, cab_end),
                side_windows=kw.pop("side", [(ws_top + .015, cab_end - .02)]),
                open_well=(cab_end + .03, .985, kw.pop("floor", .42)), well_kind="Body", well_floor="Chassis", **kw)


def thirties(maker, *args, **kw):
    """A closed body of the second era as the thirties and forties built it: deep fenders
    swept into the sides, a board between them, teardrop lamps beside a tall grille, a
    split windshield and a narrow hood between the fenders."""
    d = dict(fenders=True, fender_style="pod", board=True, board_y=11, headlamps="teardrop", lamp_at=(.64, .52),
             lamp_size=7, lamp_z=15, split_screen=True, grille=(.28, .3, .43), grille_style="bars", bulge=0.8,
             bumper="bar", bumper_y=.2, nose=.57, hood=.61, crown=2.5)
    d.update(kw)
    # the hood stands above the fenders; behind the front wheels the body comes down to the board
    L, H = args[0], args[2]
    R = d.get("D", ERA["Mk2"]["D"]) / 2
    hood, sill = (2 * R + 1) / H, (d["board_y"] + 1) / H
    back = d["fa"] + 0.9 * R / L
    d.setdefault("bottom", [(0, hood), (back, hood), (back + 0.9 * R / L, sill), (.9, sill + .01), (1, 20.0 / H)])
    return maker("Mk2", *args, **d)


def thirties_plan(cowl, tail=.72):
    """A narrow hood between the fenders, widening at the cowl into the cabin."""
    return [(0, .46), (cowl - .04, .54), (cowl, .78), (cowl + .06, .84), (.9, .84), (1, tail)]


LAMPS_MK4_TALL = [("Lamp", 0.0, 0.05, 5, 6), ("TailLamp", 0.965, 1.0, 3, 6)]

SPECS = {
    # ---- Runabout: a small open two-seater ----
    ("Runabout", "Mk1"): vintage_open(135, 62, 66, .42, .70, seats=1, headlamps="carriage", lamp_size=7,
                                      bumper="none"),
    ("Runabout", "Mk2"): vintage_open(158, 68, 58, .46, .66, D=28, TW=5.5, wheel="wire", fa=.15, ra=.8, seats=1,
                                      hood=.66, radiator=(.36, .34), screen=14, bulge=0.5,
                                      plan=[(0, .42), (.40, .52), (.46, .8), (.66, .8), (1, .55)],
                                      extras=["spare_rear"]),
    # ---- Sedan ----
    ("Sedan", "Mk1"): vintage_closed(165, 68, 74, .36, .95, 3, extras=["trunk"]),
    ("Sedan", "Mk2"): thirties(three_box, 200, 74, 66, .36, .44, .70, .86, fa=.17, ra=.76, deck=.6, beltline=.6,
                               tail=.46, plan=thirties_plan(.36)),
    ("Sedan", "Mk3"): three_box("Mk3", 195, 72, 54, .33, .46, .70, .82, fa=.19, ra=.78, hood=.62, deck=.66,
                                beltline=.64, nose=.56, tail=.6, plan=SLAB_PLAN, grille=(.55, .12, .43),
                                lamp_at=(.78, .43), bottom=[(0, .18), (.06, .17), (.94, .17), (1, .2)]),
    ("Sedan", "Mk4"): three_box("Mk4", 192, 72, 57, .31, .47, .70, .84, fa=.17, ra=.78, hood=.56, deck=.72,
                                beltline=.7, nose=.42, tail=.66, plan=AERO_PLAN, grille=(.32, .08, .34),
                                bottom=[(0, .2), (.06, .17), (.94, .17), (1, .22)]),
    # ---- Phaeton: a large open tourer ----
    ("Phaeton", "Mk1"): vintage_open(178, 68, 72, .36, .88, seats=2, ra=.8, extras=["hood_folded", "spare_rear"],
                                     screen=18),
    ("Phaeton", "Mk2"): vintage_open(205, 74, 60, .43, .86, seats=2, D=29, TW=6, wheel="wire", fa=.14, ra=.79,
                                     hood=.68, radiator=(.34, .36), screen=14, bulge=0.5,
                                     plan=[(0, .42), (.38, .52), (.43, .8), (.86, .8), (1, .6)],
                                     extras=["hood_folded", "spare_rear"]),
    # ---- Limousine ----
    ("Limousine", "Mk1"): vintage_closed(200, 70, 80, .32, .95, 4, ra=.82, extras=["trunk"]),
    ("Limousine", "Mk2"): thirties(three_box, 232, 78, 68, .33, .41, .74, .88, 3, fa=.16, ra=.77, deck=.6,
                                   beltline=.6, tail=.48, plan=thirties_plan(.33), grille=(.3, .34, .45),
                                   lamp_z=17, extras=["spare_side"]),
    ("Limousine", "Mk3"): three_box("Mk3", 236, 78, 56, .30, .41, .74, .85, 3, fa=.17, ra=.8, hood=.62, deck=.66,
                                    beltline=.64, nose=.56, tail=.6, plan=SLAB_PLAN, grille=(.5, .14, .44),
                                    headlamps="quad", lamp_at=(.8, .46), lamp_size=5.5, extras=["fins"],
                                    bottom=[(0, .18), (.06, .17), (.94, .17), (1, .2)]),
    ("Limousine", "Mk4"): three_box("Mk4", 226, 75, 59, .29, .42, .73, .85, 3, fa=.16, ra=.8, hood=.56, deck=.72,
                                    beltline=.7, nose=.42, tail=.66, plan=AERO_PLAN, grille=(.38, .1, .36)),
    # ---- Race car: open wheels, one seat ----
    ("Race Car", "Mk1"): shape("Mk1", L=150, W=62, H=46, D=32, TW=5, wheel="wire", fenders=False, track=25,
                              fa=.14, ra=.7, top=[(0, .82), (.42, .86), (.62, .84), (1, .45)],
                              belt=[(0, .82), (.42, .86), (.62, .84), (1, .45)],
                              bottom=[(0, .45), (.6, .36), (1, .5)], open_well=(.45, .62, .4),
                              plan=[(0, .36), (.4, .42), (.5, .5), (.7, .46), (1, .1)], seats=1, headlamps="none",
                              taillamps="none", bumper="none", radiator=(.34, .34), windscreen_frame=6),
    ("Race Car", "Mk2"): shape("Mk2", L=160, W=62, H=38, D=26, TW=6, wheel="wire", exposed=True, track=25,
                              fa=.16, ra=.74, top=[(0, .55), (.06, .72), (.35, .86), (.5, .9), (.62, .88), (1, .6)],
                              belt=[(0, .55), (.06, .72), (.35, .86), (.5, .9), (.62, .88), (1, .6)],
                              bottom=[(0, .3), (.1, .2), (.9, .2), (1, .35)], open_well=(.5, .64, .4),
                              plan=[(0, .22), (.1, .36), (.4, .46), (.65, .48), (.9, .36), (1, .16)], seats=1,
                              headlamps="none", taillamps="none", bumper="none", grille=(.14, .2, .42),
                              windscreen_frame=5, bulge=0, extras=["headrest"]),
    ("Race Car", "Mk3"): shape("Mk3", L=175, W=82, H=40, D=26, TW=13, wheel="disc", exposed=True, track=34,
                              fa=.16, ra=.78, top=[(0, .18), (.2, .38), (.42, .62), (.56, .7), (.8, .6), (1, .5)],
                              belt=[(0, .18), (.2, .38), (.42, .62), (.56, .7), (.8, .6), (1, .5)],
                              bottom=[(0, .08), (1, .1)], open_well=(.42, .56, .3),
                              plan=[(0, .12), (.3, .2), (.4, .26), (.45, .6), (.75, .62), (.85, .3), (1, .22)],
                              seats=1, headlamps="none", taillamps="none", bumper="none", windscreen_frame=4,
                              extras=["wings", "airbox"]),
    ("Race Car", "Mk4"): shape("Mk4", L=185, W=80, H=38, D=26, TW=13, wheel="alloy", exposed=True, track=33,
                              fa=.15, ra=.8, top=[(0, .3), (.1, .42), (.42, .62), (.56, .72), (.8, .6), (1, .5)],
                              belt=[(0, .3), (.1, .42), (.42, .62), (.56, .72), (.8, .6), (1, .5)],
                              bottom=[(0, .2), (.2, .16), (.4, .08), (1, .1)], open_well=(.44, .57, .3),
                              plan=[(0, .1), (.35, .18), (.42, .24), (.46, .62), (.74, .62), (.86, .28), (1, .2)],
                              seats=1, lamp_regions=[], windscreen_frame=4, extras=["wings", "airbox"]),
    # ---- Coupe: two doors, closed ----
    ("Coupe", "Mk1"): shape(
        "Mk1", L=160, W=66, H=70, fa=.13, ra=.8, track=27,
        top=[(0, .66), (.34, .68), (.36, .7), (.38, 1.0), (.64, 1.0), (.68, .66), (1, .6)],
        belt=[(0, .66), (.34, .68), (.38, .62), (1, .62)], windshield=(.36, .38), backlight=(.64, .68),
        side_windows=[(.41, .61)], plan=[(0, .45), (.34, .5), (.38, .8), (1, .78)], extras=["spare_rear"]),
    ("Coupe", "Mk2"): thirties(three_box, 192, 74, 62, .40, .48, .64, .86, 1, fa=.17, ra=.77, deck=.58,
                               beltline=.62, tail=.44, plan=thirties_plan(.40, .66), lamp_z=14),
    ("Coupe", "Mk3"): three_box("Mk3", 200, 75, 52, .40, .52, .64, .84, 1, fa=.18, ra=.79, hood=.62, deck=.66,
                                beltline=.64, nose=.56, tail=.62, plan=SLAB_PLAN, grille=(.5, .11, .44),
                                headlamps="quad", lamp_at=(.8, .45), lamp_size=5.5,
                                bottom=[(0, .18), (.06, .17), (.94, .17), (1, .2)]),
    ("Coupe", "Mk4"): three_box("Mk4", 182, 72, 54, .33, .49, .66, .85, 1, fa=.17, ra=.79, hood=.56, deck=.74,
                                beltline=.7, nose=.42, tail=.68, plan=AERO_PLAN, grille=(.3, .08, .34)),
    # ---- Truck: heavy goods ----
    ("Truck", "Mk1"): cab_and_bed("Mk1", 200, 72, 90, .30, .32, .45, hood=.55, bed=.48, floor=.46, D=34, TW=5,
                                  wheel="solid", twin_rear=True, fa=.12, ra=.76, track=30, tumble=.98,
                                  side=[(.34, .43)], plan=[(0, .48), (.27, .52), (.31, .82), (1, .92)],
                                  bottom=[(0, .38), (1, .36)], board=False, extras=["stakes"]),
    ("Truck", "Mk2"): shape("Mk2", L=220, W=84, H=108, D=34, TW=8, wheel="disc", twin_rear=True, fenders=True,
                           exposed=True, board=False, board_y=20, track=38, fa=.14, ra=.76, bulge=0,
                           top=[(0, .48), (.03, .52), (.27, .55), (.31, .78), (.41, .78), (.42, 1.0), (1, 1.0)],
                           belt=[(0, .48), (.03, .52), (.27, .55), (.41, .56), (.42, .6), (1, .6)],
                           bottom=[(0, .3), (1, .3)], windshield=(.27, .31), backlight=(.98, 1.0),
                           side_windows=[(.32, .39)], plan=[(0, .5), (.05, .58), (.26, .62), (.3, .8), (.42, .84),
                                                            (.43, 1.0), (1, 1.0)],
                           grille=(.44, .16, .4), lamp_at=(.62, .42), tumble=.9),
    ("Truck", "Mk3"): one_box("Mk3", 240, 88, 118, .01, .07, 1, D=38, TW=9, wheel="disc", twin_rear=True, fa=.12,
                              ra=.74, nose=.25, hood=.3, beltline=.36, side=[(.08, .16)],
                              top=[(0, .3), (.01, .33), (.07, .66), (.17, .66), (.175, 1.0), (1, 1.0)],
                              belt=[(0, .3), (.01, .33), (.07, .36), (1, .36)], plan=BOX_PLAN,
                              grille=(.6, .06, .22), lamp_at=(.78, .22), bottom=[(0, .14), (1, .16)]),
    ("Truck", "Mk4"): one_box("Mk4", 250, 90, 124, .02, .09, 1, D=40, TW=11, twin_rear=True, fa=.13, ra=.76,
                              nose=.2, hood=.28, beltline=.34, side=[(.1, .17)],
                              top=[(0, .22), (.02, .3), (.09, .62), (.14, .66), (.18, .7), (.185, 1.0), (1, 1.0)],
                              belt=[(0, .22), (.02, .3), (.09, .34), (1, .34)], plan=BOX_PLAN, tumble=.9,
                              grille=(.55, .08, .22), lamp_regions=[("Lamp", 0.0, 0.02, 4, 6),
                                                                    ("TailLamp", 0.99, 1.0, 2, 4)],
                              bottom=[(0, .12), (1, .15)]),
    # ---- Sports ----
    ("Sports", "Mk1"): vintage_open(150, 60, 50, .46, .66, seats=1, D=30, TW=4.5, wheel="wire", hood=.72,
                                    board=False, floor=.36, screen=8, fa=.14, ra=.78,
                                    plan=[(0, .4), (.42, .5), (.46, .72), (.66, .72), (1, .08)],
                                    bottom=[(0, .44), (.7, .4), (1, .56)], extras=["spare_rear"]),
    ("Sports", "Mk2"): shape("Mk2", L=170, W=66, H=46, D=26, TW=6, wheel="wire", fa=.17, ra=.79, bulge=1,
                            top=[(0, .62), (.05, .72), (.46, .8), (.66, .76), (.95, .74), (1, .68)],
                            belt=[(0, .62), (.05, .72), (.46, .8), (.66, .76), (.95, .74), (1, .68)],
                            bottom=[(0, .28), (.08, .24), (.92, .24), (1, .3)], open_well=(.47, .66, .3),
                            windscreen_frame=12, seats=1, plan=ROUND_PLAN, grille=(.3, .14, .44),
                            lamp_at=(.68, .62), lamp_size=6, bumper="bar", bumper_y=.34),
    ("Sports", "Mk3"): two_box("Mk3", 168, 70, 44, .40, .52, .66, .9, 1, fa=.18, ra=.8, hood=.64, beltline=.66,
                               nose=.42, tail=.72, roof_drop=.94, plan=[(0, .86), (.05, .97), (.12, 1), (.9, 1),
                                                                        (1, .95)],
                               headlamps="none", grille=(.4, .05, .3), bumper="box", bumper_y=.28, wheel="alloy",
                               D=24, TW=8, bottom=[(0, .16), (.06, .14), (.94, .14), (1, .18)]),
    ("Sports", "Mk4"): two_box("Mk4", 176, 78, 46, .30, .44, .56, .92, 1, fa=.16, ra=.79, hood=.62, beltline=.68,
                               nose=.48, tail=.68, roof_drop=.94, plan=AERO_PLAN, grille=(.3, .07, .3), D=24,
                               TW=10, bottom=[(0, .16), (.06, .13), (.94, .13), (1, .18)]),
    # ---- Bus ----
    ("Bus", "Mk1"): shape("Mk1", L=240, W=82, H=108, D=36, TW=5, wheel="solid", twin_rear=True, fa=.1, ra=.7,
                         track=36, board=False, top=[(0, .45), (.1, .47), (.12, .48), (.14, 1.0), (1, 1.0)],
                         belt=[(0, .45), (.1, .47), (.14, .56), (1, .56)],
                         bottom=[(0, .3), (1, .3)], windshield=(.12, .14), backlight=(.99, 1.0),
                         side_windows=windows(.16, .97, 5, .02), plan=[(0, .38), (.1, .42), (.13, .95), (1, .95)],
                         radiator=(.36, .28), seats=0),
    ("Bus", "Mk2"): one_box("Mk2", 270, 90, 112, .01, .05, 6, D=34, TW=8, wheel="disc", twin_rear=True, fa=.12,
                            ra=.72, nose=.22, hood=.3, beltline=.48, r_roof=10, r_sh=6, bulge=1,
                            plan=[(0, .86), (.02, .96), (.05, 1), (.97, 1), (1, .94)], grille=(.4, .06, .2),
                            lamp_at=(.78, .28), lamp_size=8, bumper_y=.16, bottom=[(0, .12), (1, .14)], seats=0),
    ("Bus", "Mk3"): one_box("Mk3", 280, 92, 114, .005, .05, 5, D=36, TW=9, wheel="disc", twin_rear=True, fa=.12,
                            ra=.74, nose=.2, hood=.26, beltline=.44, plan=BOX_PLAN, grille=(.55, .05, .18),
                            lamp_at=(.8, .2), bumper_y=.12, bottom=[(0, .1), (1, .12)], seats=0),
    ("Bus", "Mk4"): one_box("Mk4", 290, 94, 112, .005, .06, 5, D=36, TW=10, twin_rear=True, fa=.12, ra=.76,
                            nose=.16, hood=.2, beltline=.34, plan=BOX_PLAN, tumble=.94, r_roof=6, grille=(.5, .04, .14),
                            lamp_regions=[("Lamp", 0.0, 0.01, 3, 5), ("TailLamp", 0.995, 1.0, 3, 6)],
                            bottom=[(0, .08), (1, .1)], seats=0),
    # ---- Military ----
    ("Military", "Mk1"): shape("Mk1", L=190, W=72, H=95, D=34, TW=5, wheel="disc", fa=.13, ra=.78, track=30,
                              board=False, top=[(0, .5), (.2, .56), (.3, .78), (.85, .78), (1, .6)],
                              belt=[(0, .5), (.2, .56), (.3, .7), (.85, .7), (1, .6)],
                              bottom=[(0, .34), (1, .34)], windshield=(.28, .3), backlight=(.99, 1.0),
                              side_windows=[(.36, .4)], plan=[(0, .46), (.2, .6), (.3, .84), (1, .8)],
                              tumble=.8, radiator=None, grille=(.4, .14, .38), grille_style="slats",
                              headlamps="none", bumper="none", taillamps="none", seats=0, extras=["turret"]),
    ("Military", "Mk2"): cab_and_bed("Mk2", 215, 78, 92, .30, .34, .46, hood=.6, bed=.5, floor=.48, D=34, TW=9,
                                     wheel="disc", twin_rear=True, fa=.14, ra=.78, fenders=True, exposed=True,
                                     board=False, board_y=20, track=31, bulge=0,
                                     plan=[(0, .5), (.28, .56), (.31, .8), (1, .86)], tumble=.92,
                                     grille=(.36, .16, .46), lamp_at=(.62, .5), bumper="box",
                                     extras=["canvas"]),
    ("Military", "Mk3"): shape("Mk3", L=133, W=64, H=70, D=29, TW=7.5, wheel="disc", fa=.16, ra=.8, exposed=False,
                              top=[(0, .58), (.34, .6), (.36, .58), (1, .56)],
                              belt=[(0, .58), (.34, .6), (.36, .58), (1, .56)],
                              bottom=[(0, .3), (1, .3)], open_well=(.36, .9, .32), windscreen_frame=20,
                              plan=[(0, .86), (.1, .9), (.2, 1), (1, 1)], grille=(.5, .16, .44),
                              grille_style="bars", headlamps="round", lamp_at=(.6, .46), lamp_size=6,
                              bumper="box", bumper_y=.3, taillamps="rect", seats=2, extras=["spare_rear"]),
    ("Military", "Mk4"): two_box("Mk4", 190, 86, 72, .34, .40, .80, .97, 2, fa=.16, ra=.82, hood=.66, beltline=.7,
                                 nose=.64, tail=.7, roof_drop=1.0, D=37, TW=12, wheel="disc", tumble=.86, r_roof=2,
                                 r_sh=1.5, r_low=2, bulge=0, crown=.5,
                                 plan=[(0, .9), (.02, .97), (.05, 1), (.97, 1), (1, .97)], grille=(.5, .14, .54),
                                 grille_style="slats", headlamps="rect", lamp_at=(.74, .54), lamp_size=5,
                                 lamp_regions=[], bottom=[(0, .34), (1, .34)]),
    # ---- Pickup ----
    ("Pickup", "Mk1"): cab_and_bed("Mk1", 160, 66, 74, .36, .38, .56, hood=.66, bed=.56, floor=.5, fa=.13,
                                   ra=.8, track=27, tumble=.97, side=[(.4, .54)],
                                   plan=[(0, .45), (.33, .5), (.37, .8), (1, .8)], bottom=[(0, .38), (1, .36)]),
    ("Pickup", "Mk2"): cab_and_bed("Mk2", 190, 76, 74, .33, .38, .54, hood=.62, bed=.56, floor=.48, fa=.16,
                                   ra=.8, fenders=True, exposed=True, board=True, board_y=14, track=31, bulge=0,
                                   plan=[(0, .6), (.05, .66), (.3, .68), (.34, .82), (.55, .82), (.56, .62),
                                         (1, .62)], tumble=.88, grille=(.5, .18, .44), lamp_at=(.7, .54),
                                   bottom=[(0, .32), (1, .32)]),
    ("Pickup", "Mk3"): cab_and_bed("Mk3", 205, 79, 70, .34, .40, .55, hood=.66, bed=.64, floor=.44, fa=.17, ra=.79,
                                   plan=SLAB_PLAN, grille=(.6, .16, .5), lamp_at=(.8, .5), lamp_size=6.5,
                                   headlamps="round", bottom=[(0, .24), (1, .24)]),
    ("Pickup", "Mk4"): cab_and_bed("Mk4", 230, 80, 75, .30, .38, .63, hood=.66, bed=.66, floor=.46, fa=.15, ra=.8,
                                   side=windows(.395, .61, 2), plan=BOX_PLAN, grille=(.56, .16, .52), D=31, TW=10,
                                   lamp_regions=LAMPS_MK4_TALL, bottom=[(0, .26), (1, .26)]),
    # ---- Economy: small and frugal ----
    ("Economy", "Mk1"): vintage_closed(112, 48, 62, .34, .9, 1, D=24, TW=3.5, fa=.14, ra=.82, track=20,
                                       lamp_size=6),
    ("Economy", "Mk2"): thirties(two_box, 160, 61, 59, .3, .44, .6, .92, 2, fa=.16, ra=.8, hood=.52, beltline=.56,
                                 nose=.4, tail=.5, roof_drop=.96, plan=[(0, .5), (.06, .7), (.2, .86), (.8, .88),
                                                                       (1, .76)],
                                 grille=None, lamp_at=(.7, .5), lamp_size=6, lamp_z=14, bumper_y=.28, r_roof=10,
                                 r_sh=6, D=24, TW=5.5, board_y=10,
                                 bottom=[(0, .4), (.28, .36), (.33, .2), (.9, .22), (1, .3)]),
    ("Economy", "Mk3"): two_box("Mk3", 150, 63, 54, .30, .44, .80, .95, 2, fa=.16, ra=.82, hood=.6, beltline=.62,
                                nose=.5, tail=.6, plan=SLAB_PLAN, grille=(.4, .1, .44), lamp_at=(.76, .44), D=22,
                                TW=6.5, bumper="box", bumper_y=.3, bottom=[(0, .2), (1, .2)]),
    ("Economy", "Mk4"): two_box("Mk4", 155, 66, 58, .25, .43, .84, .97, 2, fa=.15, ra=.84, hood=.56, beltline=.64,
                                nose=.44, tail=.62, plan=AERO_PLAN, grille=(.3, .08, .36), D=24, TW=7.5,
                                lamp_regions=LAMPS_MK4_TALL, bottom=[(0, .2), (1, .2)]),
    # ---- Estate: a long roof over a load floor ----
    ("Estate", "Mk1"): vintage_closed(172, 68, 76, .36, .97, 3, extras=["spare_rear"]),
    ("Estate", "Mk2"): thirties(two_box, 205, 74, 66, .36, .44, .96, .99, 3, fa=.17, ra=.76, beltline=.6,
                                tail=.56, plan=thirties_plan(.36, .8)),
    ("Estate", "Mk3"): two_box("Mk3", 215, 78, 56, .32, .45, .96, .99, 3, fa=.18, ra=.78, hood=.62, beltline=.64,
                               nose=.56, tail=.6, plan=SLAB_PLAN, grille=(.55, .12, .44), lamp_at=(.78, .44),
                               bottom=[(0, .18), (.06, .17), (.94, .17), (1, .2)], extras=["roofbars"]),
    ("Estate", "Mk4"): two_box("Mk4", 190, 72, 58, .3, .46, .92, .98, 3, fa=.17, ra=.8, hood=.56, beltline=.7,
                               nose=.42, tail=.66, plan=AERO_PLAN, grille=(.32, .08, .34),
                               lamp_regions=LAMPS_MK4_TALL, bottom=[(0, .2), (.06, .17), (.94, .17), (1, .22)],
                               extras=["roofbars"]),
    # ---- Van: a box for goods ----
    ("Van", "Mk1"): shape("Mk1", L=172, W=68, H=86, fa=.13, ra=.8, track=27,
                         top=[(0, .6), (.28, .62), (.31, .64), (.33, 1.0), (1, 1.0)],
                         belt=[(0, .6), (.28, .62), (.33, .6), (1, .6)],
                         windshield=(.31, .33), backlight=(.99, 1.0), side_windows=[(.35, .45)],
                         plan=[(0, .45), (.28, .5), (.32, .84), (1, .84)], seats=1),
    ("Van", "Mk2"): one_box("Mk2", 172, 70, 78, .03, .12, 1, D=24, TW=6, fa=.15, ra=.8, nose=.36, hood=.44,
                            beltline=.5, r_roof=8, r_sh=6, side=[(.14, .25)], plan=ROUND_PLAN, grille=(.4, .08, .3),
                            lamp_at=(.76, .34), lamp_size=6.5, bumper_y=.2, bottom=[(0, .18), (1, .18)], seats=1),
    ("Van", "Mk3"): one_box("Mk3", 182, 76, 80, .1, .2, 1, fa=.15, ra=.8, nose=.42, hood=.52, beltline=.55,
                            side=[(.21, .32)], plan=SLAB_PLAN, grille=(.55, .12, .42), lamp_at=(.78, .42),
                            bottom=[(0, .2), (1, .2)], seats=1),
    ("Van", "Mk4"): one_box("Mk4", 212, 78, 96, .1, .24, 1, D=27, TW=8.5, fa=.15, ra=.82, nose=.3, hood=.46,
                            beltline=.5, side=[(.25, .36)], plan=AERO_PLAN, grille=(.4, .08, .3), wheel="disc",
                            lamp_regions=[("Lamp", 0.0, 0.05, 5, 6), ("TailLamp", 0.985, 1.0, 3, 6)],
                            bottom=[(0, .16), (1, .16)], seats=1),
    # ---- Utility: a tough four-wheel-drive ----
    ("Utility", "Mk2"): shape("Mk2", L=132, W=62, H=70, D=28, TW=7, wheel="disc", fa=.16, ra=.8, bulge=0, r_low=1.5,
                             r_sh=1.5, top=[(0, .6), (.32, .62), (.34, .58), (1, .56)],
                             belt=[(0, .6), (.32, .62), (.34, .58), (1, .56)], bottom=[(0, .34), (1, .34)],
                             open_well=(.34, .92, .32), windscreen_frame=20, plan=[(0, .76), (.3, .84), (.34, 1),
                                                                                  (1, 1)],
                             grille=(.44, .2, .44), grille_style="bars", lamp_at=(.52, .46), lamp_size=5.5,
                             bumper="box", bumper_y=.32, taillamps="round", seats=2, extras=["spare_rear"]),
    ("Utility", "Mk3"): two_box("Mk3", 172, 68, 74, .33, .37, .97, .995, 2, fa=.17, ra=.8, hood=.62, beltline=.62,
                                nose=.58, tail=.6, roof_drop=1.0, tumble=.94, r_roof=3, r_sh=2, r_low=2,
                                plan=BOX_PLAN, grille=(.52, .16, .5), headlamps="round", lamp_at=(.7, .5),
                                lamp_size=7, D=30, TW=8, bottom=[(0, .3), (1, .3)], extras=["spare_rear"]),
    ("Utility", "Mk4"): two_box("Mk4", 186, 74, 77, .32, .38, .97, .995, 2, fa=.16, ra=.8, hood=.62, beltline=.64,
                                nose=.58, tail=.62, roof_drop=1.0, tumble=.9, r_roof=4, r_sh=3, plan=BOX_PLAN,
                                grille=(.5, .16, .5), headlamps="round", lamp_at=(.72, .52), lamp_size=7.5,
                                lamp_regions=[], D=31, TW=10, bottom=[(0, .28), (1, .28)],
                                extras=["spare_rear", "roofbars"]),
    # ---- SUV ----
    ("SUV", "Mk3"): two_box("Mk3", 168, 70, 64, .3, .42, .96, .99, 2, fa=.16, ra=.8, hood=.6, beltline=.6,
                            nose=.54, tail=.56, roof_drop=1.0, tumble=.9, plan=BOX_PLAN, grille=(.6, .12, .48),
                            lamp_at=(.8, .48), D=28, TW=8.5, bottom=[(0, .26), (1, .26)], extras=["roofbars"]),
    ("SUV", "Mk4"): two_box("Mk4", 188, 75, 68, .3, .45, .93, .99, 2, fa=.16, ra=.81, hood=.6, beltline=.64,
                            nose=.5, tail=.6, plan=AERO_PLAN, grille=(.42, .12, .42), D=30, TW=9.5,
                            lamp_regions=LAMPS_MK4_TALL, bottom=[(0, .24), (1, .24)], extras=["roofbars"]),
    # ---- Minivan: one box for a family ----
    ("Minivan", "Mk3"): one_box("Mk3", 176, 72, 64, .14, .28, 3, fa=.16, ra=.82, nose=.48, hood=.58, beltline=.6,
                                glass_end=.93, plan=SLAB_PLAN, grille=(.5, .1, .44), lamp_at=(.8, .46),
                                bottom=[(0, .2), (1, .2)], seats=3),
    ("Minivan", "Mk4"): one_box("Mk4", 200, 77, 68, .12, .3, 3, fa=.15, ra=.83, nose=.44, hood=.56, beltline=.6,
                                glass_end=.93, plan=AERO_PLAN, grille=(.4, .1, .4), D=26,
                                lamp_regions=LAMPS_MK4_TALL, bottom=[(0, .2), (1, .2)], seats=3),
}
