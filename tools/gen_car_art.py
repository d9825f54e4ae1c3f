#!/usr/bin/env python3
"""Vehicle bodies, accessories, their materials and pictures.

Writes into content/media/:
- Meshes/<model>.mesh.xml: every body model of the catalogue (CarModels, one per vehicle
  type and body era) with its shape poses and their animations, every accessory mesh of
  the catalogue (AccessoriesModels) and its mirror image "flip_<model>"; the build turns
  them into the engine's binary meshes with OgreXMLConverter;
- CarArt/: CarPaint.material (body paints, glass tints, interior trims, metal finishes and
  the parts' own materials, with each offered material's swatch "<material>.dds" and the
  trims' and grilles' textures) and Decals.material (each decal and its "flip_" mirror);
- Pictures/Components/accessory_<name>.dds: the accessory selector's pictures;
- PredesignedCars/<design>.car and Scripts/PreDesignedCars.xml: two predesigned bodies of
  every body model (tools/carart/predesigns.py).

Standard library only; output is byte-for-byte reproducible. With --check nothing is
written and the exit code says whether the committed files are current.
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "carart"))
sys.path.insert(0, os.path.join(HERE, "catalogue"))
sys.path.insert(0, HERE)

import accessories  # noqa: E402
import components  # noqa: E402
import components_data  # noqa: E402
import decals  # noqa: E402
import icons  # noqa: E402
import images  # noqa: E402
import paints  # noqa: E402
import predesigns  # noqa: E402
from body import Body  # noqa: E402
from bodies import SPECS  # noqa: E402
from committed_output import write_or_check  # noqa: E402
from mesh import mesh_xml  # noqa: E402

MEDIA = os.path.join(HERE, "..", "content", "media")


def body_meshes():
    """Mesh file -> BodyShape of every body model the catalogue names."""
    out = {}
    for name, vehicle_type, mesh, *_ in components.body_models():
        era = name.split()[len(vehicle_type.split())]
        out[mesh] = SPECS[(vehicle_type, era)]
    return out


def outputs():
    out = {}
    built = {}
    for mesh, shape in sorted(body_meshes().items()):
        built[mesh] = Body(shape).build()
        out["Meshes/" + mesh + ".xml"] = mesh_xml(built[mesh]).encode()
    models = [(name, t, mesh, y, dd) for name, t, mesh, y, dd, *_ in components.body_models()]
    out.update(predesigns.outputs(models, built, "PredesignedCars/", "Scripts/"))
    for name, group, model, *_ in components_data.ACCESSORIES:
        picture = "Pictures/Components/" + components.picture("accessory", name)
        if model.endswith(".mesh"):
            m = accessories.build(model)
            out["Meshes/" + model + ".xml"] = mesh_xml(m).encode()
            out["Meshes/flip_" + model + ".xml"] = mesh_xml(m.mirrored()).encode()
            out[picture] = images.dds_bytes(icons.picture(m))
        else:
            out[picture] = images.dds_bytes(decals.picture(model))
    out.update(paints.outputs("CarArt/"))
    out.update(decals.outputs("CarArt/"))
    return out


if __name__ == "__main__":
    sys.exit(write_or_check(outputs(), sys.argv, "gen_car_art.py", root=os.path.normpath(MEDIA)))
