"""Pictures of accessories for the selector buttons: the mesh itself, drawn by a small
software renderer (orthographic three-quarter view, flat shading, depth buffer)."""
import math

import images

COLOURS = {
    "Body": (200, 40, 36), "Glass": (120, 150, 170), "Leather": (90, 60, 40), "Metal": (196, 198, 204),
    "Tyre": (34, 34, 34), "Lamp": (250, 240, 190), "TailLamp": (220, 30, 30), "Grille": (50, 50, 54),
    "GrilleSlats": (50, 50, 54), "GrilleHoneycomb": (60, 56, 50), "GrilleMesh": (50, 50, 54), "Chassis": (40, 40, 42),
}
SIZE = 64


def picture(mesh, yaw=35.0, pitch=22.0):
    cy, sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp, sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))

    def view(p):
        x, y, z = p
        x, z = x * cy - z * sy, x * sy + z * cy  # turn about y
        y, z = y * cp - z * sp, y * sp + z * cp  # tilt toward the viewer
        return x, y, z

    tris = []
    for name, faces in mesh.faces.items():
        for a, b, c in faces:
            pa, pb, pc = view(mesh.pos[a]), view(mesh.pos[b]), view(mesh.pos[c])
            tris.append((name, pa, pb, pc))
    if not tris:
        return images.blank(SIZE, (40, 44, 50, 255))
    xs = [p[0] for t in tris for p in t[1:]]
    ys = [p[1] for t in tris for p in t[1:]]
    span = max(max(xs) - min(xs), max(ys) - min(ys), 1e-6)
    scale = (SIZE - 12) / span
    ox = (SIZE - (max(xs) - min(xs)) * scale) / 2 - min(xs) * scale
    oy = (SIZE - (max(ys) - min(ys)) * scale) / 2 + max(ys) * scale
    pixels = [[(40 + y // 4, 44 + y // 4, 52 + y // 4, 255) for _ in range(SIZE)] for y in range(SIZE)]
    depth = [[-1e18] * SIZE for _ in range(SIZE)]
    light = (0.4, 0.75, 0.55)
    for name, pa, pb, pc in tris:
        ux, uy, uz = pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]
        vx, vy, vz = pc[0] - pa[0], pc[1] - pa[1], pc[2] - pa[2]
        n = (uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx)
        ln = math.sqrt(n[0] ** 2 + n[1] ** 2 + n[2] ** 2) or 1
        shade = 0.35 + 0.65 * abs(n[0] * light[0] + n[1] * light[1] + n[2] * light[2]) / ln
        col = tuple(min(255, int(c * shade)) for c in COLOURS.get(name, (128, 128, 128))) + (255,)
        pts = [(p[0] * scale + ox, oy - p[1] * scale, p[2]) for p in (pa, pb, pc)]
        x0, x1 = max(0, int(min(p[0] for p in pts))), min(SIZE - 1, int(max(p[0] for p in pts)) + 1)
        y0, y1 = max(0, int(min(p[1] for p in pts))), min(SIZE - 1, int(max(p[1] for p in pts)) + 1)
        (ax, ay, az), (bx, by, bz), (cx, cy2, cz) = pts
        area = (bx - ax) * (cy2 - ay) - (by - ay) * (cx - ax)
        if abs(area) < 1e-9:
            continue
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px, py = x + 0.5, y + 0.5
                w0 = ((bx - px) * (cy2 - py) - (by - py) * (cx - px)) / area
                w1 = ((cx - px) * (ay - py) - (cy2 - py) * (ax - px)) / area
                w2 = 1 - w0 - w1
                if w0 < 0 or w1 < 0 or w2 < 0:
                    continue
                z = w0 * az + w1 * bz + w2 * cz
                if z > depth[y][x]:
                    depth[y][x] = z
                    pixels[y][x] = col
    images.border(pixels, (20, 20, 20, 255), 2)
    return pixels
