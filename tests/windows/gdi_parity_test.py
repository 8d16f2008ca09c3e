"""The Windows sorvane on GDI (under Wine) and the Linux sorvane on FreeType
letter the same texts into the same drawing. The outlines: the same entities in
the same order, every coordinate within 0.05 + 0.0002 x |c| drawing units at a
height of 200 (GDI keeps its outlines on a 1/64 grid, so the height of "A", and
with it the scale, may differ in the fourth digit), the tolerance scaled with
the height for the other heights. The hatch lines: at the same heights, every
end within that tolerance of the other drawing's outline, about the same count
and length. Their ends cannot be held to the coordinate tolerance themselves: a
shallow edge turns a difference dy across it into dy / slope along the scan
line, and a scan line grazing a vertex gains or loses a line. The largest
differences seen are printed.

Environment: SORVANE_WINDOWS (sorvane.exe), SORVANE_LINUX (sorvane) and
WINE_RUN (the script that runs a program of the Windows build under Wine).
"""

import concurrent.futures
import os
import subprocess
import tempfile
import unittest

SORVANE_WINDOWS = os.environ["SORVANE_WINDOWS"]
SORVANE_LINUX = os.environ["SORVANE_LINUX"]
WINE_RUN = os.environ["WINE_RUN"]

FACES = ("IPAMincho", "IPAPMincho", "IPAGothic", "IPAPGothic")

# (name, text, options): regular style; heights, widths, oblique, hatch.
CASES = (
    ("latin_and_japanese", "Sorvane AgQ&@ 1.5% 漢字かなカナ、東京都𠀋", []),
    ("small_narrow", "寸法 R2-D2", ["--height", "50", "--width", "0.7"]),
    ("upside_down_mirrored", "ﾊﾝｶｸ mirror", ["--height", "-100", "--width", "-1.2"]),
    ("oblique", "斜体 Oblique", ["--oblique", "15", "--div", "3"]),
    ("hatch", "塗袋 Ag", ["--hatch", "--pitch", "3"]),
    # Shaped from the font file's bytes on both systems (GDI's GetFontData, the file itself).
    ("kerned", "AVATAR To Wa. 「東京」", ["--kerning"]),
    ("lines", "銘板 No.12\n二行目\n\nright", ["--align", "right", "--line-spacing", "1.8"]),
    ("vertical", "「縦書き」、ちょっとー。\n第12号 No.5", ["--vertical", "--align", "center", "--hatch", "--pitch", "4"]),
)

# Wine starts a program slowly: the runs go in parallel, a few at a time.
PARALLEL_RUNS = 3

IPA_MINCHO_FILE = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"

COORDINATE_CODES = {"10", "20", "30", "11", "21", "31"}
OUTLINE_ENTITIES = {"POLYLINE", "VERTEX", "SEQEND"}


def height_of(options):
    return abs(float(options[options.index("--height") + 1])) if "--height" in options else 200.0


def entities(path):
    """The ENTITIES section as (type, [(code, value)...]) in file order."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp932").split("\r\n")
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    start = pairs.index(("2", "ENTITIES"))
    found = []
    for code, value in pairs[start + 1 :]:
        if code == "0":
            if value == "ENDSEC":
                break
            found.append((value, []))
        elif found:
            found[-1][1].append((code, value))
    return found


def outline_segments(found):
    """The closed polylines' edges as ((x0, y0), (x1, y1))."""
    segments, ring = [], []
    for kind, groups in found + [("SEQEND", [])]:
        values = dict(groups)
        if kind == "VERTEX":
            ring.append((float(values["10"]), float(values["20"])))
        elif kind == "SEQEND" and ring:
            segments += list(zip(ring, ring[1:] + ring[:1]))
            ring = []
    return segments


def hatch_lines(found):
    lines = []
    for kind, groups in found:
        if kind == "LINE":
            v = dict(groups)
            lines.append(((float(v["10"]), float(v["20"])), (float(v["11"]), float(v["21"]))))
    return lines


def distance_to_segment(p, segment):
    (x0, y0), (x1, y1) = segment
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - x0) * dx + (p[1] - y0) * dy) / length2))
    return ((p[0] - x0 - t * dx) ** 2 + (p[1] - y0 - t * dy) ** 2) ** 0.5


