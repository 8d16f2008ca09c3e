"""Hatch lines checked against the geometry itself, not against the generator's arithmetic.

The sorvane command letters real glyphs at a table of angles and layouts; its
DXF is read back with ezdxf, each glyph's even-odd region is rebuilt from its
polylines with shapely, and every hatch line is checked: it runs in the
asked direction, lies on the grid of offsets P apart anchored at the
lettering's origin, stays inside the region with its ends on the outline,
and the lines at each offset cover exactly what the region holds there.
"""

import math
import os
import subprocess
import tempfile
import unittest

import ezdxf
from shapely.geometry import LineString, MultiLineString, MultiPoint, Point, Polygon
from shapely.validation import make_valid

SORVANE = os.environ["SORVANE"]

# The file carries six decimals, so every coordinate may be off by half a
# millionth; the geometry itself must agree within a millionth beyond that.
ROUNDING = 0.5e-6 * math.sqrt(2)
TOLERANCE = 1e-6 + 2 * ROUNDING
# The generator lengthens every edge by this at both ends so that a line
# through a vertex meets both edges there: an end next to a vertex may lie on
# that lengthening, just outside the outline.
EDGE_EXTENSION = 1e-5
# Pieces this short or shorter are not drawn.
SHORTEST_DRAWN = 0.001

HEIGHT = 20.0
PITCH = 0.7
ANGLES = [0, 30, 45, 90, -60, 135, 1e-9]
# name, text, face, extra options
LAYOUTS = [
    ("latin", "AOB", "IPAPGothic", []),
    ("japanese", "銘板", "IPAMincho", []),
    ("wide", "Ag", "IPAPGothic", ["--width", "2.5"]),
    ("oblique", "e8", "IPAMincho", ["--oblique", "20"]),
    ("mirrored", "R字", "IPAPGothic", ["--width", "-1"]),
    # One family across the drawing: the lines of every line and column
    # continue those of the first.
    ("two lines", "Ag\n銘e", "IPAMincho", ["--line-spacing", "1.37"]),
    ("two columns", "銘板\n字A", "IPAMincho", ["--vertical", "--line-spacing", "1.21"]),
]


def letter(folder, text, face, extra):
    path = os.path.join(folder, "out.dxf")
    command = [SORVANE, "--font", face, "--height", str(HEIGHT), "--pitch", str(PITCH), "--hatch", *extra,
               "-o", path, "--", text]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{command} failed: {result.stderr}")
    return path


def glyphs(path):
    """Each glyph's polylines and the hatch lines written after them."""
    found = []
    for entity in ezdxf.readfile(path).modelspace():
        if entity.dxftype() == "POLYLINE":
            if not found or found[-1][1]:
                found.append(([], []))
            found[-1][0].append([(v.dxf.location.x, v.dxf.location.y) for v in entity.vertices])
        elif entity.dxftype() == "LINE":
            start, end = entity.dxf.start, entity.dxf.end
            found[-1][1].append(((start.x, start.y), (end.x, end.y)))
    return found


def even_odd_region(rings):
    region = Polygon()
    for ring in rings:
        region = region.symmetric_difference(make_valid(Polygon(ring)))
    return region


def frame(degrees):
    a = math.radians(degrees)
    return (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))


def dot(u, v):
    return u[0] * v[0] + u[1] * v[1]


def pieces(geometry):
    """The line pieces of an intersection; points (tangents) hold no length."""
    if geometry.is_empty:
        return []
    if isinstance(geometry, LineString):
        return [geometry]
    if isinstance(geometry, MultiLineString):
        return list(geometry.geoms)
    return [g for part in getattr(geometry, "geoms", []) for g in pieces(part)]


def intervals(lines, along):
    """Line pieces on one offset as sorted intervals of their position along it."""
    spans = []
    for line in lines:
        t = [dot(along, point) for point in line.coords]
        spans.append((min(t), max(t)))
    return sorted(spans)


def merged(spans):
    """Intervals that meet (within the tolerance) joined into one."""
    out = []
    for low, high in spans:
        if out and low <= out[-1][1] + TOLERANCE:
            out[-1] = (out[-1][0], max(out[-1][1], high))
        else:
            out.append((low, high))
    return out


