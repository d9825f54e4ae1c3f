"""Shapes added to a Mesh: lofted grids, lathed solids, boxes and tubes."""
import math

from mesh import add, cross, norm, sub


def grid(mesh, rows, material_of, tag="", closed=False, flip=False, uv_of=None):
    """Quads between consecutive rows of points (each row the same length).

    material_of(i, j) names the sub-mesh of the quad between rows i, i+1 and points j, j+1
    (None leaves it out). Each sub-mesh gets its own copies of the vertices it uses, so
    normals are smooth within a sub-mesh and creased where materials meet. With closed,
    the last point of a row joins the first. flip turns the faces over.
    """
    first = len(mesh.pos)
    marks = mesh.face_marks()
    copies = {}
    n = len(rows[0])

    def vid(i, j, name):
        key = (i, j, name)
        if key not in copies:
            p = rows[i][j]
            uv = uv_of(i, j, p) if uv_of else (p[2] * 0.004, p[1] * 0.004)
            copies[key] = mesh.vertex(p, uv=uv, tag=tag if not callable(tag) else tag(i, j, p))
        return copies[key]

    span = n if closed else n - 1
    for i in range(len(rows) - 1):
        for j in range(span):
            name = material_of(i, j)
            if name is None:
                continue
            j2 = (j + 1) % n
            a, b, c, d = vid(i, j, name), vid(i + 1, j, name), vid(i + 1, j2, name), vid(i, j2, name)
            if mesh.pos[a] == mesh.pos[b] and mesh.pos[c] == mesh.pos[d]:
                continue
            if flip:
                a, b, c, d = a, d, c, b
            if mesh.pos[a] == mesh.pos[b] or mesh.pos[c] == mesh.pos[b]:
                mesh.tri(name, a, c, d)
            elif mesh.pos[c] == mesh.pos[d] or mesh.pos[a] == mesh.pos[d]:
                mesh.tri(name, a, b, c)
            else:
                mesh.quad(name, a, b, c, d)
    mesh.smooth_normals(first, face_first=marks)
    return copies


def fan(mesh, points, centre, material, tag="", flip=False):
    """A flat polygon closed by a fan of triangles around centre."""
    first = len(mesh.pos)
    marks = mesh.face_marks()
    c = mesh.vertex(centre, tag=tag, uv=(0.5, 0.5))
    ids = [mesh.vertex(p, tag=tag, uv=(0.5 + 0.002 * (p[0] - centre[0]), 0.5 + 0.002 * (p[1] - centre[1])))
           for p in points]
    for k in range(len(ids) - 1):
        if flip:
            mesh.tri(material, c, ids[k + 1], ids[k])
        else:
            mesh.tri(material, c, ids[k], ids[k + 1])
    mesh.smooth_normals(first, face_first=marks)


def lathe(mesh, centre, axis, profile, segments, material, tag="", start=0.0, sweep=2 * math.pi, closed=True):
    """Turns a profile of (radius, offset along the axis) points about an axis through centre.

    axis is "x", "y" or "z"; the profile runs so its outside faces outward.
    """
    rows = []
    steps = segments if closed else segments + 1
    for k in range(steps):
        a = start + sweep * k / segments
        ca, sa = math.cos(a), math.sin(a)
        row = []
        for r, off in profile:
            if axis == "x":
                p = (centre[0] + off, centre[1] + r * ca, centre[2] + r * sa)
            elif axis == "y":
                p = (centre[0] + r * sa, centre[1] + off, centre[2] + r * ca)
            else:
                p = (centre[0] + r * ca, centre[1] + r * sa, centre[2] + off)
            row.append(p)
        rows.append(row)
    if closed:
        rows.append(rows[0])
    return grid(mesh, rows, lambda i, j: material, tag=tag, flip=axis != "x")


def box(mesh, lo, hi, material, tag="", rot=None):
    """An axis-aligned box (flat faces); rot(p) may turn its corners before they are placed."""
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    faces = [
        ((x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)),
        ((x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0)),
        ((x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)),
        ((x0, y0, z1), (x0, y0, z0), (x1, y0, z0), (x1, y0, z1)),
        ((x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)),
        ((x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)),
    ]
    for f in faces:
        pts = [rot(p) if rot else p for p in f]
        n = norm(cross(sub(pts[1], pts[0]), sub(pts[2], pts[0])))
        ids = [mesh.vertex(p, n, (k % 2, k // 2), tag) for k, p in enumerate(pts)]
        mesh.quad(material, ids[0], ids[1], ids[2], ids[3])


def tube(mesh, path, radius, segments, material, tag="", caps=True):
    """A round tube along a path of points (at least two)."""
    rows = []
    for k, p in enumerate(path):
        d = norm(sub(path[min(k + 1, len(path) - 1)], path[max(k - 1, 0)]))
        up = (0.0, 1.0, 0.0) if abs(d[1]) < 0.9 else (1.0, 0.0, 0.0)
        u = norm(cross(d, up))
        v = cross(u, d)
        rows.append([add(p, add(tuple(c * radius * math.cos(2 * math.pi * s / segments) for c in u),
                                tuple(c * radius * math.sin(2 * math.pi * s / segments) for c in v)))
                     for s in range(segments)])
    grid(mesh, rows, lambda i, j: material, tag=tag, closed=True, flip=True)
    if caps:
        fan(mesh, rows[0] + [rows[0][0]], path[0], material, tag)
        fan(mesh, rows[-1] + [rows[-1][0]], path[-1], material, tag, flip=True)
