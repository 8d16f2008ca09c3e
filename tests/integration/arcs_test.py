"""Lettering drawn as arcs, read back by an independent DXF reader.

Each drawing with --arcs is read with ezdxf, its bulges turned into arcs by
ezdxf's own conversion and sampled finely; a drawing of the same text in
chords twenty times finer stands in for the font's true outline. The two
must lie within the tolerance of each other both ways (plus the finer
chords' own share and the file's rounding), hatch lines must end within it,
and the arcs must take far fewer vertices than chords at the same tolerance.
"""

import math
import os
import subprocess
import tempfile
import unittest

import ezdxf
from ezdxf.math import bulge_to_arc
from shapely.geometry import MultiLineString, Point

SORVANE = os.environ["SORVANE"]
# The file's six decimals move a vertex by up to half a millionth in each axis.
ROUNDING = 1e-6
REFERENCE_SHARE = 20

CASES = [
    # (name, options, text, tolerance)
    ("plain", [], "Sa", 0.01),
    ("large", ["--height", "300"], "gO", 0.05),
    ("small", ["--height", "10"], "あe", 0.01),
    ("sheared_and_narrow", ["--width", "0.7", "--oblique", "20"], "Rb", 0.01),
    ("mirrored", ["--width", "-1"], "Q", 0.01),
    ("vertical_two_lines", ["--vertical"], "あ\nO", 0.02),
    ("cubic_face", ["--font", "Noto Sans CJK JP"], "S字", 0.01),
    ("united_and_offset", ["--union", "--offset", "0.4"], "oo", 0.02),
    ("bordered", ["--border", "1"], "C", 0.02),
]


def run(args, cwd):
    result = subprocess.run([SORVANE, *args], cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"sorvane {' '.join(args)} failed: {result.stderr}")


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    return doc, auditor


def arc_points(start, end, bulge, tolerance):
    """The span from start to end, sampled so that its chords stray far less than the tolerance."""
    if bulge == 0:
        return [start, end]
    center, a0, a1, radius = bulge_to_arc(start, end, bulge)
    sweep = (a1 - a0) % (2 * math.pi)
    # A chord of angle s strays r (1 - cos(s/2)) from its arc.
    step = 2 * math.acos(max(-1.0, 1 - tolerance / 100 / radius))
    count = max(2, math.ceil(sweep / step) + 1)
    points = [(center.x + radius * math.cos(a0 + sweep * k / (count - 1)),
               center.y + radius * math.sin(a0 + sweep * k / (count - 1))) for k in range(count)]
    # bulge_to_arc runs counter-clockwise; a clockwise span runs from its end.
    return points if bulge > 0 else points[::-1]


def boundaries(doc, tolerance):
    """Every polyline, its arcs sampled, as closed rings of points; and the bulges read."""
    rings, bulges = [], []
    for polyline in doc.modelspace().query("POLYLINE"):
        vertices = list(polyline.vertices)
        ring = []
        for k, vertex in enumerate(vertices):
            start = vertex.dxf.location.vec2
            end = vertices[(k + 1) % len(vertices)].dxf.location.vec2
            bulge = vertex.dxf.get("bulge", 0)
            bulges.append(bulge)
            ring.extend(arc_points(start, end, bulge, tolerance)[:-1])
        ring.append(ring[0])
        rings.append(ring)
    return rings, bulges


def lines(doc):
    return [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)) for e in doc.modelspace().query("LINE")]


def vertex_count(doc):
    return sum(len(p.vertices) for p in doc.modelspace().query("POLYLINE"))


class ArcsAgainstFineChords(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def drawing(self, name, args):
        path = os.path.join(self.dir.name, name)
        run([*args, "-o", path], self.dir.name)
        return read(path)

    def test_arcs_keep_within_the_tolerance_both_ways(self):
        for name, options, text, tolerance in CASES:
            with self.subTest(name):
                arcs, auditor = self.drawing("arcs.dxf", [*options, "--arcs", "--tolerance", str(tolerance), text])
                self.assertFalse(auditor.has_errors, auditor.errors)
                reference, _ = self.drawing(
                    "fine.dxf", [*options, "--tolerance", str(tolerance / REFERENCE_SHARE), text])
                rings, bulges = boundaries(arcs, tolerance)
                fine, _ = boundaries(reference, tolerance)
                self.assertTrue(any(b != 0 for b in bulges), "no arc at all")
                distance = MultiLineString(rings).hausdorff_distance(MultiLineString(fine))
                allowed = tolerance * (1 + 1 / REFERENCE_SHARE) + 2 * ROUNDING
                self.assertLessEqual(distance, allowed, f"{name}: {distance} from the fine chords")

    def test_hatch_lines_end_within_the_tolerance_of_the_outline(self):
        tolerance = 0.02
        for name, options, text in [("level", ["--hatch"], "Bo"), ("slanted", ["--hatch", "--hatch-angle", "30"], "S")]:
            with self.subTest(name):
                arcs, _ = self.drawing("arcs.dxf", [*options, "--arcs", "--tolerance", str(tolerance), text])
                reference, _ = self.drawing(
                    "fine.dxf", ["--tolerance", str(tolerance / REFERENCE_SHARE), text])
                fine = MultiLineString(boundaries(reference, tolerance)[0])
                hatch = lines(arcs)
                self.assertTrue(hatch)
                for end in (p for line in hatch for p in line):
                    self.assertLessEqual(fine.distance(Point(end)),
                                         tolerance * (1 + 1 / REFERENCE_SHARE) + 2 * ROUNDING)

    def test_arcs_take_at_most_three_quarters_of_the_chords_vertices(self):
        for name, options, text, tolerance in CASES:
            with self.subTest(name):
                arcs, _ = self.drawing("arcs.dxf", [*options, "--arcs", "--tolerance", str(tolerance), text])
                chords, _ = self.drawing("chords.dxf", [*options, "--tolerance", str(tolerance), text])
                self.assertLessEqual(vertex_count(arcs), 0.75 * vertex_count(chords))

    def test_arcs_without_a_tolerance_keep_within_the_height_share(self):
        arcs, _ = self.drawing("arcs.dxf", ["--height", "40", "--arcs", "O"])
        reference, _ = self.drawing("fine.dxf", ["--height", "40", "--tolerance", str(0.01 / REFERENCE_SHARE), "O"])
        rings, bulges = boundaries(arcs, 0.01)
        self.assertTrue(any(b != 0 for b in bulges))
        distance = MultiLineString(rings).hausdorff_distance(MultiLineString(boundaries(reference, 0.01)[0]))
        self.assertLessEqual(distance, 0.01 * (1 + 1 / REFERENCE_SHARE) + 2 * ROUNDING)


if __name__ == "__main__":
    unittest.main()
