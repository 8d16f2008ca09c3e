"""Union, offsets and borders of the sorvane command checked against an
independent polygon library (GEOS through shapely) on real fonts.

The reference starts from the plain drawing: its contours are grouped into
glyphs by lettering every prefix of the text (the layout is progressive, so
the first k characters draw the first contours of the whole text), each glyph
is read even-odd, the glyphs are merged, and GEOS offsets the result. The
tolerance is the outline's own flattening, measured as the distance between
the plain lettering at the run's division count and at a much finer one."""

import math
import os
import subprocess
import tempfile
import unittest

import ezdxf
from shapely.geometry import LinearRing, LineString, Point, Polygon
from shapely.ops import polygonize, unary_union

SORVANE = os.environ["SORVANE"]
HEIGHT = "20"

# name, options, text
TEXTS = [
    ("touching script-like run", ["--font", "IPAPMincho", "--bold", "--oblique", "20"], "ffiwm"),
    ("overlapping bold pair", ["--bold", "--width", "0.7"], "WW"),
    ("Japanese with counters", [], "回路"),
    ("mirrored run", ["--width", "-1"], "Ab"),
    ("oblique run", ["--oblique", "25"], "fly"),
]

# name, options, text: a negative offset's losses and the rings are checked on each
LOSS_TEXTS = [
    ("Mincho with thin strokes", ["--font", "IPAMincho"], "回ABC三"),
    ("Gothic", ["--font", "IPAGothic"], "回路AV"),
    ("Latin with sharp corners", ["--font", "DejaVu Serif"], "AVWMZ"),
    ("three lines", ["--font", "IPAMincho"], "三川\n州AV\n回路"),
    ("a column", ["--font", "IPAMincho", "--vertical"], "回三川"),
]


def rings_of(region):
    for polygon in getattr(region, "geoms", [region]):
        if not polygon.is_empty:
            yield from [polygon.exterior, *polygon.interiors]


def round_offset(region, distance):
    """The exact round offset: the region with (or without) every point within
    the distance of its boundary, made of one capsule per boundary segment.
    GEOS's own buffer first simplifies its input by a hundredth of the
    distance, too coarse for a reference here; a capsule's two points leave
    it nothing to simplify."""
    capsules = []
    for ring in rings_of(region):
        coords = list(ring.coords)
        capsules += [LineString([a, b]).buffer(abs(distance), resolution=64) for a, b in zip(coords, coords[1:])]
    band = unary_union(capsules)
    return region.union(band) if distance > 0 else region.difference(band)


def without_small_pieces(region, letter_height):
    """The region less every ring (outer or hole) smaller in area than a
    square 1/200 of the tallest letter wide, as the drawing leaves them out."""
    least = (letter_height / 200) ** 2
    kept = []
    for polygon in getattr(region, "geoms", [region]):
        if polygon.is_empty or Polygon(polygon.exterior).area < least:
            continue
        kept.append(Polygon(polygon.exterior, [h for h in polygon.interiors if Polygon(h).area >= least]))
    return unary_union(kept)


def letter_height(glyphs):
    return max(max(y for c in g for _, y in c) - min(y for c in g for _, y in c) for g in glyphs)


# name, options, reference operation on the merged shapely region
OPERATIONS = [
    ("union", ["--union"], lambda r: r),
    ("offset +2 round", ["--offset", "2"], lambda r: round_offset(r, 2)),
    ("offset -0.5 round", ["--offset", "-0.5"], lambda r: round_offset(r, -0.5)),
    # A corner whose miter reaches beyond the limit times the distance is
    # squared off there, across its bisector, as GEOS does.
    *[(f"offset +1 miter limit {m}", ["--offset", "1", "--join", "miter", "--miter-limit", str(m)],
       lambda r, m=m: r.buffer(1, join_style=2, mitre_limit=m)) for m in (1, 1.5, 2, 3, 50)],
    # A square join cuts the corner at the offset's distance from the vertex,
    # as GEOS's miter limited to 1 does.
    ("offset +1 square", ["--offset", "1", "--join", "square"],
     lambda r: r.buffer(1, join_style=2, mitre_limit=1)),
]


