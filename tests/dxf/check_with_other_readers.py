#!/usr/bin/python3
"""Holds our DXF files against readers that we did not write.

    check_with_other_readers.py ezdxf|gdal PROGRAM_OR_DXF...

ezdxf   loads each file strictly; its audit must find no error and no entity to remove.
gdal    reads each file with ogrinfo, which must give the curves and the texts that ezdxf gives.

A program is a test program: it is run with OSTREL_KEEP_DXF naming a folder, and the files that it leaves there are
checked. Needs Debian's python3-ezdxf and gdal-bin.
"""
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf
import ezdxf.path
import numpy as np

CURVES = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE", "POLYLINE", "SOLID"}
# Both readers hand us curves as chords, GDAL's of a spline being the coarser.
CHORD_SAG, NEAR = 0.002, 0.05


def check_with_ezdxf(path):
    document = ezdxf.readfile(path)
    count = lambda: sum(len(block) for block in document.blocks)
    entities = count()
    for error in document.audit().errors:
        yield error.message
    if count() != entities:
        yield "the audit removed entities"
    for entity in leaves(document.modelspace()):
        if entity.dxftype() in CURVES and not all(len(line) > 1 for line in polylines_of(entity)):
            yield f"{entity} has no extent"


def leaves(entities):
    for entity in entities:
        if entity.dxftype() in ("INSERT", "DIMENSION"):
            yield from leaves(entity.virtual_entities())
        else:
            yield entity


def polylines_of(entity):
    paths = ezdxf.path.from_hatch(entity) if entity.dxftype() == "HATCH" else [ezdxf.path.make_path(entity)]
    return [np.array([(p.x, p.y) for p in path.flattening(CHORD_SAG)]) for path in paths]


def geometry_by_ezdxf(path):
    """The curves as polylines, and the points at which points and texts stand."""
    lines, points = [], []
    for entity in leaves(ezdxf.readfile(path).modelspace()):
        if entity.dxftype() in CURVES | {"HATCH"}:
            lines += polylines_of(entity)
        else:
            place = entity.dxf.location if entity.dxftype() == "POINT" else entity.dxf.insert
            points.append(np.array([(place.x, place.y)]))
    return lines, points


def geometry_by_gdal(path):
    result = subprocess.run(["ogrinfo", "-ro", "-al", "-q", "--config", "OGR_ARC_STEPSIZE", "1", path],
                            capture_output=True, text=True, errors="replace")
    if result.returncode or result.stderr:
        raise ValueError(result.stderr.strip())
    lines, points = [], []
    for geometry in re.findall(r"^  [A-Z]+(?: Z)? \(.*", result.stdout, re.M):
        for run in re.findall(r"\(([^()]+)\)", geometry):
            vertices = np.array([vertex.split()[:2] for vertex in run.split(",")], float)
            (lines if len(vertices) > 1 else points).append(vertices)
    return lines, points


def stray_point(figures, others):
    """A vertex or a midpoint of the figures that is near none of the others."""
    ends = [np.vstack([other, other[-1:]]) for other in others] or [np.full((2, 2), 1e99)]
    starts, steps = np.vstack([e[:-1] for e in ends]), np.vstack([np.diff(e, axis=0) for e in ends])
    squares = np.maximum((steps * steps).sum(axis=1), 1e-30)
    for figure in figures:
        for point in np.vstack([figure, (figure[1:] + figure[:-1]) / 2]):
            along = np.clip(((point - starts) * steps).sum(axis=1) / squares, 0, 1)
            if np.linalg.norm(starts + along[:, None] * steps - point, axis=1).min() > NEAR:
                return point
    return None


def check_with_gdal(path):
    for what, first, second in zip(("curve", "point or text"), geometry_by_ezdxf(path), geometry_by_gdal(path)):
        for reader, point in (("ezdxf", stray_point(first, second)), ("GDAL", stray_point(second, first))):
            if point is not None:
                yield f"only {reader} has a {what} at {point}"


def main():
    checks = {"ezdxf": check_with_ezdxf, "gdal": check_with_gdal}
    if len(sys.argv) < 3 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for argument in map(Path, sys.argv[2:]):
            if argument.suffix == ".dxf":
                files.append(argument)
            else:
                subprocess.run([argument, "--gtest_brief=1"], env={**os.environ, "OSTREL_KEEP_DXF": folder}, check=True)
        files += sorted(Path(folder).glob("*.dxf"))
        failed = 0
        for path in files:
            try:
                faults = list(checks[sys.argv[1]](path))
            except Exception as error:
                faults = [f"{type(error).__name__}: {error}"]
            failed += bool(faults)
            for fault in faults:
                print(f"{path.name}: {fault}")
    print(f"{len(files) - failed} of {len(files)} files pass")
    return 0 if files and not failed else 1


if __name__ == "__main__":
    sys.exit(main())