class HatchGeometry(unittest.TestCase):
    def check_family(self, rings, lines, degrees, origin_offset):
        """The glyph's lines of one direction against its region."""
        region = even_odd_region(rings)
        vertices = MultiPoint([point for ring in rings for point in ring])

        def end_tolerance(point):
            near_vertex = vertices.distance(Point(point)) <= EDGE_EXTENSION + TOLERANCE
            return TOLERANCE + (EDGE_EXTENSION if near_vertex else 0)

        along, across = frame(degrees)
        by_k = {}
        for p, q in lines:
            self.assertLessEqual(abs(dot(across, p) - dot(across, q)), 2 * ROUNDING + 1e-9,
                                 f"line {p} {q} is not at {degrees} degrees")
            offset = (dot(across, p) + dot(across, q)) / 2
            k = (offset - origin_offset) / PITCH
            self.assertLessEqual(abs(k - round(k)) * PITCH, TOLERANCE, f"line {p} {q} is off the grid")
            segment = LineString([p, q])
            # Where a line runs nearly along an edge a tiny step across it
            # is a long piece outside: measure how far from the region.
            for outside in pieces(segment.difference(region)):
                for point in outside.coords:
                    self.assertLessEqual(region.distance(Point(point)), end_tolerance(point),
                                         f"line {p} {q} leaves the glyph")
            for end in (p, q):
                self.assertLessEqual(region.boundary.distance(Point(end)), end_tolerance(end),
                                     f"end {end} is not on the outline")
            by_k.setdefault(round(k), []).append(segment)
        corners = list(region.envelope.exterior.coords) if not region.is_empty else []
        lows = [dot(across, c) for c in corners]
        reach = [dot(along, c) for c in corners]
        if not corners:
            self.assertEqual(lines, [])
            return
        first_k = math.ceil((min(lows) - origin_offset) / PITCH)
        last_k = math.floor((max(lows) - origin_offset) / PITCH)
        self.assertTrue(set(by_k) <= set(range(first_k, last_k + 1)))
        for k in range(first_k, last_k + 1):
            c = origin_offset + k * PITCH
            ends = [(c * across[0] + t * along[0], c * across[1] + t * along[1])
                    for t in (min(reach) - 1, max(reach) + 1)]
            held = merged(intervals(pieces(region.intersection(LineString(ends))), along))
            drawn = merged(intervals(by_k.get(k, []), along))
            # A piece too short to draw may be missing.
            held = [h for h in held if h[1] - h[0] > SHORTEST_DRAWN + TOLERANCE or
                    any(d[0] < h[1] and h[0] < d[1] for d in drawn)]
            message = f"offset {k}: the region holds {held}, drawn {drawn}"
            self.assertEqual(len(held), len(drawn), message)
            for (h0, h1), (d0, d1) in zip(held, drawn):
                for h, d in ((h0, d0), (h1, d1)):
                    # The stretch between where the region ends and where the
                    # line ends hugs the outline (it is long only where the
                    # outline runs nearly along the line).
                    for share in (0, 0.25, 0.5, 0.75, 1):
                        t = h + (d - h) * share
                        point = (c * across[0] + t * along[0], c * across[1] + t * along[1])
                        self.assertLessEqual(region.boundary.distance(Point(point)), end_tolerance(point), message)

    def origin_offset(self, degrees):
        """The offset of the family's line k = 0: -P*N/5 from the lettering's origin."""
        n = math.trunc(HEIGHT / PITCH * 1.75)
        return -PITCH * n / 5

    def test_every_line_lies_in_its_glyph_and_every_offset_is_covered(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text, face, extra in LAYOUTS:
                for degrees in ANGLES:
                    with self.subTest(layout=name, angle=degrees):
                        path = letter(folder, text, face, [*extra, "--hatch-angle", repr(degrees)])
                        drawn = glyphs(path)
                        self.assertEqual(len(drawn), len(text.replace(" ", "").replace("\n", "")))
                        for rings, lines in drawn:
                            self.assertTrue(lines, "a glyph without hatch lines")
                            self.check_family(rings, lines, degrees, self.origin_offset(degrees))

    def test_cross_hatching_follows_each_glyph_family_by_family(self):
        with tempfile.TemporaryDirectory() as folder:
            for degrees in (30, 0, -60):
                with self.subTest(angle=degrees):
                    path = letter(folder, "A銘", "IPAMincho", ["--hatch-angle", str(degrees), "--cross-hatch"])
                    for rings, lines in glyphs(path):
                        along, _ = frame(degrees)
                        first = [line for line in lines
                                 if abs(dot(along, (line[1][0] - line[0][0], line[1][1] - line[0][1]))) >
                                 0.5 * math.dist(*line)]
                        self.assertTrue(first)
                        self.assertEqual(lines[:len(first)], first, "the second family comes after the first")
                        self.check_family(rings, first, degrees, self.origin_offset(degrees))
                        self.check_family(rings, lines[len(first):], degrees + 90, self.origin_offset(degrees))

    def test_merged_lettering_of_several_lines_is_hatched_on_every_line(self):
        with tempfile.TemporaryDirectory() as folder:
            for degrees in (0, 30):
                with self.subTest(angle=degrees):
                    path = letter(folder, "AB\nCD\nEF", "IPAMincho", ["--union", "--hatch-angle", str(degrees)])
                    entities = list(ezdxf.readfile(path).modelspace())
                    middles = [(e.dxf.start.y + e.dxf.end.y) / 2 for e in entities if e.dxftype() == "LINE"]
                    for row in range(3):
                        top = -row * 1.5 * HEIGHT + HEIGHT
                        held = [y for y in middles if top - HEIGHT <= y <= top]
                        self.assertGreater(len(held), HEIGHT / PITCH / 2, f"line {row + 1} of the text is not hatched")


if __name__ == "__main__":
    unittest.main()
