"""The Windows sorvane (GDI, Clipper built from Debian's source package,
under Wine) and the Linux one merge, offset and border the same lettering
alike: the same contours and about the same hatch, the regions apart by less
than the outlines of the two systems are (GDI keeps its outlines on a 1/64
grid; see gdi_parity_test.py).

Environment: SORVANE_WINDOWS, SORVANE_LINUX and WINE_RUN, as for
gdi_parity_test.py.
"""

import os
import subprocess
import sys
import tempfile
import unittest

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "integration"))
os.environ.setdefault("SORVANE", os.environ["SORVANE_LINUX"])
from region_test import boundary_distance, region_of  # noqa: E402

SORVANE_WINDOWS = os.environ["SORVANE_WINDOWS"]
SORVANE_LINUX = os.environ["SORVANE_LINUX"]
WINE_RUN = os.environ["WINE_RUN"]

# At height 20 the outlines of the two systems lie within 0.05 / 10 + 0.0002 x |c|.
HEIGHT = 20
TOLERANCE = 0.005 + 0.0002 * 200

CASES = (
    ("offset_hatched", "銘板 ABC", ["--offset", "0.3", "--hatch", "--pitch", "0.5"]),
    ("union_border_square", "Wave 回路", ["--union", "--border", "1.5", "--border", "3", "--join", "square"]),
    ("shrunk_mirrored", "Ag 東京", ["--offset", "-0.3", "--width", "-1"]),
)


def drawing(path):
    entities = list(ezdxf.readfile(path).modelspace())
    contours = [[(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                for e in entities if e.dxftype() == "POLYLINE"]
    return contours, sum(1 for e in entities if e.dxftype() == "LINE")


class RegionParity(unittest.TestCase):
    def test_both_systems_draw_the_same_region(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text, options in CASES:
                with self.subTest(case=name):
                    args = ["--font", "IPAMincho", "--height", str(HEIGHT), *options, "--", text]
                    linux, windows = f"{folder}/{name}-linux.dxf", f"{folder}/{name}-windows.dxf"
                    subprocess.run([SORVANE_LINUX, "-o", linux, *args], check=True, capture_output=True)
                    subprocess.run([WINE_RUN, SORVANE_WINDOWS, "-o", windows, *args], check=True,
                                   capture_output=True, timeout=300)
                    (ours, our_lines), (theirs, their_lines) = drawing(windows), drawing(linux)
                    self.assertEqual(len(ours), len(theirs))
                    self.assertLessEqual(abs(our_lines - their_lines), max(2, their_lines // 100))
                    a, b = region_of(ours), region_of(theirs)
                    self.assertLess(a.symmetric_difference(b).area, 0.01 * b.area)
                    distance = boundary_distance(a, b)
                    print(f"{name}: {len(ours)} contours, boundaries at most {distance:.4f} apart")
                    self.assertLess(distance, TOLERANCE)


if __name__ == "__main__":
    unittest.main()
