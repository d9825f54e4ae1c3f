"""Predesigned bodies: two ready-made body files of every body model, offered in the
studio's predesign window (and taken by the rivals' vehicles) while the model is.

Each file is a body file as the game writes them: "REV 1", the vehicle type, the model's
mesh, its length, width and height measured as the game measures a body at rest (the
first corner of every triangle, the origin included: length = extent z / 2.5, width =
extent x / 3, height = extent y / 2.1), the body record (paints, no turn, pose weights),
and "AERO" with the drag the game's aero test gives the shaped body in the model's first
year: three probes rise from stations 75, 115 and 185 units before the nose until they
pass over the body, their angles make the slope term and the size the frontal area.
"""
import math

from xmlout import document, element

# Era body paints of the two designs of a model (a studio's standard, and its deluxe or
# sport version) and the shapes the second one is given.
ERA_PAINTS = {
    "mk1": ("CarBase_DarkestBlue3", "CarBase_DarkGreen3"),
    "mk2": ("CarBase_Red3", "CarBase_LightestBlue2"),
    "mk3": ("CarBase_Blue1", "CarBase_Orange1"),
    "mk4": ("CarBase_White1p5", "CarBase_Red1"),
}
SECOND_SHAPES = {"Front_Hood_Length": 0.5, "Cabin_Windshield_Rake": 0.6, "Rear_Deck_Height": 0.3,
                 "Cabin_Roof_Height": 0.1}
SECOND_NAME = {"mk1": "Deluxe", "mk2": "Deluxe", "mk3": "Sport", "mk4": "Sport"}
AUTHORS = ("Veltrano Studio", "Ada Marsh", "Tomas Reyes", "Ilse Brandt", "Kenji Okada", "Nora Quist")
FIXED_PAINTS = (("Glass", "CarBase_Glass1"), ("Leather", "CarPaint_PlasticBlack"), ("Metal", "CarPaint_MetalDark"))


def number(v):
    """A float as a standard text stream writes it (six significant digits)."""
    text = "%g" % v
    return "0" if text == "-0" else text


def posed(mesh, weights):
    """The vertex positions with the pose weights applied."""
    pos = [list(p) for p in mesh.pos]
    for name, offsets in mesh.poses:
        w = weights.get(name, 0.0)
        if not w:
            continue
        for i, o in offsets.items():
            for k in range(3):
                pos[i][k] += o[k] * w
    return [tuple(p) for p in pos]


def triangles(mesh, pos):
    return [(pos[a], pos[b], pos[c]) for faces in mesh.faces.values() for a, b, c in faces]


def extents(tris):
    lo, hi = [0.0, 0.0, 0.0], [0.0, 0.0, 0.0]
    for a, _, _ in tris:
        for k in range(3):
            lo[k], hi[k] = min(lo[k], a[k]), max(hi[k], a[k])
    return lo, hi


def hits(tris, origin, direction):
    """Whether the ray meets the front face of a triangle (ahead of its origin)."""
    ox, oy, oz = origin
    dx, dy, dz = direction
    for a, b, c in tris:
        e1 = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
        e2 = (c[0] - a[0], c[1] - a[1], c[2] - a[2])
        n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        denom = n[0] * dx + n[1] * dy + n[2] * dz
        if denom > -1e-6:
            continue  # the back of the face, or along it
        t = (n[0] * (a[0] - ox) + n[1] * (a[1] - oy) + n[2] * (a[2] - oz)) / denom
        if t < 0:
            continue
        p = (ox + dx * t - a[0], oy + dy * t - a[1], oz + dz * t - a[2])
        d00 = e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]
        d01 = e1[0] * e2[0] + e1[1] * e2[1] + e1[2] * e2[2]
        d11 = e2[0] * e2[0] + e2[1] * e2[1] + e2[2] * e2[2]
        d20 = p[0] * e1[0] + p[1] * e1[1] + p[2] * e1[2]
        d21 = p[0] * e2[0] + p[1] * e2[1] + p[2] * e2[2]
        det = d00 * d11 - d01 * d01
        if det == 0:
            continue
        v = (d11 * d20 - d01 * d21) / det
        w = (d00 * d21 - d01 * d20) / det
        if v >= 0 and w >= 0 and v + w <= 1:
            return True
    return False


def clearing_height(tris, y0, z):
    def probe(y):
        return hits(tris, (0.0, 0.0, z), (0.0, float(y), -z))

    y = y0
    for step in (10, 5, 1):
        while probe(y):
            y += step
        if step != 1:
            y -= step
    return y


def drag(tris, lo, hi, width, height, year):
    # The probes run in the plane x = 0: only the triangles that reach across it count.
    tris = [t for t in tris if min(t[0][0], t[1][0], t[2][0]) <= 0 <= max(t[0][0], t[1][0], t[2][0])]
    y0 = int(hi[1])
    angles = []
    for offset in (75, 115, 185):
        z = lo[2] - offset
        y = clearing_height(tris, y0, z)
        angles.append(180.0 - math.degrees(math.atan2(y, z)))
    s = angles[2] + ((angles[0] + 70.8901) + angles[1] + 40.5) + 16.6349
    slope = s * s * 0.000513 + s * 0.029
    area = height / 2.5 * (width / 2.5) / 26
    cd = (area / 115 + slope / 115) / 1.5 + 0.08
    if year < 1923:
        cd += 40.0 / (year - 1800)
    if year > 1990:
        cd -= cd / 9.75 * ((year - 1990) / 100.0)
    return cd


def body_file(vehicle_type, mesh_file, mesh, paint, weights, year):
    tris = triangles(mesh, posed(mesh, weights))
    lo, hi = extents(tris)
    length, width, height = (hi[2] - lo[2]) / 2.5, (hi[0] - lo[0]) / 3, (hi[1] - lo[1]) / 2.1
    materials = ",".join("%s=%s" % pair for pair in (("Body", paint),) + FIXED_PAINTS)
    poses = "".join("%s@%.6f;" % (name, weights.get(name, 0.0)) for name, _ in mesh.poses)
    lines = ["REV 1", vehicle_type, mesh_file, number(length), number(width), number(height), "-1", mesh_file,
             materials, "0", "0", "0", "0", "0", "0", "1", poses, "AERO",
             number(drag(tris, lo, hi, width, height, year))]
    return "\n".join(lines)


def outputs(models, meshes, folder, scripts):
    """Body files and the list of predesigns. models: (name, type, mesh file, year,
    death) of every body model, meshes: mesh file -> built mesh."""
    out, rows, made = {}, [], set()
    n = 0
    for name, vehicle_type, mesh_file, year, death in models:
        if mesh_file in made:
            continue  # a model's long version shares its mesh and its designs
        made.add(mesh_file)
        era = mesh_file.rsplit("_", 1)[1].split(".")[0]
        base = name.rsplit(" ", 1)[0] if name.endswith(" Long") else name
        for k, (variant, weights) in enumerate((("Standard", {}), (SECOND_NAME[era], SECOND_SHAPES))):
            design = "%s %s" % (base, variant)
            file_name = design.lower().replace(" ", "_") + ".car"
            out[folder + file_name] = body_file(vehicle_type, mesh_file, meshes[mesh_file], ERA_PAINTS[era][k],
                                                weights, year).encode()
            rows.append(element("prebuilt", [("author", AUTHORS[n % len(AUTHORS)]), ("designName", design),
                                              ("baseMesh", mesh_file), ("startYear", year), ("deathYear", death)],
                                1, text=file_name))
            n += 1
    out[scripts + "PreDesignedCars.xml"] = document("Predesigns", rows).encode()
    return out