class Lettering:
    def __init__(self, folder):
        self.folder = folder
        self.runs = 0

    def run(self, args, text):
        self.runs += 1
        out = os.path.join(self.folder, f"r{self.runs}.dxf")
        done = subprocess.run([SORVANE, "--height", HEIGHT, *args, "-o", out, "--", text],
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise AssertionError(done.stderr)
        if "point limit" in done.stderr:
            raise AssertionError("a contour was cut: " + done.stderr)
        doc = ezdxf.readfile(out)
        return [e for e in doc.modelspace() if e.dxftype() in ("POLYLINE", "LINE")], done.stderr

    def contours(self, args, text):
        entities, _ = self.run(args, text)
        return [[(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                for e in entities if e.dxftype() == "POLYLINE"]

    def glyphs(self, args, text):
        """The plain drawing's contours, glyph by glyph."""
        return [contours for _, contours in self.characters(args, text)]

    def characters(self, args, text):
        """Each character that draws, with its contours in the plain drawing."""
        whole = self.contours(args, text)
        groups, before = [], 0
        for k in range(1, len(text) + 1):
            count = len(self.contours(args, text[:k])) if text[:k].strip() else 0
            if count > before:
                groups.append((text[k - 1], whole[before:count]))
            before = count
        return groups


def crossings_inside(point, contours):
    """Even-odd rule by ray crossings over the raw contours, which may cross
    themselves (a synthesised bold does)."""
    x, y = point
    inside = False
    for contour in contours:
        for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                inside = not inside
    return inside


def even_odd(contours):
    """The faces of the noded contours that lie inside by the even-odd rule."""
    lines = unary_union([LineString(c + c[:1]) for c in contours if len(c) >= 2])
    faces = [f for f in polygonize(lines) if crossings_inside(f.representative_point().coords[0], contours)]
    return unary_union(faces)


def merged(glyphs):
    return unary_union([even_odd(g) for g in glyphs])


def region_of(contours):
    """The region of contours that do not cross: even-odd over all."""
    return even_odd(contours)


def boundary_points(geometry):
    """Vertices and edge midpoints of every ring."""
    points = []
    for ring in rings_of(geometry):
        coords = list(ring.coords)
        for a, b in zip(coords, coords[1:]):
            points += [a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)]
    return points


def boundary_distance(a, b):
    """The largest distance from a point of either boundary to the other."""
    far = 0.0
    for one, other in ((a, b), (b, a)):
        edge = other.boundary
        far = max([far] + [edge.distance(Point(p)) for p in boundary_points(one)])
    return far


def drawn(entity):
    """What an entity draws: its type and its points."""
    if entity.dxftype() == "LINE":
        return "LINE", tuple(entity.dxf.start), tuple(entity.dxf.end)
    return "POLYLINE", tuple(tuple(v.dxf.location) for v in entity.vertices)


def signed_area(contour):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1])) / 2


