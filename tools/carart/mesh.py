"""A small mesh builder and the engine's XML mesh text.

A mesh is one shared vertex set (position, normal, one texture coordinate) with named
sub-meshes of triangles, poses (vertex offsets of the whole set) and one pose animation
per pose, from weight 0 at time 0 to weight 1 at time 1. Vertices carry a tag (the part
they belong to) so poses can move parts by rule.
"""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def lerp(a, b, t):
    return a + (b - a) * t


def smooth(t):
    """0..1 eased at both ends."""
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def ramp(x, a, b):
    """0 below a, 1 above b, linear between (a may exceed b for a falling ramp)."""
    if a == b:
        return 1.0 if x >= a else 0.0
    return max(0.0, min(1.0, (x - a) / (b - a)))


class Mesh:
    """Vertices, sub-meshes and poses of one mesh."""

    def __init__(self):
        self.pos, self.nrm, self.uv, self.tag = [], [], [], []
        self.faces = {}      # sub-mesh name -> [(a, b, c)]
        self.materials = {}  # sub-mesh name -> material
        self.poses = []      # (name, {index: offset})

    def submesh(self, name, material):
        if name not in self.faces:
            self.faces[name] = []
            self.materials[name] = material

    def vertex(self, p, n=(0.0, 1.0, 0.0), uv=(0.0, 0.0), tag=""):
        self.pos.append(tuple(float(c) for c in p))
        self.nrm.append(n)
        self.uv.append(uv)
        self.tag.append(tag)
        return len(self.pos) - 1

    def tri(self, submesh, a, b, c):
        self.faces[submesh].append((a, b, c))

    def quad(self, submesh, a, b, c, d):
        """Two triangles of the quad a-b-c-d, counter-clockwise seen from outside."""
        self.faces[submesh].append((a, b, c))
        self.faces[submesh].append((a, c, d))

    def smooth_normals(self, first, submeshes=None, face_first=None):
        """Normals of the vertices from `first` on, averaged over the faces that use them."""
        acc = {}
        for name, faces in self.faces.items():
            if submeshes is not None and name not in submeshes:
                continue
            start = 0 if face_first is None else face_first.get(name, 0)
            for a, b, c in faces[start:]:
                if max(a, b, c) < first:
                    continue
                n = cross(sub(self.pos[b], self.pos[a]), sub(self.pos[c], self.pos[a]))
                for v in (a, b, c):
                    if v >= first:
                        acc[v] = add(acc.get(v, (0.0, 0.0, 0.0)), n)
        for v, n in acc.items():
            self.nrm[v] = norm(n)

    def face_marks(self):
        return {name: len(faces) for name, faces in self.faces.items()}

    def pose(self, name, rule):
        """Adds a pose whose offset of each vertex is rule(position, tag) (zero ones dropped)."""
        offsets = {}
        for i, (p, t) in enumerate(zip(self.pos, self.tag)):
            o = rule(p, t)
            if o and (abs(o[0]) >= 0.05 or abs(o[1]) >= 0.05 or abs(o[2]) >= 0.05):
                offsets[i] = o
        self.poses.append((name, offsets))

    def mirrored(self):
        """The mirror image in the plane x = 0 (faces turned so they still face out)."""
        m = Mesh()
        m.pos = [(-p[0], p[1], p[2]) for p in self.pos]
        m.nrm = [(-n[0], n[1], n[2]) for n in self.nrm]
        m.uv = list(self.uv)
        m.tag = list(self.tag)
        m.materials = dict(self.materials)
        m.faces = {k: [(a, c, b) for a, b, c in v] for k, v in self.faces.items()}
        m.poses = [(name, {i: (-o[0], o[1], o[2]) for i, o in offs.items()}) for name, offs in self.poses]
        return m

    def bounds(self):
        lo = [min(p[i] for p in self.pos) for i in range(3)]
        hi = [max(p[i] for p in self.pos) for i in range(3)]
        return lo, hi


def _r(v, digits):
    text = ("%." + str(digits) + "f") % v
    text = text.rstrip("0").rstrip(".") if "." in text else text
    return "0" if text in ("-0", "") else text


def mesh_xml(mesh):
    """The engine's XML text of a mesh (shared geometry, sub-meshes in creation order)."""
    # Positions in a buffer of their own: the engine updates posed positions and normals
    # separately and must not find both in one locked buffer.
    out = ['<mesh>\n  <sharedgeometry vertexcount="%d">\n' % len(mesh.pos), '    <vertexbuffer positions="true">\n']
    for p in mesh.pos:
        out.append('      <vertex><position x="%s" y="%s" z="%s"/></vertex>\n' % (_r(p[0], 1), _r(p[1], 1), _r(p[2], 1)))
    out.append('    </vertexbuffer>\n'
               '    <vertexbuffer normals="true" texture_coords="1" texture_coord_dimensions_0="2">\n')
    for n, uv in zip(mesh.nrm, mesh.uv):
        out.append('      <vertex><normal x="%s" y="%s" z="%s"/><texcoord u="%s" v="%s"/></vertex>\n'
                   % (_r(n[0], 2), _r(n[1], 2), _r(n[2], 2), _r(uv[0], 3), _r(uv[1], 3)))
    out.append('    </vertexbuffer>\n  </sharedgeometry>\n  <submeshes>\n')
    names = [k for k in mesh.faces if mesh.faces[k]]
    for name in names:
        faces = mesh.faces[name]
        wide = "true" if len(mesh.pos) > 65535 else "false"
        out.append('    <submesh material="%s" usesharedvertices="true" use32bitindexes="%s" '
                   'operationtype="triangle_list">\n      <faces count="%d">\n' % (mesh.materials[name], wide, len(faces)))
        for a, b, c in faces:
            out.append('        <face v1="%d" v2="%d" v3="%d"/>\n' % (a, b, c))
        out.append('      </faces>\n    </submesh>\n')
    out.append('  </submeshes>\n  <submeshnames>\n')
    for i, name in enumerate(names):
        out.append('    <submeshname name="%s" index="%d"/>\n' % (name, i))
    out.append('  </submeshnames>\n')
    if mesh.poses:
        out.append('  <poses>\n')
        for name, offsets in mesh.poses:
            out.append('    <pose target="mesh" index="0" name="%s">\n' % name)
            for i in sorted(offsets):
                o = offsets[i]
                out.append('      <poseoffset index="%d" x="%s" y="%s" z="%s"/>\n'
                           % (i, _r(o[0], 1), _r(o[1], 1), _r(o[2], 1)))
            out.append('    </pose>\n')
        out.append('  </poses>\n  <animations>\n')
        for k, (name, _) in enumerate(mesh.poses):
            out.append('    <animation name="%s" length="1">\n      <tracks>\n'
                       '        <track target="mesh" index="0" type="pose">\n          <keyframes>\n'
                       '            <keyframe time="0"><poseref poseindex="%d" influence="0"/></keyframe>\n'
                       '            <keyframe time="1"><poseref poseindex="%d" influence="1"/></keyframe>\n'
                       '          </keyframes>\n        </track>\n      </tracks>\n    </animation>\n'
                       % (name, k, k))
        out.append('  </animations>\n')
    out.append('</mesh>\n')
    return "".join(out)
