"""Lettering to a tolerance, checked against the faces' own curves.

The sorvane command letters a nameplate text in TrueType faces (quadratic
pieces) and a CFF face (cubic pieces) at a small and a sign size, to two
tolerances, as chords and as arcs, with and without hatching. The DXF is read
back with ezdxf (its audit must find nothing), bulges become true arcs, and the
drawing is compared with the exact outline from fontTools both ways: no point
of the contours farther than T from the outline, no point of the outline
farther than T from the contours, and every hatch line's ends within T of the
outline, give or take the file's six decimals and the measuring deviation.
The same holds for the lettering merged into one region, and for arcs asked
for without a tolerance (a share of the height).
"""

import math
import os
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from drawn_geometry import read_drawing  # noqa: E402
from exact_outline import PlacedLettering, find_face  # noqa: E402
from nameplate_runs import letter, nameplate_characters  # noqa: E402
from two_way_distance import OutlineReference, contour_strays, hatch_end_stray  # noqa: E402

SORVANE = os.environ["SORVANE"]

HEIGHTS = [10.0, 300.0]
TOLERANCES = [0.01, 0.05]
# --arcs without --tolerance keeps within the height divided by this.
ARCS_ALONE_HEIGHT_SHARE = 4000
CONTOUR_WAYS = ("contour off the outline", "outline off the contours")
HATCH_WAY = "hatch end off the outline"
# Hatch lines this many to the height of "A".
HATCH_LINES_PER_HEIGHT = 20

# Six decimals move a written point by up to half a millionth on each axis,
# and an arc's middle by half a millionth of its bulge times half its chord.
POINT_ROUNDING = 0.5e-6 * math.sqrt(2)
BULGE_ROUNDING = 0.5e-6


def rounding_allowance(drawing):
    if len(drawing.arc_bulges) == 0:
        return POINT_ROUNDING
    chords = np.hypot(*(drawing.arc_ends - drawing.arc_starts).T)
    return POINT_ROUNDING + BULGE_ROUNDING * float(np.max(chords * (1 + drawing.arc_bulges ** 2))) / 2


def run_options(tolerance, arcs, hatch, height):
    options = ["--tolerance", repr(tolerance)]
    if arcs:
        options.append("--arcs")
    if hatch:
        options += ["--hatch", "--pitch", repr(height / HATCH_LINES_PER_HEIGHT)]
    return options


class FaceFidelity:
    """The matrix for one face; a subclass names it."""

    family = None

    @classmethod
    def setUpClass(cls):
        cls.face = find_face(cls.family)
        cls.characters = nameplate_characters(cls.face)
        cls.folder = tempfile.TemporaryDirectory()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def describe(self, lettering, stray):
        x, y = stray.at
        return f"{stray.distance:.6f} at ({x:.4f}, {y:.4f}) in {lettering.glyph_at(y)!r}"

    def drawn(self, height, name, options, arcs, hatch):
        """The nameplate lettered with the options, read back and audited."""
        drawing = read_drawing(letter(SORVANE, self.face, self.characters, height, self.folder.name, name, options))
        self.assertEqual(drawing.audit_errors, [])
        self.assertEqual(len(drawing.arc_bulges) > 0, arcs, "arcs drawn exactly when asked")
        self.assertEqual(len(drawing.hatch_starts) > 0, hatch, "hatch drawn exactly when asked")
        return drawing

    def assert_within(self, reference, drawing, tolerance, strays):
        limit = tolerance + rounding_allowance(drawing) + reference.deviation
        beyond = [f"{way}: {self.describe(reference.lettering, stray)}"
                  for way, stray in strays.items() if not stray.distance <= limit]
        if beyond:
            self.fail(f"farther than {limit:.6f}: " + "; ".join(beyond))

    def test_contours_and_hatch_ends_keep_within_the_tolerance(self):
        for height in HEIGHTS:
            lettering = PlacedLettering(self.face, self.characters, height)
            for tolerance in TOLERANCES:
                reference = OutlineReference(lettering, tolerance)
                for arcs in (False, True):
                    # Hatching leaves the contours as they are: measured once when it does.
                    measured = {}
                    for hatch in (False, True):
                        with self.subTest(face=self.family, height=height, tolerance=tolerance, arcs=arcs,
                                          hatch=hatch):
                            name = "h{}-t{}-a{:d}-h{:d}".format(height, tolerance, arcs, hatch)
                            drawing = self.drawn(height, name, run_options(tolerance, arcs, hatch, height),
                                                 arcs, hatch)
                            key = drawing.contour_key()
                            if key not in measured:
                                measured[key] = contour_strays(reference, drawing)
                            strays = dict(zip(CONTOUR_WAYS, measured[key]))
                            if hatch:
                                strays[HATCH_WAY] = hatch_end_stray(reference, drawing)
                            self.assert_within(reference, drawing, tolerance, strays)

    def test_merged_lettering_keeps_within_the_tolerance(self):
        # Glyphs one to a line never touch: merged, each keeps its own outline.
        tolerance = min(TOLERANCES)
        for height in HEIGHTS:
            reference = OutlineReference(PlacedLettering(self.face, self.characters, height), tolerance)
            for arcs in (False, True):
                with self.subTest(face=self.family, height=height, tolerance=tolerance, arcs=arcs):
                    options = run_options(tolerance, arcs, False, height) + ["--union"]
                    drawing = self.drawn(height, f"h{height}-a{arcs:d}-union", options, arcs, False)
                    self.assert_within(reference, drawing, tolerance,
                                       dict(zip(CONTOUR_WAYS, contour_strays(reference, drawing))))

    def test_arcs_alone_keep_within_their_share_of_the_height(self):
        for height in HEIGHTS:
            with self.subTest(face=self.family, height=height):
                tolerance = abs(height) / ARCS_ALONE_HEIGHT_SHARE
                reference = OutlineReference(PlacedLettering(self.face, self.characters, height), tolerance)
                drawing = self.drawn(height, f"h{height}-arcs", ["--arcs"], True, False)
                self.assert_within(reference, drawing, tolerance,
                                   dict(zip(CONTOUR_WAYS, contour_strays(reference, drawing))))


class IPAMinchoFidelity(FaceFidelity, unittest.TestCase):
    family = "IPAMincho"


class IPAGothicFidelity(FaceFidelity, unittest.TestCase):
    family = "IPAGothic"


class DejaVuSansFidelity(FaceFidelity, unittest.TestCase):
    family = "DejaVu Sans"


class NotoSansCJKFidelity(FaceFidelity, unittest.TestCase):
    family = "Noto Sans CJK JP"


class DivisionCountStray(unittest.TestCase):
    """The measure finds what the division count leaves at sign size: curves
    cut by five chords each stand far off a 300-unit letter's outline."""

    def test_default_division_strays_far_beyond_a_fine_tolerance(self):
        face = find_face("IPAMincho")
        characters = ["の", "S", "2"]
        lettering = PlacedLettering(face, characters, 300.0)
        with tempfile.TemporaryDirectory() as folder:
            drawing = read_drawing(letter(SORVANE, face, characters, 300.0, folder, "division", []))
        from_drawing, from_outline = contour_strays(OutlineReference(lettering, 0.05), drawing)
        for stray in (from_drawing, from_outline):
            self.assertGreater(stray.distance, 1.0)


if __name__ == "__main__":
    unittest.main()