class RegionAgainstGeos(unittest.TestCase):
    # {operation: (largest share of the area, largest share of the tolerance)}
    largest = {}

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.lettering = Lettering(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()
        for operation, (area, distance) in cls.largest.items():
            print(f"{operation}: symmetric difference at most {area:.2e} of the area, "
                  f"boundaries apart at most {distance:.3f} of the tolerance")

    def flattening(self, args, text):
        coarse = merged(self.lettering.glyphs(args, text))
        fine = merged(self.lettering.glyphs([*args, "--div", "25"], text))
        return boundary_distance(coarse, fine)

    def check_contours(self, contours):
        """Closed, simple, not crossing one another, outer ones counter-clockwise
        and holes clockwise, left to right by their leftmost points."""
        for contour in contours:
            self.assertTrue(LinearRing(contour).is_simple, "a contour touches or crosses itself")
        # Two contours may touch at a point; their insides are apart or nested.
        insides = [Polygon(c) for c in contours]
        for i, a in enumerate(insides):
            for b in insides[i + 1:]:
                self.assertFalse(a.overlaps(b), "two contours cross")
        for i, contour in enumerate(contours):
            depth = sum(1 for j, c in enumerate(contours) if j != i and Polygon(c).contains(Point(
                (contour[0][0] + contour[1][0]) / 2, (contour[0][1] + contour[1][1]) / 2)))
            self.assertEqual(signed_area(contour) > 0, depth % 2 == 0, "outer contours run counter-clockwise")
        lefts = [min(contour)[0] for contour in contours]
        self.assertEqual(lefts, sorted(lefts), "left to right")

    def test_union_and_offsets_match_geos(self):
        for name, args, text in TEXTS:
            glyphs = self.lettering.glyphs(args, text)
            reference_region = merged(glyphs)
            tolerance = self.flattening(args, text)
            for operation, options, reference_of in OPERATIONS:
                with self.subTest(text=name, operation=operation):
                    ours = self.lettering.contours([*args, *options], text)
                    self.check_contours(ours)
                    reference = reference_of(reference_region)
                    if operation != "union":
                        reference = without_small_pieces(reference, letter_height(glyphs))
                    region = region_of(ours)
                    share = region.symmetric_difference(reference).area / reference.area
                    apart = boundary_distance(region, reference) / tolerance
                    self.assertLess(share, 0.001)
                    self.assertLess(apart, 1)
                    area, distance = self.largest.get(operation, (0, 0))
                    self.largest[operation] = (max(area, share), max(distance, apart))

    def test_glyphs_that_touch_nothing_keep_their_vertices(self):
        glyphs = self.lettering.glyphs([], "回路")
        united = self.lettering.contours(["--union"], "回路")
        plain = sorted(sorted(c) for g in glyphs for c in g)
        ours = sorted(sorted(c) for c in united)
        self.assertEqual(len(plain), len(ours))
        for a, b in zip(plain, ours):
            self.assertEqual(len(a), len(b))
            self.assertLess(max(abs(p - q) for u, v in zip(a, b) for p, q in zip(u, v)), 1e-5)

    def test_borders_ring_the_lettering_drawn_as_it_is(self):
        args, text = ["--hatch", "--pitch", "0.5"], "銘板 ABC"
        plain, _ = self.lettering.run(args, text)
        glyphs = self.lettering.glyphs([], text)
        letters = merged(glyphs)
        height = letter_height(glyphs)
        tolerance = self.flattening([], text)
        ring_counts = []
        for d in (1.5, 3):
            with self.subTest(border=d):
                bordered, _ = self.lettering.run([*args, "--border", str(d)], text)
                self.assertEqual([drawn(e) for e in bordered[:len(plain)]], [drawn(e) for e in plain])
                rings = bordered[len(plain):]
                self.assertTrue(rings)
                self.assertTrue(all(e.dxftype() == "POLYLINE" for e in rings))
                contours = [[(v.dxf.location.x, v.dxf.location.y) for v in e.vertices] for e in rings]
                self.check_contours(contours)
                ours, reference = region_of(contours), without_small_pieces(round_offset(letters, d), height)
                self.assertLess(ours.symmetric_difference(reference).area, 0.001 * reference.area)
                self.assertLess(boundary_distance(ours, reference), tolerance)
                ring_counts.append(len(rings))
        both, _ = self.lettering.run([*args, "--border", "1.5", "--border", "3", "--border", "1.5"], text)
        self.assertEqual(len(both), len(plain) + sum(ring_counts))
        # The hatch fills the letters, never the rings: every line lies in the plain lettering.
        for line in (e for e in both if e.dxftype() == "LINE"):
            middle = Point((line.dxf.start.x + line.dxf.end.x) / 2, (line.dxf.start.y + line.dxf.end.y) / 2)
            self.assertLess(letters.distance(middle), 1e-6)

    def test_rings_lie_outside_the_final_lettering_at_their_distance(self):
        """Rings grow the offset letters; none meets the letters or another
        ring, the hatch stays in the letters, no piece is under the size limit."""
        for name, args, text in LOSS_TEXTS[:3]:
            for offset, borders in (("2", "1"), ("1", "1,2.5"), ("-0.3", "0.5")):
                with self.subTest(text=name, offset=offset, borders=borders):
                    glyphs = self.lettering.glyphs(args, text)
                    height = letter_height(glyphs)
                    tolerance = self.flattening(args, text)
                    final = without_small_pieces(round_offset(merged(glyphs), float(offset)), height)
                    entities, _ = self.lettering.run(
                        [*args, "--offset", offset, "--border", borders, "--hatch", "--pitch", "0.5"], text)
                    polylines = [[(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                                 for e in entities if e.dxftype() == "POLYLINE"]
                    for contour in polylines:
                        self.assertGreaterEqual(abs(signed_area(contour)), (height / 200) ** 2 * 0.999)
                    letters = region_of(polylines[:len(list(rings_of(final)))])
                    self.assertLess(letters.symmetric_difference(final).area, 0.001 * final.area)
                    rest = polylines[len(list(rings_of(final))):]
                    inner, inner_distance = final, 0.0
                    for d in (float(b) for b in borders.split(",")):
                        reference = without_small_pieces(round_offset(final, d), height)
                        count = len(list(rings_of(reference)))
                        ring, rest = rest[:count], rest[count:]
                        ours = region_of(ring)
                        # Outlines of straight lines have no flattening: then the
                        # reference's own chords (64 per quarter turn) and ours
                        # (a hundred-thousandth of the height) set the tolerance.
                        reach = abs(float(offset)) + d
                        tolerance = max(tolerance, 2 * (reach * (1 - math.cos(math.pi / 256)) + 1e-5 * height))
                        self.assertLess(boundary_distance(ours, reference), tolerance)
                        # Apart from the letters and from the ring inside it.
                        self.assertGreater(ours.boundary.distance(inner.boundary), d - inner_distance - tolerance)
                        inner, inner_distance = ours, d
                    self.assertFalse(rest)
                    for line in (e for e in entities if e.dxftype() == "LINE"):
                        middle = Point((line.dxf.start.x + line.dxf.end.x) / 2, (line.dxf.start.y + line.dxf.end.y) / 2)
                        self.assertLess(final.distance(middle), tolerance)

    def test_inward_offset_names_every_character_that_loses_a_part(self):
        """Per character, as GEOS sees it: the character shrunk by d and grown
        back by d (miter joins, so sharp corners come back) leaves out its
        parts thinner than 2d; one larger than d squared must be named, and a
        character with none near that size must not be."""
        d = 0.5
        for name, args, text in LOSS_TEXTS:
            with self.subTest(text=name):
                characters = self.lettering.characters(args, text)
                height = letter_height([c for _, c in characters])
                least = max(d * d, (height / 200) ** 2)
                tolerance = self.flattening(args, text)
                _, notices = self.lettering.run([*args, "--offset", str(-d)], text)
                for char, contours in characters:
                    shape = even_odd(contours)
                    restored = shape.buffer(-d).buffer(d + 2 * tolerance, join_style=2, mitre_limit=10)
                    parts = [p.area for p in getattr(shape.difference(restored), "geoms", [shape.difference(restored)])]
                    told = f'of "{char}"' in notices
                    if any(a > 1.5 * least for a in parts) or shape.buffer(-d).is_empty:
                        self.assertTrue(told, f"{char} loses a part: {sorted(parts)[-3:]}")
                    elif all(a < least / 1.5 for a in parts):
                        self.assertFalse(told, f"{char} loses nothing: {sorted(parts)[-3:]}")

    def test_hatch_fills_the_merged_region(self):
        # Plain, at an angle, and the merged region of a two-column vertical text.
        for layout, text, angle in (([], "WW", 0), ([], "WW", 30), (["--vertical"], "営\n業", 0)):
            with self.subTest(layout=layout, text=text, angle=angle):
                args = [*layout, "--union", "--hatch", "--no-outline", "--pitch", "0.2", "--hatch-angle", str(angle)]
                entities, _ = self.lettering.run(args, text)
                self.assertFalse([e for e in entities if e.dxftype() == "POLYLINE"])
                region = merged(self.lettering.glyphs(layout, text))
                lines = [LineString([(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]) for e in entities]
                self.assertTrue(lines)
                covered = sum(line.length for line in lines) * 0.2
                self.assertLess(abs(covered - region.area), 0.03 * region.area)
                for line in lines:
                    self.assertLess(region.distance(line.interpolate(0.5, normalized=True)), 1e-6)
                    (x0, y0), (x1, y1) = line.coords
                    # Across the hatch direction the ends differ by no more than the file's rounding.
                    across = (y1 - y0) * math.cos(math.radians(angle)) - (x1 - x0) * math.sin(math.radians(angle))
                    self.assertLess(abs(across), 1e-5)


class BadOptions(unittest.TestCase):
    def test_refused_naming_the_option_and_nothing_written(self):
        cases = [
            (["--offset", "abc"], "--offset", "'abc' is not a valid floating point value"),
            (["--offset", "inf"], "--offset", ""),
            (["--border", "nan"], "--border", ""),
            (["--offset", "1e999"], "--offset", "not a finite number"),
            (["--miter-limit", "0.5"], "--miter-limit", "below 1"),
            (["--join", "bevel"], "--join", "round, miter or square"),
            (["--offset", "1e300"], "--offset", "overflow"),
            (["--border", "1e300"], "--border", "overflow"),
            (["--border", "-1e300"], "--border", "not above 0"),
            (["--border", "0"], "--border", "not above 0"),
            (["--border", "1.5,-2"], "--border", "not above 0"),
            (["--offset", "-60"], "--offset", "removes all of the lettering"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            out = os.path.join(folder, "out.dxf")
            for args, option, message in cases:
                with self.subTest(args=args):
                    done = subprocess.run([SORVANE, *args, "-o", out, "AB"], capture_output=True, text=True)
                    self.assertNotEqual(done.returncode, 0)
                    self.assertIn(option + ":", done.stderr)
                    self.assertIn(message, done.stderr)
                    self.assertEqual(done.stderr.count("\n"), 1)
                    self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