class OutlineIndex:
    """Outline edges bucketed by height, for the distance of a point to them."""

    def __init__(self, segments, bucket=2.0):
        self.bucket = bucket
        self.buckets = {}
        for segment in segments:
            low, high = sorted((segment[0][1], segment[1][1]))
            for b in range(int(low // bucket), int(high // bucket) + 1):
                self.buckets.setdefault(b, []).append(segment)

    def distance(self, p, reach):
        nearest = float("inf")
        for b in range(int((p[1] - reach) // self.bucket), int((p[1] + reach) // self.bucket) + 1):
            for segment in self.buckets.get(b, ()):
                nearest = min(nearest, distance_to_segment(p, segment))
        return nearest


class GdiParity(unittest.TestCase):
    largest_outline = (0.0, None)
    largest_outline_share = (0.0, None)  # of the tolerance at that coordinate
    largest_hatch_end = (0.0, None)

    @classmethod
    def tearDownClass(cls):
        for label, (difference, where) in (
            ("outline coordinate difference", cls.largest_outline),
            ("outline difference as a share of its tolerance", cls.largest_outline_share),
            ("distance of a hatch end from the other outline", cls.largest_hatch_end),
        ):
            print(f"\nlargest {label}: {difference:.6f} ({where})")

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def letter(self, command, face, text, options, path):
        result = subprocess.run(
            [*command, "--font", face, *options, "-o", path, "--", text], capture_output=True, timeout=300
        )
        return result.returncode, result.stderr.decode(errors="replace")

    def letter_all(self):
        """Every case on both systems: {(face, case, system): DXF path}, after checking each run."""
        runs = {}
        for face in FACES:
            for name, text, options in CASES:
                for system, command in (("windows", [WINE_RUN, SORVANE_WINDOWS]), ("linux", [SORVANE_LINUX])):
                    path = os.path.join(self.dir.name, f"{face}-{name}-{system}.dxf")
                    runs[(face, name, system)] = (command, face, text, options, path)
        with concurrent.futures.ThreadPoolExecutor(PARALLEL_RUNS) as pool:
            results = {key: pool.submit(self.letter, *run) for key, run in runs.items()}
        for key, result in results.items():
            status, stderr = result.result()
            self.assertEqual(status, 0, f"{key}: {stderr}")
            self.assertNotIn("not found", stderr, f"{key}: the face must be the IPA face itself on both systems")
        return {key: run[-1] for key, run in runs.items()}

    def compare_outlines(self, windows, linux, tolerance_at, where):
        windows = [e for e in windows if e[0] in OUTLINE_ENTITIES]
        linux = [e for e in linux if e[0] in OUTLINE_ENTITIES]
        self.assertGreater(len(linux), 0)
        self.assertEqual([t for t, _ in windows], [t for t, _ in linux], "entity types and order")
        for index, ((kind, w), (_, l)) in enumerate(zip(windows, linux)):
            self.assertEqual([c for c, _ in w], [c for c, _ in l], f"group codes of {kind} {index}")
            for (code, wv), (_, lv) in zip(w, l):
                if code not in COORDINATE_CODES:
                    self.assertEqual(wv, lv, f"group {code} of {kind} {index}")
                    continue
                a, b = float(wv), float(lv)
                difference = abs(a - b)
                message = f"{where}: {kind} {index} group {code}: {a} vs {b}"
                self.assertLessEqual(difference, tolerance_at(max(abs(a), abs(b))), message)
                if difference > GdiParity.largest_outline[0]:
                    GdiParity.largest_outline = (difference, message)
                share = difference / tolerance_at(max(abs(a), abs(b)))
                if share > GdiParity.largest_outline_share[0]:
                    GdiParity.largest_outline_share = (share, message)

    def compare_hatch(self, windows, linux, tolerance_at, where):
        for mine, other, side in ((windows, linux, "Windows"), (linux, windows, "Linux")):
            lines = hatch_lines(mine)
            heights = sorted({end[0][1] for end in hatch_lines(other)})
            index = OutlineIndex(outline_segments(other))
            for start, end in lines:
                self.assertTrue(any(abs(start[1] - y) <= tolerance_at(abs(y)) for y in heights), f"{where}: {side} line at {start[1]}")
                for p in (start, end):
                    tolerance = tolerance_at(max(abs(p[0]), abs(p[1])))
                    distance = index.distance(p, tolerance)
                    message = f"{where}: {side} hatch end {p}"
                    self.assertLessEqual(distance, tolerance, message)
                    if distance > GdiParity.largest_hatch_end[0]:
                        GdiParity.largest_hatch_end = (distance, message)
        w, l = hatch_lines(windows), hatch_lines(linux)
        self.assertGreater(len(l), 0)
        self.assertLessEqual(abs(len(w) - len(l)), 2 + len(l) // 100, f"{where}: line counts {len(w)} vs {len(l)}")
        length = lambda lines: sum(abs(b[0] - a[0]) for a, b in lines)
        self.assertAlmostEqual(length(w) / length(l), 1.0, delta=0.01, msg=f"{where}: hatch length")

    def test_same_drawing_on_both_systems(self):
        files = self.letter_all()
        for face in FACES:
            for name, text, options in CASES:
                with self.subTest(face=face, case=name):
                    windows = entities(files[(face, name, "windows")])
                    linux = entities(files[(face, name, "linux")])
                    scale = height_of(options) / 200.0
                    tolerance_at = lambda c: 0.05 * scale + 0.0002 * c
                    self.compare_outlines(windows, linux, tolerance_at, f"{face} {name}")
                    if "--hatch" in options:
                        self.compare_hatch(windows, linux, tolerance_at, f"{face} {name}")

    def test_font_file_and_japanese_names_on_windows(self):
        """--font-file adds the file for the run only and letters as the installed face; a
        Japanese output name arrives intact through the UTF-16 command line."""
        by_file = os.path.join(self.dir.name, "ファイル.dxf")
        by_name = os.path.join(self.dir.name, "名前.dxf")
        font_file = "Z:" + IPA_MINCHO_FILE
        for options, path in ((["--font-file", font_file], by_file), (["--font", "IPAMincho"], by_name)):
            result = subprocess.run([WINE_RUN, SORVANE_WINDOWS, *options, "-o", path, "漢字 Ag"], capture_output=True)
            self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
        with open(by_file, "rb") as a, open(by_name, "rb") as b:
            self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    unittest.main()
